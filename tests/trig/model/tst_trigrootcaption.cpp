/*
 * Checks the labels of the roots and their layout in rows. TrigRootCaption turns a root into text,
 * a multiple of pi written with the letter p and a decimal comma. TrigRootRow places such
 * captions: nextLeft() steps from one label to the next, excess() tells how far the last one
 * passes a limit, and folded() breaks the labels into rows. The expected pixels follow from 12 px
 * per character and 15 px between labels.
 */
#include "tests/support/testmain.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigrootrow.h"

#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

} // namespace

class TestTrigRootCaption : public QObject {
    Q_OBJECT
private slots:
    void caption_data();
    void caption();
    void rowLefts_data();
    void rowLefts();
    void excess_data();
    void excess();
    void folded_data();
    void folded();
};

void TestTrigRootCaption::caption_data() {
    QTest::addColumn<double>("rounded");
    QTest::addColumn<double>("full");
    QTest::addColumn<QString>("caption");

    QTest::newRow("0") << 0.0 << 0.0 << "0";
    QTest::newRow("pi is p, not 1p") << 1.0 << 1.0 << "p";
    QTest::newRow("-pi is -p") << -1.0 << -1.0 << "-p";
    QTest::newRow("1 at 15 digits is p") << 1.0 << 1.0 << "p";
    QTest::newRow("2 pi") << 2.0 << 2.0 << "2p";
    QTest::newRow("-3 pi") << -3.0 << -3.0 << "-3p";
    QTest::newRow("0,5 pi at 2 places") << 0.5 << 0.5 << "0,5p";
    QTest::newRow("rounded to the places") << 0.399 << 0.39892 << "0,399p";
    QTest::newRow("negative, rounded") << -1.003 << -1.00318 << "-1,003p";
    // A full multiple that is not exactly 0 keeps its p even when it rounds to 0.
    QTest::newRow("3e-18 is no exact 0") << 0.0 << 3e-18 << "0p";
    QTest::newRow("-3e-18 rounds to 0 as well") << 0.0 << -3e-18 << "0p";
    QTest::newRow("0,25 pi at 0 places, half to even") << 0.0 << 0.25 << "0p";
    // The rounded multiple is 1 but the full one is 0.75, so the 1 is written out; a bare p needs
    // a full multiple that reads 1 at 15 digits.
    QTest::newRow("0,75 pi at 0 places") << 1.0 << 0.75 << "1p";
    QTest::newRow("1,5 pi at 0 places, half to even") << 2.0 << 1.5 << "2p";
    QTest::newRow("-3,25 pi at 2 places") << -3.25 << -3.25 << "-3,25p";
    QTest::newRow("0,9999999999999999 at 15 digits reads 1: p") << 1.0 << 0.9999999999999999 << "p";
}

void TestTrigRootCaption::caption() {
    QFETCH(double, rounded);
    QFETCH(double, full);
    QFETCH(QString, caption);
    // The rounded multiple is handed in ready-made, so the rounding named in the rows is not done
    // here; the caption only chooses between the two multiples.
    QCOMPARE(TrigRootCaption::of(CertifiedTrigRoot{full * Pi, rounded, full}), caption);
}

void TestTrigRootCaption::rowLefts_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("lefts");

    // "-3p" has three characters, so the second label starts at 20 + 3 * 12 + 15 = 71.
    QTest::newRow("the roots of sin x") << QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"}
                                        << QList<int>{20, 71, 122, 161, 188, 215, 254};
    QTest::newRow("longer captions")
        << QStringList{"-3,25p", "0,5p", "p"} << QList<int>{20, 107, 170};
}

void TestTrigRootCaption::rowLefts() {
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, lefts);
    int left = TrigRootRow::FirstLeft;
    QCOMPARE(left, lefts.front());
    for (int r = 1; r < captions.size(); ++r) {
        // The step depends on the width of the previous caption, so the position has to be carried
        // from label to label.
        left = TrigRootRow::nextLeft(left, captions[r - 1]);
        QCOMPARE(left, lefts[r]);
    }
}

void TestTrigRootCaption::excess_data() {
    QTest::addColumn<int>("lastLeft");
    QTest::addColumn<QString>("lastCaption");
    QTest::addColumn<int>("excess");

    // 254 + 2 * 12 = 278, which is 68 beyond 210. A negative result, as in the next row, is room
    // left over.
    QTest::newRow("the roots of sin x") << 254 << "3p" << 68;
    QTest::newRow("a single root fits") << 20 << "0" << -178;
    QTest::newRow("reaching 210 exactly fits") << 174 << "3p," << 0;
    QTest::newRow("odd") << 281 << "3,25p" << 131;
}

void TestTrigRootCaption::excess() {
    QFETCH(int, lastLeft);
    QFETCH(QString, lastCaption);
    QFETCH(int, excess);
    QCOMPARE(TrigRootRow::excess(lastLeft, lastCaption), excess);
}

void TestTrigRootCaption::folded_data() {
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<QList<QPoint>>("places");

    // 254 + 24 = 278 reaches the edge exactly and stays in the row.
    QTest::newRow("the roots of sin x in one row")
        << QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"} << 278
        << QList<QPoint>{{20, 0}, {71, 0}, {122, 0}, {161, 0}, {188, 0}, {215, 0}, {254, 0}};
    // Each place holds the left pixel as x and the row number, counted from 0, as y; a folded
    // label starts again at 20.
    QTest::newRow("one pixel less folds the last")
        << QStringList{"-3p", "-2p", "-p", "0", "p", "2p", "3p"} << 277
        << QList<QPoint>{{20, 0}, {71, 0}, {122, 0}, {161, 0}, {188, 0}, {215, 0}, {20, 1}};
    // Each "-2,67p" takes 72 + 15 px: two fit by 200, the third starts a row.
    QTest::newRow("three rows") << QStringList{"-2,67p", "-2,33p", "-1,67p", "-1,33p", "0,33p"}
                                << 200
                                << QList<QPoint>{{20, 0}, {107, 0}, {20, 1}, {107, 1}, {20, 2}};
    QTest::newRow("no labels") << QStringList{} << 200 << QList<QPoint>{};
}

void TestTrigRootCaption::folded() {
    QFETCH(QStringList, captions);
    QFETCH(int, rightEdge);
    QFETCH(QList<QPoint>, places);
    QCOMPARE(TrigRootRow::folded(captions, rightEdge), places);
}

KURVINEL_TEST_MAIN(TestTrigRootCaption)
#include "tst_trigrootcaption.moc"
