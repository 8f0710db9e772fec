#pragma once

#include <vector>

#include "data/Enumerations.h"
#include "studio/page/PhotoStudioMenuScene.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// One tab of the studio's item menu.
class PhotoStudioMenuScrollItem : public CommonBehaviour {
public:
    /// `type` is the number of a `PhotoStudioMenuType`.
    void OnClickSelect(int type);
    /// Shows the mark while the daily advertisement package covers the tab's kind.
    void UpdateNewMark();
    /// None for the characters.
    PurchasePartsType ConvertPhotoStudioMenuType() const;

protected:
    void OnEnabled() override { UpdateNewMark(); }

private:
    PhotoStudioMenuType _menuType = PhotoStudioMenuType::AVATAR;
    /// Hidden by every tap.
    std::vector<Ref<Node>> _objs;
    Ref<Image> _newMarkImage;

    REFLECTED(PhotoStudioMenuScrollItem)
};

}  // namespace Lumo
