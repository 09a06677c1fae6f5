/*
 * Wraps a standard icon behind one lazy getter: the drawing, size, null and name queries all go
 * through icon(), which asks the style at the first call and answers from its stored copy
 * afterwards. Taking the key or a clone does not trigger that read.
 */
#include "platform/widgets/deferredstandardicon.h"

#include <QApplication>
#include <QPainter>

DeferredStandardIcon::DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
    : style_(style), which_(which) {}

const QIcon& DeferredStandardIcon::icon() {
    if (!read_) {
        // The QPointer turns null if the style is destroyed before the first read; the
        // application's style then supplies the icon.
        const QStyle* style = style_ ? style_.get() : QApplication::style();
        icon_ = style->standardIcon(which_);
        read_ = true;
    }
    return icon_;
}

void DeferredStandardIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                 QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredStandardIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredStandardIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredStandardIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                           qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredStandardIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

bool DeferredStandardIcon::isNull() {
    return icon().isNull();
}

QString DeferredStandardIcon::iconName() {
    return icon().name();
}

QString DeferredStandardIcon::key() const {
    return QStringLiteral("DeferredStandardIcon");
}

QIconEngine* DeferredStandardIcon::clone() const {
    // A copy of an unread icon stays unread and does its own read later; a copy of a read one
    // takes over the result.
    auto* copy = new DeferredStandardIcon(style_, which_);
    copy->icon_ = icon_;
    copy->read_ = read_;
    return copy;
}
