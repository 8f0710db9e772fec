/*
 * Lets threads draw indices from a shared counter until none are left; an exception does not stop
 * the other calls.
 */
#include "bake/frame/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> errors(count);
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                body(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        // Destroying the threads joins them, so errors is complete before it is read. The calling
        // thread works too, hence the count from 1.
        std::vector<std::jthread> others;
        const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
        for (size_t i = 1; i < threads; i++) others.emplace_back(work);
        work();
    }
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace Bake
