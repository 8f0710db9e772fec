/*
 * Holds what the dress room knows about each category: its name, its analytics word, its icon and
 * the motion for putting an item on. The free functions work from a fixed table or a switch, while
 * the icons come from sets stored with the scene component. Names and events need a single
 * category, but the motion also accepts a combination of parts.
 */
#include "avatar/dress_room/Categories.h"

#include "data/text/LanguageUtility.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Lumo {
namespace {

struct Category {
    Parts parts;
    const char* nameKey;
    /// How the names of its analytics events end.
    const char* eventWord;
};

constexpr Category AllCategories[] = {
    {Parts::SkinColor, "PARTS_N", ""},
    {Parts::Hair, "PARTS_H", "Hair"},
    {Parts::Face, "PARTS_F", "Face"},
    {Parts::Eyes, "PARTS_E", "Eyes"},
    {Parts::EyesBrow, "PARTS_Y", "EyesBrow"},
    {Parts::Mouth, "PARTS_U", "Mouth"},
    {Parts::Jacket, "PARTS_J", "Jacket"},
    {Parts::Pants, "PARTS_P", "Pants"},
    {Parts::Shoes, "PARTS_S", "Shoes"},
    {Parts::Set, "PARTS_T", "Set"},
    {Parts::HairAccessory, "PARTS_I", "HairAcc"},
    {Parts::EyeGlasses, "PARTS_G", "Glass"},
    {Parts::Necklace, "PARTS_K", "Necklace"},
    {Parts::EarRing, "PARTS_R", "Earing"},
    {Parts::Hand, "PARTS_A", "Hand"},
    {Parts::Bag, "PARTS_B", "Bag"},
};

// Compares whole values, not single flags, so `Jacket | Pants` finds no entry even though both
// parts are in the table.
const Category* Find(Parts parts) {
    for (const Category& category : AllCategories)
        if (category.parts == parts) return &category;
    return nullptr;
}

}  // namespace

DESCRIBE_RECORD(PartsIconInfo) {
    MEMBERS(PartsType, EnableButtonSprite);
}

DESCRIBE_RECORD(PartsScrollInfo) {
    MEMBERS(TestType, DefaultSelectParts, ListInfo);
}

DESCRIBE(PartsIconSets, CommonBehaviour) {
    MEMBERS(_listInfo);
}

DESCRIBE(SelectCategoryUI, CommonBehaviour) {
    MEMBERS(_icons, _category, SetCategoryUI, ClearCategoryItemObj);
}

std::string ConvertPartsName(Parts category) {
    // The table gives only a key; the text is looked up on each call and so follows the current
    // language.
    return Find(category) ? LanguageUtility::GetDescription(Find(category)->nameKey) : "";
}

PartsMotionType ConvertParstMotionType(Parts parts) {
    // This test comes first because an item may cover several parts. One that covers `Jacket |
    // Shoes` gets the `Dress` motion here, while the switch below matches only exact values and
    // would give `None`.
    if (Overlap(parts, Parts::Jacket | Parts::Pants)) return PartsMotionType::Dress;
    switch (parts) {
        case Parts::Eyes: return PartsMotionType::Eye;
        case Parts::Shoes: return PartsMotionType::Shoese;
        case Parts::Hand: return PartsMotionType::Hand;
        case Parts::Bag: return PartsMotionType::Bag;
        default: return PartsMotionType::None;
    }
}

void LogEvnet(Parts category, Gender gender) {
    if (!Find(category) || gender == Gender::None) return;
    const std::string prefix = gender == Gender::Female ? "character_costume_female_" : "character_costume_male_";
    // The event is found by its name: `Hair` for a female character gives
    // "character_costume_female_Hair". The words in the table must therefore match the enumerators
    // exactly, odd spellings included. A name that matches none logs nothing.
    if (const auto event = ParseEnum<AnalyticsEvent>(prefix + Find(category)->eventWord))
        AnalyticsEventLog::LogEvent(*event);
}

// The pointer leads into `_listInfo`, so it must not be kept beyond a change to that list.
const PartsScrollInfo* PartsIconSets::GetPartsScrollInfo(UIABTestType testType) const {
    for (const PartsScrollInfo& set : _listInfo)
        if (set.TestType == testType) return &set;
    return nullptr;
}

// Searches only the first set of that test type; an icon missing there is not looked for in later
// sets.
const PartsIconInfo* PartsIconSets::GetPartsIconInfo(UIABTestType testType, Parts parts) const {
    if (const PartsScrollInfo* set = GetPartsScrollInfo(testType))
        for (const PartsIconInfo& icon : set->ListInfo)
            if (icon.PartsType == parts) return &icon;
    return nullptr;
}

void SelectCategoryUI::ClearCategoryItemObj() {
    _category = Parts::None;
    GetNode().SetActive(false);
}

}  // namespace Lumo
