#pragma once

#include <span>
#include <vector>

#include "core/CommonBehaviour.h"

namespace Lumo {

class DecorationUIItemController;

/// Where a new sticker or bubble lands: on the part of the stage that the player sees between the buttons and the
/// sheet, where it covers least of the items already there and of the doll, and never her or his face unless
/// nothing else is free. Positions are local to the stage that holds the items.
class DecorationItemCreatePosition : public CommonBehaviour {
public:
    /// The place that an item takes on an empty stage when the face and the interface leave it free.
    Vec3 CurrentCreatePosition() const { return _createDefaultPosition; }
    /// The place for `item`, whose picture is set, among the items on `stage` that `placed` lists.
    Vec3 NetxtPosition(const DecorationUIItemController& item, const Node& stage,
                       std::span<const Ref<DecorationUIItemController>> placed) const;

private:
    Vec3 _createDefaultPosition{0};
    /// The interface that lies over the stage: what of it shows hides a place.
    std::vector<Ref<WidgetRect>> _coveringRects;
    /// The distance between two places that are tried.
    float _createStep = 8;

    REFLECTED(DecorationItemCreatePosition)
};

}  // namespace Lumo
