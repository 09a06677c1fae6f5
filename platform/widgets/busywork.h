#pragma once

#include <functional>
#include <optional>
#include <utility>

// Work that may take longer than a frame runs off the user-interface thread
// while the program shows the busy cursor and its windows keep repainting;
// user input waits until the work is done, so no second click can start it
// again. The call returns when the work is done, with its result; an
// exception of the work is thrown again here.
namespace BusyWork {

void run(const std::function<void()>& work);

template <typename Work> auto compute(Work work) {
    std::optional<decltype(work())> result;
    run([&] { result.emplace(work()); });
    return std::move(*result);
}

} // namespace BusyWork
