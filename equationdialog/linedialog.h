#pragma once

#include <QDialog>

#include <functional>

class ModalRunner;
class QLineEdit;
class QPushButton;

// "Ввести строкой": the equation in one line, typed or pasted. OK hands the
// line to the dialog's reader; a line it refuses shows the reader's message
// in the standard error box and stays, the cursor at the refused character,
// for the user to put right. "Отмена", Esc and the window button change nothing.
class LineDialog : public QDialog {
    Q_OBJECT
public:
    // Throws LineRefusal for a line that is no equation of the tab.
    using Reader = std::function<void(const QString& line)>;

    LineDialog(const QString& line, Reader reader, ModalRunner& runner, QWidget* parent);

    QString line() const;
    void ButtonOKClick();

private:
    Reader reader_;
    ModalRunner& runner_;
    QLineEdit* EditLine = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
