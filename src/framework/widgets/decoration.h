// Motion that only decorates, and that a template can ask for without code.
#pragma once

#include "platform/engine/scene/component.h"

namespace quorbly {

/// Turns for ever, once in `period` seconds.
class Spinner final : public Component {
public:
    using Component::Component;

private:
    void onStart() override;

    float period_ = attribute("period", 1.F);
};

/// Floats up and down by `rise` units, starting after `phase` seconds.
class Bobber final : public Component {
public:
    using Component::Component;

private:
    void onStart() override;

    float rise_ = attribute("rise", 8.F);
    float phase_ = attribute("phase", 0.F);
};

}  // namespace quorbly
