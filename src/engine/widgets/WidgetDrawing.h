#pragma once

namespace Engine {

class Batcher;
class Node;

/// Draws the widgets of the canvas on `canvasNode`, under the tints and masks of the nodes above it.
void DrawWidgets(const Node& canvasNode, Batcher& batcher, float pixelsPerWorldUnit);

}  // namespace Engine
