#pragma once

#include "records/userscale.h"

#include <QDialog>

#include <functional>

class MessageDialogs;
class ModalRunner;
class QLabel;
class QLineEdit;
class QPushButton;

// The scale dialog "Масштаб": how many units one X tick and one Y tick of the
// algebraic field stand for. Its OK stores the values given, whole and above
// zero, and has the main window rebuild both fields with the new labels; an
// empty box leaves its axis as it was. Both boxes are emptied whenever the
// dialog closes by its buttons.
class TFormMasch : public QDialog {
    Q_OBJECT
public:
    // rebuildFields: the full rebuild of both fields as the main window does it.
    TFormMasch(UserScale& scale, ModalRunner& runner, MessageDialogs& messages,
               std::function<void()> rebuildFields, QWidget* parent = nullptr);
    ~TFormMasch() override;

    void PDJXPButton1Click();
    void PDJXPButton2Click();

private:
    void emptyBoxes();

    UserScale& scale_;
    ModalRunner& runner_;
    MessageDialogs& messages_;
    std::function<void()> rebuildFields_;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditX = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* EditY = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtmena = nullptr;
};
