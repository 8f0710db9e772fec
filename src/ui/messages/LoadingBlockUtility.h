#pragma once

#include <optional>

#include "core/Singletons.h"
#include "engine/scene/Event.h"

namespace Engine {
class Tween;
}

namespace Lumo {

/// Blocks all input behind a spinner until every caller's conditions hold. Callers use `LoadingBlockUtility`.
class LoadingBlockUI : public PersistentSingleton<LoadingBlockUI> {
public:
    using Conditions = std::vector<std::function<bool()>>;

    /// The request also ends with `callObj`. The first time-out above 0 lifts the whole block when it runs out.
    void Lock(Node* callObj, Conditions condition) { Lock(callObj, 0, std::move(condition)); }
    void Lock(Node* callObj, float timeOut, Conditions condition);
    /// Until the routine has ended.
    void Lock(Node* callObj, Routine routine) { Lock(callObj, 0, std::move(routine)); }
    void Lock(Node* callObj, float timeOut, Routine routine);
    void Unlock();
    bool IsLock() const { return _isLock; }

    void IncrementReferenceCount() { ++refCount; }
    void DecrementReferenceCount();

    Event<> OnLock, OnUnlock;

protected:
    void OnCreated() override;

private:
    struct ConditionData {
        Ref<Node> callObject;
        Conditions conditionFuncs;

        bool IsOver() const;
    };

    void _LockOnce();
    Routine Check(ConditionData request);

    Ref<Node> objLock, _loadingImage;
    bool _isLock = false;
    int refCount = 0;
    RoutineHandle _timeOut;
    Ref<Tween> _loadingTween;

    REFLECTED(LoadingBlockUI)
};

/// Puts up the loading block. Before there is one, nothing happens.
struct LoadingBlockUtility {
    /// In seconds of game time.
    static inline float loadingTimeout = 30;

    static void Loading(Node* callObj, LoadingBlockUI::Conditions conditions) {
        Loading(callObj, loadingTimeout, std::move(conditions));
    }
    static void Loading(Node* callObj, float timeOut, LoadingBlockUI::Conditions conditions);
    static void Loading(Node* callObj, Routine routine) { Loading(callObj, loadingTimeout, std::move(routine)); }
    static void Loading(Node* callObj, float timeOut, Routine routine);
    static void CloseLoading();
    static bool IsLoading() { return LoadingBlockUI::Instance() && LoadingBlockUI::Instance()->IsLock(); }
};

}  // namespace Lumo
