#pragma once

#include <QObject>

// Once the program's last window is closed, the program quits at once: every
// event loop then running ends, the wait for a solve among them, and none
// started after it waits. Qt's own quit is an event that a loop started
// meanwhile, a dialog's, would discard, leaving that dialog open over a
// closed program. Only while the application's event loop runs.
class ProgramQuit : public QObject {
public:
    ProgramQuit();

    bool quitting() const { return quitting_; }

private:
    void lastWindowClosed();

    bool quitting_ = false;
};
