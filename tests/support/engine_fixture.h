// An engine with no window, a manual clock and a font whose glyphs are all half as wide as they are high.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace quorbly {

class MonospaceFonts final : public Fonts {
public:
    float advance(Font /*font*/, char32_t /*glyph*/) override { return 0.5F; }
    float kerning(Font /*font*/, char32_t /*previous*/, char32_t /*glyph*/) override { return 0; }
    std::optional<char32_t> icon(std::string_view /*name*/) override { return U'*'; }
};

struct EngineFixture {
    explicit EngineFixture(const std::filesystem::path& assets) : engine({assets, fonts, clock, log, 1}) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(std::chrono::microseconds{16'667});
            engine.frame(1.F / 60);
        }
    }
    void wait(double duration) { frames(static_cast<int>(std::lround(duration * 60))); }

    std::vector<std::string> logged;
    MonospaceFonts fonts;
    ManualClock clock;
    Log log{[this](Log::Level, std::string_view line) { logged.emplace_back(line); }};
    Engine engine;
};

}  // namespace quorbly
