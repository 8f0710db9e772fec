#pragma once

#include <atomic>
#include <cstddef>

namespace Engine {

/// Counts the objects of one kind that exist now, so that a long session can show that it gives back what it takes.
/// A class derives from `Counted<itself>`.
template <class T>
class Counted {
public:
    static size_t Live() { return _live.load(std::memory_order_relaxed); }

protected:
    Counted() { _live.fetch_add(1, std::memory_order_relaxed); }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { _live.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> _live{0};
};

}  // namespace Engine
