#pragma once

#include "roots/certified/certifiedtrigroot.h"
#include "roots/forms/rootsdialog.h"
#include "trig/model/trigroots.h"

#include <vector>

class GestureLabel;

// The trigonometric roots dialog "Корни уравнения": one red label per root of
// the last solve in a single row under the heading, each root a multiple of
// pi. The dialog grows to the right, staying centred where it stood, when the
// row is too long, and the next solve's reset undoes exactly that widening. A
// row that would not fit the screen is folded into several rows in a dialog
// as wide as the screen allows, so that every root can be read.
class TFormkor1 : public RootsDialog {
    Q_OBJECT
public:
    static constexpr int RestWidth = 244;

    explicit TFormkor1(QWidget* parent = nullptr);
    ~TFormkor1() override;

    // Undoes the widening made for the current labels and frees them.
    void ResetRootsList() override;
    // The next label, for a root with its multiple of pi rounded, placed
    // after the one before it; false, with nothing added, when the row
    // already holds as many labels as TrigRoots holds roots.
    bool AddRoot(const CertifiedTrigRoot& root);
    // Widens the dialog for the last label when the row does not fit; folds
    // the row when the widened dialog would not fit the screen.
    void FitRootsDialog() override;

    int rootLabelCount() const override { return static_cast<int>(TrigRootLabels.size()); }
    // Root label r, numbered from 1.
    const GestureLabel& rootLabel(int r) const { return *TrigRootLabels.at(r - 1); }
    // The captions as shown, π and all.
    QStringList shownRoots() const override;

private:
    std::vector<GestureLabel*> TrigRootLabels;
};
