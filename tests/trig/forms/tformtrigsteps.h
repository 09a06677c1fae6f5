#pragma once

#include "tests/trig/input/trigfixture.h"
#include "trig/forms/trigtermwidgets.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QStringList>

class GestureLabel;
class QMenu;
class QPushButton;

// What the tests of the trigonometric input dialog share: the screen it rests
// on, its colours and messages, and the steps a user takes on it.

constexpr int ScreenWidth = 1024;
constexpr int RestWidth = 490;
constexpr int RestLeft = (ScreenWidth - RestWidth) / 2;

inline const QColor Blue(0, 0, 255);
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Maroon(128, 0, 0);

inline const QString BadCount = QStringLiteral("Некорректно введено количество корней");
inline const QString BadSign = QStringLiteral("Некорректно введен знак модуля");
inline const QString FormError4 = QStringLiteral("FormError4");
inline const QString MessageBox = QStringLiteral("MessageBox");

QPushButton* button(TrigFixture& fixture, const char* name);
QLineEdit* edit(TrigFixture& fixture, const char* name);
GestureLabel* label(TrigFixture& fixture, const char* name);
void chooseKind(TrigFixture& fixture, int term, ArgumentKind kind);
bool panelOpen(TrigFixture& fixture);
// Every field a commit writes for the first terms, to see that nothing moved.
QList<double> snapshot(const TrigEquation& equation);

// What the commit table starts from.
enum class Setup {
    Nothing,
    TwoAndThree,
    TwoXSubTermsWithoutFirstArgument,
    FreeCoefficientInTermTwo,
    CosOnLabel9,
    ArgumentWithoutCoefficient
};
void prepare(TrigFixture& fixture, Setup setup);

// How the user makes what Alt + click makes: with Alt, or through the menu that
// a right click on the same control opens.
enum class Way { Alt, Menu };

inline const QString ModulusItem = QStringLiteral("ModulusItem");
inline const QString LastSubTermItem = QStringLiteral("LastSubTermItem");

// Alt + click on an "X" label, or "Удалить последнее слагаемое" in its menu.
void removeLastSubTerm(Way way, QWidget* xLabel);
// The captions of a menu, a separator as "-", a checked item after "*", a
// disabled one in brackets.
QStringList menuShown(const QMenu* menu);
// Marks on terms 1, 2 and 3 (the first added term), 2 and 3 joined.
void markJoinedRun(TrigFixture& fixture);

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(ArgumentKind)
