// The readers of the game configuration, the missions, the words of the day and the store's catalogue.
#pragma once

#include <optional>

#include "state/content/game_config.h"
#include "state/readers/content_reader.h"

namespace quorbly {

/// Copies the configuration into `Const` as it is made, and then raises `GameEvents::configurationRead`.
class ConfigController final : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Empty when no configuration could be read.
    std::optional<GameConfig> GAME_CONFIG;

private:
    void onCreate() override;
};

bool isGameConfigLoaded(Context& ctx);

/// The built-in game configuration, whichever content set is in use.
std::optional<GameConfig> Main_Config(const Context& ctx);

class Mission_Deserialize final : public ContentReader {
public:
    explicit Mission_Deserialize(const Placement& placement);

    Event<>& onMissionParse = parsed_;
    [[nodiscard]] bool IsParseDone() const { return announced(); }

    [[nodiscard]] const std::vector<Mission>& GetMissionValue() const { return root_.mission; }
    [[nodiscard]] int Total_Mission() const { return count(root_.mission); }

private:
    void onStart() override;

    MissionRoot root_;
};

class TodaysWord_Deserialize final : public ContentReader {
public:
    explicit TodaysWord_Deserialize(const Placement& placement);

    Event<>& parseComplete = parsed_;
    [[nodiscard]] bool Is_Parse() const { return announced(); }

    [[nodiscard]] const std::vector<TodaysWord>& GetTodaysWord() const { return root_.todaysWord; }
    [[nodiscard]] const TodaysWord& GetTodaysWord(int index) const { return nearest(root_.todaysWord, index); }
    [[nodiscard]] int Total_DictionaryWord() const { return count(root_.todaysWord); }

private:
    void onStart() override;

    Dictionary_Root root_;
};

/// A plain object, which the store makes and keeps.
class Shop_Deserialize {
public:
    explicit Shop_Deserialize(Context& ctx);

    [[nodiscard]] bool IsParseDone() const { return !root_.iap.empty(); }
    [[nodiscard]] const std::vector<CoinIAP>& GetIAPData() const { return root_.iap; }

private:
    ShopRoot root_;
};

}  // namespace quorbly
