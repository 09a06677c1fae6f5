#pragma once

#include "platform/numbers.h"
#include "platform/widgets/modalrunner.h"

#include <utility>

// Runs one event handler. A text that is no number, or an arithmetic fault in
// the user's numbers, abandons the handler at that point and shows the
// standard error box; no exception crosses the event loop.
template <typename Handler> void guarded(ModalRunner& runner, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const InputError& error) {
        runner.showError(error.message());
    }
}
