#pragma once

#include <QString>

// The names a function label shows and their codes in the equation record.
namespace TrigFunctionName {

inline const QString Sin = QStringLiteral("sin");
inline const QString Cos = QStringLiteral("cos");
inline const QString Tg = QStringLiteral("tg");
inline const QString Ctg = QStringLiteral("ctg");

// A menu caption without the accelerator mark the menu system may have put in
// it ("c&os" is "cos"); a doubled mark stands for the character itself.
QString withoutAccelerator(const QString& caption);
// The record's code of the function a caption names (1 sin, 2 cos, 3 tg,
// 4 ctg), read past any accelerator mark; 0 for a caption that names none.
int code(const QString& caption);

} // namespace TrigFunctionName
