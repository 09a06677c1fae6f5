#include "trig/forms/tformkor1.h"

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/screenplacement.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigrootrow.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int RestWidth = 244;
constexpr int RestHeight = 116;
constexpr int FormFontSize = 8;
constexpr QPoint HeadingAt{48, 16};
constexpr QRect ButtonAt{80, 80, 73, 25};

constexpr int LabelTop = 40;
// A row of labels that would make the dialog wider than the screen less this
// margin, room for the frame and some desktop, is folded into rows this far
// apart; each further row makes the dialog taller and its top higher by half
// as much, so that it stays centred, and moves "OK" down.
constexpr int ScreenMargin = 40;
constexpr int RowPitch = 24;
constexpr int RowRise = RowPitch / 2;
constexpr int LabelWidth = 180;
constexpr int LabelHeight = 22;
constexpr int LabelFontSize = 14;
const QColor LabelColor(255, 0, 0);

} // namespace

TFormkor1::TFormkor1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Formkor1"));
    setWindowTitle(QStringLiteral("Корни уравнения"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, FormFontSize));
    setFixedSize(RestWidth, RestHeight);

    Label2 = new QLabel(QStringLiteral("Корни заданного уравнения:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(HeadingAt);
    Label2->adjustSize();

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(ButtonAt);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormkor1::ButtonOKClick);

    centreOnScreen(*this);
}

TFormkor1::~TFormkor1() = default;

void TFormkor1::ResetRootsList() {
    grow(-widening_, -extraRows_);
    widening_ = 0;
    extraRows_ = 0;
    for (GestureLabel* label : TrigRootLabels) {
        delete label;
    }
    TrigRootLabels.clear();
}

bool TFormkor1::AddRoot(double root, int precisionDigits) {
    if (rootLabelCount() >= RootCapacity) {
        return false;
    }
    int left = TrigRootRow::FirstLeft;
    if (!TrigRootLabels.empty()) {
        const GestureLabel& previous = *TrigRootLabels.back();
        left = TrigRootRow::nextLeft(previous.x(), previous.caption());
    }
    auto* label = new GestureLabel(this);
    label->setObjectName(QStringLiteral("RootLabel%1").arg(rootLabelCount() + 1));
    label->setProgramFont(Fonts::Symbol, LabelFontSize, true);
    label->setTextColor(LabelColor);
    label->setCaption(TrigRootCaption::of(root, precisionDigits));
    // A screen reader says which root the label is and reads its value as
    // shown, π and all, not the p of the caption.
    label->setAccessibleName(QStringLiteral("Корень %1").arg(rootLabelCount() + 1));
    label->setAccessibleDescription(label->text());
    label->setGeometry(left, LabelTop, LabelWidth, LabelHeight);
    // Like the labels of the platform, it sizes itself to its caption.
    label->adjustSize();
    label->show();
    TrigRootLabels.push_back(label);
    return true;
}

void TFormkor1::FitRootsDialog() {
    if (TrigRootLabels.empty()) {
        return;
    }
    const GestureLabel& last = *TrigRootLabels.back();
    const int excess = TrigRootRow::excess(last.x(), last.caption());
    if (excess <= 0) {
        return;
    }
    const int widest = std::max(primaryScreenWidth() - ScreenMargin - RestWidth, 0);
    if (excess <= widest) {
        grow(excess, 0);
        widening_ += excess;
        return;
    }
    // The right edge keeps the margin that the row has at rest.
    QStringList captions;
    for (const GestureLabel* label : TrigRootLabels) {
        captions.append(label->caption());
    }
    const QList<QPoint> places = TrigRootRow::folded(captions, TrigRootRow::FittingRight + widest);
    for (qsizetype r = 0; r < places.size(); ++r) {
        TrigRootLabels.at(static_cast<std::size_t>(r))
            ->move(places.at(r).x(), LabelTop + RowPitch * places.at(r).y());
    }
    grow(widest, places.last().y());
    widening_ += widest;
    extraRows_ += places.last().y();
}

void TFormkor1::ButtonOKClick() {
    accept();
}

// The dialog grows by the change of width and moves left by half of it, its
// button and heading move right by that half, so that it stays centred where
// it was; each further row of labels adds its pitch below them.
void TFormkor1::grow(int excess, int rows) {
    const int half = excess / 2;
    const QRect client = geometry();
    placeClient(*this, QRect(client.x() - half, client.y() - RowRise * rows,
                             client.width() + excess, client.height() + RowPitch * rows));
    ButtonOK->move(ButtonOK->x() + half, ButtonOK->y() + RowPitch * rows);
    Label2->move(Label2->x() + half, Label2->y());
}
