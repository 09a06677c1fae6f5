/*
 * Gives the clipboard's first non-blank line; the second trim drops a trailing carriage return.
 */
#include "equationdialog/clipboardline.h"

#include <QClipboard>
#include <QGuiApplication>

QString firstClipboardLine() {
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    return text.section(QLatin1Char('\n'), 0, 0).trimmed();
}
