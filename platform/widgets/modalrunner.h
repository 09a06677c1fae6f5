#pragma once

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
class ModalRunner {
public:
    using Responder = std::function<void(QDialog&)>;

    // Shows the dialog modally and returns its result code.
    int run(QDialog& dialog);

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

private:
    std::function<void()> beforeShowing_;
    Responder responder_;
};
