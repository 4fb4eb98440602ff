#include "platform/engine/core/files.h"

#include <fstream>

namespace quorbly {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path partial = file;
    partial += ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (stream) std::filesystem::rename(partial, file, error);
    if (stream && !error) return true;
    std::filesystem::remove(partial, error);
    return false;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace quorbly
