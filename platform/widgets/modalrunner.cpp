#include "platform/widgets/modalrunner.h"

#include <QDialog>

int ModalRunner::run(QDialog& dialog) {
    shown_.push_back({dialog.objectName(), dialog.windowTitle(), dialogMessage(dialog)});
    if (beforeShowing_) {
        beforeShowing_();
    }
    if (!responder_) {
        return dialog.exec();
    }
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

QString dialogMessage(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        return box->text();
    }
    return dialog.property("message").toString();
}
