#pragma once

class ModalRunner;
class TFormTrig;
struct TrigEquation;

// "Ввести строкой..." of the trigonometric dialog: the line dialog opens with
// the clipboard's first line when it reads as a trigonometric equation that
// the dialog holds, otherwise with the committed equation in the one-line
// notation (empty before the first commit). Its OK fills the dialog with the
// line's equation; the dialog's own OK commits it.
namespace TrigLineEntry {

void run(TFormTrig& dialog, const TrigEquation& equation, ModalRunner& runner);

} // namespace TrigLineEntry
