#pragma once

#include "algebra/input/equationlayout.h"
#include "algebra/input/termcontrols.h"
#include "algebra/input/termtexts.h"
#include "equationdialog/dialogwidener.h"

#include <QDialog>

#include <array>
#include <vector>

struct AlgebraicEquation;
struct MouseGesture;
class GestureEdit;
class GestureLabel;
class MessageDialogs;
class ModalRunner;
class QCheckBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

// The algebraic input dialog "Ввод уравнения": the equation line of slots A,
// B and C (coefficient, X, exponent), the extra rows and the free coefficient
// D, ending in "=0". Any coefficient may be typed as a fraction of two
// integers. Only OK writes the equation; everything else edits the dialog,
// which keeps its contents from one showing to the next.
class TFormUrav : public QDialog {
    Q_OBJECT
public:
    TFormUrav(AlgebraicEquation& equation, ModalRunner& runner, MessageDialogs& messages,
              QWidget* parent = nullptr);

    // Shift + click on an X label (on EditD for slot D) opens the fraction.
    void Label9MouseDown(const MouseGesture& gesture);
    void Label1MouseDown(const MouseGesture& gesture);
    void Label2MouseDown(const MouseGesture& gesture);
    void EditDMouseDown(const MouseGesture& gesture);
    // "/" closes a fraction, "..." shows a collapsed one again.
    void Label101Click();
    void Label102Click();
    void Label103Click();
    void Label104Click();
    void Label3Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    // "Очистить все" and "Скрыть дробные коэффициенты".
    void N2Click();
    void N3Click();
    void ButtonOKClick();
    void ButtonOtmenaClick();

private:
    struct CentredControl {
        QWidget* control;
        int baseX;
    };

    void createEquationLine();
    void createControls();
    void createMenus();

    TermControls& controlsAt(int position);
    TermTexts textsOf(int position);
    void openFraction(int position);
    void closeFraction(int position);
    void expandFraction(int position);
    void showFraction(int position);
    void applyStep(const CentredStep& step);
    void placeControls();
    void markableMouseEnter(int position);
    void markableMouseLeave(int position);
    void dropRowRequest();
    void clearBoxes();

    AlgebraicEquation& equation_;
    ModalRunner& runner_;
    EquationLayout layout_;
    DialogWidener widener_;
    // Slots A, B, C and D; the extra rows follow in line order.
    std::array<TermControls, FixedSlotCount> slots_;
    std::vector<TermControls> rows_;
    std::vector<CentredControl> centred_;

    QMenuBar* MainMenu1 = nullptr;
    QWidget* clientArea_ = nullptr;
    QLineEdit* EditA = nullptr;
    QLineEdit* EditB = nullptr;
    QLineEdit* EditC = nullptr;
    GestureEdit* EditD = nullptr;
    GestureLabel* Label9 = nullptr;
    GestureLabel* Label1 = nullptr;
    GestureLabel* Label2 = nullptr;
    GestureLabel* Label4 = nullptr;
    GestureLabel* Label15 = nullptr;
    QPushButton* ButtonKoef = nullptr;
    QPushButton* ButtonDobav = nullptr;
    QLineEdit* Edit2 = nullptr;
    GestureLabel* Label5 = nullptr;
    QCheckBox* Ochist = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtmena = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
};
