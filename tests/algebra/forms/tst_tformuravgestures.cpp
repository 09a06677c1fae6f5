/*
 * Plays seeded random gestures on the dialog and, after those that leave it open, compares its
 * geometry with what was measured at its first opening. The test function seeds the generator and
 * installs a responder that sends the form to act() and dismisses other dialogs, then reopens the
 * form until the gesture budget is spent or a check fails. act() alternates gesture() with
 * check(), which returns an empty string or the first broken property. check() adds up the width
 * gained by fractions, rows and inner terms for checkFrame(), which also compares with the frame
 * recorded by the previous successful check, so the checks depend on their order.
 */
#include "algebra/forms/tformurav.h"
#include "platform/widgets/modalrunner.h"
#include "tests/algebra/forms/uravsession.h"
#include "tests/support/controls.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QLineEdit>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace Controls;
using namespace Gesture;

namespace {

// The budget spans the openings of the dialog within one seed; five seeds make 5 × 600 = 3000
// gestures.
constexpr int GesturesPerSeed = 600;
// How many of the last gestures a failure report lists.
constexpr int ReplayTail = 12;
// What a Shown fraction, an added row and each further inner term add to the width.
constexpr int FractionGain = 40;
// Counted apart from FractionGain: a row whose fraction is shown widens the dialog by 84 + 40 =
// 124.
constexpr int PitchGain = 84;
// What the second line adds to the height, and how far the top edge rises.
constexpr int SecondLineGain = 16;
// Half of the 16 gained in height, so the dialog grows by the same amount upwards and downwards.
constexpr int SecondLineRise = 8;
// Where the X label and the exponent box of a row stand right of its
// coefficient box, by the design table of a row.
constexpr int RowXOffset = 233 - 189;
// The differences come to 44 and 58. A shown fraction pushes both controls right by FractionGain,
// which checkLine() adds to the coefficient place before it applies them.
constexpr int RowExponentOffset = 247 - 189;
// How far right of its term's coefficient place (and fraction) the first inner
// term of a denominator may start and still hang under the term.
constexpr int HangingSlack = 3;

// The controls of one term on the equation line, by name.
struct TermNames {
    // Prefix of names such as "A.Bar" or "Row2.X1"; for a row it also begins the names of the
    // controls on the upper line.
    QString stem; // of the denominator's controls
    QString coefficient;
    QString xLabel; // empty for slot D
    // Empty for slot D as well; visible() answers null for an empty name, so callers may pass it
    // on unchecked.
    QString exponent;
    QString numerator;
    QString slash;
    QString denominator;
    // Stands in the coefficient place while the fraction is folded up.
    QString dots;
};

// The order matters: these are the first three terms of the line, and checkLine() uses their index
// to look up Rest::offsets.
const std::array<TermNames, 3> PowerSlots = {{
    {"A", "EditA", "Label9", "Edit1", "XEdit1", "Label101", "XEdit2", "Label3"},
    {"B", "EditB", "Label1", "Edit3", "XEdit3", "Label102", "XEdit4", "Label6"},
    {"C", "EditC", "Label2", "Edit5", "XEdit5", "Label103", "XEdit6", "Label7"},
}};
const TermNames FreeSlot = {"D", "EditD", "", "", "XEdit7", "Label104", "XEdit8", "Label8"};

// Builds names without looking at the dialog, so the row need not exist; rowCount() relies on this
// to probe one row past the last. For row 2 the slash is "Row2.Slash".
TermNames rowNames(int row) {
    const QString stem = QStringLiteral("Row%1").arg(row);
    const auto part = [&stem](const char* element) {
        return stem + QLatin1Char('.') + QLatin1String(element);
    };
    return {stem,          part("Coefficient"), part("X"),   part("Exponent"), part("Numerator"),
            part("Slash"), part("Denominator"), part("Dots")};
}

// Null stands alike for an empty name, an absent control and a hidden one. Qt calls a child
// visible only while its window is shown too, so the checks built on this need an open dialog.
QWidget* visible(QDialog& dialog, const QString& name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    QWidget* found = find(dialog, name);
    return found && found->isVisible() ? found : nullptr;
}

int rightEdge(const QWidget* control) {
    return control->x() + control->width();
}

// The rows on the line: Row1 to RowN are shown, RowN+1 does not exist.
int rowCount(QDialog& dialog) {
    int rows = 0;
    // The X label is probed because it stays on show, whereas the coefficient box is hidden while
    // a fraction or dots take its place.
    while (visible(dialog, rowNames(rows + 1).xLabel)) {
        ++rows;
    }
    return rows;
}

// Every term in line order: A, B, C, the rows, D.
std::vector<TermNames> lineTerms(QDialog& dialog) {
    std::vector<TermNames> terms(PowerSlots.begin(), PowerSlots.end());
    for (int row = 1, rows = rowCount(dialog); row <= rows; ++row) {
        terms.push_back(rowNames(row));
    }
    // checkLine() and the second line's order check walk this list from left to right, so the free
    // term has to come last, after the added rows.
    terms.push_back(FreeSlot);
    return terms;
}

// The shown controls of a term's denominator in inner-term order: per inner
// term either the coefficient box, the X label and the exponent box, numbered
// by the inner term, or the one free box, which takes no number.
std::vector<QWidget*> innerControls(QDialog& dialog, const TermNames& term, int& innerCount) {
    std::vector<QWidget*> controls;
    QWidget* free = visible(dialog, term.stem + QStringLiteral(".Free"));
    innerCount = 0;
    // The free box fills the first number that has no X label. With X1, Free and X3 shown, pass 1
    // adds three controls, pass 2 finds no X2 and adds the free box, pass 3 adds three more and
    // pass 4 ends the loop: seven controls and an innerCount of 3.
    for (int inner = 1;; ++inner) {
        const QString number = QString::number(inner);
        if (QWidget* label = visible(dialog, term.stem + QStringLiteral(".X") + number)) {
            // A box that is not shown goes in as null instead of being left out, which lets
            // checkDenominators() report the inner term as incomplete.
            controls.push_back(
                visible(dialog, term.stem + QStringLiteral(".Coefficient") + number));
            controls.push_back(label);
            controls.push_back(visible(dialog, term.stem + QStringLiteral(".Exponent") + number));
        } else if (free) {
            controls.push_back(free);
            // Clearing the pointer lets the free box fill one gap only; otherwise the loop would
            // go on for ever.
            free = nullptr;
        } else {
            return controls;
        }
        ++innerCount;
    }
}

// What a test remembers of the dialog at rest: its frame and the places of
// the controls kept in its middle.
struct Rest {
    QRect frame;
    std::vector<std::pair<QString, QPoint>> centred; // 2x + width - client width, and y
    std::array<std::pair<int, int>, 3> offsets;      // X label and exponent right of A, B, C
};

// Places are compared whether or not a control is shown, so the boxes of the count panel are
// covered while it is closed.
const QStringList CentredNames = {"Label4",      "ButtonOK", "ButtonOtmena", "ButtonKoef",
                                  "ButtonDobav", "Edit2",    "Label5",       "Ochist"};

// Twice the distance between the centre of the control and that of its parent, doubled to stay in
// whole pixels. A control 81 wide at x 10 in a parent 200 wide gives 20 + 81 - 200 = -99; if the
// parent grows by 40 and the control moves by 20, it is 60 + 81 - 240 = -99 again.
int centring(const QWidget* control) {
    return 2 * control->x() + control->width() - control->parentWidget()->width();
}

} // namespace

// A few thousand random gestures on the real dialog; after each one the
// properties that hold whatever was done are checked. Each seed is a data row,
// so a failure replays with its row name.
class TestTFormUravGestures : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void randomGesturesKeepTheLine_data();
    void randomGesturesKeepTheLine();

private:
    using Gesture = std::function<void(QDialog&)>;

    void openAndAct();
    void act(QDialog& dialog);
    void gesture(QDialog& dialog);
    QWidget* pick(const std::vector<QWidget*>& candidates);
    std::vector<QWidget*> shownNamed(QDialog& dialog,
                                     const std::function<bool(const QString&)>& wanted);
    void note(const QString& what, const QWidget* target = nullptr);

    Rest measureRest(QDialog& dialog);
    QString check(QDialog& dialog);
    QString checkLine(QDialog& dialog, const std::vector<TermNames>& terms);
    QString checkDenominators(QDialog& dialog, const std::vector<TermNames>& terms, int& innerGain,
                              bool& secondLine);
    QString checkFrame(QDialog& dialog, int gain, bool secondLine);

    std::unique_ptr<UravSession> session_;
    // The one source of chance for targets, texts and kinds of gesture, so that a seed replays the
    // same sequence in the same build as long as the dialog responds alike.
    std::mt19937 random_;
    // Measured once per data row, before the first gesture, and not changed afterwards.
    Rest rest_;
    bool restKnown_ = false;
    // The frame after the last gesture, which the next one keeps centred.
    QRect lastFrame_;
    // Whether the frame in lastFrame_ had a second line; from it checkFrame() tells if the top
    // edge should rise, sink or stay.
    bool lastSecondLine_ = false;
    // Counts down across openings, so closing the dialog does not start the budget afresh.
    int gesturesLeft_ = 0;
    QStringList log_;
};

void TestTFormUravGestures::init() {
    session_ = std::make_unique<UravSession>();
    // The new session brings a dialog of its own, which has to be measured anew.
    restKnown_ = false;
    log_.clear();
}

void TestTFormUravGestures::cleanup() {
    session_.reset();
}

void TestTFormUravGestures::randomGesturesKeepTheLine_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {11u, 23u, 37u, 41u, 59u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

void TestTFormUravGestures::randomGesturesKeepTheLine() {
    QFETCH(quint32, seed);
    random_.seed(seed);
    gesturesLeft_ = GesturesPerSeed;
    // The form is recognised by its address. The leading "::" is needed inside this class because
    // its alias Gesture hides the namespace of that name.
    session_->runner().setResponder([this](QDialog& dialog) {
        if (&dialog == &session_->form()) {
            act(dialog);
        } else {
            ::Gesture::pressDefault(dialog); // a refusal or a conversion error: read and closed
        }
    });
    // The QtTest macros in act() leave just act() when they fail, so the loop has to ask for a
    // failure itself. It makes progress because an opening that passes its first check plays at
    // least one gesture.
    while (gesturesLeft_ > 0 && !QTest::currentTestFailed()) {
        openAndAct();
    }
}

void TestTFormUravGestures::openAndAct() {
    session_->runner().run(session_->form());
}

void TestTFormUravGestures::act(QDialog& dialog) {
    // The frame is measured right after this, and its place and size can be relied on only once
    // the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Later openings may show a line already widened by earlier gestures, so the first one alone
    // can serve as the state at rest.
    if (!restKnown_) {
        rest_ = measureRest(dialog);
        restKnown_ = true;
        lastFrame_ = rest_.frame;
        lastSecondLine_ = false;
    }
    // A gesture that closes the dialog is not checked, so after a reopening this compares with the
    // last frame recorded before it. The reopened dialog has to be centred where that one was.
    QString failure = check(dialog);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("on opening: ") + failure));
    while (gesturesLeft_ > 0 && dialog.isVisible()) {
        // Counted before the gesture is played: one that finds no target uses up its turn too, and
        // the first failure possible is reported as gesture 1.
        --gesturesLeft_;
        gesture(dialog);
        // A right click may leave a menu open and a layout change may still be pending; both are
        // dealt with before the dialog is measured.
        closePopups();
        settle();
        if (!dialog.isVisible()) {
            break; // closed: checked again when it opens
        }
        failure = check(dialog);
        if (!failure.isEmpty()) {
            // With fewer than twelve entries the start passed to mid() is negative and the whole
            // log is listed. A gesture without a target logs nothing, so the tail can reach back
            // further than twelve turns.
            QFAIL(qPrintable(QStringLiteral("gesture %1: %2\nlast gestures:\n  %3")
                                 .arg(GesturesPerSeed - gesturesLeft_)
                                 .arg(failure, log_.mid(log_.size() - ReplayTail).join("\n  "))));
        }
    }
}

QWidget* TestTFormUravGestures::pick(const std::vector<QWidget*>& candidates) {
    // On an empty list size() - 1 would wrap round to a huge upper bound. Callers take null as
    // "skip this gesture".
    if (candidates.empty()) {
        return nullptr;
    }
    std::uniform_int_distribution<std::size_t> which(0, candidates.size() - 1);
    return candidates[which(random_)];
}

std::vector<QWidget*>
TestTFormUravGestures::shownNamed(QDialog& dialog,
                                  const std::function<bool(const QString&)>& wanted) {
    std::vector<QWidget*> found;
    // Searches the whole tree below the dialog, in the order of its children, which keeps the
    // choice made by pick() repeatable for a seed.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->isVisible() && wanted(child->objectName())) {
            found.push_back(child);
        }
    }
    return found;
}

// Called before the gesture is carried out, while the target is sure to exist; a gesture may
// remove the very row it was aimed at.
void TestTFormUravGestures::note(const QString& what, const QWidget* target) {
    log_ << (target ? what + QLatin1Char(' ') + target->objectName() : what);
}

void TestTFormUravGestures::gesture(QDialog& dialog) {
    static const QRegularExpression innerPart(QStringLiteral("^(A|B|C|D|Row\\d+)\\.(X\\d+|Free)$"));
    static const QRegularExpression bar(QStringLiteral("\\.Bar$"));
    // The slashes Label101 to Label104, the dots Label3, Label6, Label7 and Label8, and the same
    // two parts of a row: clicking the one kind folds a fraction, clicking the other unfolds it.
    static const QRegularExpression fractionLabel(
        QStringLiteral("^(Label10[1-4]|Label[3678]|Row\\d+\\.(Slash|Dots))$"));
    // The boxes of the equation and its denominators. Edit2 is left out because the count has a
    // gesture of its own in case 15.
    static const QRegularExpression box(
        QStringLiteral("^(Edit[ABCD135]|XEdit\\d|Row\\d+\\.(Coefficient|Exponent|Numerator|"
                       "Denominator)|(A|B|C|D|Row\\d+)\\.(Coefficient\\d+|Exponent\\d+|Free))$"));
    // Both ends of the pattern are anchored, without which "Label1" would also match Label101 to
    // Label104 and Label15.
    static const QRegularExpression markable(QStringLiteral("^(Label1|Label2|EditD|Row\\d+\\.X)$"));
    // Differs from markable by Label9, the X label of slot A.
    static const QRegularExpression anchor(
        QStringLiteral("^(Label9|Label1|Label2|EditD|Row\\d+\\.X)$"));
    static const QRegularExpression rowLabel(QStringLiteral("^Row\\d+\\.X$"));
    static const QRegularExpression label(
        QStringLiteral("^(Label9|Label1|Label2|Row\\d+\\.(X|Slash|Dots)|(A|B|C|D|Row\\d+)\\."
                       "(Bar|X\\d+)|Label10[1-4]|Label[3678])$"));
    const auto named = [this, &dialog](const QRegularExpression& pattern) {
        return pick(shownNamed(
            dialog, [&pattern](const QString& name) { return pattern.match(name).hasMatch(); }));
    };
    static const QStringList Kinds = {"X", "Свободный коэффициент", "Показательная", "Логарифм"};
    // Texts that can be committed are mixed with "abc", which a coefficient box refuses, and with
    // "0", refused as a denominator, so that OK leads to error boxes as well as to commits.
    static const QStringList Texts = {"", "1", "-2", "3", "0", "abc"};
    // A repeated entry is drawn more often: "1" comes up in 2 of 7 draws, and N7 below, which adds
    // a row, in 2 of 6.
    static const QStringList Counts = {"-1", "0", "1", "1", "2", "3", "x"};
    static const QStringList MenuItems = {"N2", "N3", "N7", "N7", "N8", "N9"};

    const auto pressOn = [&](QWidget* target, Qt::MouseButton button,
                             Qt::KeyboardModifiers modifiers, const QString& what) {
        if (target) {
            note(what, target);
            press(dialog, target, button, modifiers);
        }
    };
    const auto any = [this](const QStringList& list) {
        std::uniform_int_distribution<int> which(0, static_cast<int>(list.size()) - 1);
        return list.at(which(random_));
    };

    std::uniform_int_distribution<int> kinds(0, 19);
    // The weight of a gesture is its number of case labels: a shift click has two and comes up in
    // 2 of 20 draws. The default branch is reached by 19 alone, so the dialog stays open for a run
    // of gestures before it closes.
    switch (kinds(random_)) {
    case 0:
    case 1:
        pressOn(named(anchor), Qt::LeftButton, Qt::ShiftModifier, "shift click");
        break;
    case 2:
        pressOn(named(anchor), Qt::RightButton, Qt::ShiftModifier, "shift right click");
        break;
    case 3:
    case 4:
        // Shift is added to Ctrl in about half the draws; the log says "ctrl click" for both.
        pressOn(named(anchor), Qt::LeftButton,
                random_() % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier,
                "ctrl click");
        break;
    case 5:
    case 6:
        pressOn(named(fractionLabel), Qt::LeftButton, Qt::NoModifier, "click");
        break;
    case 7:
    case 8:
        pressOn(named(innerPart), Qt::LeftButton, Qt::ControlModifier, "ctrl click");
        break;
    case 9:
        if (QWidget* target = named(innerPart)) {
            const QString kind = any(Kinds);
            note(QStringLiteral("kind ") + kind + QStringLiteral(" on"), target);
            pickFromContextMenu(dialog, target, kind);
        }
        break;
    case 10:
        pressOn(named(bar), Qt::RightButton, Qt::NoModifier, "right click");
        break;
    case 11:
    case 12:
        if (QWidget* target = named(markable)) {
            note(QStringLiteral("double click"), target);
            doubleClick(dialog, target);
        }
        break;
    case 13:
        pressOn(named(rowLabel), Qt::RightButton, Qt::NoModifier, "right click");
        break;
    case 14:
        if (QWidget* target = named(box)) {
            const QString text = any(Texts);
            note(QStringLiteral("type '") + text + QStringLiteral("' into"), target);
            ::Gesture::type(dialog, target->objectName(), text);
        }
        break;
    case 15: {
        const QString count = any(Counts);
        note(QStringLiteral("add rows ") + count);
        addTerms(dialog, count);
        settle();
        break;
    }
    case 16:
    case 17: {
        const QString item = any(MenuItems);
        note(QStringLiteral("menu ") + item);
        trigger(dialog, item);
        break;
    }
    case 18:
        if (QWidget* target = named(label)) {
            note(QStringLiteral("hover"), target);
            // The event goes to the native window, which takes coordinates of the whole dialog,
            // hence the mapping of a point just inside the label.
            QTest::mouseMove(dialog.windowHandle(), target->mapTo(&dialog, QPoint(2, 2)));
        }
        break;
    default: {
        // Ochist closes nothing: it flips the check box that decides whether the boxes are
        // cleared, so later closings happen under both settings.
        const QString closing = any({"ButtonOK", "ButtonOtmena", "window", "Ochist"});
        note(QStringLiteral("close by ") + closing);
        if (closing == QStringLiteral("window")) {
            ::Gesture::closeWindow(dialog);
        } else {
            ::Gesture::click(dialog, closing);
        }
        break;
    }
    }
}

Rest TestTFormUravGestures::measureRest(QDialog& dialog) {
    Rest rest;
    rest.frame = dialog.frameGeometry();
    for (const QString& name : CentredNames) {
        const QWidget* centred = control(dialog, name);
        rest.centred.emplace_back(name, QPoint(centring(centred), centred->y()));
    }
    for (int slot = 0; slot < 3; ++slot) {
        const int coefficient = xOf(dialog, PowerSlots[slot].coefficient);
        // Distances are kept instead of positions, because a term moves along as the line widens
        // while its own parts keep their spacing.
        rest.offsets[slot] = {xOf(dialog, PowerSlots[slot].xLabel) - coefficient,
                              xOf(dialog, PowerSlots[slot].exponent) - coefficient};
    }
    return rest;
}

QString TestTFormUravGestures::check(QDialog& dialog) {
    const std::vector<TermNames> terms = lineTerms(dialog);
    QString failure = checkLine(dialog, terms);
    int innerGain = 0;
    bool secondLine = false;
    // The later checks build on the earlier ones, so the first failure ends the series and the
    // recorded frame stays that of the last good state.
    if (failure.isEmpty()) {
        failure = checkDenominators(dialog, terms, innerGain, secondLine);
    }
    if (failure.isEmpty()) {
        int fractionGain = 0;
        for (const TermNames& term : terms) {
            // The slash is hidden while a fraction is folded into dots, so a folded one adds no
            // width.
            fractionGain += visible(dialog, term.slash) ? FractionGain : 0;
        }
        // The terms less the four fixed slots A, B, C and D.
        const int rows = static_cast<int>(terms.size()) - 4;
        // With a fraction in A, two rows and one denominator of three inner terms the gain is 40 +
        // 2 × 84 + 2 × 84 = 376.
        failure = checkFrame(dialog, fractionGain + PitchGain * rows + innerGain, secondLine);
    }
    return failure;
}

// The line in order, each term's X label and exponent at their offsets, and
// "=0" right of everything on the line.
QString TestTFormUravGestures::checkLine(QDialog& dialog, const std::vector<TermNames>& terms) {
    std::vector<QWidget*> line;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        const TermNames& term = terms[index];
        QWidget* coefficient = control(dialog, term.coefficient);
        QWidget* numerator = visible(dialog, term.numerator);
        QWidget* dots = visible(dialog, term.dots);
        // The box, the fraction and the dots share one place, and the numerator answers for the
        // fraction as a whole; the next check makes sure that its slash and denominator agree.
        const int shownPlaces =
            (coefficient->isVisible() ? 1 : 0) + (numerator ? 1 : 0) + (dots ? 1 : 0);
        if (shownPlaces != 1) {
            return term.stem + QStringLiteral(": not exactly one of box, fraction and dots shown");
        }
        if (static_cast<bool>(visible(dialog, term.slash)) != static_cast<bool>(numerator) ||
            static_cast<bool>(visible(dialog, term.denominator)) != static_cast<bool>(numerator)) {
            return term.stem + QStringLiteral(": a fraction shown in part");
        }
        // The coefficient box is hidden here but still marks the place of its term, which later
        // checks measure from.
        if (numerator && numerator->x() != coefficient->x()) {
            return term.stem + QStringLiteral(": the fraction left its coefficient place");
        }
        // Listed from left to right, since the order check below compares neighbours in this list.
        // Parts that are not shown are null and drop out.
        for (QWidget* part : {coefficient->isVisible() ? coefficient : nullptr, numerator,
                              visible(dialog, term.slash), visible(dialog, term.denominator), dots,
                              visible(dialog, term.xLabel), visible(dialog, term.exponent)}) {
            if (part) {
                line.push_back(part);
            }
        }
        if (term.xLabel.isEmpty()) {
            continue;
        }
        // For a row whose coefficient box is at x 500, a shown fraction makes the place 540, so
        // the X label is expected at 584 and the exponent at 598.
        const int place = coefficient->x() + (numerator ? FractionGain : 0);
        const std::pair<int, int> offsets =
            index < PowerSlots.size() ? rest_.offsets[index]
                                      : std::pair<int, int>{RowXOffset, RowExponentOffset};
        if (xOf(dialog, term.xLabel) - place != offsets.first ||
            xOf(dialog, term.exponent) - place != offsets.second) {
            return term.stem + QStringLiteral(": X label or exponent off its coefficient place");
        }
    }
    for (std::size_t k = 1; k < line.size(); ++k) {
        // Left edges alone are compared, and equal ones fail; the parts of all terms form one
        // list, so this covers the order of the terms too.
        if (line[k]->x() <= line[k - 1]->x()) {
            return line[k]->objectName() + QStringLiteral(" not right of ") +
                   line[k - 1]->objectName();
        }
    }
    const QWidget* equalsZero = control(dialog, QStringLiteral("Label15"));
    for (const QWidget* part : line) {
        if (rightEdge(part) > equalsZero->x()) {
            return QStringLiteral("\"=0\" not right of ") + part->objectName();
        }
    }
    return {};
}

// Every denominator hangs under its term, and the second line keeps its order.
QString TestTFormUravGestures::checkDenominators(QDialog& dialog,
                                                 const std::vector<TermNames>& terms,
                                                 int& innerGain, bool& secondLine) {
    std::vector<QWidget*> secondRow;
    for (const TermNames& term : terms) {
        QWidget* bar = visible(dialog, term.stem + QStringLiteral(".Bar"));
        int innerCount = 0;
        const std::vector<QWidget*> inner = innerControls(dialog, term, innerCount);
        // The bar decides whether a term has a denominator. Inner terms without one are an error,
        // while a term with neither is passed over.
        if (!bar) {
            if (!inner.empty()) {
                return term.stem + QStringLiteral(": inner terms without a bar");
            }
            continue;
        }
        secondLine = true;
        if (innerCount == 0 || std::count(inner.begin(), inner.end(), nullptr) > 0) {
            return term.stem + QStringLiteral(": a denominator without whole inner terms");
        }
        // The first inner term fits under its own term and costs no width, so three inner terms
        // add 2 × 84 = 168.
        innerGain += PitchGain * (innerCount - 1);

        QWidget* coefficient = control(dialog, term.coefficient);
        const bool fraction = visible(dialog, term.slash);
        const int place = coefficient->x() + (fraction ? FractionGain : 0);
        // The right end starts from the coefficient box even when that is hidden, then moves out
        // to whichever of the fraction's denominator, the X label and the exponent are shown.
        int spanEnd = rightEdge(coefficient);
        for (const QString& name : {term.denominator, term.xLabel, term.exponent}) {
            if (QWidget* part = visible(dialog, name)) {
                spanEnd = std::max(spanEnd, rightEdge(part));
            }
        }
        if (bar->x() < coefficient->x() || rightEdge(bar) > spanEnd) {
            return term.stem + QStringLiteral(": the bar is not under its term");
        }
        // For a term whose place is x 140, the first inner control may start at 140 to 143.
        const int start = inner.front()->x() - place;
        if (start < 0 || start > HangingSlack) {
            return term.stem + QStringLiteral(": the first inner term is not under its term");
        }
        // Gathered across terms in line order, so the comparison below also catches the
        // denominators of two terms that have changed places.
        secondRow.insert(secondRow.end(), inner.begin(), inner.end());
    }
    for (std::size_t k = 1; k < secondRow.size(); ++k) {
        if (secondRow[k]->x() <= secondRow[k - 1]->x()) {
            return secondRow[k]->objectName() + QStringLiteral(" not right of ") +
                   secondRow[k - 1]->objectName();
        }
    }
    return {};
}

// The dialog as wide as at rest plus what was gained, still centred where it
// was, with its controls below the line centred in it.
QString TestTFormUravGestures::checkFrame(QDialog& dialog, int gain, bool secondLine) {
    const QRect frame = dialog.frameGeometry();
    if (frame.width() != rest_.frame.width() + gain) {
        return QStringLiteral("width %1, expected %2 at rest plus %3")
            .arg(frame.width())
            .arg(rest_.frame.width())
            .arg(gain);
    }
    // Each change keeps the centre where it was, unless the window system
    // has to keep a window wider than the screen on it.
    const int rise = (secondLine ? SecondLineRise : 0) - (lastSecondLine_ ? SecondLineRise : 0);
    // A frame 400 wide at x 100 that grows to 484 has to move to (200 + 400 - 484) / 2 = 58, which
    // is 42 to the left. The gains are even numbers, so the halving loses nothing.
    const int expectedLeft = (2 * lastFrame_.x() + lastFrame_.width() - frame.width()) / 2;
    // A negative place would lie off the screen, so x is not compared then. The top edge is
    // compared in each case: it moves up 8 when the second line appears, down 8 when it goes, and
    // otherwise stays.
    if ((expectedLeft >= 0 && frame.x() != expectedLeft) || frame.y() != lastFrame_.y() - rise) {
        return QStringLiteral("the dialog moved off its centre: %1 wide at %2, before %3 at %4")
            .arg(frame.width())
            .arg(frame.x())
            .arg(lastFrame_.width())
            .arg(lastFrame_.x());
    }
    const int lowered = secondLine ? SecondLineGain : 0;
    if (frame.height() != rest_.frame.height() + lowered) {
        return QStringLiteral("the second line was not given or not given back");
    }
    for (const auto& [name, place] : rest_.centred) {
        const QWidget* centred = control(dialog, name);
        // Label4 keeps its height, while the other controls move down by the 16 pixels of the
        // second line.
        const int below = name == QStringLiteral("Label4") ? 0 : lowered;
        if (centring(centred) != place.x() || centred->y() != place.y() + below) {
            return name + QStringLiteral(" is not centred in its place");
        }
    }
    // Recorded only after the whole check has passed. If the window system has shifted a wide
    // window, its actual place becomes the centre for the next change.
    lastFrame_ = frame;
    lastSecondLine_ = secondLine;
    return {};
}

KURVINEL_TEST_MAIN(TestTFormUravGestures)
#include "tst_tformuravgestures.moc"
