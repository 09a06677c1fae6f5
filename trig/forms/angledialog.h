#pragma once

#include "records/axisscale.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

class ImageView;
class QLabel;
class QPushButton;

// A dialog that shows a distance measured on the trigonometric field as its
// angle picture: a heading, the picture in Image1 and "OK", which closes
// the dialog. The distance and the period dialogs differ only in their design.
class AngleDialog : public QDialog {
    Q_OBJECT
public:
    // Draws the angle picture of the distance into Image1.
    void showAngle(int pixels, const AxisScale& scale);

    const QImage& picture() const { return picture_; }
    // The picture's rows as the user reads them, pi written as "π"; empty
    // before the first measurement.
    const QString& shownText() const { return shownText_; }

protected:
    struct Design {
        QString name;
        QString caption;
        QString heading;
        int clientWidth = 0;
        // The column the picture's rows start from.
        int base = 0;
        QString buttonName;
    };
    // The designs of the distance dialog "Расстояние" and the period dialog "Период".
    static const Design Distance;
    static const Design Period;

    AngleDialog(const Design& design, QWidget* parent);

private:
    int base_;
    QImage picture_;
    QString shownText_;
    QLabel* Label1 = nullptr;
    ImageView* Image1 = nullptr;
    QPushButton* button_ = nullptr;
};
