#pragma once

#include <functional>
#include <string>
#include <vector>

#include "avatar/PhotoStudioSavaAvatarInfo.h"
#include "avatar/rig/AvatarController.h"
#include "core/Singletons.h"

namespace Engine {
class Tween;
}

namespace Lumo {

struct LocalCharacter;

/// Owns the hub's three rigs, one for each page that shows a doll. It dresses, frames and saves the current one,
/// which is that of the page last chosen; while there is none, questions answer false and commands do nothing.
class MainSceneAvatarController : public SceneSingleton<MainSceneAvatarController> {
public:
    using CaptureCallback = std::function<void(bool success, const std::string& error)>;

    /// That of the stored main avatar, or else the scene's.
    Gender CurrentGender() const { return _gender; }
    /// That of the stored main avatar, or else this.
    static constexpr Gender DefaultGender = Gender::Female;
    /// What `CurrentGender` is once the hub is built.
    static Gender StoredGender();
    /// The current rig, or null.
    AvatarController* Avatar() const { return _avatarObject; }
    /// Makes the page's rig the current one. The pages without a doll change nothing.
    void SetAvatar(MainType page);
    /// Gives all three rigs back to the pool.
    void ReleaseCharacterObject();

    /// How `SetCharacterDecoration` dresses the current rig, named where it is called.
    struct Dressing {
        /// The slot that a save from here writes to.
        int characterIndex = -1;
        /// Not consulted: the rig is of the scene's gender.
        Gender gender = Gender::None;
        /// The defaults of every category, in place of `partsList`.
        bool isDefaultParts = false;
        Node* mainmenuAvatarTransform = nullptr;
        int skinColorIndex = 0;
        std::vector<int> partsList;
        int motionIndex = 0;
        /// Whether hair and cloth swing.
        bool springActive = false;
        bool isBlinlEye = false;
        /// Unless this is set, a rig that looks like the main avatar stays dressed as it is.
        bool isAlwaysChangeAvatar = false;
    };
    /// Dresses the current rig, and stands it on `mainmenuAvatarTransform` in the next frame.
    void SetCharacterDecoration(const Dressing& dressing);
    /// The same for a whole character, which blinks and whose hair swings.
    void ShowCharacter(const LocalCharacter& character, Node* stand, bool isAlwaysChangeAvatar);
    /// Dresses and places the current rig as a studio setup has it, standing still. No parts hide it.
    void SetCharacterPhotoStudio(int characterIndex, Gender gender, bool isDefaultParts, Node* mainmenuAvatarTransform,
                                 int skinColorIndex, Vec3 scale, Vec3 position, Quat rotation,
                                 const std::vector<int>& partsList, int motionIndex);
    const PhotoStudioSavaAvatarInfo& GetPhotoStudioAvatarData() const { return _photoStudioAvatarinfo; }
    void SetPhotoStudioAvatarData(PhotoStudioSavaAvatarInfo info) { _photoStudioAvatarinfo = std::move(info); }

    /// Stands the current rig in the dress room, dressed as the main avatar.
    void SetDressRoomAvatarPosition(Gender gender, Node* dreesroomMenuAvatarTransform);
    bool IsDressRoom() const { return _isDressRoom; }
    void SetIsDressRoom(bool isDressRoom) { _isDressRoom = isDressRoom; }
    /// The outfit in the dress room differs from the main avatar.
    bool IsChanged() const { return _isChanged; }
    void SetIsChanged(bool isChanged);
    Event<bool> IsChangedSet;

    /// Glides to the face or the feet. None only stops a glide.
    void CategorySelectCharacterMove(ZoomType zoom);
    /// Back to the whole figure, at once.
    void ResetDressRoomCharacterTransform();

    void EquipParts(int partsIndex, bool isDressroom, PartsMotionType motionType);
    void RemoveParts(int partsIndex);
    /// When `partsIndex` is a set, every worn set comes off.
    void SetDefaultParts(Parts parts, int partsIndex);
    bool IsEquipParts(int partsIndex) const { return Avatar() && Avatar()->IsEquipParts(partsIndex); }
    bool isEquipSkinColorParts(int index) const { return Avatar() && Avatar()->IsEquipSkinColor(index); }

    /// Makes the current outfit the main avatar, and saves the record.
    void ApplyCharacterParts();
    /// Photographs the current outfit and saves it in the lowest free slot. Does nothing while a save runs.
    void SaveCharacter(Gender gender);
    bool IsSaving() const { return _isSaving; }
    /// When a save has ended, well or not.
    Event<> SaveEnded;
    /// Into the thumbnail of the slot last dressed as; with a flash unless `isDefaultScreenShot`.
    void CaptureCurrentCharacter(CaptureCallback callback, bool isDefaultScreenShot);
    /// Dresses the current rig in the default items off screen, photographs it and saves it as a character.
    Routine DefaultCharacterCapture(Gender gender, int skinColorIndex = 0);
    /// Takes the rigs anew for `gender`, gives that a default character of this skin if it has none, and saves its
    /// newest character as the main avatar. The main page's rig is then the current one, and is still to be shown.
    Routine ChangeGender(Gender gender, int skinColorIndex);

protected:
    void OnCreated() override;

private:
    Ref<AvatarController>* RigOf(MainType page);
    void Dress(bool isDefaultParts, const std::vector<int>& partsList, int skinColorIndex);
    void Stand(AvatarController& rig, Node* stand) const;
    void NextFrame(std::function<void(AvatarController&)> action);
    void RefreshIsChanged();
    void CaptureCharacter();

    Ref<Node> _dressroomCaptureParent;
    float _defaultCharacterScale = 5.2f;
    float _defaultCharacterPosY = 0;
    /// The framings: the face, the feet, the whole figure.
    Vec3 _dressroomAvatarScale{1}, _dressroomAvatarPosition{0};
    Vec3 _dressroomAvatarShoseScale{1}, _dressroomAvatarShosePosition{0};
    Vec3 _baseAvatarPosition{0, -557, 500};
    /// Added to the framing of the face, because he is taller.
    Vec3 _maleFaceOffset{0};
    Gender _gender = DefaultGender;

    /// The slot that the next capture writes; 0 for none.
    int _currentCharacterIndex = 0;
    Ref<AvatarController> _avatarObject, _mainObject, _dressRoomObject, _photoStudioObject;
    bool _isChanged = false, _isDressRoom = false, _isSaving = false;
    Ref<Tween> moveTween, scaleTween;
    PhotoStudioSavaAvatarInfo _photoStudioAvatarinfo;

    REFLECTED(MainSceneAvatarController)
};

}  // namespace Lumo
