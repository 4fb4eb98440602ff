/*
 * Chooses what stands beside the quit question from two facts: whether ads are on and whether the
 * player has finished. With ads on it shows a randomly picked promotion; without them it shows a
 * rating button with either the finished panel or two progress teasers. The choice also decides
 * what the shared call-to-action handler does, through `promoted_`.
 */
#include "shell/dialogs/quit_dialog.h"

#include <cmath>

#include "framework/animation/tween_manager.h"
#include "framework/feedback/sound.h"
#include "gameplay/input/word_hits_digits.h"
#include "platform/engine/widgets/image.h"
#include "platform/engine/widgets/text.h"
#include "platform/services/sharing/review_manager.h"
#include "state/device/links.h"
#include "state/prefs/flags.h"
#include "state/readers/puzzle_readers.h"

namespace quorbly {
namespace {

// `app` is a pointer to member, so the table can be constant while the app's settings are looked
// up only when the promotion is shown.
struct Promotion {
    Settings::PromotedApp Settings::PromotedApps::*app;
    const char* title;
    const char* subTitle;
    const char* body;
    const char* icon;
    const char* banner;
};

constexpr std::array kPromotions{
    Promotion{&Settings::PromotedApps::numbrook, "Numbrook", "Are you the next Genius!",
              "Genius or Not? Only 20% Can Solve it!!  Checkout yourself, Try this Puzzle Game.", "Promo/numbrook_icon",
              "Promo/numbrook_banner"},
    Promotion{&Settings::PromotedApps::tessaly, "Tessaly", "Free Best Word Games & Crossword",
              "Play Top Tessaly Game! Solve 2000+ top word games and word search puzzles.", "Promo/tessaly_icon",
              "Promo/tessaly_banner"},
};

}  // namespace

void QuitDialog::onCreate() {
    onClick("BtnQuit", &QuitDialog::BtnQuit);
    onClick("btnNo", &QuitDialog::Close);
    onClick("btnRateUs", &QuitDialog::btnRateUs);
    onClick("callToActionButton", &QuitDialog::btnRateUs);

    // Ads take precedence: a finished player with ads on still sees only the promotion. The
    // finished panel needs no filling, so nothing more is called for it.
    const bool adsOn = !CUtils::IsAdsRemoved(ctx);
    const bool finished = prefs.AreYouZovediriz();
    bind("LocalPromo").setActive(adsOn);
    bind("btnRateUs").setActive(!adsOn);
    bind("ZovedirizContainer").setActive(!adsOn && finished);
    bind("NotZovedirizContainer").setActive(!adsOn && !finished);
    if (adsOn) {
        showPromotion();
    } else if (!finished) {
        showTeasers();
    }
}

void QuitDialog::showPromotion() {
    const Promotion& promotion = ctx.random.pick(kPromotions);
    // Doubles as the mark that a promotion is on show, which `btnRateUs` tests. It points into the
    // context's settings, which therefore have to outlive the dialog.
    promoted_ = &(ctx.settings.promotedApps.*promotion.app);
    bind<Text>("advertiserName").setText(promotion.title);
    bind<Text>("socialContext").setText(promotion.subTitle);
    bind<Text>("bodyContext").setText(promotion.body);
    bind<Image>("iconImage").setSprite(engine().resources().sprite(promotion.icon));
    bind<Image>("mediaView").setSprite(engine().resources().sprite(promotion.banner));
}

// Runs only with ads off and the game unfinished. Both teasers are made from the same standing,
// which is taken at the unlocked position, not at the active one.
void QuitDialog::showTeasers() {
    const auto& summary = instance<GameSkeleton_Deserialize>();
    const Position frontier = prefs.unlocked();
    const Standing standing{
        .frontier = frontier,
        .puzzlesInLevel = summary.Total_Words(frontier.category, frontier.level),
        .levelsInCategory = summary.Total_Levels(frontier.category),
        .categoryName = summary.Get_UnlockedCategory_Name(),
        .percentile = find<WordHitsDigits>()->percentage(frontier.category, frontier.level, frontier.puzzle),
        .dailyRatio = consts.Solved_Puzzle_Ratio};
    const std::vector<std::string>& texts = consts.QuitMission_Msg;
    const auto [first, second] =
        chooseTeasers(ctx.random.range(0, static_cast<int>(texts.size())), standing.dailyRatio);
    showTeaser(bind("teaser1"), makeTeaser(first, standing, texts));
    showTeaser(bind("teaser2"), makeTeaser(second, standing, texts));
}

// `fill` is a fraction of 1. Above 0, the bar and the percentage are both handed to the tween
// helpers; otherwise a random sliver of 1 to 4 percent stands in for it.
void QuitDialog::showTeaser(Node& panel, const Teaser& teaser) {
    auto& bar = panel.get<Image>("fill");
    auto& percent = panel.get<Text>("percent");
    panel.get<Text>("message").setText(teaser.message);
    if (teaser.fill > 0) {
        TweenManager::FillProgressBar(bar, teaser.fill);
        TweenManager::FillProgressBarPercentage(percent, teaser.fill);
        return;
    }
    // An empty bar would be a reason to leave.
    const float sliver = ctx.random.range(0.01F, 0.04F);
    TweenManager::FillProgressBar(bar, sliver);
    // Rounded to a whole number from the same sliver as the bar, so the two agree: 0.026 gives
    // "3%".
    percent.setText(formatText("{0}%", std::lround(sliver * 100)));
}

void QuitDialog::BtnQuit() {
    instance<Sound>().PlayButton();
    // Only a request to the engine; the dialog itself saves nothing.
    engine().requestQuit();
}

// Serves both "btnRateUs" and "callToActionButton". With a promotion on show it opens that app's
// store page, otherwise it starts the rating of this game.
void QuitDialog::btnRateUs() {
    if (promoted_) {
        CUtils::OpenStore(ctx, promoted_->packageId);
    } else {
        StartRatingProcess();
    }
}

// The player is told of no failure: without a flow it ends quietly, and a launch error goes only
// to the log.
void QuitDialog::StartRatingProcess() {
    log.debug("InApp rating object creation");
    const ReviewManager reviews(ctx.services.device, CUtils::GetStoreLink(ctx));
    const std::optional<ReviewInfo> flow = reviews.requestReviewFlow();
    if (!flow) return;
    if (const ReviewErrorCode error = reviews.launchReviewFlow(*flow); error != ReviewErrorCode::NoError) {
        log.error("InApp rating not worked due to {}", static_cast<int>(error));
    }
}

}  // namespace quorbly
