// A number under a key of its own, outside the list of `Prefs`, that announces its changes.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/core/event.h"
#include "platform/services/storage/encrypted_preference_store.h"

namespace quorbly {

/// T is int, float or double.
template <class T>
class StoredValue {
public:
    StoredValue(EncryptedPreferenceStore& store, std::string key, T fallback)
        : store_(store), key_(std::move(key)), fallback_(fallback) {}

    Event<> onValueChanged;

    [[nodiscard]] T Get() const { return static_cast<T>(store_.getDouble(key_, fallback_)); }
    void Set(T value) {
        store_.setDouble(key_, value);
        onValueChanged();
    }
    void Change(T delta) { Set(Get() + delta); }

private:
    EncryptedPreferenceStore& store_;
    std::string key_;
    T fallback_;
};

}  // namespace quorbly
