#include "host/desktop_game.h"

#include <thread>

#include "platform/desktop/audio/mixer_audio.h"
#include "platform/desktop/device/desktop_device.h"
#include "platform/desktop/system/system_clock.h"
#include "platform/desktop/video/message_window.h"
#include "platform/desktop/video/window.h"

namespace quorbly {
namespace {

/// Measures frames, and keeps them to the target rate where no vertical sync does.
class FramePacer {
public:
    /// Answers the length of the frame that has just ended.
    float awaitNextFrame(int framesPerSecond) {
        // The margin leaves the pace to the display when that runs at the same rate.
        constexpr float kMargin = 0.97F;
        constexpr float kLongestFrame = 1.F / 3;
        std::this_thread::sleep_until(last_ + Seconds{kMargin / static_cast<float>(framesPerSecond)});
        const auto previous = std::exchange(last_, std::chrono::steady_clock::now());
        return std::min(static_cast<float>(Seconds{last_ - previous}.count()), kLongestFrame);
    }

    /// Forgets the time spent minimised.
    void restart() { last_ = std::chrono::steady_clock::now(); }

private:
    using Seconds = std::chrono::duration<double>;
    std::chrono::steady_clock::time_point last_;
};

/// Plays until the player quits, and answers what could not be saved.
std::optional<std::string> play(const GameOptions& options, Log& log) {
    GameFiles files(options, log);
    FontLibrary fonts;
    Window window(fonts);
    const SystemClock clock;
    DesktopDevice device(files.data.deviceId(), files.settings.server);
    MixerAudio audio;
    RunningGame game(options, files, {device, audio, fonts, clock, log});

    App& app = game.app();
    Engine& engine = app.engine();
    if (const Sprite icon = engine.resources().sprite("app_icon")) window.setIcon(*icon);
    engine.screenshotRequested.connect(app.context(), [&](const std::filesystem::path& file) {
        if (!window.saveScreenshot(engine.draw(), file)) log.error("cannot write the screenshot {}", file.string());
    });

    bool shown = false;
    for (FramePacer pacer; !engine.quitRequested();) {
        const float seconds = pacer.awaitNextFrame(engine.display().targetFrameRate);
        window.poll(engine);
        if (window.minimised() != engine.paused()) {
            app.setPaused(window.minimised());
            pacer.restart();
        }
        if (engine.paused()) continue;
        app.frame(seconds);
        window.present(engine.draw());
        if (!std::exchange(shown, true)) log.debug("The first frame is on screen");
    }
    return app.quit();
}

}  // namespace

void playOnDesktop(const GameOptions& options, bool verbose) {
    Log log;
    log.setEnabled(false);
    if (verbose) log.keepEnabled();
    // The game's window is gone by now, so what could not be saved gets a window of its own.
    if (const std::optional<std::string> unsaved = play(options, log)) {
        log.error("{}", *unsaved);
        showMessageWindow("Quorbly", *unsaved);
    }
}

}  // namespace quorbly
