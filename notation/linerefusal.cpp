/*
 * Puts a refusal's reason and place into one message.
 */
#include "notation/linerefusal.h"

QString LineRefusal::message() const {
    return QStringLiteral("Не удалось прочитать уравнение: %1 (знак %2)")
        .arg(what_, QString::number(position_));
}
