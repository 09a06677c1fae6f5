#include "fuzz/entries/fuzzcheck.h"
#include "fuzz/entries/fuzzentries.h"
#include "notation/linereading.h"
#include "notation/linerefusal.h"
#include "notation/linewriter.h"

#include <QString>

#include <optional>

namespace {

// A refusal points at a character of the line or just past its end, and says what.
void checkRefusal(const LineRefusal& refusal, const QString& line) {
    FuzzCheck::require(!refusal.reason().isEmpty(), "a refusal says what was wrong");
    FuzzCheck::require(refusal.position() >= 1 && refusal.position() <= line.size() + 1,
                       "a refusal points into the line");
}

// The line read as one tab's equation and written out, or nothing when refused.
template <typename Read, typename Write>
std::optional<QString> rewritten(const QString& line, Read read, Write write) {
    try {
        return write(read(line));
    } catch (const LineRefusal& refusal) {
        checkRefusal(refusal, line);
        return std::nullopt;
    }
}

// What a line reads as writes out a line that reads as the same equation:
// written again, it is the same text.
template <typename Read, typename Write>
void checkTab(const QString& line, Read read, Write write) {
    const std::optional<QString> written = rewritten(line, read, write);
    if (!written) {
        return;
    }
    const std::optional<QString> again = rewritten(*written, read, write);
    FuzzCheck::require(again.has_value(), "a written equation reads back");
    FuzzCheck::require(*again == *written, "a written equation writes back the same");
}

} // namespace

int kurvinelFuzzLine(const std::uint8_t* data, std::size_t size) {
    const QString line =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkTab(line, LineReading::algebraic, LineWriter::algebraic);
    checkTab(line, LineReading::trig, LineWriter::trig);
    return 0;
}
