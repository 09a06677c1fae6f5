#pragma once

#include "platform/widgets/modalrunner.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// A scripted user for the modal runner: every dialog shown is matched, in
// order, against the next expected step by its object name, and the step's
// action works on the real dialog. A dialog without a matching step is noted
// as unexpected and closed by its window button.
class DialogScript {
public:
    using Action = std::function<void(QDialog&)>;

    explicit DialogScript(ModalRunner& runner);

    // Expects the dialog with this object name next; the action (pressing its
    // default button when none is given) runs on it.
    DialogScript& expect(const QString& name, Action action = {});
    bool finished() const { return steps_.empty(); }
    QStringList unexpected() const { return unexpected_; }

private:
    struct Step {
        QString name;
        Action action;
    };
    void respond(QDialog& dialog);

    std::deque<Step> steps_;
    QStringList unexpected_;
};

// Acting on a dialog as a user does.
namespace Act {
// Clicks the button with this object name (or, failing that, this caption).
void click(QDialog& dialog, const QString& button);
// Replaces the text of the edit box with this object name, as typing does.
void type(QDialog& dialog, const QString& edit, const QString& text);
// Ticks or unticks the check box with this object name by clicking it.
void setChecked(QDialog& dialog, const QString& box, bool checked);
// Presses the dialog's only or default button.
void pressDefault(QDialog& dialog);
// Closes the dialog by its window button.
void closeWindow(QDialog& dialog);
} // namespace Act
