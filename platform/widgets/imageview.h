#pragma once

#include "platform/widgets/gesture.h"

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a field's image pixel for pixel and reports mouse presses in image
// pixels. On a high-density screen every image pixel becomes a square of
// whole device pixels of its one colour: the largest whole scale that fits the
// view's box (2 on a 2x screen, 1 on a 1.5x one, where the picture keeps the
// top left of its box and the rest shows the window's background). Nothing is
// smoothed, so what is seen is exactly what the searches read. It also tells
// which image pixel the pointer is over while it moves across the picture.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // Where the picture is read at each paint, so that it may be made when first shown.
    using ImageSource = std::function<const QImage&()>;

    ImageView(QSize size, ImageSource image, QWidget* parent = nullptr);
    ImageView(const QImage& image, QWidget* parent = nullptr);

signals:
    void mouseDown(const MouseGesture& gesture);
    // The pointer is over this image pixel.
    void pointerMoved(const QPoint& pixel);
    // The pointer has left the picture (or is in the margin beside it).
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The image pixel under a position of the view, device pixels considered.
    QPoint imagePixel(const QPointF& position) const;

    ImageSource image_;
};
