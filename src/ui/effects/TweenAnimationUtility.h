#pragma once

#include "core/Lumo.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// How every pop-up opens and closes, on real time. Either one cancels what the group was doing before.
struct TweenAnimationUtility {
    static constexpr float OPEN_POP_DURATION_TIME = 0.15f;
    static constexpr float CLOSE_POP_DURATION_TIME = 0.15f;
    static constexpr float POP_MAX_ALPHA_VALUE = 0.6f;
    static constexpr float SECOND_HAN_ROTATE_TIME = 0.2f;
    static constexpr float SECOND_HAN_ROTATE_ANGLE = 45;
    static constexpr float SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME = 0.05f;
    static constexpr float SECOND_HAN_ROTATE_PINGPONG_ANGLE = 5;
    static constexpr int PINGPONG_LOOP_COUNT = 5;

    /// The group grows while the dimmer `bg`, if any, fades in to `alpha`; 0 stands for `POP_MAX_ALPHA_VALUE`.
    static void OpenPopUpTween(Node* uiGroup, Image* bg, float alpha = 0, std::function<void()> doneCallback = {},
                               float durationTime = OPEN_POP_DURATION_TIME, Ease easeType = Ease::Linear);
    /// The group hides at once while the dimmer fades out.
    static void ClosePopUpTween(Node* uiGroup, Image* bg, float alpha = 0, std::function<void()> doneCallback = {},
                                float durationTime = CLOSE_POP_DURATION_TIME, Ease easeType = Ease::Linear);

    /// One tick of a clock's second hand, with its tremble.
    static Ref<Tween> ClockRotateTween(Node& rotateObject);
    /// Turns a spinner clockwise without end, once in `seconds`.
    static Ref<Tween> Spin(Node& spinner, float seconds);
};

}  // namespace Lumo
