#include "algebra/forms/tformkorni.h"

#include "platform/fonts.h"
#include "platform/screen.h"

#include <QLabel>

#include <algorithm>

namespace {

// Line k of the list lies at top RowPitch·k + LineTop.
constexpr int LineLeft = 40;
constexpr int LineTop = 16;
// A dialog taller than the screen less this margin, room for the frame and
// some desktop, sets its lines in columns this far apart.
constexpr int ScreenMargin = 80;
constexpr int ColumnPitch = RootsDialog::RootLabelWidth + 20;

} // namespace

TFormKorni::TFormKorni(QWidget* parent)
    : RootsDialog(QStringLiteral("FormKorni"), QStringLiteral("Label1"), RestWidth, parent) {}

void TFormKorni::AddRoot(const QString& text) {
    const int k = rootLabelCount() + 1;
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("RootLabel%1").arg(k));
    adoptRootLabel(*label, k, text);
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

void TFormKorni::FitRootsDialog() {
    const int fitting =
        std::max((primaryScreenHeight() - ScreenMargin - RestHeight) / RowPitch + 1, 1);
    const int lines = rootLabelCount();
    if (lines <= fitting) {
        return;
    }
    returnToRest();
    for (int i = 0; i < lines; ++i) {
        RootLabels.at(static_cast<std::size_t>(i))
            ->move(LineLeft + ColumnPitch * (i / fitting), RowPitch * (i % fitting + 1) + LineTop);
    }
    const int columns = (lines + fitting - 1) / fitting;
    grow(ColumnPitch * (columns - 1), fitting - 1);
}

void TFormKorni::ResetRootsList() {
    for (QLabel* label : RootLabels) {
        delete label;
    }
    RootLabels.clear();
    returnToRest();
}

QStringList TFormKorni::shownRoots() const {
    QStringList roots;
    for (const QLabel* label : RootLabels) {
        // A line without a root stays empty in the dialog.
        if (!label->text().isEmpty()) {
            roots << label->text();
        }
    }
    return roots;
}
