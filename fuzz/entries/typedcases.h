#pragma once

#include "algebra/model/algebraicequation.h"
#include "fuzz/entries/fuzzinput.h"
#include "trig/model/trigequation.h"

#include <QString>

// The equations of both tabs as a user types them: box texts, within the
// dialogs' rows and terms, committed by the dialogs' own OK (EquationCommit,
// TrigCommit), so that the solve reads the exact equation the program would.
// Each number is either a text of the input or one made from its bytes (a
// small whole number, a decimal, a number in exponent form or an edge case).
namespace TypedCases {

// A number as typed into a box.
QString number(FuzzInput& input);
// An end typed into "от" or "до" of the window "Ответ", in π on the
// trigonometric tab ("-7/2", "1,5", "-3,5p").
QString segmentEnd(FuzzInput& input, bool inPi);

// The algebraic dialog's OK: false when it refuses the texts.
bool algebraic(FuzzInput& input, AlgebraicEquation& equation);
// The trigonometric dialog's OK: false when it refuses the texts.
bool trig(FuzzInput& input, TrigEquation& equation);

} // namespace TypedCases
