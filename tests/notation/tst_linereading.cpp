/*
 * Feeds typed equations to LineReading::algebraic and LineReading::trig and compares the outcome
 * as plain text. The described overloads build on each other to flatten a reading, from a single
 * power of x up to a whole trigonometric line, while refusalOf turns a thrown LineRefusal into its
 * reason and position. Each data method lists lines with the text expected for them, and the test
 * of the same name runs them. A change to the format of these helpers therefore has to be carried
 * into the tables.
 */
#include "notation/linereading.h"
#include "notation/linerefusal.h"
#include "tests/support/testmain.h"

#include <QStringList>

// Lines read as either tab's equation: what people type and what the copy
// writes, each to the box texts of its terms (a Russian decimal comma), and
// the lines refused with what was wrong and where.
class TestLineReading : public QObject {
    Q_OBJECT
private slots:
    void readsAlgebraicLines_data();
    void readsAlgebraicLines();
    void refusesAlgebraicLines_data();
    void refusesAlgebraicLines();
    void readsTrigLines_data();
    void readsTrigLines();
    void refusesTrigLines_data();
    void refusesTrigLines();
    void refusalSaysWhatAndWhere();
};

namespace {

// "2x^3", "1/3x^2", "-1x" for x alone, "5" for a constant.
QString described(const LinePower& term) {
    // A fraction leaves the coefficient field out of the text. The sign belongs to the numerator,
    // so "−2/7" is written "-2/7".
    QString text =
        term.fraction ? term.numerator + QLatin1Char('/') + term.denominator : term.coefficient;
    // An empty exponent stands for a plain x, which keeps "1x" apart from a written power such as
    // "1x^2". Without x the exponent is not shown.
    if (term.hasX) {
        text +=
            term.exponent.isEmpty() ? QStringLiteral("x") : QStringLiteral("x^") + term.exponent;
    }
    return text;
}

QString described(const AlgebraicLine& line) {
    QStringList terms;
    for (const LinePower& term : line.terms) {
        terms << described(term);
    }
    return terms.join(QStringLiteral("; "));
}

// "2 cos^2(4x, -1)".
QString described(const LineFunction& term) {
    // The items of the argument keep their typed order: "sin(5 + x)" gives "5, 1x", not "1x, 5".
    QStringList argument;
    for (const LinePower& item : term.argument) {
        argument << described(item);
    }
    const QString power = term.power.isEmpty() ? QString() : QStringLiteral("^") + term.power;
    // Passing the four texts in one call fills the places in a single pass, so a percent sign in a
    // text is not taken for a place.
    return QStringLiteral("%1 %2%3(%4)")
        .arg(term.coefficient, term.function, power, argument.join(QStringLiteral(", ")));
}

// Groups joined by " ; ", a modulus between bars with "-" before a minus one,
// the free term last as "free c".
QString described(const TrigLine& line) {
    // The separators differ on purpose: "; " stands between terms of one group and " ; " between
    // groups. So "|1 sin(1x); 1 cos(1x)|" is one group, while "1 tg(1x) ; 1 ctg(2x)" is two.
    QStringList groups;
    for (const LineGroup& group : line.groups) {
        QStringList terms;
        for (const LineFunction& term : group.terms) {
            terms << described(term);
        }
        const QString inner = terms.join(QStringLiteral("; "));
        // There is no default case, so a group with a new kind of modulus would vanish from the
        // text until it is given a case here.
        switch (group.modulus) {
        case LineGroup::Modulus::None:
            groups << inner;
            break;
        case LineGroup::Modulus::Plus:
            groups << QStringLiteral("|%1|").arg(inner);
            break;
        case LineGroup::Modulus::Minus:
            groups << QStringLiteral("-|%1|").arg(inner);
            break;
        }
    }
    // The word "free" marks the constant, and an empty free term adds nothing, so a line without
    // one ends with its last group.
    if (!line.freeTerm.isEmpty()) {
        groups << QStringLiteral("free ") + line.freeTerm;
    }
    return groups.join(QStringLiteral(" ; "));
}

// Runs the reading and gives the refusal as text. A line that is accepted yields "read", which
// equals no expected refusal, so the failure message shows plainly that nothing was thrown. Other
// exceptions pass through.
template <typename Read> QString refusalOf(Read read) {
    try {
        read();
    } catch (const LineRefusal& refusal) {
        return QStringLiteral("%1 (знак %2)")
            .arg(refusal.reason(), QString::number(refusal.position()));
    }
    return QStringLiteral("read");
}

} // namespace

void TestLineReading::readsAlgebraicLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("terms");
    // The typographic minus is read as "-", and a missing coefficient becomes 1.
    QTest::newRow("the copy's line") << "x^2 − 2 = 0"
                                     << "1x^2; -2";
    // A term to the right of "=" changes its sign, so 2 becomes -2 and the line reads the same as
    // the one above.
    QTest::newRow("right-hand side taken over") << "x^2 = 2"
                                                << "1x^2; -2";
    QTest::newRow("superscript, hyphen, no = 0") << "x² - 2"
                                                 << "1x^2; -2";
    QTest::newRow("cube, blanks, x alone") << "2x³ + 3 x^2 − x + 5 = 0"
                                           << "2x^3; 3x^2; -1x; 5";
    QTest::newRow("fraction coefficient") << "1/3x^2 − 1 = 0"
                                          << "1/3x^2; -1";
    QTest::newRow("fraction constant with its sign") << "−2/7"
                                                     << "-2/7";
    // Terms are moved but not added up: 0,5x and the x from the right stay apart as 0,5x and -1x.
    // The point in 0.5 becomes a comma.
    QTest::newRow("point and comma, terms on both sides") << "0.5x − 1,5 = x + 2"
                                                          << "0,5x; -1,5; -1x; -2";
    QTest::newRow("bracketed negative power, times dot") << "x^(−1) + 2·x^0,5 − 3 = 0"
                                                         << "1x^-1; 2x^0,5; -3";
    QTest::newRow("star and blanks around the caret") << "3 * x ^ -2"
                                                      << "3x^-2";
    // The minus after E belongs to the number, so this is one term with the coefficient 1E-6 and
    // not a difference.
    QTest::newRow("the copy's exponent form") << "1E−6·x^2 = 0"
                                              << "1E-6x^2";
    QTest::newRow("exponent form without a dot") << "1,5E20x"
                                                 << "1,5E20x";
    // A zero constant is dropped instead of becoming a second term.
    QTest::newRow("a zero adds nothing") << "x + 0 = 0"
                                         << "1x";
    QTest::newRow("blanks around") << "  x  "
                                   << "1x";
    // The letter typed here is the Cyrillic one, which looks the same as the Latin x and must
    // count as x.
    QTest::newRow("Russian х") << "2х − 1"
                               << "2x; -1";
    QTest::newRow("powers on the right") << "x = x^2"
                                         << "1x; -1x^2";
}

void TestLineReading::readsAlgebraicLines() {
    QFETCH(QString, line);
    QFETCH(QString, terms);
    QCOMPARE(described(LineReading::algebraic(line)), terms);
}

void TestLineReading::refusesAlgebraicLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("refusal");
    // Positions count characters from 1: x is 1, the caret 2 and the letter a 3.
    QTest::newRow("caret without a number") << "x^a = 0"
                                            << "после «^» ожидалось число (знак 3)";
    QTest::newRow("a function") << "sin x = 0"
                                << "функция «sin» на алгебраической вкладке не вводится (знак 1)";
    // The refusal points at the sign that opens the term, character 3, and not at the bar, which
    // is character 5.
    QTest::newRow("a modulus") << "2 − |x|"
                               << "модуль на алгебраической вкладке не вводится (знак 3)";
    QTest::newRow("another letter") << "x + y"
                                    << "непонятное слово «y» (знак 5)";
    QTest::newRow("two equals signs") << "x^2 = 1 = 2"
                                      << "второй знак «=» (знак 9)";
    // The number before the slash is at fault, so its start is named and not the slash at
    // character 4.
    QTest::newRow("decimal over a number") << "1,5/2x"
                                           << "перед «/» ожидалось целое число (знак 1)";
    QTest::newRow("decimal under a number") << "1/0,5"
                                            << "после «/» ожидалось целое число (знак 3)";
    QTest::newRow("x over a number") << "x/2"
                                     << "непонятный знак «/» (знак 2)";
    // The line is seven characters long with its final blank, so a missing term is reported one
    // past the end, at 8. By the same count an empty line gives 1.
    QTest::newRow("sign at the end") << "2x^2 + "
                                     << "ожидался член уравнения (знак 8)";
    QTest::newRow("nothing") << ""
                             << "ожидался член уравнения (знак 1)";
    // An unclosed bracket is reported where it opens, not at the end of the line where the closing
    // one is missed.
    QTest::newRow("bracket left open") << "x^(2"
                                       << "скобка «(» не закрыта (знак 3)";
    QTest::newRow("power of a number") << "2^3"
                                       << "у числа нет показателя степени (знак 2)";
    QTest::newRow("two numbers side by side") << "x 2"
                                              << "непонятный знак «2» (знак 3)";
    // 1E999 lies beyond the range of a double, unlike the 1,5E20 accepted above, so the whole
    // number is refused from its first character.
    QTest::newRow("number past the largest") << "1E999x"
                                             << "число «1E999» не читается (знак 1)";
}

void TestLineReading::refusesAlgebraicLines() {
    QFETCH(QString, line);
    QFETCH(QString, refusal);
    // The reading itself is thrown away, as only the refusal matters here.
    QCOMPARE(refusalOf([&] { LineReading::algebraic(line); }), refusal);
}

void TestLineReading::readsTrigLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("terms");
    QTest::newRow("the copy's line") << "2cos(4x) + 1 = 0"
                                     << "2 cos(4x) ; free 1";
    // Without brackets the x after the blank is the argument. The 0,5 crosses the equals sign and
    // becomes the free term -0,5.
    QTest::newRow("without brackets, right-hand side") << "sin x = 0,5"
                                                       << "1 sin(1x) ; free -0,5";
    QTest::newRow("power before the argument, bare tg") << "sin^2(3x − 1) + tg x"
                                                        << "1 sin^2(3x, -1) ; 1 tg(1x)";
    // A power behind the closing bracket belongs to the function, just like one written before the
    // argument: both end up as sin^2.
    QTest::newRow("power after the argument") << "sin(x)^2"
                                              << "1 sin^2(1x)";
    QTest::newRow("negative modulus") << "−|sin x| + 0,5"
                                      << "-|1 sin(1x)| ; free 0,5";
    QTest::newRow("run under one modulus") << "|sin x + cos x| = 1"
                                           << "|1 sin(1x); 1 cos(1x)| ; free -1";
    // The names tan and cot are accepted but stored as tg and ctg.
    QTest::newRow("tan and cot") << "tan x + cot(2x)"
                                 << "1 tg(1x) ; 1 ctg(2x)";
    QTest::newRow("free coefficient first in the argument") << "sin(5 + x)"
                                                            << "1 sin(5, 1x)";
    QTest::newRow("the copy's modulus") << "−|2cos^2(x + 1)| + 1 = 0"
                                        << "-|2 cos^2(1x, 1)| ; free 1";
    // An argument without brackets takes its own coefficient along, so 3 goes to the function and
    // 2 to x.
    QTest::newRow("coefficient and argument without brackets") << "3 sin 2x"
                                                               << "3 sin(2x)";
    // Crossing the equals sign turns the modulus into a minus one; the coefficient of cos inside
    // the bars stays 1.
    QTest::newRow("modulus on the right") << "sin(x) = |cos x|"
                                          << "1 sin(1x) ; -|1 cos(1x)|";
    // Here the power is inside the brackets and stays with x, in contrast to "sin(x)^2" above.
    QTest::newRow("power of x in the argument") << "sin(x^2)"
                                                << "1 sin(1x^2)";
    QTest::newRow("negative power of the function") << "tg^(−1)(x)"
                                                    << "1 tg^-1(1x)";
}

void TestLineReading::readsTrigLines() {
    QFETCH(QString, line);
    QFETCH(QString, terms);
    QCOMPARE(described(LineReading::trig(line)), terms);
}

void TestLineReading::refusesTrigLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("x outside a function")
        << "x + sin x"
        << "на тригонометрической вкладке x стоит только в аргументе функции (знак 1)";
    QTest::newRow("a function of a function") << "sin(cos x)"
                                              << "функция «cos» в аргументе функции (знак 5)";
    // The first constant is accepted, and the refusal points at the plus before the second one,
    // character 11.
    QTest::newRow("two free terms") << "sin x + 1 + 2"
                                    << "второй свободный член (знак 11)";
    QTest::newRow("power of a modulus") << "|sin x|^2"
                                        << "у модуля нет показателя степени (знак 8)";
    QTest::newRow("two constants in an argument")
        << "sin(x + 1 + 2)"
        << "второй свободный коэффициент в аргументе «sin» (знак 11)";
    QTest::newRow("a fraction")
        << "1/2 sin x"
        << "дробный коэффициент вводится только на алгебраической вкладке (знак 1)";
    QTest::newRow("a constant under the modulus")
        << "|sin x + 1|"
        << "под модулем стоят только члены с функцией (знак 8)";
    QTest::newRow("a modulus in a modulus") << "||sin x||"
                                            << "модуль внутри модуля (знак 2)";
    QTest::newRow("a modulus in an argument") << "sin(|x|)"
                                              << "модуль в аргументе функции (знак 5)";
    // One power may stand before or after the argument but not in both places; the second caret,
    // character 9, is named.
    QTest::newRow("two powers") << "sin^2(x)^2"
                                << "второй показатель степени у «sin» (знак 9)";
    // The position is one past the three letters, where the argument should have begun.
    QTest::newRow("no argument") << "sin"
                                 << "после «sin» ожидался аргумент (знак 4)";
    QTest::newRow("argument left open") << "sin(x"
                                        << "скобка «(» не закрыта (знак 4)";
    // A bracket right after the caret opens the power, not the argument. The x inside it,
    // character 6, is then found where a number is due.
    QTest::newRow("caret before the argument") << "sin^(x)"
                                               << "после «^» ожидалось число (знак 6)";
}

void TestLineReading::refusesTrigLines() {
    QFETCH(QString, line);
    QFETCH(QString, refusal);
    QCOMPARE(refusalOf([&] { LineReading::trig(line); }), refusal);
}

void TestLineReading::refusalSaysWhatAndWhere() {
    try {
        LineReading::algebraic(QStringLiteral("x^a = 0"));
        // Reached only if the line was accepted; a refusal skips it and goes to the check below.
        QFAIL("the line was read");
    } catch (const LineRefusal& refusal) {
        // The tables compare the reason and the position separately taken from the refusal, so the
        // full message with its opening words is checked here.
        QCOMPARE(
            refusal.message(),
            QStringLiteral("Не удалось прочитать уравнение: после «^» ожидалось число (знак 3)"));
    }
}

KURVINEL_TEST_MAIN(TestLineReading)
#include "tst_linereading.moc"
