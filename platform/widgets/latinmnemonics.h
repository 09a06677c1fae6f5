#pragma once

#include <QObject>

class QApplication;
class QKeyEvent;
class QWidget;

// The underlined letters of menus and buttons are Russian; with the Latin
// layout active, Alt and the key that carries the letter in the Russian
// layout (С on the C key) produce a Latin letter that no mnemonic answers.
// This filter takes such a key press that nothing else took (a shortcut of the
// same keys goes first) and opens the menu-bar menu, or presses the button,
// whose underlined letter that key carries in the Russian layout.
class LatinMnemonics : public QObject {
    Q_OBJECT
public:
    // Filters every key press of the application from now on.
    static void install(QApplication& application);

    // The Russian letter on the key that gives this Latin key code in the
    // common ЙЦУКЕН layout, or a null character.
    static QChar russianLetterOn(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LatinMnemonics(QObject* parent) : QObject(parent) {}
    static bool answer(QWidget& window, QChar letter);
};
