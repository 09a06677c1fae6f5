#pragma once

#include "records/programsettings.h"

#include <QDialog>

#include <functional>

class MessageDialogs;
class ModalRunner;
class QCheckBox;
class QPushButton;
class QTabWidget;

// The settings dialog "Настройки": whether the tick labels of the X and Y axes
// are drawn and whether the algebraic solve asks for the precision. Its OK
// stores the choice and has the main window rebuild the fields and draw the
// stored algebraic graphs again. Only the page "Численный" does anything.
class TFormPodpis : public QDialog {
    Q_OBJECT
public:
    // rebuildFields: the full rebuild of both fields, pen width 2 and the
    // redraw of every stored algebraic graph, as the main window does them.
    // The message dialogs are taken as every form takes them; nothing typed
    // here can be refused.
    TFormPodpis(ProgramSettings& settings, ModalRunner& runner, MessageDialogs& messages,
                std::function<void()> rebuildFields, QWidget* parent = nullptr);

    // The precision dialog's "do not show again" turns asking off here too.
    void untickCheckToch();

    void ButtonOKClick();
    void ButtonOtmenaClick();
    void PDJXPButton1Click();
    void PDJXPButton2Click();

private:
    void createNumericPage();
    void createTrigPage();

    ProgramSettings& settings_;
    ModalRunner& runner_;
    std::function<void()> rebuildFields_;

    QTabWidget* PageControl1 = nullptr;
    QCheckBox* CheckBoxPodpisX = nullptr;
    QCheckBox* CheckBoxPodpis = nullptr;
    QCheckBox* CheckToch = nullptr;
    QPushButton* PDJXPButton1 = nullptr;
    QPushButton* PDJXPButton2 = nullptr;
    QCheckBox* BoxToch = nullptr;
    QPushButton* PDJXPButton3 = nullptr;
    QPushButton* PDJXPButton4 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtmena = nullptr;
};
