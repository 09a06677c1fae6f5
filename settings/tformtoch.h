#pragma once

#include "records/programsettings.h"

#include <QDialog>

#include <functional>

class MessageDialogs;
class ModalRunner;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The precision dialog "Точность": the number of decimal places of the roots,
// 1 to 15. Its check box "Не выводить больше данное окно" stops the algebraic
// solve from asking again.
class TFormToch : public QDialog {
    Q_OBJECT
public:
    TFormToch(ProgramSettings& settings, ModalRunner& runner, MessageDialogs& messages,
              QWidget* parent = nullptr);

    // What "Не выводить больше данное окно" does beside the flag: the main
    // window unticks "Спрашивать точность" of the settings dialog with it.
    void setStopAsking(std::function<void()> stopAsking) { stopAsking_ = std::move(stopAsking); }

    void ButtonOKClick();
    void ButtonOtmenaClick();

private:
    ProgramSettings& settings_;
    ModalRunner& runner_;
    MessageDialogs& messages_;
    std::function<void()> stopAsking_;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtmena = nullptr;
    QCheckBox* BoxToch = nullptr;
};
