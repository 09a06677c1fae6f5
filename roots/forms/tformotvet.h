#pragma once

#include "roots/forms/answersheet.h"

#include <QDialog>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The window "Ответ": the equation of the graph on top of a tab, each of its
// listed roots in exact form where one is proven (else as a decimal), on the
// trigonometric tab the general solution or why there is none, one line that
// says how the forms are proven, and the roots on a segment the user types
// ("от", "до"; Enter there or "Найти" lists them). Every line can be selected
// and is named for a screen reader, π read as "пи"; "Копировать" (Ctrl + C,
// and the window's context menu) puts every line on the clipboard. Lines
// taller than the screen allows scroll, the buttons staying in view.
class TFormOtvet : public QDialog {
    Q_OBJECT
public:
    explicit TFormOtvet(QWidget* parent = nullptr);

    // Shows this sheet from now on; the segment's ends and roots go.
    void setSheet(AnswerSheet sheet);

    void ButtonSegmentClick();
    void ButtonCopyClick();
    void ButtonOKClick();

    // Every line as shown, the segment's included, in order.
    QStringList lines() const;
    QString copiedText() const { return lines().join(QLatin1Char('\n')); }

    static const QString ProofNote;

protected:
    // Enter in "от" or "до" presses "Найти".
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLabel* addLine(QVBoxLayout& layout, const QString& text, const QString& name);
    void clearLines(QVBoxLayout& layout);
    // As tall as the lines, at most as the screen allows.
    void fitToScreen();

    AnswerSheet sheet_;
    QScrollArea* ScrollLines = nullptr;
    QWidget* lines_ = nullptr;
    QVBoxLayout* sheetLines_ = nullptr;
    QVBoxLayout* segmentLines_ = nullptr;
    QLabel* LabelHint = nullptr;
    QLineEdit* EditOt = nullptr;
    QLineEdit* EditDo = nullptr;
    QPushButton* ButtonSegment = nullptr;
    QPushButton* ButtonCopy = nullptr;
    QPushButton* ButtonOK = nullptr;
    QMenu* PopupMenuAnswer = nullptr;
    QAction* NCopy = nullptr;
};
