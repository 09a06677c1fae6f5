/*
 * Exercises the frame shared by equation dialogs through LineDialog, a minimal subclass with two
 * boxes in its line. Tests that need an open dialog queue an action under the name FormTest and
 * then run the dialog modally; the action works the controls and closes it with OK or "Отмена".
 * The others call the dialog or the line helpers directly, without opening it. Fresh objects are
 * built for each test, and afterwards the script must have nothing left over and nothing
 * unexpected.
 */
#include "equationdialog/equationdialog.h"
#include "equationdialog/linewidgets.h"
#include "messages/messagedialogs.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/modalrunner.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/testmain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace {

// The values are positional, so they must follow the order of Design's fields. The count box, at x
// 160, lies within the span of the add-terms button, 120 to 265, in the same row, so the two must
// not be shown together.
constexpr EquationDialog::Design TestDesign = {"FormTest",
                                               "Title",
                                               12,
                                               QRect(48, 8, 264, 19),
                                               QRect(120, 144, 145, 25),
                                               "ButtonAdd",
                                               QRect(48, 144, 75, 25),
                                               "EditCount",
                                               QRect(160, 144, 33, 21),
                                               "LabelCount",
                                               QRect(208, 144, 127, 19),
                                               QRect(88, 186, 209, 17),
                                               QRect(72, 226, 89, 25),
                                               "ButtonCancel",
                                               QRect(216, 226, 89, 25)};
constexpr int LineTop = 72;

// The smallest equation dialog: a line of two boxes, the second left of the
// first, with OK and "Отмена" as both real dialogs end, and "Добавить" counting its presses.
class LineDialog : public EquationDialog {
public:
    LineDialog(ModalRunner& runner, MessageDialogs& messages)
        : EquationDialog(TestDesign, runner, messages, ScreenWidthLimit(0), nullptr) {
        // The right box is created before the left one on purpose of the Tab check: Qt's default
        // focus chain follows creation, which here is the reverse of the order on screen.
        right_ = lineBox(clientArea(), QStringLiteral("Right"), LineTop, 40);
        left_ = lineBox(clientArea(), QStringLiteral("Left"), LineTop, 40);
        // Has to come before the connects below, which use the buttons it makes.
        createDialogControls();
        connect(okButton(), &QPushButton::clicked, this, [this] {
            // The panel is closed before the dialog finishes, in both endings, so the dialog is
            // left in its resting state when it is next looked at or opened.
            closeAddPanel();
            finish(Accepted);
        });
        connect(cancelButton(), &QPushButton::clicked, this, [this] {
            closeAddPanel();
            finish(Rejected);
        });
        // The handler only counts, which lets a test tell a press of this button from a press of
        // OK.
        connect(addButton(), &QPushButton::clicked, this, [this] { ++added; });
        // The same 286 is passed to placeFrame in place(), so the two have to change together.
        setFixedSize(400, menuHeight() + 286);
        place(0, 0);
    }

    // The shift moves the boxes and the centred controls sideways, while lowered reaches only the
    // centred ones. The boxes are moved before orderTabs runs: it receives the right box first,
    // yet the Tab test expects Left before Right, so the order has to come from where they stand.
    void place(int shift, int lowered) {
        placeFrame(286);
        moveToX(right_, 100 + shift);
        moveToX(left_, 20 + shift);
        placeCentred(shift, lowered);
        orderTabs({{right_, left_}});
    }

    int added = 0;

private:
    // Supplies the part of closing that the base class cannot know, namely which boxes make up the
    // line. The closing test watches it through the Right box, which must keep its text when the
    // tick is off.
    void clearBoxes() override {
        right_->clear();
        left_->clear();
    }

    QLineEdit* right_ = nullptr;
    QLineEdit* left_ = nullptr;
};

// Gives null when either the object name or the type does not match, so the type asked for is part
// of the check.
template <typename Control = QWidget> Control* control(QDialog& dialog, const char* name) {
    return dialog.findChild<Control*>(QString::fromLatin1(name));
}

// "open" while the panel's count box, caption and "Добавить" stand in the
// place of "Добавить коэффициенты", "closed" while the button stands alone,
// whether or not the dialog is shown.
QString panel(QDialog& dialog) {
    const auto shown = [&dialog](const char* name) {
        // isVisibleTo answers as if the dialog itself were shown. Plain isVisible would be false
        // for every control of a closed dialog, and the state after closing could not be read.
        return control(dialog, name)->isVisibleTo(&dialog);
    };
    const bool panelShown = shown("EditCount") && shown("LabelCount") && shown("ButtonAdd");
    // Not the opposite of panelShown: with only one of the three controls visible both are false,
    // and the result is "half open". The same result comes when the panel and the add-terms button
    // are visible together.
    const bool panelHidden = !shown("EditCount") && !shown("LabelCount") && !shown("ButtonAdd");
    if (panelShown && !shown("ButtonKoef")) {
        return QStringLiteral("open");
    }
    if (panelHidden && shown("ButtonKoef")) {
        return QStringLiteral("closed");
    }
    return QStringLiteral("half open");
}

} // namespace

// What both equation dialogs have around their equation line: the add-terms
// panel, the ends of OK and "Отмена" with "Очищать графы при закрытии окна",
// the controls kept in the middle, the Tab chain, and the line's own widgets.
class TestEquationDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sharedControlsStandAtTheirDesignPlaces();
    void addTermsOpensThePanelAndMovesTheFocusIntoIt();
    void enterInTheCountBoxPressesAddNotOk();
    void closingEmptiesTheBoxesOnlyWhenTicked_data();
    void closingEmptiesTheBoxesOnlyWhenTicked();
    void centredControlsFollowTheShiftAndTheSecondLine_data();
    void centredControlsFollowTheShiftAndTheSecondLine();
    void tabRunsAlongTheLineThenThroughTheSharedControls();
    void lineLabelsRedUnderThePointerBlueAfter();
    void retiredControlsVanishAtOnceAndGoAfterTheEvent();

private:
    // Opens the dialog and lets the user act on it.
    void whileOpen(const std::function<void(QDialog&)>& act);

    // Declared first because the other three are built on it; members are destroyed in reverse
    // order, so it goes last.
    ModalRunner runner_;
    std::unique_ptr<MessageDialogs> messages_;
    std::unique_ptr<LineDialog> dialog_;
    std::unique_ptr<DialogScript> script_;
};

void TestEquationDialog::init() {
    messages_ = std::make_unique<MessageDialogs>(runner_);
    dialog_ = std::make_unique<LineDialog>(runner_, *messages_);
    script_ = std::make_unique<DialogScript>(runner_);
}

void TestEquationDialog::cleanup() {
    // The first check catches a dialog that no test announced, the second an announced action that
    // never ran, which would otherwise let a test pass without checking anything.
    QVERIFY(script_->unexpected().isEmpty());
    QVERIFY(script_->finished());
    // Torn down in reverse of init, so that the dialog goes before the messages object it was
    // given by reference.
    script_.reset();
    dialog_.reset();
    messages_.reset();
}

void TestEquationDialog::whileOpen(const std::function<void(QDialog&)>& act) {
    // The action is queued before run, since run does not return until the dialog has closed. For
    // the same reason act must end by closing the dialog. A failed check inside act returns from
    // the lambda, not from the calling test.
    script_->expect(QStringLiteral("FormTest"), act);
    runner_.run(*dialog_);
}

// Works on a dialog that was never opened: the constructor alone must set the texts and places.
// "Title" in TestDesign is an object name; the captions come from the base class, as LineDialog
// sets none.
void TestEquationDialog::sharedControlsStandAtTheirDesignPlaces() {
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Ввод уравнения"));
    QCOMPARE(control<GestureLabel>(*dialog_, "Title")->caption(),
             QStringLiteral("Введите коэффициенты уравнения:"));
    QCOMPARE(control<QPushButton>(*dialog_, "ButtonKoef")->text(),
             QStringLiteral("Добавить коэффициенты"));
    QCOMPARE(control<QPushButton>(*dialog_, "ButtonAdd")->text(), QStringLiteral("Добавить"));
    QCOMPARE(control<GestureLabel>(*dialog_, "LabelCount")->caption(),
             QStringLiteral("коэффициент(а,ов)"));
    QCOMPARE(control<QLineEdit>(*dialog_, "EditCount")->accessibleName(),
             QStringLiteral("Количество добавляемых коэффициентов"));
    QCOMPARE(control<QCheckBox>(*dialog_, "Ochist")->text(),
             QStringLiteral("Очищать графы при закрытии окна"));
    QVERIFY(control<QCheckBox>(*dialog_, "Ochist")->isChecked());
    QCOMPARE(control<QPushButton>(*dialog_, "ButtonOK")->text(), QStringLiteral("ОК"));
    QVERIFY(control<QPushButton>(*dialog_, "ButtonOK")->isDefault());
    QCOMPARE(control<QPushButton>(*dialog_, "ButtonCancel")->text(), QStringLiteral("Отмена"));
    // The places equal the design exactly because the constructor calls place(0, 0).
    QCOMPARE(control(*dialog_, "ButtonCancel")->geometry(), TestDesign.cancelPlace);
    QCOMPARE(control(*dialog_, "EditCount")->geometry(), TestDesign.countPlace);
    QCOMPARE(control(*dialog_, "Ochist")->geometry(), TestDesign.clearPlace);
}

void TestEquationDialog::addTermsOpensThePanelAndMovesTheFocusIntoIt() {
    whileOpen([](QDialog& dialog) {
        QCOMPARE(panel(dialog), QStringLiteral("closed"));
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* addTerms = control<QPushButton>(dialog, "ButtonKoef");
        addTerms->setFocus(Qt::TabFocusReason);
        // The button is worked by keyboard while it has the focus, and opening the panel hides it.
        // Qt would then pass the focus to the next control in the chain, so the check below makes
        // sure it lands in the count box.
        QTest::keyClick(addTerms, Qt::Key_Space);
        QCOMPARE(panel(dialog), QStringLiteral("open"));
        QCOMPARE(dialog.focusWidget(), control(dialog, "EditCount"));
        Gesture::click(dialog, QStringLiteral("ButtonCancel"));
        QCOMPARE(panel(dialog), QStringLiteral("closed"));
    });
}

// OK is the default button, so a Return that the count box does not catch would press it and close
// the dialog. One counted press shows that "Добавить" was reached, and the dialog still being
// visible shows that OK was not.
void TestEquationDialog::enterInTheCountBoxPressesAddNotOk() {
    whileOpen([this](QDialog& dialog) {
        Gesture::click(dialog, QStringLiteral("ButtonKoef"));
        auto* count = control<QLineEdit>(dialog, "EditCount");
        count->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(count, Qt::Key_Return);
        QCOMPARE(dialog_->added, 1);
        QVERIFY(dialog.isVisible());
        Gesture::click(dialog, QStringLiteral("ButtonOK"));
    });
}

void TestEquationDialog::closingEmptiesTheBoxesOnlyWhenTicked_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("result");
    // Holds the text expected to remain in the Right box after closing, not the content of the box
    // named Left.
    QTest::addColumn<QString>("left");
    // The cast is needed because a value's type must match its column's, and the column is int,
    // not the enum.
    QTest::newRow("OK, ticked") << "ButtonOK" << true << int(QDialog::Accepted) << "";
    QTest::newRow("OK, not ticked") << "ButtonOK" << false << int(QDialog::Accepted) << "7";
    QTest::newRow("Отмена, ticked") << "ButtonCancel" << true << int(QDialog::Rejected) << "";
    QTest::newRow("Отмена, not ticked") << "ButtonCancel" << false << int(QDialog::Rejected) << "7";
}

void TestEquationDialog::closingEmptiesTheBoxesOnlyWhenTicked() {
    QFETCH(QString, button);
    QFETCH(bool, ticked);
    QFETCH(int, result);
    QFETCH(QString, left);
    whileOpen([&](QDialog& dialog) {
        Gesture::type(dialog, QStringLiteral("Right"), QStringLiteral("7"));
        Gesture::setChecked(dialog, QStringLiteral("Ochist"), ticked);
        // Opening the panel first gives the final check something to prove: without it the panel
        // would be closed whatever the buttons did.
        Gesture::click(dialog, QStringLiteral("ButtonKoef"));
        Gesture::click(dialog, button);
        QVERIFY(!dialog.isVisible());
    });
    // The dialog object outlives its closing, so the result and the boxes can still be read here.
    QCOMPARE(dialog_->result(), result);
    QCOMPARE(control<QLineEdit>(*dialog_, "Right")->text(), left);
    QCOMPARE(panel(*dialog_), QStringLiteral("closed"));
}

void TestEquationDialog::centredControlsFollowTheShiftAndTheSecondLine_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("lowered");
    QTest::newRow("at rest") << 0 << 0;
    QTest::newRow("two rows added") << 84 << 0;
    QTest::newRow("a second line") << 0 << 16;
    QTest::newRow("a term added and a second line") << 95 << 16;
}

void TestEquationDialog::centredControlsFollowTheShiftAndTheSecondLine() {
    QFETCH(int, shift);
    QFETCH(int, lowered);
    dialog_->place(shift, lowered);
    // The title follows only the sideways shift, as it stands above the line and a second line
    // does not push it down. With shift 95 and lowered 16 it goes from (48, 8) to (143, 8), while
    // OK goes from (72, 226) to (167, 242).
    QCOMPARE(control(*dialog_, "Title")->pos(), TestDesign.titlePlace.topLeft() + QPoint(shift, 0));
    const QPoint moved(shift, lowered);
    QCOMPARE(control(*dialog_, "ButtonKoef")->pos(), TestDesign.addTermsPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "ButtonAdd")->pos(), TestDesign.addPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "EditCount")->pos(), TestDesign.countPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "LabelCount")->pos(),
             TestDesign.countCaptionPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "Ochist")->pos(), TestDesign.clearPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "ButtonOK")->pos(), TestDesign.okPlace.topLeft() + moved);
    QCOMPARE(control(*dialog_, "ButtonCancel")->pos(), TestDesign.cancelPlace.topLeft() + moved);
}

void TestEquationDialog::tabRunsAlongTheLineThenThroughTheSharedControls() {
    whileOpen([](QDialog& dialog) {
        // With the panel open, "Добавить" and the count box take part in the chain, while the
        // hidden add-terms button is skipped.
        Gesture::click(dialog, QStringLiteral("ButtonKoef"));
        control(dialog, "Left")->setFocus(Qt::TabFocusReason);
        QStringList visited{dialog.focusWidget()->objectName()};
        // Six presses after the starting box give the seven names compared below. Each key goes to
        // whichever control has the focus at that moment, as a user's would.
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            visited << dialog.focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Left", "Right", "ButtonAdd", "EditCount", "Ochist",
                                       "ButtonOK", "ButtonCancel"}));
        Gesture::click(dialog, QStringLiteral("ButtonCancel"));
    });
}

void TestEquationDialog::lineLabelsRedUnderThePointerBlueAfter() {
    // Any child widget will do as the parent here, since only the label's own look is examined.
    GestureLabel* label = pointedLabel(dialog_->findChild<QWidget*>(), QStringLiteral("X"),
                                       QStringLiteral("X"), 15, QRect(0, LineTop, 13, 23));
    reactToHover(label);
    const auto colour = [label] { return label->palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), QColor(0, 0, 255));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label->font().bold());
    QCOMPARE(label->programFontFamily(), QStringLiteral("Times New Roman"));
    // The filter's signals are emitted directly, so the colours can be checked without showing the
    // dialog or moving a real pointer.
    emit label->gestures()->entered();
    QCOMPARE(colour(), QColor(255, 0, 0));
    emit label->gestures()->left();
    QCOMPARE(colour(), QColor(0, 0, 255));
}

void TestEquationDialog::retiredControlsVanishAtOnceAndGoAfterTheEvent() {
    QWidget area;
    // QPointer turns null when the widget is destroyed, which lets the test tell a hidden control
    // from a deleted one.
    QPointer<QWidget> box = lineBox(&area, QStringLiteral("Box"), LineTop, 40);
    area.show();
    QVERIFY(box->isVisible());
    retire(box.data());
    // The object must outlive the call, because a control may be retired from within its own event
    // handler, where deleting it at once would leave Qt working on freed memory.
    QVERIFY(!box.isNull());
    QVERIFY(!box->isVisible());
    // The lookup must already fail while the object lives on, so a new control can take the same
    // name without the old one being found instead.
    QVERIFY(!area.findChild<QWidget*>(QStringLiteral("Box")));
    // Deferred deletions normally wait for control to return to the event loop, which does not
    // happen inside this function, so they are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

KURVINEL_TEST_MAIN(TestEquationDialog)
#include "tst_equationdialog.moc"
