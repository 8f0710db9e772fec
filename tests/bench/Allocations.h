#pragma once

#include <cstddef>

/// Counts the allocations made through `new` while a `Counting` lives. The whole program's `operator new` goes
/// through here, so the count covers our code and the standard library's on its behalf.
namespace Bench::Allocations {

class Counting {
public:
    Counting();
    ~Counting();
    Counting(const Counting&) = delete;

    size_t Count() const;

private:
    size_t _start;
};

}  // namespace Bench::Allocations
