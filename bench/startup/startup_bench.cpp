// Start-up of kurvinel beside a bare Qt 6 window of the same size: each is
// started in turn (the one going first alternating), with the first-paint
// hook preloaded; the time from the start of the process to the end of its
// first paint and its peak resident memory at that moment are collected,
// and their medians and ratios printed. Run it where the program would run,
// e.g. under xvfb-run.
//
// Usage: bench_startup [runs]   (default 21)

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DefaultRuns = 21;
constexpr double NanosecondsPerMillisecond = 1e6;
constexpr double KiBPerMiB = 1024.0;

struct Start {
    double firstPaintMs = 0.0;
    double peakMiB = 0.0;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program with the hook and reads its one line.
bool startOnce(const char* program, Start& start) {
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    const long long begun = monotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        setenv("LD_PRELOAD", KURVINEL_FIRST_PAINT_HOOK, 1);
        execl(program, program, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(output[1]);
    std::string line;
    char buffer[256];
    ssize_t read = 0;
    while ((read = ::read(output[0], buffer, sizeof buffer)) > 0) {
        line.append(buffer, static_cast<std::size_t>(read));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long painted = 0;
    long peakKiB = 0;
    const char* end = line.data() + line.size();
    const auto first = std::from_chars(line.data(), end, painted);
    if (first.ec != std::errc() || first.ptr == end) {
        return false;
    }
    if (std::from_chars(first.ptr + 1, end, peakKiB).ec != std::errc()) {
        return false;
    }
    start.firstPaintMs = static_cast<double>(painted - begun) / NanosecondsPerMillisecond;
    start.peakMiB = static_cast<double>(peakKiB) / KiBPerMiB;
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    const char* name;
    const char* program;
    std::vector<double> paint;
    std::vector<double> peak;
};

} // namespace

int main(int argc, char** argv) {
    int runs = DefaultRuns;
    if (argc > 1) {
        std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), runs);
    }
    Series kurvinel{"kurvinel", KURVINEL_PROGRAM, {}, {}};
    Series bare{"bare Qt 6 window", KURVINEL_BARE_WINDOW, {}, {}};
    for (int run = 0; run < runs; ++run) {
        for (Series* series : run % 2 == 0 ? std::vector<Series*>{&kurvinel, &bare}
                                           : std::vector<Series*>{&bare, &kurvinel}) {
            Start start;
            if (!startOnce(series->program, start)) {
                std::fprintf(stderr, "%s gave no first paint (is there a display?)\n",
                             series->name);
                return 1;
            }
            series->paint.push_back(start.firstPaintMs);
            series->peak.push_back(start.peakMiB);
        }
    }
    std::printf("%d runs each, alternating; medians\n", runs);
    for (const Series* series : {&kurvinel, &bare}) {
        std::printf("%-18s first paint %7.1f ms   peak RSS %6.1f MiB\n", series->name,
                    median(series->paint), median(series->peak));
    }
    std::printf("ratio              first paint %7.2f      peak RSS %6.2f\n",
                median(kurvinel.paint) / median(bare.paint),
                median(kurvinel.peak) / median(bare.peak));
    return 0;
}
