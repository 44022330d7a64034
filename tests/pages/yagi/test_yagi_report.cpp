// The reference-design reports of the Yagi report page: the length scaling,
// the worked examples of every design through the page's own procedures,
// and the exact text of the reports.
#include "pages/yagi/Form25.h"
#include "pages/yagi/yagi_report.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Procedure = void (Form25::*)(double, double, double);

enum Part { Summary, Positions, Lengths };

// One shown value: the line of a label (0 = first) and what follows its
// fixed text.
struct Shown {
    Part part;
    int line;
    const char *value;
};

struct DesignCase {
    const char *name;
    Procedure procedure;
    double f, d, c;
    std::vector<Shown> shown;
};

class YagiReportTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }

    // Runs a design procedure on the open page and returns its three labels'
    // lines.
    static std::array<QStringList, 3> run(Procedure p, double f, double d, double c)
    {
        auto &page = rf::pages().get<Form25>();
        page.show();
        rf::dispatch([&] { (page.*p)(f, d, c); });
        PageDriver drv("Form25", false);
        std::array<QStringList, 3> out;
        const char *labels[] = {"Label1", "Label2", "Label3"};
        for (int i = 0; i < 3; ++i)
            out[i] = drv.caption(u(labels[i])).split(QStringLiteral("\r\n"));
        return out;
    }
    static void expectShown(const DesignCase &c)
    {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.f));
        const auto labels = run(c.procedure, c.f, c.d, c.c);
        for (const Shown &s : c.shown) {
            const QStringList &lines = labels[s.part];
            ASSERT_LT(s.line, lines.size()) << "part " << s.part;
            EXPECT_EQ(lines[s.line].section(QStringLiteral("= "), -1).toStdString(), s.value)
                << "part " << s.part << " line " << s.line;
        }
    }
};

// With the reference frequency and diameter the scaling gives back the
// reference length, for thin and thick elements alike.
TEST(YagiReportScaling, L2KeepsTheReferenceAtItsOwnFrequencyAndDiameter)
{
    const struct {
        double f0, d0, L0;
    } cases[] = {{144.725, 17.6, 0.9982}, {50.1, 12.7, 2.921}, {144.1, 4.7625, 0.8715375}, {432, 2, 0.33}, {14.2, 30, 10.3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.L0);
        EXPECT_NEAR(Form25::L2(c.f0, c.f0, c.d0, c.d0, c.L0), c.L0, 1e-12);
    }
    // The shortening factor of the four-element design's dipole.
    EXPECT_NEAR(Form25::kBrenquil(0.01), 0.991 - 0.849 * std::pow(0.01, 0.45), 1e-15);
}

TEST_F(YagiReportTest, WorkedExamplesTwoToFourElements)
{
    const DesignCase cases[] = {
        {"y02", &Form25::y02, 144.3, 5, 0,
         {{Summary, 1, "2.08 m"}, {Summary, 2, "2"}, {Summary, 3, "41.55 cm"}, {Summary, 4, "4.26 dbd"},
          {Summary, 5, "50.7 Ω"}, {Positions, 0, "-41.55 cm"}, {Positions, 1, "0 cm"},
          {Lengths, 0, "101.03 cm"}, {Lengths, 1, "93.99 cm"}}},
        // At its own frequency and diameter every length is the reference.
        {"y04", &Form25::y04, 50.1, 12.7, 0,
         {{Summary, 1, "5.98 m"}, {Summary, 3, "239.36 cm"}, {Lengths, 0, "292.1 cm"}, {Lengths, 2, "275.91 cm"}}},
        // The correction goes on every length, not on the positions.
        {"y04", &Form25::y04, 144.3, 5, 0.7,
         {{Lengths, 0, "102.06 cm"}, {Lengths, 1, "97.32 cm"}, {Lengths, 2, "96.3 cm"}, {Positions, 0, "-41.55 cm"},
          {Positions, 2, "41.55 cm"}}},
        // Every element but the dipole rescaled from 144.725 MHz; the dipole
        // a shortened half wave of the user's diameter.
        {"y065", &Form25::y065, 432, 5, 0,
         {{Lengths, 0, "35.48 cm"}, {Lengths, 1, "31.19 cm"}, {Lengths, 2, "30.93 cm"}, {Lengths, 3, "29.43 cm"}}},
        {"y065", &Form25::y065, 432, 5, 0.7, {{Lengths, 1, "31.89 cm"}, {Positions, 3, "31.23 cm"}}},
    };
    for (const DesignCase &c : cases)
        expectShown(c);
}

// The reports letter for letter: the line texts (Greek and Latin capitals
// as they stand), their order and count, the masks, the last lines.
TEST_F(YagiReportTest, ReportTextsTwoToFourElements)
{
    const struct {
        const char *name;
        Procedure procedure;
        double f, d;
        QStringList summary, positions, lengths;
    } cases[] = {
        {"y02", &Form25::y02, 144.3, 5,
         {u("  Συχνοτητα    f = 144.3 MHz."), u("   Μηκος κύματος       λ = 2.08 m"), u("   Πληθος στοιχειων Ν = 2"),
          u("   Ολικο μηκος δοκου s =0.2λ= 41.55 cm"), u("   Απολαβη G = 4.26 dbd"),
          u("   Αντισταση εισοδου κεραιας Rin = 50.7 Ω"), u("   Αλλη σχεδιαση ")},
         {u("  Θεση ανακλαστηρα s0 = -41.55 cm"), u("   Θεση διπολου στην δοκο = 0 cm")},
         {u("  Μηκος ανακλαστηρα   Α = 101.03 cm"), u("   Μηκος διπολου              Δ = 93.99 cm")}},
        {"y04", &Form25::y04, 144.3, 5,
         {u("  Συχνοτητα    f = 144.3 MHz."), u("   Μηκος κύματος       λ = 2.08 m"), u("   Πληθος στοιχειων Ν = 3"),
          u("   Ολικο μηκος δοκου s =0.4λ= 83.1 cm"), u("   Απολαβη G = 7.51 dbd"),
          u("   Αντισταση εισοδου κεραιας Rin = 11.5 Ω"), u("   Σχεδιαση κατα ΝΒS")},
         {u("  Θεση ανακλαστηρα s0 = -41.55 cm"), u("   Θεση διπολου στην δοκο = 0 cm"),
          u("   Θεση κατευθυντηρα s1 = 41.55 cm")},
         {u("  Μηκος ανακλαστηρα   Α = 101.36 cm"), u("   Μηκος διπολου              Δ = 96.62 cm"),
          u("   Μηκος κατευθυντηρα Κ1 = 95.6 cm")}},
        {"y065", &Form25::y065, 144.725, 5,
         {u("  Συχνοτητα    f = 144.725 MHz."), u("   Μηκος κύματος       λ = 2.07 m"),
          u("   Πληθος στοιχειων Ν = 4"), u("   Ολικο μηκος δοκου s =0.65λ= 134.65 cm"),
          u("   Απολαβη G = 8.06 dbd"), u("   Αντισταση εισοδου κεραιας Rin = 24.9 Ω"), u("   Αλλη σχεδιαση ")},
         {u("  Θεση ανακλαστηρα s0 = -41.43 cm"), u("   Θεση διπολου στην δοκο = 0 cm"),
          u("   Θεση κατευθυντηρα s1 = 41.43 cm"), u("   Θεση κατευθυντηρα s2 = 93.22 cm")},
         {u("  Μηκος ανακλαστηρα   Α = 105.27 cm"), u("   Μηκος διπολου              Δ = 96.8 cm"),
          u("   Μηκος κατευθυντηρα Κ1 = 94.64 cm"), u("   Μηκος κατευθυντηρα Κ2 = 91.01 cm")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto labels = run(c.procedure, c.f, c.d, 0);
        EXPECT_EQ(labels[0], c.summary);
        EXPECT_EQ(labels[1], c.positions);
        EXPECT_EQ(labels[2], c.lengths);
        EXPECT_EQ(rf::pages().get<Form25>().elementCount(), labels[1].size());
    }
}


// The examples of the designs for 5 to 17 elements. Summary lines: 0 f,
// 1 λ, 2 N, 3 boom, 4 G, 5 E/O (where listed), then Rin; position line 1 + i
// and length line 1 + i are director i's.
TEST_F(YagiReportTest, WorkedExamplesFiveToSeventeenElements)
{
    const DesignCase cases[] = {
        {"y08", &Form25::y08, 144.1, 4.7625, 0,
         {{Lengths, 0, "101.6 cm"}, {Lengths, 2, "93.66 cm"}, {Lengths, 3, "93.19 cm"}, {Lengths, 4, "93.66 cm"},
          {Positions, 0, "-41.61 cm"}, {Positions, 2, "41.61 cm"}, {Positions, 3, "83.22 cm"},
          {Positions, 4, "124.83 cm"}, {Summary, 3, "166.44 cm"}}},
        {"y08", &Form25::y08, 432, 4.7625, 0,
         {{Lengths, 0, "33.68 cm"}, {Lengths, 1, "31.74 cm"}, {Lengths, 2, "30.36 cm"}, {Lengths, 3, "30.17 cm"},
          {Positions, 0, "-13.88 cm"}, {Summary, 3, "55.52 cm"}}},
        {"y12", &Form25::y12, 144.1, 4.7625, 0,
         {{Positions, 2, "52.01 cm"}, {Positions, 3, "104.02 cm"}, {Positions, 4, "156.04 cm"},
          {Positions, 5, "208.05 cm"}, {Summary, 3, "249.66 cm"}}},
        {"yn7", &Form25::yn7, 144.3, 5, 0,
         {{Lengths, 0, "102.4 cm"}, {Lengths, 2, "96.9 cm"}, {Lengths, 3, "94.3 cm"}, {Lengths, 4, "92.3 cm"},
          {Lengths, 5, "89.5 cm"}, {Lengths, 6, "87.3 cm"}, {Lengths, 1, "100.51 cm"}, {Positions, 0, "-48.8 cm"},
          {Positions, 2, "17.5 cm"}, {Positions, 6, "278.6 cm"}, {Summary, 3, "327.4 cm"}}},
        // The dipole at its reference diameter: its reference length, the
        // mask keeping the point.
        {"yn7", &Form25::yn7, 144.3, 10, 0, {{Lengths, 1, "100. cm"}}},
        {"yn9", &Form25::yn9, 432, 5, 0,
         {{Lengths, 0, "33.66 cm"}, {Lengths, 1, "33.2 cm"}, {Lengths, 2, "31.29 cm"}, {Lengths, 8, "27.8 cm"},
          {Positions, 0, "-16.53 cm"}, {Positions, 8, "133.44 cm"}, {Summary, 3, "149.98 cm"}}},
        {"yn10", &Form25::yn10, 144.3, 5, 0, {{Positions, 0, "-27.1 cm"}, {Summary, 3, "539.2 cm"}}},
        {"yn11", &Form25::yn11, 144.3, 5, 0,
         {{Lengths, 1, "100.17 cm"}, {Positions, 0, "-51.6 cm"}, {Positions, 10, "580.9 cm"},
          {Summary, 3, "632.5 cm"}}},
        {"yn11", &Form25::yn11, 144.3, 10, 0, {{Lengths, 1, "99.6 cm"}}},
        {"yn11", &Form25::yn11, 432, 5, 0, {{Lengths, 9, "27.44 cm"}, {Lengths, 10, "27.05 cm"}, {Summary, 3, "211.27 cm"}}},
        {"y22", &Form25::y22, 144.1, 4.7625, 0,
         {{Positions, 0, "-41.61 cm"}, {Positions, 2, "41.61 cm"}, {Positions, 3, "83.22 cm"},
          {Positions, 4, "124.83 cm"}, {Positions, 5, "166.44 cm"}, {Positions, 6, "208.05 cm"},
          {Positions, 7, "249.66 cm"}, {Positions, 8, "291.27 cm"}, {Positions, 9, "332.88 cm"},
          {Positions, 10, "374.49 cm"}, {Positions, 11, "416.1 cm"}, {Summary, 3, "457.71 cm"},
          {Summary, 5, "20.6 Ω"}}},
        {"yn13", &Form25::yn13, 144.3, 5, 0, {{Positions, 0, "-40.3 cm"}, {Positions, 12, "774.7 cm"}, {Summary, 3, "815. cm"}}},
        {"yn14", &Form25::yn14, 144.3, 5, 0, {{Positions, 0, "-39.1 cm"}, {Positions, 13, "870.9 cm"}, {Summary, 3, "910. cm"}}},
        {"y42", &Form25::y42, 144.1, 4.7625, 0,
         {{Lengths, 0, "100.01 cm"}, {Lengths, 2, "92.87 cm"}, {Lengths, 3, "92.87 cm"}, {Positions, 14, "833.03 cm"},
          {Summary, 3, "874.64 cm"}}},
        {"y42", &Form25::y42, 432, 4.7625, 0,
         {{Lengths, 2, "30.04 cm"}, {Lengths, 3, "30.04 cm"}, {Lengths, 0, "33.01 cm"}, {Summary, 3, "291.75 cm"}}},
        {"yn16", &Form25::yn16, 144.3, 5, 0, {{Positions, 0, "-45.9 cm"}, {Positions, 15, "1082.1 cm"}, {Lengths, 1, "98.44 cm"}}},
        {"yn16", &Form25::yn16, 144.3, 10, 0, {{Lengths, 1, "97.6 cm"}}},
        {"yn16", &Form25::yn16, 432, 5, 0,
         {{Lengths, 0, "33.83 cm"}, {Lengths, 1, "32.39 cm"}, {Lengths, 15, "25.84 cm"}, {Positions, 15, "361.45 cm"},
          {Summary, 3, "376.78 cm"}, {Summary, 6, "μ.δ"}}},
        // The dipole of y32 is 0.9699325 m (y42's 0.9699625 m shows 97. cm).
        {"y32", &Form25::y32, 144.1, 4.7625, 0,
         {{Lengths, 0, "101.6 cm"}, {Lengths, 1, "96.99 cm"}, {Lengths, 8, "87.15 cm"}, {Lengths, 12, "87.15 cm"},
          {Lengths, 16, "87.15 cm"}, {Positions, 16, "624.15 cm"}, {Summary, 3, "665.76 cm"}}},
        {"y42", &Form25::y42, 144.1, 4.7625, 0, {{Lengths, 1, "97. cm"}}},
        {"y32", &Form25::y32, 432, 4.7625, 0,
         {{Lengths, 0, "33.68 cm"}, {Lengths, 16, "27.74 cm"}, {Positions, 16, "208.19 cm"}, {Summary, 3, "222.07 cm"}}},
    };
    for (const DesignCase &c : cases)
        expectShown(c);
}

// The shape of every report: N lines of positions and of lengths with the
// director texts (a Greek Κ up to director 3, a Latin K from 4), the E/O
// line only where the design lists it, the boom-line and last-line texts as
// they stand, the Rin line with its unit or "μ.δ" alone.
TEST_F(YagiReportTest, ReportShapeOfEveryDesign)
{
    const char *const other = "   Αλλη σχεδιαση ";        // Greek Α
    const char *const otherLatin = "   Aλλη σχεδιαση ";   // Latin A
    const char *const nbs = "   Σχεδιαση κατα ΝΒS";
    const struct {
        const char *name;
        Procedure procedure;
        int N;
        const char *boomText;
        const char *eo;   // the E/O value, or nullptr
        const char *rin, *last;
    } cases[] = {
        {"y02", &Form25::y02, 2, "0.2λ", nullptr, "50.7 Ω", other},
        {"y04", &Form25::y04, 3, "0.4λ", nullptr, "11.5 Ω", nbs},
        {"y065", &Form25::y065, 4, "0.65λ", nullptr, "24.9 Ω", other},
        {"y08", &Form25::y08, 5, "0.8λ", nullptr, "17.4 Ω", nbs},
        {"y12", &Form25::y12, 6, "1.2λ", nullptr, "16.7 Ω", nbs},
        {"yn7", &Form25::yn7, 7, "1.44λ", "24.96 db", "μ.δ", otherLatin},
        {"yn8", &Form25::yn8, 8, "1.89λ", "22.41 db", "μ.δ", otherLatin},
        {"yn9", &Form25::yn9, 9, "2.16λ", "21.6 db", "μ.δ", other},
        {"yn10", &Form25::yn10, 10, "2.6λ", "23.74 db", "μ.δ", other},
        {"yn11", &Form25::yn11, 11, "3.05λ", "21.54 db", "μ.δ", other},
        {"y22", &Form25::y22, 12, "2.2λ", nullptr, "20.6 Ω", nbs},
        {"yn13", &Form25::yn13, 13, "3.93λ", "22.07 db", "μ.δ", other},
        {"yn14", &Form25::yn14, 14, "4.38λ", "21.47 db", "μ.δ", other},
        {"y42", &Form25::y42, 15, "4.2λ", nullptr, "24. Ω", nbs},   // the mask keeps the point
        {"yn16", &Form25::yn16, 16, "5.43λ", "20.84 db", "μ.δ", other},
        {"y32", &Form25::y32, 17, "3.2λ", nullptr, "28.3 Ω", nbs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto labels = run(c.procedure, 144.3, 5, 0);
        const QStringList &summary = labels[0], &positions = labels[1], &lengths = labels[2];
        EXPECT_EQ(rf::pages().get<Form25>().elementCount(), c.N);
        EXPECT_EQ(summary[2].toStdString(), "   Πληθος στοιχειων Ν = " + std::to_string(c.N));
        EXPECT_TRUE(summary[3].startsWith(u("   Ολικο μηκος δοκου s =") + u(c.boomText) + u("= ")))
            << summary[3].toStdString();
        ASSERT_EQ(summary.size(), c.eo ? 8 : 7);
        if (c.eo) {
            EXPECT_EQ(summary[5].toStdString(), "   Λογος E/O = " + std::string(c.eo));
        }
        EXPECT_EQ(summary[summary.size() - 2].toStdString(), "   Αντισταση εισοδου κεραιας Rin = " + std::string(c.rin));
        EXPECT_EQ(summary.last().toStdString(), c.last);
        ASSERT_EQ(positions.size(), c.N);
        ASSERT_EQ(lengths.size(), c.N);
        for (int i = 1; i <= c.N - 2; ++i) {
            const QString kappa = i <= 3 ? u("Κ") : u("K");
            EXPECT_TRUE(positions[1 + i].startsWith(u("   Θεση κατευθυντηρα s%1 = ").arg(i))) << i;
            EXPECT_TRUE(lengths[1 + i].startsWith(u("   Μηκος κατευθυντηρα ") + kappa + QString::number(i) + u(" = ")))
                << i;
        }
    }
}

// A correction goes on every length, the dipole included (also the
// kBrenquil dipole), and on no position, in every design.
TEST_F(YagiReportTest, CorrectionOnEveryLengthOfEveryDesign)
{
    const Procedure procedures[] = {&Form25::y02,  &Form25::y04,  &Form25::y065, &Form25::y08,
                                    &Form25::y12,  &Form25::yn7,  &Form25::yn8,  &Form25::yn9,
                                    &Form25::yn10, &Form25::yn11, &Form25::y22,  &Form25::yn13,
                                    &Form25::yn14, &Form25::y42,  &Form25::yn16, &Form25::y32};
    auto number = [](const QString &line) { return rf::val(line.section(QStringLiteral("= "), -1)); };
    for (Procedure p : procedures) {
        const auto plain = run(p, 144.3, 5, 0);
        const auto corrected = run(p, 144.3, 5, 0.7);
        SCOPED_TRACE(plain[0][3].toStdString());
        EXPECT_EQ(corrected[0], plain[0]);
        EXPECT_EQ(corrected[1], plain[1]);
        ASSERT_EQ(corrected[2].size(), plain[2].size());
        for (int i = 0; i < plain[2].size(); ++i)
            EXPECT_NEAR(number(corrected[2][i]) - number(plain[2][i]), 0.7, 0.0101) << i;
    }
}

} // namespace
