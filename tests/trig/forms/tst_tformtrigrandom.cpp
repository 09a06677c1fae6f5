/*
 * Plays long runs of random gestures on the dialog, with the seed fixing the sequence. After each
 * gesture that leaves the dialog open, its width, the order and offsets of its controls, its marks
 * and its menus are checked. An OK is predicted first: the boxes are read into expected terms, the
 * button is clicked, and the record must match them or, after a refusal, be unchanged. Whenever
 * the dialog closes it is run again with the same record and the same user until the gestures are
 * spent, so earlier commits carry over.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <random>

// Seeded random users on the real dialog: after every gesture the dialog must
// still show a sound equation line, and every OK must write what the boxes say.

namespace {

// The dialog is 490 wide with its two own terms and no sub-terms; each added term and each
// sub-term widens it. One added term and two sub-terms give 490 + 190 + 2 * 75 = 830.
constexpr int RestWidth = 490;
constexpr int TermPitch = 190;
constexpr int SubTermPitch = 75;

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);
const QColor Maroon(128, 0, 0);

// A function's place in this list plus 1 is its code in the record, so "tg" is 3. The order must
// not change.
const QStringList Functions = {"sin", "cos", "tg", "ctg"};
const QStringList CentredNames = {"Label1",    "ButtonOK", "ButtonClose", "ButtonKoef",
                                  "ButtonDob", "EditK",    "Label10",     "Ochist"};

// The texts the users type, with what they mean; nullopt is no number.
const QList<QPair<QString, std::optional<double>>> Numbers = {
    {"", std::nullopt}, {"1", 1.0}, {"2,5", 2.5},          {"-3", -3.0},
    {"0", 0.0},         {"7", 7.0}, {"abc", std::nullopt}, {"1.5", std::nullopt}};
// "x" is the one entry that OK has to refuse.
const QStringList Signs = {"", "+", "-", "x"};

// Keeps real errors apart from the empty text, which the table also gives as nullopt. A new bad
// text in the table has to be added here as well.
bool isBad(const QString& text) {
    return text == "abc" || text == "1.5";
}
// Gives 0 for an empty, bad or unlisted text, so a caller has to sort those out first if the
// difference matters.
double valueOf(const QString& text) {
    for (const auto& [typed, value] : Numbers) {
        if (typed == text && value) {
            return *value;
        }
    }
    return 0.0;
}

// What the whole record holds, to see that a refused OK changes nothing.
QList<double> wholeRecord(const TrigEquation& equation) {
    QList<double> fields{double(equation.ExtraTermCount), double(equation.EquationReady)};
    // The coefficients run one element further than the other fields of a term, hence a loop of
    // their own.
    for (int term = 1; term <= TrigEquation::MaxTerms + 1; ++term) {
        fields << equation.TermCoefficient.at(term);
    }
    for (int term = 1; term <= TrigEquation::MaxTerms; ++term) {
        fields << double(equation.FunctionKind.at(term)) << equation.FunctionPower.at(term)
               << double(equation.ArgumentCount.at(term)) << double(equation.ModulusSign.at(term))
               << double(equation.ModulusJoined.at(term));
        for (int item = 1; item <= 51; ++item) {
            fields << equation.ArgumentCoefficient.at(term, item)
                   << equation.ArgumentExponent.at(term, item);
        }
    }
    return fields;
}

// What an OK should write for one term, read from the boxes as the user sees them.
struct ExpectedTerm {
    bool given = false;
    double coefficient = 0.0;
    double power = 0.0;
    int function = 0;
    // Each point is one item of the argument: x is its coefficient and y its exponent.
    QList<QPointF> items;
    // 0 is no mark, 10 a minus and 11 a plus.
    int sign = 0;
    int joined = 0;
};

// One user lives through all the runs of a test: the generator, the counters and the starting
// positions carry on when the dialog is closed and run again.
class RandomUser {
public:
    // Takes the starting positions that the layout checks compare with, so it has to be made
    // before the first gesture, while the dialog has its rest width.
    RandomUser(TrigFixture& fixture, unsigned seed) : fixture_(fixture), random_(seed) {
        for (const QString& name : CentredNames) {
            const QWidget* control = fixture_.probe.named(name);
            centredOnScreen_[name] = fixture_.form.geometry().x() + control->x();
            restOffCentre_[name] = offCentre(*control);
        }
    }

    int gestures = 0;
    int commits = 0;
    int refusedCommits = 0;

    // Acts until the dialog closes or the gestures run out.
    void session(int& left) {
        // A failed QVERIFY or QCOMPARE only leaves the method it stands in, so the loop has to ask
        // for the failure itself.
        while (left > 0 && fixture_.form.isVisible() && !QTest::currentTestFailed()) {
            --left;
            ++gestures;
            act();
            // Carries out pending deleteLater() calls now; otherwise the checks could still find
            // controls that the gesture has just removed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (fixture_.form.isVisible()) {
                check();
            }
        }
    }

private:
    // Gives 0 to count - 1, and count has to be at least 1. The standard does not fix how the
    // distribution uses the generator, so one seed may play differently with another standard
    // library.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // The list must not be empty, as pick() has no valid range then.
    template <typename T> T pickFrom(const QList<T>& list) {
        return list.at(pick(static_cast<int>(list.size())));
    }
    int termCount() const { return fixture_.probe.termCount(); }
    int randomTerm() { return 1 + pick(termCount()); }
    QList<GestureLabel*> marks() const;
    QList<GestureLabel*> xLabels(int term) const;

    void act();
    void typeSomewhere();
    void commit();
    void check();
    void checkLine(int& subTermTotal);
    void checkMarks();
    void checkMenus();
    ExpectedTerm expected(int term, bool& convertible) const;

    TrigFixture& fixture_;
    std::mt19937 random_;
    // How far the control's middle is from the dialog's middle, positive to the right: x 200 and
    // width 90 in a dialog 490 wide give 245 - 245 = 0.
    double offCentre(const QWidget& control) const {
        return control.x() + control.width() / 2.0 - fixture_.form.width() / 2.0;
    }

    QHash<QString, int> centredOnScreen_;
    // Kept because a control need not be exactly in the middle even at rest; later only the change
    // from this is judged.
    QHash<QString, double> restOffCentre_;
};

QList<GestureLabel*> RandomUser::marks() const {
    QList<GestureLabel*> found;
    for (int term = 1; term <= termCount(); ++term) {
        if (GestureLabel* mark = fixture_.probe.mark(term)) {
            found << mark;
        }
    }
    return found;
}

QList<GestureLabel*> RandomUser::xLabels(int term) const {
    // The term's own x comes first, so the list is never empty and can go straight to pickFrom().
    // A sub-term without an x adds nothing.
    QList<GestureLabel*> found{fixture_.probe.label(term, TermPart::XLabel)};
    for (const TrigDialogProbe::SubTerm& subTerm : fixture_.probe.subTerms(term)) {
        if (subTerm.xLabel) {
            found << subTerm.xLabel;
        }
    }
    return found;
}

void RandomUser::act() {
    const TrigDialogProbe& probe = fixture_.probe;
    // The forty equal draws work as weights: typing takes 31 to 35, which is 5 in 40, and a commit
    // takes only 38, which is 1 in 40.
    const int gesture = pick(40);
    if (gesture < 3) {
        probe.named<QAction>("N5")->trigger();
    } else if (gesture < 5) {
        // The count box belongs to a panel that this button opens, so the click comes before the
        // typing.
        probe.named<QPushButton>("ButtonKoef")->click();
        QLineEdit* count = probe.named<QLineEdit>("EditK");
        count->clear();
        // Good and bad counts are mixed on purpose; a message that a bad one brings up is answered
        // by the test's responder.
        QTest::keyClicks(count, pickFrom(QStringList{"0", "1", "2", "1,5", "-1", "abc", "2,0"}));
        probe.named<QPushButton>("ButtonDob")->click();
    } else if (gesture < 7) {
        if (probe.addedTermCount() > 0) {
            // Only added terms are picked, and they start at 3: with two of them the draw gives
            // term 3 or 4.
            Gesture::ctrlClick(probe.label(3 + pick(probe.addedTermCount()), TermPart::Function));
        }
    } else if (gesture < 10) {
        Gesture::altClick(probe.label(randomTerm(), TermPart::Function));
    } else if (gesture < 15) {
        Gesture::ctrlClick(pickFrom(xLabels(randomTerm())));
    } else if (gesture < 18) {
        Gesture::altClick(pickFrom(xLabels(randomTerm())));
    } else if (gesture < 20) {
        probe.kindItem(randomTerm(), static_cast<ArgumentKind>(pick(ArgumentKindCount)))->trigger();
    } else if (gesture < 22) {
        const int term = randomTerm();
        // On a term without a free coefficient this does nothing, but the gesture still counts as
        // used.
        for (const TrigDialogProbe::SubTerm& subTerm : probe.subTerms(term)) {
            if (subTerm.kind == SubTermKind::FreeCoefficient) {
                Gesture::ctrlClick(subTerm.coefficient);
            }
        }
    } else if (gesture < 24) {
        // The menu has three items, for the functions other than the one shown.
        probe.functionItem(randomTerm(), pick(3))->trigger();
    } else if (gesture < 30) {
        const QList<GestureLabel*> found = marks();
        if (!found.isEmpty()) {
            GestureLabel* mark = pickFrom(found);
            switch (pick(4)) {
            case 0:
                Gesture::click(mark);
                break;
            case 1:
                Gesture::doubleClick(mark);
                break;
            case 2:
                Gesture::rightClick(mark);
                break;
            default: {
                // Read before the pointer enters, because a lone mark turns red then and a joined
                // one does not.
                const bool joined = Controls::textColour(*mark) == Maroon;
                Gesture::enter(mark);
                QCOMPARE(Controls::textColour(*mark), joined ? Maroon : Red);
                Gesture::leave(mark);
                break;
            }
            }
        }
    } else if (gesture < 31) {
        GestureLabel* function = probe.label(randomTerm(), TermPart::Function);
        Gesture::enter(function);
        QCOMPARE(Controls::textColour(*function), Red);
        Gesture::leave(function);
    } else if (gesture < 36) {
        typeSomewhere();
    } else if (gesture < 37) {
        // N6 comes up once in three of these draws and N7 twice.
        probe.named<QAction>(pick(3) == 0 ? "N6" : "N7")->trigger();
    } else if (gesture < 38) {
        probe.named<QCheckBox>("Ochist")->click();
    } else if (gesture < 39) {
        commit();
    } else if (pick(2) == 0) {
        // Two ways to leave without OK; the test's outer loop then runs the dialog again.
        probe.named<QPushButton>("ButtonClose")->click();
    } else {
        Gesture::closeWindow(fixture_.form);
    }
}

void RandomUser::typeSomewhere() {
    // The list is built anew each time, since terms and sub-terms come and go between gestures.
    QList<QLineEdit*> boxes{fixture_.probe.named<QLineEdit>("EditC")};
    for (int term = 1; term <= termCount(); ++term) {
        for (TermPart part : {TermPart::Coefficient, TermPart::FunctionExponent, TermPart::Argument,
                              TermPart::XExponent}) {
            boxes << fixture_.probe.box(term, part);
        }
        for (const TrigDialogProbe::SubTerm& subTerm : fixture_.probe.subTerms(term)) {
            boxes << subTerm.coefficient;
            // A free coefficient has no exponent box, so the pointer is tested first.
            if (subTerm.exponent) {
                boxes << subTerm.exponent;
            }
        }
    }
    QList<QLineEdit*> signs;
    for (int term = 1; term <= termCount(); ++term) {
        QLineEdit* sign = fixture_.probe.sign(term);
        // A hidden sign box is left out, as a user could not type into it.
        if (sign && sign->isVisible()) {
            signs << sign;
        }
    }
    // With a sign box open, one typing in four goes there. With none open the draw is skipped
    // altogether, so what the dialog shows also shapes the rest of the random sequence.
    const bool sign = !signs.isEmpty() && pick(4) == 0;
    QLineEdit* box = sign ? pickFrom(signs) : pickFrom(boxes);
    box->clear();
    QTest::keyClicks(box, sign ? pickFrom(Signs) : Numbers.at(pick(int(Numbers.size()))).first);
}

// Predicts one term from what the dialog shows. convertible is passed from term to term and can
// only turn false, so one bad box anywhere decides the whole OK.
ExpectedTerm RandomUser::expected(int term, bool& convertible) const {
    const TrigDialogProbe& probe = fixture_.probe;
    ExpectedTerm expected;
    if (GestureLabel* mark = probe.mark(term)) {
        // Only "-" is a minus; an empty box counts as a plus. A bad "x" gives 11 here too, but
        // commit() expects a refusal then and does not compare it.
        expected.sign = probe.sign(term)->text() == "-" ? 10 : 11;
        expected.joined = Controls::textColour(*mark) == Maroon ? 10 : 0;
    }
    // An empty box takes the default of its place, such as 1 for a power, without counting as an
    // error.
    const auto read = [&convertible](const QString& text, double empty) {
        convertible = convertible && !isBad(text);
        return text.isEmpty() ? empty : valueOf(text);
    };
    const QString coefficient = probe.box(term, TermPart::Coefficient)->text();
    // Without a coefficient the rest of the term is not read, so "abc" in its argument box does
    // not make OK refuse. The mark found above still counts.
    if (coefficient.isEmpty()) {
        // The function kind of an earlier commit stays.
        expected.function = fixture_.equation.FunctionKind.at(term);
        return expected;
    }
    expected.given = true;
    expected.coefficient = read(coefficient, 0.0);
    expected.power = read(probe.box(term, TermPart::FunctionExponent)->text(), 1.0);
    expected.function =
        int(Functions.indexOf(probe.label(term, TermPart::Function)->caption())) + 1;
    const QString argument = probe.box(term, TermPart::Argument)->text();
    // An item with an empty coefficient is left out together with its exponent, and even a bad
    // exponent does not matter then. With "7" and an empty exponent the item is (7, 1).
    if (!argument.isEmpty()) {
        const double value = read(argument, 0.0);
        expected.items << QPointF(value, read(probe.box(term, TermPart::XExponent)->text(), 1.0));
    }
    for (const TrigDialogProbe::SubTerm& subTerm : probe.subTerms(term)) {
        const QString text = subTerm.coefficient->text();
        if (text.isEmpty()) {
            continue;
        }
        const double value = read(text, 0.0);
        // A free coefficient has exponent 0 and no exponent box, so the box is not touched for it.
        const double exponent = subTerm.kind == SubTermKind::FreeCoefficient
                                    ? 0.0
                                    : read(subTerm.exponent->text(), 1.0);
        expected.items << QPointF(value, exponent);
    }
    return expected;
}

void RandomUser::commit() {
    const TrigEquation& equation = fixture_.equation;
    const QList<double> before = wholeRecord(equation);
    const int added = fixture_.probe.addedTermCount();
    bool signsGood = true;
    for (int term = 1; term <= termCount(); ++term) {
        // Every mark is looked at, shown sign box or not: an "x" left in the hidden box of a
        // joined mark makes OK refuse as well.
        if (QLineEdit* sign = fixture_.probe.sign(term)) {
            signsGood = signsGood && Signs.indexOf(sign->text()) >= 0 && sign->text() != "x";
        }
    }
    bool convertible = true;
    QList<ExpectedTerm> terms;
    for (int term = 1; term <= termCount(); ++term) {
        // All reading is done before the click, because a term with an empty coefficient is
        // expected to keep the function kind that the record holds now.
        terms << expected(term, convertible);
    }
    const QString freeText = fixture_.probe.named<QLineEdit>("EditC")->text();
    // A bad text gives 0 here, which does no harm because the OK is then expected to be refused.
    const double freeTerm = freeText.isEmpty() ? 0.0 : valueOf(freeText);
    convertible = convertible && !isBad(freeText);

    fixture_.probe.named<QPushButton>("ButtonOK")->click();
    const bool accepted = signsGood && convertible;
    // The dialog has to close exactly when every sign and every number is good, so both a wrong
    // refusal and a wrong acceptance fail here.
    QCOMPARE(!fixture_.form.isVisible(), accepted);
    if (!accepted) {
        ++refusedCommits;
        QCOMPARE(wholeRecord(equation), before);
        return;
    }
    ++commits;
    QVERIFY(equation.EquationReady);
    QCOMPARE(equation.ExtraTermCount, added);
    for (int term = 1; term <= terms.size(); ++term) {
        const ExpectedTerm& want = terms.at(term - 1);
        QCOMPARE(equation.ModulusSign.at(term), want.sign);
        QCOMPARE(equation.ModulusJoined.at(term), want.joined);
        QCOMPARE(equation.TermCoefficient.at(term), want.coefficient);
        QCOMPARE(equation.FunctionKind.at(term), want.function);
        QCOMPARE(equation.FunctionPower.at(term), want.power);
        // The count is compared before the items, so a missing or extra item is reported as such
        // and not as a wrong value.
        QCOMPARE(equation.ArgumentCount.at(term), int(want.items.size()));
        for (int item = 1; item <= want.items.size(); ++item) {
            QCOMPARE(equation.ArgumentCoefficient.at(term, item), want.items.at(item - 1).x());
            QCOMPARE(equation.ArgumentExponent.at(term, item), want.items.at(item - 1).y());
        }
    }
    QCOMPARE(equation.freeTerm(), freeTerm);
}

void RandomUser::check() {
    int subTermTotal = 0;
    // Comes first because it also counts the sub-terms, which the width and the drift below depend
    // on.
    checkLine(subTermTotal);
    checkMarks();
    checkMenus();
    const int added = fixture_.probe.addedTermCount();
    QCOMPARE(fixture_.form.width(), RestWidth + TermPitch * added + SubTermPitch * subTermTotal);
    // The centred controls stay where they stand on the screen while the
    // dialog grows and shrinks about them, so they stay in its middle.
    for (const QString& name : CentredNames) {
        const QWidget* control = fixture_.probe.named(name);
        QCOMPARE(fixture_.form.geometry().x() + control->x(), centredOnScreen_.value(name));
        const double drift = offCentre(*control) - restOffCentre_.value(name);
        // Each sub-term adds an odd 75 to the width, so halving it can lose half a pixel each
        // time. The allowance grows with them: 0.5 with none, 2.0 with three.
        QVERIFY2(std::abs(drift) <= (subTermTotal + 1) / 2.0, qPrintable(name));
    }
    // The button that opens the count panel and the panel's own controls take turns; they are
    // never shown together.
    const bool panelOpen = fixture_.probe.named("ButtonDob")->isVisible();
    QCOMPARE(fixture_.probe.named("EditK")->isVisible(), panelOpen);
    QCOMPARE(fixture_.probe.named("Label10")->isVisible(), panelOpen);
    QCOMPARE(fixture_.probe.named("ButtonKoef")->isVisible(), !panelOpen);
}

void RandomUser::checkLine(int& subTermTotal) {
    const TrigDialogProbe& probe = fixture_.probe;
    QList<const QWidget*> line;
    for (int term = 1; term <= termCount(); ++term) {
        const QWidget* coefficient = probe.part(term, TermPart::Coefficient);
        for (int part = 0; part < TermPartCount; ++part) {
            const QWidget* control = probe.part(term, static_cast<TermPart>(part));
            QVERIFY(control && control->isVisible());
            // The ")" is held back, because the sub-terms stand between it and the rest of the
            // term.
            if (part != static_cast<int>(TermPart::CloseBracket)) {
                line << control;
            }
        }
        const std::vector<TrigDialogProbe::SubTerm> subTerms = probe.subTerms(term);
        // 0 means that no sub-term has been passed yet, so the distance is checked from the second
        // one on.
        int previousStart = 0;
        for (const TrigDialogProbe::SubTerm& subTerm : subTerms) {
            QVERIFY(subTerm.coefficient->isVisible());
            line << subTerm.coefficient;
            if (subTerm.kind == SubTermKind::X) {
                line << subTerm.xLabel << subTerm.exponent;
            }
            if (previousStart != 0) {
                QCOMPARE(subTerm.coefficient->x() - previousStart, SubTermPitch);
            }
            previousStart = subTerm.coefficient->x();
        }
        line << probe.part(term, TermPart::CloseBracket);
        subTermTotal += static_cast<int>(subTerms.size());

        // Each control at its offset from the term's coefficient box, the ")"
        // further by the term's extra width.
        const int functionOffset = term == 1 ? 37 : 38;
        const int exponentOffset = term == 2 ? 67 : 66;
        const int xOffset = term == 1 ? 140 : 138;
        // The offsets stand in the order of TermPart, so a part's number is also its index. With
        // two sub-terms the ")" is expected at 178 + 2 * 75 = 328.
        const QList<int> offsets = {0,
                                    functionOffset,
                                    exponentOffset,
                                    90,
                                    101,
                                    xOffset,
                                    152,
                                    178 + SubTermPitch * int(subTerms.size())};
        for (int part = 0; part < TermPartCount; ++part) {
            QCOMPARE(probe.part(term, static_cast<TermPart>(part))->x() - coefficient->x(),
                     offsets.at(part));
        }
    }
    // Nothing may be left of a removed term: one past the last must have no box.
    QVERIFY(!probe.part(termCount() + 1, TermPart::Coefficient));
    line << probe.named("EditC") << probe.named("Label15");
    // Each control has to start to the right of the one before it, across all terms and up to the
    // free term; on a failure the control's name is reported.
    for (int index = 1; index < line.size(); ++index) {
        QVERIFY2(line.at(index)->x() > line.at(index - 1)->x(),
                 qPrintable(line.at(index)->objectName()));
    }
}

void RandomUser::checkMarks() {
    const TrigDialogProbe& probe = fixture_.probe;
    const int freeTermX = probe.named("EditC")->x();
    for (int term = 1; term <= termCount(); ++term) {
        const GestureLabel* mark = probe.mark(term);
        const QLineEdit* sign = probe.sign(term);
        // A mark and its sign box are made and removed together, so one without the other is an
        // error.
        QCOMPARE(bool(mark), bool(sign));
        if (!mark) {
            continue;
        }
        const QWidget* function = probe.part(term, TermPart::Function);
        QVERIFY(mark->x() >= function->x() && mark->x() < function->x() + function->width());
        QCOMPARE(sign->x(), mark->x() + 4);
        QVERIFY(mark->x() < freeTermX);
        const QColor colour = Controls::textColour(*mark);
        // Red is allowed only while the pointer is over the mark, so finding it here means that
        // the hover colour stuck.
        QVERIFY(colour == Green || colour == Maroon);
        // A joined mark needs a marked term before it, which term 1 cannot have, and it has no
        // sign box of its own to show.
        if (colour == Maroon) {
            QVERIFY(term > 1);
            QVERIFY(probe.mark(term - 1));
            QVERIFY(sign->isHidden());
        }
    }
}

void RandomUser::checkMenus() {
    const TrigDialogProbe& probe = fixture_.probe;
    for (int term = 1; term <= termCount(); ++term) {
        // The function shown and the three in its menu must together be all four, each once. Both
        // lists are sorted because the order in the menu is not what is tested.
        QStringList names{probe.label(term, TermPart::Function)->caption()};
        for (int position = 0; position < 3; ++position) {
            names << probe.functionItem(term, position)->text();
        }
        std::sort(names.begin(), names.end());
        QStringList all = Functions;
        std::sort(all.begin(), all.end());
        QCOMPARE(names, all);

        int checked = 0;
        for (int kind = 0; kind < ArgumentKindCount; ++kind) {
            checked += probe.kindItem(term, static_cast<ArgumentKind>(kind))->isChecked() ? 1 : 0;
        }
        // The kinds exclude each other, so one and only one has to be checked.
        QCOMPARE(checked, 1);
        const auto subTerms = probe.subTerms(term);
        const bool hasFree =
            std::any_of(subTerms.begin(), subTerms.end(), [](const TrigDialogProbe::SubTerm& s) {
                return s.kind == SubTermKind::FreeCoefficient;
            });
        // A term can hold one free coefficient at most, so the menu must stop offering it as soon
        // as there is one.
        QCOMPARE(probe.kindItem(term, ArgumentKind::FreeCoefficient)->isEnabled(), !hasFree);
    }
}

} // namespace

class TestTFormTrigRandom : public QObject {
    Q_OBJECT
private slots:
    void randomGesturesKeepTheDialogSound_data();
    void randomGesturesKeepTheDialogSound();
};

void TestTFormTrigRandom::randomGesturesKeepTheDialogSound_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("gestures");
    // Each seed is a row of its own, so a failing sequence can be run alone by its name.
    for (unsigned seed : {1u, 7u, 42u, 2024u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 1000;
    }
}

void TestTFormTrigRandom::randomGesturesKeepTheDialogSound() {
    QFETCH(unsigned, seed);
    QFETCH(int, gestures);
    TrigFixture fixture;
    RandomUser user(fixture, seed);
    int left = gestures;
    // Called for each dialog that opens. The main one is handed to the random user; any other,
    // such as a message after a refused OK, gets its default button so that the run does not hang.
    fixture.runner.setResponder([&](QDialog& dialog) {
        if (&dialog == &fixture.form) {
            user.session(left);
        } else {
            Gesture::pressDefault(dialog);
        }
    });
    // The form is run again each time it closes, by OK or otherwise, until the gestures are used
    // up or a check has failed.
    while (left > 0 && !QTest::currentTestFailed()) {
        fixture.runner.run(fixture.form);
    }
    QCOMPARE(user.gestures, gestures);
    // The users got somewhere: some commits went through and some were refused.
    QVERIFY(user.commits > 0);
    QVERIFY(user.refusedCommits > 0);
}

KURVINEL_TEST_MAIN(TestTFormTrigRandom)
#include "tst_tformtrigrandom.moc"
