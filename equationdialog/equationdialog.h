#pragma once

#include "equationdialog/dialogwidener.h"
#include "platform/widgets/windowontop.h"

#include <QAction>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <vector>

class EnterPresses;
class GestureLabel;
class MessageDialogs;
class ModalRunner;
class QCheckBox;
class QKeySequence;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

// What both equation dialogs "Ввод уравнения" are besides their equation
// line: the menu bar over the client area, the title, the add-terms panel
// ("Добавить коэффициенты", then a count and "Добавить"), the check box
// "Очищать графы при закрытии окна" with OK and "Отмена", the controls kept
// in the middle as the dialog grows and shrinks, and the Tab chain. Each
// dialog builds its own line, reads its own count and commits its own record.
class EquationDialog : public QDialog {
    Q_OBJECT
public:
    // The object names and design places of a dialog's own copies of the
    // shared controls; "ButtonKoef", "Ochist" and "ButtonOK" are named alike in both.
    struct Design {
        const char* name;
        const char* title;
        int titleFontSize;
        QRect titlePlace;
        QRect addTermsPlace;
        const char* add;
        QRect addPlace;
        const char* count;
        QRect countPlace;
        const char* countCaption;
        QRect countCaptionPlace;
        QRect clearPlace;
        QRect okPlace;
        const char* cancel;
        QRect cancelPlace;
    };

    // Opens the add-terms panel: the count box, its caption and "Добавить"
    // take the place of "Добавить коэффициенты", and the count box the focus.
    void ButtonKoefClick();

protected:
    EquationDialog(const Design& design, ModalRunner& runner, MessageDialogs& messages,
                   ScreenWidthLimit limit, QWidget* parent);

    // An item of the dialog's menu: its object name, its caption and the
    // dialog's handler that choosing it calls.
    template <typename Dialog> struct MenuItem {
        const char* name;
        QString caption;
        void (Dialog::*choose)();
    };

    // The dialog's menu in the menu bar with its items in order.
    template <typename Dialog>
    void addMainMenu(const QString& caption, std::initializer_list<MenuItem<Dialog>> items) {
        QMenu* menu = addMainMenu(caption);
        for (const MenuItem<Dialog>& item : items) {
            connectWhenOnTop(addItem(*menu, item.name, item.caption), this,
                             [dialog = static_cast<Dialog*>(this), choose = item.choose] {
                                 (dialog->*choose)();
                             });
        }
    }
    // An item standing in the menu bar itself, with its shortcut and what it does.
    void addMenuBarItem(const char* name, const QString& caption, const QKeySequence& shortcut,
                        std::function<void()> choose);
    // A named item of a menu.
    static QAction* addItem(QMenu& menu, const char* name, const QString& caption);
    // Creates the shared controls of the client area, after the equation line.
    void createDialogControls();

    // The menu bar across the top, the client area under it.
    void placeFrame(int clientHeight);
    // The centred controls at their design places moved right by shift; all
    // but the title also down by lowered.
    void placeCentred(int shift, int lowered);
    // Tab runs through the lines' boxes, then through the shared controls.
    void orderTabs(std::vector<std::vector<QWidget*>> lines);

    // "Добавить коэффициенты" again in the panel's place, with the focus the panel had.
    void closeAddPanel();
    // The end of OK and "Отмена": the dialog's boxes are emptied when
    // "Очищать графы при закрытии окна" is ticked, and the dialog closes.
    void finish(DialogCode result);
    virtual void clearBoxes() = 0;
    // Every opening puts the focus in the line's first box, its text selected.
    void showEvent(QShowEvent* event) override;

    ModalRunner& runner() { return runner_; }
    MessageDialogs& messages() { return messages_; }
    DialogWidener& widener() { return widener_; }
    QWidget* clientArea() const { return clientArea_; }
    int menuHeight() const;
    QLineEdit* countBox() const { return countBox_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* okButton() const { return ButtonOK; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QMenu* addMainMenu(const QString& caption);

    struct CentredControl {
        QWidget* control;
        QPoint place;
        // Below the equation line, so lowered with it.
        bool belowLine;
    };

    const Design design_;
    ModalRunner& runner_;
    MessageDialogs& messages_;
    DialogWidener widener_;
    std::vector<CentredControl> centred_;
    // The boxes of the equation line, as the Tab chain last took them; a box
    // retired since is gone from here once destroyed.
    std::vector<QPointer<QWidget>> lineBoxes_;

    QMenuBar* MainMenu1 = nullptr;
    QWidget* clientArea_ = nullptr;
    GestureLabel* title_ = nullptr;
    QPushButton* ButtonKoef = nullptr;
    QPushButton* addButton_ = nullptr;
    QLineEdit* countBox_ = nullptr;
    GestureLabel* countCaption_ = nullptr;
    EnterPresses* countEnter_ = nullptr;
    QCheckBox* Ochist = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
