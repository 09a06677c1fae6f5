#pragma once

#include "roots/forms/rootsdialog.h"
#include "tests/algebra/model/equationcommit.h"
#include "tests/app/window/programbench.h"
#include "tests/support/dialogscript.h"
#include "tests/trig/model/trigterms.h"
#include "trig/forms/angledialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <functional>

// The program driven tab by tab as a user does: solving on either tab with
// the precision typed into "Точность", the roots dialog of either tab, the
// menu items.
struct TabBench : ProgramBench {
    enum class Tab { Algebraic, Trig };

    void click(const QString& button) { window.findChild<QAbstractButton*>(button)->click(); }
    QAction* item(const QString& name) { return window.findChild<QAction*>(name); }
    void trigger(const QString& name) { item(name)->trigger(); }
    void bringToFront(Tab tab) {
        window.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))
            ->setCurrentIndex(tab == Tab::Algebraic ? 0 : 1);
    }
    // The tab's random-colour box ticked, so that each graph has a colour of its own.
    void tickRandomColour(Tab tab) {
        click(tab == Tab::Algebraic ? QStringLiteral("BoxColor") : QStringLiteral("Box1"));
    }

    void expectPrecision(const QString& digits) {
        script.expect(QStringLiteral("FormToch"), [digits](QDialog& dialog) {
            Act::type(dialog, QStringLiteral("Edit10"), digits);
            Act::click(dialog, QStringLiteral("ButtonOK"));
        });
    }
    // "Решить уравнение" on the algebraic tab for the equation as committed.
    void solve(const QList<RawTerm>& terms, const QString& digits) {
        commitEquation(state.algebra.Equation, terms);
        expectPrecision(digits);
        click(QStringLiteral("ButtonChisl"));
    }
    // "Решить уравнение" on the trigonometric tab.
    void solve(const TrigTerms::Terms& terms, double freeTerm, const QString& digits) {
        TrigTerms::write(state.trig.Equation, terms, freeTerm);
        expectPrecision(digits);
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
                        Act::type(dialog, QStringLiteral("Edit1"), first);
                        Act::type(dialog, QStringLiteral("Edit2"), second);
                        Act::click(dialog, QStringLiteral("ButtonOK"));
                    })
            .expect(QStringLiteral("FormResult"), [&shown](QDialog& dialog) {
                shown = static_cast<AngleDialog&>(dialog).shownText();
            });
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("ImageTrig")), Qt::LeftButton,
                          Qt::ControlModifier, QPoint(300, 200));
        return shown;
    }
    // What the tab's roots dialog lists, π written as π.
    QStringList rootsShown(Tab tab) {
        QStringList roots;
        inTheRootsDialog(tab, [&roots](RootsDialog& dialog) { roots = dialog.shownRoots(); });
        return roots;
    }
};

Q_DECLARE_METATYPE(TabBench::Tab)
