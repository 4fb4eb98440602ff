/*
 * Keeps the typed text and copies it into the child "value", with a bar at the end while the field
 * has the focus. Typing and erasing go through setText, which refreshes at once. The tick
 * refreshes too, so a change of focus shows without a call to the field.
 */
#include "platform/engine/widgets/input_field.h"

#include "platform/engine/engine.h"
#include "platform/engine/widgets/text.h"

namespace quorbly {

InputField::InputField(Engine& engine) : Button(engine) {
    engine.stage().addTicker(*this);
}

void InputField::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void InputField::type(std::string_view text) {
    // The limit counts code points, not bytes, so the cut cannot split a UTF-8 sequence.
    setText(encodeUtf8((decodeUtf8(text_) + decodeUtf8(text)).substr(0, maxLength_)));
}

void InputField::eraseLast() {
    const std::u32string codes = decodeUtf8(text_);
    if (!codes.empty()) setText(encodeUtf8(codes.substr(0, codes.size() - 1)));
}

void InputField::configure(const Attributes& attributes) {
    Button::configure(attributes);
    attributes.read("maxLength", maxLength_);
}

void InputField::onTap() {
    engine().input().focus(this);
}

void InputField::refresh() {
    const bool focused = engine().input().focused() == this;
    get<Text>("value").setText(focused ? text_ + "|" : text_);
    if (Node* placeholder = findNode("placeholder")) placeholder->setActive(text_.empty() && !focused);
}

}  // namespace quorbly
