/*
 * Builds and runs the one-button message boxes from a table of fixed texts. The numeric value of a
 * Message indexes that table, the stored dialogs and the stored button actions alike, so the table
 * rows must stay in the order of the enum. A dialog is made ahead of time through create or on
 * first use through dialog; show then centres it and hands it to the runner. A click runs the
 * action stored for the message, if there is one, and then accepts the dialog.
 */
#include "messages/messagedialogs.h"

#include "platform/fonts.h"
#include "platform/widgets/screenplacement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The texts are UTF-8 literals. A message without a second line holds "" there and not null,
// because the constructor reads its first character.
struct MessageText {
    const char* objectName;
    const char* caption;
    const char* text;
    const char* secondLine;
    const char* button;
};

// Indexed by Message. The buttons of Error6 and ErrorColor are captioned "ОК"
// in Cyrillic letters, the others "OK" in Latin ones.
constexpr MessageText Texts[MessageCount] = {
    {"FormError1", "Ошибка", "Проверьте, заполнены ли поля", "", "OK"},
    {"FormError2", "Корней нет", "В данном уравнении корней нет", "", "OK"},
    {"FormError4", "Внимание!", "Слишком много коэффициентов", "", "OK"},
    {"FormError5", "Ошибка", "Внимание! Не задано уравнение", "", "OK"},
    {"FormError6", "Ошибка", "Масштаб не может быть меньше либо равен нулю", "", "ОК"},
    {"FormError9", "Ошибка", "Внимание! Не введена точность", "", "OK"},
    {"FormError10", "Ошибка", "Точность должна быть больше нуля", "", "OK"},
    {"FormError11", "Ошибка", "Допустимая точность до 15 знаков после запятой", "", "OK"},
    {"FormErrorColor", "Цвет", "Этот цвет уже использовался, задайте другой", "цвет графика", "ОК"},
};

constexpr int Margin = 16;
constexpr int LineGap = 4;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int MessageFontSize = 8;

const MessageText& textOf(Message message) {
    return Texts[static_cast<int>(message)];
}

} // namespace

MessageDialog::MessageDialog(Message message, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), kind_(message) {
    const MessageText& texts = textOf(message);
    setObjectName(QString::fromUtf8(texts.objectName));
    setWindowTitle(QString::fromUtf8(texts.caption));
    setFont(Fonts::mapped(Fonts::MsSansSerif, MessageFontSize));
    QString shown = QString::fromUtf8(texts.text);
    if (*texts.secondLine != '\0') {
        shown += QLatin1Char('\n') + QString::fromUtf8(texts.secondLine);
    }
    text_ = new QLabel(shown, this);
    text_->setObjectName(QStringLiteral("Label1"));
    text_->setAlignment(Qt::AlignCenter);
    // The size is measured with the dialog's own font, so setFont has to come first. A line break
    // in the text counts, which makes a two-line message taller.
    const QSize textSize = QFontMetrics(font()).size(0, shown);
    // The button sets the least width: a text 40 pixels wide gives 75 + 32 = 107, and the button
    // then starts at (107 - 75) / 2 = 16.
    const int width = std::max(textSize.width(), ButtonWidth) + 2 * Margin;
    text_->setGeometry(Margin, Margin, width - 2 * Margin, textSize.height());

    button_ = new QPushButton(QString::fromUtf8(texts.button), this);
    button_->setObjectName(QStringLiteral("Button1"));
    button_->setDefault(true);
    // With a text 13 pixels high the button starts at 16 + 13 + 16 - 4 = 41, and the dialog is 41
    // + 25 + 16 - 4 = 78 high.
    const int buttonTop = Margin + textSize.height() + Margin - LineGap;
    button_->setGeometry((width - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight);
    setFixedSize(width, buttonTop + ButtonHeight + Margin - LineGap);
}

void MessageDialog::setVisible(bool visible) {
    // The icon is set before the base call, so the window already has it when it appears;
    // iconGiven_ keeps later showings from asking the style again.
    if (visible && kind_ == Message::Error2 && !iconGiven_) {
        setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        iconGiven_ = true;
    }
    QDialog::setVisible(visible);
}

QString MessageDialog::message() const {
    return text_->text();
}

// A second call for the same message destroys the earlier dialog, and references got from dialog()
// then dangle.
void MessageDialogs::create(Message message) {
    auto dialog = std::make_unique<MessageDialog>(message);
    const int index = static_cast<int>(message);
    // The action is looked up at the click and not copied here, so setButtonAction works before or
    // after create. The lambda holds this, so the MessageDialogs object must stay where it is.
    QObject::connect(dialog->button(), &QPushButton::clicked, dialog.get(), [this, index] {
        if (actions_[index]) {
            actions_[index]();
        }
        dialogs_[index]->accept();
    });
    dialogs_[index] = std::move(dialog);
}

MessageDialog& MessageDialogs::dialog(Message message) {
    const int index = static_cast<int>(message);
    if (!dialogs_[index]) {
        create(message);
    }
    return *dialogs_[index];
}

void MessageDialogs::show(Message message) {
    MessageDialog& shown = dialog(message);
    centreOnScreen(shown);
    runner_.run(shown);
}

void MessageDialogs::setButtonAction(Message message, std::function<void()> action) {
    actions_[static_cast<int>(message)] = std::move(action);
}
