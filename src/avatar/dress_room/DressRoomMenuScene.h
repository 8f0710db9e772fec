#pragma once

#include "core/Singletons.h"
#include "ui/hub/MenuSceneBase.h"

namespace Lumo {

class DressRoomUI;

/// The hub's dress-room page.
class DressRoomMenuScene : public SceneSingleton<DressRoomMenuScene, MenuSceneBase> {
public:
    void Initialize(Node& parent) override;
    void Open();
    void Close();
    bool IsActive() const { return _isActive; }
    /// True brings the room back after the saved characters were shown.
    void VisibleUI(bool visible);
    /// The back key's step: from an open list of items to the categories. False when there is no such list.
    bool GoBack();

protected:
    void OnDisabled() override { Close(); }

private:
    Ref<DressRoomUI> _dressRoomUI;
    bool _isActive = false;

    REFLECTED(DressRoomMenuScene)
};

}  // namespace Lumo
