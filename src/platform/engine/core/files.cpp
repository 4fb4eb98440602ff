/*
 * Reads and writes files whole, reporting failure through the result and not by exceptions from
 * the file system. Writing goes through a second file beside the target, which takes its place
 * only once complete.
 */
#include "platform/engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>

namespace quorbly {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ignored;
    return readFile(file, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& file, std::error_code& error) {
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since it was measured gives a short read without a stream error, hence
    // the general I/O error.
    if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) {
        error = std::ferror(stream.get()) ? std::error_code(errno, std::generic_category())
                                          : std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path partial = file;
    // The same folder means the same file system, which a rename needs to replace the target in
    // one step.
    partial += ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename. On failure the old file stays.
    stream.close();
    if (stream) std::filesystem::rename(partial, file, error);
    if (stream && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` literal keeps the null character in the set; as a C string it would end there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace quorbly
