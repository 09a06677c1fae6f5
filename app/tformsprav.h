#pragma once

#include <QDialog>

class QTextBrowser;

// The help window "Справка": what each tab does, every gesture of both
// equation dialogs (gesture, where, what it does) and the tools. It stays
// open beside the main window; Esc or its window button closes it.
class TFormSprav : public QDialog {
    Q_OBJECT
public:
    explicit TFormSprav(QWidget* parent = nullptr);

    // The help text as a screen reader and a test read it, without markup.
    QString plainText() const;

private:
    QTextBrowser* Browser = nullptr;
};
