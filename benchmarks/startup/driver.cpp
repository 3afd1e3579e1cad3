// Times the program's start against an empty Qt window, as whole processes, in one run:
//   bench_startup [RUNS]
// prints each one's median wall time and peak memory, and their ratio and difference.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds;
    long peakKilobytes;
};

Run RunOnce(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", path.c_str());
        std::exit(1);
    }
    return {seconds, usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    const std::string folder = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1);
    const std::string program = folder + "bench_startup_program";
    const std::string empty = folder + "bench_startup_empty";
    const std::string text = folder + "bench_startup_text";

    RunOnce(program);  // warm the caches for both
    RunOnce(empty);
    RunOnce(text);
    std::vector<double> programTimes, emptyTimes, textTimes;
    std::vector<long> programPeaks, emptyPeaks, textPeaks;
    for (int i = 0; i < runs; ++i) {
        const Run a = RunOnce(program);
        const Run b = RunOnce(empty);
        const Run c = RunOnce(text);
        programTimes.push_back(a.seconds);
        programPeaks.push_back(a.peakKilobytes);
        emptyTimes.push_back(b.seconds);
        emptyPeaks.push_back(b.peakKilobytes);
        textTimes.push_back(c.seconds);
        textPeaks.push_back(c.peakKilobytes);
    }
    const double programMedian = Median(programTimes), emptyMedian = Median(emptyTimes);
    const long programPeak = Median(programPeaks), emptyPeak = Median(emptyPeaks);
    std::printf("runs: %d each, platform %s\n", runs, getenv("QT_QPA_PLATFORM"));
    std::printf("program start: median %.1f ms, peak memory %.1f MB\n", programMedian * 1e3, programPeak / 1024.0);
    std::printf("empty window:  median %.1f ms, peak memory %.1f MB\n", emptyMedian * 1e3, emptyPeak / 1024.0);
    std::printf("one line of text: median %.1f ms, peak memory %.1f MB (the system's fonts started)\n",
                Median(textTimes) * 1e3, Median(textPeaks) / 1024.0);
    std::printf("ratio of medians: %.2f (goal within 1.5); against the window with text: %.2f\n",
                programMedian / emptyMedian, programMedian / Median(textTimes));
    std::printf("peak memory above the empty window: %.1f MB (goal within 30 MB)\n",
                (programPeak - emptyPeak) / 1024.0);
    return 0;
}
