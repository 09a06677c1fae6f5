/*
 * Tests the second line of the equation dialog: the denominators that Ctrl + click puts under a
 * term, their inner terms, and the marks that chain later terms to the one before. Each test opens
 * the dialog through a UravSession, plays gestures written as short strings, and reads back
 * positions, colours and texts by control name. Layout checks share one pitch: an inner term after
 * the first adds 84 pixels to the width, and the first denominator adds 16 to the height. The
 * session outlives one opening of the dialog, which the tests of clearing and committing rely on.
 */
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <memory>

using namespace Controls;
using namespace Gesture;

namespace {

// The width test works against this value less 80: a dialog 944 wide may still grow, one 945 wide
// may not.
constexpr int ScreenWidth = 1024;
// Blue is a label at rest, red one under the pointer, green a marked one; a mark wins over the
// pointer.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// The colour of EditD's frame, read from its left edge as it is drawn.
QColor frameOf(QDialog& dialog) {
    QWidget* box = control(dialog, QStringLiteral("EditD"));
    // grab() renders the widget itself, so the colour comes from what is painted, not from a
    // palette or style value. Half the height keeps the sample clear of the frame's corners.
    const QImage drawn = box->grab().toImage();
    return drawn.pixelColor(0, drawn.height() / 2);
}

// The controls whose object names start with this stem, visible or all of them.
int countNamed(QDialog& dialog, const QString& stem, bool onlyShown = true) {
    int count = 0;
    // findChildren searches the whole tree, so nested controls count too. The stems passed in
    // carry their dot, as in "B."; without it "B" would also match ButtonOK.
    for (const QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->objectName().startsWith(stem) && (child->isVisible() || !onlyShown)) {
            ++count;
        }
    }
    return count;
}

// The items of the KindMenu of the denominator whose X label or free box this is.
QList<QAction*> kindsOf(QDialog& dialog, const QString& target) {
    // Callers read the actions after this returns, so the menu must stay alive once the call is
    // over.
    return pickFromContextMenu(dialog, control(dialog, target), QString());
}

} // namespace

// Expected positions written as a sum, such as 107 + 168, give the resting position first and the
// shift after it. A change to the dialog's layout has to be carried through both parts.
class TestTFormUravDenominators : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstDenominatorUnderA();
    void denominatorGestures_data();
    void denominatorGestures();
    void innerTermsWidenTheLine();
    void freeCoefficientOnce();
    void inertKindsAddNothing_data();
    void inertKindsAddNothing();
    void innerTermScreenTest();
    void denominatorHoverColours_data();
    void denominatorHoverColours();

    void chainMarksTurnGreen();
    void markedSlotDHasAGreenFrame();
    void markedTermTakesNoDenominator();
    void barRightClickClearsTheChain();
    void removingAllDenominators();
    void secondLineIsGivenOnce();

    void clearingEmptiesDenominatorBoxes();
    void commitIgnoresDenominatorsAndMarks();

private:
    // The tests here pass FormError4 as nested where their steps run into a refusal by the screen
    // width, and leave it empty otherwise.
    void whileOpen(const std::function<void(QDialog&)>& steps, const QStringList& nested = {}) {
        session_->whileOpen(steps, nested);
    }
    DialogScript& script() { return session_->script(); }

    // Qt Test calls init and cleanup around each data row as well, so nothing typed or added in
    // one row reaches the next. Several openings within one test share the session unless the test
    // replaces it.
    std::unique_ptr<UravSession> session_;
};

void TestTFormUravDenominators::init() {
    session_ = std::make_unique<UravSession>();
}

void TestTFormUravDenominators::cleanup() {
    session_.reset();
}

void TestTFormUravDenominators::firstDenominatorUnderA() {
    whileOpen([&](QDialog& dialog) {
        const QRect before = dialog.frameGeometry();
        // Taken before the gesture, because the status bar check below needs the growth of the
        // client area.
        const int clientHeight = control(dialog, "ButtonOK")->parentWidget()->height();
        perform(dialog, "^Label9");

        // The bar ends at y = 117, three pixels above the second line at 120. The exponent starts
        // where the X ends, 68 + 13 = 81, and sits 16 higher than the X.
        QCOMPARE(control(dialog, "A.Bar")->geometry(), QRect(71, 93, 5, 24));
        QCOMPARE(control(dialog, "A.Coefficient1")->geometry(), QRect(24, 120, 40, 21));
        QCOMPARE(control(dialog, "A.X1")->geometry(), QRect(68, 120, 13, 23));
        QCOMPARE(control(dialog, "A.Exponent1")->geometry(), QRect(81, 104, 22, 21));
        for (const QString name : {"A.Bar", "A.Coefficient1", "A.X1", "A.Exponent1"}) {
            QVERIFY2(shown(dialog, name), qPrintable(name));
        }
        QCOMPARE(control<GestureLabel>(dialog, "A.Bar")->caption(), QStringLiteral("|"));
        QCOMPARE(control<GestureLabel>(dialog, "A.X1")->caption(), QStringLiteral("X"));
        QCOMPARE(control<GestureLabel>(dialog, "A.X1")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textOf(dialog, "A.Coefficient1"), QString());

        // 16 px taller, the top edge 8 px higher, nothing moved sideways.
        QCOMPARE(dialog.frameGeometry().height(), before.height() + 16);
        QCOMPARE(dialog.frameGeometry().y(), before.y() - 8);
        QCOMPARE(dialog.frameGeometry().width(), before.width());
        QCOMPARE(dialog.frameGeometry().x(), before.x());
        // The first inner term fits into the slot of its own term, so the controls to the right
        // keep their resting positions.
        QCOMPARE(xOf(dialog, "Label9"), 67);
        QCOMPARE(xOf(dialog, "EditB"), 107);
        QCOMPARE(xOf(dialog, "Label15"), 325);

        // The controls below the line move down; the title and the line stay.
        QCOMPARE(control(dialog, "ButtonOK")->pos(), QPoint(72, 242));
        QCOMPARE(control(dialog, "ButtonOtmena")->pos(), QPoint(216, 242));
        QCOMPARE(control(dialog, "ButtonKoef")->pos(), QPoint(120, 160));
        QCOMPARE(control(dialog, "Ochist")->pos(), QPoint(88, 202));
        QCOMPARE(control(dialog, "Label4")->pos(), QPoint(48, 8));
        QCOMPARE(control(dialog, "EditA")->y(), 72);
        QWidget* status = control(dialog, "StatusBar1");
        QCOMPARE(status->parentWidget()->height(), clientHeight + 16);
        // QRect::bottom() is y + height - 1, so a bar flush with the lower edge ends at the
        // parent's height less one.
        QCOMPARE(status->geometry().bottom(), status->parentWidget()->height() - 1);

        // The KindMenu starts on "X".
        const QList<QAction*> kinds = kindsOf(dialog, "A.X1");
        QStringList captions;
        for (const QAction* kind : kinds) {
            QVERIFY(kind->isCheckable());
            QVERIFY(kind->isEnabled());
            captions << kind->text();
        }
        QCOMPARE(captions,
                 QStringList({"X", "Свободный коэффициент", "Показательная", "Логарифм"}));
        // Pins the Latin letter: the Cyrillic one looks the same but is a different character and
        // would fail here.
        QCOMPARE(captions.front().front(), QLatin1Char('X'));
        QVERIFY(kinds.at(0)->isChecked());
    });
}

void TestTFormUravDenominators::denominatorGestures_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // An empty bar means that the press must add nothing; barX is then not read. The numerator
    // column names a box of the term itself, such as XEdit3, which Shift + click opens and which
    // must stay closed in each row.
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("barX");
    QTest::addColumn<QString>("numerator");

    const Qt::MouseButton left = Qt::LeftButton;
    const Qt::MouseButton right = Qt::RightButton;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("A ctrl") << "Label9" << left << ctrl << "A.Bar" << 71 << "XEdit1";
    QTest::newRow("A ctrl wins over shift")
        << "Label9" << left << ctrlShift << "A.Bar" << 71 << "XEdit1";
    // Ctrl gives a denominator only with the left button; with the right one neither the
    // denominator nor the term's own box may appear.
    QTest::newRow("A ctrl right") << "Label9" << right << ctrl << "" << 0 << "XEdit1";
    QTest::newRow("B ctrl") << "Label1" << left << ctrl << "B.Bar" << 155 << "XEdit3";
    QTest::newRow("B ctrl shift right") << "Label1" << right << ctrlShift << "" << 0 << "XEdit3";
    QTest::newRow("C ctrl alt") << "Label2" << left << ctrlAlt << "C.Bar" << 239 << "XEdit5";
    // EditD starts at 273 when there are no rows, so its bar stands 10 pixels inside the box,
    // while A.Bar at 71 is 4 pixels right of where Label9 starts.
    QTest::newRow("D ctrl") << "EditD" << left << ctrl << "D.Bar" << 283 << "XEdit7";
    QTest::newRow("D ctrl wins over shift")
        << "EditD" << left << ctrlShift << "D.Bar" << 283 << "XEdit7";
}

void TestTFormUravDenominators::denominatorGestures() {
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, bar);
    QFETCH(int, barX);
    QFETCH(QString, numerator);
    whileOpen([&](QDialog& dialog) {
        const QRect before = dialog.frameGeometry();
        press(dialog, target, button, modifiers);
        closePopups();
        QVERIFY(!shown(dialog, numerator));
        QCOMPARE(dialog.frameGeometry().width(), before.width());
        // All four slots are counted, so a denominator under the wrong term shows up too. The
        // expected 4 are the bar, coefficient, X and exponent of a single inner term.
        QCOMPARE(countNamed(dialog, "B.") + countNamed(dialog, "A.") + countNamed(dialog, "C.") +
                     countNamed(dialog, "D."),
                 bar.isEmpty() ? 0 : 4);
        if (bar.isEmpty()) {
            QCOMPARE(dialog.frameGeometry(), before);
            return;
        }
        QCOMPARE(xOf(dialog, bar), barX);
        QCOMPARE(dialog.frameGeometry().height(), before.height() + 16);

        // A term takes one denominator at most.
        press(dialog, target, Qt::LeftButton, Qt::ControlModifier);
        closePopups();
        QCOMPARE(dialog.findChildren<QWidget*>(bar).size(), 1);
        QCOMPARE(countNamed(dialog, bar.left(2)), 4);
        QCOMPARE(dialog.frameGeometry().height(), before.height() + 16);
    });
}

void TestTFormUravDenominators::innerTermsWidenTheLine() {
    whileOpen([&](QDialog& dialog) {
        perform(dialog, "@N7");
        const QRect before = dialog.frameGeometry();
        // The first gesture makes inner term 1 and the next two add terms 2 and 3, so the line
        // grows by 2 * 84 = 168.
        perform(dialog, {"^Label9", "^A.X1", "^A.X2"});
        QCOMPARE(xOf(dialog, "A.X1"), 68);
        QCOMPARE(xOf(dialog, "A.X2"), 152);
        QCOMPARE(xOf(dialog, "A.X3"), 236);
        QCOMPARE(xOf(dialog, "A.Coefficient3"), 192);
        QCOMPARE(xOf(dialog, "A.Exponent3"), 249);
        // The bar and the label above the denominator stay put; the terms to the right move by the
        // full 168.
        QCOMPARE(xOf(dialog, "A.Bar"), 71);
        QCOMPARE(xOf(dialog, "Label9"), 67);
        QCOMPARE(xOf(dialog, "EditB"), 107 + 168);
        QCOMPARE(xOf(dialog, "Label2"), 235 + 168);
        QCOMPARE(xOf(dialog, "Row1.Coefficient"), 273 + 168);
        QCOMPARE(xOf(dialog, "Row1.X"), 317 + 168);
        QCOMPARE(xOf(dialog, "EditD"), 357 + 168);
        QCOMPARE(xOf(dialog, "Label15"), 409 + 168);
        QCOMPARE(dialog.frameGeometry().width(), before.width() + 168);
        // Half of the growth goes to the left, which keeps the dialog's centre in place.
        QCOMPARE(dialog.frameGeometry().x(), before.x() - 84);
        // The buttons follow the middle of the dialog: 42 is half of the 84 from the added row,
        // and 84 is half of the 168 from the inner terms.
        QCOMPARE(xOf(dialog, "ButtonOK"), 72 + 42 + 84);

        // A Ctrl + click on any of its X labels appends at the end.
        perform(dialog, "^A.X1");
        QCOMPARE(xOf(dialog, "A.X4"), 320);
        QCOMPARE(xOf(dialog, "A.X1"), 68);
        QCOMPARE(xOf(dialog, "EditB"), 107 + 252);
        // A plain click or a Shift + click adds nothing.
        perform(dialog, {"A.X2", "+A.X2"});
        QVERIFY(!find(dialog, "A.X5"));
        QCOMPARE(dialog.frameGeometry().width(), before.width() + 252);
    });
}

void TestTFormUravDenominators::freeCoefficientOnce() {
    whileOpen([&](QDialog& dialog) {
        const int width = dialog.frameGeometry().width();
        // Choosing the kind only sets what the next Ctrl + click adds; the free box appears with
        // the last gesture.
        perform(dialog, {"^Label9", "A.X1>Свободный коэффициент", "^A.X1"});
        QCOMPARE(control(dialog, "A.Free")->geometry(), QRect(24 + 84 + 9, 120, 66, 21));
        QVERIFY(shown(dialog, "A.Free"));
        // The free box takes the second place in the line, so the next X label is A.X3 and there
        // is no A.X2.
        QVERIFY(!find(dialog, "A.X2"));
        QCOMPARE(xOf(dialog, "EditB"), 107 + 84);
        QCOMPARE(dialog.frameGeometry().width(), width + 84);

        // Afterwards the item is disabled and "X" is checked again.
        QList<QAction*> kinds = kindsOf(dialog, "A.Free");
        QVERIFY(kinds.at(0)->isChecked());
        QVERIFY(!kinds.at(1)->isEnabled());
        QVERIFY(!kinds.at(1)->isChecked());

        // A Ctrl + click on the free box adds an X-power term; choosing the
        // disabled item changes nothing.
        perform(dialog, {"^A.Free", "A.X3>Свободный коэффициент", "^A.X3"});
        QCOMPARE(xOf(dialog, "A.X3"), 236);
        QCOMPARE(xOf(dialog, "A.X4"), 320);
        QCOMPARE(dialog.findChildren<QWidget*>("A.Free").size(), 1);
        // The first and last gestures added X3 and X4. With the free box that makes three terms
        // beyond the first, hence 3 * 84 = 252.
        QCOMPARE(dialog.frameGeometry().width(), width + 3 * 84);
        // Opened from another label, the menu still shows X as chosen, so picking the disabled
        // item left no trace.
        kinds = kindsOf(dialog, "A.X1");
        QVERIFY(kinds.at(0)->isChecked());
    });
}

void TestTFormUravDenominators::inertKindsAddNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("exponential") << "Показательная";
    QTest::newRow("logarithm") << "Логарифм";
}

void TestTFormUravDenominators::inertKindsAddNothing() {
    QFETCH(QString, kind);
    whileOpen(
        [&](QDialog& dialog) {
            perform(dialog, {"^Label2", "C.X1>" + kind, "^C.X1"});
            const QRect before = dialog.frameGeometry();
            QVERIFY(!find(dialog, "C.X2"));
            QVERIFY(!find(dialog, "C.Free"));
            // One entry means that no error dialog came up: while the width allows growth, these
            // kinds do nothing and say nothing.
            QCOMPARE(script().shown().size(), 1u);
            QList<QAction*> kinds = kindsOf(dialog, "C.X1");
            // Logarithm is item 3 of the menu and exponential item 2. The chosen kind stays
            // checked, unlike the free coefficient, which falls back to X once it has been added.
            QCOMPARE(kinds.at(kind == "Логарифм" ? 3 : 2)->isChecked(), true);
            QVERIFY(!kinds.at(0)->isChecked());

            // A dialog already too wide still says so.
            setOuterWidth(dialog, ScreenWidth - 79);
            const QRect wide = dialog.frameGeometry();
            perform(dialog, "^C.X1");
            QCOMPARE(script().shown().back().name, QStringLiteral("FormError4"));
            QCOMPARE(dialog.frameGeometry(), wide);
            QVERIFY(!find(dialog, "C.X2"));
            QCOMPARE(before.height(), wide.height());
        },
        {QStringLiteral("FormError4")});
}

void TestTFormUravDenominators::innerTermScreenTest() {
    whileOpen(
        [&](QDialog& dialog) {
            perform(dialog, "^EditD");
            // The limit itself is still accepted. The test looks at the width before the growth,
            // so 944 may become 1028, four more than the screen.
            setOuterWidth(dialog, ScreenWidth - 80);
            perform(dialog, "^D.X1");
            QCOMPARE(xOf(dialog, "D.X2"), 320 + 84);
            QCOMPARE(dialog.frameGeometry().width(), ScreenWidth + 4);
            QCOMPARE(script().shown().size(), 1u);

            const QRect wide = dialog.frameGeometry();
            // The starting width is now 1028, over the limit of 944, so this term is refused.
            perform(dialog, "^D.X2");
            QCOMPARE(script().shown().back().name, QStringLiteral("FormError4"));
            QCOMPARE(script().shown().back().text, QStringLiteral("Слишком много коэффициентов"));
            QVERIFY(!find(dialog, "D.X3"));
            QCOMPARE(dialog.frameGeometry(), wide);
        },
        {QStringLiteral("FormError4")});
}

void TestTFormUravDenominators::denominatorHoverColours_data() {
    QTest::addColumn<QString>("label");
    QTest::newRow("bar") << "B.Bar";
    QTest::newRow("inner X") << "B.X1";
    QTest::newRow("second inner X") << "B.X2";
}

void TestTFormUravDenominators::denominatorHoverColours() {
    QFETCH(QString, label);
    whileOpen([&](QDialog& dialog) {
        // The second gesture creates B.X2 for the last data row. The pointer is then moved away,
        // because a label still under it would be red before the check begins.
        perform(dialog, {"^Label1", "^B.X1"});
        // A bare spot of the client area, off every control.
        moveTo(dialog, control(dialog, "Label4")->parentWidget(), QPoint(2, 40));
        QWidget* target = control(dialog, label);
        QCOMPARE(colourOf(dialog, label), Blue);
        enter(target);
        QCOMPARE(colourOf(dialog, label), Red);
        leave(target);
        QCOMPARE(colourOf(dialog, label), Blue);
    });
}

void TestTFormUravDenominators::chainMarksTurnGreen() {
    whileOpen([&](QDialog& dialog) {
        // Without a denominator under A nothing happens, and the label stays red
        // under the pointer.
        enter(control(dialog, "Label1"));
        perform(dialog, "*Label1");
        QCOMPARE(colourOf(dialog, "Label1"), Red);
        leave(control(dialog, "Label1"));
        QCOMPARE(colourOf(dialog, "Label1"), Blue);

        // A mark needs the term before it to have a denominator or a mark of its own. Here A has
        // the denominator, B leans on A, and C then leans on B's mark.
        perform(dialog, {"^Label9", "*Label1"});
        QCOMPARE(colourOf(dialog, "Label1"), Green);
        perform(dialog, "*Label2");
        QCOMPARE(colourOf(dialog, "Label2"), Green);

        // A marked label stays green under the pointer.
        enter(control(dialog, "Label2"));
        QCOMPARE(colourOf(dialog, "Label2"), Green);
        leave(control(dialog, "Label2"));
        QCOMPARE(colourOf(dialog, "Label2"), Green);

        // Taking the mark off B breaks the chain, so C, which leaned on it, loses its mark as
        // well.
        perform(dialog, "*Label1");
        QCOMPARE(colourOf(dialog, "Label1"), Blue);
        QCOMPARE(colourOf(dialog, "Label2"), Blue);
        // Red under the pointer shows that the mark itself is gone and not just its colour.
        enter(control(dialog, "Label2"));
        QCOMPARE(colourOf(dialog, "Label2"), Red);
    });
}

void TestTFormUravDenominators::markedSlotDHasAGreenFrame() {
    whileOpen([&](QDialog& dialog) {
        QVERIFY(frameOf(dialog) != Green);
        // With no denominator before it, D takes no mark.
        perform(dialog, "*EditD");
        QVERIFY(frameOf(dialog) != Green);

        // D leans on the last row, or on C without rows.
        perform(dialog, {"@N7", "^Row1.X", "*EditD"});
        QCOMPARE(frameOf(dialog), Green);
        QCOMPARE(colourOf(dialog, "Row1.X"), Blue);
        perform(dialog, "*EditD");
        QVERIFY(frameOf(dialog) != Green);

        // The second case: now C's denominator carries the mark.
        perform(dialog, {"@N8", "^Label2", "*EditD"});
        QCOMPARE(frameOf(dialog), Green);
        // A marked D takes no denominator.
        perform(dialog, "^EditD");
        QVERIFY(!find(dialog, "D.Bar"));
        perform(dialog, "*EditD");
        QVERIFY(frameOf(dialog) != Green);
    });
}

void TestTFormUravDenominators::markedTermTakesNoDenominator() {
    whileOpen([&](QDialog& dialog) {
        // A mark and a denominator exclude each other. B is marked first, so the Ctrl + click on
        // it is refused and the mark stays.
        perform(dialog, {"^Label9", "*Label1", "^Label1"});
        QVERIFY(!find(dialog, "B.Bar"));
        QCOMPARE(colourOf(dialog, "Label1"), Green);
        // A term with a denominator takes no mark.
        perform(dialog, {"*Label1", "^Label1", "*Label1"});
        QVERIFY(shown(dialog, "B.Bar"));
        QCOMPARE(colourOf(dialog, "Label1"), Blue);
        // B now has a denominator of its own, which supports a mark on C just as a mark on B
        // would.
        perform(dialog, "*Label2");
        QCOMPARE(colourOf(dialog, "Label2"), Green);
    });
}

void TestTFormUravDenominators::barRightClickClearsTheChain() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        perform(dialog, {"^Label9", "^A.X1", "*Label1", "*Label2"});
        // QPointer turns null when its object is destroyed, so these two show that the controls
        // are deleted and not merely hidden.
        QPointer<QWidget> bar = control(dialog, "A.Bar");
        QPointer<QWidget> inner = control(dialog, "A.X2");

        // Other buttons on the bar do nothing.
        perform(dialog, "A.Bar");
        press(dialog, "A.Bar", Qt::MiddleButton, Qt::NoModifier);
        QVERIFY(shown(dialog, "A.Bar"));

        // Removing A's denominator takes away what B and C leaned on, so both marks go with it,
        // along with the inner terms and the width they added.
        perform(dialog, "!A.Bar");
        QVERIFY(bar.isNull());
        QVERIFY(inner.isNull());
        QVERIFY(!find(dialog, "A.Coefficient1"));
        QCOMPARE(colourOf(dialog, "Label1"), Blue);
        QCOMPARE(colourOf(dialog, "Label2"), Blue);
        QCOMPARE(dialog.frameGeometry(), rest);
        QCOMPARE(xOf(dialog, "EditB"), 107);
        QCOMPARE(control(dialog, "ButtonOK")->y(), 226);

        // The term takes a denominator again, with one inner term.
        perform(dialog, "^Label9");
        QVERIFY(shown(dialog, "A.X1"));
        QVERIFY(!find(dialog, "A.X2"));
        QCOMPARE(dialog.frameGeometry().height(), rest.height() + 16);
    });
}

void TestTFormUravDenominators::removingAllDenominators() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        perform(dialog,
                {"^Label9", "^A.X1", "*Label1", "^Label2", "^C.X1", "^C.X1", "^EditD", "+EditD"});
        // 84 for A's one further inner term, 168 for C's two, and 40 for the box that Shift +
        // click opens at D. D's single inner term adds no width.
        QCOMPARE(dialog.frameGeometry().width(), rest.width() + 84 + 168 + 40);
        perform(dialog, "@N9");
        for (const QString stem : {"A.", "B.", "C.", "D."}) {
            // Hidden controls are counted here too, so the denominators must be deleted, not just
            // out of sight.
            QCOMPARE(countNamed(dialog, stem, false), 0);
        }
        QCOMPARE(dialog.findChildren<QMenu*>("KindMenu").size(), 0);
        QCOMPARE(colourOf(dialog, "Label1"), Blue);
        // The 40 pixels stay, because XEdit7 belongs to the term itself and not to its
        // denominator.
        QCOMPARE(dialog.frameGeometry().width(), rest.width() + 40);
        QCOMPARE(dialog.frameGeometry().height(), rest.height());
        QCOMPARE(dialog.frameGeometry().y(), rest.y());
        QCOMPARE(xOf(dialog, "Label15"), 325 + 40);
        QVERIFY(shown(dialog, "XEdit7"));

        // Again, with nothing to delete, nothing changes.
        const QRect after = dialog.frameGeometry();
        perform(dialog, "@N9");
        QCOMPARE(dialog.frameGeometry(), after);
    });
}

void TestTFormUravDenominators::secondLineIsGivenOnce() {
    whileOpen([&](QDialog& dialog) {
        const QRect rest = dialog.frameGeometry();
        perform(dialog, {"^Label9", "^Label2"});
        // Both denominators share one second line, so the height grows by 16 and not by 32.
        QCOMPARE(dialog.frameGeometry().height(), rest.height() + 16);
        QCOMPARE(dialog.frameGeometry().y(), rest.y() - 8);
        perform(dialog, "!A.Bar");
        // C still needs the line; the height goes back only with the last denominator.
        QCOMPARE(dialog.frameGeometry().height(), rest.height() + 16);
        QCOMPARE(control(dialog, "ButtonOK")->y(), 242);
        perform(dialog, "!C.Bar");
        QCOMPARE(dialog.frameGeometry(), rest);
        QCOMPARE(control(dialog, "ButtonOK")->y(), 226);
        QCOMPARE(control(dialog, "Ochist")->y(), 186);
    });
}

void TestTFormUravDenominators::clearingEmptiesDenominatorBoxes() {
    const QStringList boxes = {"A.Coefficient1", "A.Exponent1", "A.Free", "D.Coefficient1",
                               "D.Exponent1"};
    whileOpen([&](QDialog& dialog) {
        // The boxes have to exist before text can be typed: the second and third gestures make
        // A.Free, the last one D's pair.
        perform(dialog, {"^Label9", "A.X1>Свободный коэффициент", "^A.X1", "^EditD"});
        for (const QString& box : boxes) {
            perform(dialog, box + "=7");
        }
        // This empties the boxes but keeps them, so they can be filled again at once.
        perform(dialog, "@N2");
        for (const QString& box : boxes) {
            QCOMPARE(textOf(dialog, box), QString());
        }
        for (const QString& box : boxes) {
            perform(dialog, box + "=8");
        }
        // Leaves through ButtonOtmena with Ochist off; the denominators and their texts must then
        // still be there at the next opening.
        Gesture::setChecked(dialog, "Ochist", false);
        Gesture::click(dialog, "ButtonOtmena");
    });
    whileOpen([&](QDialog& dialog) {
        for (const QString& box : boxes) {
            QCOMPARE(textOf(dialog, box), QStringLiteral("8"));
        }
        // With Ochist on and the dialog accepted, the next opening finds the same boxes, but
        // empty.
        Gesture::setChecked(dialog, "Ochist", true);
        Gesture::click(dialog, "ButtonOK");
    });
    whileOpen([&](QDialog& dialog) {
        for (const QString& box : boxes) {
            QCOMPARE(textOf(dialog, box), QString());
        }
        Gesture::closeWindow(dialog);
    });
}

void TestTFormUravDenominators::commitIgnoresDenominatorsAndMarks() {
    // "#2" asks for two extra rows, which gives the ExtraTermCount of 2 below. It has to come
    // before the entries that type into Row1 and Row2.
    const QStringList typed = {"EditA=2",
                               "Edit1=3",
                               "+Label1",
                               "XEdit3=1",
                               "XEdit4=4",
                               "EditC=-5",
                               "#2",
                               "Row1.Coefficient=6",
                               "Row1.Exponent=0,5",
                               "Row2.Coefficient=7",
                               "EditD=9"};
    // The order matters, since a mark is refused without support: "*Label1" needs A's denominator,
    // "*Label2" needs the mark on B, and "*EditD" needs the denominator of Row2, the last row.
    const QStringList decorated = {
        "^Label9", "^A.X1",   "A.Coefficient1=11",    "A.Exponent1=12", "*Label1",
        "*Label2", "^Row2.X", "Row2.Coefficient1=13", "*EditD",         "^Row1.X"};
    AlgebraicEquation plain;
    whileOpen([&](QDialog& dialog) {
        perform(dialog, typed);
        Gesture::click(dialog, "ButtonOK");
    });
    // Copied into a local object, because the session that produced it is replaced before the
    // comparison.
    plain = session_->equation();
    QCOMPARE(plain.FixedTermCount, 4);
    QCOMPARE(plain.ExtraTermCount, 2);

    // A new session starts the second run without the texts and rows of the first, so the
    // decorations are the only difference between the two.
    session_ = std::make_unique<UravSession>();
    whileOpen([&](QDialog& dialog) {
        perform(dialog, typed);
        perform(dialog, decorated);
        // Makes sure that the decorations really took hold; if they had been refused, the
        // comparison below would pass without testing anything.
        QVERIFY(shown(dialog, "A.Bar"));
        QCOMPARE(frameOf(dialog), Green);
        Gesture::click(dialog, "ButtonOK");
    });
    const AlgebraicEquation& decoratedEquation = session_->equation();
    QCOMPARE(decoratedEquation.FixedTermCount, plain.FixedTermCount);
    QCOMPARE(decoratedEquation.ExtraTermCount, plain.ExtraTermCount);
    QCOMPARE(decoratedEquation.Coefficients, plain.Coefficients);
    QCOMPARE(decoratedEquation.Exponents, plain.Exponents);
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class definition.
KURVINEL_TEST_MAIN(TestTFormUravDenominators)
#include "tst_tformuravdenominators.moc"
