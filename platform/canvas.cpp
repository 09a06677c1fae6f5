#include "platform/canvas.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

__extension__ typedef __int128 Wide;

QColor toQColor(ColorRef color) {
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

// Floor division for a positive divisor.
Wide floorDiv(Wide numerator, Wide divisor) {
    Wide quotient = numerator / divisor;
    if (numerator % divisor != 0 && numerator < 0) {
        --quotient;
    }
    return quotient;
}

// The minor-axis offset at step i of a line with major length n and minor
// delta d: i·d/n rounded to the nearest integer, halves upward. Exact for any
// 32-bit end points.
long long minorOffset(long long i, long long d, long long n) {
    return static_cast<long long>(floorDiv(Wide(2) * i * d + n, Wide(2) * n));
}

// The canvas's text: every pixel either the text's colour or the brush's, so
// the searches read exactly what was written, and glyphs at their plain
// advances, so a text's width is the same wherever it stands.
QFont exactFont(const CanvasFont& font) {
    QFont exact = Fonts::mapped(font.name, font.size, font.bold);
    exact.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    exact.setKerning(false);
    return exact;
}

} // namespace

Canvas::Canvas(QImage& image) : image_(image) {}

void Canvas::plot(long long x, long long y, ColorRef color) {
    const long long low = -(penWidth_ - 1) / 2;
    const long long high = penWidth_ / 2;
    const QRgb rgb = qRgb(redOf(color), greenOf(color), blueOf(color));
    for (long long py = y + low; py <= y + high; ++py) {
        if (py < 0 || py >= image_.height()) {
            continue;
        }
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(py)));
        for (long long px = x + low; px <= x + high; ++px) {
            if (px >= 0 && px < image_.width()) {
                row[px] = rgb;
            }
        }
    }
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    const int left = std::max(0, std::min(x1, x2));
    const int right = std::min(image_.width(), std::max(x1, x2));
    const int top = std::max(0, std::min(y1, y2));
    const int bottom = std::min(image_.height(), std::max(y1, y2));
    const QRgb rgb = qRgb(redOf(brushColor_), greenOf(brushColor_), blueOf(brushColor_));
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + left, row + std::max(left, right), rgb);
    }
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(penColor_), penWidth_));
    painter.setBrush(toQColor(brushColor_));
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::moveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// Steps along the major axis from the pen position, leaving out the end pixel.
// Only the steps whose major coordinate can reach the image are visited, so the
// pixels do not depend on clipping and a far end point costs nothing extra.
void Canvas::lineTo(int x, int y) {
    const long long x0 = penX_;
    const long long y0 = penY_;
    const long long dx = static_cast<long long>(x) - x0;
    const long long dy = static_cast<long long>(y) - y0;
    moveTo(x, y);
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0) {
        return;
    }
    const long long start = xMajor ? x0 : y0;
    const long long step = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const long long minorStart = xMajor ? y0 : x0;
    const long long minorDelta = xMajor ? dy : dx;
    const long long extent = xMajor ? image_.width() : image_.height();
    const long long reach = penWidth_;
    // Steps i with start + step·i inside [-reach, extent - 1 + reach].
    long long first = 0;
    long long last = n - 1;
    if (step > 0) {
        first = std::max(first, -reach - start);
        last = std::min(last, extent - 1 + reach - start);
    } else {
        first = std::max(first, start - (extent - 1 + reach));
        last = std::min(last, start + reach);
    }
    for (long long i = first; i <= last; ++i) {
        const long long major = start + step * i;
        const long long minor = minorStart + minorOffset(i, minorDelta, n);
        if (xMajor) {
            plot(major, minor, penColor_);
        } else {
            plot(minor, major, penColor_);
        }
    }
}

void Canvas::textOut(int x, int y, const QString& text) {
    const QFont font = exactFont(font_);
    const QString shown = Fonts::displayed(font_.name, text);
    const QFontMetrics metrics(font);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                     toQColor(brushColor_));
    painter.setPen(toQColor(font_.color));
    painter.drawText(QPoint(x, y + metrics.ascent()), shown);
}

int Canvas::textWidth(const QString& text) const {
    const QFontMetrics metrics(exactFont(font_));
    return metrics.horizontalAdvance(Fonts::displayed(font_.name, text));
}

int Canvas::textHeight(const QString&) const {
    return QFontMetrics(exactFont(font_)).height();
}

ColorRef Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) {
        return Colors::White;
    }
    const QRgb rgb = image_.pixel(x, y);
    return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
