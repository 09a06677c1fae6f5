// The libFuzzer side of one target: KURVINEL_FUZZ_ENTRY names its entry point.
#include "fuzz/entries/fuzzentries.h"

#include <QLocale>

// AddressSanitizer keeps freed memory aside to catch a late use; the solves
// free so much that its default share, with what its allocator keeps, would
// carry a long run past libFuzzer's memory limit.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return KURVINEL_FUZZ_ENTRY(data, size);
}
