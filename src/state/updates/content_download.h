// Talks to the content server: checks the app's version, and downloads a newer content set for the next start.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/engine/core/lifetime.h"

namespace quorbly {

struct Context;

/// A set is applied whole or not at all: its files gather in the staging folder, and any failure ends every download.
class ContentDownload {
public:
    explicit ContentDownload(Context& ctx) : ctx_(ctx) {}

    void checkAppVersion();
    void checkContent();

    bool isInternetOn = true;

private:
    using TextHandler = void (ContentDownload::*)(const std::string& text);

    [[nodiscard]] std::string addressOf(std::string_view contentName) const;
    void download(const std::string& url, TextHandler onText);

    void compareAppVersion(const std::string& versionText);
    void compareContentVersion(const std::string& versionText);
    void queueFiles(const std::string& mainConfigText);
    void downloadNextFile();
    void stageFile(const std::string& text);
    bool stage(const std::string& fileName, const std::string& text);

    void fail(const std::string& error);
    void finishWithUpdate();
    void finishWithoutUpdate();

    Context& ctx_;
    /// Owns the requests under way, so replacing it drops their answers.
    std::unique_ptr<Tracked> requests_ = std::make_unique<Tracked>();
    struct QueuedFile {
        std::string address;
        std::string name;  ///< Under which it is staged.
    };
    std::deque<QueuedFile> queue_;
};

}  // namespace quorbly
