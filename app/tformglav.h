#pragma once

#include "app/fieldreport.h"
#include "field/coordinatefield.h"
#include "platform/widgets/actionguard.h"
#include "platform/widgets/gesture.h"
#include "records/graphcolorchoice.h"

#include <QMainWindow>

#include <functional>
#include <utility>

class ImageView;
class ModalRunner;
class QAbstractButton;
class QAction;
class QCheckBox;
class QPrinter;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TFormSprav;

// The main window "Kurvinel v3.2. Pro": the algebraic and the trigonometric
// workspace on two tabs, each with its coordinate field and buttons, and the
// main menu. It owns the two fields' images. What its buttons and menu items
// ask of the other windows it emits as signals, which Program connects.
//
// An action of its own: the control, a handler named after it that emits the
// action's signal, wired with actOnClick, actOnTrigger or actOnToggle (so that it starts
// through the action guard), and Program's connect of the signal.
class TFormGlav : public QMainWindow {
    Q_OBJECT
public:
    // Lets the user choose where "Печать..." prints; false when the print is cancelled.
    using PrinterChoice = std::function<bool(QPrinter& printer)>;
    // What "Печать..." lists under the field.
    using FieldReports = std::function<FieldReport(FieldTarget field)>;
    // Whether the field has a graph that "Отменить последний график" can take back.
    using UndoCheck = std::function<bool(FieldTarget field)>;

    explicit TFormGlav(ModalRunner& runner, QWidget* parent = nullptr);
    ~TFormGlav() override;

    CoordinateField& algebraicField() { return algebraicField_; }
    CoordinateField& trigField() { return trigField_; }
    // In place of the print dialog, e.g. a file chosen beforehand.
    void setPrinterChoice(PrinterChoice choice) { printerChoice_ = std::move(choice); }
    void setFieldReports(FieldReports reports) { fieldReports_ = std::move(reports); }
    FieldReport fieldReport(FieldTarget field) const;
    void setUndoCheck(UndoCheck check) { undoCheck_ = std::move(check); }
    // The status bar's text for the point under the pointer, given for pointerMoved.
    void showPointerText(const QString& text);
    bool randomAlgebraicColor() const;
    bool randomTrigColor() const;
    // Shows what has been drawn on the fields since they were last shown.
    void refreshFields();

    void ZadUravClick();
    void ButtonZClick();
    void ButtonChislClick();
    void ButtonKorniClick();
    void ButtonColorClick();
    void ButtoClick();
    void BoxColorClick();
    void Box1Click();
    void ButtonKor1Click();
    void PDJXPButton1Click();
    void N2NewPoleClick();
    void N3Click();
    void N4Click();
    void N6MaschClick();
    void N6Click();
    void N8Click();
    // "Печать...": the field of the tab in front with its equation and roots.
    void NPrintClick();
    // "Справка" (F1): the help window, beside the main window.
    void NHelpClick();
    // "Отменить последний график" (Ctrl + Z): the latest graph of the tab in front.
    void NUndoClick();
    // "Ответ...": the window "Ответ" of the tab in front.
    void NAnswerClick();
    // Enables "Отменить последний график" while the tab in front has a graph
    // to take back; the window calls it after each of its actions and when
    // the tab changes.
    void updateUndo();

signals:
    // What the buttons and menu items ask of the other windows; the program
    // connects each to the window or solver that does it.
    void algebraicInputRequested();
    void trigInputRequested();
    void algebraicSolveRequested();
    void algebraicRootsRequested();
    void algebraicClearRequested();
    void trigSolveRequested();
    void trigRootsRequested();
    void trigClearRequested();
    // The colour dialog for the field ("Цвет графика" of its tab).
    void colorRequested(FieldTarget field);
    void scaleRequested();
    void settingsRequested();
    // "Отменить последний график" on the field of the tab in front.
    void undoRequested(FieldTarget field);
    // "Ответ..." for the field of the tab in front.
    void answerRequested(FieldTarget field);
    void trigFieldMouseDown(const MouseGesture& gesture);
    // The pointer is over this pixel of the field.
    void pointerMoved(FieldTarget field, const QPoint& pixel);

private:
    using Handler = void (TFormGlav::*)();

    void createAlgebraicPage();
    void createTrigPage();
    void createMenu();
    // Every action of the window starts through the guard (guard_), so that
    // none runs inside another's dialog or solve; a refused one does nothing.
    void actOnClick(QAbstractButton& button, Handler handler);
    void actOnTrigger(QAction& item, Handler handler);
    void actOnToggle(QAbstractButton& box, Handler handler);
    // Runs one action of the window, guarded, and shows the fields afterwards.
    void perform(const std::function<void()>& action);
    void showHintBeforeInput();
    // The field of the tab in front.
    FieldTarget currentTarget() const;
    // The point under the pointer of a field in the status bar, or nothing.
    void connectPointerReadout(ImageView* view, FieldTarget field);
    // Enter presses the main window's button that has the focus, as Space does.
    void pressButtonsWithEnter();
    // Qt's print dialog, shown modally.
    bool choosePrinterInTheDialog(QPrinter& printer);

    ModalRunner& runner_;
    ActionGuard guard_;
    PrinterChoice printerChoice_;
    FieldReports fieldReports_;
    UndoCheck undoCheck_;
    CoordinateField algebraicField_;
    CoordinateField trigField_;

    QTabWidget* TabbedNotebook1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    ImageView* ImageGraf = nullptr;
    QPushButton* ZadUrav = nullptr;
    QPushButton* ButtonChisl = nullptr;
    QPushButton* ButtonKorni = nullptr;
    QPushButton* ButtonColor = nullptr;
    QCheckBox* BoxColor = nullptr;
    ImageView* ImageTrig = nullptr;
    QPushButton* ButtonZ = nullptr;
    QPushButton* PDJXPButton1 = nullptr;
    QPushButton* ButtonKor1 = nullptr;
    QPushButton* Butto = nullptr;
    QCheckBox* Box1 = nullptr;
    QAction* NUndo = nullptr;
    TFormSprav* FormSprav = nullptr;
};
