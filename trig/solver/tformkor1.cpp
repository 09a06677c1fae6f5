#include "trig/solver/tformkor1.h"

#include "platform/fonts.h"
#include "platform/widgets/gesturelabel.h"
#include "platform/widgets/screenplacement.h"
#include "trig/solver/trigrootcaption.h"
#include "trig/solver/trigrootrow.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int RestWidth = 244;
constexpr int RestHeight = 116;
constexpr int FormFontSize = 8;
constexpr QPoint HeadingAt{48, 16};
constexpr QRect ButtonAt{80, 80, 73, 25};

constexpr int LabelTop = 40;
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
    widen(-widening_);
    widening_ = 0;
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
    if (excess > 0) {
        widen(excess);
        widening_ += excess;
    }
}

void TFormkor1::ButtonOKClick() {
    accept();
}

// The dialog grows by the change and moves left by half of it, its button and
// heading move right by that half, so that it stays centred where it was.
void TFormkor1::widen(int excess) {
    const int half = excess / 2;
    const QRect client = geometry();
    placeClient(*this,
                QRect(client.x() - half, client.y(), client.width() + excess, client.height()));
    ButtonOK->move(ButtonOK->x() + half, ButtonOK->y());
    Label2->move(Label2->x() + half, Label2->y());
}
