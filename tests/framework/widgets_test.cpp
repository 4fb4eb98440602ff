/*
 * Covers the shared interface pieces: toasts, sounds, text setters, the scene fader, paging,
 * lists, cached pictures and themes. Tests that need the running game start on the home scene and
 * drive it through game(), moving its clock on to the moment of interest. Paging arithmetic,
 * points and color codes are tested as plain functions without a game.
 */
#include "features/themes/theme_manager.h"
#include "framework/feedback/sound.h"
#include "framework/feedback/toast.h"
#include "framework/geometry/points.h"
#include "framework/pictures/picture_cache.h"
#include "framework/scenes/screen_fader.h"
#include "framework/widgets/list_view.h"
#include "framework/widgets/snap_scroll_rect.h"
#include "framework/widgets/text_setters.h"
#include "platform/engine/widgets/image.h"
#include "platform/services/hosted/hosted_services.h"
#include "player/scenario.h"

namespace quorbly {
namespace {

struct WidgetsTest : Scenario {
    WidgetsTest() {
        hasReached({0, 1, 0});
        arriveHome();
    }
};

TEST_F(WidgetsTest, ToastsQueueUntilOneShowsAndAreDroppedWhileItDoes) {
    showToast(ctx(), "first", 1, 0.5F);
    showToast(ctx(), "second", 1, 0.5F);
    game().wait(1);
    EXPECT_TRUE(sees("first"));
    // Requested while "first" is on screen, so it is dropped. "second" was accepted earlier
    // because nothing was showing yet.
    showToast(ctx(), "dropped", 1);
    game().wait(2);
    EXPECT_TRUE(sees("second"));
    game().wait(2);
    EXPECT_FALSE(sees("second") || sees("dropped"));
}

TEST_F(WidgetsTest, LetterTonesRiseAndWrapAndMutingSilencesThem) {
    auto& sound = game().engine().instance<Sound>();
    std::string tones;
    for (int letter = 0; letter < 10; ++letter) {
        sound.Play();
        tones += game().audio().effects.back().name;
    }
    // There are eight tones, so the ninth and tenth letters start over at 1 and 2.
    EXPECT_EQ(tones, "1234567812");
    sound.PlayButton(Sound::Button::Default, 0.4F);
    EXPECT_EQ(game().audio().effects.back().name, "Click");
    // 0.4 is applied twice: 0.4 * 0.4 = 0.16.
    EXPECT_FLOAT_EQ(game().audio().effects.back().gain, 0.16F) << "the source's volume, scaled once more";

    sound.SetEnabled(false);
    sound.Play(Sound::Others::Boom, 1);
    // Muting also clears the effects recorded so far, and the Play() after it adds none.
    EXPECT_THAT(game().audio().effects, testing::IsEmpty());
}

TEST_F(WidgetsTest, OnlyTheCounterSafeSetterWaitsForAPendingCount) {
    Node& root = game().engine().stage().sceneRoot().addChild();
    Text& label = root.addChild<Text>();
    // A reference to the shared flag, so the expectations below see what the setters do to it.
    bool& pending = ctx().consts.doScrumble;

    pending = true;
    CExtension::Set2DText(label, "2D");
    EXPECT_EQ(label.text(), "2D");
    // A node without a text leaves the flag pending. The next call on a real text uses it up by
    // skipping its own write, and the one after that writes normally.
    CExtension::SetText(ctx(), root, "not a text");
    EXPECT_TRUE(pending);
    // The cast selects the overload that takes a Node and finds the text on it.
    CExtension::SetText(ctx(), static_cast<Node&>(label), "skipped");
    EXPECT_EQ(label.text(), "2D");
    EXPECT_FALSE(pending);
    CExtension::SetText(ctx(), static_cast<Node&>(label), "written");
    EXPECT_EQ(label.text(), "written");
}

TEST_F(WidgetsTest, TheFaderCoversTheScreenBeforeTheSceneLoadsAndThenGoes) {
    const Ref<Node> old = game().engine().stage().sceneRoot().child(0);
    CUtils::LoadScene(ctx(), CommonConst::HOME_SCENE_NO, true);
    // After 0.25 s the screen is covered and takes no taps, but the old scene is still there. It
    // is replaced behind the cover before 0.35 s, and the new buttons respond by 0.65 s.
    game().wait(0.25);
    EXPECT_TRUE(old);
    EXPECT_THAT(game().buttons(), testing::IsEmpty());
    game().wait(0.1);
    EXPECT_FALSE(old);
    game().wait(0.3);
    EXPECT_TRUE(game().canTap("guestButton"));
}

TEST_F(WidgetsTest, APagingViewSnapsToTheNearestPageAfterASlowDrag) {
    auto& view = game().engine().stage().keptRoot().addChild<ScrollView>();
    // Puts the view in front of the scene, so the press below reaches it and not a button of the
    // home screen.
    view.setSortingOrder(900);
    Node& content = view.addChild();
    content.setHeight(3 * kDesignSize.y);
    auto& pages = view.addComponent<SnapScrollRect>();
    pages.InitPoints(3);
    pages.SetPage(99);

    game().press({360, 1100});
    game().move({360, 300});
    // Holding still before the release makes this a slow drag and not a flick. Moving 800 of the
    // 2560 units of travel takes the position from 1 to about 0.69, which is nearer to 0.5 than to
    // 1.
    game().wait(0.5);
    game().release();
    EXPECT_EQ(pages.index(), 1);
    game().wait(15);
    EXPECT_FLOAT_EQ(view.normalizedPosition(), 0.5F);
}

TEST(PagingTest, AFlickGoesToTheNextPageUnlessItBarelyMoved) {
    constexpr std::array kPoints{0.F, 0.25F, 0.5F, 0.75F, 1.F};
    // From page 1 at 0.25, moving 0.02 is too little to leave the page, while 0.1 is enough.
    EXPECT_EQ(pageAfterFlick(kPoints, 1, 1, 0.27F), 1);
    EXPECT_EQ(pageAfterFlick(kPoints, 1, 1, 0.35F), 2);
    // 0.53 is already past page 2, and the flick must not carry on to page 3.
    EXPECT_EQ(pageAfterFlick(kPoints, 1, 1, 0.53F), 2);
    EXPECT_EQ(pageAfterFlick(kPoints, 3, -1, 0.6F), 2);
    // Beyond either end there is no next page, so the index stays in range, also when there is a
    // single point.
    EXPECT_EQ(pageAfterFlick(kPoints, 4, 1, 1.2F), 4);
    EXPECT_EQ(pageAfterFlick(std::span{kPoints}.first(1), 0, 1, 0.4F), 0);
}

TEST_F(WidgetsTest, AListClosesItsGaps) {
    Node& root = game().engine().stage().sceneRoot().addChild();
    for (int i = 0; i < 3; ++i) root.addChild().setSize(Vec2{10});
    ListView list(root.addComponent<Component>());
    list.SetSnapScroll(true).SetRoot(root).SetItemSize(100).Build();
    // Three items of 100 plus the width of one more. With one item gone it is 200 + 100.
    EXPECT_EQ(root.size().x, 400);
    // There is no item 7, and such an index must be passed over without disturbing the rest.
    list.DisappearItemsAfterTime(0.1F, {0, 7});
    game().wait(0.2);
    EXPECT_EQ(root.size().x, 300);
    EXPECT_EQ(root.child(1).worldPosition().x - root.worldBounds().min.x, 100);
}

TEST_F(WidgetsTest, APictureIsCachedUnderAPlainNameAndServedFromThereWhenOffline) {
    // The last part of these addresses is "..", empty, or a path with backslashes, and none of
    // them can serve as a plain file name.
    for (const char* url : {"http://host/a/..", "http://host/", "http://host/..\\..\\x"}) {
        EXPECT_FALSE(CUtils::GetLocalPath(ctx(), url)) << url;
    }
    const std::string url = ctx().services.hosted.contentUrl("version_config.json");
    // Online has to come first: that round fills the cache from which the offline one is served.
    for (const bool online : {true, false}) {
        game().setOnline(online);
        Reply<Sprite> picture;
        CUtils::LoadPicture(ctx(), url, picture.callback(), false);
        waitUntil([&] { return picture.arrived(); });
        EXPECT_THAT((*picture)->bytes, testing::HasSubstr("appver"));
    }
}

TEST(PointsTest, TheMiddlePointBowsToTheLeftOfTheWay) {
    // y grows downwards, so -1 lies above the line, to the left of someone walking right. Two
    // equal points have no direction, and the point itself is returned.
    EXPECT_EQ(CUtils::GetMiddlePoint({0, 0}, {2, 0}, 1), Vec2(1, -1));
    EXPECT_EQ(CUtils::GetMiddlePoint({5, 5}, {5, 5}, 1), Vec2(5, 5));
    EXPECT_EQ(CUtils::GetSign({0, 0}, {2, 0}, {1, -1}), 1);
}

TEST(ColorCodesTest, ALaterLineWinsAndABadOneIsSkipped) {
    const ColorCodes codes =
        parseColorCodes("a=0,0,0,0\r\n\nnoise\nshort=1,2,3\nwords=a,b,c,d\na=255,127.5,0,255=junk");
    EXPECT_EQ(codes, (ColorCodes{{"a", {1, 0.5F, 0, 1}}}));
}

TEST_F(WidgetsTest, EveryShippedThemeHasItsPicturesAndEveryCode) {
    Resources& resources = game().engine().resources();
    const auto codesOf = [&](const std::string& theme) {
        std::vector<std::string> names;
        // A missing file reads as empty text and yields no names, so the comparison below fails
        // and prints the theme.
        for (const auto& code : parseColorCodes(resources.text("Themes/" + theme + "/ColorCodes").value_or(""))) {
            names.push_back(code.first);
        }
        return names;
    };
    for (const std::string theme :
         {"_FOREST", "_DESERT", "_SEA", "_WATER", "_SNOW", "_NIGHT", "_DIWALI", "_LOVE", "_HALLOWEEN"}) {
        EXPECT_THAT(codesOf(theme), testing::UnorderedElementsAre("accent", "accentSoft", "panel", "panelDark",
                                                                  "onBackground", "particle"))
            << theme;
        EXPECT_EQ(resources.sprites("Themes/" + theme).size(), 2U) << theme;
    }
}

TEST_F(WidgetsTest, ATriedThemeRedrawsWhatIsOpenAndEndsAtTheNextStart) {
    // Looks the node up anew at each call, because the restart at the end replaces the scene.
    const auto background = [this] { return game().engine().stage().sceneRoot().get<Image>("BG").sprite(); };
    const auto backgroundOf = [this](const std::string& theme) {
        return game().engine().resources().sprite("Themes/" + theme + "/background");
    };
    game().open(DialogType::RateUs);
    const auto& ribbon = game().engine().stage().keptRoot().get("RateUs").get("txtTitle").parent()->as<Image>();
    std::vector<Color> accents{ribbon.color()};
    for (const std::string theme : {"_DEFAULT", "_NIGHT"}) {
        prefs().CurrentSavedTheme.set(theme);
        find<ThemeManager>()->UpdateTranslations();
        EXPECT_EQ(background(), backgroundOf(theme));
        // Each theme has to bring a color not seen before, which shows that the open dialog was
        // redrawn in place.
        EXPECT_THAT(accents, testing::Not(testing::Contains(ribbon.color())));
        accents.push_back(ribbon.color());
    }
    restart();
    EXPECT_EQ(background(), backgroundOf("_DESERT"));
}

}  // namespace
}  // namespace quorbly
