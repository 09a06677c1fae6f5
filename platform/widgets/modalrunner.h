#pragma once

#include "platform/widgets/busywork.h"
#include "platform/widgets/delayedclickdrop.h"
#include "platform/widgets/programquit.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <utility>

class QDialog;

// Every modal dialog and standard message box of the program is shown through
// one runner. In the program it runs the dialog's own event loop; a test
// installs a responder that acts on the real dialog while it is shown (types
// into it, presses its buttons). Either way the dialog's own code runs. The
// runner keeps nothing of the dialogs it showed: what a test wants to know of
// them, its responder notes.
//
// Work that holds the user back as a dialog does, a solve, runs through the
// runner too (BusyWork); no dialog opens while it runs, nor a dialog that is
// open already, whatever asks for it. A screen reader's press of a button
// under a dialog or during busy work does nothing (DelayedClickDrop). Once
// the program quits, its main window closed, no dialog opens: the action
// under way ends without it (ProgramQuit).
class ModalRunner {
public:
    using Responder = std::function<void(QDialog&)>;

    // Shows the dialog modally and returns its result code; Rejected, with
    // nothing shown, while busy work runs, once the program quits, or when the
    // dialog is open already.
    int run(QDialog& dialog);

    // Runs the work as BusyWork and gives its result.
    template <typename Work> auto work(Work work) {
        const Working working(working_);
        return BusyWork::compute(std::move(work), hold_);
    }
    bool working() const { return working_; }

    // A standard message box of the error or information kind with one OK button.
    void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text);
    // The standard error box of a conversion or arithmetic fault.
    void showError(const QString& text);

    // Runs before each dialog is shown, so that the windows behind it show what
    // the action has drawn so far while the dialog waits for the user.
    void setBeforeShowing(std::function<void()> refresh) { beforeShowing_ = std::move(refresh); }
    // From now on dialogs are handed to the responder instead of their event loop.
    // A dialog the responder leaves open is closed by its window button.
    void setResponder(Responder responder) { responder_ = std::move(responder); }
    // From now on every busy work waits to begin until the hold, run on the
    // interface thread while the work is under way, has returned.
    void setWorkHold(BusyWork::Hold hold) { hold_ = std::move(hold); }

private:
    // Marks busy work under way for as long as it lives, also when the work throws.
    class Working {
    public:
        explicit Working(bool& working) : working_(working) { working_ = true; }
        ~Working() { working_ = false; }
        Working(const Working&) = delete;
        Working& operator=(const Working&) = delete;

    private:
        bool& working_;
    };

    std::function<void()> beforeShowing_;
    Responder responder_;
    BusyWork::Hold hold_;
    bool working_ = false;
    DelayedClickDrop delayedClickDrop_{working_};
    ProgramQuit quit_;
};
