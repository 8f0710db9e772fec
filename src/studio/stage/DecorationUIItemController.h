#pragma once

#include <string>

#include "core/CommonBehaviour.h"
#include "studio/stage/DecorationItemManager.h"

namespace Engine {
class Image;
class Text;
class TextField;
}  // namespace Engine

namespace Lumo {

class DragMoveDecorationObject;
struct DecorationItemCSVData;

/// One sticker or speech bubble on the stage.
class DecorationUIItemController : public CommonBehaviour {
public:
    /// The number of items that the stage held when this one was placed; -1 while it is idle.
    int ObjectIndex() const { return _objectIndex; }
    /// Its row in the catalogue; 0 while it is idle.
    int ItemIndex() const { return _itemIndex; }
    Vec3 Posiiton() const;
    Vec3 Scale() const;
    TextField& SpeechBubbleInputField() const;
    Text& SpeechBubbleRealText() const;
    const std::string& SpeechBubbleText() const;
    void SetSpeechBubbleText(const std::string& text);
    /// The picture as it shows, which is what the item covers of the stage.
    const WidgetRect& PictureRect() const;

    /// Shows the item's picture at its own size. From the next frame on that is the touch area too.
    void SetItem(int itemIndex, int objectIndex);
    /// Lays the text field out as a bubble's row has it, and hides it for a sticker's.
    void SetTextArea(const DecorationItemCSVData& row);
    void SetParent(Node* parent, Vec3 position);
    void SetDragSize(float width, float height);
    void SetControllerWrapper(DecorationHandle handle) { _wrapper = std::move(handle); }
    /// Back into the pool. It does not take itself off the stage's list.
    void DeleteObject();

    void OnPointerDown();
    void OnPressUp();
    /// A tap on a bubble also begins the typing.
    void OnClickUI();
    void DragBegin();
    void DeleteObjectCallback();
    void EditSpeechBubbleText(const std::string& text);

    /// Its node carries the item's scale.
    Ref<DragMoveDecorationObject> DragMoveObject;

protected:
    void OnCreated() override;

private:
    void BindScalePanel(DecorationUIItemController* item) const;

    Ref<Image> _itemImage, _dragImage;
    Ref<TextField> _inputField;
    Ref<Text> _inputFieldRealText;
    Ref<PhotoStudioScaleUI> _photoStudioScaleUI;
    int _itemIndex = 0;
    int _objectIndex = -1;
    DecorationHandle _wrapper;
    Ref<Node> _parentTransform;
    /// Since it was last pressed. A drag ends in a click too.
    bool _wasDragged = false;

    REFLECTED(DecorationUIItemController)
};

}  // namespace Lumo
