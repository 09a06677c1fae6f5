/*
 * Checks how the function and argument-kind menus of the dialog change its labels, its sub-term
 * boxes and its layout. The tests act through gesture helpers inside the callback of fixture.open
 * and look at the result through fixture.probe. Choosing a kind adds nothing by itself: a later
 * Ctrl click on an X label or a free-coefficient box adds a sub-term of the checked kind, so the
 * two steps must come in that order. Expected positions are sums over the layout at rest, where an
 * added term takes 190 and a sub-term 75. Terms count from 1, and 3 is the first added one.
 */
#include "platform/widgets/gesturelabel.h"
#include "tests/support/controls.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"
#include "tests/trig/forms/tformtrigsteps.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointF>
#include <QPushButton>

// The functions and argument kinds of the trigonometric input dialog: its menus
// and the sub-terms of an argument.
class TestTFormTrigKinds : public QObject {
    Q_OBJECT
private slots:
    void choosingAFunctionSwapsItWithTheLabel_data();
    void choosingAFunctionSwapsItWithTheLabel();
    void acceleratorMarkIsNoPartOfTheName_data();
    void acceleratorMarkIsNoPartOfTheName();
    void freeCoefficientThenAnXSubTermAfterIt();
    void removingTheFreeCoefficientEnablesItsItem_data();
    void removingTheFreeCoefficientEnablesItsItem();
    void freeBoxAddsAnXSubTermAtTheEndOfItsTerm();
    void inertKindsAddNothing_data();
    void inertKindsAddNothing();
    void subTermRefusedAtTheScreenLimit_data();
    void subTermRefusedAtTheScreenLimit();
    void removingTheLastSubTermWhicheverLabel_data();
    void removingTheLastSubTermWhicheverLabel();
    void lastSubTermItemKeepsTheCheckedKind();
    void menusOfferTheAltGestures();
    void labelsAreRedUnderThePointer_data();
    void labelsAreRedUnderThePointer();
};

void TestTFormTrigKinds::choosingAFunctionSwapsItWithTheLabel_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("menu");
    // Term 1 starts with sin on the label and cos, tg, ctg in the menu. Position 1 holds tg, which
    // goes to the label while sin drops into its place, giving cos, sin, ctg.
    QTest::newRow("tg on Label9") << 1 << QList<int>{1} << "tg" << QStringList{"cos", "sin", "ctg"};
    QTest::newRow("sin on Label3")
        << 2 << QList<int>{0} << "sin" << QStringList{"cos", "tg", "ctg"};
    QTest::newRow("ctg on an added term")
        << 3 << QList<int>{2} << "ctg" << QStringList{"cos", "tg", "sin"};
    // Position 1 holds tg at first and sin after the first swap, so the second choice restores
    // both label and menu. A choice goes by what the item holds at that moment, not by a function
    // fixed to the position.
    QTest::newRow("the same position twice")
        << 1 << QList<int>{1, 1} << "sin" << QStringList{"cos", "tg", "ctg"};
    // Position 2 gives ctg on the label with cos, tg, sin in the menu; position 0 then gives cos
    // on the label with ctg, tg, sin. The menu is not sorted back.
    QTest::newRow("ctg, then cos on an added term")
        << 4 << QList<int>{2, 0} << "cos" << QStringList{"ctg", "tg", "sin"};
}

void TestTFormTrigKinds::choosingAFunctionSwapsItWithTheLabel() {
    QFETCH(int, term);
    QFETCH(QList<int>, chosen);
    QFETCH(QString, shown);
    QFETCH(QStringList, menu);
    TrigFixture fixture;
    fixture.open([&] {
        // Adds terms 3 and 4, which the rows for added terms need.
        Gesture::addTerms(fixture.form, "2");
        for (int position : chosen) {
            fixture.probe.functionItem(term, position)->trigger();
        }
    });
    GestureLabel* function = fixture.probe.label(term, TermPart::Function);
    QCOMPARE(function->caption(), shown);
    // The label keeps one width whether it shows tg or the longer ctg, so a swap does not disturb
    // what stands beside it.
    QCOMPARE(function->width(), 29);
    QStringList items;
    for (int position = 0; position < 3; ++position) {
        items << fixture.probe.functionItem(term, position)->text();
    }
    QCOMPARE(items, menu);
}

void TestTFormTrigKinds::acceleratorMarkIsNoPartOfTheName_data() {
    QTest::addColumn<int>("term");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // The codes expected in the equation are sin 1, cos 2, tg 3 and ctg 4. A row's caption keeps
    // the function that stands at its position from the start and only puts a mark into it, so the
    // mark is the one thing tested.
    QTest::newRow("before the g of ctg") << 1 << 2 << "ct&g"
                                         << "ctg" << 4;
    QTest::newRow("before the s of sin") << 2 << 0 << "&sin"
                                         << "sin" << 1;
    QTest::newRow("before the c of cos") << 3 << 0 << "&cos"
                                         << "cos" << 2;
    QTest::newRow("before the g of tg") << 3 << 1 << "t&g"
                                        << "tg" << 3;
}

void TestTFormTrigKinds::acceleratorMarkIsNoPartOfTheName() {
    QFETCH(int, term);
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, code);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        QAction* item = fixture.probe.functionItem(term, position);
        // The mark has to be set before the trigger, because the swap leaves the label's former
        // function in this item.
        item->setText(caption);
        item->trigger();
        QCOMPARE(fixture.probe.label(term, TermPart::Function)->caption(), name);
        // With a coefficient in the term, ButtonOK has an equation to commit, and the code checked
        // below shows that the mark did not spoil the function on its way there.
        Gesture::type(fixture.probe.box(term, TermPart::Coefficient), "1");
        button(fixture, "ButtonOK")->click();
    });
    QVERIFY(fixture.equation.EquationReady);
    QCOMPARE(fixture.equation.FunctionKind.at(term), code);
}

void TestTFormTrigKinds::freeCoefficientThenAnXSubTermAfterIt() {
    TrigFixture fixture;
    fixture.open([&] {
        chooseKind(fixture, 1, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(fixture, "Label2"));
        auto subTerms = fixture.probe.subTerms(1);
        QCOMPARE(subTerms.size(), std::size_t{1});
        QCOMPARE(subTerms.front().kind, SubTermKind::FreeCoefficient);
        QCOMPARE(subTerms.front().coefficient->geometry(), QRect(195, 72, 64, 21));
        QVERIFY(subTerms.front().coefficient->isVisible());
        // Adding the free coefficient puts the check back on X and disables its own item. That
        // keeps a term to one free coefficient and makes the next Ctrl click add an X sub-term.
        QVERIFY(fixture.probe.kindItem(1, ArgumentKind::X)->isChecked());
        QVERIFY(!fixture.probe.kindItem(1, ArgumentKind::FreeCoefficient)->isEnabled());
        // The disabled item cannot be chosen again.
        chooseKind(fixture, 1, ArgumentKind::FreeCoefficient);
        QVERIFY(fixture.probe.kindItem(1, ArgumentKind::X)->isChecked());

        Gesture::ctrlClick(label(fixture, "Label2"));
        subTerms = fixture.probe.subTerms(1);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.back().kind, SubTermKind::X);
        // One sub-term step is 75, so the second box starts at 195 + 75 = 270. Its X label stands
        // 39 and its exponent 51 to the right of that.
        QCOMPARE(subTerms.back().coefficient->geometry(), QRect(270, 72, 34, 21));
        QCOMPARE(subTerms.back().xLabel->geometry(), QRect(309, 74, 13, 22));
        QCOMPARE(subTerms.back().exponent->geometry(), QRect(321, 56, 22, 21));
        QCOMPARE(subTerms.back().xLabel->caption(), QStringLiteral("X"));
        QCOMPARE(subTerms.back().xLabel->font().pixelSize(), 19);
        QCOMPARE(Controls::textColour(*subTerms.back().xLabel), Blue);
        // What stands to the right of the sub-terms moves by 2 · 75 = 150: Label6 from 194, and
        // EditC from 400 to 550.
        QCOMPARE(label(fixture, "Label6")->x(), 194 + 150);
        QCOMPARE(fixture.form.width(), RestWidth + 150);
        // The form moves left by half of what it grows, rounded down at each step: 75 / 2 gives
        // 37, twice 37 gives 74. Halving the whole 150 would give 75.
        QCOMPARE(fixture.form.geometry().x(), RestLeft - 74);
        QCOMPARE(edit(fixture, "EditC")->x(), 550);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrigKinds::removingTheFreeCoefficientEnablesItsItem_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("control");
    QTest::newRow("Alt + click on Label7") << Way::Alt << "Label7";
    QTest::newRow("the menu of Label7") << Way::Menu << "Label7";
    // The free-coefficient box shares its term's argument-kind menu.
    QTest::newRow("the menu of the free-coefficient box") << Way::Menu << "EditFree2";
}

void TestTFormTrigKinds::removingTheFreeCoefficientEnablesItsItem() {
    QFETCH(Way, way);
    QFETCH(QString, control);
    TrigFixture fixture;
    fixture.open([&] {
        // The X sub-term goes in first because removal takes the last one. In the other order the
        // free coefficient would stay, and its item would stay disabled.
        Gesture::ctrlClick(label(fixture, "Label7"));
        chooseKind(fixture, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(fixture, "Label7"));
        QVERIFY(!fixture.probe.kindItem(2, ArgumentKind::FreeCoefficient)->isEnabled());
        // In the last row the control is the free-coefficient box itself, so its menu removes the
        // very widget it was opened on.
        removeLastSubTerm(way, fixture.probe.named(control));
        QCOMPARE(fixture.probe.subTerms(2).size(), std::size_t{1});
        QCOMPARE(fixture.probe.subTerms(2).front().kind, SubTermKind::X);
        // Null is the wanted answer: no box holds this name any more, and the free coefficient
        // added below can take it.
        QVERIFY(!fixture.probe.named(QStringLiteral("EditFree2")));
        QVERIFY(fixture.probe.kindItem(2, ArgumentKind::FreeCoefficient)->isEnabled());
        // The term has no free coefficient any more, so a new one is added.
        chooseKind(fixture, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(fixture.probe.subTerms(2).front().xLabel);
        QCOMPARE(fixture.probe.subTerms(2).back().kind, SubTermKind::FreeCoefficient);
        // The first sub-term of term 2 stands at 385, and the new free coefficient comes second,
        // one step of 75 further.
        QCOMPARE(fixture.probe.subTerms(2).back().coefficient->x(), 385 + 75);
    });
    QCOMPARE(fixture.form.width(), RestWidth + 150);
}

void TestTFormTrigKinds::freeBoxAddsAnXSubTermAtTheEndOfItsTerm() {
    TrigFixture fixture;
    fixture.open([&] {
        // Term 4 is tested with term 3 in front of it, so a sub-term given to the wrong term is
        // caught by the check that term 3 has none.
        Gesture::addTerms(fixture.form, "2");
        chooseKind(fixture, 4, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(fixture.probe.label(4, TermPart::XLabel));
        QWidget* freeBox = fixture.probe.subTerms(4).front().coefficient;
        // Shift, Alt or the right button do nothing there.
        QTest::mouseClick(freeBox, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::mouseClick(freeBox, Qt::LeftButton, Qt::AltModifier);
        Gesture::rightClick(freeBox);
        QCOMPARE(fixture.probe.subTerms(4).size(), std::size_t{1});

        Gesture::ctrlClick(freeBox);
        const auto subTerms = fixture.probe.subTerms(4);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.at(0).kind, SubTermKind::FreeCoefficient);
        QCOMPARE(subTerms.at(1).kind, SubTermKind::X);
        QCOMPARE(subTerms.at(1).coefficient->x(), 579 + 192 + 75);
        QVERIFY(subTerms.at(1).coefficient->isVisible());
        QVERIFY(fixture.probe.subTerms(3).empty());
        QCOMPARE(fixture.probe.part(4, TermPart::CloseBracket)->x(), 768 + 150);
        // Two added terms make 380 and two sub-terms make 150.
        QCOMPARE(fixture.form.width(), RestWidth + 380 + 150);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrigKinds::inertKindsAddNothing_data() {
    QTest::addColumn<ArgumentKind>("kind");
    QTest::newRow("Показательная") << ArgumentKind::Exponential;
    QTest::newRow("Логарифм") << ArgumentKind::Logarithm;
}

void TestTFormTrigKinds::inertKindsAddNothing() {
    QFETCH(ArgumentKind, kind);
    TrigFixture fixture;
    fixture.open([&] {
        // A free coefficient is added first so that both the X label and the free-coefficient box
        // can be clicked under the inert kind. It accounts for the 75 in the width checked below.
        chooseKind(fixture, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(fixture, "Label7"));
        chooseKind(fixture, 2, kind);
        // An inert kind can be chosen and shows its check; it is the Ctrl click that then has no
        // effect, and no message tells so.
        QVERIFY(fixture.probe.kindItem(2, kind)->isChecked());
        Gesture::ctrlClick(label(fixture, "Label7"));
        Gesture::ctrlClick(fixture.probe.subTerms(2).front().coefficient);
        QCOMPARE(fixture.probe.subTerms(2).size(), std::size_t{1});
        QCOMPARE(fixture.form.width(), RestWidth + 75);
        // The kind is the term's own: term 1 still adds.
        Gesture::ctrlClick(label(fixture, "Label2"));
        QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrigKinds::subTermRefusedAtTheScreenLimit_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("X label") << "X label" << QStringList{FormError4};
    QTest::newRow("sub-term X label") << "sub-term X label" << QStringList{FormError4};
    // This kind would add nothing anyway, yet the message is expected: the limit is tested before
    // the kind.
    QTest::newRow("X label with Показательная") << "inert" << QStringList{FormError4};
    // From the free-coefficient box the refusal is silent.
    QTest::newRow("free-coefficient box") << "free box" << QStringList{};
}

void TestTFormTrigKinds::subTermRefusedAtTheScreenLimit() {
    QFETCH(QString, gesture);
    QFETCH(QStringList, shown);
    TrigFixture fixture;
    fixture.open(
        [&] {
            chooseKind(fixture, 1, ArgumentKind::FreeCoefficient);
            Gesture::ctrlClick(label(fixture, "Label2"));
            Gesture::trigger(fixture.form, "N5");
            Gesture::trigger(fixture.form, "N5");
            QWidget* freeBox = fixture.probe.subTerms(1).front().coefficient;
            // 490 + 75 + 2·190 leaves room for one sub-term more, not two.
            Gesture::ctrlClick(freeBox);
            QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{2});
            // Kept to show that a refused gesture changes the width as little as it changes the
            // number of sub-terms.
            const int width = fixture.form.width();
            QCOMPARE(width, RestWidth + 2 * 190 + 150);
            if (gesture == "free box") {
                Gesture::ctrlClick(freeBox);
            } else if (gesture == "sub-term X label") {
                Gesture::ctrlClick(fixture.probe.subTerms(1).back().xLabel);
            } else {
                if (gesture == "inert") {
                    chooseKind(fixture, 1, ArgumentKind::Exponential);
                }
                Gesture::ctrlClick(label(fixture, "Label2"));
            }
            QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{2});
            QCOMPARE(fixture.form.width(), width);
        },
        shown);
    // The same list was given to open as the messages to expect, so here both a missing message
    // and an extra one fail the test.
    QCOMPARE(fixture.messagesShown(), shown);
    QVERIFY(fixture.script.unexpected().isEmpty());
    // back() needs a non-empty list, and the free-coefficient row has no message to look at.
    if (!shown.isEmpty()) {
        QCOMPARE(fixture.script.shown().back().text, QStringLiteral("Слишком много коэффициентов"));
    }
}

void TestTFormTrigKinds::removingTheLastSubTermWhicheverLabel_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Alt + click") << Way::Alt;
    QTest::newRow("the argument-kind menu") << Way::Menu;
}

void TestTFormTrigKinds::removingTheLastSubTermWhicheverLabel() {
    QFETCH(Way, way);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        GestureLabel* xLabel = fixture.probe.label(3, TermPart::XLabel);
        // With no sub-term present, removal must leave the form as it is: rest width plus 190 for
        // term 3. The same is tried again at the end, after the last sub-term has gone.
        removeLastSubTerm(way, xLabel);
        QCOMPARE(fixture.form.width(), RestWidth + 190);
        Gesture::ctrlClick(xLabel);
        Gesture::ctrlClick(xLabel);
        Gesture::ctrlClick(xLabel);
        QCOMPARE(fixture.form.width(), RestWidth + 190 + 225);
        // Asked for from the first sub-term's label, removal still takes the third. EditSubTerm3_2
        // becomes the last, and the extra width falls from 225 to 150.
        removeLastSubTerm(way, fixture.probe.subTerms(3).front().xLabel);
        auto subTerms = fixture.probe.subTerms(3);
        QCOMPARE(subTerms.size(), std::size_t{2});
        QCOMPARE(subTerms.back().coefficient->objectName(), QStringLiteral("EditSubTerm3_2"));
        QCOMPARE(fixture.form.width(), RestWidth + 190 + 150);
        // 95 is half of the 190 for term 3, and 74 is two moves of 37. A removal must undo its
        // move with the same rounding as the addition, or the form would drift sideways.
        QCOMPARE(fixture.form.geometry().x(), RestLeft - 95 - 74);
        QCOMPARE(fixture.probe.part(3, TermPart::CloseBracket)->x(), 578 + 150);
        QCOMPARE(edit(fixture, "EditC")->x(), 590 + 150);
        // The clicked label is the last one's own.
        removeLastSubTerm(way, fixture.probe.subTerms(3).back().xLabel);
        removeLastSubTerm(way, xLabel);
        QVERIFY(fixture.probe.subTerms(3).empty());
        removeLastSubTerm(way, xLabel);
        QCOMPARE(fixture.form.width(), RestWidth + 190);
        QCOMPARE(fixture.form.geometry().x(), RestLeft - 95);
    });
}

void TestTFormTrigKinds::lastSubTermItemKeepsTheCheckedKind() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::ctrlClick(label(fixture, "Label2"));
        chooseKind(fixture, 1, ArgumentKind::Logarithm);
        QAction* item = fixture.probe.kindMenuItem(1, LastSubTermItem);
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isCheckable());
        // The returned menu name proves that a sub-term's label opens the menu of its term and not
        // one of its own.
        QCOMPARE(Gesture::chooseFromMenu(fixture.probe.subTerms(1).back().xLabel, LastSubTermItem),
                 fixture.probe.kindMenu(1)->objectName());
        QCOMPARE(fixture.probe.subTerms(1).size(), std::size_t{1});
        QCOMPARE(fixture.form.width(), RestWidth + 75);
        // In the text from menuShown, * stands for a checked item, - for a separator and square
        // brackets for a disabled item. Логарифм keeps its check although another item of the menu
        // was just chosen.
        QCOMPARE(menuShown(fixture.probe.kindMenu(1)),
                 (QStringList{"X", "Свободный коэффициент", "Показательная", "*Логарифм", "-",
                              "Удалить последнее слагаемое"}));
        // Nothing left to remove: the item is offered no more and does nothing.
        removeLastSubTerm(Way::Menu, label(fixture, "Label2"));
        QVERIFY(fixture.probe.subTerms(1).empty());
        QVERIFY(!item->isEnabled());
        // The item is disabled by now, so this second request must change nothing. With both
        // sub-terms removed, width, left edge and EditC are back at their rest values.
        removeLastSubTerm(Way::Menu, label(fixture, "Label2"));
        QCOMPARE(fixture.form.width(), RestWidth);
        QCOMPARE(fixture.form.geometry().x(), RestLeft);
        QCOMPARE(edit(fixture, "EditC")->x(), 400);
    });
    QVERIFY(fixture.messagesShown().isEmpty());
}

void TestTFormTrigKinds::menusOfferTheAltGestures() {
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        // A menu lists the three functions that are not on the label, so terms 1 and 3 start with
        // sin and term 2 with cos. The expected list stands in parentheses because the
        // preprocessor would otherwise split the macro's arguments at the commas inside the
        // braces.
        QCOMPARE(menuShown(fixture.probe.functionMenu(1)),
                 (QStringList{"cos", "tg", "ctg", "-", "Знак модуля"}));
        QCOMPARE(menuShown(fixture.probe.functionMenu(2)),
                 (QStringList{"sin", "tg", "ctg", "-", "Знак модуля"}));
        QCOMPARE(menuShown(fixture.probe.functionMenu(3)),
                 (QStringList{"cos", "tg", "ctg", "-", "Знак модуля"}));
        for (int term = 1; term <= 3; ++term) {
            QCOMPARE(menuShown(fixture.probe.kindMenu(term)),
                     (QStringList{"*X", "Свободный коэффициент", "Показательная", "Логарифм", "-",
                                  "[Удалить последнее слагаемое]"}));
            // The radio group holds the four kinds alone.
            QCOMPARE(fixture.probe.kindItem(term, ArgumentKind::X)->actionGroup()->actions().size(),
                     ArgumentKindCount);
            QVERIFY(!fixture.probe.kindMenuItem(term, LastSubTermItem)->actionGroup());
        }
        // Choosing functions swaps the three names and leaves the mark's item in place.
        fixture.probe.functionItem(3, 2)->trigger();
        fixture.probe.functionItem(3, 0)->trigger();
        Gesture::chooseFromMenu(fixture.probe.label(3, TermPart::Function), ModulusItem);
        QCOMPARE(menuShown(fixture.probe.functionMenu(3)),
                 (QStringList{"ctg", "tg", "sin", "-", "*Знак модуля"}));
        QCOMPARE(fixture.probe.label(3, TermPart::Function)->caption(), QStringLiteral("cos"));
        // A caption read past an accelerator mark, after the item's own.
        QAction* tg = fixture.probe.functionItem(3, 1);
        tg->setText(QStringLiteral("t&g"));
        QCOMPARE(Gesture::chooseFromMenu(fixture.probe.label(3, TermPart::Function),
                                         QStringLiteral("tg3")),
                 fixture.probe.functionMenu(3)->objectName());
        QCOMPARE(fixture.probe.label(3, TermPart::Function)->caption(), QStringLiteral("tg"));
        // The modulus mark set earlier survives the change of function from cos to tg.
        QVERIFY(fixture.probe.mark(3));
    });
}

void TestTFormTrigKinds::labelsAreRedUnderThePointer_data() {
    QTest::addColumn<QString>("name");
    // The names cover fixed labels, labels of added term 3 and labels of sub-terms. The last two
    // groups exist only because the test adds term 3 and one sub-term each to terms 1 and 3 before
    // it looks a name up.
    for (const char* name : {"Label9", "Label2", "Label3", "Label7", "LabelFunction3", "LabelX3",
                             "LabelSubTermX1_1", "LabelSubTermX3_1"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void TestTFormTrigKinds::labelsAreRedUnderThePointer() {
    QFETCH(QString, name);
    TrigFixture fixture;
    fixture.open([&] {
        Gesture::trigger(fixture.form, "N5");
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::ctrlClick(fixture.probe.label(3, TermPart::XLabel));
        GestureLabel* target = fixture.probe.named<GestureLabel>(name);
        // Ends the callback with a plain failure when no label has this name, before the pointer
        // is dereferenced below.
        QVERIFY(target);
        Gesture::enter(target);
        QCOMPARE(Controls::textColour(*target), Red);
        Gesture::leave(target);
        QCOMPARE(Controls::textColour(*target), Blue);
        // A label whose menu opens does not stay red.
        Gesture::enter(target);
        Gesture::contextMenu(target);
        QCOMPARE(Controls::textColour(*target), Blue);
    });
}

KURVINEL_TEST_MAIN(TestTFormTrigKinds)
#include "tst_tformtrigkinds.moc"
