#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CommonBehaviour.h"
#include "data/Enumerations.h"

namespace Engine {
struct Sprite;
}

namespace Lumo {

/// The name of a category in the player's language; empty for anything but a single category.
std::string ConvertPartsName(Parts category);
/// The motion with which an item that covers `parts` is put on.
PartsMotionType ConvertParstMotionType(Parts parts);
/// Tells the analytics that an item of this category and gender was chosen.
void LogEvnet(Parts category, Gender gender);

/// The icon of a category.
struct PartsIconInfo {
    bool operator==(const PartsIconInfo&) const = default;

    Parts PartsType = Parts::None;
    std::shared_ptr<Sprite> EnableButtonSprite;

    REFLECTED_RECORD(PartsIconInfo)
};

/// The categories that one test group is shown, in their order.
struct PartsScrollInfo {
    UIABTestType TestType = UIABTestType::None;
    Parts DefaultSelectParts = Parts::None;
    std::vector<PartsIconInfo> ListInfo;

    REFLECTED_RECORD(PartsScrollInfo)
};

/// The icon sets, which the dress room and the older thumbnail panel share.
class PartsIconSets : public CommonBehaviour {
public:
    /// The first that matches, or null.
    const PartsScrollInfo* GetPartsScrollInfo(UIABTestType testType) const;
    const PartsIconInfo* GetPartsIconInfo(UIABTestType testType, Parts parts) const;

private:
    std::vector<PartsScrollInfo> _listInfo;

    REFLECTED(PartsIconSets)
};

/// Shows and hides a panel of categories.
class SelectCategoryUI : public CommonBehaviour {
public:
    void SetCategoryUI() { GetNode().SetActive(true); }
    void ClearCategoryItemObj();

private:
    std::vector<PartsIconInfo> _icons;
    Parts _category = Parts::None;

    REFLECTED(SelectCategoryUI)
};

}  // namespace Lumo
