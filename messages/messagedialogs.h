#pragma once

#include "platform/widgets/modalrunner.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

// The program's one-message dialogs, each a fixed caption, a fixed text and one button.
enum class Message {
    Error1,  // "Проверьте, заполнены ли поля"
    Error2,  // "В данном уравнении корней нет"
    Error4,  // "Слишком много коэффициентов"
    Error5,  // "Внимание! Не задано уравнение"
    Error6,  // "Масштаб не может быть меньше либо равен нулю"
    Error9,  // "Внимание! Не введена точность"
    Error10, // "Точность должна быть больше нуля"
    Error11, // "Допустимая точность до 15 знаков после запятой"
    ErrorColor // "Этот цвет уже использовался, задайте другой"
};
constexpr int MessageCount = 9;

// One one-message dialog: a small fixed dialog centred on the screen with its
// text line and its button, which closes it (and may do one thing more).
class MessageDialog : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString message READ message)
public:
    explicit MessageDialog(Message message, QWidget* parent = nullptr);

    Message kind() const { return kind_; }
    QString message() const;
    QPushButton* button() const { return button_; }
    // Error2 takes the style's information icon as it is first shown: the
    // icon theme is read then, not at start-up.
    void setVisible(bool visible) override;

private:
    Message kind_;
    bool iconGiven_ = false;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
};

// The dialogs of every Message, created one by one in the start-up order and
// shown modally through the runner.
class MessageDialogs {
public:
    explicit MessageDialogs(ModalRunner& runner) : runner_(runner) {}

    void create(Message message);
    void show(Message message);
    MessageDialog& dialog(Message message);
    // What the button of a dialog does beside closing it.
    void setButtonAction(Message message, std::function<void()> action);

private:
    ModalRunner& runner_;
    std::array<std::unique_ptr<MessageDialog>, MessageCount> dialogs_;
    std::array<std::function<void()>, MessageCount> actions_;
};
