#pragma once

// What a further summand of a term's argument is: a · x^e, or the constant
// typed into the one wide box of the free coefficient.
enum class SubTermKind { X, FreeCoefficient };
