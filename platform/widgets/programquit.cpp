/*
 * Turns the last window's closing into a lasting flag, set before exit(0) ends the running loops.
 */
#include "platform/widgets/programquit.h"

#include <QGuiApplication>

ProgramQuit::ProgramQuit() {
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &ProgramQuit::lastWindowClosed);
}

void ProgramQuit::lastWindowClosed() {
    if (QGuiApplication::quitOnLastWindowClosed()) {
        quitting_ = true;
        QCoreApplication::exit(0);
    }
}
