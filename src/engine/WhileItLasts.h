#pragma once

namespace Engine {

/// Calls `change(1)` as it is made and `change(-1)` as it goes: for a rule that holds while any of them lasts.
template <void (*Change)(int)>
class WhileItLasts {
public:
    WhileItLasts() { Change(1); }
    ~WhileItLasts() { Change(-1); }
    WhileItLasts(const WhileItLasts&) = delete;
    WhileItLasts& operator=(const WhileItLasts&) = delete;
};

}  // namespace Engine
