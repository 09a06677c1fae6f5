#pragma once

#include <QString>

// A line of the window "Ответ" as a screen reader says it: π read as "пи",
// the radicals, the minus and the signs spelled in Russian words.
namespace SpokenText {

QString of(const QString& written);

} // namespace SpokenText
