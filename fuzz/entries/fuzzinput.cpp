/*
 * Decodes fuzz bytes through one read position that only moves forward, so each value depends on
 * how much the reads before it took. Numbers are built on byte(), which gives 0 past the end,
 * while text() scans the bytes itself up to a line break.
 */
#include "fuzz/entries/fuzzinput.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int RealKinds = 4;
// Has to stay kind 0: past the end choice gives 0, and eight zero bytes then make the real 0.
constexpr int BitPattern = 0;
constexpr int SmallWhole = 1;
constexpr int Hundredths = 2;
constexpr double HundredthsUnit = 100.0;
constexpr int ByteValues = 256;
constexpr int BytesPerReal = 8;
constexpr int BitsPerByte = 8;
constexpr std::uint8_t LineBreak = '\n';

using Limits = std::numeric_limits<double>;

// Where conversions, powers, poles, clamps and capacities change their ways.
constexpr std::array EdgeValues{
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.5,
    2.0,
    0.285,
    1e-11,
    1e-9,
    0.01,
    -0.01,
    std::numbers::pi / 2,
    std::numbers::pi,
    1e5,
    -1e5,
    1e6,
    2147483647.0,
    2147483648.0,
    -2147483649.0,
    1e15,
    1e300,
    Limits::max(),
    -Limits::max(),
    Limits::min(),
    Limits::denorm_min(),
    Limits::infinity(),
    -Limits::infinity(),
    Limits::quiet_NaN(),
};

} // namespace

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

std::uint8_t FuzzInput::byte() {
    return atEnd() ? 0 : bytes_[at_++];
}

int FuzzInput::choice(int count) {
    if (count <= 1) {
        return 0;
    }
    long long value = 0;
    // Takes bytes until they can reach every choice: a count of 300 needs two, and the bytes 1 and
    // 50 give 306 % 300 = 6. A count of 1 or less takes none.
    for (long long reach = 1; reach < count; reach *= ByteValues) {
        value = value * ByteValues + byte();
    }
    return static_cast<int>(value % count);
}

double FuzzInput::real() {
    switch (choice(RealKinds)) {
    case BitPattern: {
        std::uint64_t bits = 0;
        for (int i = 0; i < BytesPerReal; ++i) {
            bits = bits << BitsPerByte | byte();
        }
        return std::bit_cast<double>(bits);
    }
    case SmallWhole:
        return static_cast<std::int8_t>(byte());
    case Hundredths: {
        // Read in a statement of its own because the operands of | have no fixed order. The bytes
        // 0xFF and 0x9C make -100 as a signed 16-bit number, so -1.0.
        const auto high = static_cast<std::uint16_t>(byte() << BitsPerByte);
        return static_cast<std::int16_t>(high | byte()) / HundredthsUnit;
    }
    default:
        return EdgeValues.at(static_cast<std::size_t>(choice(static_cast<int>(EdgeValues.size()))));
    }
}

double FuzzInput::finiteReal() {
    const double value = real();
    return std::isfinite(value) ? value : 0.0;
}

QString FuzzInput::text() {
    const std::size_t from = at_;
    while (!atEnd() && bytes_[at_] != LineBreak) {
        ++at_;
    }
    const QByteArray utf8(reinterpret_cast<const char*>(bytes_.data() + from),
                          static_cast<qsizetype>(at_ - from));
    // Steps over the line break, which is not part of the text; two breaks in a row give an empty
    // text.
    if (!atEnd()) {
        ++at_;
    }
    return QString::fromUtf8(utf8);
}
