/*
 * Compares the device's present state with the last one seen and announces a difference.
 */
#include "state/device/kx_internet.h"

#include <utility>

namespace quorbly {

bool KxInternet::CheckInternet() {
    const bool reachable = device_.reachable();
    // The new state is stored before the event is raised, so a handler that asks again sees no
    // change and does not raise it twice. As the old state starts as false, a first check that
    // finds a network announces it.
    if (std::exchange(oldStatus_, reachable) != reachable) OnInternetReachability(reachable);
    return reachable;
}

}  // namespace quorbly
