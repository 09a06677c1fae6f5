/*
 * Checks a dialog that takes a whole-number scale for the X axis, the Y axis or both, from the
 * typed text to the stored record. The fixture owns the record, and its rebuild callback copies
 * what is stored at that moment, so the tests can tell both whether a rebuild ran and whether it
 * ran after storing. Input is accepted or refused as a whole: a refusal leaves both axes as they
 * were, triggers no rebuild and keeps the dialog open for another try. The script lists the
 * expected dialogs in the order they open, including messages that appear on top of the scale
 * dialog.
 */
#include "messages/messagedialogs.h"
#include "records/userscale.h"
#include "settings/tformmasch.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/support/tolerance.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <optional>

Q_DECLARE_METATYPE(UserScale)

static bool operator==(const UserScale& a, const UserScale& b) {
    // The flags count as well as the values: an X of 1 the user entered is not equal to the X of 1
    // that a fresh record holds with its flag false.
    return a.UserScaleX == b.UserScaleX && a.UserScaleXSet == b.UserScaleXSet &&
           a.UserScaleY == b.UserScaleY && a.UserScaleYSet == b.UserScaleYSet;
}

// QCOMPARE finds this overload through the argument type and uses it to print both scales on a
// failure. QTest::toString() allocates the returned text, and QCOMPARE frees it.
static char* toString(const UserScale& scale) {
    return QTest::toString(QStringLiteral("X %1 (%2), Y %3 (%4)")
                               .arg(scale.UserScaleX)
                               .arg(scale.UserScaleXSet)
                               .arg(scale.UserScaleY)
                               .arg(scale.UserScaleYSet));
}

namespace {

// A scale given earlier in the run, so that an axis left alone can be told
// from one set back to its default.
constexpr UserScale EarlierScale{4, true, 30, true};

// One scale dialog with its own records, answered by a scripted user. Each
// rebuild notes the scale it found stored.
struct MaschFixture {
    // The record is filled before masch is constructed, because scale is declared above it; the
    // dialog therefore starts with the earlier scale already in place.
    explicit MaschFixture(const UserScale& before = UserScale{}) : scale(before) {}

    QLineEdit& edit(const QString& name) { return *masch.findChild<QLineEdit*>(name); }
    // Types both boxes and presses OK; notes whether the dialog stayed open
    // and what its boxes held afterwards.
    DialogScript::Action typeAndOk(const QString& x, const QString& y) {
        // The texts are captured by value because the action runs later, inside runner.run(), when
        // the parameters of typeAndOk() are gone. The captured this requires the fixture to
        // outlive the run.
        return [this, x, y](QDialog& dialog) {
            Gesture::type(dialog, "EditX", x);
            Gesture::type(dialog, "EditY", y);
            Gesture::click(dialog, "ButtonOK");
            // A refusal message opens and is answered within the click, so these two lines see the
            // state after the message has closed: visible for a refusal, hidden after an accepted
            // OK.
            openAfterOk = dialog.isVisible();
            boxesAfterOk = {edit("EditX").text(), edit("EditY").text()};
        };
    }

    ModalRunner runner;
    UserScale scale;
    MessageDialogs messages{runner};
    std::vector<UserScale> rebuilds;
    // Stores a copy of the scale for every call, so the vector gives both the number of rebuilds
    // and the values each one found.
    TFormMasch masch{scale, runner, messages, [this] { rebuilds.push_back(scale); }};
    DialogScript script{runner};
    bool openAfterOk = false;
    QStringList boxesAfterOk;
};

} // namespace

class TestTFormMasch : public QObject {
    Q_OBJECT
private slots:
    void okStoresOnlyTheBoxesGiven_data();
    void okStoresOnlyTheBoxesGiven();
    void scaleNotAboveZeroIsRefusedAndBoxesEmptied_data();
    void scaleNotAboveZeroIsRefusedAndBoxesEmptied();
    void laterOkAfterARefusalIsAccepted();
    void twoEmptyBoxesAreRefused();
    void textThatIsNoIntegerStoresNothing_data();
    void textThatIsNoIntegerStoresNothing();
    void refusalsComeInTheirOrder_data();
    void refusalsComeInTheirOrder();
    void cancelEmptiesTheBoxesAndStoresNothing();
    void dialogIsFixedCentredAndShowsItsCaptions();
};

// An empty box means that its axis is left alone, value and flag alike. From a fresh record, Y 5
// gives X 1 with its flag still false; from the earlier scale the same input keeps X 4 with its
// flag true.
void TestTFormMasch::okStoresOnlyTheBoxesGiven_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<UserScale>("before");
    QTest::addColumn<UserScale>("after");
    QTest::newRow("only Y 5, first time") << ""
                                          << "5" << UserScale{} << UserScale{1, false, 5, true};
    QTest::newRow("only Y 5, X given earlier")
        << ""
        << "5" << EarlierScale << UserScale{4, true, 5, true};
    QTest::newRow("only X 3") << "3"
                              << "" << EarlierScale << UserScale{3, true, 30, true};
    QTest::newRow("both") << "2"
                          << "500" << UserScale{} << UserScale{2, true, 500, true};
    // A leading zero does not switch to octal: "050" is stored as 50, not 40.
    QTest::newRow("plus sign and leading zero")
        << "+7"
        << "050" << UserScale{} << UserScale{7, true, 50, true};
    // 2147483647 is the largest value of a signed 32-bit integer; one more is refused as text that
    // is no integer.
    QTest::newRow("largest whole numbers")
        << "2147483647"
        << "2147483647" << UserScale{} << UserScale{2147483647, true, 2147483647, true};
}

// The rebuild runs once, after the values are stored; the boxes are emptied
// and the dialog closes.
void TestTFormMasch::okStoresOnlyTheBoxesGiven() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(UserScale, before);
    QFETCH(UserScale, after);
    MaschFixture fixture(before);
    fixture.script.expect("FormMasch", fixture.typeAndOk(x, y));

    QCOMPARE(fixture.runner.run(fixture.masch), int(QDialog::Accepted));
    QVERIFY(!fixture.openAfterOk);
    QCOMPARE(fixture.scale, after);
    // Comes before front(), which is undefined on an empty vector; a failing QCOMPARE leaves the
    // test here.
    QCOMPARE(fixture.rebuilds.size(), std::size_t{1});
    // Shows the order of the two steps: a rebuild that ran before storing would have noted the old
    // scale.
    QCOMPARE(fixture.rebuilds.front(), after);
    QCOMPARE(fixture.boxesAfterOk, (QStringList{"", ""}));
    QCOMPARE(fixture.script.shownNames(), QStringList{"FormMasch"});
    QVERIFY(fixture.script.unexpected().isEmpty());
}

// These texts all read as integers, so they get the message about the value and not the error box
// for bad text. "00" and "-0" both come out as 0, and -2147483648 is the lowest 32-bit value,
// still within range.
void TestTFormMasch::scaleNotAboveZeroIsRefusedAndBoxesEmptied_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("0 in X") << "0"
                            << "";
    QTest::newRow("0 in Y") << ""
                            << "0";
    QTest::newRow("00") << "00"
                        << "";
    QTest::newRow("-0") << ""
                        << "-0";
    QTest::newRow("-3") << "-3"
                        << "";
    QTest::newRow("smallest whole number") << ""
                                           << "-2147483648";
    // The rows with one good box show that neither axis is stored ahead of the other's check: X
    // must stay 4 here, not become 5.
    QTest::newRow("X good, Y negative") << "5"
                                        << "-3";
    QTest::newRow("X zero, Y good") << "0"
                                    << "5";
}

// The message's button empties both boxes; the dialog stays open and nothing
// of the scale changes, not even the box that was good.
void TestTFormMasch::scaleNotAboveZeroIsRefusedAndBoxesEmptied() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    MaschFixture fixture(EarlierScale);
    // FormError6 is expected second although it opens while the action for FormMasch is still
    // running; the script goes by the order of opening, not of closing.
    fixture.script.expect("FormMasch", fixture.typeAndOk(x, y)).expect("FormError6");

    fixture.runner.run(fixture.masch);
    QVERIFY(fixture.openAfterOk);
    QCOMPARE(fixture.boxesAfterOk, (QStringList{"", ""}));
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormMasch", "FormError6"}));
    // The last dialog shown is the message; the name check above has made sure that there is one.
    QCOMPARE(fixture.script.shown().back().text,
             QString("Масштаб не может быть меньше либо равен нулю"));
    QCOMPARE(fixture.scale, EarlierScale);
    QVERIFY(fixture.rebuilds.empty());
    QVERIFY(fixture.script.finished());
}

void TestTFormMasch::laterOkAfterARefusalIsAccepted() {
    MaschFixture fixture;
    bool closedBySecondOk = false;
    fixture.script
        .expect("FormMasch",
                [&](QDialog& dialog) {
                    Gesture::type(dialog, "EditX", "-5");
                    Gesture::click(dialog, "ButtonOK");
                    // A failure here returns only from the action. The second OK is then never
                    // pressed and closedBySecondOk stays false, so the check after the run fails
                    // too.
                    QVERIFY(dialog.isVisible());
                    QCOMPARE(fixture.edit("EditX").text(), QString());
                    // X is not typed again because the refusal emptied its box. The second OK
                    // therefore gives Y alone, and X ends as 1 with its flag false.
                    Gesture::type(dialog, "EditY", "2");
                    Gesture::click(dialog, "ButtonOK");
                    closedBySecondOk = !dialog.isVisible();
                })
        .expect("FormError6");

    QCOMPARE(fixture.runner.run(fixture.masch), int(QDialog::Accepted));
    QVERIFY(closedBySecondOk);
    QCOMPARE(fixture.scale, (UserScale{1, false, 2, true}));
    QCOMPARE(fixture.rebuilds.size(), std::size_t{1});
    QVERIFY(fixture.script.finished());
}

void TestTFormMasch::twoEmptyBoxesAreRefused() {
    // Starts from a given scale to show that two empty boxes are refused even when both axes
    // already have a value.
    MaschFixture fixture(EarlierScale);
    fixture.script.expect("FormMasch", fixture.typeAndOk("", "")).expect("FormError1");

    fixture.runner.run(fixture.masch);
    QVERIFY(fixture.openAfterOk);
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormMasch", "FormError1"}));
    QCOMPARE(fixture.script.shown().back().text, QString("Проверьте, заполнены ли поля"));
    QCOMPARE(fixture.scale, EarlierScale);
    QVERIFY(fixture.rebuilds.empty());
    QVERIFY(fixture.script.finished());
}

void TestTFormMasch::textThatIsNoIntegerStoresNothing_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("decimal in X") << "2,5"
                                  << "";
    QTest::newRow("letters in Y") << ""
                                  << "abc";
    // Both texts have to convert before either is stored, so the good 6 in one box must not reach
    // the record when the other box fails.
    QTest::newRow("decimal in Y, X good") << "6"
                                          << "2,5";
    QTest::newRow("letters in X, Y good") << "abc"
                                          << "6";
    // One above the largest 32-bit value, so it counts as text that is no integer rather than as a
    // scale that is too large.
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "";
    QTest::newRow("blank before the digits") << ""
                                             << " 5";
}

// Only the standard error box appears; the texts stay for the user to mend.
void TestTFormMasch::textThatIsNoIntegerStoresNothing() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    MaschFixture fixture(EarlierScale);
    fixture.script.expect("FormMasch", fixture.typeAndOk(x, y)).expect("MessageBox");

    fixture.runner.run(fixture.masch);
    QVERIFY(fixture.openAfterOk);
    QCOMPARE(fixture.boxesAfterOk, (QStringList{x, y}));
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormMasch", "MessageBox"}));
    QVERIFY(!fixture.script.shown().back().text.isEmpty());
    QCOMPARE(fixture.scale, EarlierScale);
    QVERIFY(fixture.rebuilds.empty());
    QVERIFY(fixture.script.finished());
}

// Each row breaks two rules at once, and the message tells which is tested first. A plain "0" is
// refused before the other box is converted, so "abc" with "0" gives FormError6. Conversion comes
// before the test for negative values, so "-3" with "abc" gives the error box, whichever box holds
// the bad text.
void TestTFormMasch::refusalsComeInTheirOrder_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain 0 before a text that is no number") << "abc"
                                                             << "0"
                                                             << "FormError6";
    QTest::newRow("no number before a negative value") << "-3"
                                                       << "abc"
                                                       << "MessageBox";
    QTest::newRow("no number in X before a negative Y") << "2,5"
                                                        << "-1"
                                                        << "MessageBox";
}

void TestTFormMasch::refusalsComeInTheirOrder() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    MaschFixture fixture;
    fixture.script.expect("FormMasch", fixture.typeAndOk(x, y)).expect(message);

    fixture.runner.run(fixture.masch);
    QCOMPARE(fixture.script.shownNames(), (QStringList{"FormMasch", message}));
    QCOMPARE(fixture.scale, UserScale{});
    QVERIFY(fixture.rebuilds.empty());
}

void TestTFormMasch::cancelEmptiesTheBoxesAndStoresNothing() {
    MaschFixture fixture(EarlierScale);
    bool closedByCancel = false;
    fixture.script.expect("FormMasch", [&](QDialog& dialog) {
        // Both values would be accepted by OK, so an unchanged scale at the end is due to Cancel
        // alone.
        Gesture::type(dialog, "EditX", "8");
        Gesture::type(dialog, "EditY", "9");
        Gesture::click(dialog, "ButtonOtmena");
        closedByCancel = !dialog.isVisible();
    });

    QCOMPARE(fixture.runner.run(fixture.masch), int(QDialog::Rejected));
    QVERIFY(closedByCancel);
    QCOMPARE(fixture.edit("EditX").text(), QString());
    QCOMPARE(fixture.edit("EditY").text(), QString());
    QCOMPARE(fixture.scale, EarlierScale);
    QVERIFY(fixture.rebuilds.empty());
}

void TestTFormMasch::dialogIsFixedCentredAndShowsItsCaptions() {
    MaschFixture fixture;
    const TFormMasch& masch = fixture.masch;
    QCOMPARE(masch.windowTitle(), QString("Масштаб"));
    QCOMPARE(masch.minimumSize(), masch.maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    KURVINEL_COMPARE_CENTRED(masch.geometry(), screen.center());

    // Label2 reads "ОХ" in Cyrillic letters, Label3 a Cyrillic О and a Latin Y.
    const QList<std::pair<QString, QString>> captions = {
        {"Label1", "Задайте, пожалуйста, масштаб:"},
        {"Label2", QString::fromUtf16(u"по оси \u041E\u0425:")},
        {"Label3", QString::fromUtf16(u"по оси \u041EY:")},
    };
    for (const auto& [name, caption] : captions) {
        const auto* label = masch.findChild<QLabel*>(name);
        // Stops the test with the label's name if it is not found, before the next line would
        // dereference a null pointer.
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
        QVERIFY(label->sizeHint().width() <= label->width());
    }
    QCOMPARE(masch.findChild<QPushButton*>(QStringLiteral("ButtonOK"))->text(), QString("OK"));
    QCOMPARE(masch.findChild<QPushButton*>(QStringLiteral("ButtonOtmena"))->text(),
             QString("Отмена"));
    for (const QWidget* control : masch.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(masch.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it, where the class is already complete.
KURVINEL_TEST_MAIN(TestTFormMasch)
#include "tst_tformmasch.moc"
