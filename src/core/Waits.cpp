/*
 * Turns seconds into engine waits and delayed calls.
 */
#include "core/Waits.h"

#include <cmath>

namespace Lumo {

Wait WaitSecond::Get(float time) {
    if (time <= 0) return Wait::NextFrame();
    // 0.37 becomes 3 tenths and waits 0.3 s; 12.34 stays as it is.
    const float tenths = std::trunc(time * 10);
    return Wait::Seconds(tenths <= 100 ? tenths * 0.1f : time);
}

Routine EnumeratorUtility::WaitForSecond(std::function<void()> action, float duration) {
    co_await WaitSecond::Get(duration);
    action();
}

}  // namespace Lumo
