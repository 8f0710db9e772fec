/*
 * Plays lists of `TweenerSession` steps on a node, and lets other components play chosen steps or
 * a single one. Every play of a whole sequence or a name first initialises the steps and stops
 * what ran before. The end is then found by counting finished steps when all play together, or by
 * a routine that polls them when they play in turn. `TweenSessionAction` goes to the steps
 * directly, so the sequence's own events stay out of it.
 */
#include "ui/sequences/TweenSession.h"

#include "engine/reflect/Describe.h"

namespace Lumo {

DESCRIBE(TweenSession, Component) {
    MEMBERS(playType, playWhenEnabled, OnStart, OnFinished, sessions, Stop);
    type.Add("Play", static_cast<void (TweenSession::*)()>(&TweenSession::Play));
    type.Add("Play", static_cast<void (TweenSession::*)(const std::string&)>(&TweenSession::Play));
    type.Add("PlayReverse", static_cast<void (TweenSession::*)()>(&TweenSession::PlayReverse));
    type.Add("PlayReverse", static_cast<void (TweenSession::*)(const std::string&)>(&TweenSession::PlayReverse));
}

namespace {

void PlayStep(TweenerSession& step, bool reverse) {
    reverse ? step.PlayReverse() : step.Play();
}

}  // namespace

void TweenSession::OnEnabled() {
    if (sessions.empty()) return SetEnabled(false);
    if (playWhenEnabled) Play();
}

void TweenSession::InitSteps() {
    for (const auto& step : sessions) step->Init(GetNode());
}

void TweenSession::PlayAll(bool reverse) {
    InitSteps();
    // Must come before the start below: `Stop` zeroes `_runCount`, which `StartEverthing` sets.
    Stop();
    OnStart.Raise();
    if (playType == PlayType::Everything) StartEverthing(reverse);
    if (playType == PlayType::Continue) playRoutine = StartRoutine(StartLoutine(reverse));
    if (playType == PlayType::FirstOnly && !sessions.empty()) PlayStep(*sessions.front(), reverse);
}

void TweenSession::PlayNamed(const std::string& name, bool reverse) {
    InitSteps();
    Stop();
    for (const auto& step : sessions)
        if (step->name == name) PlayStep(*step, reverse);
}

void TweenSession::StartEverthing(bool reverse) {
    // Both counts are set before a step plays, so that one that ends early is counted.
    _runCount = SessionLength();
    _finishedCount = 0;
    for (const auto& step : sessions) {
        // Steps keep their listeners between plays. Without the test a second play would count
        // each step twice and reach `_runCount` too soon.
        if (!step->OnFinished.Has(this)) step->OnFinished.Add(this, [this] { OnEndAction(); });
        PlayStep(*step, reverse);
    }
}

// With three steps the third call raises the event. After `Stop` the target is 0 while the count
// becomes at least 1, so steps played by name never match it.
void TweenSession::OnEndAction() {
    if (++_finishedCount == _runCount) OnFinished.Raise();
}

Routine TweenSession::StartLoutine(bool reverse) {
    for (int i = 0; i < SessionLength(); ++i) {
        // In reverse, three steps run as 2, 1, 0. The shared pointer is copied, so the step
        // outlives its removal from the list during the wait.
        const auto step = sessions[reverse ? SessionLength() - 1 - i : i];
        PlayStep(*step, reverse);
        while (!step->isContinue && !step->IsCompleted()) co_await Wait::NextFrame();
    }
    // A last step with `isContinue` isn't waited for; the event then comes right after its start.
    OnFinished.Raise();
}

void TweenSession::Stop() {
    _runCount = 0;
    playRoutine.Stop();
    for (const auto& step : sessions) step->Stop();
}

TweenerSession* TweenSession::GetSession(const std::string& name) const {
    for (const auto& step : sessions)
        if (step->name == name) return step.get();
    return nullptr;
}

TweenerSession* TweenSession::GetSession(int idx) const {
    if (sessions.empty()) return nullptr;
    return (idx >= 0 && idx < SessionLength() ? sessions[idx] : sessions.back()).get();
}

TweenerSession& TweenSession::NewSession() {
    const auto step = std::make_shared<TweenerSession>();
    if (!sessions.empty()) Clone(*step, *sessions.back(), {});
    step->Init(GetNode());
    // The step is held by pointer, so the reference survives growth of the list, though not the
    // removal of the step.
    return *sessions.emplace_back(step);
}

void TweenSession::AddSession(std::shared_ptr<TweenerSession> session, int idx) {
    // The default -1 and an index at or past the end append. The step gets its node at the next
    // play of this component, through `InitSteps`.
    sessions.insert(idx < 0 || idx >= SessionLength() ? sessions.end() : sessions.begin() + idx, std::move(session));
}

void TweenSession::RemoveSession(int idx) {
    if (idx >= 0 && idx < SessionLength()) sessions.erase(sessions.begin() + idx);
}

DESCRIBE_RECORD(TweenSessionActionItem) {
    MEMBERS(index, reverse);
}

DESCRIBE(TweenSessionAction, CommonBehaviour) {
    MEMBERS(tweenSession, delay, tweens, Play, PlayDirect, Cancel);
}

void TweenSessionAction::Play() {
    // A repeated call starts the delay afresh instead of playing twice.
    routine.Stop();
    if (delay == 0) return PlayDirect();
    routine = Invoke([this] { PlayDirect(); }, delay);
}

void TweenSessionAction::PlayDirect() {
    if (!tweenSession) tweenSession = Get<TweenSession>();
    float longest = 0;
    for (const TweenSessionActionItem& item : tweens) {
        TweenerSession* step = tweenSession->GetSession(item.index);
        // Null only for an empty list; an index outside it gives the last step.
        if (!step) continue;
        longest = std::max(longest, step->TotalDuration());
        PlayStep(*step, item.reverse);
    }
    if (complete.IsEmpty()) return;
    if (longest <= 0) return complete.Raise();
    compRoutine.Stop();
    // Steps of 1 and 2 seconds raise `complete` after 1 second.
    compRoutine = Invoke([this] { complete.Raise(); }, 0.5f * longest);
}

void TweenSessionAction::Cancel() {
    StopRoutines();
    // `isPlay` tests the handle, so it has to be emptied as well.
    routine = compRoutine = {};
}

DESCRIBE(_base_tween, Component) {
    MEMBERS(playWhenEnabled, session, Play, Stop);
}

void _base_tween::OnEnabled() {
    if (playWhenEnabled) Play();
}

DESCRIBE(TweenAlpha, _base_tween) {}

TweenAlpha::TweenAlpha() {
    // This kind reads only the alpha of the two colours, so the black is never painted.
    session.type = TweenType::ColorAlpha;
    session.fromColor = Color::Black();
    session.toColor = Color::Clear();
}

}  // namespace Lumo
