#include "app/program.h"

#include "algebra/input/tformurav.h"
#include "app/fields/fieldrebuild.h"
#include "platform/widgets/modalrunner.h"
#include "settings/tformcolor.h"
#include "settings/tformmasch.h"
#include "settings/tformpodpis.h"
#include "settings/tformtoch.h"

Program::Program(ProgramState& state, ModalRunner& runner)
    : state_(state), runner_(runner), messages_(runner) {
    formGlav_ = std::make_unique<TFormGlav>(runner_);
    FormCreate();
    formMasch_ = std::make_unique<TFormMasch>(state_.userScale, runner_, messages_,
                                              [this] { FormCreate(); });
    messages_.create(Message::Error1);
    messages_.create(Message::Error2);
    formUrav_ = std::make_unique<TFormUrav>(state_.algebra.Equation, runner_, messages_);
    messages_.create(Message::Error4);
    messages_.create(Message::Error5);
    formColor_ = std::make_unique<TFormColor>(
        GraphColorChoice{state_.algebra.GraphColor, state_.algebra.GraphColorChosen},
        GraphColorChoice{state_.trig.TrigGraphColor, state_.trig.TrigColorChosen},
        state_.ColorTarget);
    formToch_ = std::make_unique<TFormToch>(state_.settings, runner_, messages_);
    messages_.create(Message::ErrorColor);
    messages_.create(Message::Error6);
    formPodpis_ = std::make_unique<TFormPodpis>(state_.settings, runner_, messages_,
                                                [this] { FormCreate(); });
    messages_.create(Message::Error9);
    messages_.create(Message::Error10);
    messages_.create(Message::Error11);
    formToch_->setStopAsking([this] { formPodpis_->untickCheckToch(); });
    wireMainWindow();
}

Program::~Program() = default;

void Program::FormCreate() {
    state_.algebra.Equation.EquationGiven = false;
    FieldRebuild::rebuildAlgebraic(formGlav_->algebraicField(), state_.algebraicScale,
                                   state_.settings, state_.userScale);
    FieldRebuild::rebuildTrig(formGlav_->trigField(), state_.trigScale);
    formGlav_->refreshFields();
}

void Program::wireMainWindow() {
    MainWindowActions& actions = formGlav_->actions();
    actions.clearTrig = [this] {
        FieldRebuild::rebuildTrig(formGlav_->trigField(), state_.trigScale);
    };
    actions.openAlgebraicInput = [this] { runner_.run(*formUrav_); };
    actions.openSettings = [this] { runner_.run(*formPodpis_); };
    actions.openScale = [this] { runner_.run(*formMasch_); };
    actions.openColor = [this](int target) {
        state_.ColorTarget = target;
        runner_.run(*formColor_);
    };
}
