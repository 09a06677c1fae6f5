#include "algebra/forms/tformkorni.h"

#include "platform/fonts.h"

#include <QLabel>

namespace {

// Line k of the list lies at top RowPitch·k + LineTop.
constexpr int LineLeft = 40;
constexpr int LineTop = 16;

} // namespace

TFormKorni::TFormKorni(QWidget* parent)
    : RootsDialog(QStringLiteral("FormKorni"), QStringLiteral("Label1"), RestWidth, parent) {}

void TFormKorni::addRootLabel(const QString& text) {
    const int k = RootLabelCount() + 1;
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("RootLabel%1").arg(k));
    describeRoot(*label, k, text);
    label->setGeometry(LineLeft, RowPitch * k + LineTop, RootLabelWidth, RootLabelHeight);
    label->setFont(Fonts::mapped(Fonts::TimesNewRoman, RootFontSize, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, RootColor);
    label->setPalette(palette);
    label->show();
    RootLabels.push_back(label);
    if (k >= 2) {
        grow(0, 1);
    }
}

void TFormKorni::removeRootLabels() {
    for (QLabel* label : RootLabels) {
        delete label;
    }
    RootLabels.clear();
    returnToRest();
}
