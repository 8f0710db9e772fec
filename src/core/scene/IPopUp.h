#pragma once

#include <vector>

#include "core/Lumo.h"
#include "engine/reflect/Object.h"

namespace Engine {
class Canvas;
class Node;
}  // namespace Engine

namespace Lumo {

struct IPopUpBase {
    virtual ~IPopUpBase() = default;
};

/// Something that stands on the scene's pop-up stack while it is open, and that the back key asks to close.
struct IPopUp : IPopUpBase {
    virtual const std::vector<Ref<Canvas>>& canvas() const = 0;
    virtual const std::vector<Ref<Node>>& cameraDependencyObjectList() const = 0;
    virtual void AddPopUpIInterface() = 0;
    virtual void RemovePopUpIInterface() = 0;
    /// The back key passes false. A pop-up that must be answered stays open.
    virtual void ClosePopUp(bool isUnconditional) = 0;
    /// Whether it is drawn over every pop-up that is not, as the message box is. The stack keeps the order that the
    /// player sees: one that opens while such a pop-up stands goes beneath it, so that the back key reaches what is on
    /// top.
    virtual bool IsOverPopUps() const { return false; }
};

struct IAppearDisappearBase {
    virtual ~IAppearDisappearBase() = default;
};

/// A sliding panel, known to the scene while it is shown.
struct IAppearDisappearObject : IAppearDisappearBase {
    virtual float DurationTime() const = 0;
    virtual void AddInterface() = 0;
    virtual void RemoveInterface() = 0;
    virtual void DisAppear(bool isUnconditional) = 0;
};

}  // namespace Lumo
