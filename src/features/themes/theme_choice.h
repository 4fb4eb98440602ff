// Which themes there are, and how one is offered for trying and put on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/draw/sprite.h"

namespace quorbly {

struct Context;

/// The name that the player sees; nothing for a theme that does not exist.
std::optional<std::string_view> themeTitle(std::string_view theme);
Sprite themePreview(Context& ctx, std::string_view theme);

/// "free|theme|title|message" gives a theme for good. "message|number" lends that entry of the theme table, from 1,
/// until the next start.
struct ThemeOffer {
    int number = 0;  ///< 0 for a free theme.
    std::string theme;
    std::string title;
    std::string message;

    [[nodiscard]] bool isFree() const { return number == 0; }
    bool operator==(const ThemeOffer&) const = default;
};

/// Nothing for a message of any other shape. A numbered offer comes without its theme and title.
std::optional<ThemeOffer> parseThemeMessage(std::string_view message);
/// The same with the theme looked up; nothing unless it exists.
std::optional<ThemeOffer> pendingThemeOffer(const Context& ctx);

namespace CUtils {

/// Offers a festival theme that is due, or else the theme of `RemoteVar::ThemeMessage`.
void TryOutTheme(Context& ctx);
/// Redraws the current scene in the saved theme, and closes the current dialog.
void ApplyTheme(Context& ctx);

}  // namespace CUtils
}  // namespace quorbly
