#pragma once

#include "app/program.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"

#include <QAbstractButton>
#include <QAction>
#include <QString>

// The whole program as it starts, its modal dialogs handed to a scripted
// user, with the main window's controls at hand by their names.
struct ProgramFixture {
    ProgramState state;
    ModalRunner runner;
    Program program{state, runner};
    DialogScript script{runner};
    TFormGlav& window = program.FormGlav();

    // The main window's control with this object name; a test without it cannot go on.
    template <typename Control = QWidget> Control* control(const QString& name) {
        return Controls::control<Control>(window, name);
    }
    // Clicks the main window's button with this object name.
    void click(const QString& button) { control<QAbstractButton>(button)->click(); }
    // Triggers the main window's menu item with this object name.
    void trigger(const QString& item) { control<QAction>(item)->trigger(); }
    // The main window's menu item with this caption, its accelerator mark left out.
    QAction* action(const QString& caption) {
        for (QAction* candidate : window.findChildren<QAction*>()) {
            if (candidate->text().remove(QLatin1Char('&')) == caption) {
                return candidate;
            }
        }
        qFatal("no menu item %s", qPrintable(caption));
    }
};
