/*
 * Chooses the text the line dialog opens with, runs the dialog and turns its result into a line or
 * nothing.
 */
#include "equationdialog/lineentry.h"

#include "equationdialog/clipboardline.h"
#include "notation/linerefusal.h"
#include "platform/widgets/modalrunner.h"

std::optional<QString> LineEntry::ask(const LineDialog::Reader& reader,
                                      const QString& committedLine, ModalRunner& runner,
                                      QWidget* parent) {
    QString prefill = firstClipboardLine();
    try {
        // A trial run for its exception alone. It comes before the dialog, so whatever the reader
        // stores here stays even after a cancel.
        reader(prefill);
    } catch (const LineRefusal&) {
        prefill = committedLine;
    }
    LineDialog lineDialog(prefill, reader, runner, parent);
    if (runner.run(lineDialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return lineDialog.line();
}
