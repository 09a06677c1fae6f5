#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

// A table of a program-wide record: slots numbered 1..Capacity. The capacity
// is real: a slot outside it is refused with std::out_of_range instead of
// reaching a neighbouring table.
template <typename T, int Capacity> class OneBasedTable {
public:
    static constexpr int capacity() { return Capacity; }

    T& at(int slot) { return slots_.at(index(slot)); }
    const T& at(int slot) const { return slots_.at(index(slot)); }

    bool operator==(const OneBasedTable&) const = default;

    // Slots 1..count in order; a count outside 0..Capacity is refused.
    std::span<const T> first(int count) const {
        if (count < 0 || count > Capacity) {
            throw std::out_of_range("OneBasedTable::first");
        }
        return std::span<const T>(slots_).first(static_cast<std::size_t>(count));
    }

private:
    // Slot 0 maps to SIZE_MAX, so that it is refused like any slot past the end.
    static std::size_t index(int slot) { return static_cast<std::size_t>(slot) - 1; }

    std::array<T, Capacity> slots_{};
};
