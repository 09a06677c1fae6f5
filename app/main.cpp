#include "app/program.h"
#include "app/qttranslations.h"
#include "platform/widgets/deferredextensionstyle.h"
#include "platform/widgets/latinmnemonics.h"
#include "platform/widgets/modalrunner.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(new DeferredExtensionStyle(QApplication::style()));
    // The application puts the C library into the desktop's locale; its number
    // functions keep the point, as Qt advises. The program's own number texts
    // do not depend on it (Numbers).
    std::setlocale(LC_NUMERIC, "C");
    installQtTranslations(application);
    LatinMnemonics::install(application);
    // Lets the desktop match the window to the installed entry kurvinel.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kurvinel"));
    ProgramState state;
    ModalRunner runner;
    Program program(state, runner);
    program.FormGlav().show();
    return application.exec();
}
