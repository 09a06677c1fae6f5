/*
 * Checks that an equation survives the trip from its record to one line of text and back through
 * the dialogs. A test seeds a generator from its data row, draws random box texts and passes them
 * straight to the commit code, which gives the expected record without a dialog. The text of that
 * record is then typed into the line dialog, and the input dialog's OK produces the second record.
 * compact and fields flatten both records into strings, so that a mismatch names the entry that
 * differs. One generator serves a whole equation, so an added or moved draw changes what the later
 * draws give.
 */
#include "algebra/input/equationcommit.h"
#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicequationtext.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/input/trigfixture.h"
#include "trig/input/trigcommit.h"
#include "trig/model/trigequationtext.h"

#include <QPushButton>
#include <QRandomGenerator>

#include <algorithm>

// Random equations of both tabs, committed from their box texts, written in
// one line as the copy writes them, then read back through the line dialog
// into the real input dialog and committed with its OK: the same record, its
// doubles and its exact rationals alike.
class TestLineRoundTrip : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added, so the two names must stay paired.
    void algebraicRecordComesBack_data();
    void algebraicRecordComesBack();
    void trigRecordComesBack_data();
    void trigRecordComesBack();
};

namespace {

constexpr int Seeds = 30;
// Within what a 1024 px screen lets the dialogs grow to.
constexpr int MaxAlgebraicPowers = 6;
// Counted over the whole equation, the free term included, not for each term.
constexpr int MaxFractions = 3;
constexpr int MaxTrigTerms = 3;
// Also shared by the whole equation: one term may take all three, and the terms after it then get
// none.
constexpr int MaxSubTerms = 3;

// The seed is both the row's name and the generator's start, so the row "seed 7" can be run alone
// and draws the same equation again in the same build.
void seedRows() {
    QTest::addColumn<int>("seed");
    for (int seed = 1; seed <= Seeds; ++seed) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

// A decimal of up to four digits and up to three places, never 0, either sign.
QString decimal(QRandomGenerator& random) {
    const int digits = random.bounded(1, 10000);
    const int places = random.bounded(0, 4);
    QString text = QString::number(digits);
    if (places > 0) {
        // Zeros are padded in until one digit is left before the comma: digits 5 with places 3
        // becomes "0005" and then "0,005", while 1234 with places 2 is long enough already and
        // becomes "12,34".
        text = text.rightJustified(places + 1, QLatin1Char('0'));
        text.insert(text.size() - places, QLatin1Char(','));
    }
    return random.bounded(2) == 0 ? text : QLatin1Char('-') + text;
}

// Fills either the fraction texts or the decimal text of one term, never both. The caller keeps
// the fractions counter for the whole equation; once it reaches MaxFractions the condition ends
// before its draw, and the later coefficients are decimals.
void coefficient(QRandomGenerator& random, TermTexts& texts, int& fractions) {
    if (fractions < MaxFractions && random.bounded(3) == 0) {
        ++fractions;
        texts.fraction = FractionState::Shown;
        // The upper limits of bounded are excluded: the numerator is 1 to 49 with either sign and
        // the denominator 2 to 9, so neither is ever 0.
        texts.numerator = QString::number(random.bounded(1, 50) * (random.bounded(2) ? 1 : -1));
        texts.denominator = QString::number(random.bounded(2, 10));
    } else {
        texts.coefficient = decimal(random);
    }
}

void writeAlgebraic(QRandomGenerator& random, AlgebraicEquation& equation) {
    // The exponents differ from one another and are dealt from the front of the shuffled list, so
    // no power comes twice in an equation. The list must stay at least MaxAlgebraicPowers long, or
    // the at() below runs past its end.
    QStringList exponents = {"1", "2", "3", "4", "5", "0,5", "-1", "-2", "1,5", "7", "2,25"};
    std::shuffle(exponents.begin(), exponents.end(), std::mt19937(random.generate()));
    const int powers = random.bounded(1, MaxAlgebraicPowers + 1);
    int fractions = 0;
    std::array<TermTexts, EquationCommit::PowerSlotCount> fixed;
    std::vector<TermTexts> rows;
    for (int power = 0; power < powers; ++power) {
        TermTexts texts;
        coefficient(random, texts, fractions);
        texts.exponent = exponents.at(power);
        // The first PowerSlotCount powers go to the fixed slots and the others to the added rows.
        // With fewer powers than slots, the slots left over keep their default texts.
        if (power < EquationCommit::PowerSlotCount) {
            fixed.at(static_cast<std::size_t>(power)) = texts;
        } else {
            rows.push_back(texts);
        }
    }
    // Stays as constructed in about half of the equations, which then have no free term typed.
    TermTexts free;
    if (random.bounded(2) == 0) {
        coefficient(random, free, fractions);
    }
    EquationCommit::read(fixed, free, rows).writeTo(equation);
}

// The equation the plot solves: the compact terms and the free term.
QStringList compact(AlgebraicEquation equation) {
    // The parameter is a copy, so normalizing here leaves the caller's record as it was for the
    // checks that follow.
    equation.Normalize();
    QStringList terms;
    // The compact arrays are read from 1 up to and including CompactCount. Seventeen significant
    // digits tell any two different doubles apart, so equal strings mean equal values.
    for (int index = 1; index <= equation.CompactCount; ++index) {
        terms << QString::number(equation.CompactCoefficients.at(index), 'g', 17) +
                     QStringLiteral("x^") +
                     QString::number(equation.CompactExponents.at(index), 'g', 17);
    }
    terms << QString::number(equation.FreeTerm, 'g', 17);
    return terms;
}

const QStringList Functions = {"sin", "cos", "tg", "ctg"};
// The blank text stands twice so that a function without a power is drawn in two cases of six.
const QStringList Powers = {"", "", "2", "3", "-1", "0,5"};

void writeTrig(QRandomGenerator& random, TrigEquation& equation) {
    const int terms = random.bounded(1, MaxTrigTerms + 1);
    int subTerms = 0;
    // There are at least two entries even for a single term; the second then keeps its default
    // texts.
    std::vector<TrigTermTexts> texts(std::max(2, terms));
    for (int term = 0; term < terms; ++term) {
        TrigTermTexts& at = texts.at(static_cast<std::size_t>(term));
        at.coefficient = decimal(random);
        at.function = Functions.at(random.bounded(Functions.size()));
        at.functionExponent = Powers.at(random.bounded(Powers.size()));
        if (random.bounded(5) != 0) {
            at.argument = decimal(random);
            at.xExponent = random.bounded(3) == 0 ? QStringLiteral("2") : QString();
        }
        bool free = false;
        // Another subterm follows with a chance of one in three while the equation's total allows
        // it. A term gets at most one free coefficient, and once it has one, its further subterms
        // are all of the X kind.
        while (subTerms < MaxSubTerms && random.bounded(3) == 0) {
            ++subTerms;
            if (!free && random.bounded(2) == 0) {
                free = true;
                at.subTerms.push_back({SubTermKind::FreeCoefficient, decimal(random), {}});
            } else {
                at.subTerms.push_back({SubTermKind::X, decimal(random), QStringLiteral("3")});
            }
        }
        // A joined mark is drawn only after a term that has a mark itself, present or joined.
        // Otherwise the draw is from 0 to 2 and case 3 cannot come up, so the first term is never
        // joined. Cases 1 and 2 leave the mark as constructed.
        const bool afterMark =
            term > 0 && texts.at(static_cast<std::size_t>(term - 1)).mark != MarkState::Absent;
        switch (random.bounded(afterMark ? 4 : 3)) {
        case 0:
            at.mark = MarkState::Present;
            at.sign = random.bounded(2) == 0 ? QStringLiteral("-") : QString();
            break;
        case 3:
            at.mark = MarkState::Joined;
            break;
        default:
            break;
        }
    }
    TrigCommit::read(texts, random.bounded(2) == 0 ? decimal(random) : QString()).writeTo(equation);
}

// Every field the commit writes, term by term.
QStringList fields(const TrigEquation& equation) {
    const auto real = [](double value) { return QString::number(value, 'g', 17); };
    QStringList written = {QStringLiteral("added %1").arg(equation.ExtraTermCount),
                           QStringLiteral("free ") + real(equation.freeTerm())};
    for (int term = 1; term <= equation.termCount(); ++term) {
        QStringList items;
        for (int item = 1; item <= equation.ArgumentCount.at(term); ++item) {
            items << real(equation.ArgumentCoefficient.at(term, item)) + QLatin1Char('^') +
                         real(equation.ArgumentExponent.at(term, item));
        }
        // Each arg fills the lowest marker still open, so the calls must keep the order of the
        // numbers in the pattern.
        written << QStringLiteral("%1: %2 f%3^%4 (%5) mark %6 joined %7")
                       .arg(term)
                       .arg(real(equation.TermCoefficient.at(term)))
                       .arg(equation.FunctionKind.at(term))
                       .arg(real(equation.FunctionPower.at(term)))
                       .arg(items.join(QStringLiteral(", ")))
                       .arg(equation.ModulusSign.at(term))
                       .arg(equation.ModulusJoined.at(term));
    }
    return written;
}

// Types the line into the line dialog and accepts it, leaving the input dialog open with what was
// read; the caller still has to press that dialog's own OK. The answer is given to the script
// before the trigger, because the line dialog must find it waiting when it opens.
void enterLine(DialogScript& script, QWidget& dialog, const QString& line) {
    script.expect(QStringLiteral("FormLine"), [line](QDialog& lineDialog) {
        Gesture::type(lineDialog, QStringLiteral("EditLine"), line);
        Gesture::click(lineDialog, QStringLiteral("ButtonOK"));
    });
    Gesture::trigger(dialog, QStringLiteral("NLine"));
    Gesture::settle();
}

} // namespace

void TestLineRoundTrip::algebraicRecordComesBack_data() {
    seedRows();
}

void TestLineRoundTrip::algebraicRecordComesBack() {
    QFETCH(int, seed);
    QRandomGenerator random(static_cast<quint32>(seed));
    AlgebraicEquation typed;
    writeAlgebraic(random, typed);
    // Shown on failure and typed below, so the message holds the very text that did not come back.
    const QString line = AlgebraicEquationText::of(typed);
    UravSession session;
    session.whileOpen([&](QDialog& dialog) {
        enterLine(session.script(), dialog, line);
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
    QVERIFY2(session.equation().EquationGiven, qPrintable(line));
    QCOMPARE(compact(session.equation()), compact(typed));
    // The compact terms can agree although the typed form differs, so the raw typed record is
    // compared too, and after it the text written from the new record.
    QVERIFY2(session.equation().TypedRaw == typed.TypedRaw, qPrintable(line));
    QCOMPARE(AlgebraicEquationText::of(session.equation()), line);
}

void TestLineRoundTrip::trigRecordComesBack_data() {
    seedRows();
}

void TestLineRoundTrip::trigRecordComesBack() {
    QFETCH(int, seed);
    QRandomGenerator random(static_cast<quint32>(seed));
    TrigEquation typed;
    writeTrig(random, typed);
    const QString line = TrigEquationText::of(typed);
    TrigFixture fixture;
    fixture.open([&] {
        enterLine(fixture.script, fixture.form, line);
        Gesture::click(fixture.form, QStringLiteral("ButtonOK"));
    });
    QVERIFY2(fixture.script.unexpected().isEmpty(), qPrintable(line));
    QVERIFY2(fixture.equation.EquationReady, qPrintable(line));
    // The fields come first because their strings show which term differs; the comparison of Typed
    // can only say yes or no.
    QCOMPARE(fields(fixture.equation), fields(typed));
    QVERIFY2(fixture.equation.Typed == typed.Typed, qPrintable(line));
}

KURVINEL_TEST_MAIN(TestLineRoundTrip)
#include "tst_lineroundtrip.moc"
