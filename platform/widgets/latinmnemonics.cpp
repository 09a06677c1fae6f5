/*
 * Answers Alt plus a Latin key by the Russian letter at the same place in two parallel strings.
 * The application-wide filter passes on whatever is not a first press with Alt alone, translates
 * the key, and searches the receiving widget's window for a caption underlining that letter. The
 * press is consumed only when a menu or button answers it.
 */
#include "platform/widgets/latinmnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// The Latin keys of the Russian letters, key for key.
const QString LatinKeys = QStringLiteral("QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`");
// Matches LatinKeys index for index, so both must keep the same length and order: C is at 25
// there, and 25 here is с. Lower case, as mnemonicOf returns.
const QString RussianLetters = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбюё");

const QChar Accelerator = QLatin1Char('&');

// The underlined letter of a caption, in lower case; null when it has none.
QChar mnemonicOf(const QString& caption) {
    // In "A&&B&C" the pair at 1 is skipped and the & at 4 gives c; a lone & at the end underlines
    // nothing.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != Accelerator) {
            continue;
        }
        if (caption[at + 1] != Accelerator) {
            return caption[at + 1].toLower();
        }
        ++at; // "&&" stands for the character itself
    }
    return {};
}

} // namespace

void LatinMnemonics::install(QApplication& application) {
    application.installEventFilter(new LatinMnemonics(&application));
}

QChar LatinMnemonics::russianLetterOn(int key) {
    // Qt's codes for keys such as Escape lie above this range and do not fit a QChar.
    if (key < 0 || key > 0x7f) {
        return {};
    }
    const qsizetype at = LatinKeys.indexOf(QChar(key));
    return at < 0 ? QChar() : RussianLetters[at];
}

bool LatinMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::AltModifier || key->isAutoRepeat()) {
        return false;
    }
    const QChar letter = russianLetterOn(key->key());
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // The null check must come first: a caption without a mnemonic also yields null, so a null
    // letter would match it.
    return !letter.isNull() && window && answer(*window, letter);
}

bool LatinMnemonics::answer(QWidget& window, QChar letter) {
    // Windows owned by this one have mnemonics of their own.
    const auto inWindow = [&window](const QWidget* widget) { return widget->window() == &window; };
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (!inWindow(bar)) {
            continue;
        }
        for (QAction* action : bar->actions()) {
            if (action->isVisible() && action->isEnabled() &&
                mnemonicOf(action->text()) == letter) {
                bar->setActiveAction(action);
                return true;
            }
        }
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (inWindow(button) && button->isVisible() && button->isEnabled() &&
            mnemonicOf(button->text()) == letter) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    }
    return false;
}
