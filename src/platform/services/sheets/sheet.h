// Base of what the platform lays over the game: a full-screen ad, the purchase sheet or the share sheet.
#pragma once

#include "platform/engine/engine.h"

namespace quorbly {

/// While it lives, it alone gets the pointer and the back key. The id of its template's root names it to the driver,
/// and its buttons are "sheetConfirm" and "sheetClose"; the widget <Sheet> has all of these.
class Sheet : public Component {
public:
    explicit Sheet(const Placement& placement);

protected:
    virtual void onConfirm() { dismiss(); }
    /// The close button, or the back key.
    virtual void onClose() { dismiss(); }
    /// The handler that calls it may run on to its end.
    void dismiss() { node().destroy(); }
};

/// Makes the template at `path`, kept across scene loads, with a T made from `args` as its behaviour.
template <std::derived_from<Sheet> T, class... Args>
T& openSheet(Engine& engine, std::string_view path, Args&&... args) {
    return engine.stage().keptRoot().instantiate(path).addComponent<T>(std::forward<Args>(args)...);
}

}  // namespace quorbly
