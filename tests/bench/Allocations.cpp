/*
 * Replaces the program's operator new and delete so that allocations can be counted. Each form of
 * new ends in Allocate, which adds to one running total while at least one Counting lives, and
 * each form of delete ends in free. A Counting remembers the total at its start and reports the
 * difference, so several may overlap.
 */
#include "tests/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench::Allocations {
namespace {

// Both are initialised at compile time, so a new that runs during the start of the program finds
// them ready. The total is never reset, as that would upset a Counting that is still alive.
std::atomic<size_t> allocations{0};
std::atomic<int> counters{0};

void* Allocate(size_t size, size_t alignment) {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
    // new must return a usable pointer even for zero bytes, while malloc(0) may return null, which
    // would be taken for a lack of memory.
    if (size == 0) size = 1;
    // aligned_alloc wants a multiple of the alignment, so 100 bytes aligned to 64 become 128.
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

Counting::Counting() : _start(allocations.load()) {
    counters.fetch_add(1);
}

Counting::~Counting() {
    counters.fetch_sub(1);
}

// Allocations of all threads count, and freeing takes nothing away: a total that went from 10 to
// 13 gives 3.
size_t Counting::Count() const {
    return allocations.load() - _start;
}

}  // namespace Bench::Allocations

using Bench::Allocations::Allocate;

void* operator new(size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](size_t size) {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new(size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<size_t>(alignment));
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<size_t>(alignment));
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
// free takes memory from malloc and aligned_alloc alike, so size and alignment are not needed.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
// Turns the exception into null, since one that left a noexcept function would end the program.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, alignof(std::max_align_t));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size, static_cast<size_t>(alignment));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    return operator new(size, alignment, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
