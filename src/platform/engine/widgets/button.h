// A panel or picture that can be tapped. Without a colour or sprite it is only a place to tap.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/widgets/image.h"

namespace quorbly {

class Text;

class Button : public Image {
public:
    explicit Button(Engine& engine);

    Event<> clicked;
    Event<> pointerDown;
    /// The held pointer has moved onto the button.
    Event<> pointerEnter;

    [[nodiscard]] bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// The first text below the button that is not an icon. Its absence is an error.
    Text& label();

protected:
    void configure(const Attributes& attributes) override;
    virtual void onTap() { clicked(); }

private:
    void paint(const Painter& painter) override;
    bool onPointer(const PointerEvent& event) override;
    [[nodiscard]] Rect hitArea() const override;
    void setPressed(bool pressed);
    [[nodiscard]] float sink() const;

    Color disabledColor_{0.7F, 0.67F, 0.74F};
    bool interactable_ = true;
    bool showsPress_ = true;
    bool pressed_ = false;
};

}  // namespace quorbly
