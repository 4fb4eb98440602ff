// Answers that wait for the next pump.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quorbly {

class Mailbox {
public:
    void post(std::function<void()> delivery) { waiting_.push_back(std::move(delivery)); }

    /// What a delivery posts waits for the next call.
    void deliver() {
        if (waiting_.empty()) return;
        for (const auto& delivery : std::exchange(waiting_, {})) delivery();
    }

private:
    std::vector<std::function<void()>> waiting_;
};

}  // namespace quorbly
