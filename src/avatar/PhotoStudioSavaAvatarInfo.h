/*
 * Ties an index to a rig and passes questions and changes about the pose on to that rig. Copies
 * share the one rig, so a change made through one shows in the others. The setters can be const
 * because they alter the rig and not this object, so a holder of the const reference from
 * `GetPhotoStudioAvatarData` can still move the figure.
 */
#pragma once

#include "avatar/rig/AvatarController.h"

namespace Lumo {

/// How the posed avatar stands. It keeps no copies: every value is the rig's at that moment, or neutral without one.
class PhotoStudioSavaAvatarInfo {
public:
    PhotoStudioSavaAvatarInfo() = default;
    PhotoStudioSavaAvatarInfo(int index, AvatarController* rig) : _index(index), _avatarController(rig) {}

    int Index() const { return _index; }
    AvatarController* AvatarObject() const { return _avatarController; }
    Node* Object() const { return _avatarController ? &_avatarController->GetNode() : nullptr; }

    Vec3 Position() const { return _avatarController ? _avatarController->CurrentPosition() : Vec3(0); }
    Quat Rotation() const { return _avatarController ? _avatarController->CurrentRotate() : Quat(1, 0, 0, 0); }
    Vec3 Scale() const { return _avatarController ? _avatarController->CurrentScale() : Vec3(1); }
    float ZValue() const { return _avatarController ? Object()->LocalPosition().z : 0; }

    void SetRotation(const Quat& rotation) const {
        if (_avatarController) _avatarController->SetCurrentRotate(rotation);
    }
    void SetScale(Vec3 scale) const {
        if (_avatarController) _avatarController->SetCurrentScale(scale);
    }
    // Only the depth changes: from (3, 4, 500), `SetZValue(200)` leaves the node at (3, 4, 200).
    void SetZValue(float z) const {
        if (_avatarController) Object()->SetLocalPosition({Vec2(Object()->LocalPosition()), z});
    }

private:
    int _index = 0;
    Ref<AvatarController> _avatarController;
};

}  // namespace Lumo
