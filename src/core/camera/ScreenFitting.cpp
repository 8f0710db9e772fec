/*
 * Fits pictures to the shape of the screen: a banner strip, rectangles anchored to the safe area,
 * and a smoothed frame time turned into text.
 */
#include "core/camera/ScreenFitting.h"

#include <fmt/format.h>

#include "core/Waits.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/WidgetRect.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Lumo {

DESCRIBE(LetterBox, CommonBehaviour) {
    MEMBERS(_bannerBGImage, _letterBoxTopImage, EnableBannerBG);
}

void LetterBox::OnStarted() {
    // Width over height, so 1080 by 1920 gives exactly 0.5625 and passes, while 1080 by 2400 gives
    // 0.45 and turns EnableBannerBG into a no-op.
    _isBannerBGValid = Screen::Size().x / Screen::Size().y >= 0.5625f;
    _bannerBGImage->SetEnabled(false);
}

void LetterBox::EnableBannerBG(bool enable) {
    if (!_isBannerBGValid) return;
    _bannerBGImage->SetEnabled(enable);
    _letterBoxTopImage->SetColor(enable ? _bannerBGImage->GetColor() : Color::Black());
}

DESCRIBE(SafeAreaFitter, CommonBehaviour) {
    MEMBERS(_fitRects, SetSafeArea);
}

void SafeAreaFitter::SetSafeArea() {
    // Anchors are fractions of the screen, hence the division by its size.
    const Rect area = Screen::SafeArea();
    for (WidgetRect* rect : _fitRects)
        if (rect) rect->SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
}

DESCRIBE(FPSDisplay, CommonBehaviour) {
    MEMBERS(txt);
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time: from 0, steady frames of 20 ms give 2,
    // then 3.8.
    deltaTime += (Time::RealDelta() - deltaTime) * 0.1f;
}

Routine FPSDisplay::Show() {
    while (true) {
        co_await WaitSecond::Get(1);
        txt->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
    }
}

}  // namespace Lumo
