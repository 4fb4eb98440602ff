/*
 * Covers the life of nodes and scenes, layout, templates with their styles and errors, and text
 * shaping. A component that logs its handler calls makes their order visible, and heard() hands
 * over the log and empties it, so an expectation covers what happened since the last call. Layout
 * and text are compared with exact numbers that follow from the stage size of 720 by 1280 and from
 * the glyph widths of the test fonts.
 */
#include "engine/engine_test.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "support/few_descriptors.h"

namespace quorbly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Logs a line such as "a create" for a handler call, which the tests read back through heard().
class Witness final : public Component {
public:
    using Component::Component;

private:
    void note(std::string_view what) { engine().log().debug("{} {}", node().id(), what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    // The plain "disable" that the tests expect also proves that a Witness can still be found at
    // this point, before anything is destroyed.
    void onDisable() override { note(find<Witness>() ? "disable" : "disable, alone"); }
    void onDestroy() override { note("destroy"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onQuit() override { note("quit"); }
};

struct SceneTest : EngineTest {
    SceneTest() { engine.classes().add<Witness>("Witness"); }
    std::vector<std::string> heard() { return std::exchange(logged, {}); }

    // Returns the message of the first mistake, whether it comes from building or from looking up
    // a Text called "wanted". Both steps are inside the try for that reason.
    std::string errorOf(std::string_view xml) {
        try {
            build(xml).get<Text>("wanted");
        } catch (const TemplateError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SceneTest, HandlersRunInOrderAndAnInactiveNodeWaitsToStart) {
    // The inactive node is created with its parent but gets neither enable nor start until it is
    // activated.
    Node& a = build(R"(<Node id="a" class="Witness"><Node id="b" class="Witness" active="false"/></Node>)");
    frames(1);
    EXPECT_THAT(heard(), ElementsAre("a create", "b create", "a enable", "a start"));

    a.get("b").setActive(true);
    // Two frames, to show that the start is not repeated in the second.
    frames(2);
    EXPECT_THAT(heard(), ElementsAre("b enable", "b start"));

    const Ref<Node> b = a.get("b");
    engine.setPaused(true);
    engine.quit();
    // Quitting finishes one handler for the whole tree before the next begins, so b is still
    // intact while a is disabled.
    EXPECT_THAT(heard(), ElementsAre("a pause", "b pause", "a quit", "b quit", "a disable", "b disable", "a destroy",
                                     "b destroy"));
    EXPECT_FALSE(b);
    EXPECT_EQ(engine.find<Witness>(), nullptr);
}

TEST_F(SceneTest, ASceneLoadReplacesTheSceneAtTheEndOfTheFrameAndSparesWhatIsKept) {
    write("Templates/Scenes/One.xml", R"(<Node id="one" class="Witness"/>)");
    write("Templates/Scenes/Two.xml", R"(<Node id="two" class="Witness"/>)");
    engine.stage().setScenes({"One", "Two"});
    engine.stage().sceneLoaded.connect(listener, [this](const Scene& scene) { log.debug("loaded {}", scene.name); });
    const Ref<Node> kept = engine.stage().keptRoot().addChild();
    engine.stage().loadScene(0);
    frames(1);
    // Throws away what the first scene logged.
    heard();

    engine.stage().loadScene(1);
    // Loading is only requested here. The old scene stays untouched until the frame ends.
    EXPECT_THAT(heard(), ElementsAre());
    frames(1);
    // sceneLoaded fires between enable and start, so a listener can still act before the new
    // scene's components start.
    EXPECT_THAT(heard(),
                ElementsAre("one disable", "one destroy", "two create", "two enable", "loaded Two", "two start"));
    EXPECT_EQ(engine.find<Witness>()->node().id(), "two");
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, LayoutPlacesTheNodeMarkedX) {
    const struct {
        const char* xml;
        Rect bounds;
    } cases[] = {
        {R"(<Node id="x" size="100 50" anchor="bottom-right" x="-10" margin="5"/>)", {{605, 1225}, {705, 1275}}},
        {R"(<Row anchor="top-left" gap="10" padding="4"><Node size="20"/><Node size="9" active="false"/>
            <Node id="x" size="10"/></Row>)",
         {{34, 9}, {44, 19}}},
        {R"(<Row width="fill" anchor="top"><Node size="120 40"/><Node/><Node id="x"/></Row>)", {{420, 0}, {720, 40}}},
        {R"(<Grid columns="2" gap="10" anchor="top-left"><Node size="30"/><Node size="30"/><Node id="x" size="30"/></Grid>)",
         {{0, 40}, {30, 70}}},
        {R"(<Column width="100" anchor="top-left" fontSize="20"><Text width="fill" text="three short words"/>
            <Node id="x" height="10"/></Column>)",
         {{0, 75}, {100, 85}}},
        {R"(<Node size="200" scale="2"><Node id="x" size="10" anchor="top-left"/></Node>)", {{160, 440}, {180, 460}}},
    };
    for (const auto& [xml, bounds] : cases) {
        const Rect actual = build(xml).get("x").worldBounds();
        EXPECT_EQ(actual, bounds) << xml
                                  << fmt::format(" is at {} {} to {} {}", actual.min.x, actual.min.y, actual.max.x,
                                                 actual.max.y);
    }
}

TEST_F(SceneTest, ATallWindowAddsHeightAndAWideOneOnlyBackground) {
    Node& root = build(R"(<Node><Node id="sky" bleed="true"/></Node>)");
    // The width stays 720, so the height becomes 720 * 800 / 360 = 1600.
    engine.stage().setWindowSize({360, 800});
    EXPECT_EQ(root.worldBounds(), (Rect{{0, 0}, {720, 1600}}));
    engine.stage().setWindowSize({1280, 640});
    EXPECT_EQ(root.worldBounds(), (Rect{{0, 0}, {720, 1280}}));
    // At a height of 1280 the window is 2560 wide, which leaves (2560 - 720) / 2 = 920 on either
    // side for the node that bleeds.
    EXPECT_EQ(root.get("sky").worldBounds(), (Rect{{-920, 0}, {1640, 1280}}));
}

TEST_F(SceneTest, StylesAndWidgetsTakeParametersAndChildren) {
    write("Templates/Widgets/Card.xml",
          R"(<Column><Image id="top" style="wide" label="$title=Untitled"/><Slot/><Node id="end"/></Column>)");
    // "wide" builds on "box" and changes just the width, hence 300 by 100. The child goes where
    // the Slot stands, between "top" and "end". It passes no label, so the style's conditional
    // Text is left out and it has no children.
    Node& card = build(R"(<Card title="Hello"><Image id="inner" style="box" color="red/50"/></Card>)");
    EXPECT_EQ(card.get<Text>("caption").text(), "Hello");
    EXPECT_EQ(card.get("top").size(), Vec2(300, 100));
    EXPECT_EQ(card.get("inner").siblingIndex(), 1);
    EXPECT_EQ(card.get("inner").childCount(), 0);
    EXPECT_EQ(card.get<Image>("inner").color(), (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(build("<Card/>").get<Text>("caption").text(), "Untitled");
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsFileAndLine) {
    write("Templates/Widgets/Loop.xml", "<Node><Loop/></Node>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node colour='red'/></Node>", ".xml:2: unknown attribute 'colour'"},
        {"<Node>\n\n<Image color='mauve'/></Node>", ".xml:3: 'mauve' is no value for 'color'"},
        {"<Image sprite='../secret'/>", ".xml:1: '../secret' is no value for 'sprite'"},
        {"<Node class='Nobody'/>", ".xml:1: no component class 'Nobody'"},
        {"<Node style='plaid'/>", ".xml:1: no style 'plaid'"},
        {"<Node>\n<Gizmo/></Node>", ".xml:2: no template"},
        {"<Node>\n<Node></Nod>", ".xml:2: "},
        {"<Loop/>", "includes itself"},
        {"<Node/>", ".xml:1: no node has the id 'wanted'"},
        {"<Node>\n<Image id='wanted'/></Node>", ".xml:2: 'wanted' is not of the widget"},
    };
    // The picture really exists beside the assets folder. Otherwise the '../secret' case would
    // pass merely because there is nothing to find.
    write("../secret.svg", "<svg/>");
    for (const auto& [xml, message] : cases) EXPECT_THAT(errorOf(xml), HasSubstr(message));
    EXPECT_FALSE(engine.resources().text((assets() / "Styles/test.xml").string()));
}

TEST_F(SceneTest, TextWrapsThenShrinksAndReadsBoldTagsInEitherCase) {
    const TextStyle style{.font = Font::Regular, .fontSize = 20, .lineHeight = 1};
    const ShapedText text("é <B>bold</b> word", style, fonts);
    // Tags take no width: "é bold word" is 11 glyphs of 10. At a width of 70 it breaks after "é
    // bold", which gives 60 by 40.
    EXPECT_EQ(text.measure(1000), Vec2(110, 20));
    EXPECT_EQ(text.measure(70), Vec2(60, 40));

    const TextLayout squeezed = text.fit({70, 20});
    EXPECT_LE(squeezed.size.x, 70);
    EXPECT_LE(squeezed.size.y, 20);
    EXPECT_EQ(squeezed.glyphs[0].code, U'é');
    EXPECT_EQ(std::ranges::count(squeezed.glyphs, Font::Black, &Glyph::font), 4);

    // The invalid byte and the sequence cut short become one replacement character each.
    EXPECT_EQ(decodeUtf8("a\xff\xe2\x82"), U"a\ufffd\ufffd");
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
}

TEST_F(SceneTest, ATemplateThatCannotBeReadIsNamedWithTheReason) {
    if (kChecksNeedDescriptors) GTEST_SKIP() << "the sanitizers' checks cannot run without descriptors";
    // Written while files can still be opened. build() would have to write its template after the
    // descriptors are used up and fail there instead.
    write("Templates/Present.xml", R"(<Node id="wanted"/>)");
    const auto buildWithoutFiles = [&] {
        useUpDescriptors();
        reportWhatItThrows([&] { engine.stage().sceneRoot().instantiate("Present"); });
    };
    // The statement runs in a child process, so the used-up descriptors do not affect other tests.
    EXPECT_EXIT(buildWithoutFiles(), testing::ExitedWithCode(1), "Present.xml: Too many open files");
}

}  // namespace
}  // namespace quorbly
