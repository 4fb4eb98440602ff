// One typed preference: its name, its default and what follows a change.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorbly {

class Prefs;

/// The words in which prefs.h describes a key.
struct KeyTraits {
    enum Marking {
        Local,
        Cloud,             ///< A write is marked for the cloud record.
        CloudUnlessEmpty,  ///< Likewise, but not the write of an empty text.
        CloudOnRead,       ///< A read is marked too.
        CloudOnReadIfSet,  ///< A read is marked too, when the value is true.
    };
    /// A text that is stored unencrypted.
    struct Plain {};
    /// A write of anything but 0 reports the stored total to that mission.
    struct Mission {
        std::string_view name;
    };
    /// A write is announced under that name, or else under the key's own.
    struct Achievement {
        std::string_view name = {};
    };
    /// Turns the given value into the one that is stored and marked.
    template <class T>
    struct Adjusted {
        T (Prefs::*function)(const T&);
    };
    /// Turns the stored value into the one that is read.
    template <class T>
    struct ReadAs {
        T (Prefs::*function)(const T&) const;
    };
    /// Unless this holds, a write stores nothing, though it is still marked and announced.
    struct StoredIf {
        bool (Prefs::*function)() const;
    };
    /// Runs after a write is stored and marked.
    struct Then {
        void (Prefs::*function)();
    };
};

/// Read it as `prefs.ShuffleCount()`. T is bool, int, float, double or std::string.
template <class T>
class Key : KeyTraits {
public:
    /// A fixed value, or one that is looked up at each read: a variable's or another key's.
    using Fallback = std::variant<T, const T*, const Key*>;

    Key(Prefs& prefs, std::string_view name, Fallback fallback, auto... traits)
        : prefs_(prefs), name_(name), fallback_(std::move(fallback)) {
        (adopt(traits), ...);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    [[nodiscard]] T operator()() const;
    void set(T value);
    /// Only an int key has this. The sum stops at the limits of its type.
    void add(int amount);

    [[nodiscard]] std::string_view name() const { return name_; }
    /// Whether it was ever written.
    [[nodiscard]] bool exists() const;

private:
    void adopt(Marking marking) { marking_ = marking; }
    void adopt(Plain);
    void adopt(Mission mission) { mission_ = mission.name; }
    void adopt(Achievement achievement) { achievement_ = achievement.name.empty() ? name_ : achievement.name; }
    void adopt(Adjusted<T> adjusted) { adjusted_ = adjusted; }
    void adopt(ReadAs<T> readAs) { readAs_ = readAs; }
    void adopt(StoredIf storedIf) { storedIf_ = storedIf; }
    void adopt(Then then) { then_ = then; }

    [[nodiscard]] T fallback() const;
    [[nodiscard]] T load() const;
    void store(const T& value);

    Prefs& prefs_;
    std::string_view name_;
    Fallback fallback_;
    Marking marking_ = Local;
    bool plain_ = false;
    std::string_view mission_;
    std::string_view achievement_;
    Adjusted<T> adjusted_{};
    ReadAs<T> readAs_{};
    StoredIf storedIf_{};
    Then then_{};
};

template <>
void Key<int>::add(int amount);

extern template class Key<bool>;
extern template class Key<int>;
extern template class Key<float>;
extern template class Key<double>;
extern template class Key<std::string>;

/// A list of texts in the plain store.
class TextArrayKey {
public:
    TextArrayKey(Prefs& prefs, std::string_view name);

    [[nodiscard]] std::vector<std::string> operator()() const;
    void set(const std::vector<std::string>& items);

private:
    Prefs& prefs_;
    std::string_view name_;
};

}  // namespace quorbly
