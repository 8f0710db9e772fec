#pragma once

#include "core/Singletons.h"

namespace Engine {
class Image;
}

namespace Lumo {

/// Moves the hub's topmost panels out of the way of a banner.
class BannerAdVerticalLayoutController : public SceneSingleton<BannerAdVerticalLayoutController> {
public:
    void EnableOffset(bool enable);
    bool IsEnable() const { return _isEnable; }

private:
    std::vector<Ref<Node>> _bannerPlaceholders;
    Ref<Image> _bannerBackground;
    Ref<WidgetRect> _shopPanel, _contentsPanel, _contentsGradePanel, _customBGBackButton;
    bool _isEnable = false;

    REFLECTED(BannerAdVerticalLayoutController)
};

}  // namespace Lumo
