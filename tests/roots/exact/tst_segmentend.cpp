/*
 * Reads typed segment ends into exact fractions through SegmentEnd::read and compares their text
 * with the expected one. The inPi flag says whether the letter p or π is accepted.
 */
#include "roots/exact/segmentend.h"
#include "tests/support/testmain.h"

#include <QString>

// The ends typed in "от" and "до", read exactly.
class TestSegmentEnd : public QObject {
    Q_OBJECT
private slots:
    void readsEnds_data();
    void readsEnds();
};

void TestSegmentEnd::readsEnds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inPi");
    // "" for no end.
    QTest::addColumn<QString>("expected");

    QTest::newRow("a fraction") << "-7/2" << true << "-7/2";
    QTest::newRow("a whole number") << "-2" << true << "-2";
    QTest::newRow("a caption with p") << "-3,5p" << true << "-7/2";
    // A bare p has the coefficient one, and with a minus, minus one.
    QTest::newRow("p alone") << "p" << true << "1";
    QTest::newRow("minus π") << "−π" << true << "-1";
    QTest::newRow("a point and blanks") << "  0.25 " << false << "1/4";
    // A double would round this to 1, so the row fails if the text passes through floating point
    // on its way.
    QTest::newRow("a long decimal")
        << "1,000000000000000000001" << false << "1000000000000000000001/1000000000000000000000";
    // The same kind of caption is read with inPi set, and refused without it.
    QTest::newRow("p on the algebraic tab") << "2p" << false << "";
    QTest::newRow("a zero denominator") << "1/0" << true << "";
    QTest::newRow("letters") << "abc" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("two separators") << "1,2,3" << false << "";
}

void TestSegmentEnd::readsEnds() {
    QFETCH(QString, typed);
    QFETCH(bool, inPi);
    QFETCH(QString, expected);
    const std::optional<Fraction> end = SegmentEnd::read(typed.toStdString(), inPi);
    // A refused end becomes a null QString, which compares equal to the empty one in the rows.
    QCOMPARE(end ? QString::fromStdString(end->toString()) : QString(), expected);
}

KURVINEL_TEST_MAIN(TestSegmentEnd)
#include "tst_segmentend.moc"
