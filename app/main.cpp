#include "app/program.h"
#include "platform/widgets/modalrunner.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ProgramState state;
    ModalRunner runner;
    Program program(state, runner);
    program.FormGlav().show();
    return application.exec();
}
