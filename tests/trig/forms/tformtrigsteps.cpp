/*
 * Turns control names and term numbers into user gestures, so that tests read as steps at the
 * keyboard and mouse. The lookups go through the fixture's probe, and the steps built on them
 * type, click and trigger instead of setting the dialog's state directly. An equation and a menu
 * are flattened into lists that a test can compare whole. Terms count from 1: terms 1 and 2 are
 * fixed, and added ones start at 3.
 */
#include "tests/trig/forms/tformtrigsteps.h"
#include "tests/support/gestures.h"

#include "platform/widgets/gesturelabel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

QPushButton* button(TrigFixture& fixture, const char* name) {
    return fixture.probe.named<QPushButton>(QString::fromLatin1(name));
}
QLineEdit* edit(TrigFixture& fixture, const char* name) {
    return fixture.probe.named<QLineEdit>(QString::fromLatin1(name));
}
GestureLabel* label(TrigFixture& fixture, const char* name) {
    return fixture.probe.named<GestureLabel>(QString::fromLatin1(name));
}
void chooseKind(TrigFixture& fixture, int term, ArgumentKind kind) {
    fixture.probe.kindItem(term, kind)->trigger();
}

// EditK stands for the whole panel. isVisible() is also false while the dialog itself is hidden,
// so ask only while the dialog is open.
bool panelOpen(TrigFixture& fixture) {
    return edit(fixture, "EditK")->isVisible();
}

// Every field a commit writes for the first terms, to see that nothing moved.
QList<double> snapshot(const TrigEquation& equation) {
    // Two leading values and twelve for each of six terms make 74: six for the term itself and two
    // for each of its first three argument items. A change past term 6 or item 3 goes unseen.
    QList<double> fields{double(equation.ExtraTermCount), double(equation.EquationReady)};
    for (int term = 1; term <= 6; ++term) {
        fields << equation.TermCoefficient.at(term) << double(equation.FunctionKind.at(term))
               << equation.FunctionPower.at(term) << double(equation.ArgumentCount.at(term))
               << double(equation.ModulusSign.at(term)) << double(equation.ModulusJoined.at(term));
        for (int item = 1; item <= 3; ++item) {
            fields << equation.ArgumentCoefficient.at(term, item)
                   << equation.ArgumentExponent.at(term, item);
        }
    }
    return fields;
}

void prepare(TrigFixture& fixture, Setup setup) {
    switch (setup) {
    case Setup::Nothing:
        break;
    case Setup::TwoAndThree:
        Gesture::type(edit(fixture, "EditA"), "2");
        Gesture::type(edit(fixture, "Edit1"), "3");
        break;
    case Setup::TwoXSubTermsWithoutFirstArgument: {
        Gesture::type(edit(fixture, "EditA"), "1");
        Gesture::type(edit(fixture, "Edit100"), "9");
        Gesture::ctrlClick(label(fixture, "Label2"));
        Gesture::ctrlClick(label(fixture, "Label2"));
        // Read after both clicks, since the list must already hold the two new sub-terms. Edit1
        // stays untouched, which leaves the first argument without a coefficient.
        const auto subTerms = fixture.probe.subTerms(1);
        Gesture::type(subTerms.at(0).coefficient, "4");
        Gesture::type(subTerms.at(1).coefficient, "5");
        Gesture::type(subTerms.at(1).exponent, "2");
        break;
    }
    case Setup::FreeCoefficientInTermTwo:
        Gesture::type(edit(fixture, "EditB"), "1");
        chooseKind(fixture, 2, ArgumentKind::FreeCoefficient);
        Gesture::ctrlClick(label(fixture, "Label7"));
        Gesture::type(fixture.probe.subTerms(2).at(0).coefficient, "5");
        break;
    case Setup::CosOnLabel9:
        Gesture::type(edit(fixture, "EditA"), "1");
        fixture.probe.functionItem(1, 0)->trigger();
        break;
    case Setup::ArgumentWithoutCoefficient:
        Gesture::type(edit(fixture, "Edit1"), "3");
        Gesture::type(edit(fixture, "Edit10"), "2");
        break;
    }
}

// Alt + click on an "X" label, or "Удалить последнее слагаемое" in its menu.
void removeLastSubTerm(Way way, QWidget* xLabel) {
    if (way == Way::Alt) {
        Gesture::altClick(xLabel);
    } else {
        // QVERIFY returns from this helper alone, so the calling test runs on after a failure
        // here.
        QVERIFY(!Gesture::chooseFromMenu(xLabel, LastSubTermItem).isEmpty());
    }
}

// The captions of a menu, a separator as "-", a checked item after "*", a
// disabled one in brackets.
QStringList menuShown(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions()) {
        QString caption = item->isSeparator() ? QStringLiteral("-") : item->text();
        // The star goes on before the brackets, so a checked and disabled item X reads [*X].
        if (item->isChecked()) {
            caption.prepend(QLatin1Char('*'));
        }
        if (!item->isEnabled()) {
            caption = QLatin1Char('[') + caption + QLatin1Char(']');
        }
        captions << caption;
    }
    return captions;
}

// Marks on terms 1, 2 and 3 (the first added term), 2 and 3 joined.
void markJoinedRun(TrigFixture& fixture) {
    // Term 3 has to exist before the loop can mark it, and the marks have to exist before they can
    // be double-clicked.
    Gesture::trigger(fixture.form, "N5");
    for (int term = 1; term <= 3; ++term) {
        Gesture::altClick(fixture.probe.label(term, TermPart::Function));
    }
    Gesture::doubleClick(fixture.probe.mark(2));
    Gesture::doubleClick(fixture.probe.mark(3));
}
