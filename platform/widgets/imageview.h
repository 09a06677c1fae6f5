#pragma once

#include "platform/widgets/gesture.h"

#include <QWidget>

class QImage;

// Shows a field's image pixel for pixel (no smoothing) and reports mouse presses.
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const QImage& image, QWidget* parent = nullptr);

signals:
    void mouseDown(const MouseGesture& gesture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage& image_;
};
