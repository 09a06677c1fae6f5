#include "trig/forms/tformkor1.h"

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/widgets/gesturelabel.h"
#include "trig/model/trigrootcaption.h"
#include "trig/model/trigrootrow.h"

#include <algorithm>

namespace {

constexpr int LabelTop = 40;
// A row of labels that would make the dialog wider than the screen less this
// margin, room for the frame and some desktop, is folded into rows a pitch
// apart.
constexpr int ScreenMargin = 40;

} // namespace

TFormkor1::TFormkor1(QWidget* parent)
    : RootsDialog(QStringLiteral("Formkor1"), QStringLiteral("Label2"), RestWidth, parent) {}

TFormkor1::~TFormkor1() = default;

void TFormkor1::ResetRootsList() {
    returnToRest();
    for (GestureLabel* label : TrigRootLabels) {
        delete label;
    }
    TrigRootLabels.clear();
}

bool TFormkor1::AddRoot(const CertifiedTrigRoot& root) {
    if (rootLabelCount() >= TrigRoots::Capacity) {
        return false;
    }
    int left = TrigRootRow::FirstLeft;
    if (!TrigRootLabels.empty()) {
        const GestureLabel& previous = *TrigRootLabels.back();
        left = TrigRootRow::nextLeft(previous.x(), previous.caption());
    }
    auto* label = new GestureLabel(this);
    label->setObjectName(QStringLiteral("RootLabel%1").arg(rootLabelCount() + 1));
    label->setProgramFont(Fonts::Symbol, RootFontSize, true);
    label->setTextColor(RootColor);
    label->setCaption(TrigRootCaption::of(root));
    // Read as shown, π and all, not the p of the caption.
    adoptRootLabel(*label, rootLabelCount() + 1, label->text());
    label->setGeometry(left, LabelTop, RootLabelWidth, RootLabelHeight);
    // The label takes the size of its caption.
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
}

QStringList TFormkor1::shownRoots() const {
    QStringList roots;
    for (const GestureLabel* label : TrigRootLabels) {
        roots << label->text();
    }
    return roots;
}
