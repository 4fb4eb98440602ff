/*
 * Reads the colour table of the saved theme and tells the themed components to redraw. At creation
 * the saved theme is first settled from the preferences, then the table is loaded and the
 * listeners called; a ReloadGame event repeats the last two steps. The table has to be replaced
 * before the event goes out, because listeners read it through code().
 */
#include "features/themes/theme_manager.h"

#include <algorithm>
#include <sstream>

#include "state/text/strings.h"

namespace quorbly {

ColorCodes parseColorCodes(std::string_view text) {
    ColorCodes codes;
    for (std::string& line : CUtils::SeparateLines(text)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string value = line.substr(equals + 1);
        std::ranges::replace(value, ',', ' ');
        // All four numbers must parse, so a line with only R,G,B is dropped; 255,51,0,255 becomes
        // 1, 0.2, 0, 1.
        if (Color c; std::istringstream{value} >> c.r >> c.g >> c.b >> c.a) {
            codes[line.substr(0, equals)] = {c.r / 255, c.g / 255, c.b / 255, c.a / 255};
        }
    }
    return codes;
}

void ThemeManager::onCreate() {
    // The flag set below limits this switch to one time, so a player who later picks the default
    // theme keeps it.
    if (toUpper(prefs.LastActiveTheme()) == kDefaultTheme && !prefs.IsChangedDefaultTheme()) {
        prefs.LastActiveTheme.set("_DESERT");
    }
    prefs.IsChangedDefaultTheme.set(true);
    // A theme that was only being tried out ends here.
    if (prefs.CurrentSavedTheme() != prefs.LastActiveTheme()) prefs.CurrentSavedTheme.set(prefs.LastActiveTheme());
    listen(events.ReloadGame, &ThemeManager::UpdateTranslations);
    UpdateTranslations();
}

void ThemeManager::UpdateTranslations() {
    SetAllColorCodes();
    if (!OnLocalizationChanged.hasListeners()) log.debug("onLocalalizationNull");
    OnLocalizationChanged();
}

void ThemeManager::SetAllColorCodes() {
    const std::string path = fmt::format("Themes/{}/ColorCodes", prefs.CurrentSavedTheme());
    allColorCodes_ = parseColorCodes(engine().resources().text(path).value_or(""));
}

std::optional<Color> ThemeManager::code(std::string_view name) const {
    const auto found = allColorCodes_.find(name);
    return found == allColorCodes_.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace quorbly
