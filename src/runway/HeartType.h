#pragma once

#include <memory>
#include <vector>

#include "core/CommonBehaviour.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Lumo {

/// A heart that takes one of its pictures at random each time it appears.
class HeartType : public CommonBehaviour {
public:
    void SetHeartSprite();

protected:
    void OnEnabled() override { SetHeartSprite(); }

private:
    Ref<Image> _heartImage;
    std::vector<std::shared_ptr<Sprite>> _heartSprites;

    REFLECTED(HeartType)
};

}  // namespace Lumo
