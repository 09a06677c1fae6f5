#pragma once

#include "platform/widgets/gesturedispatch.h"

#include <QLineEdit>

// A single-line edit box that reports every mouse gesture as its own signal;
// its context menu is the program's (contextMenuRequested), not the toolkit's.
class GestureEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GestureEdit(QWidget* parent = nullptr);

signals:
    void mouseDown(const MouseGesture& gesture);
    void clicked(const MouseGesture& gesture);
    void doubleClicked(const MouseGesture& gesture);
    void entered();
    void left();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    GestureDispatch<GestureEdit> dispatch_{*this};
};
