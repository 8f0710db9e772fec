#pragma once

#include "engine/Math.h"

/// The game's own classes. They use the engine's names unqualified.
namespace Lumo {
using namespace Engine;
}
