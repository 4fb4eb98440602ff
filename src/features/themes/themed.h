// Components that make their node follow the theme. `phraseName` names a colour code or a picture of the theme.
#pragma once

#include "features/themes/theme_manager.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/particles.h"

namespace quorbly {

class ThemedBehaviour : public GameComponent {
public:
    using GameComponent::GameComponent;

    [[nodiscard]] const std::string& PhraseName() const { return phraseName_; }
    void SetPhraseName(std::string name);
    void UpdateLocalization();

protected:
    virtual void UpdateTranslation(const std::string& themeName) = 0;

    /// Nothing under the default theme, whose table is empty.
    [[nodiscard]] std::optional<Color> code() const { return instance<ThemeManager>().code(phraseName_); }
    [[nodiscard]] Sprite themeSprite(const std::string& themeName) const;

private:
    void onCreate() override;
    void onEnable() override { UpdateLocalization(); }

    std::string phraseName_ = attribute<std::string>("phraseName");
};

/// For a text, an icon or a line. A code that the theme lacks leaves the colour as it is.
class ThemedFontColor final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

    [[nodiscard]] Color themeColor() const { return themeColor_; }

private:
    void UpdateTranslation(const std::string& themeName) override;

    Graphic& graphic_ = node().as<Graphic>();
    Color defaultColor_ = graphic_.color();
    Color themeColor_ = defaultColor_;
};
using ThemedMaterialColor = ThemedFontColor;

/// The template's opacity is kept, so that a themed panel can be translucent or start unseen.
class ThemedImageColor final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

    [[nodiscard]] Color themeColor() const { return code().value_or(defaultColor_.withAlpha(1)); }

private:
    void UpdateTranslation(const std::string& themeName) override;

    Image& image_ = node().as<Image>();
    Sprite fallbackSprite_ = image_.sprite();
    Color defaultColor_ = image_.color();
    bool hasThemeImage_ = attribute("hasThemeImage", false);
};

class ThemedButtonColor final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

private:
    void UpdateTranslation(const std::string& themeName) override;

    Button& button_ = node().as<Button>();
    Color defaultImageColor_ = button_.color();
};

class ThemedImage final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

private:
    void UpdateTranslation(const std::string& themeName) override;

    Image& image_ = node().as<Image>();
    Sprite fallbackSprite_ = image_.sprite();
    bool isNewActive_ = attribute("isNewActive", true);
    bool isDefaultActive_ = attribute("isDefaultActive", true);
};

class ThemedParticleColor final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

private:
    void UpdateTranslation(const std::string& themeName) override;

    Particles& particles_ = node().as<Particles>();
    Color defaultColor_ = particles_.color();
    bool fallbackObjectStatus_ = particles_.isPlaying();
    bool isNewActive_ = attribute("isNewActive", true);
    bool isDefaultActive_ = attribute("isDefaultActive", true);
    bool playOnAwake_ = attribute("PlayOnAwake", false);
};

/// Plays particles under the themes that have its code, and under the default one when `isDefaultActive`.
class ThemedObjectEnableDisable final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

private:
    void UpdateTranslation(const std::string& themeName) override;

    Particles& particles_ = node().as<Particles>();
    bool fallbackObjectStatus_ = particles_.isPlaying();
    bool isNewActive_ = attribute("isNewActive", true);
    bool isDefaultActive_ = attribute("isDefaultActive", true);
};

/// Plays particles under the themes that have its code, and clears them under any other.
class ThemedImageParticle final : public ThemedBehaviour {
public:
    using ThemedBehaviour::ThemedBehaviour;

private:
    void UpdateTranslation(const std::string& themeName) override;

    Particles& particles_ = node().as<Particles>();
};

}  // namespace quorbly
