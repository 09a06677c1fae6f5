#include "app/program.h"
#include "platform/widgets/modalrunner.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to the installed entry kurvinel.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kurvinel"));
    ProgramState state;
    ModalRunner runner;
    Program program(state, runner);
    program.FormGlav().show();
    return application.exec();
}
