/*
 * Builds the main window, with one tab for each kind of equation, a status bar and a menu, and
 * turns clicks into signals for the code that owns the solvers and dialogs. Buttons, check boxes,
 * menu items and presses on the trigonometric field share one path: the guard starts perform,
 * which runs the handler and then refreshes both views and the undo item. The two fields are owned
 * here, and the views only read their images. Saving, printing and help are handled in the window
 * itself; printing and undo depend on callbacks set from outside and cope with their absence.
 */
#include "app/tformglav.h"

#include "app/fieldprint.h"
#include "app/tformsprav.h"
#include "equationdialog/enterpresses.h"
#include "platform/fonts.h"
#include "platform/widgets/designcontrol.h"
#include "platform/widgets/guarded.h"
#include "platform/widgets/imageview.h"
#include "platform/widgets/modalrunner.h"
#include "platform/widgets/screenplacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabWidget>

#include <array>

namespace {

constexpr int WindowWidth = 1032;
constexpr int WindowHeight = 746;
constexpr int NotebookWidth = 1005;
constexpr int NotebookHeight = 670;
constexpr int StatusBarHeight = 19;
constexpr int WindowFontSize = 8;

const QString InputHint =
    QStringLiteral("Рекомендуем дождаться разъяснений автора или появления справки по программе");

// A format "Сохранить как..." offers: its filter in the dialog, the ending of
// its files and the name of its image writer.
struct PictureFormat {
    QString filter;
    QString ending;
    // Named explicitly because the picture is saved to a device, where QImage has no file name
    // from which to guess the format.
    const char* writer;
};

// The bitmap comes first: it is the format chosen when the dialog opens.
const std::array<PictureFormat, 2> PictureFormats{{
    {QStringLiteral("Точечные рисунки (*.bmp)"), QStringLiteral("bmp"), "BMP"},
    {QStringLiteral("Рисунки PNG (*.png)"), QStringLiteral("png"), "PNG"},
}};

// Matches the whole filter text, as the dialog hands back the very strings it was given. Anything
// else falls back to the bitmap, so a valid reference is always returned.
const PictureFormat& formatOfFilter(const QString& filter) {
    for (const PictureFormat& format : PictureFormats) {
        if (format.filter == filter) {
            return format;
        }
    }
    return PictureFormats.front();
}

// The format a file name's own ending asks for, if it names one.
const PictureFormat* formatOfName(const QString& path) {
    // Takes what follows the last dot: "graph.PNG" gives "PNG" and matches png whatever the case,
    // while "graph.v2" gives "v2" and matches nothing.
    const QString ending = QFileInfo(path).suffix();
    for (const PictureFormat& format : PictureFormats) {
        if (ending.compare(format.ending, Qt::CaseInsensitive) == 0) {
            return &format;
        }
    }
    return nullptr;
}

// Writes the picture whole or not at all: a file already there is replaced
// only once the new one is complete.
bool writePicture(const QImage& picture, const QString& path, const PictureFormat& format) {
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. Without commit() the QSaveFile drops its
    // temporary file when it is destroyed, so a failed save leaves the old file as it was.
    return file.open(QIODevice::WriteOnly) && picture.save(&file, format.writer) && file.commit();
}

// A field's view reads its pixels at each paint: the field behind makes them
// when first shown.
ImageView* fieldView(const CoordinateField& field, QWidget* page) {
    // The field is captured by reference, so it must stay in place while the view can paint. The
    // return type is spelled out because a lambda would otherwise deduce QImage and return a copy
    // at each call.
    return new ImageView(
        QSize(field.width(), field.height()), [&field]() -> const QImage& { return field.image(); },
        page);
}

} // namespace

// The fields are set up in the initialiser list because the pages take their sizes and references
// for the views. The order in the body matters too: the read-out needs both views and the status
// bar, the Enter handling needs the buttons, and the menu connects to the notebook.
TFormGlav::TFormGlav(ModalRunner& runner, QWidget* parent)
    : QMainWindow(parent), runner_(runner),
      algebraicField_(CoordinateField::AlgebraicWidth, CoordinateField::Height),
      trigField_(CoordinateField::TrigWidth, CoordinateField::Height) {
    setObjectName(QStringLiteral("FormGlav"));
    setWindowTitle(QStringLiteral("Kurvinel v3.2. Pro"));
    setFont(Fonts::mapped(Fonts::MsSansSerif, WindowFontSize));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    TabbedNotebook1 = new QTabWidget(client);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setGeometry(0, 0, NotebookWidth, NotebookHeight);
    createAlgebraicPage();
    createTrigPage();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    connectPointerReadout(ImageGraf, FieldTarget::Algebraic);
    connectPointerReadout(ImageTrig, FieldTarget::Trig);
    pressButtonsWithEnter();

    createMenu();
    resize(WindowWidth, WindowHeight);
    centreOnScreen(*this);
    // A graph drawn before "Точность" or a message box is seen while it is open.
    runner_.setBeforeShowing([this] { refreshFields(); });
}

TFormGlav::~TFormGlav() {
    // The runner is only borrowed and can outlive the window, so the callback that captures this
    // is taken back here.
    runner_.setBeforeShowing({});
}

void TFormGlav::connectPointerReadout(ImageView* view, FieldTarget field) {
    connect(view, &ImageView::pointerMoved, this,
            [this, field](const QPoint& pixel) { emit pointerMoved(field, pixel); });
    // Clears the coordinates when the pointer leaves, so the bar does not go on showing a point
    // that is no longer under it.
    connect(view, &ImageView::pointerLeft, StatusBar1, &QStatusBar::clearMessage);
}

void TFormGlav::showPointerText(const QString& text) {
    StatusBar1->showMessage(text);
}

void TFormGlav::pressButtonsWithEnter() {
    // The search goes through all descendants and so finds the buttons of both pages, but only
    // those that exist by now: a button added later would not react to Enter. The check boxes are
    // not QPushButtons and are left out.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        new EnterPresses(*button, *button, this);
    }
}

void TFormGlav::createAlgebraicPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PageAlgebraic"));
    TabbedNotebook1->addTab(page, QStringLiteral("Алгебраическое уравнение"));

    // The page becomes the view's parent. currentTarget relies on the same arrangement on the
    // trigonometric page to tell which tab is in front.
    ImageGraf = fieldView(algebraicField_, page);
    ImageGraf->setObjectName(QStringLiteral("ImageGraf"));
    ImageGraf->setAccessibleName(QStringLiteral("Поле алгебраического уравнения"));
    ImageGraf->move(0, 0);
    ZadUrav = designControl<QPushButton>(page, QStringLiteral("ZadUrav"),
                                         QStringLiteral("Задать уравнение"), {664, 216, 121, 25});
    ButtonChisl =
        designControl<QPushButton>(page, QStringLiteral("ButtonChisl"),
                                   QStringLiteral("Решить уравнение"), {840, 216, 121, 25});
    ButtonKorni =
        designControl<QPushButton>(page, QStringLiteral("ButtonKorni"),
                                   QStringLiteral("Корни уравнения"), {752, 280, 113, 25});
    ButtonColor = designControl<QPushButton>(page, QStringLiteral("ButtonColor"),
                                             QStringLiteral("Цвет графика"), {872, 152, 97, 25});
    BoxColor =
        designControl<QCheckBox>(page, QStringLiteral("BoxColor"),
                                 QStringLiteral("Случайный цвета графика"), {664, 152, 177, 17});

    actOnClick(*ZadUrav, &TFormGlav::ZadUravClick);
    actOnClick(*ButtonChisl, &TFormGlav::ButtonChislClick);
    actOnClick(*ButtonKorni, &TFormGlav::ButtonKorniClick);
    actOnClick(*ButtonColor, &TFormGlav::ButtonColorClick);
    actOnToggle(*BoxColor, &TFormGlav::BoxColorClick);
}

void TFormGlav::createTrigPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PageTrig"));
    TabbedNotebook1->addTab(page, QStringLiteral("Тригонометрическое уравнение"));

    ImageTrig = fieldView(trigField_, page);
    ImageTrig->setObjectName(QStringLiteral("ImageTrig"));
    ImageTrig->setAccessibleName(QStringLiteral("Поле тригонометрического уравнения"));
    ImageTrig->move(0, 0);
    ButtonZ = designControl<QPushButton>(page, QStringLiteral("ButtonZ"),
                                         QStringLiteral("Задать уравнение"), {688, 208, 115, 25});
    PDJXPButton1 =
        designControl<QPushButton>(page, QStringLiteral("PDJXPButton1"),
                                   QStringLiteral("Решить уравнение"), {768, 264, 121, 25});
    ButtonKor1 = designControl<QPushButton>(page, QStringLiteral("ButtonKor1"),
                                            QStringLiteral("Корни уравнения"), {856, 208, 107, 25});
    Butto = designControl<QPushButton>(page, QStringLiteral("Butto"),
                                       QStringLiteral("Цвет графика"), {872, 152, 97, 25});
    Box1 = designControl<QCheckBox>(page, QStringLiteral("Box1"),
                                    QStringLiteral("Случайный цвет графика"), {680, 152, 169, 17});

    actOnClick(*ButtonZ, &TFormGlav::ButtonZClick);
    actOnClick(*PDJXPButton1, &TFormGlav::PDJXPButton1Click);
    actOnClick(*ButtonKor1, &TFormGlav::ButtonKor1Click);
    actOnClick(*Butto, &TFormGlav::ButtoClick);
    actOnToggle(*Box1, &TFormGlav::Box1Click);
    // A press on the field takes the same path as a button, so what it draws is shown and undo is
    // updated. The gesture is copied into the lambdas, which therefore do not depend on the
    // signal's argument staying alive.
    connect(ImageTrig, &ImageView::mouseDown, this, [this](const MouseGesture& gesture) {
        guard_.start(
            [this, gesture] { perform([this, gesture] { emit trigFieldMouseDown(gesture); }); });
    });
}

void TFormGlav::createMenu() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* field = MainMenu1->addMenu(QStringLiteral("&Поле"));
    field->setObjectName(QStringLiteral("N1"));
    QAction* clearAlgebraic = field->addAction(QStringLiteral("Алгеб.| Очистить"));
    clearAlgebraic->setObjectName(QStringLiteral("N2NewPole"));
    QAction* clearTrig = field->addAction(QStringLiteral("Тригоном.| Очистить"));
    clearTrig->setObjectName(QStringLiteral("N3"));
    NUndo = field->addAction(QStringLiteral("Отменить последний график"));
    NUndo->setObjectName(QStringLiteral("NUndo"));
    NUndo->setShortcut(QKeySequence::Undo);
    // Nothing can be asked yet, since the undo check is set only after construction. From then on
    // updateUndo decides.
    NUndo->setEnabled(false);
    QAction* save = field->addAction(QStringLiteral("Сохранить как..."));
    save->setObjectName(QStringLiteral("N4"));
    QAction* print = field->addAction(QStringLiteral("Печать..."));
    print->setObjectName(QStringLiteral("NPrint"));
    QAction* answer = field->addAction(QStringLiteral("Ответ..."));
    answer->setObjectName(QStringLiteral("NAnswer"));
    print->setShortcut(QKeySequence::Print);

    QMenu* scale = MainMenu1->addMenu(QStringLiteral("&Масштаб"));
    scale->setObjectName(QStringLiteral("N5"));
    QAction* algebraicScale = scale->addAction(QStringLiteral("Алгеб.| Изменить..."));
    algebraicScale->setObjectName(QStringLiteral("N6Masch"));
    // The trigonometric field keeps one unit per tick: its scale item stays disabled.
    QAction* trigScale = scale->addAction(QStringLiteral("Тригоном.| Изменить..."));
    trigScale->setObjectName(QStringLiteral("N7"));
    trigScale->setEnabled(false);

    QMenu* service = MainMenu1->addMenu(QStringLiteral("&Сервис"));
    service->setObjectName(QStringLiteral("N9"));
    QAction* settings = service->addAction(QStringLiteral("Настройки"));
    settings->setObjectName(QStringLiteral("N6"));
    QAction* help = service->addAction(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("NHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));

    QMenu* exit = MainMenu1->addMenu(QStringLiteral("&Выход"));
    exit->setObjectName(QStringLiteral("N10"));
    QAction* quit = exit->addAction(QStringLiteral("&Выход"));
    quit->setObjectName(QStringLiteral("N8"));

    actOnTrigger(*clearAlgebraic, &TFormGlav::N2NewPoleClick);
    actOnTrigger(*clearTrig, &TFormGlav::N3Click);
    actOnTrigger(*NUndo, &TFormGlav::NUndoClick);
    // Undo concerns the tab in front, so its state has to be worked out again whenever the tab
    // changes.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TFormGlav::updateUndo);
    actOnTrigger(*save, &TFormGlav::N4Click);
    actOnTrigger(*print, &TFormGlav::NPrintClick);
    actOnTrigger(*answer, &TFormGlav::NAnswerClick);
    actOnTrigger(*help, &TFormGlav::NHelpClick);
    actOnTrigger(*algebraicScale, &TFormGlav::N6MaschClick);
    actOnTrigger(*settings, &TFormGlav::N6Click);
    actOnTrigger(*quit, &TFormGlav::N8Click);
}

bool TFormGlav::randomAlgebraicColor() const {
    return BoxColor->isChecked();
}

bool TFormGlav::randomTrigColor() const {
    return Box1->isChecked();
}

// update() only schedules a repaint, so repeated calls before the next paint cost little. Both
// views are included because the caller does not say which field was changed.
void TFormGlav::refreshFields() {
    ImageGraf->update();
    ImageTrig->update();
}

// The common frame of every user action. For "Решить уравнение", the handler emits its signal, the
// connected solver runs to its end inside that emit, and only then are the views repainted and
// undo re-evaluated. A handler therefore need not do either itself.
void TFormGlav::perform(const std::function<void()>& action) {
    guarded(runner_, action);
    refreshFields();
    updateUndo();
}

// The handler is a pointer to a member function, copied into the lambdas and called on this
// window. New controls should be connected through these three functions, otherwise their results
// would not be followed by a refresh.
void TFormGlav::actOnClick(QAbstractButton& button, Handler handler) {
    guard_.onClick(button, [this, handler] { perform([this, handler] { (this->*handler)(); }); });
}

void TFormGlav::actOnTrigger(QAction& item, Handler handler) {
    guard_.onTrigger(item, [this, handler] { perform([this, handler] { (this->*handler)(); }); });
}

void TFormGlav::actOnToggle(QAbstractButton& box, Handler handler) {
    guard_.onToggle(box, [this, handler] { perform([this, handler] { (this->*handler)(); }); });
}

FieldTarget TFormGlav::currentTarget() const {
    // Compares pages and not tab indexes, so the order of the tabs does not matter. Whatever is
    // not the trigonometric page counts as algebraic.
    return TabbedNotebook1->currentWidget() == ImageTrig->parentWidget() ? FieldTarget::Trig
                                                                         : FieldTarget::Algebraic;
}

void TFormGlav::updateUndo() {
    // An unset check is tested first, because calling an empty std::function throws; without a
    // check the item is simply disabled.
    NUndo->setEnabled(undoCheck_ && undoCheck_(currentTarget()));
}

void TFormGlav::NUndoClick() {
    emit undoRequested(currentTarget());
}

void TFormGlav::NAnswerClick() {
    emit answerRequested(currentTarget());
}

FieldReport TFormGlav::fieldReport(FieldTarget field) const {
    // With no source set, the report is empty and the field can still be printed.
    return fieldReports_ ? fieldReports_(field) : FieldReport{};
}

void TFormGlav::showHintBeforeInput() {
    runner_.showMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка"), InputHint);
}

void TFormGlav::ZadUravClick() {
    showHintBeforeInput();
    emit algebraicInputRequested();
}

void TFormGlav::ButtonZClick() {
    showHintBeforeInput();
    emit trigInputRequested();
}

void TFormGlav::ButtonChislClick() {
    emit algebraicSolveRequested();
}

void TFormGlav::ButtonKorniClick() {
    emit algebraicRootsRequested();
}

void TFormGlav::ButtonColorClick() {
    emit colorRequested(FieldTarget::Algebraic);
}

void TFormGlav::ButtoClick() {
    emit colorRequested(FieldTarget::Trig);
}

void TFormGlav::BoxColorClick() {
    // With a random colour there is nothing to choose, so a ticked box hides the colour button and
    // clearing it brings the button back.
    ButtonColor->setVisible(!BoxColor->isChecked());
}

void TFormGlav::Box1Click() {
    Butto->setVisible(!Box1->isChecked());
}

void TFormGlav::ButtonKor1Click() {
    emit trigRootsRequested();
}

void TFormGlav::PDJXPButton1Click() {
    emit trigSolveRequested();
}

void TFormGlav::N2NewPoleClick() {
    emit algebraicClearRequested();
}

void TFormGlav::N3Click() {
    emit trigClearRequested();
}

// "Сохранить как...": the algebraic field, whichever tab is in front, as a
// bitmap or a PNG picture. The name's own ending decides the format; a name
// without one of ours gets the ending of the filter chosen in the dialog.
void TFormGlav::N4Click() {
    QStringList filters;
    for (const PictureFormat& format : PictureFormats) {
        filters << format.filter;
    }
    // Qt separates filters by two semicolons, so the dialog receives "Точечные рисунки
    // (*.bmp);;Рисунки PNG (*.png)" and offers two entries.
    QFileDialog SavePictureDialog1(this, QStringLiteral("Сохранить рисунок"), QString(),
                                   filters.join(QStringLiteral(";;")));
    SavePictureDialog1.setObjectName(QStringLiteral("SavePictureDialog1"));
    SavePictureDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SavePictureDialog1.setOption(QFileDialog::DontUseNativeDialog);
    SavePictureDialog1.selectNameFilter(PictureFormats.front().filter);
    // The dialog adds the ending itself, so that it asks before replacing that very file.
    SavePictureDialog1.setDefaultSuffix(PictureFormats.front().ending);
    // Keeps the added ending in step with the filter: after a switch to PNG, the name "graph"
    // becomes "graph.png" and no longer "graph.bmp".
    connect(&SavePictureDialog1, &QFileDialog::filterSelected, &SavePictureDialog1,
            [&SavePictureDialog1](const QString& filter) {
                SavePictureDialog1.setDefaultSuffix(formatOfFilter(filter).ending);
            });
    // Cancelling is not an error, so it ends the action without a message.
    if (runner_.run(SavePictureDialog1) != QDialog::Accepted ||
        SavePictureDialog1.selectedFiles().isEmpty()) {
        return;
    }
    QString path = SavePictureDialog1.selectedFiles().constFirst();
    const PictureFormat* format = formatOfName(path);
    // Reached when the name has some other ending, because the dialog adds its own only to a name
    // that has none. With the bitmap filter, "graph.v2" is written as "graph.v2.bmp"; the ending
    // is appended and does not replace "v2".
    if (!format) {
        format = &formatOfFilter(SavePictureDialog1.selectedNameFilter());
        path += QLatin1Char('.') + format->ending;
    }
    if (!writePicture(algebraicField_.image(), path, *format)) {
        runner_.showError(QStringLiteral("Не удалось сохранить рисунок в файл «%1». Проверьте, "
                                         "что папка существует и в неё можно записывать.")
                              .arg(QDir::toNativeSeparators(path)));
    }
}

void TFormGlav::N6MaschClick() {
    emit scaleRequested();
}

void TFormGlav::N6Click() {
    emit settingsRequested();
}

void TFormGlav::N8Click() {
    // Closing does not destroy the window, which its owner still holds, so perform can go on to
    // touch the views and the menu afterwards.
    close();
}

void TFormGlav::NPrintClick() {
    // Read once, before any dialog opens, so that the report and the picture are sure to come from
    // the same field.
    const FieldTarget target = currentTarget();
    const bool trig = target == FieldTarget::Trig;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kurvinel"));
    // A choice function, when set, takes the place of the print dialog; either way, false means
    // that nothing is printed.
    const bool chosen =
        printerChoice_ ? printerChoice_(printer) : choosePrinterInTheDialog(printer);
    if (!chosen) {
        return;
    }
    const FieldReport report = fieldReport(target);
    const QImage& image = trig ? trigField_.image() : algebraicField_.image();
    if (!FieldPrint::paint(printer, image, report)) {
        runner_.showError(QStringLiteral("Не удалось напечатать поле. Проверьте принтер или, при "
                                         "печати в файл, что в его папку можно записывать."));
    }
}

bool TFormGlav::choosePrinterInTheDialog(QPrinter& printer) {
    // The dialog works on the caller's printer, so the accepted settings are already in it when
    // this returns.
    QPrintDialog PrintDialog1(&printer, this);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1.setWindowTitle(QStringLiteral("Печать поля"));
    return runner_.run(PrintDialog1) == QDialog::Accepted;
}

void TFormGlav::NHelpClick() {
    // Created at the first request and kept for later ones. It is shown without the runner, so the
    // main window stays usable beside it; raise and activateWindow bring forward a help window
    // that is already open behind others.
    if (!FormSprav) {
        FormSprav = new TFormSprav(this);
    }
    FormSprav->show();
    FormSprav->raise();
    FormSprav->activateWindow();
}
