/*
 * Checks the random graph colours: which component gets which draw, and the range the components
 * keep to. Seeded generators make the first two tests repeatable, one by replaying the same draws
 * independently and the other by collecting the extremes. Colours seeded from the clock cannot be
 * predicted, so only their range is checked.
 */
#include "roots/graphcolordraw.h"
#include "tests/support/testmain.h"

#include <algorithm>

namespace {

using Order = GraphColorDraw::Order;

// The colour that three draws 10 + 0..189 from a generator with this seed make
// when the first one goes to the first named component.
ColorRef replayed(unsigned seed, Order order) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> draw(0, 189);
    // Each draw has its own statement because the order in which function arguments are evaluated
    // is not fixed, and that order is what is being tested.
    const int first = draw(generator) + 10;
    const int green = draw(generator) + 10;
    const int last = draw(generator) + 10;
    return order == Order::RedFirst ? rgbColor(first, green, last) : rgbColor(last, green, first);
}

} // namespace

Q_DECLARE_METATYPE(GraphColorDraw::Order)

class TestGraphColorDraw : public QObject {
    Q_OBJECT
private slots:
    void componentsAreDrawnInTheTabsOrder_data();
    void componentsAreDrawnInTheTabsOrder();
    void componentsSpanTenTo199_data();
    void componentsSpanTenTo199();
    void clockDrawsStayInRange_data();
    void clockDrawsStayInRange();

private:
    // Fills the table for all three tests. It is kept out of the slots so that Qt Test does not
    // run it as a test.
    static void orders();
};

void TestGraphColorDraw::orders() {
    QTest::addColumn<Order>("order");
    QTest::newRow("algebraic: blue, green, red") << Order::BlueFirst;
    QTest::newRow("trigonometric: red, green, blue") << Order::RedFirst;
}

void TestGraphColorDraw::componentsAreDrawnInTheTabsOrder_data() {
    orders();
}

void TestGraphColorDraw::componentsAreDrawnInTheTabsOrder() {
    QFETCH(Order, order);
    for (unsigned seed : {1U, 2U, 3U, 50U, 20240601U}) {
        std::mt19937 generator(seed);
        const ColorRef color = GraphColorDraw::draw(generator, order);
        // With equal red and blue the two orders would give the same colour, so a seed like that
        // would prove nothing.
        QVERIFY(redOf(color) != blueOf(color));
        QCOMPARE(color, replayed(seed, order));
    }
}

void TestGraphColorDraw::componentsSpanTenTo199_data() {
    orders();
}

void TestGraphColorDraw::componentsSpanTenTo199() {
    QFETCH(Order, order);
    std::mt19937 generator(7);
    // The extremes start at the opposite ends, so the first colour drawn replaces both.
    int lowest = 255;
    int highest = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const ColorRef color = GraphColorDraw::draw(generator, order);
        for (const int component : {redOf(color), greenOf(color), blueOf(color)}) {
            lowest = std::min(lowest, component);
            highest = std::max(highest, component);
        }
    }
    // 2000 colours give 6000 components over 190 possible values, about 31 for each, enough for
    // both ends to turn up.
    QCOMPARE(lowest, 10);
    QCOMPARE(highest, 199);
}

void TestGraphColorDraw::clockDrawsStayInRange_data() {
    orders();
}

void TestGraphColorDraw::clockDrawsStayInRange() {
    QFETCH(Order, order);
    for (int draw = 0; draw < 20; ++draw) {
        const ColorRef color = GraphColorDraw::fromClock(order);
        for (const int component : {redOf(color), greenOf(color), blueOf(color)}) {
            QVERIFY(component >= 10 && component <= 199);
        }
    }
}

KURVINEL_TEST_MAIN(TestGraphColorDraw)
#include "tst_graphcolordraw.moc"
