#pragma once

#include "equationdialog/model/centredgrowth.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

// What both roots dialogs "Корни уравнения" share: a fixed-size dialog
// centred on the screen, its heading "Корни заданного уравнения:" at
// (48, 16) and "OK" (73 × 25) at (80, 80), and its growth for the roots it
// lists. A wider dialog moves its left edge back by half the change and the
// heading and "OK" on by half of it (CentredGrowth); each further line or row
// of roots makes it a pitch taller, its top half a pitch higher and "OK" a
// pitch lower; so it stays centred where it stood. The return to rest undoes
// exactly the growth made since the last one.
//
// "Копировать корни" (Ctrl + C, and the dialog's context menu, also on the
// roots) puts the equation written out in one line on the clipboard, then
// the roots as shown, one per line. "Ответ..." (the button right of "OK",
// which moves with it, the context menu and Ctrl + O) opens the window
// "Ответ" for the roots listed.
class RootsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int RestHeight = 116;
    // The lines or rows of roots stand this far apart.
    static constexpr int RowPitch = 24;
    // Every root label: its size, and its font's size, bold, in red.
    static constexpr int RootLabelWidth = 180;
    static constexpr int RootLabelHeight = 22;
    static constexpr int RootFontSize = 14;
    static const QColor RootColor;

    void ButtonOKClick();
    void NCopyClick();
    void ButtonOtvetClick();

    // What "Ответ..." opens; nothing while none is set.
    void setAnswerAction(std::function<void()> action) { answerAction_ = std::move(action); }

    // The equation whose roots the list shows, written out in one line;
    // empty while there is none.
    void setEquationText(const QString& text) { equationText_ = text; }
    // What both lists do, each in its own layout (and each adds a root with
    // its own AddRoot): every root label goes and the dialog returns to rest;
    // the list is fitted to the screen; the count of its root labels.
    virtual void ResetRootsList() = 0;
    virtual void FitRootsDialog() = 0;
    virtual int rootLabelCount() const = 0;
    // The roots as the list shows them, in order; lines without a root are left out.
    virtual QStringList shownRoots() const = 0;
    // What "Копировать корни" puts on the clipboard.
    QString copiedText() const;

protected:
    // headingName: the object name of the heading label.
    RootsDialog(const QString& objectName, const QString& headingName, int restWidth,
                QWidget* parent);

    // Widens the dialog by width px and adds rows below its first.
    void grow(int width, int rows);
    // Undoes every growth made since the last return to rest.
    void returnToRest();
    // A screen reader says which root label k is and reads its value as shown.
    static void describeRoot(QWidget& label, int k, const QString& shown);
    // Root label k as the dialog shows it: described for a screen reader, and
    // leaving its context menu to the dialog's.
    static void adoptRootLabel(QWidget& label, int k, const QString& shown);

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void reshape(const CentredStep& step, int rows);

    QLabel* heading_ = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonOtvet = nullptr;
    QMenu* PopupMenuRoots = nullptr;
    QAction* NCopy = nullptr;
    QAction* NAnswer = nullptr;
    std::function<void()> answerAction_;
    QString equationText_;
    CentredGrowth widening_;
    int extraRows_ = 0;
};
