#pragma once

#include "roots/forms/rootsdialog.h"

#include <QString>

#include <vector>

class QLabel;

// The roots dialog "Корни уравнения" of the algebraic tab: one red line per
// root of the last solve under the caption "Корни заданного уравнения:". Each
// line after the first makes the dialog taller and moves its top up by half
// as much, so it stays centred, and moves "OK" down. More lines than the
// screen's height allows are set in columns side by side, the dialog centred
// and inside the screen, so that every root can be read.
class TFormKorni : public RootsDialog {
    Q_OBJECT
public:
    explicit TFormKorni(QWidget* parent = nullptr);

    static constexpr int RestWidth = 245;

    // Adds the next line of the list with its text (empty for a line without root).
    void AddRoot(const QString& text);
    // Sets the lines in columns when the dialog would be taller than the screen allows.
    void FitRootsDialog() override;
    // Removes every line; the dialog returns to its size at rest.
    void ResetRootsList() override;
    int rootLabelCount() const override { return static_cast<int>(RootLabels.size()); }
    // Line k of the list, from 1.
    QLabel* rootLabel(int k) const { return RootLabels.at(static_cast<std::size_t>(k - 1)); }
    QStringList shownRoots() const override;

private:
    std::vector<QLabel*> RootLabels;
};
