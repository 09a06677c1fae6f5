/*
 * Shows dialogs through run(), which first checks whether one may open; the message box helpers
 * end there too, so the same refusals and responder apply.
 */
#include "platform/widgets/modalrunner.h"

#include <QDialog>

int ModalRunner::run(QDialog& dialog) {
    if (working_ || quit_.quitting() || dialog.isVisible()) {
        return QDialog::Rejected;
    }
    if (beforeShowing_) {
        beforeShowing_();
    }
    if (!responder_) {
        return dialog.exec();
    }
    // Unlike exec(), show() does not reset the result, so a dialog shown again would otherwise
    // report its previous code.
    dialog.setResult(QDialog::Rejected);
    dialog.setModal(true);
    dialog.show();
    responder_(dialog);
    if (dialog.isVisible()) {
        dialog.close();
    }
    return dialog.result();
}

void ModalRunner::showMessageBox(QMessageBox::Icon icon, const QString& title,
                                 const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    run(box);
}

void ModalRunner::showError(const QString& text) {
    showMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"), text);
}
