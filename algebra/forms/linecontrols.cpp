/*
 * Makes the equation line's labels by passing its shared font size and label height to
 * pointedLabel.
 */
#include "algebra/forms/linecontrols.h"

#include "equationdialog/linewidgets.h"

#include <QRect>

GestureLabel* termLabel(QWidget* parent, const QString& name, const QString& caption, int width,
                        int top) {
    return pointedLabel(parent, name, caption, LineFontSize, QRect(0, top, width, LabelHeight));
}
