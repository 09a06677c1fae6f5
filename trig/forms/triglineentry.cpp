#include "trig/forms/triglineentry.h"

#include "equationdialog/clipboardline.h"
#include "equationdialog/linedialog.h"
#include "notation/linereading.h"
#include "notation/linerefusal.h"
#include "platform/widgets/modalrunner.h"
#include "trig/forms/tformtrig.h"
#include "trig/forms/triglinefill.h"
#include "trig/model/trigequation.h"
#include "trig/model/trigequationtext.h"

void TrigLineEntry::run(TFormTrig& dialog, const TrigEquation& equation, ModalRunner& runner) {
    TrigLineFill fill(dialog);
    const auto read = [&fill](const QString& line) {
        const TrigLine read = LineReading::trig(line);
        fill.check(read);
        return read;
    };
    QString prefill = firstClipboardLine();
    try {
        read(prefill);
    } catch (const LineRefusal&) {
        prefill = equation.EquationReady ? TrigEquationText::of(equation) : QString();
    }
    LineDialog lineDialog(
        prefill, [&read](const QString& line) { read(line); }, runner, &dialog);
    if (runner.run(lineDialog) == QDialog::Accepted) {
        fill.fill(read(lineDialog.line()));
    }
}
