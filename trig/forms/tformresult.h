#pragma once

#include "trig/forms/angledialog.h"

// The period dialog "Период": the horizontal distance between the two roots
// that the period dialog's numbers asked for.
class TFormResult : public AngleDialog {
    Q_OBJECT
public:
    explicit TFormResult(QWidget* parent = nullptr) : AngleDialog(Period, parent) {}
};
