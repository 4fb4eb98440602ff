/*
 * Decides whether the run plays the built-in content or a downloaded set, and tests the text of
 * content files. One table pairs each file of a whole set with the check for its text: `decide`
 * walks it to see that nothing is missing on disk, `isSoundContent` looks up a check in it, and
 * `missingFromSet` compares a list of names with it. The decision is made on the first question
 * and then kept, so a set saved later in the run does not change the answers.
 */
#include "state/content/content_set.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "state/content/json_utils.h"
#include "state/content/parsers.h"
#include "state/context.h"

namespace quorbly {
namespace {

struct SetFile {
    std::string_view name;
    bool (*parses)(std::string_view text);
};

// Reduces parsers of different record types to one signature, so that their pointers fit in the
// same table. The record itself is thrown away.
template <auto Parse>
bool parses(std::string_view text) {
    return Parse(text).has_value();
}

// Without a parser, a file only has to be JSON. The bot names are only ever read from the built-in files, but a set
// without them is not whole.
constexpr auto kSetFiles = std::to_array<SetFile>({
    {CommonConst::VERSION_JSON, parses<parseVersion>},
    {CommonConst::CONFIG_JSON, parses<parseGameConfig>},
    {CommonConst::GAME_JSON, parses<parsePuzzles>},
    {CommonConst::GAME_SKELETON_JSON, parses<parseSkeleton>},
    {CommonConst::DAILY_PUZZLE_GAME_JSON, parses<parsePuzzles>},
    {CommonConst::PVP_GAME_JSON, parses<parsePuzzles>},
    {CommonConst::MISSION_JSON, parses<parseMissions>},
    {CommonConst::Dictionary_JSON, parses<parseDictionary>},
    {CommonConst::IAP_JSON, parses<parseShop>},
    {CommonConst::MULTIPLAYER_BOT_NAMES_JSON, nullptr},
});

std::filesystem::path savedFile(const Context& ctx, std::string_view name) {
    return JsonUtils::mainJsonFolderPath(ctx) / JsonUtils::fileName(name);
}

// A missing text becomes an empty one, which is not JSON, so missing and damaged files both end as
// version 0.
VersionJson versionOf(const std::optional<std::string>& text) {
    return parseVersion(text.value_or("")).value_or(VersionJson{});
}

}  // namespace

bool ContentSet::hasUpdatedBefore() {
    if (!hasUpdatedBefore_) decide();
    return hasUpdatedBefore_ == true;
}

VersionJson ContentSet::version() {
    if (!hasUpdatedBefore_) decide();
    return version_;
}

// The built-in answer is stored first, so the early return for an incomplete set already leaves
// both fields valid.
void ContentSet::decide() {
    // Only presence counts here; a damaged file shows up later, when `load` parses it. With the
    // error code, a file system error does not throw but makes the file count as missing.
    const bool complete = std::ranges::all_of(kSetFiles, [&](const SetFile& file) {
        std::error_code ignored;
        return std::filesystem::exists(savedFile(ctx_, file.name), ignored);
    });
    ctx_.log.debug("################ isUpdated:{}", TextArgument(complete).text());
    version_ = versionOf(builtInText(CommonConst::VERSION_JSON));
    hasUpdatedBefore_ = false;
    if (!complete) return;

    const VersionJson saved = versionOf(savedText(CommonConst::VERSION_JSON));
    // Strictly newer: saved 3 against built-in 3 keeps the built-in files, and so does an app that
    // ships 4.
    const bool newer = saved.ver > version_.ver;
    ctx_.log.debug("isUpdated AAAAAAAA:{} {} {}", TextArgument(newer).text(), version_.ver, saved.ver);
    hasUpdatedBefore_ = newer;
    if (newer) version_ = saved;
}

std::optional<std::string> ContentSet::builtInText(std::string_view name) const {
    return CUtils::ReadFileContent(ctx_, CommonConst::JSON_ROOT_FOLDER + JsonUtils::fileName(name));
}

std::optional<std::string> ContentSet::savedText(std::string_view name) const {
    return JsonUtils::Load(ctx_, savedFile(ctx_, name));
}

void ContentSet::reportFallback(std::string_view name) const {
    if (name == CommonConst::GAME_JSON) ctx_.log.debug("[Exception] GameDataParseFromPersistantPathFile");
    ctx_.log.error("The downloaded {} is damaged; using the built-in one", name);
}

bool isSoundContent(std::string_view fileName, std::string_view text) {
    const auto* known =
        std::ranges::find(kSetFiles, fileName, [](const SetFile& file) { return JsonUtils::fileName(file.name); });
    // The test for the end comes first, because the end of the table has no `parses` to look at.
    return known == kSetFiles.end() || !known->parses ? nlohmann::json::accept(text) : known->parses(text);
}

// Answers the first gap in table order. Names that the table does not have are ignored.
std::optional<std::string> missingFromSet(std::span<const std::string> fileNames) {
    for (const SetFile& file : kSetFiles) {
        const std::string name = JsonUtils::fileName(file.name);
        if (std::ranges::find(fileNames, name) == fileNames.end()) return name;
    }
    return std::nullopt;
}

std::optional<std::string> CUtils::ReadFileContent(const Context& ctx, std::string_view path) {
    return ctx.engine.resources().text(path);
}

}  // namespace quorbly
