// Start-up of kurvinel beside a bare Qt 6 window of the same size, empty and
// with one line of text: each is started in turn (the order turning from
// run to run), with the first-paint
// hook preloaded; the time from the start of the process to the end of its
// first paint, its peak resident memory and the processor time it took up
// to that moment are collected, and their medians and ratios printed. Run it where the program
// would run, e.g. under xvfb-run.
//
// Usage: bench_startup [runs] [other-kurvinel ...]   (default 21 runs)
// Further programs, e.g. an earlier build of kurvinel, join the turn, so that
// a change is measured beside the build without it in the same run.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DefaultRuns = 21;
constexpr double NanosecondsPerMillisecond = 1e6;
constexpr double KiBPerMiB = 1024.0;
constexpr double MillisecondsPerSecond = 1e3;
constexpr double MicrosecondsPerMillisecond = 1e3;

struct Start {
    double firstPaintMs = 0.0;
    double peakMiB = 0.0;
    // The processor time of all its threads up to then, user and system:
    // steadier than the wall clock on a loaded machine.
    double processorMs = 0.0;
};

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * MillisecondsPerSecond +
           static_cast<double>(time.tv_usec) / MicrosecondsPerMillisecond;
}

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the program (with its one argument, if any) with the hook and
// reads its one line.
bool startOnce(const char* program, const char* argument, Start& start) {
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
        execl(program, program, argument, static_cast<char*>(nullptr));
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
    rusage usage{};
    wait4(child, &status, 0, &usage);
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
    start.processorMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Series {
    const char* name;
    const char* program;
    const char* argument;
    std::vector<double> paint = {};
    std::vector<double> peak = {};
    std::vector<double> processor = {};
};

} // namespace

int main(int argc, char** argv) {
    int runs = DefaultRuns;
    if (argc > 1) {
        std::from_chars(argv[1], argv[1] + std::char_traits<char>::length(argv[1]), runs);
    }
    std::vector<Series> series{
        {"kurvinel", KURVINEL_PROGRAM, nullptr},
        {"bare Qt 6 window", KURVINEL_BARE_WINDOW, nullptr},
        {"bare, one text line", KURVINEL_BARE_WINDOW, "--text"},
    };
    for (int other = 2; other < argc; ++other) {
        series.push_back({argv[other], argv[other], nullptr});
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < series.size(); ++k) {
            Series& next = series[(k + static_cast<std::size_t>(run)) % series.size()];
            Start start;
            if (!startOnce(next.program, next.argument, start)) {
                std::fprintf(stderr, "%s gave no first paint (is there a display?)\n", next.name);
                return 1;
            }
            next.paint.push_back(start.firstPaintMs);
            next.peak.push_back(start.peakMiB);
            next.processor.push_back(start.processorMs);
        }
    }
    std::printf("%d runs each, in turn; medians, and kurvinel's ratio to each\n", runs);
    const double paint = median(series.front().paint);
    const double peak = median(series.front().peak);
    const double processor = median(series.front().processor);
    for (const Series& one : series) {
        std::printf("%-20s first paint %7.1f ms (%.2f)   peak RSS %6.1f MiB (%.2f)   "
                    "CPU %6.1f ms (%.2f)\n",
                    one.name, median(one.paint), paint / median(one.paint), median(one.peak),
                    peak / median(one.peak), median(one.processor),
                    processor / median(one.processor));
    }
    return 0;
}
