#include "platform/widgets/imageview.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

namespace {

// Logical positions come back from device pixels through the device pixel
// ratio; this much slack keeps 3 / 1.5 * 1.5 from falling into pixel 2.
constexpr qreal DevicePixelSlack = 1.0 / 1024;

// Device pixels per image pixel on a screen of this device pixel ratio.
int wholeScale(qreal devicePixelRatio) {
    return qMax(1, qFloor(devicePixelRatio + DevicePixelSlack));
}

} // namespace

ImageView::ImageView(QSize size, ImageSource image, QWidget* parent)
    : QWidget(parent), image_(std::move(image)) {
    setFixedSize(size);
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

ImageView::ImageView(const QImage& image, QWidget* parent)
    : ImageView(
          image.size(), [&image]() -> const QImage& { return image; }, parent) {}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = devicePixelRatioF();
    const int scale = wholeScale(ratio);
    if (scale != ratio) {
        painter.fillRect(rect(), palette().window());
    }
    const QImage& image = image_();
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size()) * (scale / ratio)), image);
}

QPoint ImageView::imagePixel(const QPointF& position) const {
    const qreal ratio = devicePixelRatioF();
    const QPointF device = position * ratio;
    const int scale = wholeScale(ratio);
    return QPoint(qFloor((device.x() + DevicePixelSlack) / scale),
                  qFloor((device.y() + DevicePixelSlack) / scale));
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    MouseGesture gesture = MouseGesture::from(*event);
    gesture.pos = imagePixel(event->position());
    // A press in the margin beside a picture shown at a smaller whole scale is off the field.
    if (rect().contains(gesture.pos)) {
        emit mouseDown(gesture);
    }
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pixel = imagePixel(event->position());
    if (rect().contains(pixel)) {
        emit pointerMoved(pixel);
    } else {
        emit pointerLeft();
    }
}

void ImageView::leaveEvent(QEvent*) {
    emit pointerLeft();
}
