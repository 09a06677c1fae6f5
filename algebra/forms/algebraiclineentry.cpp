#include "algebra/forms/algebraiclineentry.h"

#include "algebra/forms/algebraiclinefill.h"
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicequationtext.h"
#include "equationdialog/clipboardline.h"
#include "equationdialog/linedialog.h"
#include "notation/linereading.h"
#include "notation/linerefusal.h"
#include "platform/widgets/modalrunner.h"

void AlgebraicLineEntry::run(TFormUrav& dialog, const AlgebraicEquation& equation,
                             ModalRunner& runner) {
    AlgebraicLineFill fill(dialog);
    const auto read = [&fill](const QString& line) {
        const AlgebraicLine read = LineReading::algebraic(line);
        fill.check(read);
        return read;
    };
    QString prefill = firstClipboardLine();
    try {
        read(prefill);
    } catch (const LineRefusal&) {
        prefill = equation.EquationGiven ? AlgebraicEquationText::of(equation) : QString();
    }
    LineDialog lineDialog(
        prefill, [&read](const QString& line) { read(line); }, runner, &dialog);
    if (runner.run(lineDialog) == QDialog::Accepted) {
        fill.fill(read(lineDialog.line()));
    }
}
