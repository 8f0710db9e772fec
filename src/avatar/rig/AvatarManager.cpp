/*
 * Runs one pool of reusable rigs per gender. Fill gives a pool its sizes and callbacks; through
 * these the pool builds rigs from the template, and PutAway brings new and returned rigs to the
 * same state: stripped, inactive and parked under a common parent. The default outfits are
 * recorded as a by-product of creation, so DefaultOutfit answers with an empty list until a rig of
 * that gender has been built.
 */
#include "avatar/rig/AvatarManager.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "ui/drag/DragMoveDecorationObject.h"
#include "ui/drag/DragRotateDecorationObject.h"
#include "ui/drag/DragScaleDecorationObject.h"

namespace Lumo {

DESCRIBE(AvatarManager, CommonBehaviour) {
    MEMBERS(_avatarMale, _avatarFeMale, _avatarParentTransform, _defaultCreateCount, _expandCreateCount);
}

void AvatarManager::OnCreated() {
    PersistentSingleton::OnCreated();
    // An instance that is not the registered one stops here, or it would fill pools of its own.
    if (Instance() != this) return;
    Fill(_avatarMalePool, _avatarMale);
    Fill(_avatarFeMalePool, _avatarFeMale);
}

AvatarHandle AvatarManager::GetAvatar(Gender gender) {
    if (gender == Gender::None) return nullptr;
    return (gender == Gender::Male ? _avatarMalePool : _avatarFeMalePool).Take();
}

void AvatarManager::Reset() {
    _avatarMalePool.Reset();
    _avatarFeMalePool.Reset();
}

const std::vector<int>& AvatarManager::DefaultOutfit(Gender gender) const {
    static const std::vector<int> none;
    const auto found = _defaultOutfits.find(gender);
    return found == _defaultOutfits.end() ? none : found->second;
}

void AvatarManager::Fill(Pool& pool, std::shared_ptr<const Template> rig) {
    pool.InitializeCreateCount = _defaultCreateCount;
    pool.ExpandCreateCount = _expandCreateCount;
    pool.OnTakeWrapper = [](const AvatarHandle& handle) { handle->Value()->SetAvatarControllerWrapper(handle); };
    pool.OnRelease = [this](const Ref<AvatarController>& released) { PutAway(*released); };
    pool.OnObjectDestroy = [](const Ref<AvatarController>& spare) { spare->GetNode().Destroy(); };
    pool.SetOnCreate([this, rig = std::move(rig)] {
        Ref<AvatarController> created = rig->Instantiate(&GetNode()).Get<AvatarController>();
        const AvatarPartsController& parts = created->PartsController();
        // try_emplace keeps the entry of the first rig and ignores later ones. The key is the
        // gender that the rig itself reports, not the pool it was built for.
        _defaultOutfits.try_emplace(parts.Gender(), parts.DefaultOutfit());
        PutAway(*created);
        return created;
    });
}

void AvatarManager::PutAway(AvatarController& rig) {
    rig.DragMoveObject->Initialized();
    rig.DragScaleObject->Initialized();
    rig.DragRotateObject->Initialized();
    rig.RemoveAllParts();
    rig.GetNode().SetActive(false);
    rig.GetNode().SetParent(_avatarParentTransform);
}

}  // namespace Lumo
