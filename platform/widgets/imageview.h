#pragma once

#include "platform/widgets/gesture.h"

#include <QWidget>

class QImage;

// Shows a field's image pixel for pixel and reports mouse presses in image
// pixels. On a high-density screen every image pixel becomes a square of
// whole device pixels of its one colour: the largest whole scale that fits the
// view's box (2 on a 2x screen, 1 on a 1.5x one, where the picture keeps the
// top left of its box and the rest shows the window's background). Nothing is
// smoothed, so what is seen is exactly what the searches read.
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
