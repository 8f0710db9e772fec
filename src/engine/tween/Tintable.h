#pragma once

#include "engine/Math.h"

namespace Engine {

/// A component whose colour the alpha and colour tweens can change: an image, a text, a renderer.
class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;

protected:
    ~Tintable() = default;
};

/// A component that fades everything below it: a group of widgets.
class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

}  // namespace Engine
