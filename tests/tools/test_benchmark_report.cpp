// The benchmark's verdict: every target is judged on the figure as measured,
// and "holds" is never said of a figure that was not.
#include "tools/benchmark_report.h"

#include <cctype>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

using rfbench::Figures;
using rfbench::TargetLine;
using rfbench::Verdict;

namespace {

const TargetLine *lineNamed(const std::vector<TargetLine> &lines, const std::string &name)
{
    for (const TargetLine &l : lines)
        if (l.name == name)
            return &l;
    return nullptr;
}

std::string printedLine(const std::vector<TargetLine> &lines, const std::string &name)
{
    std::istringstream text(rfbench::formatTargets(lines));
    for (std::string line; std::getline(text, line);)
        if (line.find(name) != std::string::npos)
            return line;
    return {};
}

// A case's name in the test list: its description, in the letters, digits
// and underscores a test name may hold.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case> &info)
{
    std::string name;
    for (const char *c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

struct VerdictCase {
    const char *what;
    double max, filtered;   // the largest open, the repeat-filtered max
    double slowest, median; // the slowest and the median page
    Verdict maxVerdict, ratioVerdict;
};

void PrintTo(const VerdictCase &c, std::ostream *os) { *os << c.what; }

class BenchmarkVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(BenchmarkVerdict, JudgesTheFigureAsMeasured)
{
    const VerdictCase &c = GetParam();
    Figures f;
    f.p95 = 10;
    f.max = c.max;
    f.repeatFilteredMax = c.filtered;
    f.triedAgain = c.filtered >= 0 ? 2 : 0;
    f.slowestPage = "Form212";
    f.slowestPageMs = c.slowest;
    f.medianPageMs = c.median;
    f.typicalPages = 20;
    f.typicalRss = 120;
    f.closedOverIdle = 4;
    const std::vector<TargetLine> lines = rfbench::targetLines(f);

    const TargetLine *largest = lineNamed(lines, "largest open");
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->verdict, c.maxVerdict) << c.what;
    if (c.max >= 0) {
        EXPECT_EQ(largest->value, c.max) << c.what;
    }
    const std::string printedMax = printedLine(lines, "largest open");
    EXPECT_EQ(printedMax.find("holds") != std::string::npos, c.maxVerdict == Verdict::Holds) << printedMax;
    EXPECT_EQ(printedMax.find("MISSED") != std::string::npos, c.maxVerdict == Verdict::Missed) << printedMax;

    // The repeat-filtered figure stands beside it under its own name, and
    // no target is judged on it.
    const TargetLine *filtered = lineNamed(lines, "repeat-filtered max");
    EXPECT_EQ(filtered != nullptr, c.filtered >= 0) << c.what;
    if (filtered) {
        EXPECT_EQ(filtered->value, c.filtered);
        EXPECT_EQ(filtered->verdict, Verdict::None);
        const std::string printed = printedLine(lines, "repeat-filtered max");
        EXPECT_EQ(printed.find("holds"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("MISSED"), std::string::npos) << printed;
    }

    const TargetLine *ratio = lineNamed(lines, "slowest page / median page");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->verdict, c.ratioVerdict) << c.what;
    const std::string printedRatio = printedLine(lines, "slowest page / median page");
    EXPECT_EQ(printedRatio.find("holds") != std::string::npos, c.ratioVerdict == Verdict::Holds) << printedRatio;
}

INSTANTIATE_TEST_SUITE_P(Report, BenchmarkVerdict, testing::Values(
    VerdictCase{"all opens under the target", 35, -1, 9, 4.2, Verdict::Holds, Verdict::Holds},
    VerdictCase{"largest open on the target", 40, -1, 12.6, 4.2, Verdict::Holds, Verdict::Holds},
    // a slow open that did not repeat: the target is still missed
    VerdictCase{"single slow open", 69.1, 12, 9, 4.2, Verdict::Missed, Verdict::Holds},
    VerdictCase{"slow again", 109, 55, 19.2, 4.2, Verdict::Missed, Verdict::Missed},
    VerdictCase{"slowest page just over 3x", 20, -1, 12.7, 4.2, Verdict::Holds, Verdict::Missed},
    // nothing timed: no verdict at all
    VerdictCase{"not measured", -1, -1, -1, -1, Verdict::None, Verdict::None}),
    caseName<BenchmarkVerdict::ParamType>);

TEST(BenchmarkVerdict, SaysNotMeasuredAndNoVerdictOfAMissingFigure)
{
    Figures f;   // nothing measured
    const std::vector<TargetLine> lines = rfbench::targetLines(f);
    for (const TargetLine &l : lines)
        EXPECT_EQ(l.verdict, Verdict::None) << l.name;
    const std::string text = rfbench::formatTargets(lines);
    EXPECT_EQ(text.find("holds"), std::string::npos) << text;
    EXPECT_NE(text.find("not measured"), std::string::npos) << text;
}

struct FilterCase {
    const char *what;
    std::vector<double> opens;
    std::vector<double> retried;
    double expected;
};

void PrintTo(const FilterCase &c, std::ostream *os) { *os << c.what; }

class RepeatFilteredMax : public testing::TestWithParam<FilterCase> {};

TEST_P(RepeatFilteredMax, ReplacesOnlyTheOpensOverTheTarget)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(rfbench::repeatFilteredMax(c.opens, 40, c.retried), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Report, RepeatFilteredMax, testing::Values(
    FilterCase{"nothing over the target", {3, 12, 38}, {}, 38},
    FilterCase{"the slow opens did not repeat", {3, 69, 12, 41}, {11, 8}, 12},
    FilterCase{"slow again: the median counts", {3, 69, 12}, {45}, 45},
    FilterCase{"the target itself is not over it", {40, 40.5}, {7}, 40}),
    caseName<RepeatFilteredMax::ParamType>);

struct StartupCase {
    const char *what;
    double program, peer;   // medians in ms; below 0: not measured
    Verdict verdict;
    const char *printed;    // the report's start-up line
};

void PrintTo(const StartupCase &c, std::ostream *os) { *os << c.what; }

class StartupAgainstPeer : public testing::TestWithParam<StartupCase> {};

// The start-up is judged as a ratio to its floor, a plain window of the main
// window's size timed in the same run: within one and a half times it, and
// only when both were measured.
TEST_P(StartupAgainstPeer, JudgesTheRatioOfTheSameRun)
{
    const StartupCase &c = GetParam();
    Figures f;
    f.startupMs = c.program;
    f.peerStartupMs = c.peer;
    const std::vector<TargetLine> lines = rfbench::targetLines(f);
    const TargetLine *ratio = lineNamed(lines, "start-up / plain window");
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->verdict, c.verdict);
    const std::string printed = printedLine(lines, "start-up / plain window");
    EXPECT_EQ(printed.find("holds") != std::string::npos, c.verdict == Verdict::Holds) << printed;
    EXPECT_EQ(printed.find("MISSED") != std::string::npos, c.verdict == Verdict::Missed) << printed;
    EXPECT_EQ(rfbench::startupLine(f, 5), c.printed);
}

INSTANTIATE_TEST_SUITE_P(Report, StartupAgainstPeer, testing::Values(
    StartupCase{"well within the floor's time and a half", 56, 40, Verdict::Holds,
                "start-up to the main window  56.0 ms, peer 40.0 ms, ratio 1.40 (medians of 5 processes each, interleaved)"},
    StartupCase{"exactly the floor's time and a half", 60, 40, Verdict::Holds,
                "start-up to the main window  60.0 ms, peer 40.0 ms, ratio 1.50 (medians of 5 processes each, interleaved)"},
    StartupCase{"over the floor's time and a half", 64, 40, Verdict::Missed,
                "start-up to the main window  64.0 ms, peer 40.0 ms, ratio 1.60 (medians of 5 processes each, interleaved)"},
    // the ratio as measured, not as printed
    StartupCase{"a hair over, printed as the target", 60.1, 40, Verdict::Missed,
                "start-up to the main window  60.1 ms, peer 40.0 ms, ratio 1.50 (medians of 5 processes each, interleaved)"},
    StartupCase{"no peer: no ratio, no verdict", 55, -1, Verdict::None,
                "start-up to the main window  55.0 ms, peer not measured (medians of 5 processes each, interleaved)"},
    StartupCase{"nothing measured", -1, -1, Verdict::None, "start-up to the main window  not measured"}),
    caseName<StartupAgainstPeer::ParamType>);

} // namespace
