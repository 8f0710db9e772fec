#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Calls `body` with 0 to `count` - 1 on all cores, and afterwards throws the first exception that it raised.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace Bake
