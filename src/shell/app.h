// One running game. Making a new one over the same services is a restart.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "state/context.h"

namespace quorbly {

/// Destroying it without `quit` is what a killed process does: only the frames committed so far remain.
class App {
public:
    /// Reads and writes nothing until the first frame. `developer` puts the developer switch on the home screen.
    App(const EngineHost& host, Services& services, bool developer);

    void frame(float seconds);
    void setPaused(bool paused);
    /// Answers what could not be saved, in words for the player, or nothing when all of it was.
    [[nodiscard]] std::optional<std::string> quit();

    [[nodiscard]] Engine& engine() { return engine_; }
    [[nodiscard]] Context& context() { return context_; }

private:
    bool commit();

    Engine engine_;
    Context context_;
};

}  // namespace quorbly
