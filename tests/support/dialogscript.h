#pragma once

#include "platform/widgets/modalrunner.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// A scripted user for the modal runner: every dialog shown is matched, in
// order, against the next expected step by its object name, and the step's
// action works on the real dialog. A dialog without a matching step is noted
// as unexpected and closed by its window button. The script notes every
// dialog it is handed, in order, as the user saw it when it opened.
class DialogScript {
public:
    using Action = std::function<void(QDialog&)>;
    struct Shown {
        QString name;  // the dialog's object name, e.g. "FormError5" or "MessageBox"
        QString title; // its caption
        QString text;  // the message of a message dialog or box; empty otherwise
    };

    explicit DialogScript(ModalRunner& runner);

    // Expects the dialog with this object name next; the action (pressing its
    // default button when none is given) runs on it.
    DialogScript& expect(const QString& name, Action action = {});
    bool finished() const { return steps_.empty(); }
    QStringList unexpected() const { return unexpected_; }

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList shownNames() const;
    // Forgets the dialogs shown so far, e.g. those of a test's preparation.
    void clearShown() { shown_.clear(); }

private:
    struct Step {
        QString name;
        Action action;
    };
    void respond(QDialog& dialog);

    std::deque<Step> steps_;
    QStringList unexpected_;
    std::vector<Shown> shown_;
};

// Expects the precision dialog "FormToch" and answers it: the digits typed, then OK.
void answerPrecision(DialogScript& script, const QString& digits);

// The text a dialog shows as its message: the text of a message box, or the
// "message" property of one of the program's dialogs.
QString dialogMessage(const QDialog& dialog);
