#pragma once

#include "app/fieldreport.h"
#include "field/coordinatefield.h"
#include "platform/widgets/gesture.h"

#include <QMainWindow>

#include <functional>
#include <utility>

class ImageView;
class ModalRunner;
class QAction;
class QCheckBox;
class QPrinter;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TFormSprav;

// What the buttons and menu items of the main window start in the other
// windows; the program fills it in as it creates them.
struct MainWindowActions {
    std::function<void()> openAlgebraicInput;
    std::function<void()> openTrigInput;
    std::function<void()> solveAlgebraic;
    std::function<void()> showAlgebraicRoots;
    std::function<void()> clearAlgebraic;
    std::function<void()> clearTrig;
    std::function<void()> solveTrig;
    std::function<void()> showTrigRoots;
    // The colour dialog for the field of ColorTarget 1 (algebraic) or 2 (trigonometric).
    std::function<void(int target)> openColor;
    std::function<void()> openScale;
    std::function<void()> openSettings;
    std::function<void(const MouseGesture&)> trigFieldMouseDown;
    // The status bar's text for the point under the pointer on each field.
    using PointText = std::function<QString(const QPoint& pixel)>;
    PointText algebraicPointText;
    PointText trigPointText;
    // What "Печать..." lists under the field of ColorTarget 1 or 2.
    std::function<FieldReport(int target)> fieldReport;
    // "Отменить последний график" on the field of ColorTarget 1 or 2, and
    // whether that field has a graph to take back.
    std::function<void(int target)> undoLastGraph;
    std::function<bool(int target)> canUndoGraph;
    // The window "Ответ" for the graph on top of the field of ColorTarget 1 or 2.
    std::function<void(int target)> showAnswer;
};

// The main window "Kurvinel v3.2. Pro": the algebraic and the trigonometric
// workspace on two tabs, each with its coordinate field and buttons, and the
// main menu. It owns the two fields' images.
class TFormGlav : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int AlgebraicTarget = 1;
    static constexpr int TrigTarget = 2;

    // Lets the user choose where "Печать..." prints; false when the print is cancelled.
    using PrinterChoice = std::function<bool(QPrinter& printer)>;

    explicit TFormGlav(ModalRunner& runner, QWidget* parent = nullptr);
    ~TFormGlav() override;

    CoordinateField& algebraicField() { return algebraicField_; }
    CoordinateField& trigField() { return trigField_; }
    MainWindowActions& actions() { return actions_; }
    // In place of the print dialog, e.g. a file chosen beforehand.
    void setPrinterChoice(PrinterChoice choice) { printerChoice_ = std::move(choice); }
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

private:
    void createAlgebraicPage();
    void createTrigPage();
    void createMenu();
    // Runs one action of the window, guarded, and shows the fields afterwards.
    void perform(const std::function<void()>& action);
    void showHintBeforeInput();
    // ColorTarget of the tab in front.
    int currentTarget() const;
    void openColorFor(int target);
    // The point under the pointer of a field in the status bar, or nothing.
    void connectPointerReadout(ImageView* view,
                               MainWindowActions::PointText MainWindowActions::*text);
    // Enter presses the main window's button that has the focus, as Space does.
    void pressButtonsWithEnter();
    // Qt's print dialog, shown modally.
    bool choosePrinterInTheDialog(QPrinter& printer);

    ModalRunner& runner_;
    MainWindowActions actions_;
    PrinterChoice printerChoice_;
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
