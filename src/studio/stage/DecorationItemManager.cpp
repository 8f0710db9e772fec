/*
 * Sets up the pool from which the stage's stickers and speech bubbles are taken, so that items are
 * reused instead of being built each time.
 */
#include "studio/stage/DecorationItemManager.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "studio/page/PhotoStudioScaleUI.h"
#include "studio/stage/DecorationUIItemController.h"
#include "ui/drag/DragMoveDecorationObject.h"

namespace Lumo {

DESCRIBE(DecorationItemManager, CommonBehaviour) {
    MEMBERS(_ecorationUItTemplate, _objectParentTransform, _defaultCreateCount, _expandCreateCount,
            _photoStudioScaleUI);
}

PhotoStudioScaleUI& DecorationItemManager::PhotoStudioScaleUI() const {
    return *_photoStudioScaleUI;
}

void DecorationItemManager::OnStarted() {
    using Item = Ref<DecorationUIItemController>;
    _decorationUIPool.InitializeCreateCount = _defaultCreateCount;
    _decorationUIPool.ExpandCreateCount = _expandCreateCount;
    // An item is given the handle it was taken under, anew at each take.
    _decorationUIPool.OnTakeWrapper = [](const DecorationHandle& handle) {
        handle->Value()->SetControllerWrapper(handle);
    };
    // Undoes what the last use left behind: drag state, visibility, parent and bubble text.
    // Without this the next taker would get an item that still carries the old text.
    _decorationUIPool.OnRelease = [this](const Item& item) {
        if (!item) return;
        item->DragMoveObject->Initialized();
        item->GetNode().SetActive(false);
        item->GetNode().SetParent(_objectParentTransform);
        item->SetSpeechBubbleText({});
    };
    _decorationUIPool.OnObjectDestroy = [](const Item& item) { item->GetNode().Destroy(); };
    // Set last, so the pool already has its counts and other callbacks when it can first create.
    // New items start hidden under the same parent, as released ones do.
    _decorationUIPool.SetOnCreate([this] {
        Node& widget = _ecorationUItTemplate->Instantiate(_objectParentTransform);
        widget.SetActive(false);
        return Item(widget.Get<DecorationUIItemController>());
    });
}

}  // namespace Lumo
