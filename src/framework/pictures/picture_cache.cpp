/*
 * Fetches pictures over HTTP, keeps their bytes in files and hands sprites to a callback.
 * LoadPicture tries the file first if allowed, then the download, then the file again if that
 * fails, while CachePicture downloads without making a sprite. Both get the path from
 * GetLocalPath, so a picture whose address gives no file name can be shown but not stored.
 */
#include "framework/pictures/picture_cache.h"

#include "platform/engine/core/files.h"
#include "platform/services/transport/http.h"
#include "state/content/json_utils.h"
#include "state/context.h"

namespace quorbly::CUtils {
namespace {

bool loadCached(const Context& ctx, std::string_view url, const Callback<Sprite>& callback) {
    const std::optional<std::filesystem::path> path = GetLocalPath(ctx, url);
    return path && LoadFromLocal(callback, *path);
}

bool cache(const Context& ctx, std::string_view url, const HttpResponse& answer) {
    const std::optional<std::filesystem::path> path = GetLocalPath(ctx, url);
    return answer.ok() && path && writeFile(*path, answer.body);
}

}  // namespace

std::optional<std::filesystem::path> GetLocalPath(const Context& ctx, std::string_view url) {
    const std::optional<std::string> name = JsonUtils::fileNameOfUrl(url);
    if (!name) return std::nullopt;
    return ctx.services.persistentFolder / *name;
}

bool IsCacheExists(const Context& ctx, std::string_view url) {
    std::error_code error;
    // An address without a file name becomes an empty path, which is no regular file. The
    // error_code overload reports failures without throwing.
    return std::filesystem::is_regular_file(GetLocalPath(ctx, url).value_or(""), error);
}

bool LoadFromLocal(const Callback<Sprite>& callback, const std::filesystem::path& path) {
    std::optional<std::string> bytes = readFile(path);
    if (bytes) callback(makeSprite(path.stem(), std::move(*bytes)));
    // Moving the bytes out leaves the optional engaged, so this is still true after a successful
    // read.
    return bytes.has_value();
}

void LoadPicture(Context& ctx, const std::string& url, Callback<Sprite> callback, bool useCached) {
    if (useCached && loadCached(ctx, url, callback)) return;
    // The handler keeps its own address and callback, since the answer may come after this
    // function has returned.
    ctx.services.http.get(url, {ctx, [&ctx, url, callback = std::move(callback)](const HttpResponse& answer) {
                                    if (!answer.ok()) {
                                        loadCached(ctx, url, callback);
                                        return;
                                    }
                                    // Handed over before the file is written, so a failed write
                                    // does not cost the player the picture.
                                    callback(makeSprite(url, answer.body));
                                    cache(ctx, url, answer);
                                }});
}

void CachePicture(Context& ctx, const std::string& url, Callback<bool> result) {
    ctx.services.http.get(url, {ctx, [&ctx, url, result = std::move(result)](const HttpResponse& answer) {
                                    result(cache(ctx, url, answer));
                                }});
}

}  // namespace quorbly::CUtils
