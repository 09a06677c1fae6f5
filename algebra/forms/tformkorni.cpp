#include "algebra/forms/tformkorni.h"

#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/widgets/screenplacement.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int DialogFontSize = 8;
constexpr int CaptionLeft = 48;
constexpr int CaptionTop = 16;
constexpr int ButtonLeft = 80;
constexpr int ButtonTop = 80;
constexpr int ButtonWidth = 73;
constexpr int ButtonHeight = 25;

// Line k of the list lies at top LinePitch·k + LineTop.
constexpr int LineLeft = 40;
constexpr int LineTop = 16;
constexpr int LinePitch = 24;
constexpr int LineWidth = 180;
constexpr int LineHeight = 22;
constexpr int LineFontSize = 14;
constexpr ColorRef LineColor = Colors::Red;

// What each line after the first adds: height, and how far the top moves up.
constexpr int GrowthPerLine = 24;
constexpr int RisePerLine = 12;

} // namespace

TFormKorni::TFormKorni(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("FormKorni"));
    setWindowTitle(QStringLiteral("Корни уравнения"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(RestWidth, RestHeight);

    Label1 = new QLabel(QStringLiteral("Корни заданного уравнения:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(CaptionLeft, CaptionTop);
    Label1->adjustSize();

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(ButtonLeft, ButtonTop, ButtonWidth, ButtonHeight);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormKorni::ButtonOKClick);

    centreOnScreen(*this);
}

void TFormKorni::addRootLabel(const QString& text) {
    const int k = RootLabelCount() + 1;
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("RootLabel%1").arg(k));
    // A screen reader says which root the line is and reads its value.
    label->setAccessibleName(QStringLiteral("Корень %1").arg(k));
    label->setAccessibleDescription(text);
    label->setGeometry(LineLeft, LinePitch * k + LineTop, LineWidth, LineHeight);
    label->setFont(Fonts::mapped(Fonts::TimesNewRoman, LineFontSize, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(redOf(LineColor), greenOf(LineColor), blueOf(LineColor)));
    label->setPalette(palette);
    label->show();
    RootLabels.push_back(label);
    if (k >= 2) {
        grow(1);
    }
}

void TFormKorni::removeRootLabels() {
    const int lines = RootLabelCount();
    for (QLabel* label : RootLabels) {
        delete label;
    }
    RootLabels.clear();
    if (lines >= 2) {
        grow(-(lines - 1));
    }
}

void TFormKorni::grow(int lines) {
    const QRect client = geometry();
    placeClient(*this, QRect(client.x(), client.y() - RisePerLine * lines, client.width(),
                             client.height() + GrowthPerLine * lines));
    ButtonOK->move(ButtonOK->x(), ButtonOK->y() + GrowthPerLine * lines);
}

void TFormKorni::ButtonOKClick() {
    accept();
}
