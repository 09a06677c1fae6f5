#pragma once

#include "app/program.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"

// The whole program as it starts, its modal dialogs handed to a scripted user.
struct ProgramBench {
    ProgramState state;
    ModalRunner runner;
    Program program{state, runner};
    DialogScript script{runner};
    TFormGlav& window = program.FormGlav();
};
