#pragma once

#include "core/CommonBehaviour.h"
#include "ui/sequences/TweenerSession.h"

namespace Lumo {

/// An animation written as scene data: steps that play together, one after another, or only the first.
class TweenSession : public Component {
public:
    using TweenType = Lumo::TweenType;
    using LoopType = Lumo::LoopType;
    enum class PlayType { Everything, Continue, FirstOnly };

    void Play() { PlayAll(false); }
    void PlayReverse() { PlayAll(true); }
    /// Only the steps of that name, and without this component's own events.
    void Play(const std::string& name) { PlayNamed(name, false); }
    void PlayReverse(const std::string& name) { PlayNamed(name, true); }
    void Stop();

    TweenerSession* GetSession(const std::string& name) const;
    /// The last step for an index outside the list.
    TweenerSession* GetSession(int idx) const;
    /// Appends a copy of the last step.
    TweenerSession& NewSession();
    void AddSession(std::shared_ptr<TweenerSession> session, int idx = -1);
    void RemoveSession(int idx);
    int SessionLength() const { return static_cast<int>(sessions.size()); }

    PlayType playType = PlayType::Everything;
    bool playWhenEnabled = true;
    Event<> OnStart, OnFinished;

protected:
    void OnCreated() override { InitSteps(); }
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

private:
    void InitSteps();
    void PlayAll(bool reverse);
    void PlayNamed(const std::string& name, bool reverse);
    void StartEverthing(bool reverse);
    void OnEndAction();
    Routine StartLoutine(bool reverse);

    std::vector<std::shared_ptr<TweenerSession>> sessions;
    RoutineHandle playRoutine;
    int _runCount = 0, _finishedCount = 0;

    REFLECTED(TweenSession)
};
DESCRIBE_ENUM(TweenSession::PlayType, Everything, Continue, FirstOnly)

struct TweenSessionActionItem {
    int index = 0;
    bool reverse = false;

    REFLECTED_RECORD(TweenSessionActionItem)
};

/// Plays chosen steps of a `TweenSession`, by default the one on its own node, after a delay.
class TweenSessionAction : public CommonBehaviour {
public:
    void Play();
    void PlayDirect();
    /// Tweens that already run go on.
    void Cancel();
    /// From when `complete` is scheduled until `Cancel`.
    bool isPlay() const { return static_cast<bool>(compRoutine); }

    /// Raised halfway through the longest step.
    Event<> complete;

private:
    Ref<TweenSession> tweenSession;
    float delay = 0;
    std::vector<TweenSessionActionItem> tweens;
    RoutineHandle routine, compRoutine;

    REFLECTED(TweenSessionAction)
};

/// An animation of a single step.
class _base_tween : public Component {
public:
    _base_tween() { session.easing = Ease::InOutSine; }

    void Play() { session.Play(); }
    void Stop() { session.Stop(); }

protected:
    void OnCreated() override { session.Init(GetNode()); }
    void OnEnabled() override;

    TweenerSession session;

private:
    bool playWhenEnabled = true;

    REFLECTED(_base_tween)
};

/// A single step that, unless scene data says otherwise, fades its node out.
class TweenAlpha : public _base_tween {
public:
    TweenAlpha();

    REFLECTED(TweenAlpha)
};

}  // namespace Lumo
