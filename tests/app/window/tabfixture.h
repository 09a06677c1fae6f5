#pragma once

#include "roots/forms/rootsdialog.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/support/dialogscript.h"
#include "tests/support/gestures.h"
#include "tests/support/programfixture.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/angledialog.h"

#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The program driven tab by tab as a user does: solving on either tab with
// the precision typed into "Точность", the roots dialog of either tab, the
// period tool.
struct TabFixture : ProgramFixture {
    enum class Tab { Algebraic, Trig };

    void bringToFront(Tab tab) {
        control<QTabWidget>(QStringLiteral("TabbedNotebook1"))
            ->setCurrentIndex(tab == Tab::Algebraic ? 0 : 1);
    }
    // The tab's random-colour box ticked, so that each graph has a colour of its own.
    void tickRandomColour(Tab tab) {
        click(tab == Tab::Algebraic ? QStringLiteral("BoxColor") : QStringLiteral("Box1"));
    }

    // "Решить уравнение" on the algebraic tab for the equation as committed.
    void solve(const QList<RawTerm>& terms, const QString& digits) {
        commitEquation(state.algebra.Equation, terms);
        answerPrecision(script, digits);
        click(QStringLiteral("ButtonChisl"));
    }
    // "Решить уравнение" on the trigonometric tab.
    void solve(const TrigTerms::Terms& terms, double freeTerm, const QString& digits) {
        TrigTerms::write(state.trig.Equation, terms, freeTerm);
        answerPrecision(script, digits);
        click(QStringLiteral("PDJXPButton1"));
    }

    // Opens the tab's roots dialog by its button and runs the action on it
    // while it is shown.
    void inTheRootsDialog(Tab tab, const std::function<void(RootsDialog&)>& action) {
        const bool algebraic = tab == Tab::Algebraic;
        script.expect(algebraic ? QStringLiteral("FormKorni") : QStringLiteral("Formkor1"),
                      [action](QDialog& dialog) {
                          action(static_cast<RootsDialog&>(dialog));
                          dialog.close();
                      });
        click(algebraic ? QStringLiteral("ButtonKorni") : QStringLiteral("ButtonKor1"));
    }
    // The period between two roots of the trigonometric roots list: a Ctrl +
    // click on the field, the numbers typed into "Найти период"; returns what
    // "Период" shows, empty when it did not open.
    QString measurePeriod(const QString& first, const QString& second) {
        QString shown;
        script
            .expect(QStringLiteral("FormPeriod"),
                    [first, second](QDialog& dialog) {
                        Gesture::type(dialog, QStringLiteral("Edit1"), first);
                        Gesture::type(dialog, QStringLiteral("Edit2"), second);
                        Gesture::click(dialog, QStringLiteral("ButtonOK"));
                    })
            .expect(QStringLiteral("FormResult"), [&shown](QDialog& dialog) {
                shown = static_cast<AngleDialog&>(dialog).shownText();
            });
        QTest::mouseClick(control(QStringLiteral("ImageTrig")), Qt::LeftButton, Qt::ControlModifier,
                          QPoint(300, 200));
        return shown;
    }
    // What the tab's roots dialog lists, π written as π.
    QStringList rootsShown(Tab tab) {
        QStringList roots;
        inTheRootsDialog(tab, [&roots](RootsDialog& dialog) { roots = dialog.shownRoots(); });
        return roots;
    }
};

Q_DECLARE_METATYPE(TabFixture::Tab)
