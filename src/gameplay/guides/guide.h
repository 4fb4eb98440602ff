// One tutorial panel of the gameplay screen, which explains a thing the first time that it matters.
#pragma once

#include <array>
#include <functional>

#include "state/game_component.h"

namespace quorbly {

/// Its `spotlight` attribute lists the ids of the scene's nodes that it explains. They stand above its shade.
class Guide final : public GameComponent {
public:
    using GameComponent::GameComponent;

    enum class Type { Hand, Suffle_hint, Mission, ExtraCoins, SpecialChar, CoinCell };
    using OpeningAction = std::function<void(Type)>;
    static constexpr std::array kTypes{Type::Hand,       Type::Suffle_hint, Type::Mission,
                                       Type::ExtraCoins, Type::SpecialChar, Type::CoinCell};

    static std::optional<Type> typeFromName(std::string_view name);
    static bool IsDone(const Context& ctx, Type type);
    static void SetDone(Context& ctx, Type type, bool isDone);

    void Show(const OpeningAction& onOpen);
    /// Takes the panel away without marking its kind as done.
    void Hide();
    /// Hides the panel for good.
    void Done(const Event<>& onClose);
    [[nodiscard]] bool isShown() const { return content_.activeSelf(); }

    const Type type = attribute("type", Type::Hand, typeFromName);
    /// In seconds. Below 0, only a tap closes the guide.
    const float autoHideAfterTime = attribute("autoHideAfterTime", -1.F);

private:
    [[nodiscard]] std::vector<Node*> explainedNodes() const;

    Node& content_ = bind("content");
    Node& card_ = bind("card");
    std::string spotlight_ = attribute<std::string>("spotlight");
};

}  // namespace quorbly
