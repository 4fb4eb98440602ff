// Downloaded pictures, kept in the persistent data folder under the file name of their address.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/core/lifetime.h"
#include "platform/engine/draw/sprite.h"

namespace quorbly {

struct Context;

namespace CUtils {

/// Nothing when the address does not end in a plain file name; such a picture is never cached.
std::optional<std::filesystem::path> GetLocalPath(const Context& ctx, std::string_view url);
bool IsCacheExists(const Context& ctx, std::string_view url);
/// False, with no call, when the file is missing.
bool LoadFromLocal(const Callback<Sprite>& callback, const std::filesystem::path& path);

/// A failed download falls back to the cached copy. Without one, the callback is not called.
void LoadPicture(Context& ctx, const std::string& url, Callback<Sprite> callback, bool useCached = true);
/// `result` is told whether the picture is now in the cache.
void CachePicture(Context& ctx, const std::string& url, Callback<bool> result = {});

}  // namespace CUtils
}  // namespace quorbly
