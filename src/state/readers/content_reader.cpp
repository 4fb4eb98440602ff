/*
 * Runs actions that wait for parsed content, whether they are registered before or after the
 * announcement.
 */
#include "state/readers/content_reader.h"

namespace quorbly {

void ContentReader::whenParsed(const Tracked& owner, std::function<void()> action) {
    if (announced_) {
        action();
    } else {
        parsed_.connect(owner, std::move(action));
    }
}

void ContentReader::announce() {
    // Set before the event, so a listener that calls whenParsed() again runs its action at once.
    announced_ = true;
    parsed_();
}

}  // namespace quorbly
