#pragma once

#include "equationdialog/linedialog.h"

#include <QString>

#include <optional>

class ModalRunner;
class QWidget;

// "Ввести строкой..." of either equation dialog: the line dialog opens with the
// clipboard's first line when the reader takes it, otherwise with the committed
// equation's line. Gives the line its OK accepted; nothing for a cancel.
namespace LineEntry {

std::optional<QString> ask(const LineDialog::Reader& reader, const QString& committedLine,
                           ModalRunner& runner, QWidget* parent);

} // namespace LineEntry
