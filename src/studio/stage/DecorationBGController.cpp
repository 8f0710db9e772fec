#include "studio/stage/DecorationBGController.h"

#include "data/saves/OffLineDataManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/DecorationItemUtility.h"
#include "ui/hub/BackgroundPatten.h"

namespace Lumo {

namespace {

/// Centres the picture so that it covers `view`, at `leastScale` or more. Its size is fixed rather than anchored, so
/// that a capture of another shape crops it and does not stretch it.
void Cover(Image& image, const std::shared_ptr<Sprite>& picture, Vec2 view, float leastScale) {
    const Vec2 needed = view / picture->size;
    image.SetSprite(picture);
    image.SetColor(Color::White());
    image.GetRect().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    image.GetRect().SetSizeDelta(picture->size * std::max({needed.x, needed.y, leastScale}));
}

}  // namespace

DESCRIBE(DecorationBGController, CommonBehaviour) {
    MEMBERS(_bgImage, _defaultBGImage, _mainbgSprite);
}

void DecorationBGController::OnCreated() {
    SceneSingleton::OnCreated();
    ShowMainBG();
}

void DecorationBGController::InitBG() {
    _itemIndex = 0;
    _isCustomBG = false;
    _bgImage->SetEnabled(false);
    _defaultBGImage->SetEnabled(true);
}

void DecorationBGController::SetBG(int index, bool isCustomBG) {
    const std::shared_ptr<Sprite> picture = isCustomBG
                                                ? OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(index)
                                                : DecorationItemUtility::GetBGSprite(index);
    if (!picture) return ShowMainBG();
    _itemIndex = index;
    _isCustomBG = isCustomBG;
    _bgImage->SetEnabled(isCustomBG);
    _defaultBGImage->SetEnabled(!isCustomBG);
    // A custom picture is one screen; the catalogue's and the main one are composed in canvas units, with room to
    // spare.
    Cover(isCustomBG ? *_bgImage : *_defaultBGImage, picture, GetRect().Size(), isCustomBG ? 0 : 1);
}

void DecorationBGController::PhotoStudioOutBg() {
    ShowMainBG();
    if (const auto pattern = BackgroundPatten::Instance()) pattern->PlayPatten(true);
}

void DecorationBGController::ForgetCustomBG(int index) {
    if (_isCustomBG && _itemIndex == index) ShowMainBG();
}

void DecorationBGController::OnRectChanged() {
    if (_isCustomBG || _itemIndex != 0) return SetBG(_itemIndex, _isCustomBG);
    if (_mainbgSprite) Cover(*_defaultBGImage, _mainbgSprite, GetRect().Size(), 1);
}

void DecorationBGController::ShowMainBG() {
    InitBG();
    OnRectChanged();
}

}  // namespace Lumo
