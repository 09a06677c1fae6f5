#pragma once

#include "roots/bisection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// The search for a root that really is one inside a stretch of x where the
// graph lies on the axis row: used where the bracket of a scan would give a
// number that is no root (a flat crossing, a touching point, a graph that only
// comes near the axis). f gives NaN where it has no value; such points are
// left out.
//
// The stretch is sampled at evenly spaced points. An exact zero is the root;
// otherwise the first change of sign is halved down by the bisection rule and
// accepted unless the value grows there (a pole changes sign too); otherwise
// the smallest |f| is narrowed down, and a touching point is accepted when
// |f| there counts as zero: within TouchTolerance of it, or by the caller's own
// test of a negligible value. Nothing found: no root.
namespace TrueRoot {

constexpr double TouchTolerance = 1e-9;
constexpr int NarrowingSteps = 200;

namespace detail {

// The smallest |f| between a and b by golden-section narrowing; an exact
// zero or a change of sign met on the way ends it at a root.
template <typename Function, typename Negligible>
std::optional<double> narrowTouch(Function& f, double a, double b, Negligible& negligible) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = f(c);
    double fd = f(d);
    for (int step = 0; step < NarrowingSteps && c < d; ++step) {
        if (fc == 0) {
            return c;
        }
        if (fd == 0) {
            return d;
        }
        if (Bisection::signsDiffer(fc, fd)) {
            return Bisection::solve(f, c, d);
        }
        if (!(std::abs(fc) >= std::abs(fd))) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    const double best = std::abs(fc) <= std::abs(fd) ? c : d;
    const double value = f(best);
    if (std::isfinite(value) && negligible(best, value)) {
        return best;
    }
    return std::nullopt;
}

} // namespace detail

// A root of f within [from, to], looked for at samples + 1 evenly spaced
// points; negligible(x, value) tells whether the finite value of f at x, the
// least |f| found, counts as zero there.
template <typename Function, typename Negligible>
std::optional<double> find(Function&& f, double from, double to, int samples,
                           Negligible&& negligible) {
    if (samples < 1 || !(from <= to)) {
        return std::nullopt;
    }
    const double width = to - from;
    auto at = [&](int i) { return i == samples ? to : from + width * i / samples; };

    double previousX = at(0);
    double previous = f(previousX);
    if (previous == 0) {
        return previousX;
    }
    double bestX = previousX;
    double best =
        std::isfinite(previous) ? std::abs(previous) : std::numeric_limits<double>::infinity();
    int bestIndex = 0;
    for (int i = 1; i <= samples; ++i) {
        const double x = at(i);
        const double value = f(x);
        if (value == 0) {
            return x;
        }
        if (std::isfinite(value) && std::isfinite(previous) &&
            Bisection::signsDiffer(previous, value)) {
            const double root = Bisection::solve(f, previousX, x);
            const double there = f(root);
            if (std::isfinite(there) &&
                std::abs(there) <= std::max(std::abs(previous), std::abs(value))) {
                return root;
            }
        }
        if (std::isfinite(value) && std::abs(value) < best) {
            best = std::abs(value);
            bestX = x;
            bestIndex = i;
        }
        previousX = x;
        previous = value;
    }
    if (!std::isfinite(best)) {
        return std::nullopt;
    }
    const double left = bestIndex > 0 ? at(bestIndex - 1) : bestX;
    const double right = bestIndex < samples ? at(bestIndex + 1) : bestX;
    return detail::narrowTouch(f, left, right, negligible);
}

// The same, a touching point counting as a root when |f| is within TouchTolerance.
template <typename Function>
std::optional<double> find(Function&& f, double from, double to, int samples) {
    return find(f, from, to, samples,
                [](double, double value) { return std::abs(value) <= TouchTolerance; });
}

} // namespace TrueRoot
