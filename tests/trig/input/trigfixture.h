#pragma once

#include "messages/messagedialogs.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/trig/forms/trigdialogprobe.h"
#include "trig/forms/tformtrig.h"
#include "trig/model/trigequation.h"

#include <QStringList>

#include <functional>

// One trigonometric input dialog with its own record, opened through the
// modal runner and answered by a scripted user.
struct TrigFixture {
    TrigFixture() { messages.create(Message::Error4); }

    // Opens the dialog and lets the user act on it; the dialogs named in
    // nested are expected, in order, while the user acts.
    void open(const std::function<void()>& act, const QStringList& nested = {}) {
        script.expect(QStringLiteral("FormTrig"), [act](QDialog&) { act(); });
        for (const QString& name : nested) {
            script.expect(name);
        }
        runner.run(form);
    }
    // What was shown beside the dialog itself.
    QStringList messagesShown() const {
        QStringList names = script.shownNames();
        names.removeAll(QStringLiteral("FormTrig"));
        return names;
    }

    TrigEquation equation;
    ModalRunner runner;
    MessageDialogs messages{runner};
    TFormTrig form{equation, runner, messages};
    TrigDialogProbe probe{form};
    DialogScript script{runner};
};
