#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace Platform {

void GiveBackLargeBlocks() {
    // The threshold is fixed: left to itself, the C library raises it to the size of each mapped block freed, and from
    // then on carves every later picture of that size from the heap, where a long session would keep one for each
    // picture taken.
    constexpr int Largest = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, Largest);
}

}  // namespace Platform
