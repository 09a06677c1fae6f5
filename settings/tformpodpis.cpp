/*
 * Builds the two-page settings dialog and carries its choices between the check boxes and the
 * shared ProgramSettings. The buttons of the first page forward to ButtonOKClick and
 * ButtonOtmenaClick: OK writes the settings, has the fields rebuilt and closes, while Cancel sets
 * the boxes back and closes. Between openings the boxes keep their own state, so code that changes
 * one of these settings elsewhere must bring its box into step.
 */
#include "settings/tformpodpis.h"

#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/screenplacement.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

namespace {

constexpr int DialogFontSize = 8;
constexpr int ClientWidth = 297;
constexpr int ClientHeight = 201;

// Both pages share one grid: check boxes in a column, OK and Cancel below.
constexpr int BoxLeft = 24;
constexpr int FirstBoxTop = 24;
constexpr int BoxPitch = 32;
constexpr int BoxWidth = 200;
constexpr int BoxHeight = 17;
// Rows 0, 1 and 2 start at 24, 56 and 88, so the last box ends at 105, above the buttons. A row 3
// would span 120 to 137 and run into them.
constexpr int ButtonTop = 128;
constexpr int OkLeft = 32;
constexpr int CancelLeft = 168;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

// Serves both as the insertTab position and as the index that currentChanged reports, so the two
// uses must agree.
constexpr int NumericPage = 0;
constexpr int TrigPage = 1;

QCheckBox* checkBox(QWidget* page, const QString& name, const QString& caption, int row) {
    auto* box = designControl<QCheckBox>(
        page, name, caption, {BoxLeft, FirstBoxTop + row * BoxPitch, BoxWidth, BoxHeight});
    box->setChecked(true);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left) {
    return dialogButton(parent, name, caption, {left, ButtonTop, ButtonWidth, ButtonHeight});
}

} // namespace

// rebuildFields must hold a function, because OK calls it without a test. The settings are not
// read here: the boxes start ticked whatever the settings hold.
TFormPodpis::TFormPodpis(ProgramSettings& settings, ModalRunner& runner, MessageDialogs&,
                         std::function<void()> rebuildFields, QWidget* parent)
    : QDialog(parent), settings_(settings), runner_(runner),
      rebuildFields_(std::move(rebuildFields)) {
    setObjectName(QStringLiteral("FormPodpis"));
    setWindowTitle(QStringLiteral("Настройки"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, DialogFontSize));
    setFixedSize(ClientWidth, ClientHeight);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, ClientWidth, ClientHeight);
    // Both pages must exist before currentChanged is connected, because its handler uses the OK
    // button of either one. The first page inserted becomes current, so the later
    // setCurrentIndex(TrigPage) is a real change and makes PDJXPButton3 the default button.
    createNumericPage();
    createTrigPage();
    // Enter presses the OK of the page in front.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        (page == NumericPage ? PDJXPButton1 : PDJXPButton3)->setDefault(true);
    });
    // The first showing is on the trigonometric page; later ones keep the
    // page the user left.
    PageControl1->setCurrentIndex(TrigPage);

    // The page buttons of "Численный" call the handlers of these hidden ones.
    ButtonOK = button(this, QStringLiteral("ButtonOK"), QStringLiteral("OK"), OkLeft);
    ButtonOK->hide();
    ButtonOtmena =
        button(this, QStringLiteral("ButtonOtmena"), QStringLiteral("Отмена"), CancelLeft);
    ButtonOtmena->hide();

    connect(PDJXPButton1, &QPushButton::clicked, this, &TFormPodpis::PDJXPButton1Click);
    connect(PDJXPButton2, &QPushButton::clicked, this, &TFormPodpis::PDJXPButton2Click);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormPodpis::ButtonOKClick);
    connect(ButtonOtmena, &QPushButton::clicked, this, &TFormPodpis::ButtonOtmenaClick);

    centreOnScreen(*this);
}

void TFormPodpis::createNumericPage() {
    // Created without a parent: insertTab hands the page to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    CheckBoxPodpisX =
        checkBox(page, QStringLiteral("CheckBoxPodpisX"), QStringLiteral("Подписывать ось Х"), 0);
    CheckBoxPodpis =
        checkBox(page, QStringLiteral("CheckBoxPodpis"), QStringLiteral("Подписывать ось Y"), 1);
    CheckToch =
        checkBox(page, QStringLiteral("CheckToch"), QStringLiteral("Спрашивать точность"), 2);
    PDJXPButton1 = button(page, QStringLiteral("PDJXPButton1"), QStringLiteral("OK"), OkLeft);
    PDJXPButton2 =
        button(page, QStringLiteral("PDJXPButton2"), QStringLiteral("Отмена"), CancelLeft);
    PageControl1->insertTab(NumericPage, page, QStringLiteral("Численный"));
}

// Nothing reads this page: the trigonometric solve always asks for the precision.
void TFormPodpis::createTrigPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    BoxToch = checkBox(page, QStringLiteral("BoxToch"), QStringLiteral("Спрашивать точность"), 0);
    PDJXPButton3 = button(page, QStringLiteral("PDJXPButton3"), QStringLiteral("OK"), OkLeft);
    PDJXPButton4 =
        button(page, QStringLiteral("PDJXPButton4"), QStringLiteral("Отмена"), CancelLeft);
    PageControl1->insertTab(TrigPage, page, QStringLiteral("Тригонометрический"));
}

// Changes the box only, not the settings. It matters for the next OK here, which derives
// DontAskPrecision from this box: left ticked, it would turn the asking on again.
void TFormPodpis::untickCheckToch() {
    CheckToch->setChecked(false);
}

// The settings are stored before the rebuild so that the rebuild can use them. accept comes last,
// so an exception from the rebuild leaves the lambda with the choices stored but before the dialog
// closes.
void TFormPodpis::ButtonOKClick() {
    guarded(runner_, [&] {
        settings_.LabelAxisX = CheckBoxPodpisX->isChecked();
        settings_.LabelAxisY = CheckBoxPodpis->isChecked();
        // The box and the setting have opposite senses: a ticked box asks, so it stores false.
        // Cancel inverts it again.
        settings_.DontAskPrecision = !CheckToch->isChecked();
        // From here on Cancel restores the stored choices instead of ticking every box.
        settings_.SettingsApplied = true;
        rebuildFields_();
        accept();
    });
}

// Puts the boxes back to what the settings hold; before the first OK every box
// is ticked, as at start-up.
void TFormPodpis::ButtonOtmenaClick() {
    if (settings_.SettingsApplied) {
        CheckBoxPodpisX->setChecked(settings_.LabelAxisX);
        CheckBoxPodpis->setChecked(settings_.LabelAxisY);
        CheckToch->setChecked(!settings_.DontAskPrecision);
    } else {
        CheckBoxPodpisX->setChecked(true);
        CheckBoxPodpis->setChecked(true);
        CheckToch->setChecked(true);
    }
    reject();
}

void TFormPodpis::PDJXPButton1Click() {
    ButtonOKClick();
}

void TFormPodpis::PDJXPButton2Click() {
    ButtonOtmenaClick();
}
