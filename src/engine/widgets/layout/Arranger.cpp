#include "engine/widgets/layout/Arranger.h"

#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/ChildLayouts.h"

namespace Engine {
namespace {

/// Layouts that depend on each other need a pass for each level; two that contradict each other never settle.
constexpr int MaxPasses = 10;

struct Arrangers : System {
    std::vector<Ref<Arranger>> created;
};

}  // namespace

void Arranger::SettleAll() {
    auto& all = World::Use<Arrangers>().created;
    std::erase_if(all, [](const Ref<Arranger>& arranger) { return !arranger; });
    bool changed = true;
    for (int pass = 0; changed && pass < MaxPasses; ++pass) {
        changed = false;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i] && all[i]->IsRunning()) changed |= all[i]->Arrange();
        }
    }
}

void Arranger::OnCreated() {
    World::Use<Arrangers>().created.emplace_back(this);
}

DESCRIBE(FitContent, Arranger) {
    MEMBERS(_width, _height, _extra);
}

bool FitContent::Arrange() {
    // A layout's node often has an image as well, which is only its background.
    Measurable* content = RunningOn<ChildLayout>(GetNode());
    if (!content) content = Get<Measurable>();
    if (!content) return false;

    const Vec2 preferred = content->PreferredSize() + _extra;
    const Vec2 present = GetRect().Size();
    const Vec2 size(_width ? preferred.x : present.x, _height ? preferred.y : present.y);
    if (glm::length(size - present) < 0.01f) return false;
    GetRect().SetSize(size);
    return true;
}

}  // namespace Engine
