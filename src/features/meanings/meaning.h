// Looks words up in the dictionary service, and keeps each answer in a file so that it is asked for only once.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/game_component.h"

namespace quorbly {

/// Each stands in double quotes.
using Definitions = std::vector<std::string>;

/// The "text" of each entry of the service's answer. None unless its first entry has one.
Definitions ExtractMeanings(std::string_view body);

/// Reach it through `instance<Meaning>()`. Words are looked up, and answered, in lower case.
class Meaning final : public GameComponent {
public:
    using GameComponent::GameComponent;

    using Found = Callback<const std::string&, const Definitions&>;
    using FoundAll = Callback<const std::map<std::string, Definitions>&>;
    /// Carries what went wrong.
    using Failed = Callback<const std::string&>;

    /// An empty word calls neither.
    void GetMeanings(std::string_view word, Found onComplete, Callback<> onFailure);
    void GetMeaningsAsync(std::string_view word, Found success, Failed failure);
    /// One after another, until the first that fails.
    void GetMultipleMeaningsAsync(std::vector<std::string> words, FoundAll success, Failed failure);
    void ClearCache();

private:
    void onCreate() override;

    Routine lookUp(std::vector<std::string> words, FoundAll success, Failed failure);
    [[nodiscard]] std::filesystem::path cacheFile(std::string_view word) const;
    [[nodiscard]] Definitions FetchFromLocal(std::string_view word) const;
    void Save(std::string_view word, const Definitions& definitions) const;

    std::filesystem::path cacheFolder_ = ctx.services.persistentFolder / "k/grammar/meaning";
    std::string arguments_;
    bool enable_cache_ = true;
};

}  // namespace quorbly
