#pragma once

#include <string_view>

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

class Batcher;
class Camera;

/// The sorting layers, in the order they are drawn. A layer's id is its number.
enum class SortingLayer { Background = -1, Default, Forward, Top };
DESCRIBE_ENUM(SortingLayer, Background, Default, Forward, Top)

/// One camera's drawing of one picture.
struct View {
    /// Null in the overlay, which is drawn over all cameras and whose world units are pixels from the lower left.
    const Camera* camera;
    Vec2 pixelSize;
    Mat4 toView, projection;
    Batcher& batcher;
};

/// A place in the order of drawing: by sorting layer, then sorting order, then from far to near.
class Sorted : public Component {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;

    REFLECTED(Sorted)
};

/// Something that cameras draw while it is running. A subclass that overrides the enable steps calls these.
class Drawable : public Sorted {
public:
    /// By default, whether the camera sees the node's layer; never for null, which is the overlay.
    virtual bool IsSeenBy(const Camera* camera) const;
    /// Runs before sorting, for all that the camera sees: the moment to fit the view's size.
    virtual void Prepare(const View&) {}
    /// True for what stands in space and can be hidden by a mesh; false for a canvas, which paints over all that came
    /// before it. Spatial things that follow each other in the order are drawn together, their solid parts first.
    virtual bool IsSpatial() const { return false; }
    /// Whose place in the order it takes, unless it is in a `DrawGroup`.
    virtual const Sorted& SortsAs() const { return *this; }
    /// Among spatial things that are otherwise equal in the order, the higher is drawn later.
    virtual int BlendOrder() const { return 0; }

    /// For a spatial thing: draws what writes depth, and then what goes round it.
    virtual void DrawSolid(const View&) {}
    virtual void DrawOutline(const View&) {}
    /// Draws all the rest. It must not change the tree.
    virtual void Draw(const View& view) = 0;
    /// Runs when the whole view is drawn: the moment to undo what `Prepare` did for this view alone.
    virtual void Finish(const View&) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    REFLECTED(Drawable)
};

/// Sorts all spatial things below it as one, at its own place in the order: an avatar with whatever it wears.
class DrawGroup : public Sorted {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

    REFLECTED(DrawGroup)
};

}  // namespace Engine
