#pragma once

#include <functional>
#include <optional>
#include <utility>

// Work that may take longer than a frame (a certified solve) runs on a worker
// thread while the interface thread waits for it in an event loop of its own.
//
// While the work runs:
// - the program shows the busy cursor, and each of its windows shown says
//   to a screen reader that it is busy (its accessible description);
// - its windows go on repainting, timers fire, the window manager's close
//   reaches the main window (the program ends once the work is done), and a
//   screen reader may read every window;
// - mouse, wheel, key and shortcut input to its windows is dropped, not kept
//   for later (InputDrop): nothing of it acts when the work is done. A press
//   that reaches a control all the same (a screen reader's) finds the
//   window's action guard running and does nothing.
//
// The call returns when the work is done, with its result; an exception of
// the work is thrown again here. The cursor and the windows' descriptions are
// restored and the input filter removed on every path, the work's exception
// included.
namespace BusyWork {

// Runs on the interface thread, inside the waiting loop, before the worker
// begins the work; the worker waits until it returns. Tests act in it on the
// program during a solve; the program itself holds no work.
using Hold = std::function<void()>;

void run(const std::function<void()>& work, const Hold& hold = {});

template <typename Work> auto compute(Work work, const Hold& hold = {}) {
    std::optional<decltype(work())> result;
    run([&] { result.emplace(work()); }, hold);
    return std::move(*result);
}

} // namespace BusyWork
