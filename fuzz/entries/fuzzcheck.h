#pragma once

// What a fuzz target demands beyond running to its end without a sanitizer
// finding. A broken demand is reported like a crash, so that libFuzzer keeps
// the input and a replay test fails on it.
namespace FuzzCheck {

// Prints what was demanded and aborts unless it holds.
void require(bool holds, const char* demand);

// Equal, with NaN equal to NaN: what evaluating the same thing twice must give.
bool same(double a, double b);

} // namespace FuzzCheck
