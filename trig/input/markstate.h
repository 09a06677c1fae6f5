#pragma once

// A term's modulus mark. Joined: the term stands inside the same modulus as
// the term before it, which always carries a mark of its own.
enum class MarkState { Absent, Present, Joined };
