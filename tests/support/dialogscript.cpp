#include "tests/support/dialogscript.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

DialogScript::DialogScript(ModalRunner& runner) {
    runner.setResponder([this](QDialog& dialog) { respond(dialog); });
}

DialogScript& DialogScript::expect(const QString& name, Action action) {
    steps_.push_back({name, std::move(action)});
    return *this;
}

void DialogScript::respond(QDialog& dialog) {
    if (steps_.empty() || steps_.front().name != dialog.objectName()) {
        unexpected_ << dialog.objectName();
        Act::closeWindow(dialog);
        return;
    }
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.action) {
        step.action(dialog);
    } else {
        Act::pressDefault(dialog);
    }
}

namespace {

template <typename Control> Control* find(QDialog& dialog, const QString& name) {
    auto* control = dialog.findChild<Control*>(name);
    if (!control) {
        qFatal("no control %s on dialog %s", qPrintable(name), qPrintable(dialog.objectName()));
    }
    return control;
}

} // namespace

void Act::click(QDialog& dialog, const QString& button) {
    QAbstractButton* target = dialog.findChild<QAbstractButton*>(button);
    if (!target) {
        for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>()) {
            if (candidate->text() == button) {
                target = candidate;
            }
        }
    }
    if (!target) {
        qFatal("no button %s on dialog %s", qPrintable(button), qPrintable(dialog.objectName()));
    }
    target->click();
}

void Act::type(QDialog& dialog, const QString& edit, const QString& text) {
    auto* box = find<QLineEdit>(dialog, edit);
    box->clear();
    // Key clicks carry Latin-1 text only; anything else is typed in one go.
    if (text == QString::fromLatin1(text.toLatin1())) {
        QTest::keyClicks(box, text);
    } else {
        box->insert(text);
    }
}

void Act::setChecked(QDialog& dialog, const QString& box, bool checked) {
    auto* target = find<QCheckBox>(dialog, box);
    if (target->isChecked() != checked) {
        target->click();
    }
}

void Act::pressDefault(QDialog& dialog) {
    const auto buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && button->isVisible()) {
            button->click();
            return;
        }
    }
    for (QPushButton* button : buttons) {
        if (button->isVisible()) {
            button->click();
            return;
        }
    }
    qFatal("no button to press on dialog %s", qPrintable(dialog.objectName()));
}

void Act::closeWindow(QDialog& dialog) {
    dialog.close();
}
