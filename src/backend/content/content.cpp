/*
 * Answers requests for content files and reads the remote settings. A requested name is checked
 * before it becomes a path; the file's time and size then decide whether a text that another
 * answer still holds can be shared or must be read again. The map has only weak pointers, so the
 * answers own the texts.
 */
#include "backend/content/content.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "backend/refusal.h"
#include "platform/services/wire/json_text.h"

namespace quorbly::backend {
namespace {

constexpr std::pair<const char*, const char*> kContentSet[] = {
    {"GameSkeletonUrl", "game_skeleton"},
    {"MissionUrl", "mission_data"},
    {"GameConfigUrl", "game_config"},
    {"GameDataJson", "game_data"},
    {"DailyChallengeJson", "daily_puzzle_data"},
    {"IAPCatalogUrl", "iap_config"},
    {"WordHits", "pvp_data"},
    {"WordOfDayJson", "daily_dictionary_data"},
    {"BotNamesUrl", "first_names"},
};

std::optional<std::string> contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// Letters, digits and underscores only, so a name cannot hold a separator or dots that lead out of
// the folder: "game_data.json" passes, "../x.json" and ".json" do not.
bool isContentName(std::string_view name) {
    constexpr std::string_view kExtension = ".json";
    if (!name.ends_with(kExtension)) return false;
    name.remove_suffix(kExtension.size());
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string mainConfig(std::string_view origin) {
    wire::Json addresses;
    for (const auto& [field, name] : kContentSet) {
        addresses[field] = fmt::format("{}{}{}.json", origin, wire::kContentPath, name);
    }
    return wire::encode(addresses);
}

}  // namespace

wire::Response ContentFiles::get(std::string_view name, std::string_view origin) {
    if (name == "main_config.json") return {.body = mainConfig(origin)};
    require(!folder_.empty() && isContentName(name), wire::kNotFound, "no such content file");
    const std::filesystem::path file = folder_ / name;
    std::error_code missing;
    // Taken before the text is read: if the file is replaced in between, the older stamp is held
    // and the next request reads again.
    const auto changed = std::filesystem::last_write_time(file, missing);
    const auto size = missing ? 0 : std::filesystem::file_size(file, missing);
    require(!missing, wire::kNotFound, "no such content file");

    // Reached only when the file exists, so requests for made-up names add no entries.
    Held& held = held_[std::string(name)];
    std::shared_ptr<const std::string> text = held.text.lock();
    if (!text || held.changed != changed || held.size != size) {
        std::optional<std::string> read = contentsOf(file);
        require(read.has_value(), wire::kNotFound, "no such content file");
        text = std::make_shared<const std::string>(std::move(*read));
        held = {changed, size, text};
    }
    return {.file = std::move(text)};
}

// A missing file gives "{}", but one that holds anything other than an object throws.
std::string remoteSettings(const std::filesystem::path& file) {
    std::string text = contentsOf(file).value_or("{}");
    if (wire::decodeObject(text).is_null()) throw std::runtime_error("the remote settings are not a JSON object");
    return text;
}

}  // namespace quorbly::backend
