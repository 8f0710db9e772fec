/*
 * Runs queued answers oldest first, each taken out before it runs, so a throwing one is not
 * repeated.
 */
#include "platform/Mailbox.h"

namespace Platform {

void Mailbox::Deliver() {
    for (std::size_t left = _answers.size(); left > 0 && !_answers.empty(); --left) {
        const std::function<void()> answer = std::move(_answers.front());
        _answers.pop_front();
        answer();
    }
}

}  // namespace Platform
