#pragma once

#include <optional>
#include <vector>

// What a trigonometric graph leaves on the field, enough to draw it again:
// from the leftmost column drawn, column by column, the offset of its point
// from the origin row (upwards), or none where the point is undefined.
struct TrigTrace {
    int firstOffset = 0;
    std::vector<std::optional<int>> rows;

    bool operator==(const TrigTrace&) const = default;
};
