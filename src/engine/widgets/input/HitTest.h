#pragma once

#include "engine/Math.h"

namespace Engine {

class Camera;
class Node;

struct Hit {
    /// Null when nothing was hit.
    Node* node = nullptr;
    /// Null for the overlay.
    Camera* camera = nullptr;
};

/// Finds, among the widgets that take hits, the one drawn last at `screenPoint`.
Hit HitTest(Vec2 screenPoint);

}  // namespace Engine
