/*
 * Builds the names of per-puzzle entries, picks the store for a raw key, and supplies the steps
 * that single keys add to their reads and writes. Key calls those steps: the adjusting ones before
 * the value is stored, so a key read inside them still gives the old value, and the announcing
 * ones afterwards, so it gives the new one. Per-puzzle lists and hint counts bypass Key, so
 * writing them marks nothing for the cloud and raises no event of Prefs.
 */
#include "state/prefs/prefs.h"

#include <algorithm>
#include <array>

#include "state/prefs/prefs_arrays.h"
#include "state/text/format_text.h"
#include "state/text/strings.h"

namespace quorbly {
namespace {

constexpr std::string_view kWheelOrderPrefix = "pan_word_indexes_";
constexpr std::string_view kExtraWordsPrefix = "extra_words_";
// It has no underscore at the end: category 1, level 2, puzzle 3 give "puzzle_extra_words1_2_3",
// while the prefix above gives "extra_words_1_2_3". Stored entries depend on that exact form.
constexpr std::string_view kDailyExtraWordsPrefix = "puzzle_extra_words";
constexpr std::string_view kHintCountPrefix = "numhint_used_";
constexpr int kDaysInBunch = 12;

std::string keyOf(std::string_view prefix, Position at) {
    return fmt::format("{}{}_{}_{}", prefix, at.category, at.level, at.puzzle);
}

}  // namespace

Prefs::Prefs(EncryptedPreferenceStore& encrypted, KeyValueStore& plain, Const& consts, const Settings& settings,
             const Log& log)
    : encrypted_(encrypted), plain_(plain), consts_(consts), settings_(settings), log_(log) {}

Prefs::~Prefs() = default;

Position Prefs::active() const {
    return {Active_Category(), Active_Level(), Active_Word()};
}

Position Prefs::unlocked() const {
    return {Unlocked_Category(), Unlocked_Level(), Unlocked_Word()};
}

void Prefs::setActive(Position position) {
    Active_Category.set(position.category);
    Active_Level.set(position.level);
    Active_Word.set(position.puzzle);
}

// Each set marks its value at once, and the category also announces an achievement. A handler
// called during the first set sees the new category with the old level and puzzle.
void Prefs::setUnlocked(Position position) {
    Unlocked_Category.set(position.category);
    Unlocked_Level.set(position.level);
    Unlocked_Word.set(position.puzzle);
}

bool Prefs::IsLastLevel() const {
    return active() == unlocked();
}

std::vector<int> Prefs::GetPanWordIndexes(Position at) const {
    return PrefsArrays::GetIntArray(encrypted_, keyOf(kWheelOrderPrefix, at));
}

void Prefs::SetPanWordIndexes(Position at, const std::vector<int>& indexes) {
    PrefsArrays::SetIntArray(encrypted_, keyOf(kWheelOrderPrefix, at), indexes);
}

bool Prefs::holdsPlace(std::string_view key) const {
    const std::array<const Key<int>*, 7> position{&Active_Category,        &Active_Level,   &Active_Word,
                                                  &Unlocked_Category,      &Unlocked_Level, &Unlocked_Word,
                                                  &unlockedDailyPuzzleWord};
    // Wheel orders and hint counts do not qualify. The daily prefix needs its own test, because
    // its keys begin with "puzzle_" and so do not match "extra_words_".
    return std::ranges::any_of(position, [&](const Key<int>* each) { return each->name() == key; }) ||
           key == SolvedWords.name() || key == Solved_DailyPuzzle_Words.name() || key.starts_with(kExtraWordsPrefix) ||
           key.starts_with(kDailyExtraWordsPrefix);
}

std::vector<std::string> Prefs::GetExtraWords(Position at) const {
    return PrefsArrays::GetStringArray(encrypted_, keyOf(kExtraWordsPrefix, at));
}

void Prefs::SetExtraWords(Position at, const std::vector<std::string>& words) {
    PrefsArrays::SetStringArray(encrypted_, keyOf(kExtraWordsPrefix, at), words);
}

std::vector<std::string> Prefs::GetPuzzleExtraWords(Position at) const {
    return PrefsArrays::GetStringArray(encrypted_, keyOf(kDailyExtraWordsPrefix, at));
}

void Prefs::SetPuzzleExtraWords(Position at, const std::vector<std::string>& words) {
    PrefsArrays::SetStringArray(encrypted_, keyOf(kDailyExtraWordsPrefix, at), words);
}

// An absent count is parsed as an empty text, and whatever does not parse counts as 0.
int Prefs::GetNumHint(Position at) const {
    return parseInt(plain_.get(keyOf(kHintCountPrefix, at)).value_or("")).value_or(0);
}

void Prefs::AddToNumHint(Position at) {
    // 1LL makes the sum a long long, so adding to the largest int does not overflow.
    plain_.set(keyOf(kHintCountPrefix, at), std::to_string(GetNumHint(at) + 1LL));
}

std::optional<PrefValue> Prefs::rawValue(std::string_view key) const {
    if (!isPlain(key)) return encrypted_.find(key);
    std::optional<std::string> text = plain_.get(key);
    if (!text) return std::nullopt;
    // This store hands back text, so a hint count is turned into a number again here. Other plain
    // keys, countdown starts included, stay text.
    if (key.starts_with(kHintCountPrefix)) return parseInt(*text).value_or(0);
    return std::move(*text);
}

void Prefs::setRawValue(std::string_view key, const PrefValue& value) {
    if (isPlain(key)) {
        // The number 3 is written as "3", whatever type the variant holds.
        plain_.set(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    } else {
        encrypted_.set(key, value);
    }
}

// Hint counts and countdown starts are known by prefix because their names vary. The other plain
// names were put in the list by the keys themselves during construction.
bool Prefs::isPlain(std::string_view key) const {
    return key.starts_with(kHintCountPrefix) || key.starts_with(PrefKeys::TIMER_PREFIX) ||
           std::ranges::find(plainKeys_, key) != plainKeys_.end();
}

// The total passes through unchanged; the call matters for its effect on oldPoint. It must run
// before the store, or the old total would be lost.
int Prefs::keepOldWordTotal(const int& total) {
    consts_.oldPoint = totalWordFindAdded();
    return total;
}

int Prefs::bunchesToDays(const int& bunches) {
    return bunches * kDaysInBunch;
}

// With "a" stored, writing "b" gives "a|b"; the first purchase gets no separator.
std::string Prefs::appendedToPurchases(const std::string& purchase) {
    const std::string record = IAPRecord();
    return record.empty() ? purchase : record + '|' + purchase;
}

std::string Prefs::addressOrName(const std::string& address) {
    return address.empty() ? trim(User_Name()) : address;
}

// The name stands in only when an entry exists but the encrypted store yields nothing for it. With
// no entry at all, the empty default is passed on.
std::string Prefs::nameIfUnreadable(const std::string& address) const {
    return Player_EMail.exists() && !encrypted_.find(Player_EMail.name()) ? User_Name() : address;
}

// Until cloudUserId is set, the answer is an empty text, whatever is stored.
std::string Prefs::currentCloudUser(const std::string& /*stored*/) const {
    return cloudUserId ? cloudUserId() : std::string{};
}

void Prefs::announceSpins() {
    // Without a listener, both the log line and the event are skipped.
    if (!onSpinValueChange.hasListeners()) return;
    log_.debug("Spin Counter :{}", TotalSpinFreeTurn());
    onSpinValueChange(TotalSpinFreeTurn());
}

void Prefs::announceExtraProgress() {
    onExtraWordUpdate(extraProgress());
}

void Prefs::announceNotificationState() {
    log_.debug("[Notification State]{}", TextArgument(IsNotificationOn()).text());
    OnNotificationState();
}

void Prefs::announceDatabaseSwitch() {
    OnEnableDB(enableDB());
}

void Prefs::announceSignInSwitch() {
    OnEnableFB(enableFB());
}

void Prefs::logDayBunch() {
    log_.debug(">>> _12dayBunch >>>:{}", _12DaysBunch());
}

}  // namespace quorbly
