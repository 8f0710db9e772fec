#pragma once

#include <memory>

#include "core/Singletons.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Lumo {

/// What lies behind the whole hub: the main background or, in the studio, the one that the player chose.
class DecorationBGController : public SceneSingleton<DecorationBGController> {
public:
    /// One that has no picture gives the main background.
    void SetBG(int index, bool isCustomBG);
    /// Forgets the choice. The default image keeps its picture.
    void InitBG();
    /// Gives the hub its background and its pattern back.
    void PhotoStudioOutBg();
    /// The main background in place of custom background `index`, when the stage shows that one.
    void ForgetCustomBG(int index);

    /// 0 for the main background.
    int BGItemIndex() const { return _itemIndex; }
    bool IsCustomBG() const { return _isCustomBG; }

protected:
    void OnCreated() override;
    /// The picture shown covers the stage again when the window takes another shape.
    void OnRectChanged() override;

private:
    void ShowMainBG();

    /// For custom pictures; the other shows the main background and the catalogue's.
    Ref<Image> _bgImage, _defaultBGImage;
    std::shared_ptr<Sprite> _mainbgSprite;
    int _itemIndex = 0;
    bool _isCustomBG = false;

    REFLECTED(DecorationBGController)
};

}  // namespace Lumo
