/*
 * Slides a panel along one number, `hidden`, from 0 at its resting place to 1 at that place plus
 * `_disAppearPosition`. Both actions go through Slide, which changes the state and tells the scene
 * at once, then leaves the moving to a tween. OnCreated has to store the resting place before
 * Place is used.
 */
#include "ui/effects/AppearDisappearMoveObject.h"

#include "core/CommonUtility.h"
#include "core/scene/SceneBase.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "ui/effects/RestingPlace.h"

namespace Lumo {

DESCRIBE(AppearDisappearMoveObject, CommonBehaviour) {
    MEMBERS(_disAppearPosition, _tweenType, _defaultMoveTime, _startDisAppear, _directOnOffObj, _ignoreTimeScale,
            DisAppear);
}

void AppearDisappearMoveObject::OnCreated() {
    _originePos = RestingPlace::Of(GetNode());
}

void AppearDisappearMoveObject::OnStarted() {
    // An action asked for before the start has already set the state, and the panel must not be
    // hidden over it.
    if (!_startDisAppear || _state != MoveObjectState::None) return;
    Place(1);
    SetState(MoveObjectState::Disappear);
}

void AppearDisappearMoveObject::AppearAction(float actionTime, float delayTime, std::function<void()> doneCallback) {
    Slide(MoveObjectState::Appear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::DisAppearAction(float actionTime, float delayTime, std::function<void()> doneCallback) {
    Slide(MoveObjectState::Disappear, actionTime, delayTime, std::move(doneCallback));
}

void AppearDisappearMoveObject::Slide(MoveObjectState state, float actionTime, float delayTime,
                                      std::function<void()> doneCallback) {
    // The state changes as a slide begins, so a repeat during the slide is dropped as well, along
    // with its callback.
    if (_state == state) return;
    SetState(state);
    // Switched as the slide starts, so on the way out these objects go before the panel has left.
    CommonUtility::SetActive(_directOnOffObj, IsAppear());
    _isAction = true;
    const float to = IsAppear() ? 0 : 1;
    Place(1 - to);
    Tweens::Float(*this, 1 - to, to, actionTime == -1 ? _defaultMoveTime : actionTime,
                  [this](float hidden) { Place(hidden); })
        .SetDelay(delayTime)
        .SetEase(_tweenType)
        .SetRealTime(_ignoreTimeScale)
        .OnComplete([this, to, done = std::move(doneCallback)] {
            // IsAction still answers true inside the callback.
            if (done) done();
            Place(to);
            _isAction = false;
        });
}

void AppearDisappearMoveObject::Place(float hidden) {
    // With a `_disAppearPosition` of (0, -200, 0), a `hidden` of 0.5 puts the panel 100 below its
    // place.
    RestingPlace::Put(GetNode(), _originePos + _disAppearPosition * hidden);
}

void AppearDisappearMoveObject::SetState(MoveObjectState state) {
    _state = state;
    if (state == MoveObjectState::Appear) AddInterface();
    if (state == MoveObjectState::Disappear) RemoveInterface();
}

void AppearDisappearMoveObject::AddInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->AddAppearDisappear(*this);
}

void AppearDisappearMoveObject::RemoveInterface() {
    if (SceneBase* scene = SceneBase::Current()) scene->RemoveAppearDisappear(*this);
}

}  // namespace Lumo
