#pragma once

struct AlgebraicEquation;
class ModalRunner;
class TFormUrav;

// "Ввести строкой..." of the algebraic dialog: the line dialog opens with the
// clipboard's first line when it reads as an algebraic equation that the
// dialog holds, otherwise with the committed equation in the one-line
// notation (empty before the first commit). Its OK fills the dialog with the
// line's equation; the dialog's own OK commits it.
namespace AlgebraicLineEntry {

void run(TFormUrav& dialog, const AlgebraicEquation& equation, ModalRunner& runner);

} // namespace AlgebraicLineEntry
