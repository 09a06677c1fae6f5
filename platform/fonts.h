#pragma once

#include <QFont>
#include <QString>

// The program names its fonts by their common desktop names (Arial, Times New
// Roman, MS Sans Serif, Symbol); these map them to the fonts the set-up
// installs (Liberation and DejaVu).
namespace Fonts {

inline const QString Arial = QStringLiteral("Arial");
inline const QString Symbol = QStringLiteral("Symbol");
inline const QString TimesNewRoman = QStringLiteral("Times New Roman");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");

// A font of the given family, point size and weight, drawn as the desktop
// draws text (antialiased, with kerning); the canvas makes its own copy exact.
// Point sizes are taken at 96 dots per inch so text has the same pixel size
// on every screen and in every image.
QFont mapped(const QString& family, int pointSize, bool bold = false);

// What the user sees of a text in the given family: in "Symbol" the letter p
// shows as π. The logical text (lengths, layout, stored captions) keeps the p.
QString displayed(const QString& family, const QString& text);

} // namespace Fonts
