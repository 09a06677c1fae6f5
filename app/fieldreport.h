#pragma once

#include <QString>
#include <QStringList>

// What a print lists under a field: the tab's equation written out in one
// line (empty when none has been committed) and the roots its roots dialog
// shows, as shown there; and when the window "Ответ" was opened for those
// roots, every line it showed.
struct FieldReport {
    QString equation;
    QStringList roots;
    QStringList answer;
};
