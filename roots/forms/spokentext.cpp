/*
 * Rewrites a line of mathematics as Russian words by replacing each known sign in turn, then
 * tidying the spaces.
 */
#include "roots/forms/spokentext.h"

#include <QList>
#include <QPair>

QString SpokenText::of(const QString& written) {
    // The spaces around the words keep them off neighbouring digits: "√2/2" becomes " корень из 2
    // на 2". No replacement contains a sign from the list, so no pass alters the words of an
    // earlier one.
    static const QList<QPair<QString, QString>> Words = {
        {QStringLiteral("∛"), QStringLiteral(" кубический корень из ")},
        {QStringLiteral("∜"), QStringLiteral(" корень четвёртой степени из ")},
        {QStringLiteral("√"), QStringLiteral(" корень из ")},
        {QStringLiteral("π"), QStringLiteral(" пи ")},
        {QStringLiteral("±"), QStringLiteral(" плюс-минус ")},
        {QStringLiteral("−"), QStringLiteral(" минус ")},
        {QStringLiteral("≈"), QStringLiteral(" примерно равно ")},
        {QStringLiteral("∈ Z"), QStringLiteral(" — любое целое число")},
        {QStringLiteral("/"), QStringLiteral(" на ")},
    };
    QString spoken = written;
    for (const auto& [sign, words] : Words) {
        spoken.replace(sign, words);
    }
    // Doubled and outer spaces left by the replacements go here: "π/3" gives " пи  на 3", then "пи
    // на 3".
    return spoken.simplified();
}
