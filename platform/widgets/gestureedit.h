#pragma once

#include <QLineEdit>

class GestureFilter;

// A single-line edit box that reports every mouse gesture through its
// gestures(); its context menu is the program's, not the toolkit's.
class GestureEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GestureEdit(QWidget* parent = nullptr);

    GestureFilter* gestures() const { return gestures_; }

private:
    GestureFilter* gestures_;
};
