/*
 * Tests a style that hands out the extension arrows without asking its base style until they are
 * drawn. The first test compares such an arrow with the one Fusion gives, by sizes and by pixels.
 * The other two put a counting style underneath and read its counter before and after an icon is
 * used, to show when the base is really asked.
 */
#include "platform/widgets/deferredextensionstyle.h"
#include "tests/support/testmain.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// The base style, counting how often it is asked for a standard icon.
class CountingStyle : public QProxyStyle {
public:
    // The counter belongs to the test and is held by reference, so it must outlive the style.
    // QProxyStyle takes ownership of the Fusion style made here.
    explicit CountingStyle(int& asked)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), asked_(asked) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked_;
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    int& asked_;
};

// QImage compares pixel by pixel, which QPixmap has no operator for.
QImage drawn(const QIcon& icon, int side, QIcon::Mode mode) {
    return icon.pixmap(QSize(side, side), mode).toImage();
}

} // namespace

class TestDeferredExtensionStyle : public QObject {
    Q_OBJECT
private slots:
    void extensionArrowIsTheBaseStylesOnceUsed_data();
    void extensionArrowIsTheBaseStylesOnceUsed();
    void menuBarAsksForNoIconUntilItsArrowIsUsed();
    void otherIconsComeFromTheBaseStyleAtOnce();
};

void TestDeferredExtensionStyle::extensionArrowIsTheBaseStylesOnceUsed_data() {
    // The enumerators travel as int and are cast back in the test, so no metatype has to be
    // declared for them.
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("mode");
    QTest::newRow("horizontal 16")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16 << int(QIcon::Normal);
    QTest::newRow("horizontal 32 disabled")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 32 << int(QIcon::Disabled);
    QTest::newRow("vertical 16") << int(QStyle::SP_ToolBarVerticalExtensionButton) << 16
                                 << int(QIcon::Normal);
    QTest::newRow("vertical 32 active")
        << int(QStyle::SP_ToolBarVerticalExtensionButton) << 32 << int(QIcon::Active);
}

void TestDeferredExtensionStyle::extensionArrowIsTheBaseStylesOnceUsed() {
    QFETCH(int, which);
    QFETCH(int, side);
    QFETCH(int, mode);
    const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
    const auto iconMode = static_cast<QIcon::Mode>(mode);
    // Two separate Fusion styles are made, one asked directly and one wrapped, so the expected
    // icon owes nothing to the style under test.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    DeferredExtensionStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = base->standardIcon(pixmap);
    const QIcon deferred = style.standardIcon(pixmap);
    QVERIFY(!expected.isNull());
    QVERIFY(!deferred.isNull());
    // The sizes are asked before anything is drawn, so the deferred icon has to answer these
    // questions correctly as well, not just paint the right arrow.
    QCOMPARE(deferred.availableSizes(), expected.availableSizes());
    QCOMPARE(deferred.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side)));
    QCOMPARE(drawn(deferred, side, iconMode), drawn(expected, side, iconMode));
}

void TestDeferredExtensionStyle::menuBarAsksForNoIconUntilItsArrowIsUsed() {
    // The application owns its style; the count outlives this test.
    static int asked = 0;
    auto* style = new DeferredExtensionStyle(new CountingStyle(asked));
    // Set before the window is made, so that its menu bar is built with this style. A QMenuBar
    // asks for the arrow of its overflow button as soon as it is constructed, even if that button
    // is never shown.
    QApplication::setStyle(style);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Поле"));
    QCOMPARE(asked, 0);
    const QIcon arrow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Fetching the icon costs nothing yet. The first pixmap asks the base style once, and the
    // second, of another size, uses the icon already obtained, so the count stays 1.
    QCOMPARE(asked, 0);
    QVERIFY(!arrow.pixmap(QSize(16, 16)).isNull());
    QCOMPARE(asked, 1);
    QVERIFY(!arrow.pixmap(QSize(32, 32)).isNull());
    QCOMPARE(asked, 1);
}

void TestDeferredExtensionStyle::otherIconsComeFromTheBaseStyleAtOnce() {
    int asked = 0;
    // Declared after the counter and so destroyed before it, which keeps the reference inside
    // CountingStyle valid.
    DeferredExtensionStyle style(new CountingStyle(asked));
    const QIcon information = style.standardIcon(QStyle::SP_MessageBoxInformation);
    // Already 1 before any pixmap is drawn: the deferral does not extend to this icon.
    QCOMPARE(asked, 1);
    QVERIFY(!information.isNull());
}

KURVINEL_TEST_MAIN(TestDeferredExtensionStyle)
#include "tst_deferredextensionstyle.moc"
