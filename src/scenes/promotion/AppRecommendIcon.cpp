/*
 * Cycles one icon through the recommended applications, fading between them. The loop sets a
 * picture, waits, starts a fade and swaps the picture while the icon is transparent. The index of
 * the last row found is kept, so that a press opens the store page of what is on show.
 */
#include "scenes/promotion/AppRecommendIcon.h"

#include "core/Waits.h"
#include "data/tables/ServiceRows.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "platform/Device.h"
#include "scenes/promotion/AppRecommendUtility.h"

namespace Lumo {

DESCRIBE(AppRecommendIcon, CommonBehaviour) {
    MEMBERS(_appRecommendBg, _appIconImage);
}

void AppRecommendIcon::OnCreated() {
    _appRecommendBg->SetActive(false);
}

Routine AppRecommendIcon::AppRecommendProcess() {
    _isLoop = true;
    // The last loop may have been stopped in the middle of a fade.
    _appIconImage->SetColor(Color::White());
    const int count = static_cast<int>(AppRecommendUtility::GetAppRecommendIndexList().size());
    // Counts from 1 and wraps after the last: with 3 rows it runs 1, 2, 3, 1. An empty table keeps
    // asking for row 1, finds none and leaves the icon hidden.
    for (int index = 1;; index = index < count ? index + 1 : 1) {
        SetAppRecomment(index);
        if (!_isLoop) co_return;
        co_await WaitSecond::Get(ShowSeconds);
        co_await TweenAlpha();
        // The fade takes 0.4 s out and 0.4 s back, and TweenAlpha returns after one frame. This
        // wait therefore ends near the transparent middle, where the next picture goes in.
        co_await WaitSecond::Get(FadeSeconds);
    }
}

void AppRecommendIcon::Stop() {
    Tweens::Clear(appRecommentTween);
    _isLoop = false;
}

Routine AppRecommendIcon::TweenAlpha() {
    Tweens::Clear(appRecommentTween);
    appRecommentTween = &Tweens::Alpha(_appIconImage->GetNode(), 0, FadeSeconds).SetLoop(Tween::Loop::PingPong, 2);
    co_await Wait::NextFrame();
}

void AppRecommendIcon::SetAppRecomment(int index) {
    const AppRecommendCSVData* row = AppRecommendUtility::GetAppRecommendInfo(index);
    if (!row) return;
    _appRecommendIndex = row->Index;
    _appIconImage->SetSprite(AppRecommendUtility::GetAppRecommendThumbnail(row->Index));
    _appRecommendBg->SetActive(true);
}

void AppRecommendIcon::OpenStorePage() const {
    if (const AppRecommendCSVData* row = AppRecommendUtility::GetAppRecommendInfo(_appRecommendIndex))
        Platform::Device::Current().launcher->OpenLink(row->AppUrl());
}

}  // namespace Lumo
