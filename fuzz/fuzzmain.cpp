// The libFuzzer side of one target: KURVINEL_FUZZ_ENTRY names its entry point.
#include "fuzz/entries/fuzzentries.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return KURVINEL_FUZZ_ENTRY(data, size);
}
