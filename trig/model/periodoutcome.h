#pragma once

// How the period's OK ended: measured, or refused (in the order of the tests)
// for an empty box, a number not above zero, no roots, fewer roots than asked
// for, or a first number not below the second.
enum class PeriodOutcome { Measured, EmptyBox, BadNumbers, NoRoots, FewerRoots, WrongOrder };
