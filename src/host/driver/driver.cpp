/*
 * Steps the whole game frame by frame on a manual clock, so that a caller can act as the player
 * and read back what is on screen. Input goes through send, which posts one event and runs one
 * frame, and all game time goes through frames, which moves the clock before it runs the app. The
 * queries walk the stage's draw order at the moment of the call, so their answers, button pointers
 * included, hold only until the next frame. While the game is paused or has quit, input throws
 * DriverError, but frames still moves the clock.
 */
#include "host/driver/driver.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "framework/dialogs/dialog_controller.h"
#include "framework/wallet/currency_controller.h"
#include "platform/desktop/video/window.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

using std::chrono::microseconds;

// Multiplying before dividing rounds each frame's start down from its exact time, so no error
// builds up: frame 1 starts at 16666 microseconds, frame 2 at 33333 and frame 60 at exactly
// 1000000.
microseconds timeAtFrame(std::int64_t frame) {
    return microseconds{frame * std::micro::den / Driver::kFramesPerSecond};
}

ManualClock clockAt(LocalTime now, const Clock& zone) {
    ManualClock clock(&zone);
    clock.set(now);
    return clock;
}

Rect visiblePart(const PlacedNode& placed) {
    return placed.clip.intersection(placed.transform.bounds(placed.node->size()));
}

// A hit on a label or icon within a button counts for that button, as the climb stops at the
// nearest Button above it.
Button* buttonAt(const std::vector<PlacedNode>& order, Vec2 point) {
    Node* node = Stage::hit(order, point);
    while (node && !node->tryAs<Button>()) node = node->parent();
    return node ? node->tryAs<Button>() : nullptr;
}

}  // namespace

// Members are built in the order in which the header declares them, so machineZone_ has to stay
// ahead of clock_, and the files, device, audio and fonts ahead of game_, which takes them by
// reference.
Driver::Driver(const DriverOptions& options)
    : size_(options.size),
      log_(options.logSink ? Log{options.logSink} : Log{}),
      clock_(clockAt(options.now, options.zone ? *options.zone : machineZone_)),
      files_(options.game, log_),
      device_(files_.data.deviceId()),
      game_(options.game, files_, {device_, audio_, fonts_, clock_, log_, options.hostedAnalytics}) {
    engine().stage().setWindowSize(size_);
    engine().screenshotRequested.connect(context(), [this](const std::filesystem::path& file) {
        // The game asks in the middle of a frame, which has to run on whatever becomes of the picture.
        try {
            shot(file);
        } catch (const std::runtime_error& error) {
            log_.error("{}", error.what());
        }
    });
}

Driver::~Driver() = default;

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i, ++framesRun_) {
        // The allowance is checked before anything moves: after cutAfter(2) two frames run, and
        // the third throws with the clock and framesRun_ untouched.
        if (framesAllowed_ && (*framesAllowed_)-- <= 0) throw RunCut();
        // The difference of two frame starts gives lengths of 16666, 16667 and 16667 microseconds
        // in turn, so 60 frames make exactly one second.
        const microseconds length = timeAtFrame(framesRun_ + 1) - timeAtFrame(framesRun_);
        clock_.advance(length);
        if (!files_.settings.server.empty()) {
            // With a server set, frames also take real time. After a slow frame the maximum makes
            // the next one due now, so the loop does not race to catch up.
            nextFrame_ = std::max(nextFrame_ + length, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(nextFrame_);
        }
        if (!running_ || engine().paused()) continue;
        game_.app().frame(1.F / kFramesPerSecond);
        if (engine().quitRequested()) quit();
    }
}

void Driver::wait(double seconds) {
    // Rounds to the nearest whole frame: 0.25 seconds run 15 frames, and 0.008 seconds run none.
    frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Driver::send(InputEvent event) {
    // Refusing before the post leaves no event queued that the game would see once it resumes.
    if (!running_ || engine().paused()) throw DriverError("the game is paused or has quit");
    engine().input().post(std::move(event));
    frames(1);
}

void Driver::press(Vec2 point) {
    send({InputEvent::Kind::Press, point});
}

void Driver::move(Vec2 point) {
    send({InputEvent::Kind::Move, point});
}

void Driver::release() {
    send({InputEvent::Kind::Release});
}

void Driver::tap(std::string_view id, int index) {
    for (const Target& target : buttons()) {
        // The id is compared first, so only a match lowers the index: with index 1 the first match
        // brings it to 0 and the second is tapped.
        if (target.button->id() != id || index-- != 0) continue;
        press(target.point);
        release();
        // The two frames just run may have changed the stage, so the other targets must not be
        // used any more.
        return;
    }
    throw DriverError(fmt::format("no button '{}' can be reached", id));
}

void Driver::type(std::string_view text) {
    send({.kind = InputEvent::Kind::Text, .text = std::string{text}});
}

void Driver::back() {
    send({InputEvent::Kind::Back});
}

const std::optional<std::string>& Driver::quit() {
    // The exchange lets the app quit only once. Later calls, also after a quit from within frames,
    // answer the result that was kept.
    if (std::exchange(running_, false)) unsaved_ = game_.app().quit();
    return unsaved_;
}

void Driver::setOnline(bool online) {
    device_.setOnline(online);
    connection().setOnline(online);
}

void Driver::open(DialogType kind) {
    if (!running_ || engine().stage().activeScene().buildIndex <= CommonConst::START_SCENE_NO) {
        throw DriverError("a dialog can only open once the game has loaded");
    }
    showDialog(context(), kind);
    frames(1);
}

void Driver::shot(const std::filesystem::path& file) {
    // The first shot creates the window and later ones reuse it, so a run without shots never has
    // one.
    if (!window_) window_ = std::make_unique<Window>(fonts_, size_);
    if (!window_->saveScreenshot(engine().draw(), file))
        throw DriverError(fmt::format("cannot write {}", file.string()));
}

std::string Driver::dialog() {
    const auto* controller = engine().find<DialogController>();
    return controller && controller->IsDialogShowing() ? controller->getCurrentDialog()->node().id() : "";
}

std::string Driver::sheet() {
    const Node* cover = engine().input().covering();
    return cover ? cover->id() : "";
}

int Driver::coins() {
    return CurrencyController::GetBalance(context());
}

std::vector<Driver::Target> Driver::buttons() {
    // The middle comes first. The other spots find a button whose middle is covered, such as a dialog's overlay.
    constexpr std::array<Vec2, 5> kSpots{{{0.5F, 0.5F}, {0.5F, 0.97F}, {0.5F, 0.03F}, {0.1F, 0.5F}, {0.9F, 0.5F}}};
    const std::vector<PlacedNode> order = engine().stage().drawOrder();
    const Node* cover = engine().input().covering();
    std::vector<Target> targets;
    for (const PlacedNode& placed : order) {
        auto* button = placed.node->tryAs<Button>();
        if (!button || !button->interactable() || (cover && !button->isInside(*cover))) continue;
        const Rect area = visiblePart(placed);
        // A spot is a fraction of the visible area: with its corner at (100, 200) and a size of 80
        // by 40, the middle is (140, 220). It counts only if a hit there leads back to this very
        // button, not to another on top or nested in it.
        const auto reaches = [&](Vec2 spot) { return buttonAt(order, area.min + area.size() * spot) == button; };
        const auto* spot = area.empty() ? kSpots.end() : std::ranges::find_if(kSpots, reaches);
        if (spot != kSpots.end()) targets.push_back({button, area.min + area.size() * *spot});
    }
    return targets;
}

bool Driver::canTap(std::string_view id) {
    return std::ranges::any_of(buttons(), [id](const Target& target) { return target.button->id() == id; });
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> texts;
    for (const PlacedNode& placed : engine().stage().drawOrder()) {
        const auto* text = placed.node->tryAs<Text>();
        // The two alphas are multiplied, so a text is left out as soon as either of them is 0.
        if (!text || text->isIcon() || !text->visible() || placed.alpha * text->colorAlpha() <= 0) continue;
        if (!text->text().empty() && !visiblePart(placed).empty()) texts.push_back(stripMarkup(text->text()));
    }
    return texts;
}

}  // namespace quorbly
