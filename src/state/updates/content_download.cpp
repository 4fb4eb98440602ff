/*
 * Compares the server's version number with that of the set in use, and for a higher one fetches
 * the main configuration and then the files it lists, one request at a time. A request names the
 * member function that takes its answer, so the chain of handlers is the order of the work. A text
 * is parsed before it is written to the staging folder, and the main folder is touched once the
 * queue has run dry. The check of the app version is a request of its own that stages nothing.
 */
#include "state/updates/content_download.h"

#include <functional>
#include <vector>

#include "platform/services/hosted/hosted_services.h"
#include "state/content/content_set.h"
#include "state/content/json_utils.h"
#include "state/content/parsers.h"
#include "state/context.h"
#include "state/prefs/flags.h"
#include "state/updates/app_version_check.h"

namespace quorbly {
namespace {

namespace fs = std::filesystem;

// An error on opening or advancing turns the iterator into the end one, so a missing folder gives
// an empty list and no exception. The list is complete before a caller renames or removes
// anything, because it is unspecified whether a running iterator sees such changes.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        files.push_back(entry->path());
    }
    return files;
}

/// The version file is what makes a set count, so the old one goes first and the new one comes last. Wherever this
/// stops, no mixture of old and new files is ever played.
bool moveSet(const fs::path& from, const fs::path& to) {
    const std::string versionFile = JsonUtils::fileName(CommonConst::VERSION_JSON);
    std::error_code error;
    fs::create_directories(to, error);
    // Removing a file that does not exist is not an error, so a folder without an earlier set
    // passes here.
    if (!error) fs::remove(to / versionFile, error);
    for (const fs::path& file : filesIn(from)) {
        // The first failure stays in `error` and skips the later renames, that of the version file
        // included. An unguarded call that succeeded would clear it again.
        if (!error && file.filename() != versionFile) fs::rename(file, to / file.filename(), error);
    }
    if (!error) fs::rename(from / versionFile, to / versionFile, error);
    return !error;
}

}  // namespace

void ContentDownload::checkAppVersion() {
    CUtils::SetVersionCode(ctx_, ctx_.content.version().appver);
    download(addressOf(CommonConst::VERSION_JSON), &ContentDownload::compareAppVersion);
}

void ContentDownload::compareAppVersion(const std::string& versionText) {
    // Read when the answer arrives, as the flag may have changed since the request went out.
    if (!isInternetOn) return;
    CheckIfAppUpdate(ctx_, ctx_.content.builtInText(CommonConst::VERSION_JSON).value_or(""), versionText);
}

void ContentDownload::checkContent() {
    if (!isInternetOn) return finishWithoutUpdate();
    // What a killed run left behind must not join this set.
    std::error_code ignored;
    fs::remove_all(JsonUtils::downloadJsonFolderPath(ctx_), ignored);
    download(addressOf(CommonConst::VERSION_JSON), &ContentDownload::compareContentVersion);
}

void ContentDownload::compareContentVersion(const std::string& versionText) {
    const std::optional<VersionJson> web = parseVersion(versionText);
    if (!web) {
        fail("The version file does not parse");
        ctx_.log.debug("_____________ UpdatingIfVersion Exception");
        return;
    }
    // With version 7 in use, a web version of 6 or 7 ends here and 8 goes on.
    if (web->ver <= ctx_.content.version().ver) return finishWithoutUpdate();
    ctx_.log.debug("Web Version :{}", web->ver);
    // moveSet needs the version file among the staged ones. On false, stage has already called
    // fail, so nothing more is due here.
    if (stage(JsonUtils::fileName(CommonConst::VERSION_JSON), versionText)) {
        download(addressOf(CommonConst::LINK_JSON), &ContentDownload::queueFiles);
    }
}

void ContentDownload::queueFiles(const std::string& mainConfigText) {
    if (mainConfigText.empty()) return fail("Main Json is null.FetchSubConfigs");
    const std::optional<MainGameConfig> config = parseMainConfig(mainConfigText);
    if (!config) {
        ctx_.log.debug("________ FetchSubConfigs Exception");
        return fail("Main Json is null.");
    }
    // Filled aside, so that a bad address or a gap in the list fails before the first file is
    // requested.
    std::deque<QueuedFile> files;
    // Counted as present from the outset, because compareContentVersion has staged it already.
    std::vector<std::string> fileNames{JsonUtils::fileName(CommonConst::VERSION_JSON)};
    for (const std::string& address : config->addresses()) {
        std::optional<std::string> name = JsonUtils::fileNameOfUrl(address);
        if (!name) return fail("An address has no plain file name");
        fileNames.push_back(*name);
        files.push_back({address, std::move(*name)});
    }
    // A list that leaves a file out would put the new version on an old file of an earlier set.
    if (const std::optional<std::string> missing = missingFromSet(fileNames)) {
        return fail("The main configuration leaves out " + *missing);
    }
    queue_ = std::move(files);
    downloadNextFile();
}

void ContentDownload::downloadNextFile() {
    if (queue_.empty()) return finishWithUpdate();
    download(queue_.front().address, &ContentDownload::stageFile);
}

void ContentDownload::stageFile(const std::string& text) {
    // One file is requested at a time and it is the front one, so this text belongs to that entry.
    // The name is moved out before pop_front destroys it.
    const std::string name = std::move(queue_.front().name);
    queue_.pop_front();
    if (!isSoundContent(name, text)) return fail(name + " does not parse");
    if (stage(name, text)) downloadNextFile();
}

bool ContentDownload::stage(const std::string& fileName, const std::string& text) {
    if (const auto error = JsonUtils::Save(text, JsonUtils::downloadJsonFolderPath(ctx_) / fileName)) {
        fail(*error);
        return false;
    }
    ctx_.log.debug("Save succesfull");
    return true;
}

std::string ContentDownload::addressOf(std::string_view contentName) const {
    return ctx_.services.hosted.contentUrl(JsonUtils::fileName(contentName));
}

void ContentDownload::download(const std::string& url, TextHandler onText) {
    JsonUtils::JsonDownload(ctx_, *requests_, url, std::bind_front(onText, this),
                            std::bind_front(&ContentDownload::fail, this));
}

// The requests of both checks share one owner, so a failed app version check also stops a content
// download, and the other way round. The queue is emptied as well, which leaves no file to go on
// with.
void ContentDownload::fail(const std::string& error) {
    ctx_.log.debug("Error While Download and Saving{}", error);
    requests_ = std::make_unique<Tracked>();
    queue_.clear();
    finishWithoutUpdate();
}

void ContentDownload::finishWithUpdate() {
    if (moveSet(JsonUtils::downloadJsonFolderPath(ctx_), JsonUtils::mainJsonFolderPath(ctx_))) return;
    ctx_.log.debug("__________ MoveAllFiles Exception");
    finishWithoutUpdate();
}

void ContentDownload::finishWithoutUpdate() {
    const fs::path staging = JsonUtils::downloadJsonFolderPath(ctx_);
    ctx_.log.debug("deleting all files");
    ctx_.log.debug("Just above the   deleting funct{}", staging.string());
    for (const fs::path& file : filesIn(staging)) {
        ctx_.log.debug("inside the deleting funct");
        std::error_code error;
        // A file that cannot be removed is logged and the loop goes on with the rest. The folder
        // itself stays.
        if (!fs::remove(file, error)) ctx_.log.debug("___________ DeleteAllFilesInDir Exception");
    }
}

}  // namespace quorbly
