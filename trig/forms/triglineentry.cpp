/*
 * Joins the one-line prompt to the open dialog: a typed line is parsed and measured against the
 * dialog, and an accepted one goes through the same step again before its terms are filled in.
 */
#include "trig/forms/triglineentry.h"

#include "equationdialog/lineentry.h"
#include "notation/linereading.h"
#include "trig/forms/tformtrig.h"
#include "trig/forms/triglinefill.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigequationtext.h"

void TrigLineEntry::run(TFormTrig& dialog, const TrigEquation& equation, ModalRunner& runner) {
    TrigLineFill fill(dialog);
    const auto read = [&fill](const QString& line) {
        const TrigLine read = LineReading::trig(line);
        // Throws before the return, so fill never receives a refused line.
        fill.check(read);
        return read;
    };
    const QString committedLine =
        equation.EquationReady ? TrigEquationText::of(equation) : QString();
    const std::optional<QString> line = LineEntry::ask(
        [&read](const QString& typed) { read(typed); }, committedLine, runner, &dialog);
    if (line) {
        fill.fill(read(*line));
    }
}
