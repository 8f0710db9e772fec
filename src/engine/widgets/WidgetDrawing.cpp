#include "engine/widgets/WidgetDrawing.h"

#include <vector>

#include "engine/render/Batcher.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

constexpr float FaintestAlpha = 0.5f / 255;

/// The running widgets of one node. They are kept on a shared stack, so that a frame allocates nothing.
class NodeWidgets {
public:
    explicit NodeWidgets(const Node& node) : _begin(Stack().size()) {
        for (Component* component : node.Components()) {
            if (!component->IsRunning() || component == node.GetRect()) continue;
            if (auto* widget = dynamic_cast<Widget*>(component)) Stack().push_back(widget);
        }
        _end = Stack().size();
    }
    ~NodeWidgets() { Stack().resize(_begin); }

    Color Shade(Color tint) const {
        ForEach([&](Widget& widget) { tint = tint * widget.Shade(); });
        return tint;
    }

    /// Returns how many clips were pushed.
    int Confine(Batcher& batcher) const {
        int pushed = 0;
        ForEach([&](Widget& widget) { pushed += widget.Confine(batcher); });
        return pushed;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t i = _begin; i < _end; ++i) visit(*Stack()[i]);
    }

private:
    static std::vector<Widget*>& Stack() {
        static std::vector<Widget*> stack;
        return stack;
    }

    size_t _begin, _end;
};

void Pop(Batcher& batcher, int count) {
    while (count-- > 0) batcher.Pop();
}

void DrawBranch(const Node& node, WidgetPainter painter) {
    const NodeWidgets widgets(node);
    painter.tint = widgets.Shade(painter.tint);
    if (painter.tint.a < FaintestAlpha || node.LocalScale().x == 0 || node.LocalScale().y == 0) return;

    widgets.ForEach([&](Widget& widget) { widget.Draw(painter); });
    const int pushed = widgets.Confine(painter.batcher);
    if (!painter.batcher.IsClippedAway()) {
        for (const Node* child : node.Children()) {
            if (child->IsActive() && !child->Get<Canvas>()) DrawBranch(*child, painter);
        }
    }
    Pop(painter.batcher, pushed);
    widgets.ForEach([&](Widget& widget) { widget.DrawOver(painter); });
}

/// Takes on the tints and masks from the root down to `node`. Returns how many clips were pushed.
int Inherit(const Node* node, WidgetPainter& painter) {
    if (!node) return 0;
    const int pushed = Inherit(node->Parent(), painter);
    const NodeWidgets widgets(*node);
    painter.tint = widgets.Shade(painter.tint);
    return pushed + widgets.Confine(painter.batcher);
}

}  // namespace

void DrawWidgets(const Node& canvasNode, Batcher& batcher, float pixelsPerWorldUnit) {
    WidgetPainter painter{batcher, pixelsPerWorldUnit};
    const int pushed = Inherit(canvasNode.Parent(), painter);
    if (!batcher.IsClippedAway()) DrawBranch(canvasNode, painter);
    Pop(batcher, pushed);
}

}  // namespace Engine
