/*
 * Declares two notices that outlive a scene, one that replaces its text and one that queues, with
 * a static helper for the latter. Both may get a message before they start, so their start
 * handlers set the group's visibility from the current state instead of just hiding it.
 */
#pragma once

#include <deque>

#include "core/Singletons.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Lumo {

/// A short notice. A new one replaces the one that shows.
class TossMessage : public PersistentSingleton<TossMessage> {
public:
    void SetTossMessage(const std::string& msg);

protected:
    // A pending hide timer means that a message is on show, so the group stays on.
    void OnStarted() override { _uiGroup->SetActive(_delayTween); }

private:
    Ref<Node> _uiGroup;
    Ref<Text> _messageText;
    float _durationTime = 1;
    Ref<Tween> _delayTween;

    REFLECTED(TossMessage)
};

/// Notices that unfold at a place in the world, one after another.
class InstanceMessage : public PersistentSingleton<InstanceMessage> {
public:
    struct InstanceMessageInfo {
        std::string Message;
        Vec3 Pos;
    };

    void SetInstanceMessage(std::string msg, float x, float y, float z);

protected:
    void OnStarted() override { _uiGroup->SetActive(_isMessage); }

private:
    Routine ShowAll();
    void Unfold(float share);

    Ref<Node> _uiGroup;
    std::vector<Ref<Graphic>> _alphaObjectList;
    Ref<Text> _messageText;
    float _appearTime = 0.2f, _waitTime = 1, _disAppearTime = 0.2f;
    Ease _appearTweenType = Ease::Linear, _disAppearTweenType = Ease::Linear;
    // The front entry is the one on show; it is popped only after it has folded.
    std::deque<InstanceMessageInfo> _instanceMessageQueue;
    // True from the start of `ShowAll` to its end; keeps that routine single.
    bool _isMessage = false;

    REFLECTED(InstanceMessage)
};

struct InstanceMessageUtility {
    static void SetInstanceMessage(std::string msg, float pos_x, float pos_y, float pos_z);
};

}  // namespace Lumo
