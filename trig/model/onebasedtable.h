#pragma once

#include <array>
#include <cstddef>

// A table of the equation record: slots numbered 1..Capacity. The capacity is
// real: a slot outside it is refused with std::out_of_range instead of
// reaching a neighbouring table.
template <typename T, int Capacity> class OneBasedTable {
public:
    static constexpr int capacity() { return Capacity; }

    T& at(int slot) { return slots_.at(index(slot)); }
    const T& at(int slot) const { return slots_.at(index(slot)); }

private:
    // Slot 0 maps to SIZE_MAX, so that it is refused like any slot past the end.
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot) - 1; }

    std::array<T, Capacity> slots_{};
};
