/*
 * Maps content names and addresses to file names and folders, and moves text between disk, network
 * and callers. Failures come back as values or through a handler: `Load` answers nothing, `Save`
 * answers an error text, and `JsonDownload` calls `onFail`.
 */
#include "state/content/json_utils.h"

#include "platform/engine/core/files.h"
#include "platform/services/transport/http.h"
#include "state/context.h"

namespace quorbly::JsonUtils {

std::filesystem::path mainJsonFolderPath(const Context& ctx) {
    return ctx.services.persistentFolder / "Saves" / "GameData";
}

std::filesystem::path downloadJsonFolderPath(const Context& ctx) {
    return ctx.services.persistentFolder / "Saves" / "DownloadedGameData";
}

std::string fileName(std::string_view contentName) {
    return fmt::format("{}.json", contentName);
}

std::optional<std::string> fileNameOfUrl(std::string_view url) {
    // The query and fragment go first, since a slash inside them would be taken for the last one
    // of the path. "a/game_data.json?v=b/2" gives "game_data.json".
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    // Without a slash, `rfind` answers npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!isPlainFileName(name)) return std::nullopt;
    return std::string{name};
}

std::optional<std::string> Load(const Context& ctx, const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) ctx.log.debug("__________ JsonUtils.Load  Exception");
    return text;
}

std::optional<std::string> Save(std::string_view text, const std::filesystem::path& file) {
    if (writeFile(file, text)) return std::nullopt;
    return "The file cannot be written--filePath:-" + file.string();
}

void JsonDownload(Context& ctx, const Tracked& owner, std::string url, TextHandler onText, TextHandler onFail) {
    // This failure is reported before the function returns, whereas the others come through the
    // answer to the request.
    if (url.empty()) return onFail("No link provided");
    ctx.services.http.get(std::move(url),
                          {owner, [onText = std::move(onText), onFail = std::move(onFail)](const HttpResponse& answer) {
                               if (answer.ok()) {
                                   onText(answer.body);
                               } else {
                                   onFail(answer.error);
                               }
                           }});
}

}  // namespace quorbly::JsonUtils
