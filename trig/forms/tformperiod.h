#pragma once

#include "field/coordinatefield.h"
#include "records/axisscale.h"
#include "trig/model/periodtool.h"
#include "trig/model/trigworkspace.h"

#include <QDialog>

class ModalRunner;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormResult;

// The dialog "Найти период": the numbers of two roots of the last solve, as
// the roots list numbers them. Its OK refuses in a fixed order with an
// information box and stays open, or closes and shows the distance between
// the two roots on the picture in the result dialog; then both boxes are
// emptied. Cancel empties both boxes.
class TFormPeriod : public QDialog {
    Q_OBJECT
public:
    TFormPeriod(ModalRunner& runner, TrigWorkspace& workspace, const CoordinateField& field,
                const AxisScale& scale, TFormResult& result, QWidget* parent = nullptr);
    ~TFormPeriod() override;

    void ButtonOKClick();
    void ButtonCloseClick();

private:
    void refuse(PeriodOutcome outcome);
    void emptyBoxes();

    ModalRunner& runner_;
    TrigWorkspace& workspace_;
    const CoordinateField& field_;
    const AxisScale& scale_;
    TFormResult& result_;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonClose = nullptr;
};
