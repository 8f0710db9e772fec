/*
 * Opens and closes pop-ups and turns clock hands and spinners by tweens. Opening and closing both
 * tie their tween to the group node, even when only the dimmer changes, so that cancelling on that
 * node stops whichever is running. The group must therefore outlive its tween.
 */
#include "ui/effects/TweenAnimationUtility.h"

#include "engine/widgets/graphics/Image.h"

namespace Lumo {
namespace {

const Vec3 Back(0, 0, -1);

void Dim(const Ref<Image>& bg, float alpha, float share) {
    // With `alpha` left at 0, a share of 0.5 gives 0.6 * 0.5 = 0.3.
    if (bg) bg->SetAlpha((alpha == 0 ? TweenAnimationUtility::POP_MAX_ALPHA_VALUE : alpha) * share);
}

}  // namespace

void TweenAnimationUtility::OpenPopUpTween(Node* uiGroup, Image* bg, float alpha, std::function<void()> doneCallback,
                                           float durationTime, Ease easeType) {
    if (!uiGroup) return;
    const auto show = [uiGroup, bg = Ref(bg), alpha](float share) {
        Dim(bg, alpha, share);
        uiGroup->SetLocalScale(Vec3(share));
    };
    // Stops a close still in progress, whose end would hide the group and the dimmer again.
    Tweens::Cancel(*uiGroup);
    // Done before the nodes are activated, so they do not appear at their last size and alpha.
    show(0);
    uiGroup->SetActive(true);
    if (bg) bg->GetNode().SetActive(true);
    Tweens::Float(*uiGroup, 0, 1, durationTime, show)
        .SetEase(easeType)
        .SetRealTime()
        .OnComplete(std::move(doneCallback));
}

void TweenAnimationUtility::ClosePopUpTween(Node* uiGroup, Image* bg, float alpha, std::function<void()> doneCallback,
                                            float durationTime, Ease easeType) {
    if (!uiGroup) return;
    Tweens::Cancel(*uiGroup);
    uiGroup->SetActive(false);
    // The group is already hidden, so the jump to full size does not show.
    uiGroup->SetLocalScale(Vec3(1));
    Tweens::Float(*uiGroup, 1, 0, durationTime, [bg = Ref(bg), alpha](float share) { Dim(bg, alpha, share); })
        .SetEase(easeType)
        .SetRealTime()
        .OnComplete([uiGroup, bg = Ref(bg), done = std::move(doneCallback)] {
            uiGroup->SetActive(false);
            if (bg) bg->GetNode().SetActive(false);
            if (done) done();
        });
}

Ref<Tween> TweenAnimationUtility::ClockRotateTween(Node& rotateObject) {
    // The handle returned belongs to this first turn; the tremble is a second tween, started when
    // the turn ends.
    return &Tweens::TurnLocal(rotateObject, Back, SECOND_HAN_ROTATE_ANGLE, SECOND_HAN_ROTATE_TIME)
                .OnComplete([&rotateObject] {
                    Tweens::TurnLocal(rotateObject, Back, SECOND_HAN_ROTATE_PINGPONG_ANGLE,
                                      SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME)
                        .SetLoop(Tween::Loop::Restart, PINGPONG_LOOP_COUNT)
                        .OnComplete([&rotateObject, angles = rotateObject.LocalEuler()] {
                            // The angles were taken after the 45 degree turn, as the tremble was
                            // set up, so the hand comes to rest exactly on its tick.
                            rotateObject.SetLocalEuler(angles);
                        });
                });
}

Ref<Tween> TweenAnimationUtility::Spin(Node& spinner, float seconds) {
    // A full turn ends where it began, so the restart shows no jump.
    return &Tweens::TurnLocal(spinner, Back, 360, seconds).SetLoop(Tween::Loop::Restart);
}

}  // namespace Lumo
