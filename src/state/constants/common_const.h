// The fixed names of content files, scenes and gift kinds.
#pragma once

namespace quorbly::CommonConst {

// Gives shared spellings and numbers to the things that code refers to by name, as compile-time
// constants with one definition across all sources that include them. Scenes appear twice, by name
// and by number, in the same order.
inline constexpr const char* JSON_ROOT_FOLDER = "GameData/";
// The names carry no extension, and the folder above ends in its own slash.
inline constexpr const char* GAME_JSON = "game_data";
inline constexpr const char* DAILY_PUZZLE_GAME_JSON = "daily_puzzle_data";
inline constexpr const char* PVP_GAME_JSON = "pvp_data";
inline constexpr const char* CONFIG_JSON = "game_config";
inline constexpr const char* IAP_JSON = "iap_config";
inline constexpr const char* MISSION_JSON = "mission_data";
inline constexpr const char* Dictionary_JSON = "daily_dictionary_data";
inline constexpr const char* VERSION_JSON = "version_config";
inline constexpr const char* LINK_JSON = "main_config";
inline constexpr const char* GAME_SKELETON_JSON = "game_skeleton";
inline constexpr const char* MULTIPLAYER_BOT_NAMES_JSON = "first_names";

inline constexpr const char* IAP_TAG = "IAP";
inline constexpr const char* SPIN_TAG = "Free_Spins";
inline constexpr const char* EXTRACOINS_TAG = "Extra_Coins";

inline constexpr const char* START_SCENE = "Start";
inline constexpr const char* HOME_SCENE = "Home";
inline constexpr const char* WORLD_SCENE = "SelectWorld";
inline constexpr const char* LEVEL_SCENE = "SelectLevel";
inline constexpr const char* MAIN_SCENE = "Main";

// HomeController::StartGame passes HOME_SCENE_NO to LoadScene, so there the number selects the
// scene.
inline constexpr int START_SCENE_NO = 0;
inline constexpr int HOME_SCENE_NO = 1;
inline constexpr int WORLD_SCENE_NO = 2;
inline constexpr int LEVEL_SCENE_NO = 3;
inline constexpr int GAMEPLAY_SCENE_NO = 4;

inline constexpr const char* ErrorText = "There has been some error.";
inline constexpr bool UIButtonAlpha = false;

}  // namespace quorbly::CommonConst
