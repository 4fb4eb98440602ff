/*
 * Applies the current theme to text, images, buttons and particles. A component remembers its
 * template's look when it is built, and UpdateLocalization hands the saved theme's name to the
 * subclass, which chooses between that look and the theme's colour or picture. This runs when the
 * component is enabled, when the theme manager raises its event and when the phrase name changes.
 */
#include "features/themes/themed.h"

namespace quorbly {
namespace {

void setPlaying(Particles& particles, bool playing) {
    if (playing) {
        particles.play();
    } else {
        particles.stop();
    }
}

}  // namespace

void ThemedBehaviour::onCreate() {
    // A theme change that comes while the component is disabled is made up for by onEnable, which
    // redraws.
    listenWhileEnabled(instance<ThemeManager>().OnLocalizationChanged, &ThemedBehaviour::UpdateLocalization);
}

void ThemedBehaviour::SetPhraseName(std::string name) {
    if (phraseName_ == name) return;
    phraseName_ = std::move(name);
    UpdateLocalization();
}

void ThemedBehaviour::UpdateLocalization() {
    UpdateTranslation(prefs.CurrentSavedTheme());
}

Sprite ThemedBehaviour::themeSprite(const std::string& themeName) const {
    return engine().resources().sprite(fmt::format("Themes/{}/{}", themeName, phraseName_));
}

void ThemedFontColor::UpdateTranslation(const std::string& themeName) {
    const bool usesOwn = PhraseName().empty() || themeName == kDefaultTheme;
    // The template's colour is always there, so the optional is empty only when a named code is
    // missing from the theme.
    if (const std::optional<Color> color = usesOwn ? defaultColor_ : code()) graphic_.setColor(themeColor_ = *color);
}

void ThemedImageColor::UpdateTranslation(const std::string& themeName) {
    if (PhraseName().empty() || themeName == kDefaultTheme) {
        image_.setSprite(fallbackSprite_);
    } else if (hasThemeImage_) {
        image_.setVisible(true);
        if (Sprite sprite = themeSprite(themeName)) image_.setSprite(std::move(sprite));
    }
    // Without a code, themeColor() gives the template's colour at opacity 1, and fading that by
    // the template's alpha, say 0.4, brings back the original look.
    if (!PhraseName().empty()) image_.setColor(themeColor().faded(defaultColor_.a));
}

void ThemedButtonColor::UpdateTranslation(const std::string& themeName) {
    // A button that can't be pressed keeps its template colour under every theme.
    if (PhraseName().empty() || !button_.interactable()) {
        log.debug("DefaultColor");
        button_.setColor(defaultImageColor_);
        return;
    }
    log.debug("themeName:{}", themeName);
    button_.setColor(themeName == kDefaultTheme ? defaultImageColor_ : code().value_or(button_.color()));
}

void ThemedImage::UpdateTranslation(const std::string& themeName) {
    if (themeName.empty() || themeName == kDefaultTheme) {
        image_.setSprite(fallbackSprite_);
        // An empty name restores the picture but leaves the visibility alone.
        if (!themeName.empty()) image_.setVisible(isDefaultActive_);
        return;
    }
    const Sprite sprite = themeSprite(themeName);
    // A theme that lacks the picture follows the default theme's visibility, and the picture
    // already set stays.
    image_.setVisible(sprite ? isNewActive_ : isDefaultActive_);
    if (sprite) image_.setSprite(sprite);
}

void ThemedParticleColor::UpdateTranslation(const std::string& themeName) {
    if (themeName.empty()) {
        setPlaying(particles_, fallbackObjectStatus_ && playOnAwake_);
        return;
    }
    log.debug("themeName:{}", themeName);
    if (themeName == kDefaultTheme) {
        particles_.setColor(defaultColor_);
        setPlaying(particles_, isDefaultActive_ && playOnAwake_);
    } else if (const std::optional<Color> color = code(); color && isNewActive_) {
        particles_.setColor(*color);
        // Without PlayOnAwake the particles are only recoloured here, neither started nor stopped.
        if (playOnAwake_) particles_.play();
    } else if (playOnAwake_) {
        particles_.setColor(defaultColor_);
    } else {
        particles_.stop();
    }
}

void ThemedObjectEnableDisable::UpdateTranslation(const std::string& themeName) {
    const bool underTheme = themeName == kDefaultTheme ? isDefaultActive_ : code() && isNewActive_;
    setPlaying(particles_, themeName.empty() ? fallbackObjectStatus_ : underTheme);
}

// The name isn't needed, because code() already looks in the saved theme's table.
void ThemedImageParticle::UpdateTranslation(const std::string& /*themeName*/) {
    const bool plays = code().has_value();
    if (!plays) particles_.clear();
    setPlaying(particles_, plays);
}

}  // namespace quorbly
