/*
 * Turns measured benchmark figures into report lines judged against targets, then formats them as
 * fixed-width text. targetLines builds each TargetLine, mostly through judged, where a negative
 * value means not measured and gets no verdict. formatTargets lays the lines out in columns,
 * printing "not measured" for negative values and leaving the target column empty when the target
 * is negative. startupLine reports start-up timing on a line of its own, using the same
 * negative-means-unmeasured rule.
 */
#include "tools/benchmark_report.h"

#include <algorithm>
#include <cstdio>

namespace rfbench {

// Opens over the target are dropped, while every retried median counts whatever its size. The
// result is -1 when nothing is left. For example, opens {40, 90, 300} with target 100 and medians
// {120} give 120.
double repeatFilteredMax(const std::vector<double> &opens, double target, const std::vector<double> &retriedMedians)
{
    double largest = -1;
    for (double ms : opens)
        if (ms <= target)
            largest = std::max(largest, ms);
    for (double ms : retriedMedians)
        largest = std::max(largest, ms);
    return largest;
}

namespace {

// A negative value keeps Verdict::None. Otherwise equality counts as holding, so 250 against a
// target of 250 holds.
TargetLine judged(std::string name, double value, std::string unit, double target, std::string note = {})
{
    TargetLine line{std::move(name), value, std::move(unit), target, Verdict::None, std::move(note)};
    if (value >= 0)
        line.verdict = value <= target ? Verdict::Holds : Verdict::Missed;
    return line;
}

std::string number(double value, const std::string &unit)
{
    char text[64];
    // A unitless value is a ratio and gets two decimals, so 3.456 prints as "3.46". With "ms" it
    // gets one decimal, so it prints as "3.5 ms".
    std::snprintf(text, sizeof text, unit.empty() ? "%.2f" : "%.1f", value);
    return unit.empty() ? std::string(text) : std::string(text) + ' ' + unit;
}

} // namespace

std::vector<TargetLine> targetLines(const Figures &f, const Targets &t)
{
    std::vector<TargetLine> lines;
    lines.push_back(judged("p95 of all opens", f.p95, "ms", t.p95));
    lines.push_back(judged("largest open", f.max, "ms", t.max));
    if (f.repeatFilteredMax >= 0) {
        // Beside the largest open, never instead of it: a page's slow opens
        // replaced by the median of its tries again is not what was timed.
        TargetLine filtered;
        filtered.name = "repeat-filtered max";
        filtered.value = f.repeatFilteredMax;
        filtered.unit = "ms";
        char over[32];
        // %g drops trailing zeros, so a target of 250 prints as "250 ms".
        std::snprintf(over, sizeof over, "%g ms", t.max);
        filtered.note = "the " + std::to_string(f.triedAgain) + " pages over " + over +
                        " counted with the median of their tries again; no target";
        lines.push_back(filtered);
    }
    std::string ratioNote;
    double ratio = -1;
    // The ratio stays -1, meaning not measured with no verdict, unless the slowest page time is
    // known and the median is positive; this also avoids dividing by zero. For example, 900 ms
    // over 150 ms gives 6.
    if (f.slowestPageMs >= 0 && f.medianPageMs > 0) {
        ratio = f.slowestPageMs / f.medianPageMs;
        ratioNote = f.slowestPage + ' ' + number(f.slowestPageMs, "ms") + ", median page " +
                    number(f.medianPageMs, "ms");
    }
    lines.push_back(judged("slowest page / median page", ratio, "", t.pageRatio, ratioNote));
    lines.push_back(judged(std::to_string(f.typicalPages) + " pages open", f.typicalRss, "MB", t.typicalRss));
    lines.push_back(judged("closed, over idle", f.closedOverIdle, "MB", t.afterClose));
    // The same guard applies to start-up: the ratio and its note are only built when the peer time
    // is positive.
    const bool startupMeasured = f.startupMs >= 0 && f.peerStartupMs > 0;
    lines.push_back(judged("start-up / plain window", startupMeasured ? f.startupMs / f.peerStartupMs : -1, "",
                           t.startupRatio,
                           startupMeasured ? number(f.startupMs, "ms") + ", peer " + number(f.peerStartupMs, "ms")
                                           : std::string()));
    return lines;
}

std::string startupLine(const Figures &f, int runs)
{
    // A negative start-up time means not measured. A missing peer still prints the own time but no
    // ratio.
    if (f.startupMs < 0)
        return "start-up to the main window  not measured";
    std::string line = "start-up to the main window  " + number(f.startupMs, "ms");
    if (f.peerStartupMs > 0) {
        line += ", peer " + number(f.peerStartupMs, "ms") + ", ratio " + number(f.startupMs / f.peerStartupMs, "");
    } else {
        line += ", peer not measured";
    }
    return line + " (medians of " + std::to_string(runs) + " processes each, interleaved)";
}

std::string formatTargets(const std::vector<TargetLine> &lines)
{
    std::string out;
    char text[256];
    for (const TargetLine &l : lines) {
        // A ratio has no unit: padded so that its digits stand under the others'.
        const std::string value = l.value < 0 ? std::string("not measured")
                                  : l.unit.empty() ? number(l.value, l.unit) + "   "
                                                   : number(l.value, l.unit);
        std::string target;
        if (l.target >= 0) {
            char t[48];
            std::snprintf(t, sizeof t, "<= %g%s%s", l.target, l.unit.empty() ? "" : " ", l.unit.c_str());
            target = t;
        }
        const char *verdict = l.verdict == Verdict::Holds ? "holds" : l.verdict == Verdict::Missed ? "MISSED" : "";
        // Columns are name (28, left-aligned), value (12, right-aligned), target (10) and verdict
        // (6). Longer fields push later columns right rather than being cut, though snprintf
        // truncates anything past 255 characters.
        std::snprintf(text, sizeof text, "  %-28s %12s  %-10s %-6s", l.name.c_str(), value.c_str(), target.c_str(),
                      verdict);
        std::string line = text;
        if (!l.note.empty())
            line += " (" + l.note + ')';
        // Empty target and verdict columns leave trailing padding, which is stripped so each line
        // ends at its last word.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
    }
    return out;
}

} // namespace rfbench
