/*
 * Keeps the surface's measurements in one record that `Set` replaces whole and the getters read
 * afresh on each call.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct {
    int width = 720, height = 1280;
    float dpi = 160;
    Rect safeArea;
} screen;

}  // namespace

void Screen::Set(int width, int height, float dpi, Rect safeArea) {
    // Neither side is ever held below one pixel: a size of 0 x 600 becomes 1 x 600.
    screen = {std::max(width, 1), std::max(height, 1), dpi, safeArea};
}

int Screen::Width() {
    return screen.width;
}

int Screen::Height() {
    return screen.height;
}

Vec2 Screen::Size() {
    return {screen.width, screen.height};
}

float Screen::Dpi() {
    return screen.dpi;
}

Rect Screen::SafeArea() {
    if (screen.safeArea.width > 0 && screen.safeArea.height > 0) return screen.safeArea;
    return {0, 0, Size().x, Size().y};
}

}  // namespace Engine
