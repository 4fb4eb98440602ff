/*
 * Turns words into lists of definitions, from the cache folder where it can and from the service
 * where it can't. The public lookups wrap one another and end in lookUp(), which handles the words
 * in turn and waits for each reply before it goes on. It reports the whole map to success, or the
 * first word without definitions to failure, and never a part of the map.
 */
#include "features/meanings/meaning.h"

#include <algorithm>

#include "platform/engine/core/files.h"
#include "platform/services/hosted/hosted_services.h"
#include "platform/services/wire/json_text.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

/// Empty unless the text is a JSON array.
wire::Json decodeList(std::string_view text) {
    // With exceptions switched off, parse() marks bad text as discarded, which is no array, so it
    // ends as an empty list like any other wrong answer.
    const wire::Json list = wire::nestsTooDeeply(text) ? wire::Json{} : wire::Json::parse(text, nullptr, false);
    return list.is_array() ? list : wire::Json::array();
}

}  // namespace

Definitions ExtractMeanings(std::string_view body) {
    const wire::Json entries = decodeList(body);
    if (entries.empty() || !entries.front().contains("text")) return {};
    Definitions definitions;
    for (const wire::Json& entry : entries) {
        const auto text = entry.find("text");
        // An entry that is no object also gives end() here, so it is skipped rather than spoiling
        // the rest.
        if (text == entry.end()) continue;
        // A string just gets quotes put round it, and any other value goes in as encoded JSON.
        definitions.push_back(text->is_string() ? '"' + text->get<std::string>() + '"' : wire::encode(*text));
    }
    return definitions;
}

void Meaning::onCreate() {
    const RemoteSettings& remote = ctx.services.remoteSettings;
    // The present values serve as defaults, so without remote settings the cache stays on.
    arguments_ = remote.getString("grammar_meaning_suffix", arguments_);
    enable_cache_ = remote.getBool("grammar_meaning_enable_cache", enable_cache_);
}

void Meaning::GetMeanings(std::string_view word, Found onComplete, Callback<> onFailure) {
    GetMeaningsAsync(word, std::move(onComplete), {*this, [onFailure](const std::string&) { onFailure(); }});
}

void Meaning::GetMeaningsAsync(std::string_view word, Found success, Failed failure) {
    if (word.empty()) return;
    // One word was asked for, so the map holds one entry, and the word handed on is its key in
    // lower case.
    const auto answer = [success](const auto& found) { success(found.begin()->first, found.begin()->second); };
    GetMultipleMeaningsAsync({std::string{word}}, {*this, answer}, std::move(failure));
}

void Meaning::GetMultipleMeaningsAsync(std::vector<std::string> words, FoundAll success, Failed failure) {
    start(lookUp(std::move(words), std::move(success), std::move(failure)));
}

Routine Meaning::lookUp(std::vector<std::string> words, FoundAll success, Failed failure) {
    std::map<std::string, Definitions> found;
    for (const std::string& given : words) {
        const std::string word = toLower(given);
        // This is a reference into the map, so the reply below fills the same entry; a std::map
        // keeps it valid. "Cat" and "cat" share one entry, and with the cache on the second is
        // read from the file that the first has saved.
        Definitions& definitions = found[word] = FetchFromLocal(word);
        if (!definitions.empty()) continue;

        Reply<HttpResponse> response;
        ctx.services.http.send(ctx.services.hosted.definitionsRequest(word, arguments_), response.callback());
        co_await response;
        if (response->ok()) definitions = ExtractMeanings(response->body);
        // A good reply may still hold no definitions, and that fails too. Words answered earlier
        // in the run are not delivered, but their saved files spare a request next time.
        if (definitions.empty()) {
            failure(response->ok() ? word + " not found." : word + ": " + response->error);
            co_return;
        }
        Save(word, definitions);
    }
    success(found);
}

std::filesystem::path Meaning::cacheFile(std::string_view word) const {
    return cacheFolder_ / (asPathElement(word) + ".dat");
}

Definitions Meaning::FetchFromLocal(std::string_view word) const {
    const std::filesystem::path file = cacheFile(word);
    // The error_code form of exists() keeps a file system error from throwing; it then counts as
    // no file.
    if (std::error_code ignored; !enable_cache_ || !exists(file, ignored)) return {};
    const wire::Json cached = decodeList(readFile(file).value_or(""));
    // A damaged or empty file is treated like a missing one, so lookUp() asks the service and
    // writes the file anew.
    if (!cached.empty() && std::ranges::all_of(cached, &wire::Json::is_string)) return cached.get<Definitions>();
    log.debug("_________k.grammar.Meaning.FetchFromLocal::Error::{}", file.string());
    return {};
}

void Meaning::Save(std::string_view word, const Definitions& definitions) const {
    const std::filesystem::path file = cacheFile(word);
    // A failed write costs only the cache entry: the definitions still reach the caller.
    if (enable_cache_ && !writeFile(file, wire::encode(definitions))) {
        log.error("______k.grammar.Meaning.Save::Error::{}", file.string());
    }
}

void Meaning::ClearCache() {
    std::error_code ignored;
    remove_all(cacheFolder_, ignored);
}

}  // namespace quorbly
