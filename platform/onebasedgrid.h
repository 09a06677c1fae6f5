#pragma once

#include "platform/onebasedtable.h"

// A table of rows, each a table of columns, both numbered from 1, with real
// capacities: a row or column outside them is refused with std::out_of_range.
template <typename T, int Rows, int Columns> class OneBasedGrid {
public:
    static constexpr int rows() { return Rows; }
    static constexpr int columns() { return Columns; }

    T& at(int row, int column) { return cells_.at(row).at(column); }
    const T& at(int row, int column) const { return cells_.at(row).at(column); }

private:
    OneBasedTable<OneBasedTable<T, Columns>, Rows> cells_;
};
