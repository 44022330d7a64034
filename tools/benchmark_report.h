// The benchmark's verdict on its own figures: which target each measured
// figure meets, as lines of a report. Pure functions of the figures, so the
// verdict can be tested on a table of numbers without timing anything.
#pragma once

#include <string>
#include <vector>

namespace rfbench {

// The program's targets (ms, MB, a ratio): shown beside the figures, never
// enforced by an exit status.
struct Targets {
    double p95 = 16;          // 95th percentile of all opens, ms
    double max = 40;          // the largest open, ms
    double pageRatio = 3;     // slowest page / median page (median opens)
    double typicalRss = 150;  // resident with the typical pages open, MB
    double afterClose = 15;   // resident after closing them all, over idle, MB
    double startupRatio = 1.5; // start-up to the main window / a plain window's of its size
};

// What one run measured. A figure below 0 was not measured.
struct Figures {
    double p95 = -1;
    double max = -1;               // the largest open as timed
    double repeatFilteredMax = -1; // see repeatFilteredMax(); -1: nothing was tried again
    int triedAgain = 0;            // pages whose opens over the max target were tried again
    std::string slowestPage;
    double slowestPageMs = -1;     // the slowest page's median open
    double medianPageMs = -1;      // the median of the pages' median opens
    int typicalPages = 0;
    double typicalRss = -1;
    double closedOverIdle = -1;
    double startupMs = -1;         // main() to the main window's first paint, median
    double peerStartupMs = -1;     // the same for a plain window of the main window's size
};

enum class Verdict { Holds, Missed, None };

// One line of the verdict: a figure by its own name, its value, and the
// target's verdict on it (None: a figure shown for information, judged
// against no target).
struct TargetLine {
    std::string name;
    double value = -1;
    std::string unit;
    double target = -1;
    Verdict verdict = Verdict::None;
    std::string note;
};

// The largest open once every page that was tried again counts with the
// median of its tries instead of its opens over `target`: the largest of
// the opens at or under the target and of those medians.
double repeatFilteredMax(const std::vector<double> &opens, double target, const std::vector<double> &retriedMedians);

// The start-up line of the report: "start-up to the main window  X ms, peer
// Y ms, ratio X/Y" (the ratio only when both were measured).
std::string startupLine(const Figures &figures, int runs);

std::vector<TargetLine> targetLines(const Figures &figures, const Targets &targets = {});

// The lines as the report prints them; "holds" only on a figure that was
// measured and meets its target.
std::string formatTargets(const std::vector<TargetLine> &lines);

} // namespace rfbench
