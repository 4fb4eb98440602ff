/*
 * Shows and hides one tutorial panel and stores, per kind, whether it is done. Showing raises the
 * explained nodes above the shade, and hiding clears that sorting again. The done flags live in
 * the encrypted preferences, so they can be asked for without a panel.
 */
#include "gameplay/guides/guide.h"

#include "platform/engine/flow/tweens.h"
#include "state/text/enum_names.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

// Indexed by the enum's value, so the order must match `Guide::Type`. The names are also part of
// the stored keys: `Hand` is kept as `is_guide_Hand_done`, and renaming it would lose that flag.
constexpr std::array<std::string_view, Guide::kTypes.size()> kTypeNames{"Hand",       "Suffle_hint", "Mission",
                                                                        "ExtraCoins", "SpecialChar", "CoinCell"};
/// Between the guides' shade and their cards.
constexpr int kSpotlightOrder = 210;
constexpr float kEntranceSeconds = 0.3F;
constexpr float kEntranceScale = 0.8F;

std::string doneKey(Guide::Type type) {
    return fmt::format("is_guide_{}_done", kTypeNames.at(static_cast<std::size_t>(type)));
}

}  // namespace

std::optional<Guide::Type> Guide::typeFromName(std::string_view name) {
    return enumFromName<Type>(kTypeNames, name);
}

bool Guide::IsDone(const Context& ctx, Type type) {
    return ctx.prefs.encrypted().getBool(doneKey(type));
}

void Guide::SetDone(Context& ctx, Type type, bool isDone) {
    ctx.prefs.encrypted().setBool(doneKey(type), isDone);
}

void Guide::Show(const OpeningAction& onOpen) {
    // A panel that is already up skips the entrance, but its nodes are raised and `onOpen` runs
    // again.
    if (!isShown()) {
        content_.setActive(true);
        content_.setAlpha(0);
        card_.setScale(kEntranceScale);
        tween::fadeGroup(content_, 1, kEntranceSeconds);
        tween::scale(card_, 1, kEntranceSeconds).ease(Ease::OutBack);
    }
    for (Node* explained : explainedNodes()) explained->setSortingOrder(kSpotlightOrder);
    onOpen(type);
}

void Guide::Hide() {
    if (!isShown()) return;
    content_.setActive(false);
    for (Node* explained : explainedNodes()) explained->clearSorting();
}

// The listeners run after the panel is gone but before this call stores the flag.
void Guide::Done(const Event<>& onClose) {
    Hide();
    onClose();
    SetDone(ctx, type, true);
}

std::vector<Node*> Guide::explainedNodes() const {
    Node& scene = engine().stage().sceneRoot();
    std::vector<Node*> nodes;
    for (const std::string& id : CUtils::BuildListFromString(spotlight_, ' ')) nodes.push_back(&scene.get(id));
    return nodes;
}

}  // namespace quorbly
