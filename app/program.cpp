/*
 * Builds the program's windows and solvers around one shared state and routes the main window's
 * requests to them. The main window comes first, because the other parts draw on its fields; the
 * solvers and field tools come last, because they are handed dialogs that must already exist.
 * After that, control starts in the main window: its signals run a dialog or call a solver, which
 * works on the shared state and the fields. In the other direction the window asks back through
 * two functions, one for whether undo is possible and one for the report to print.
 */
#include "app/program.h"

#include "algebra/forms/algebraicsolver.h"
#include "algebra/forms/tformkorni.h"
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequationtext.h"
#include "algebra/model/graphpainter.h"
#include "app/pointerreadout.h"
#include "field/fieldrebuild.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "roots/forms/tformotvet.h"
#include "settings/tformcolor.h"
#include "settings/tformmasch.h"
#include "settings/tformpodpis.h"
#include "settings/tformtoch.h"
#include "trig/forms/tformkor1.h"
#include "trig/forms/tformperiod.h"
#include "trig/forms/tformras.h"
#include "trig/forms/tformresult.h"
#include "trig/forms/tformtrig.h"
#include "trig/forms/trigfieldtools.h"
#include "trig/forms/trigsolver.h"
#include "trig/model/trigequationtext.h"

Program::Program(ProgramState& state, ModalRunner& runner)
    : state_(state), runner_(runner), messages_(runner) {
    formGlav_ = std::make_unique<TFormGlav>(runner_);
    // Needs formGlav_, whose fields it draws on; every other window is created after the fields
    // have their frames and scales.
    FormCreate();
    // The callback rebuilds both fields without drawing the stored graphs again, unlike the one
    // given to formPodpis_ below.
    formMasch_ = std::make_unique<TFormMasch>(state_.userScale, runner_, messages_,
                                              [this] { FormCreate(); });
    messages_.create(Message::Error1);
    messages_.create(Message::Error2);
    formUrav_ = std::make_unique<TFormUrav>(state_.algebra.Equation, runner_, messages_);
    messages_.create(Message::Error4);
    messages_.create(Message::Error5);
    formKorni_ = std::make_unique<TFormKorni>();
    formColor_ = std::make_unique<TFormColor>(
        GraphColorChoice{state_.algebra.GraphColor, state_.algebra.GraphColorChosen},
        GraphColorChoice{state_.trig.TrigGraphColor, state_.trig.TrigColorChosen},
        state_.ColorTarget);
    formToch_ = std::make_unique<TFormToch>(state_.settings, runner_, messages_);
    messages_.create(Message::ErrorColor);
    messages_.create(Message::Error6);
    formPodpis_ = std::make_unique<TFormPodpis>(state_.settings, runner_, messages_,
                                                [this] { redrawWithNewSettings(); });
    messages_.create(Message::Error9);
    messages_.create(Message::Error10);
    messages_.create(Message::Error11);
    formTrig_ = std::make_unique<TFormTrig>(state_.trig.Equation, runner_, messages_);
    formResult_ = std::make_unique<TFormResult>();
    formkor1_ = std::make_unique<TFormkor1>();
    formOtvet_ = std::make_unique<TFormOtvet>();
    formRas_ = std::make_unique<TFormRas>();
    // Takes the trigonometric field from formGlav_ and a reference to formResult_, so both must be
    // created before it.
    formPeriod_ = std::make_unique<TFormPeriod>(runner_, state_.trig, formGlav_->trigField(),
                                                state_.trigScale, *formResult_);
    // formToch_ is created before formPodpis_, so this link between the two can only be made once
    // both exist.
    formToch_->setStopAsking([this] { formPodpis_->untickCheckToch(); });
    // The tick of the random colour box is passed as a function, so it is read when the solver
    // asks and not once at start-up. The accuracy dialog is likewise passed as an action, which
    // leaves the solver free to decide when it is run.
    algebraicSolver_ = std::make_unique<AlgebraicSolver>(
        runner_, messages_, state_.algebra, formGlav_->algebraicField(), state_.algebraicScale,
        state_.settings, state_.userScale, *formKorni_, *formOtvet_,
        [this] { return formGlav_->randomAlgebraicColor(); }, [this] { runner_.run(*formToch_); });
    trigSolver_ = std::make_unique<TrigSolver>(
        runner_, messages_, state_.trig, formGlav_->trigField(), state_.trigScale, state_.settings,
        *formkor1_, *formOtvet_, [this] { return formGlav_->randomTrigColor(); },
        [this] { runner_.run(*formToch_); });
    trigFieldTools_ = std::make_unique<TrigFieldTools>(runner_, state_.trig, state_.trigScale,
                                                       *formPeriod_, *formRas_);
    wireMainWindow();
}

// Defined here because the header only forward-declares most of the window classes, and unique_ptr
// needs the complete type to delete its object.
Program::~Program() = default;

// Marks the algebraic equation as not given and draws both frames anew, recomputing both scales.
// The graph history is left alone, which is what lets redrawWithNewSettings bring the graphs back.
// It requires formGlav_ but none of the other windows.
void Program::FormCreate() {
    state_.algebra.Equation.EquationGiven = false;
    FieldRebuild::rebuildAlgebraic(formGlav_->algebraicField(), state_.algebraicScale,
                                   state_.settings, state_.userScale);
    FieldRebuild::rebuildTrig(formGlav_->trigField(), state_.trigScale);
    formGlav_->refreshFields();
}

void Program::redrawWithNewSettings() {
    FormCreate();
    CoordinateField& field = formGlav_->algebraicField();
    field.canvas().setPenWidth(2);
    // Must follow FormCreate: the rebuild draws the background, which would cover the graphs, and
    // it recomputes the scale by which they are drawn here.
    GraphPainter::drawStoredGraphs(field, state_.algebraicScale, state_.algebra.History);
    formGlav_->refreshFields();
}

// Called last in the constructor, when every form and solver the lambdas use exists. The lambdas
// hold only this and reach the members when a signal arrives.
void Program::wireMainWindow() {
    TFormGlav* window = formGlav_.get();
    QObject::connect(window, &TFormGlav::algebraicInputRequested,
                     [this] { runner_.run(*formUrav_); });
    QObject::connect(window, &TFormGlav::algebraicSolveRequested,
                     [this] { algebraicSolver_->ButtonChislClick(); });
    QObject::connect(window, &TFormGlav::algebraicRootsRequested,
                     [this] { algebraicSolver_->ButtonKorniClick(); });
    QObject::connect(window, &TFormGlav::algebraicClearRequested,
                     [this] { algebraicSolver_->N2NewPoleClick(); });
    QObject::connect(window, &TFormGlav::trigInputRequested, [this] { runner_.run(*formTrig_); });
    QObject::connect(window, &TFormGlav::trigSolveRequested,
                     [this] { trigSolver_->PDJXPButton1Click(); });
    QObject::connect(window, &TFormGlav::trigRootsRequested,
                     [this] { trigSolver_->ButtonKor1Click(); });
    QObject::connect(window, &TFormGlav::trigClearRequested, [this] { trigSolver_->N3Click(); });
    QObject::connect(window, &TFormGlav::trigFieldMouseDown, [this](const MouseGesture& gesture) {
        trigFieldTools_->ImageTrigMouseDown(gesture);
    });
    QObject::connect(window, &TFormGlav::colorRequested, [this](FieldTarget field) {
        // One colour dialog serves both fields, so the target has to be recorded before the dialog
        // runs.
        state_.ColorTarget = field;
        runner_.run(*formColor_);
    });
    QObject::connect(window, &TFormGlav::scaleRequested, [this] { runner_.run(*formMasch_); });
    QObject::connect(window, &TFormGlav::settingsRequested, [this] { runner_.run(*formPodpis_); });
    // Here and in the other handlers that take a field, whatever is not Trig goes to the algebraic
    // side.
    QObject::connect(window, &TFormGlav::undoRequested, [this](FieldTarget field) {
        if (field == FieldTarget::Trig) {
            trigSolver_->NUndoClick();
        } else {
            algebraicSolver_->NUndoClick();
        }
    });
    QObject::connect(window, &TFormGlav::answerRequested, [this](FieldTarget field) {
        if (field == FieldTarget::Trig) {
            trigSolver_->ButtonOtvetClick();
        } else {
            algebraicSolver_->ButtonOtvetClick();
        }
    });
    QObject::connect(
        window, &TFormGlav::pointerMoved, [this](FieldTarget field, const QPoint& pixel) {
            formGlav_->showPointerText(
                field == FieldTarget::Trig
                    ? PointerReadout::trig(pixel, formGlav_->trigField(), state_.trigScale)
                    : PointerReadout::algebraic(pixel, formGlav_->algebraicField(),
                                                state_.algebraicScale));
        });
    // The window needs an answer at once from this and the next function, so they are plain
    // callbacks and not signals.
    window->setUndoCheck([this](FieldTarget field) {
        return field == FieldTarget::Trig ? trigSolver_->canUndo() : algebraicSolver_->canUndo();
    });
    window->setFieldReports([this](FieldTarget field) {
        return field == FieldTarget::Trig ? trigReport() : algebraicReport();
    });
}

// Raw terms count as well as EquationGiven, because FormCreate clears that flag: an equation that
// still has its terms after a change of scale or settings is still printed.
FieldReport Program::algebraicReport() const {
    FieldReport report;
    const AlgebraicEquation& equation = state_.algebra.Equation;
    if (equation.EquationGiven || equation.rawTermCount() > 0) {
        report.equation = AlgebraicEquationText::of(equation);
    }
    // The roots dialog lives as long as the program, so the solver decides whether its list
    // belongs in the report; otherwise the list stays empty.
    if (algebraicSolver_->hasRootsToShow()) {
        report.roots = formKorni_->shownRoots();
    }
    report.answer = algebraicSolver_->printedAnswer();
    return report;
}

FieldReport Program::trigReport() const {
    FieldReport report;
    // Until the equation is ready its text stays empty, and the print then leaves out the equation
    // line.
    if (state_.trig.Equation.EquationReady) {
        report.equation = TrigEquationText::of(state_.trig.Equation);
    }
    report.roots = formkor1_->shownRoots();
    report.answer = trigSolver_->printedAnswer();
    return report;
}
