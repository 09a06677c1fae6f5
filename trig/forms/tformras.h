#pragma once

#include "trig/forms/angledialog.h"

// The distance dialog "Расстояние": the horizontal distance between the two
// points of the last pair of Shift + clicks on the trigonometric field.
class TFormRas : public AngleDialog {
    Q_OBJECT
public:
    explicit TFormRas(QWidget* parent = nullptr) : AngleDialog(Distance, parent) {}
};
