/*
 * Holds the callbacks through which a tab's solver actions consult its controls.
 */
#include "roots/forms/solveractions.h"

SolverActions::SolverActions(ModalRunner& runner, MessageDialogs& messages,
                             std::function<bool()> randomColorTicked,
                             std::function<void()> askPrecision)
    : runner_(runner), messages_(messages), randomColorTicked_(std::move(randomColorTicked)),
      askPrecision_(std::move(askPrecision)) {}

std::optional<ColorRef> SolverActions::randomColor(GraphColorDraw::Order order) const {
    // Asked on each call, so a change of the box counts from the next draw on.
    if (!randomColorTicked_()) {
        return std::nullopt;
    }
    return GraphColorDraw::fromClock(order);
}
