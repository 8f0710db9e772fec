/*
 * Switches the thumbnail panel between its lists. SetThumbnailUI hides the list that is open,
 * makes the panel visible, loads the new list and shows it. The open type is cleared on closing,
 * while the last request is kept separately, so that the panel can be reopened with it. Each list
 * is a singleton that is looked up when needed and may be null.
 */
#include "studio/thumbnails/ThumbnailUI.h"

#include "avatar/characters/CharacterScrollController.h"
#include "avatar/dress_room/PartsTypeListScrollController.h"
#include "core/CommonUtility.h"
#include "engine/reflect/Describe.h"
#include "studio/thumbnails/DecorationCharacterController.h"
#include "studio/thumbnails/DecorationThumbnailScrollController.h"
#include "studio/thumbnails/ThumbnailScrollController.h"

namespace Lumo {

namespace {

/// How far the panel rises for the list of setups.
constexpr float SetupListY = 317;

// Null means either that the type has no list or that its list is not there; callers treat both
// alike. Parts, bubbles, 2D decorations and motions share one grid, which is reloaded for each.
Component* ListOf(ThumbnailType type) {
    switch (type) {
        case ThumbnailType::Parts:
        case ThumbnailType::SpeechBubble:
        case ThumbnailType::Decoration_2D:
        case ThumbnailType::Motion: return ThumbnailScrollController::Instance();
        case ThumbnailType::BG: return ThumbnailBigScrollController::Instance();
        case ThumbnailType::Character: return CharacterScrollController::Instance();
        case ThumbnailType::DecorationSave: return DecorationThumbnailScrollController::Instance();
        default: return nullptr;
    }
}

void ShowList(ThumbnailType type, bool show) {
    if (const Component* list = ListOf(type)) list->GetNode().SetActive(show);
}

}  // namespace

DESCRIBE(ThumbnailUI, PopUp) {
    MEMBERS(_bgBackButtonObject, _partsTypeListController, SetThumbnailUI, OnClickClose);
}

void ThumbnailUI::OnCreated() {
    SceneSingleton::OnCreated();
    // A choice in the list of part types goes through the whole switch again, with the chosen
    // gender and part.
    PartsTypeListScrollItem::Chosen.Add(
        this, [this](Gender gender, Parts parts) { SetThumbnailUI(ThumbnailType::Parts, gender, parts); });
}

void ThumbnailUI::SetThumbnailUI(ThumbnailType type, Gender gender, Parts parts) {
    // This must run while the type is still the old one, since it hides the list by that type.
    DisAppearAction();
    _type = _prevType = type;
    _prevGender = gender;
    _prevParts = parts;
    // The lists are created when the panel first shows.
    SetVisible(true);
    if (_partsTypeListController) {
        _partsTypeListController->GetNode().SetActive(type == ThumbnailType::Parts);
        // The list of part types returns the part to load, which may differ from the one asked
        // for. The remembered part stays the one that was asked for.
        if (type == ThumbnailType::Parts) parts = _partsTypeListController->LoadData(gender, parts);
    }
    LoadList(gender, parts);
    AppearAction();
}

void ThumbnailUI::LoadList(Gender gender, Parts parts) const {
    // This check covers the instances used without a test below, because both switches map a type
    // to the same list.
    if (!ListOf(_type)) return;
    switch (_type) {
        case ThumbnailType::Parts: return ThumbnailScrollController::Instance()->LoadData(_type, gender, parts);
        case ThumbnailType::BG: return ThumbnailBigScrollController::Instance()->LoadData(_type);
        case ThumbnailType::Character: return CharacterScrollController::Instance()->LoadData();
        case ThumbnailType::DecorationSave: return DecorationThumbnailScrollController::Instance()->LoadData();
        // Motions, bubbles and 2D decorations end here, and load without a gender or part.
        default: return ThumbnailScrollController::Instance()->LoadData(_type, Gender::None, Parts::None);
    }
}

void ThumbnailUI::SetPrevThumbnailUI() {
    using enum ThumbnailType;
    // After motions the characters open; after backgrounds the backgrounds open again. This works
    // on a closed panel because closing clears only the current type.
    const bool isReplaced = _prevType == Parts || _prevType == Motion || _prevType == DecorationSave;
    SetThumbnailUI(isReplaced ? Character : _prevType, _prevGender, _prevParts);
}

void ThumbnailUI::AppearAction() {
    Vec3 position = GetNode().LocalPosition();
    // The height is set on each opening, so the rise for the setups does not carry over to the
    // next list.
    position.y = _type == ThumbnailType::DecorationSave ? SetupListY : 0;
    GetNode().SetLocalPosition(position);
    // For parts the back button is left as it is, neither shown nor hidden.
    if (_type != ThumbnailType::Parts) CommonUtility::SetActive(_bgBackButtonObject, true);
    ShowList(_type, true);
    SetVisible(true);
}

void ThumbnailUI::DisAppearAction() {
    SetVisible(false);
    const auto avatar = DecorationCharacterController::Instance();
    if (_type == ThumbnailType::Parts && avatar) avatar->SetEnable(false);
    // The type becomes None as its list is hidden. A second call then finds no list and changes
    // nothing more than the panel's visibility.
    ShowList(std::exchange(_type, ThumbnailType::None), false);
}

}  // namespace Lumo
