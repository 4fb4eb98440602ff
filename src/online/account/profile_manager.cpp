/*
 * Shows the player's totals and lets them pick an avatar from a set of toggles. The stored choice
 * is the name of the portrait's sprite: a click stores it, showChoice repaints the toggles from
 * it, and the ChosenAvatar images under the kept root reload themselves from it.
 */
#include "online/account/profile_manager.h"

#include "platform/engine/widgets/text.h"

namespace quorbly {
namespace {

const Sprite& avatarOf(Toggle& toggle) {
    return toggle.get<Image>("portrait").sprite();
}

}  // namespace

void ProfileManager::onCreate() {
    for (Toggle* toggle : avatars_) listen(toggle->clicked, [this, toggle] { OnToggleChange(*toggle); });
    showChoice();
    bind<Text>("LevelCompleted").setNumber(prefs.TotalUnlockedLevelAdded());
    bind<Text>("WordFound").setNumber(prefs.totalWordFindAdded());
    bind<Text>("HiddenWordsFound").setNumber(prefs.totalExtraAdded());
    bind<Text>("HintUsed").setNumber(prefs.totalHintAdded());
}

void ProfileManager::OnToggleChange(Toggle& chosen) {
    prefs.PlayerProfileImage.set(avatarOf(chosen)->name);
    showChoice();
    for (ChosenAvatar* avatar : engine().stage().keptRoot().all<ChosenAvatar>()) avatar->refresh();
}

void ProfileManager::showChoice() {
    for (Toggle* toggle : avatars_) {
        // Without a stored name that matches a portrait, no toggle is on and the header keeps its
        // sprite.
        const bool isChosen = avatarOf(*toggle)->name == prefs.PlayerProfileImage();
        toggle->setOn(isChosen);
        toggle->setColor(isChosen ? chosenColor_ : kWhite);
        if (isChosen) HeaderProfileImage_.setSprite(avatarOf(*toggle));
    }
}

void ChosenAvatar::refresh() {
    const std::string name = prefs.PlayerProfileImage();
    // The stored name is also the resource name, so a portrait's sprite needs a namesake under
    // "Avatars/".
    const Sprite avatar = name.empty() ? nullptr : engine().resources().sprite("Avatars/" + name);
    node().as<Image>().setSprite(avatar);
    node().setActive(avatar != nullptr);
}

}  // namespace quorbly
