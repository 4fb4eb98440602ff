/*
 * Carries out the reads and writes of typed preferences against the stores that Prefs holds. A
 * read takes the stored value or the default, may pass it through a function of Prefs, and may
 * mark it for the cloud. A write keeps a fixed order: adjust, store, mark, follow-up, mission,
 * achievement. Handlers of those events therefore find the new value in the store, unless StoredIf
 * held it back.
 */
#include "state/prefs/key.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/prefs/prefs.h"
#include "state/prefs/prefs_arrays.h"

namespace quorbly {
namespace {

template <class T>
PrefValue boxed(const T& value) {
    // A float travels as a double, the type in which load reads it back.
    if constexpr (std::same_as<T, float>) {
        return double{value};
    } else {
        return value;
    }
}

}  // namespace

template <class T>
T Key<T>::operator()() const {
    T value = readAs_.function ? (prefs_.*readAs_.function)(load()) : load();
    if (marking_ == CloudOnRead || (marking_ == CloudOnReadIfSet && value != T{})) {
        prefs_.markedForCloud(name_, boxed(value));
    }
    return value;
}

template <class T>
void Key<T>::set(T value) {
    if (adjusted_.function) value = (prefs_.*adjusted_.function)(value);
    if (!storedIf_.function || (prefs_.*storedIf_.function)()) store(value);
    if (marking_ != Local && (marking_ != CloudUnlessEmpty || value != T{})) prefs_.markedForCloud(name_, boxed(value));
    if (then_.function) (prefs_.*then_.function)();
    if constexpr (std::same_as<T, int>) {
        // load gives the total as stored, which can differ from `value` when StoredIf blocked the
        // write.
        if (!mission_.empty() && value != 0) prefs_.onMissionReached(std::string{mission_}, load());
    }
    if (!achievement_.empty()) prefs_.RefreshAchievementsValue(achievement_, boxed(value));
}

// The sum is made in 64 bits, so 2147483647 + 5 is clamped to 2147483647 instead of overflowing.
// It then passes through set, adjustment and events included.
template <>
void Key<int>::add(int amount) {
    using Limits = std::numeric_limits<int>;
    set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{load()} + amount, Limits::min(), Limits::max())));
}

// Looks in the plain store even for an encrypted key. Prefs::nameIfUnreadable pairs this with a
// failed lookup in the encrypted store.
template <class T>
bool Key<T>::exists() const {
    return prefs_.plain().has(name_);
}

template <class T>
void Key<T>::adopt(Plain) {
    plain_ = true;
    prefs_.plainKeys_.push_back(name_);
}

template <class T>
T Key<T>::fallback() const {
    if (const auto* variable = std::get_if<const T*>(&fallback_)) return **variable;
    // The other key is read in full, so its own default and marking apply too.
    if (const auto* key = std::get_if<const Key*>(&fallback_)) return (**key)();
    return std::get<T>(fallback_);
}

// The default is worked out on every load, even when a stored value exists.
template <class T>
T Key<T>::load() const {
    const EncryptedPreferenceStore& store = prefs_.encrypted();
    if constexpr (std::same_as<T, bool>) {
        return store.getBool(name_, fallback());
    } else if constexpr (std::same_as<T, int>) {
        return store.getInt(name_, fallback());
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(store.getDouble(name_, fallback()));
    } else {
        return plain_ ? prefs_.plain().get(name_).value_or(fallback()) : store.getString(name_, fallback());
    }
}

template <class T>
void Key<T>::store(const T& value) {
    prefs_.setRawValue(name_, boxed(value));
}

// The member templates are defined in this file, so a key of a further type needs a line here and
// an extern one in key.h.
template class Key<bool>;
template class Key<int>;
template class Key<float>;
template class Key<double>;
template class Key<std::string>;

TextArrayKey::TextArrayKey(Prefs& prefs, std::string_view name) : prefs_(prefs), name_(name) {
    prefs.plainKeys_.push_back(name);
}

std::vector<std::string> TextArrayKey::operator()() const {
    return PrefsArrays::GetTestArray(prefs_.plain(), name_);
}

void TextArrayKey::set(const std::vector<std::string>& items) {
    PrefsArrays::SetTestArray(prefs_.plain(), name_, items);
}

}  // namespace quorbly
