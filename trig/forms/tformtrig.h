#pragma once

#include "equationdialog/equationdialog.h"
#include "equationdialog/model/centredstep.h"
#include "trig/forms/trigtermwidgets.h"
#include "trig/input/trigequationlayout.h"
#include "trig/input/trigtermtexts.h"

#include <vector>

struct MouseGesture;
struct TrigEquation;
class GestureLabel;
class MessageDialogs;
class ModalRunner;
class QLineEdit;
class QMenu;

// The trigonometric input dialog "Ввод уравнения": the equation
//   c1·f1^p1(a1·x^e1 ...) + c2·f2^p2(a2·x^e2 ...) + added terms + C = 0
// composed with the mouse, each term with its function, its argument
// sub-terms and its modulus mark. Only OK writes TrigEquation; everything
// else edits the dialog, which keeps its contents from one showing to the next.
class TFormTrig : public EquationDialog {
    Q_OBJECT
public:
    TFormTrig(TrigEquation& equation, ModalRunner& runner, MessageDialogs& messages,
              QWidget* parent = nullptr);

    // "Добавить" in the add-terms panel, and the menu "Меню".
    void ButtonDobClick();
    void N5Click();
    void N6Click();
    void N7Click();
    void ButtonOKClick();
    void ButtonCloseClick();

    // The controls of every term report here with the term's index.
    // Function labels: Alt adds a modulus mark; Ctrl on an added term's label
    // removes the last added term, whichever was clicked.
    void functionLabelMouseDown(int term, const MouseGesture& gesture);
    // A term's "X" labels: Ctrl adds a sub-term of the checked kind, Alt
    // removes the last one.
    void xLabelMouseDown(int term, const MouseGesture& gesture);
    // Free-coefficient boxes: Ctrl adds an X sub-term at the end of the term.
    void freeBoxMouseDown(int term, const MouseGesture& gesture);
    // The function menus, bound to positions 0, 1, 2 whatever they show: the
    // chosen function takes the label's place, the label's goes to the menu.
    void chooseFunction(int term, int position);
    // The Alt gestures' second way, for desktops whose window manager takes
    // Alt + click: "Знак модуля" in a function menu adds the term's mark or
    // removes it, "Удалить последнее слагаемое" in an argument-kind menu
    // removes the term's last sub-term.
    void ModulusItemClick(int term);
    void LastSubTermItemClick(int term);
    // Modulus marks: a right click removes, a click shows or hides the sign
    // box, a double click joins to the mark before or unjoins.
    void markMouseDown(int term, const MouseGesture& gesture);
    void markDoubleClick(int term);
    void Label11MouseEnter(int term);
    void Label11MouseLeave(int term);
    void Label11Click(int term);
    // Every function and "X" label is red under the pointer, blue again when
    // the pointer leaves or its menu opens.
    void Label100MouseEnter(GestureLabel& label);
    void Label100MouseLeave(GestureLabel& label);
    void Label100ContextPopup(GestureLabel& label);

private:
    static constexpr int FirstTerm = 1;
    static constexpr int SecondTerm = 2;

    void createMenu();
    void createTerm(int term);
    void createSubTerm(int term, SubTermKind kind);
    void createMark(int term);
    void createControls();
    void connectTerm(int term);
    void connectLabel(GestureLabel* label, QMenu* menu);

    TrigTermWidgets& widgets(int term) { return terms_.at(term - 1); }
    void placeControls();
    std::vector<QWidget*> lineBoxes();
    void applySteps(const std::vector<CentredStep>& steps);

    void addTerms(int count);
    void removeLastTerm();
    bool subTermRoom(int term);
    void addSubTerm(int term, SubTermKind kind);
    void removeLastSubTerm(int term);
    void enableLastSubTermItem(int term);
    void addMark(int term);
    void removeMark(int term);
    void destroyMark(int term);
    void checkModulusItem(int term);
    void destroyTerm(int term);

    std::vector<TrigTermTexts> termTexts();
    void focusBadSign(const std::vector<int>& terms);
    void clearBoxes() override;

    TrigEquation& equation_;
    TrigEquationLayout layout_;
    // The fixed terms first, the added terms after them, in line order.
    std::vector<TrigTermWidgets> terms_;

    QLineEdit* EditC = nullptr;
    GestureLabel* Label15 = nullptr;
};
