#pragma once

#include "platform/boxinputerror.h"
#include "platform/numbers.h"
#include "platform/widgets/modalrunner.h"

#include <utility>

class QLineEdit;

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

// Gives the box whose text was refused the focus, its text selected, so that
// what the user types next replaces it.
void focusRefused(QLineEdit& box);

// As guarded, for a handler that converts the text of one box: once the error
// box is closed, that box has the focus again.
template <typename Handler>
void guardedBox(ModalRunner& runner, QLineEdit& box, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const InputError& error) {
        runner.showError(error.message());
        focusRefused(box);
    }
}

// As guarded, for a handler whose conversions name their boxes: once the
// error box is closed, the box that boxOf finds for the name has the focus
// again. boxOf returns the box as a QLineEdit&, shown.
template <typename Box, typename BoxOf, typename Handler>
void guardedBoxes(ModalRunner& runner, BoxOf&& boxOf, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const BoxInputError<Box>& error) {
        runner.showError(error.message());
        focusRefused(boxOf(error.box()));
    } catch (const InputError& error) {
        runner.showError(error.message());
    }
}
