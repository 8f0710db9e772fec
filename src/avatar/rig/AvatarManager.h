#pragma once

#include <map>
#include <memory>
#include <vector>

#include "avatar/rig/AvatarController.h"
#include "core/Singletons.h"

namespace Engine {
class Template;
}

namespace Lumo {

/// Keeps ready rigs of both genders for the whole run.
class AvatarManager : public PersistentSingleton<AvatarManager> {
public:
    /// An inactive rig that wears nothing, to be given back with its `ReleaseObject`. Null for no gender.
    AvatarHandle GetAvatar(Gender gender);
    /// Discards spare rigs.
    void Reset();
    /// What a rig of that gender wears where nothing else is asked of it; empty for no gender.
    const std::vector<int>& DefaultOutfit(Gender gender) const;

protected:
    void OnCreated() override;

private:
    using Pool = ObjectPool<Ref<AvatarController>>;

    void Fill(Pool& pool, std::shared_ptr<const Template> rig);
    void PutAway(AvatarController& rig);

    std::shared_ptr<const Template> _avatarMale, _avatarFeMale;
    Ref<Node> _avatarParentTransform;
    int _defaultCreateCount = 2;
    int _expandCreateCount = 1;
    Pool _avatarMalePool, _avatarFeMalePool;
    /// Read from the first rig of each gender that the pools make.
    std::map<Gender, std::vector<int>> _defaultOutfits;

    REFLECTED(AvatarManager)
};

}  // namespace Lumo
