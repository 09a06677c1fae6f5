#pragma once

#include "app/programstate.h"
#include "app/tformglav.h"
#include "messages/messagedialogs.h"

#include <memory>

class AlgebraicSolver;
class ModalRunner;
class TFormKorni;
class TFormkor1;
class TFormOtvet;
class TrigSolver;
class TFormColor;
class TFormMasch;
class TFormPodpis;
class TFormToch;
class TFormTrig;
class TFormPeriod;
class TFormRas;
class TFormResult;
class TrigFieldTools;
class TFormUrav;

// The program's windows, created once at start-up in their fixed order and
// wired together; every window lives until the program ends.
class Program {
public:
    Program(ProgramState& state, ModalRunner& runner);
    ~Program();

    TFormGlav& FormGlav() { return *formGlav_; }
    MessageDialogs& messages() { return messages_; }
    TFormToch& FormToch() { return *formToch_; }
    TFormPodpis& FormPodpis() { return *formPodpis_; }
    TFormUrav& FormUrav() { return *formUrav_; }
    TFormMasch& FormMasch() { return *formMasch_; }
    TFormColor& FormColor() { return *formColor_; }
    TFormKorni& FormKorni() { return *formKorni_; }
    TFormkor1& Formkor1() { return *formkor1_; }
    TFormTrig& FormTrig() { return *formTrig_; }
    TFormResult& FormResult() { return *formResult_; }
    TFormRas& FormRas() { return *formRas_; }
    TFormPeriod& FormPeriod() { return *formPeriod_; }

    // The full rebuild of both fields, run by the main window's creation and
    // after the scale and settings dialogs.
    void FormCreate();

private:
    void wireMainWindow();
    // After the settings OK: the full rebuild, then every algebraic graph on
    // record drawn again 2 pixels wide.
    void redrawWithNewSettings();
    // What a print lists under each field: the equation and the roots its
    // roots dialog shows.
    FieldReport algebraicReport() const;
    FieldReport trigReport() const;

    ProgramState& state_;
    ModalRunner& runner_;
    MessageDialogs messages_;
    std::unique_ptr<TFormGlav> formGlav_;
    std::unique_ptr<TFormMasch> formMasch_;
    std::unique_ptr<TFormUrav> formUrav_;
    std::unique_ptr<TFormKorni> formKorni_;
    std::unique_ptr<TFormColor> formColor_;
    std::unique_ptr<TFormToch> formToch_;
    std::unique_ptr<TFormPodpis> formPodpis_;
    std::unique_ptr<TFormTrig> formTrig_;
    std::unique_ptr<TFormResult> formResult_;
    std::unique_ptr<TFormkor1> formkor1_;
    std::unique_ptr<TFormOtvet> formOtvet_;
    std::unique_ptr<TFormRas> formRas_;
    std::unique_ptr<TFormPeriod> formPeriod_;
    std::unique_ptr<AlgebraicSolver> algebraicSolver_;
    std::unique_ptr<TrigSolver> trigSolver_;
    std::unique_ptr<TrigFieldTools> trigFieldTools_;
};
