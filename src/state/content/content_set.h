// Which content this run plays: the built-in files, or a newer set that an earlier run downloaded.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/content/records.h"

namespace quorbly {

struct Context;

class ContentSet {
public:
    explicit ContentSet(Context& ctx) : ctx_(ctx) {}

    /// Whether the saved set is in use. The first call decides, and the answer holds for the run.
    bool hasUpdatedBefore();
    /// The version record of the set in use.
    VersionJson version();

    /// The text of one file by its content name, such as "game_data".
    [[nodiscard]] std::optional<std::string> builtInText(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> savedText(std::string_view name) const;

    /// What `load` does when the saved set is in use but its file cannot be read at all.
    enum class IfUnreadable { StayEmpty, UseBuiltIn };

    /// Parses that file of the set in use. A saved file that does not parse gives way to the built-in one.
    template <class T>
    std::optional<T> load(std::string_view name, std::optional<T> (*parse)(std::string_view),
                          IfUnreadable ifUnreadable = IfUnreadable::StayEmpty) {
        if (hasUpdatedBefore()) {
            const std::optional<std::string> saved = savedText(name);
            if (!saved && ifUnreadable == IfUnreadable::StayEmpty) return std::nullopt;
            if (std::optional<T> record = parse(saved.value_or(""))) return record;
            reportFallback(name);
        }
        return parse(builtInText(name).value_or(""));
    }

private:
    void decide();
    void reportFallback(std::string_view name) const;

    Context& ctx_;
    std::optional<bool> hasUpdatedBefore_;
    VersionJson version_;
};

/// Whether the text is sound for a file of that name. A file that the game does not read only has to be JSON.
bool isSoundContent(std::string_view fileName, std::string_view text);
/// A file of a whole set that those file names leave out, if any.
std::optional<std::string> missingFromSet(std::span<const std::string> fileNames);

namespace CUtils {

/// The text of a built-in resource.
std::optional<std::string> ReadFileContent(const Context& ctx, std::string_view path);

}  // namespace CUtils
}  // namespace quorbly
