/*
 * Puts one field on one page of a paint device: the picture at the top left, and under it the text
 * with equation, roots and answer. The picture comes first because the text's rectangle is
 * whatever its scaled height and a gap leave free.
 */
#include "app/fieldprint.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

constexpr int TextPointSize = 12;
constexpr double PictureShareOfHeight = 2.0 / 3.0;
// The gap between the picture and the text, in lines of the text.
constexpr double GapInLines = 1.0;

const QString NoRoots = QStringLiteral("В данном уравнении корней нет");

QString reportText(const FieldReport& report) {
    QStringList lines;
    if (!report.equation.isEmpty()) {
        lines << QStringLiteral("Уравнение: ") + report.equation;
    }
    // Roots get a line in either case; the equation and the answer are left out when empty.
    if (report.roots.isEmpty()) {
        lines << NoRoots;
    } else {
        lines << QStringLiteral("Корни заданного уравнения: ") +
                     report.roots.join(QStringLiteral("; "));
    }
    if (!report.answer.isEmpty()) {
        lines << QStringLiteral("Ответ:") << report.answer;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

bool FieldPrint::paint(QPaintDevice& device, const QImage& field, const FieldReport& report) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QSize page(device.width(), device.height());
    // On a page of 2400 by 3300 the box is 2400 by 2200, so a square field becomes 2200 by 2200.
    const QSize picture = field.size().scaled(
        QSize(page.width(), static_cast<int>(page.height() * PictureShareOfHeight)),
        Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), picture), field);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(TextPointSize);
    painter.setFont(font);
    // Measured through the painter, after setFont, so the gap follows the device's own resolution.
    const int gap = static_cast<int>(painter.fontMetrics().height() * GapInLines);
    const QRect text(0, picture.height() + gap, page.width(),
                     page.height() - picture.height() - gap);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, reportText(report));
    return painter.end();
}
