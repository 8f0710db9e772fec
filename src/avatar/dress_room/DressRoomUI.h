#pragma once

#include "core/CommonBehaviour.h"
#include "data/Enumerations.h"

namespace Engine {
class Button;
class Tween;
}  // namespace Engine

namespace Lumo {

class DressRoomCategoryScrollController;

/// The dress room: the doll beside a panel of categories or items, with Apply, Reset and Save.
class DressRoomUI : public CommonBehaviour {
public:
    void OpenUI();
    void Close();
    /// Both Apply buttons work only while there is something to apply.
    void UpdateChangeButtonState(bool isChanged);
    /// Dresses the doll as the main avatar again, in the framing that she has.
    void EquipPervParts();
    /// True slides the panel and the doll back; false does nothing.
    void AppearAction(bool appearState);
    /// The direction is 1 away, to make room for the saved characters, and -1 back.
    void TweenStretchMoveDressroomBg(int direction);
    void TweenAvatarMove(int direction);
    Node* RotationGuide() const { return _rotateGuideObj; }

    void OnClickCategory() { _categoryObj->SetActive(false); }
    /// From the items to the categories.
    void OnClickBack();
    bool IsItemListOpen() const { return _backButton->IsActiveSelf(); }
    void OnClickApplyCharacter();
    void OnClickReset();
    void OnClickSave();

protected:
    void OnCreated() override;

private:
    void ShowGuideOnce();
    void FadeRoom(bool isShown);

    Ref<Node> _categoryObj, _selectUI, _skinColorUI, _backButton;
    Ref<DressRoomCategoryScrollController> _dressRoomCategoryScrollController;
    Ref<Button> _categoryApplyButton, _applyButton;
    /// The guide, and the piece of it that spins.
    Ref<Node> _rotateGuideObj, _rotateGuideArrow;
    /// Where the doll stands: beside the panel, and above the saved characters.
    Ref<Node> _avatarTransform, _avatarCenterTransform;
    /// The panel, and what fades while it is away.
    Ref<WidgetRect> _tweenBg;
    std::vector<Ref<Node>> _room;
    int _tweenBgOriginPositionX = 360;
    float _tweenMoveDistanceX = 1000;
    float _durationTime = 0.2f, _tweenAvatarDurationTime = 0.2f;

    Gender _gender = Gender::None;
    Ref<Tween> rotatTween, _bgTween, _avatarTween;

    REFLECTED(DressRoomUI)
};

}  // namespace Lumo
