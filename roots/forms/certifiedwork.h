#pragma once

#include "platform/widgets/modalrunner.h"

// The certified solve of either tab, run as the runner's busy work. FLINT and
// Arb keep caches for each thread that computes; the worker frees its own
// before it ends, else every solve would leave them behind.
namespace CertifiedWork {

// Frees the calling thread's caches when it goes, also when the work throws.
struct ThreadCaches {
    ThreadCaches() = default;
    ThreadCaches(const ThreadCaches&) = delete;
    ThreadCaches& operator=(const ThreadCaches&) = delete;
    ~ThreadCaches();
};

template <typename Work> auto compute(ModalRunner& runner, Work work) {
    return runner.work([&work] {
        const ThreadCaches caches;
        return work();
    });
}

} // namespace CertifiedWork
