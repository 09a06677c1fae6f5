#pragma once

#include "messages/messagedialogs.h"
#include "platform/color.h"
#include "platform/widgets/modalrunner.h"
#include "roots/certified/rootsverdict.h"
#include "roots/graphcolordraw.h"

#include <QString>

#include <functional>
#include <optional>

// What the solver actions of both tabs share: the runner and the message
// dialogs they show, the tab's random-colour box and the precision dialog
// they consult, the refusals of a solve that cannot start, and what a solve
// says beside its roots. Each tab adds its own box for a full table of graphs.
class SolverActions {
public:
    // The caption and the texts of the boxes that say what a solve found
    // beside its roots.
    static QString rootsCaption();
    static QString unsettledText();
    static QString identityText();

    // randomColorTicked: whether the tab's random-colour box is ticked now;
    // askPrecision: shows the precision dialog.
    SolverActions(ModalRunner& runner, MessageDialogs& messages,
                  std::function<bool()> randomColorTicked, std::function<void()> askPrecision);
    virtual ~SolverActions() = default;

protected:
    // A colour drawn from the clock in the tab's order while its box is ticked, else none.
    std::optional<ColorRef> randomColor(GraphColorDraw::Order order) const;
    void askPrecision() const { askPrecision_(); }

    // Where a solve listed roots: the box that says not all were found, when so.
    void showVerdict(RootsVerdict verdict);
    // Where a solve listed none: "В данном уравнении корней нет", or in its
    // place the box that says not all were found, or that the equation is an
    // identity.
    void showNoRoots(RootsVerdict verdict);

    // Shows what refuses a solve that ended thus and tells whether it was
    // refused: no equation, a colour already used, or a full table of graphs.
    // Outcome is the tab's own account of how the solve began.
    template <typename Outcome> bool refuses(Outcome outcome) {
        if (outcome == Outcome::NoEquation) {
            messages_.show(Message::Error5);
        } else if (outcome == Outcome::ColorUsed) {
            messages_.show(Message::ErrorColor);
        } else if (outcome == Outcome::HistoryFull) {
            showHistoryFull();
        } else {
            return false;
        }
        return true;
    }

    ModalRunner& runner_;
    MessageDialogs& messages_;

private:
    // The box that refuses a graph beyond the tab's table of graphs.
    virtual void showHistoryFull() = 0;

    std::function<bool()> randomColorTicked_;
    std::function<void()> askPrecision_;
};
