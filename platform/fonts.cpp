/*
 * Turns a program family name into a QFont sized in pixels, and a logical text into the one to
 * draw. Both functions compare the exact family name; an unknown one gets the sans-serif default
 * and its text unchanged.
 */
#include "platform/fonts.h"

#include <QChar>

namespace {

constexpr double ScreenDotsPerInch = 96.0;
constexpr double PointsPerInch = 72.0;
const QChar Pi(0x03C0);

struct FamilyMapping {
    const QString& program;
    QString installed;
    QFont::StyleHint hint;
};

} // namespace

QFont Fonts::mapped(const QString& family, int pointSize, bool bold) {
    static const FamilyMapping mappings[] = {
        {Arial, QStringLiteral("Liberation Sans"), QFont::SansSerif},
        {TimesNewRoman, QStringLiteral("Liberation Serif"), QFont::Serif},
        {MsSansSerif, QStringLiteral("Liberation Sans"), QFont::SansSerif},
        {Symbol, QStringLiteral("Liberation Serif"), QFont::Serif},
    };
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    for (const auto& mapping : mappings) {
        if (mapping.program == family) {
            font.setFamily(mapping.installed);
            font.setStyleHint(mapping.hint);
        }
    }
    // A pixel size does not depend on the screen's resolution: 10 points give 10 * 96 / 72 =
    // 13.33, rounded to 13.
    font.setPixelSize(qRound(pointSize * ScreenDotsPerInch / PointsPerInch));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferDefault);
    font.setKerning(true);
    return font;
}

QString Fonts::displayed(const QString& family, const QString& text) {
    if (family != Symbol) {
        return text;
    }
    QString shown = text;
    // One character replaces one, so positions in the shown text match the logical text.
    shown.replace(QLatin1Char('p'), Pi);
    return shown;
}
