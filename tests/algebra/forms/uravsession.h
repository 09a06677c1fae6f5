#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

struct AlgebraicEquation;
class DialogScript;
class MessageDialogs;
class ModalRunner;
class TFormUrav;

// A fresh program state around the algebraic input dialog: the equation it
// commits to, the message dialogs and the modal runner with a scripted user.
class UravSession {
public:
    UravSession();
    ~UravSession();

    ModalRunner& runner() { return *runner_; }
    AlgebraicEquation& equation() { return *equation_; }
    TFormUrav& form() { return *form_; }
    DialogScript& script() { return *script_; }

    // Shows the dialog through the runner and lets steps act on it while it
    // is open; the dialogs named in nested are expected to show meanwhile.
    void whileOpen(const std::function<void(QDialog&)>& steps, const QStringList& nested = {});

private:
    std::unique_ptr<ModalRunner> runner_;
    std::unique_ptr<MessageDialogs> messages_;
    std::unique_ptr<AlgebraicEquation> equation_;
    std::unique_ptr<TFormUrav> form_;
    std::unique_ptr<DialogScript> script_;
};
