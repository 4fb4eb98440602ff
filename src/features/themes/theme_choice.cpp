/*
 * Knows the themes by name and turns a theme message into an offer that a dialog can show. A due
 * festival writes its own message in the free form, replacing the one that was there; otherwise
 * the existing message is checked. The message and the tryoutTheme flag in RemoteVar carry the
 * offer: TryOutTheme clears the flag when it opens the dialog, but leaves the message in place.
 * Putting a theme on is a separate step, which reloads the scene.
 */
#include "features/themes/theme_choice.h"

#include <algorithm>
#include <array>

#include "features/themes/theme_manager.h"
#include "framework/dialogs/dialog_controller.h"
#include "framework/scenes/screen_fader.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

struct NamedTheme {
    std::string_view theme;
    std::string_view title;
};

// This table decides which themes exist. A name that is not here gets no title, and an offer for
// it is dropped.
constexpr auto kThemes = std::to_array<NamedTheme>({
    {kDefaultTheme, "Chief Vantor"},
    {"_FOREST", "Green Forest"},
    {"_DESERT", "Sandy Desert"},
    {"_SEA", "Calm Sunset"},
    {"_WATER", "Fresh Water"},
    {"_SNOW", "Misty Snow"},
    {"_NIGHT", "Starry Night"},
    {"_DIWALI", "Diwali"},
    {"_LOVE", "Valentine"},
    {"_HALLOWEEN", "Halloween"},
});

struct Festival {
    Key<std::string> Prefs::*state;
    std::string_view theme;
    std::string_view title;
};

// Each theme here must also be in kThemes, because offerFestival dereferences its title without a
// test. The order is the priority when several are due.
constexpr auto kFestivals = std::to_array<Festival>({
    {&Prefs::enable_Diwali, "_DIWALI", RemoteVar::DiwaliTitle},
    {&Prefs::enable_Valentine, "_LOVE", RemoteVar::ValentineTitle},
    {&Prefs::enable_Halloween, "_HALLOWEEN", RemoteVar::HalloweenTitle},
});

/// Makes the first festival that is due the pending message.
bool offerFestival(Context& ctx) {
    for (const Festival& festival : kFestivals) {
        Key<std::string>& state = ctx.prefs.*festival.state;
        // A state that contains "false" is switched off, and one that contains "active" has been
        // offered before. Setting "active" below therefore keeps the next call from offering the
        // same festival again.
        if (state().find("active") != std::string::npos || state().find("false") != std::string::npos) continue;
        state.set("active");
        ctx.remoteVar.tryoutTheme = true;
        // Follows the four-field form that parseThemeMessage reads, which ignores the case of
        // FREE. For _LOVE the last field is "Enjoy Valentine Theme !".
        ctx.remoteVar.ThemeMessage =
            fmt::format("FREE|{}|{}|Enjoy {} Theme !", festival.theme, festival.title, *themeTitle(festival.theme));
        return true;
    }
    return false;
}

// Tells a number that the theme table does not reach from a message that is simply malformed.
// TryOutTheme keeps the first and drops the second.
bool isBeyondTable(const Context& ctx, const std::optional<ThemeOffer>& offer) {
    return offer && offer->number > std::ssize(ctx.consts.Themes);
}

}  // namespace

std::optional<std::string_view> themeTitle(std::string_view theme) {
    const auto* found = std::ranges::find(kThemes, theme, &NamedTheme::theme);
    return found == kThemes.end() ? std::nullopt : std::optional{found->title};
}

Sprite themePreview(Context& ctx, std::string_view theme) {
    return ctx.engine.resources().sprite(fmt::format("Themes/{}/preview", theme));
}

std::optional<ThemeOffer> parseThemeMessage(std::string_view message) {
    const std::vector<std::string> fields = split(message, "|");
    if (toLower(fields.front()) == "free") {
        if (fields.size() < 4) return std::nullopt;
        return ThemeOffer{.theme = fields[1], .title = fields[2], .message = fields[3]};
    }
    // A missing or unreadable number becomes 0 and is refused with the negative ones. "Try it|3"
    // gives number 3 and the message "Try it".
    const int number = fields.size() < 2 ? 0 : parseInt(fields[1]).value_or(0);
    if (number < 1) return std::nullopt;
    return ThemeOffer{.number = number, .message = fields[0]};
}

std::optional<ThemeOffer> pendingThemeOffer(const Context& ctx) {
    std::optional<ThemeOffer> offer = parseThemeMessage(ctx.remoteVar.ThemeMessage);
    if (!offer || isBeyondTable(ctx, offer)) return std::nullopt;
    // Numbers count from 1, so 3 reads the entry at index 2. The test above has made sure that the
    // entry exists.
    if (!offer->isFree()) offer->theme = ctx.consts.Themes[offer->number - 1].name;
    const std::optional<std::string_view> title = themeTitle(offer->theme);
    if (!title) return std::nullopt;
    // A free offer keeps the title from its message, which may differ from the one in kThemes.
    if (!offer->isFree()) offer->title = *title;
    return offer;
}

void CUtils::TryOutTheme(Context& ctx) {
    RemoteVar& remote = ctx.remoteVar;
    if (!offerFestival(ctx) && !remote.ThemeMessage.empty()) {
        // Notes the theme in use before a trial can replace it. AppInFocus is set further down, so
        // later calls do not overwrite the note while it stays true.
        if (!ctx.consts.AppInFocus) ctx.prefs.LastActiveTheme.set(ctx.prefs.CurrentSavedTheme());
        // Message and flag both stay, so a later call can try again once the table has that entry.
        if (isBeyondTable(ctx, parseThemeMessage(remote.ThemeMessage))) return;
        if (!pendingThemeOffer(ctx)) {
            ctx.log.debug("Dropped the theme message {}", remote.ThemeMessage);
            remote.ThemeMessage.clear();
            remote.tryoutTheme = false;
        }
    }
    ctx.consts.AppInFocus = true;
    if (!remote.tryoutTheme || remote.ThemeMessage.empty()) return;
    // Cleared before the dialog opens, so that one offer is shown once.
    remote.tryoutTheme = false;
    ctx.log.debug("{} {}", remote.ThemeMessage, ctx.consts.GameSession);
    showDialog(ctx, DialogType::TryOutTheme);
}

// The caller has to save the chosen theme first. The theme manager is updated before the scene
// loads, and the load takes the scene that is already active.
void CUtils::ApplyTheme(Context& ctx) {
    ctx.engine.instance<ThemeManager>().UpdateTranslations();
    LoadScene(ctx, ctx.engine.stage().activeScene().buildIndex, true);
    if (Dialog* dialog = dialogs(ctx).getCurrentDialog()) dialog->Close();
    ctx.log.debug("Theme Applied");
}

}  // namespace quorbly
