#include "platform/fonts.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturelabel.h"
#include "tests/support/testmain.h"

#include <QSignalSpy>

namespace {

template <typename Widget> void checkGestures() {
    QWidget window;
    auto* widget = new Widget(&window);
    widget->setGeometry(10, 10, 60, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy downs(widget, &Widget::mouseDown);
    QSignalSpy clicks(widget, &Widget::clicked);
    QSignalSpy doubles(widget, &Widget::doubleClicked);

    QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(downs.size(), 1);
    const auto shifted = downs.takeFirst().at(0).value<MouseGesture>();
    QCOMPARE(shifted.button, Qt::LeftButton);
    QVERIFY(shifted.shift && !shifted.ctrl && !shifted.alt);
    QCOMPARE(shifted.pos, QPoint(5, 5));
    QCOMPARE(clicks.size(), 1);

    QTest::mouseClick(widget, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    const auto right = downs.takeFirst().at(0).value<MouseGesture>();
    QCOMPARE(right.button, Qt::RightButton);
    QVERIFY(!right.shift && right.ctrl && right.alt);
    QCOMPARE(clicks.size(), 1);

    QTest::mouseDClick(widget, Qt::LeftButton);
    QCOMPARE(doubles.size(), 1);
}

} // namespace

class TestGestureWidgets : public QObject {
    Q_OBJECT
private slots:
    void labelReportsGestures() { checkGestures<GestureLabel>(); }
    void editReportsGestures() { checkGestures<GestureEdit>(); }
    void symbolCaptionKeepsItsLogicalText();
};

void TestGestureWidgets::symbolCaptionKeepsItsLogicalText() {
    GestureLabel label;
    label.setProgramFont(Fonts::Symbol, 10);
    label.setCaption(QStringLiteral("-2p"));
    QCOMPARE(label.caption(), QStringLiteral("-2p"));
    QCOMPARE(label.text(), QStringLiteral("-2π"));
    label.setProgramFont(Fonts::Arial, 10);
    QCOMPARE(label.text(), QStringLiteral("-2p"));
}

KURVINEL_TEST_MAIN(TestGestureWidgets)
#include "tst_gesturewidgets.moc"
