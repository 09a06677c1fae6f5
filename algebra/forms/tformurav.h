#pragma once

#include "algebra/forms/termcontrols.h"
#include "algebra/input/equationlayout.h"
#include "algebra/input/termtexts.h"
#include "equationdialog/equationdialog.h"

#include <array>
#include <vector>

struct AlgebraicEquation;
struct MouseGesture;
class GestureEdit;
class GestureLabel;
class MessageDialogs;
class ModalRunner;
class QLineEdit;
class QMenu;
class QStatusBar;

// The algebraic input dialog "Ввод уравнения": the equation line of slots A,
// B and C (coefficient, X, exponent), the extra rows and the free coefficient
// D, ending in "=0". Any coefficient may be typed as a fraction of two
// integers; under any term a denominator of inner terms may hang on a second
// line, and terms right of one take green chain marks. Only OK writes the
// equation, and it reads neither denominators nor marks; everything else
// edits the dialog, which keeps its contents from one showing to the next.
class TFormUrav : public EquationDialog {
    Q_OBJECT
public:
    TFormUrav(AlgebraicEquation& equation, ModalRunner& runner, MessageDialogs& messages,
              QWidget* parent = nullptr);

    // On an X label (on EditD for slot D): Ctrl + left click hangs a
    // denominator, Shift + click without Ctrl opens the fraction.
    void Label9MouseDown(const MouseGesture& gesture);
    void Label1MouseDown(const MouseGesture& gesture);
    void Label2MouseDown(const MouseGesture& gesture);
    void EditDMouseDown(const MouseGesture& gesture);
    // A double click sets or clears a chain mark.
    void Label1DblClick();
    void Label2DblClick();
    void EditDDblClick();
    // "/" closes a fraction, "..." shows a collapsed one again.
    void Label101Click();
    void Label102Click();
    void Label103Click();
    void Label104Click();
    void Label3Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();

    // The X label, "/" and "..." of extra row number row (from 1). A right
    // click on any row's X label, with neither Shift nor Ctrl, removes the last row.
    void Label100MouseDown(int row, const MouseGesture& gesture);
    void Label100DblClick(int row);
    void Label100MouseEnter(int row);
    void Label100MouseLeave(int row);
    void Label200Click(int row);
    void Label300Click(int row);

    // A denominator's bar (a right click deletes the denominator), its inner X
    // labels and its free coefficient box (Ctrl + left click adds an inner
    // term). term is the TermPosition the denominator hangs under, or
    // SlotDTerm for slot D, which moves with the rows.
    static constexpr int SlotDTerm = 0;
    void Label500MouseDown(int term, const MouseGesture& gesture);
    void Label600MouseDown(int term, const MouseGesture& gesture);
    void Edit100MouseDown(int term, const MouseGesture& gesture);

    // "Добавить" adds as many rows as the count says.
    void ButtonDobavClick();
    // "Очистить все", "Скрыть дробные коэффициенты", "Добавить коэффициент",
    // "Удалить коэффициенты" and "Удалить знаменатели".
    void N2Click();
    void N3Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void ButtonOKClick();
    void ButtonOtmenaClick();

private:
    void createEquationLine();
    void createControls();
    void createMenus();

    TermControls& controlsAt(int position);
    int positionOf(int term) const;
    int termOf(int position) const;
    QString termName(int position) const;
    TermTexts textsOf(int position);
    QLineEdit& refusedBox(const TermBox& box);
    int clientHeight() const;

    void openFraction(int position);
    void closeFraction(int position);
    void expandFraction(int position);
    void showFraction(int position);
    void createRowFraction(int position);

    void hangDenominator(int position);
    void createDenominator(int position);
    void createInnerTerm(int position, int inner);
    void addInnerTerm(int position);
    void showKinds(int position);
    void deleteDenominator(int position);
    void showSecondLine();

    void toggleChainMark(int position);
    void showMarks();

    void addRows(int count);
    void appendRow();
    void removeLastRow();

    void applyStep(const CentredStep& step);
    void placeControls();
    std::vector<std::vector<QWidget*>> lineBoxes();
    void markableMouseEnter(int position);
    void markableMouseLeave(int position);
    void clearBoxes() override;

    AlgebraicEquation& equation_;
    EquationLayout layout_;
    // Slots A, B, C and D; the extra rows follow in line order.
    std::array<TermControls, FixedSlotCount> slots_;
    std::vector<TermControls> rows_;
    // X labels of removed rows: hidden at once, destroyed by the next OK, since
    // the label clicked may be the one whose press removed its row.
    std::vector<GestureLabel*> retiredLabels_;
    bool secondLine_ = false;

    QLineEdit* EditA = nullptr;
    QLineEdit* EditB = nullptr;
    QLineEdit* EditC = nullptr;
    GestureEdit* EditD = nullptr;
    GestureLabel* Label9 = nullptr;
    GestureLabel* Label1 = nullptr;
    GestureLabel* Label2 = nullptr;
    GestureLabel* Label15 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
};
