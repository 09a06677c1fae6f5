/*
 * Tests Alt with a Latin key against Russian menu and button captions. The handler is installed
 * once on the application and then serves the window that is built anew for each test. The keys
 * are sent with their Latin codes, and the tests look at which menu opened, which action was
 * triggered or which button was clicked.
 */
#include "platform/widgets/latinmnemonics.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Alt and a key answer the Russian underlined letter that the key carries in
// the Russian layout, whichever layout gave the key, and take no shortcut
// that the same keys already have.
class TestLatinMnemonics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyOpensTheMenuOfItsRussianLetter_data();
    void keyOpensTheMenuOfItsRussianLetter();
    void shortcutOfTheSameKeysGoesFirst();
    void keyPressesTheButtonOfItsRussianLetter();

private:
    // Owns the menu bar as well, so bar_ is valid only from init to cleanup.
    std::unique_ptr<QMainWindow> window_;
    QMenuBar* bar_ = nullptr;
};

void TestLatinMnemonics::initTestCase() {
    LatinMnemonics::install(*qApp);
}

// Qt Test calls init and cleanup around each data row too, so a menu opened by one row cannot
// affect the next.
void TestLatinMnemonics::init() {
    window_ = std::make_unique<QMainWindow>();
    bar_ = window_->menuBar();
    for (const char* caption : {"&Поле", "&Масштаб", "&Сервис", "&Выход"}) {
        bar_->addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("Пункт"));
    }
    window_->show();
    window_->activateWindow();
    // Shortcuts need an active window, so the keys must wait until this one is.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestLatinMnemonics::cleanup() {
    window_.reset();
}

void TestLatinMnemonics::keyOpensTheMenuOfItsRussianLetter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The opened menu's text with its ampersand, or empty where nothing may open.
    QTest::addColumn<QString>("opened");
    const int alt = Qt::AltModifier;
    QTest::newRow("С on the C key") << int(Qt::Key_C) << alt << "&Сервис";
    QTest::newRow("П on the G key") << int(Qt::Key_G) << alt << "&Поле";
    QTest::newRow("М on the V key") << int(Qt::Key_V) << alt << "&Масштаб";
    QTest::newRow("В on the D key") << int(Qt::Key_D) << alt << "&Выход";
    QTest::newRow("Ж on the semicolon key, no menu of it") << int(Qt::Key_Semicolon) << alt << "";
    QTest::newRow("a key whose letter no menu has") << int(Qt::Key_Q) << alt << "";
    // The C key opens a menu with Alt alone, as the first row shows, so in these two rows it is
    // the modifiers that must keep it shut.
    QTest::newRow("Ctrl is no Alt") << int(Qt::Key_C) << int(Qt::ControlModifier) << "";
    QTest::newRow("Alt with Shift is another gesture")
        << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ShiftModifier) << "";
}

void TestLatinMnemonics::keyOpensTheMenuOfItsRussianLetter() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opened);
    QTest::keyClick(window_.get(), static_cast<Qt::Key>(key),
                    static_cast<Qt::KeyboardModifiers>(modifiers));
    QAction* active = bar_->activeAction();
    QCOMPARE(active ? active->text() : QString(), opened);
    if (active) {
        // An open menu is a popup that takes the keyboard, so it is closed before the window goes.
        active->menu()->close();
    }
}

void TestLatinMnemonics::shortcutOfTheSameKeysGoesFirst() {
    auto* own = new QAction(QStringLiteral("Своя команда"), window_.get());
    // Alt and D would otherwise open "&Выход", as the data above shows. The command must run
    // exactly once and the menu must stay closed.
    own->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // A shortcut works only for an action that has been added to a widget; being the window's
    // child is not enough.
    window_->addAction(own);
    QSignalSpy triggered(own, &QAction::triggered);
    QTest::keyClick(window_.get(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!bar_->activeAction());
}

void TestLatinMnemonics::keyPressesTheButtonOfItsRussianLetter() {
    auto* button = new QPushButton(QStringLiteral("&Отмена"), window_.get());
    window_->setCentralWidget(button);
    // A child given to a window that is already visible stays hidden until it is shown, and a
    // hidden button answers no key.
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The J key carries "О" in the Russian layout, the underlined letter of the button and of no
    // menu here. The click may follow the key by a moment, so the check below waits for it.
    QTest::keyClick(window_.get(), Qt::Key_J, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
}

KURVINEL_TEST_MAIN(TestLatinMnemonics)
#include "tst_latinmnemonics.moc"
