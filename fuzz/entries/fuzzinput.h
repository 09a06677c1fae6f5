#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

// The bytes of one fuzz input, read front to back as the choices, reals and
// texts a target builds its case from. Past the end every read gives the
// plainest value (choice 0, the real 0, the empty text), so any input, even
// an empty one, is a whole case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size);

    bool atEnd() const { return at_ >= bytes_.size(); }

    // One of count choices, 0 to count - 1 (as many bytes as count needs).
    int choice(int count);
    bool flag() { return choice(2) == 1; }
    // A real of one of four kinds, by a first byte: any bit pattern (eight
    // bytes), a small whole number (one byte), a number of hundredths (two
    // bytes) or one of the edge values a number box or a record meets.
    double real();
    // The same with what no conversion of a text gives (NaN, infinities) read as 0.
    double finiteReal();
    // The text up to the next line break or the end, read as UTF-8.
    QString text();

private:
    std::uint8_t byte();

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};
