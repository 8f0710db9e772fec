/*
 * Runs the editor in which a picked picture becomes a background. OpenController hands over the
 * picture and shows the capture group, and the frame update then keeps the paint button in line
 * with how the picture covers the backing image. Saving starts a capture whose callback records
 * the result, puts it on the stage and closes the editor. While a capture is pending, a second
 * save and the back button do nothing.
 */
#include "studio/background/CustomBGController.h"

#include <algorithm>

#include "data/saves/OffLineDataManager.h"
#include "delivery/analytics/AnalyticsEventLog.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "studio/background/BGColorScrollController.h"
#include "studio/background/CustomBGMoveAndScaleController.h"
#include "studio/pickers/PhotoStudioBgScrollController.h"
#include "studio/stage/DecorationBGController.h"
#include "ui/capture/CaptureScreenShotUtility.h"
#include "ui/messages/MessageBoxUtility.h"

namespace Lumo {

DESCRIBE(CustomBGController, PopUp) {
    MEMBERS(_photostudioGroup, _captureCustomBGGroup, _customBGController, _defaultBG, _bgColorScrollController,
            _colorChangeButton, _colorChangeButtonIcon, _iconEnableSprite, _iconDisableSprite, OnClickSaveCustomBGBtn,
            OnClickBackBtn, OnClickPaintBtn);
}

void CustomBGController::OnCreated() {
    SceneSingleton::OnCreated();
    // The corners are taken once, so the test in OnFrame is against where the backing image lay at
    // creation.
    _defaultBGBounds = _defaultBG->GetRect().WorldCorners();
    _captureCustomBGGroup->SetActive(false);
    _colorChangeButton->GetNode().SetActive(false);
}

void CustomBGController::OnFrame() {
    if (!IsOpen()) return;
    const Rect picture = _customBGController->WolrdRect();
    ChangePaintButtonState(std::all_of(_defaultBGBounds.begin(), _defaultBGBounds.end(),
                                       [&](Vec3 corner) { return picture.Contains(Vec2(corner)); }));
}

void CustomBGController::OpenController(int index, const std::shared_ptr<Sprite>& picture) {
    _customBGIndex = index;
    // Starts from the uncovered state; the next OnFrame disables the button if the picture covers
    // all four corners.
    ChangePaintButtonState(false);
    _customBGController->SetCustomBG(picture);
    ShowAtOnce();
    _captureCustomBGGroup->SetActive(true);
}

void CustomBGController::CloseController() {
    HideAtOnce();
    _captureCustomBGGroup->SetActive(false);
    // A photograph takes tens of megabytes.
    _customBGController->SetCustomBG(nullptr);
    _photostudioGroup->SetActive(true);
}

void CustomBGController::CaptureCustomBG() {
    // exchange returns the old value: the first call sees false and goes on, a second one sees
    // true and leaves.
    if (std::exchange(_isCapturing, true)) return;
    // The editor may be gone when the capture reports, hence the tested Ref. A failed capture
    // shows its error and closes the editor too, without recording anything.
    const auto finish = [editor = Ref(this)](bool success, const std::string& error) {
        if (!editor) return;
        editor->_isCapturing = false;
        success ? editor->UseCapture() : MessageBoxUtility::MessageBoxConfirm(error);
        editor->CloseController();
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalCustomBG(_customBGIndex, finish);
}

void CustomBGController::UseCapture() const {
    // The new entry is recorded and saved before the stage and the list are refreshed.
    OffLineDataManager::Instance().CustomBGInfo().AddCustomBGData(_customBGIndex);
    OffLineDataManager::Instance().SaveCustomBGInfoData();
    DecorationBGController::Instance()->SetBG(_customBGIndex, true);
    PhotoStudioBgScrollController::Instance()->LoadData();
}

void CustomBGController::ChangePaintButtonState(bool covered) {
    // OnFrame calls this every frame, so only a change gets through: a picture that covers the
    // screen for 100 frames sets the button and its icon once.
    if (std::exchange(_prevPaintButtonState, covered) == covered) return;
    _colorChangeButton->SetInteractable(!covered);
    _colorChangeButtonIcon->SetSprite(covered ? _iconDisableSprite : _iconEnableSprite);
}

void CustomBGController::OnClickSaveCustomBGBtn() {
    AnalyticsEventLog::LogEvent(AnalyticsEvent::photostudio_tap_bg_import);
    CaptureCustomBG();
}

void CustomBGController::OnClickBackBtn() {
    // The capture would be of the stage behind the editor.
    if (!_isCapturing) CloseController();
}

void CustomBGController::OnClickPaintBtn() {
    _bgColorScrollController->ActiveController(true);
}

}  // namespace Lumo
