/*
 * Runs one pooled sticker or speech bubble from placement until it goes back to the pool. The list
 * controller fills it through SetItem, SetTextArea and SetParent; after that the drag object's
 * callbacks and the pointer handlers drive it. Presses and drags switch parts of the studio's UI,
 * and a click or drag also binds the scale panel, which all items share, to this item. Releasing
 * the pool handle ends its use.
 */
#include "studio/stage/DecorationUIItemController.h"

#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "studio/DecorationItemUtility.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "studio/page/PhotoStudioObject.h"
#include "studio/page/PhotoStudioScaleUI.h"
#include "studio/stage/DecorationUIListController.h"
#include "ui/drag/DragMoveDecorationObject.h"

namespace Lumo {

namespace {

// The bounds go to the scale panel only. A scale restored from a saved setup is set straight on
// the node and does not pass through them.
constexpr float MinItemScale = 1, MaxItemScale = 3;

}  // namespace

DESCRIBE(DecorationUIItemController, CommonBehaviour) {
    MEMBERS(DragMoveObject, _itemImage, _dragImage, _inputField, _inputFieldRealText, OnPointerDown, OnPressUp,
            OnClickUI, EditSpeechBubbleText);
}

// The manager must already exist, because the item takes the shared scale panel from it here.
void DecorationUIItemController::OnCreated() {
    _photoStudioScaleUI = &DecorationItemManager::Instance()->PhotoStudioScaleUI();
    DragMoveObject->DragBeginCallback.Add(this, [this] { DragBegin(); });
    DragMoveObject->DeleteCallback.Add(this, [this] { DeleteObjectCallback(); });
    _inputField->onChanged.Add(this, [this](const std::string& text) { EditSpeechBubbleText(text); });
}

Vec3 DecorationUIItemController::Posiiton() const {
    return DragMoveObject->CurrentPosition();
}

Vec3 DecorationUIItemController::Scale() const {
    return DragMoveObject->GetNode().LocalScale();
}

const WidgetRect& DecorationUIItemController::PictureRect() const {
    return _itemImage->GetRect();
}

TextField& DecorationUIItemController::SpeechBubbleInputField() const {
    return *_inputField;
}

Text& DecorationUIItemController::SpeechBubbleRealText() const {
    return *_inputFieldRealText;
}

const std::string& DecorationUIItemController::SpeechBubbleText() const {
    return _inputFieldRealText->GetText();
}

void DecorationUIItemController::SetSpeechBubbleText(const std::string& text) {
    _inputField->SetText(text);
    // The drawn text is read back from the field, not taken from the argument, so both hold
    // whatever the field kept. This needs the field to be set first.
    _inputFieldRealText->SetText(_inputField->GetText());
}

// Typing arrives here through onChanged. The result of ReplaceEmoji is written back into the same
// field, so the field and the drawn text change together.
void DecorationUIItemController::EditSpeechBubbleText(const std::string& text) {
    SetSpeechBubbleText(CommonUtility::ReplaceEmoji(text));
}

void DecorationUIItemController::SetItem(int itemIndex, int objectIndex) {
    _itemIndex = itemIndex;
    _objectIndex = objectIndex;
    const std::shared_ptr<Sprite> picture = DecorationItemUtility::GetUISprite(itemIndex);
    // An index without a picture still gets a visible item, which can be dragged and deleted.
    _itemImage->SetSprite(picture ? picture : DecorationItemUtility::QuestionMark());
    _itemImage->SizeToSprite();
    // The size is read when the call runs, not captured now, so the drag image takes the size that
    // the picture has in the next frame.
    CommonUtility::Invoke([this] { _dragImage->GetRect().SetSize(_itemImage->GetRect().Size()); },
                          InvokeDelayType::NextFrame, this);
}

void DecorationUIItemController::SetTextArea(const DecorationItemCSVData& row) {
    const bool isBubble = row.ItemType == DecorationItemType::Speech_Bubble;
    _inputField->GetNode().SetActive(isBubble);
    // A sticker leaves the limit, size and colours of an earlier bubble on the hidden field; the
    // next bubble overwrites them.
    if (!isBubble) return;
    _inputField->GetNode().SetLocalPosition({row.SpeechBubbleInputOffsetX, row.SpeechBubbleInputOffsetY, 0});
    _inputField->SetLimit(row.SpeechBubbleCharacterLimit);
    _inputFieldRealText->GetRect().SetSize({row.SpeechBubbleWidth, row.SpeechBubbleHeight});
    _inputFieldRealText->SetColor(row.SpeechBubbleTextColor);
    if (Graphic* hint = _inputField->Placeholder()) hint->SetColor(row.SpeechBubbleTextColor);
}

// Without a parent the node stays where it is in the tree and only the position changes. DragBegin
// then does not raise it either.
void DecorationUIItemController::SetParent(Node* parent, Vec3 position) {
    _parentTransform = parent;
    if (parent) GetNode().SetParent(parent);
    DragMoveObject->SetPosition(position);
}

void DecorationUIItemController::SetDragSize(float width, float height) {
    DragMoveObject->SetDragSizeDelta(width, height);
}

void DecorationUIItemController::DeleteObject() {
    // The member is emptied before the release, so a second call finds null and does not release
    // the handle twice.
    if (const DecorationHandle handle = std::exchange(_wrapper, nullptr)) handle->Release();
    BindScalePanel(nullptr);
    _itemIndex = 0;
    _objectIndex = -1;
}

void DecorationUIItemController::DeleteObjectCallback() {
    // Off the list first: once released, the item can be taken from the pool again and must not
    // still be listed under its old use.
    if (const auto list = DecorationUIListController::Instance()) list->DeleteIndex(*this);
    DeleteObject();
}

void DecorationUIItemController::OnPointerDown() {
    _wasDragged = false;
    PhotoStudioMenuScene::Instance()->FoldMenu();
    PhotoStudioObject::Instance()->EnableUI(true, true, false, true);
}

void DecorationUIItemController::OnPressUp() {
    PhotoStudioObject::Instance()->EnableDeleteUI(false);
    PhotoStudioMenuScene::Instance()->EnableBottomUI(true);
}

void DecorationUIItemController::OnClickUI() {
    BindScalePanel(this);
    PhotoStudioObject::Instance()->EnableUI(true, false, false, true);
    // Without the flag, each move of a bubble would end with the text field taking the focus.
    if (!_wasDragged) _inputField->Focus();
}

void DecorationUIItemController::DragBegin() {
    _wasDragged = true;
    if (_parentTransform) GetNode().MoveToFront();
    BindScalePanel(this);
    PhotoStudioMenuScene::Instance()->EnableButtomScrollMenu(false);
}

void DecorationUIItemController::BindScalePanel(DecorationUIItemController* item) const {
    if (_photoStudioScaleUI)
        _photoStudioScaleUI->SetSclaeUI(item != nullptr, false, item, MinItemScale, MaxItemScale, false);
}

}  // namespace Lumo
