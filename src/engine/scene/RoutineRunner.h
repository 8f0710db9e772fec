#pragma once

#include <optional>
#include <vector>

#include "engine/scene/World.h"

namespace Engine {

/// A started routine, with the routines it awaits.
struct RoutineRun {
    explicit RoutineRun(Routine routine);

    bool IsDue(Wait::Kind moment) const;
    void Resume();
    void Stop();

    /// Empty once it has ended.
    std::optional<Routine> root;
    Ref<const Object> owner;
    std::coroutine_handle<> waiting;
    Wait::Kind wait = Wait::Kind::NextFrame;
    int64_t waitFrame = 0;
    double dueTime = 0;
    bool isInside = false;
    bool isStopped = false;
};

/// Owns the started routines and resumes them when their waits are over, in the order they were started.
class RoutineRunner : public System {
public:
    std::shared_ptr<RoutineRun> Add(Routine routine);
    /// `NextFrame` stands for the timed waits too.
    void ResumeDue(Wait::Kind moment);
    size_t Count() const;

private:
    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace Engine
