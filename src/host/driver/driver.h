// The real app with no window, on a virtual clock at 60 frames a second. The scenario tests and quorbly-drive use it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/running_game.h"
#include "platform/desktop/system/system_clock.h"
#include "platform/desktop/video/font_library.h"
#include "platform/services/audio/audio.h"
#include "platform/services/device/recording_device.h"
#include "state/dialog_type.h"

namespace quorbly {

class Button;
class Window;

struct DriverOptions {
    GameOptions game;
    LocalTime now = std::chrono::local_days{std::chrono::year{2026} / 12 / 23} + std::chrono::hours{10};
    const Clock* zone = nullptr;  ///< Null for the machine's time zone.
    glm::ivec2 size{kDesignSize};
    Log::Sink logSink;  ///< Empty for standard error.
    AnalyticsBackend* hostedAnalytics = nullptr;
};

/// A command that cannot be carried out as the game stands.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The frames that `Driver::cutAfter` allowed have all run.
class RunCut : public DriverError {
public:
    RunCut() : DriverError("the run was cut") {}
};

/// Destroying it without `quit` is like killing the game.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Target {
        Button* button;
        Vec2 point;  ///< Where a tap reaches it.
    };

    struct Puzzle {
        std::string letters;
        std::vector<std::string> answers;  ///< In answer order and upper case, like `found`.
        std::vector<std::string> found;
        std::vector<std::string> extras;  ///< The extra words found in it.
        bool ready = false;               ///< The wheel takes input.
    };

    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// While the app is paused, or after it has quit, only the wall clock moves.
    void frames(int count);
    void wait(double seconds);
    /// Lets only that many more frames run: the next throws `RunCut` before it starts, where a kill would end the run.
    void cutAfter(int count) { framesAllowed_ = count; }

    // Each of these runs the frames in which the game sees the input.
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    /// Taps the reachable button of that id and index.
    void tap(std::string_view id, int index = 0);
    /// Drags over the wheel's letters and releases.
    void swipe(std::string_view word);
    void type(std::string_view text);
    void back();

    void setPaused(bool paused) { game_.app().setPaused(paused); }
    /// Answers what could not be saved, as the player is told it, also when the game had quit by itself.
    const std::optional<std::string>& quit();
    void setOnline(bool online);
    void open(DialogType kind);
    void shot(const std::filesystem::path& file);

    [[nodiscard]] bool running() const { return running_; }
    /// The frames run since the start, paused ones included, as `cutAfter` counts them. A frame counts once it is over.
    [[nodiscard]] std::int64_t framesRun() const { return framesRun_; }
    [[nodiscard]] const std::string& scene() { return engine().stage().activeScene().name; }
    /// The current dialog's kind, or its template's name when it has none. Empty when no dialog is open.
    [[nodiscard]] std::string dialog();
    /// The id of the node that covers the game for the platform. Empty when there is none.
    [[nodiscard]] std::string sheet();
    [[nodiscard]] int coins();
    /// Nothing outside the gameplay scene. It is empty while the scene has no board.
    [[nodiscard]] std::optional<Puzzle> puzzle();
    /// Where the wheel has the letters of that word.
    [[nodiscard]] std::vector<Vec2> pathOf(std::string_view word);
    /// The buttons that a tap would reach now, back to front.
    [[nodiscard]] std::vector<Target> buttons();
    [[nodiscard]] bool canTap(std::string_view id);
    [[nodiscard]] std::vector<std::string> texts();

    [[nodiscard]] Engine& engine() { return game_.app().engine(); }
    [[nodiscard]] Context& context() { return game_.app().context(); }
    [[nodiscard]] BackendConnection& connection() { return game_.connection(); }
    [[nodiscard]] ManualClock& clock() { return clock_; }
    [[nodiscard]] RecordingDevice& device() { return device_; }
    [[nodiscard]] RecordingAudio& audio() { return audio_; }

private:
    void send(InputEvent event);

    glm::ivec2 size_;
    Log log_;
    SystemClock machineZone_;
    ManualClock clock_;
    GameFiles files_;
    RecordingDevice device_;
    RecordingAudio audio_;
    FontLibrary fonts_;
    RunningGame game_;
    std::unique_ptr<Window> window_;
    std::chrono::steady_clock::time_point nextFrame_;
    std::int64_t framesRun_ = 0;
    std::optional<int> framesAllowed_;
    bool running_ = true;
    std::optional<std::string> unsaved_;
};

}  // namespace quorbly
