/*
 * Shows the program's message dialogs and checks their wording, their single button, the action
 * behind it and their place on the screen. A DialogScript answers each dialog through the
 * ModalRunner it shares with MessageDialogs, so what it should expect must be set before show() is
 * called. What was on display is read afterwards from the script's record.
 */
#include "messages/messagedialogs.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QLabel>
#include <QPushButton>

class TestMessageDialogs : public QObject {
    Q_OBJECT
private slots:
    void textsAndButtons_data();
    void textsAndButtons();
    void buttonRunsItsActionAndCloses();
    void centredOnTheScreen();
};

void TestMessageDialogs::textsAndButtons_data() {
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    // The two captions look alike but hold different letters: U+004F U+004B here, U+041E U+041A in
    // the next line. The escapes keep the difference visible, and the comparison fails if one is
    // used for the other.
    const QString latinOk = QStringLiteral("OK");
    const QString cyrillicOk = QStringLiteral("\u041E\u041A");
    // QTest reads these plain literals as UTF-8, so the file has to stay in that encoding for the
    // Russian texts to match.
    QTest::newRow("1") << Message::Error1 << "FormError1"
                       << "Ошибка"
                       << "Проверьте, заполнены ли поля" << latinOk;
    QTest::newRow("2") << Message::Error2 << "FormError2"
                       << "Корней нет"
                       << "В данном уравнении корней нет" << latinOk;
    QTest::newRow("4") << Message::Error4 << "FormError4"
                       << "Внимание!"
                       << "Слишком много коэффициентов" << latinOk;
    QTest::newRow("5") << Message::Error5 << "FormError5"
                       << "Ошибка"
                       << "Внимание! Не задано уравнение" << latinOk;
    QTest::newRow("6") << Message::Error6 << "FormError6"
                       << "Ошибка"
                       << "Масштаб не может быть меньше либо равен нулю" << cyrillicOk;
    QTest::newRow("9") << Message::Error9 << "FormError9"
                       << "Ошибка"
                       << "Внимание! Не введена точность" << latinOk;
    QTest::newRow("10") << Message::Error10 << "FormError10"
                        << "Ошибка"
                        << "Точность должна быть больше нуля" << latinOk;
    QTest::newRow("11") << Message::Error11 << "FormError11"
                        << "Ошибка"
                        << "Допустимая точность до 15 знаков после запятой" << latinOk;
    // The line break is part of the expected text, so the dialog must break it at the same word.
    QTest::newRow("colour") << Message::ErrorColor << "FormErrorColor"
                            << "Цвет"
                            << "Этот цвет уже использовался, задайте другой\nцвет графика"
                            << cyrillicOk;
}

void TestMessageDialogs::textsAndButtons() {
    QFETCH(Message, message);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, button);
    ModalRunner runner;
    MessageDialogs dialogs(runner);
    // The dialog is created ahead of show() here; the other tests go without this call, so both
    // ways are covered.
    dialogs.create(message);
    DialogScript script(runner);
    script.expect(name);
    dialogs.show(message);
    QVERIFY(script.finished());
    // By now the dialog has closed, so its title and text come from the last entry the script
    // recorded.
    QCOMPARE(script.shown().back().title, caption);
    QCOMPARE(script.shown().back().text, text);
    const auto buttons = dialogs.dialog(message).findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front()->text(), button);
    // The dialog is hidden but still exists after show(), which is why its buttons could be looked
    // up above.
    QVERIFY(!dialogs.dialog(message).isVisible());
}

void TestMessageDialogs::buttonRunsItsActionAndCloses() {
    ModalRunner runner;
    MessageDialogs dialogs(runner);
    int emptied = 0;
    // The action captures the counter by reference, so the counter is declared before the dialog
    // is shown and lives as long as the test.
    dialogs.setButtonAction(Message::Error6, [&] { ++emptied; });
    DialogScript script(runner);
    // Two answers, used in order: the first presses the button, the second closes the window
    // without it.
    script.expect(QStringLiteral("FormError6"))
        .expect(QStringLiteral("FormError6"), Gesture::closeWindow);
    dialogs.show(Message::Error6);
    QCOMPARE(emptied, 1);
    // The same dialog is shown again and closed by its window, so the action must not run and the
    // count stays at 1.
    dialogs.show(Message::Error6);
    QCOMPARE(emptied, 1);
}

void TestMessageDialogs::centredOnTheScreen() {
    ModalRunner runner;
    MessageDialogs dialogs(runner);
    QRect placed;
    DialogScript script(runner);
    // The geometry is taken while the dialog is open, in its final place. A custom answer like
    // this one must also end the dialog itself, hence the press of the default button.
    script.expect(QStringLiteral("FormError2"), [&](QDialog& dialog) {
        placed = dialog.geometry();
        Gesture::pressDefault(dialog);
    });
    dialogs.show(Message::Error2);
    // The point (512, 384) is the middle of a screen of 1024 by 768, so the test depends on
    // running with that size.
    KURVINEL_COMPARE_CENTRED(placed, QPoint(512, 384));
}

KURVINEL_TEST_MAIN(TestMessageDialogs)
#include "tst_messagedialogs.moc"
