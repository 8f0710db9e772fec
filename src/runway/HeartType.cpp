/*
 * Gives the image a random sprite from the list and resizes it to match, or leaves it untouched
 * when the list is empty.
 */
#include "runway/HeartType.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/widgets/graphics/Image.h"

namespace Lumo {

DESCRIBE(HeartType, CommonBehaviour) {
    MEMBERS(_heartImage, _heartSprites);
}

void HeartType::SetHeartSprite() {
    if (_heartSprites.empty()) return;
    _heartImage->SetSprite(_heartSprites[Random::Range(0, static_cast<int>(_heartSprites.size()))]);
    _heartImage->SizeToSprite();
}

}  // namespace Lumo
