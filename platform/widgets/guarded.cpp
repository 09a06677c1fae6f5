/*
 * Selects after focusing, so the full selection is what remains.
 */
#include "platform/widgets/guarded.h"

#include <QLineEdit>

void focusRefused(QLineEdit& box) {
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
}
