// The machine's wall clock and time zone.
#pragma once

#include "platform/engine/core/clock.h"

namespace quorbly {

class SystemClock final : public Clock {
public:
    [[nodiscard]] UtcTime utc() const override;
    [[nodiscard]] SteadyTime steady() const override;
    [[nodiscard]] std::chrono::seconds utcOffset(UtcTime at) const override;
};

}  // namespace quorbly
