/*
 * Decides which box, if any, follows a solve, from its verdict and from whether it listed roots. A
 * solve with roots goes through showVerdict, which may stay silent; one without goes through
 * showNoRoots, which shows something for every verdict. The random colour is settled here too, by
 * asking the tab's box at each call.
 */
#include "roots/forms/solveractions.h"

SolverActions::SolverActions(ModalRunner& runner, MessageDialogs& messages,
                             std::function<bool()> randomColorTicked,
                             std::function<void()> askPrecision)
    : runner_(runner), messages_(messages), randomColorTicked_(std::move(randomColorTicked)),
      askPrecision_(std::move(askPrecision)) {}

QString SolverActions::rootsCaption() {
    return QStringLiteral("Корни уравнения");
}

QString SolverActions::unsettledText() {
    return QStringLiteral("Не все корни удалось найти: показаны найденные");
}

QString SolverActions::identityText() {
    return QStringLiteral("Равенство верно при любом x из области определения");
}

void SolverActions::showVerdict(RootsVerdict verdict) {
    if (verdict == RootsVerdict::SomeUnsettled) {
        runner_.showMessageBox(QMessageBox::Information, rootsCaption(), unsettledText());
    }
}

void SolverActions::showNoRoots(RootsVerdict verdict) {
    if (verdict == RootsVerdict::AllFound) {
        messages_.show(Message::Error2);
    } else if (verdict == RootsVerdict::SomeUnsettled) {
        showVerdict(verdict);
    } else {
        // This branch takes whatever verdict the two tests above leave, so a new enumerator would
        // be announced as an identity until it gets a branch of its own.
        runner_.showMessageBox(QMessageBox::Information, rootsCaption(), identityText());
    }
}

std::optional<ColorRef> SolverActions::randomColor(GraphColorDraw::Order order) const {
    // No colour is drawn while the box is clear; the empty result leaves the choice to the caller.
    if (!randomColorTicked_()) {
        return std::nullopt;
    }
    return GraphColorDraw::fromClock(order);
}
