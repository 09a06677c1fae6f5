/*
 * Asks for an equation as one line and fills the dialog with it, using one reader both to judge
 * typed text and to take the accepted line.
 */
#include "algebra/forms/algebraiclineentry.h"

#include "algebra/forms/algebraiclinefill.h"
#include "algebra/forms/tformurav.h"
#include "algebra/model/algebraicequation.h"
#include "algebra/model/algebraicequationtext.h"
#include "equationdialog/lineentry.h"
#include "notation/linereading.h"

void AlgebraicLineEntry::run(TFormUrav& dialog, const AlgebraicEquation& equation,
                             ModalRunner& runner) {
    AlgebraicLineFill fill(dialog);
    const auto read = [&fill](const QString& line) {
        const AlgebraicLine read = LineReading::algebraic(line);
        fill.check(read);
        return read;
    };
    const QString committedLine =
        equation.EquationGiven ? AlgebraicEquationText::of(equation) : QString();
    const std::optional<QString> line = LineEntry::ask(
        [&read](const QString& typed) { read(typed); }, committedLine, runner, &dialog);
    // The line is read again because the callback above drops its result; without a line the
    // dialog keeps its contents.
    if (line) {
        fill.fill(read(*line));
    }
}
