/*
 * Keeps the times of the admitted registrations for each network and refuses a new one when the
 * last hour already holds the permitted number. A limit of zero or less turns the check off.
 */
#include "backend/access/registration_limit.h"

#include "backend/access/address_network.h"
#include "backend/refusal.h"

namespace quorbly::backend {
namespace {

constexpr std::chrono::hours kWindow{1};
constexpr std::size_t kFewAddresses = 1024;

}  // namespace

void RegistrationLimit::admit(const std::string& address) {
    if (address.empty() || config_.devicesPerAddressPerHour <= 0) return;
    const std::lock_guard lock(mutex_);
    const Instant now = config_.steadyNow();
    // Addresses that have gone quiet are forgotten now and then, so that the table stays as large as the last hour.
    if (registrations_.size() > std::max(kFewAddresses, 2 * sizeAfterForgetting_)) forgetOld(now);
    const std::string network = networkOf(address, config_.ipv6PrefixBits);
    std::deque<Instant>& times = registrations_[network];
    while (!times.empty() && times.front() <= now - kWindow) times.pop_front();
    // Logged before `require`, which throws. A refused attempt is not added to `times`, so
    // retrying does not prolong the wait.
    if (std::ssize(times) >= config_.devicesPerAddressPerHour) refusals_.refused(network, "registrations");
    require(std::ssize(times) < config_.devicesPerAddressPerHour, wire::kTooManyRequests,
            "this address has registered too many devices; try again later");
    times.push_back(now);
}

void RegistrationLimit::forgetOld(Instant now) {
    std::erase_if(registrations_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - kWindow; });
    sizeAfterForgetting_ = registrations_.size();
}

}  // namespace quorbly::backend
