#include <malloc.h>

namespace {

// The C library maps a large block by itself only above a threshold, and raises that threshold to the size of each
// mapped block freed, so after the first picture every later one of that size is carved from the heap. Freed there
// between smaller blocks that live on, such a picture is never handed back, and a long session grows by one for each
// picture taken. A fixed threshold keeps every picture, pixel buffer and decoded level of this size and above in a
// mapping of its own, which goes back to the system when it is freed.
constexpr int LargeBlock = 1024 * 1024;

const bool isSet = mallopt(M_MMAP_THRESHOLD, LargeBlock) == 1;

}  // namespace
