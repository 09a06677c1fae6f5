/*
 * Builds and manages the controls of one term's denominator: a bar, a menu of kinds and a growing
 * row of inner terms. The constructor makes the bar and the menu; inner terms are then added one
 * at a time, and place moves everything horizontally to where the layout puts it. Presses and menu
 * choices go out through the handlers, so what they mean is decided by the owner. Retiring gives
 * up the widgets and returns the object to its default state.
 */
#include "algebra/forms/denominatorcontrols.h"

#include "algebra/forms/linecontrols.h"
#include "algebra/input/equationlayout.h"
#include "algebra/input/spokennames.h"
#include "equationdialog/linewidgets.h"
#include "platform/widgets/gestureedit.h"
#include "platform/widgets/gesturefilter.h"
#include "platform/widgets/gesturelabel.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

namespace {

// The second line, on which denominators hang: the bar under the term, the
// inner terms' boxes and X labels, their exponents raised.
constexpr int BarTop = 93;
constexpr int BarWidth = 5;
constexpr int BarHeight = 24;
constexpr int BarFontSize = 16;
constexpr int InnerLineTop = 120;
// Exponent boxes stand 16 pixels above the inner line: 120 − 104.
constexpr int InnerExponentTop = 104;
constexpr int FreeCoefficientWidth = 66;

// The captions of the KindMenu, in InnerTermKind order; the first is the Latin X.
constexpr std::array<const char*, InnerTermKindCount> KindCaptions = {"X", "Свободный коэффициент",
                                                                      "Показательная", "Логарифм"};

} // namespace

DenominatorControls::DenominatorControls(QWidget& area, QWidget& menuOwner, const QString& termName,
                                         Handlers handlers)
    : area_(&area), termName_(termName), handlers_(std::move(handlers)) {
    bar_ = pointedLabel(area_, termName_ + QStringLiteral(".Bar"), QStringLiteral("|"), BarFontSize,
                        QRect(0, BarTop, BarWidth, BarHeight));
    reactToHover(bar_);
    QObject::connect(bar_->gestures(), &GestureFilter::mouseDown, bar_, handlers_.barPressed);
    showNow({bar_});

    // The menu is a child of menuOwner and the action group a child of the menu, so Qt's ownership
    // deletes them with their parents.
    kindMenu_ = new QMenu(&menuOwner);
    kindMenu_->setObjectName(QStringLiteral("KindMenu"));
    auto* kinds = new QActionGroup(kindMenu_);
    kinds->setExclusive(true);
    for (int index = 0; index < InnerTermKindCount; ++index) {
        QAction* action = kindMenu_->addAction(QString::fromUtf8(KindCaptions[index]));
        action->setCheckable(true);
        kinds->addAction(action);
        // An index serves as caption number, enum value and place in kinds_ at once, so a new kind
        // has to be put at the same place in the enum and in the captions.
        const auto kind = static_cast<InnerTermKind>(index);
        // The lambda copies the handler and the kind instead of capturing this, so the connection
        // does not depend on where this object lives or on its being reset by retire.
        QObject::connect(action, &QAction::triggered, kindMenu_,
                         [chosen = handlers_.kindChosen, kind] { chosen(kind); });
        kinds_[index] = action;
    }
}

void DenominatorControls::addInnerTerm(bool freeCoefficient, int position, int slotD) {
    // Copied to a local so that the lambda holds the menu's pointer and not this object's address.
    QMenu* menu = kindMenu_;
    const auto openKinds = [menu](const QPoint& at) { menu->popup(at); };
    InnerTermControls added;
    // An inner term is either a free coefficient or a coefficient, X and exponent; the pointers of
    // the other form stay null. The helpers that take all four get those nulls too and have to
    // accept them.
    if (freeCoefficient) {
        added.freeCoefficient = lineBox<GestureEdit>(area_, termName_ + QStringLiteral(".Free"),
                                                     InnerLineTop, FreeCoefficientWidth);
        QObject::connect(added.freeCoefficient->gestures(), &GestureFilter::mouseDown,
                         added.freeCoefficient, handlers_.freeBoxPressed);
        QObject::connect(added.freeCoefficient->gestures(), &GestureFilter::contextMenuRequested,
                         menu, openKinds);
        added.freeCoefficient->setAccessibleName(
            SpokenNames::innerFreeCoefficient(position, slotD));
    } else {
        // Numbers start at 1 and count every inner term already added, a free coefficient
        // included: after two terms the next boxes end in 3.
        const int inner = static_cast<int>(innerTerms_.size()) + 1;
        const QString number = QString::number(inner);
        added.coefficient = lineBox(area_, termName_ + QStringLiteral(".Coefficient") + number,
                                    InnerLineTop, CoefficientWidth);
        added.xLabel = termLabel(area_, termName_ + QStringLiteral(".X") + number,
                                 QStringLiteral("X"), XLabelWidth, InnerLineTop);
        added.exponent = lineBox(area_, termName_ + QStringLiteral(".Exponent") + number,
                                 InnerExponentTop, ExponentWidth);
        added.coefficient->setAccessibleName(SpokenNames::innerCoefficient(position, slotD, inner));
        added.exponent->setAccessibleName(SpokenNames::innerExponent(position, slotD, inner));
        reactToHover(added.xLabel);
        QObject::connect(added.xLabel->gestures(), &GestureFilter::mouseDown, added.xLabel,
                         handlers_.xLabelPressed);
        QObject::connect(added.xLabel->gestures(), &GestureFilter::contextMenuRequested, menu,
                         openKinds);
    }
    showNow({added.coefficient, added.xLabel, added.exponent, added.freeCoefficient});
    innerTerms_.push_back(added);
}

void DenominatorControls::showKinds(InnerTermKind next, bool freeCoefficientOffered) {
    for (int index = 0; index < InnerTermKindCount; ++index) {
        // Setting the check mark from code does not emit triggered, so the kindChosen handler is
        // not called here.
        kinds_[index]->setChecked(static_cast<InnerTermKind>(index) == next);
    }
    kinds_[static_cast<int>(InnerTermKind::FreeCoefficient)]->setEnabled(freeCoefficientOffered);
}

// Only x changes; the heights were fixed when the controls were made. Layout numbers for inner
// terms start at 1, the vector's indexes at 0.
void DenominatorControls::place(const EquationLayout& layout, int position) const {
    moveToX(bar_, layout.denominatorX(position, DenominatorElement::Bar));
    for (int inner = 1; inner <= static_cast<int>(innerTerms_.size()); ++inner) {
        const InnerTermControls& term = innerTerms_[inner - 1];
        moveToX(term.coefficient,
                layout.denominatorX(position, DenominatorElement::Coefficient, inner));
        moveToX(term.xLabel, layout.denominatorX(position, DenominatorElement::XLabel, inner));
        moveToX(term.exponent, layout.denominatorX(position, DenominatorElement::Exponent, inner));
        moveToX(term.freeCoefficient,
                layout.denominatorX(position, DenominatorElement::FreeCoefficient, inner));
    }
}

// The leading :: picks the free helper, as the plain name would find this method. The final
// assignment drops the pointers to the retired widgets along with the area and the handlers, so a
// new object must be assigned before terms can be added again.
void DenominatorControls::retire() {
    ::retire(bar_);
    for (const InnerTermControls& inner : innerTerms_) {
        ::retire({inner.coefficient, inner.xLabel, inner.exponent, inner.freeCoefficient});
    }
    ::retire(kindMenu_);
    *this = DenominatorControls();
}

// Const because it empties the boxes' text alone; the set of inner terms stays as it is.
void DenominatorControls::clear() const {
    for (const InnerTermControls& inner : innerTerms_) {
        clearBoxes({inner.coefficient, inner.exponent, inner.freeCoefficient});
    }
}

std::vector<QWidget*> DenominatorControls::boxes() const {
    std::vector<QWidget*> found;
    for (const InnerTermControls& inner : innerTerms_) {
        // Each inner term adds three entries, and those for boxes it does not have are null, so a
        // caller must test them before use.
        found.insert(found.end(), {inner.coefficient, inner.exponent, inner.freeCoefficient});
    }
    return found;
}

// At least one inner term must have been added, since back() on an empty vector is undefined. For
// an x term the coefficient box is returned, not the exponent.
QLineEdit* DenominatorControls::newestBox() const {
    const InnerTermControls& newest = innerTerms_.back();
    return newest.freeCoefficient ? newest.freeCoefficient : newest.coefficient;
}
