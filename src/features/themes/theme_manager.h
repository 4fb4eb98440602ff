// The colour codes of the theme that is drawn now. A theme is a folder of assets/Themes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "state/game_component.h"

namespace quorbly {

/// Under this theme everything keeps the look that its template gives it.
inline constexpr std::string_view kDefaultTheme = "_DEFAULT";

using ColorCodes = std::map<std::string, Color, std::less<>>;

/// Lines of name=R,G,B,A with components from 0 to 255. A line that is anything else is skipped.
ColorCodes parseColorCodes(std::string_view text);

/// Reach it through `instance<ThemeManager>()`.
class ThemeManager final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Draws everything in the saved theme.
    void UpdateTranslations();
    [[nodiscard]] std::optional<Color> code(std::string_view name) const;

    Event<> OnLocalizationChanged;

private:
    void onCreate() override;
    void SetAllColorCodes();

    ColorCodes allColorCodes_;
};

}  // namespace quorbly
