#pragma once

#include <bit>

#include "engine/reflect/Enum.h"

// The enumerations that several features share. Tables hold their names and save files their numbers, so neither may
// change.
namespace Lumo {

/// Of an avatar, or of the avatars that a catalogue row is for.
enum class Gender { None, Male, Female };
DESCRIBE_ENUM(Gender, None, Male, Female)

/// The categories of the dress room, as bits.
enum class Parts {
    None = 0,
    SkinColor = 1,
    Hair = 2,
    Face = 4,
    Eyes = 8,
    EyesBrow = 16,
    Mouth = 32,
    Jacket = 64,
    Pants = 128,
    Shoes = 256,
    Set = 512,
    HairAccessory = 1024,
    EyeGlasses = 2048,
    Necklace = 4096,
    EarRing = 8192,
    Hand = 16384,
    Bag = 32768
};
DESCRIBE_ENUM(Parts, None, SkinColor, Hair, Face, Eyes, EyesBrow, Mouth, Jacket, Pants, Shoes, Set, HairAccessory,
              EyeGlasses, Necklace, EarRing, Hand, Bag)

constexpr Parts operator|(Parts a, Parts b) {
    return static_cast<Parts>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Parts operator&(Parts a, Parts b) {
    return static_cast<Parts>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool Overlap(Parts a, Parts b) {
    return (a & b) != Parts::None;
}
/// Exactly one of the sixteen categories. An item with any other value is a set.
constexpr bool IsSingleCategory(Parts parts) {
    return std::has_single_bit(static_cast<unsigned>(parts)) && parts > Parts::None && parts <= Parts::Bag;
}

/// How a catalogue row is obtained.
enum class PurchaseType { None, Free, AD, Package, Reward, ADPackage };
DESCRIBE_ENUM(PurchaseType, None, Free, AD, Package, Reward, ADPackage)

/// The kinds of content that a package opens.
enum class PurchasePartsType {
    None,
    All,
    Hair,
    Face,
    Eyes,
    EyesBrow,
    Mouth,
    Jacket,
    Pants,
    Shoes,
    Set,
    HairAccessory,
    EyeGlasses,
    Necklace,
    EarRing,
    Hand,
    Bag,
    SkinColor,
    BG,
    UI,
    SpeechBubble,
    Motion
};
DESCRIBE_ENUM(PurchasePartsType, None, All, Hair, Face, Eyes, EyesBrow, Mouth, Jacket, Pants, Shoes, Set, HairAccessory,
              EyeGlasses, Necklace, EarRing, Hand, Bag, SkinColor, BG, UI, SpeechBubble, Motion)

/// How the dress room frames the avatar for a category.
enum class ZoomType { None, Upper, Lower };
DESCRIBE_ENUM(ZoomType, None, Upper, Lower)

/// The motion that plays when an item is put on.
enum class PartsMotionType { None, Eye, Dress, Shoese, Hand, Bag };
DESCRIBE_ENUM(PartsMotionType, None, Eye, Dress, Shoese, Hand, Bag)

/// How high a pair of shoes lifts the avatar.
enum class PartsHeightType { Default, A };
DESCRIBE_ENUM(PartsHeightType, Default, A)

/// A background, a sticker or a speech bubble.
enum class DecorationItemType { None, BG, UI, Speech_Bubble };
DESCRIBE_ENUM(DecorationItemType, None, BG, UI, Speech_Bubble)

/// The pages of the hub, from left to right.
enum class MainType { Shop, DressRoom, Main, Runway, Deco };
DESCRIBE_ENUM(MainType, Shop, DressRoom, Main, Runway, Deco)

/// The kinds of note in a show.
enum class NoteTypeEnum { None, Walking, Camera, Heart };
DESCRIBE_ENUM(NoteTypeEnum, None, Walking, Camera, Heart)

/// How a reminder finds its time.
enum class LocalPushType { None, DateTIme, LastLoginDayCheck, FirstLoginDayCheck };
DESCRIBE_ENUM(LocalPushType, None, DateTIme, LastLoginDayCheck, FirstLoginDayCheck)

/// The languages. Max is their count, and also stands for none.
enum class LanguageType {
    Korean,
    English,
    Japanese,
    Indonesian,
    ChineseSimplified,
    ChineseTraditional,
    Portuguese,
    Spanish,
    Russian,
    Thai,
    French,
    German,
    Italian,
    Turkish,
    Vietnamese,
    Max
};
DESCRIBE_ENUM(LanguageType, Korean, English, Japanese, Indonesian, ChineseSimplified, ChineseTraditional, Portuguese,
              Spanish, Russian, Thai, French, German, Italian, Turkish, Vietnamese, Max)

/// A player's test group.
enum class ABTestType { None, Type_A, Type_B, Type_C, Type_D, Type_E, Type_F, Max };
DESCRIBE_ENUM(ABTestType, None, Type_A, Type_B, Type_C, Type_D, Type_E, Type_F, Max)

/// A player's test group for the interface.
enum class UIABTestType { None, UI_Type_A, UI_Type_B, UI_Type_C, Max };
DESCRIBE_ENUM(UIABTestType, None, UI_Type_A, UI_Type_B, UI_Type_C, Max)

}  // namespace Lumo
