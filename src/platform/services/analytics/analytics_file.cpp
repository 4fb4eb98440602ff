/*
 * Turns each event or property into one line of JSON with a time stamp, makes room for it and
 * appends it. The file is opened anew for each record, so nothing stays open between calls.
 */
#include "platform/services/analytics/analytics_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace quorbly {

AnalyticsFile::AnalyticsFile(std::filesystem::path file, const Clock& clock, std::uintmax_t maxBytes)
    : file_(std::move(file)), clock_(clock), maxBytes_(maxBytes) {}

bool AnalyticsFile::send(const AnalyticsEvent& event) {
    nlohmann::json record{{"event", event.name}};
    // The parameter's name becomes a key, as in {"level": "3"} under "parameters".
    record["parameters"][event.parameter] = event.value;
    return append(std::move(record));
}

bool AnalyticsFile::setUserProperty(const std::string& name, const std::string& value) {
    return append({{"property", name}, {"value", value}});
}

bool AnalyticsFile::append(nlohmann::json record) {
    record["time"] = std::chrono::floor<std::chrono::milliseconds>(clock_.utc()).time_since_epoch().count();
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!makeRoomFor(line.size())) return false;
    std::ofstream stream(file_, std::ios::app | std::ios::binary);
    stream << line << std::flush;
    return stream.good();
}

bool AnalyticsFile::makeRoomFor(std::uintmax_t bytes) const {
    // A line above the limit would not fit even in an empty file.
    if (bytes > maxBytes_) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) {
        // Only its own folder: a data folder that has gone is not made again here, at a path that it may have left.
        std::filesystem::create_directory(file_.parent_path(), error);
    } else if (size + bytes > maxBytes_) {
        // With a limit of 1000, a file of 950 bytes and a line of 60 make 1010, so the file is
        // moved aside and the append starts a new one.
        std::filesystem::rename(file_, std::filesystem::path{file_} += ".1", error);
    }
    return !error;
}

}  // namespace quorbly
