/*
 * Asks for the numbers of two roots and shows the distance between them in a separate result
 * dialog. OK hands the raw texts to PeriodTool::measure, and its outcome decides the path: a
 * refusal is explained in a message box and this dialog stays open, while success closes it and
 * passes the measured pixels from the workspace to the result dialog. The boxes are emptied after
 * a shown result or on closing, so the next use starts blank.
 */
#include "trig/forms/tformperiod.h"

#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/modalrunner.h"
#include "platform/widgets/screenplacement.h"
#include "trig/forms/tformresult.h"
#include "trig/model/periodtool.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

// Titles both the dialog and its refusal messages.
const QString Caption = QStringLiteral("Найти период");

constexpr int DialogFontSize = 8;
constexpr int ClientWidth = 225;
constexpr int ClientHeight = 121;

constexpr int Margin = 16;
constexpr int LabelWidth = 121;
constexpr int LabelHeight = 13;
constexpr int EditLeft = 144;
// What remains between the box's left edge and the right margin: 225 - 16 - 144 = 65.
constexpr int EditWidth = ClientWidth - Margin - EditLeft;
constexpr int EditHeight = 21;
// Each label stands level with its box, which starts a little higher.
constexpr int LabelBelowEdit = 4;
constexpr int FirstEditTop = 12;
constexpr int SecondEditTop = 44;
constexpr int ButtonTop = 84;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// Puts the button's right edge on the margin: 225 - 16 - 75 = 134.
constexpr int CloseLeft = ClientWidth - Margin - ButtonWidth;

QRect labelPlace(int editTop) {
    return {Margin, editTop + LabelBelowEdit, LabelWidth, LabelHeight};
}
QRect editPlace(int top) {
    return {EditLeft, top, EditWidth, EditHeight};
}
QRect buttonPlace(int left) {
    return {left, ButtonTop, ButtonWidth, ButtonHeight};
}

// Without a default case, a compiler can warn about an outcome that is not handled; one left out
// would show an empty message. Measured is no refusal and gives an empty text.
QString refusalText(PeriodOutcome outcome) {
    switch (outcome) {
    case PeriodOutcome::EmptyBox:
        return QStringLiteral("Проверьте, заполнены ли поля");
    case PeriodOutcome::BadNumbers:
        return QStringLiteral("Некорректно введены номера корней");
    case PeriodOutcome::NoRoots:
        return QStringLiteral("Корней нет");
    case PeriodOutcome::FewerRoots:
        return QStringLiteral("Корней меньше");
    case PeriodOutcome::WrongOrder:
        return QStringLiteral("Номер первого элемента должен быть меньше номера второго");
    case PeriodOutcome::Measured:
        break;
    }
    return {};
}

} // namespace

// The result dialog is not created here but run anew for each measurement, so it has to outlive
// this dialog.
TFormPeriod::TFormPeriod(ModalRunner& runner, TrigWorkspace& workspace,
                         const CoordinateField& field, const AxisScale& scale, TFormResult& result,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), runner_(runner),
      workspace_(workspace), field_(field), scale_(scale), result_(result) {
    setObjectName(QStringLiteral("FormPeriod"));
    setWindowTitle(Caption);
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    Label1 =
        designControl<QLabel>(this, QStringLiteral("Label1"),
                              QStringLiteral("Номер первого корня:"), labelPlace(FirstEditTop));
    Edit1 =
        designControl<QLineEdit>(this, QStringLiteral("Edit1"), QString(), editPlace(FirstEditTop));
    Label3 =
        designControl<QLabel>(this, QStringLiteral("Label3"),
                              QStringLiteral("Номер второго корня:"), labelPlace(SecondEditTop));
    Edit2 = designControl<QLineEdit>(this, QStringLiteral("Edit2"), QString(),
                                     editPlace(SecondEditTop));
    Edit1->setAccessibleName(QStringLiteral("Номер первого корня"));
    Edit2->setAccessibleName(QStringLiteral("Номер второго корня"));
    // The pair is unpacked in order, OK first, and the two handlers are passed in that same order;
    // keep them matched when changing either.
    std::tie(ButtonOK, ButtonClose) = okCancelButtons(
        this, QStringLiteral("ButtonClose"), buttonPlace(Margin), buttonPlace(CloseLeft),
        &TFormPeriod::ButtonOKClick, &TFormPeriod::ButtonCloseClick);

    centreOnScreen(*this);
}

TFormPeriod::~TFormPeriod() = default;

void TFormPeriod::ButtonOKClick() {
    guarded(runner_, [this] {
        const PeriodOutcome outcome =
            PeriodTool::measure(Edit1->text(), Edit2->text(), workspace_, field_);
        // The return below leaves only the lambda. MeasuredPixels is read further down, past this
        // check, so a refused input never reaches the result dialog.
        if (outcome != PeriodOutcome::Measured) {
            refuse(outcome);
            return;
        }
        // The dialog is gone before the result shows.
        accept();
        // accept() only hides this dialog, so its members can still be used here. The angle has to
        // be drawn before run() shows the result, or the previous picture would appear.
        result_.showAngle(workspace_.Tools.MeasuredPixels, scale_);
        runner_.run(result_);
        emptyBoxes();
    });
}

void TFormPeriod::ButtonCloseClick() {
    emptyBoxes();
    reject();
}

// The dialog stays open for new numbers; numbers not above zero are emptied.
void TFormPeriod::refuse(PeriodOutcome outcome) {
    // The other refusals keep both texts, so that numbers in the wrong order, say, can be
    // corrected in place. BadNumbers empties both boxes, even if only one number was at fault.
    runner_.showMessageBox(QMessageBox::Information, Caption, refusalText(outcome));
    if (outcome == PeriodOutcome::BadNumbers) {
        emptyBoxes();
    }
}

void TFormPeriod::emptyBoxes() {
    Edit1->clear();
    Edit2->clear();
}
