// One line of typed text. A tap gives it the keyboard.
#pragma once

#include <string>

#include "platform/engine/widgets/button.h"

namespace quorbly {

/// It shows its text in its child "value" and, while empty, its child "placeholder" if it has one.
class InputField final : public Button {
public:
    explicit InputField(Engine& engine);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void type(std::string_view text);
    void eraseLast();

private:
    void configure(const Attributes& attributes) override;
    void onBuilt() override { refresh(); }
    void onTap() override;
    void tick(float /*seconds*/) override { refresh(); }
    void refresh();

    std::string text_;
    int maxLength_ = 64;
};

}  // namespace quorbly
