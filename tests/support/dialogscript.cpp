/*
 * Answers the dialogs of a ModalRunner from a queue of steps. The constructor registers respond()
 * through a pointer to this script, so the script must stay in place and alive while dialogs run.
 * Matched dialogs use up a step; an unexpected one leaves the queue untouched.
 */
#include "tests/support/dialogscript.h"

#include "tests/support/gestures.h"

#include <QMessageBox>

DialogScript::DialogScript(ModalRunner& runner) {
    runner.setResponder([this](QDialog& dialog) { respond(dialog); });
}

DialogScript& DialogScript::expect(const QString& name, Action action) {
    steps_.push_back({name, std::move(action)});
    return *this;
}

QStringList DialogScript::shownNames() const {
    QStringList names;
    for (const Shown& dialog : shown_) {
        names << dialog.name;
    }
    return names;
}

void DialogScript::respond(QDialog& dialog) {
    // Noted first, before an action can change the dialog.
    shown_.push_back({dialog.objectName(), dialog.windowTitle(), dialogMessage(dialog)});
    if (steps_.empty() || steps_.front().name != dialog.objectName()) {
        unexpected_ << dialog.objectName();
        Gesture::closeWindow(dialog);
        return;
    }
    // The step leaves the queue before its action runs, so a dialog opened by that action meets
    // the next step.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.action) {
        step.action(dialog);
    } else {
        Gesture::pressDefault(dialog);
    }
}

void answerPrecision(DialogScript& script, const QString& digits) {
    script.expect(QStringLiteral("FormToch"), [digits](QDialog& dialog) {
        Gesture::type(dialog, QStringLiteral("Edit10"), digits);
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
}

QString dialogMessage(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        return box->text();
    }
    return dialog.property("message").toString();
}
