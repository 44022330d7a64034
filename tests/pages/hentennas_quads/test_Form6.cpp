// The Hentenna with straight reflectors: the worked example, the order of
// the checks and writes (λ before the λ/d range check), the range's bounds,
// clearing, and the balun photograph's hand-off (7 cm, RG58).
#include "pages/baluns_filters/Form6005.h"
#include "tests/pages/hentennas_quads/hentenna_quad_cases.h"

using rftest::PageDriver;

namespace {
using namespace hentenna_quad_cases;

using Form6Test = PageTest;

const char *const kDiameterMessage = " Δωστε διαμετρο αγωγων  d > 0 ";
const char *const kRangeMessage = " Αλλάξτε την διαμετρο των αγωγων  d  ";

const QStringList kBlock1At296 = {
    u("1) ΑΠΛΗ HENTENNA :"),
    u("Μήκη τμημάτων 1,7,6  = 1.689 m"),
    u("Μήκη τμημάτων 3,5 = 3.628 m"),
    u("Μήκη τμημάτων 2,4= 2.027 m"),
    u("Απoλαβή κεραίας G1 = 3 dbd"),
    u("Αντίσταση εισοδου R = 50 Ω"),
};
const QStringList kBlock2At296 = {
    u("2) HENTENNA ME ANAKΛΑΣΤΗΡΕΣ:"),
    u("Μήκη τμημάτων 1,7,6  = 1.689 m"),
    u("Μήκη τμημάτων 3,5 = 3.599 m"),
    u("Μήκη τμημάτων 2,4= 2.027 m"),
    u("Μήκη ανακλαστήρων 8,9 = 4.994 m"),
    u("Απόσταση ανακλαστήρων 10,11 = 1.470 m"),
    u("Απoλαβή κεραίας G2 = 7 dbd"),
    u("Αντίσταση εισοδου R = 50 Ω"),
};

void expectOpeningResults(PageDriver &d, bool withLambda = true)
{
    if (withLambda) {
        EXPECT_EQ(d.caption("Label1"), u("10.135 m"));
    }
    EXPECT_EQ(d.caption("Label4"), u("10135.1 =λ/d"));
    EXPECT_EQ(d.caption("Label5"), u("0.358 =k"));
    EXPECT_EQ(linesOf(d, "Label2"), kBlock1At296);
    EXPECT_EQ(linesOf(d, "Label3"), kBlock2At296);
}

TEST_F(Form6Test, OpensFromTheIndexAt296MHzAnd1mm)
{
    openFromChapterIndex("Form6");
    PageDriver d("Form6", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.text("Text1"), u("29.6"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    expectOpeningResults(d);
}

// λ is written before the range check: a refused diameter shows the new λ
// beside the old λ/d, k and blocks.
TEST_F(Form6Test, RangeCheckComesAfterTheWavelength)
{
    const struct {
        const char *what, *f, *d;
        bool clearFirst;
        const char *lambda;
    } cases[] = {
        {"0.1 mm after clearing", "29.6", "0.1", true, "10.135 m"},   // λ/d 101351
        {"14.2 MHz, 0.1 mm", "14.2", "0.1", false, "21.127 m"},        // λ/d 211268
        {"700 mm", "29.6", "700", false, "10.135 m"},                  // λ/d 14.5
        {"7 MHz, 3000 mm", "7", "3000", false, "42.857 m"},            // λ/d 14.3
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6");
        if (c.clearFirst)
            d.press("Command2");
        expectNotice(kRangeMessage);
        compute(d, c.f, c.d);
        EXPECT_EQ(d.caption("Label1"), u(c.lambda));
        if (c.clearFirst) {
            for (const char *l : {"Label2", "Label3", "Label4", "Label5"})
                EXPECT_EQ(d.caption(l), QString()) << l;
        } else {
            expectOpeningResults(d, false);
        }
    }
}

// The range of the factor curve is accepted with its bounds.
TEST_F(Form6Test, RangeBoundsAreAccepted)
{
    const struct {
        const char *f, *d, *ratio, *k;
    } cases[] = {
        {"300", "60.24096385542168", "16.6 =λ/d", "0.455 =k"},
        {"3", "1", "100000.0 =λ/d", "0.352 =k"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ratio);
        rftest::resetPages();
        PageDriver d("Form6");
        compute(d, c.f, c.d);
        EXPECT_EQ(d.caption("Label4"), u(c.ratio));
        EXPECT_EQ(d.caption("Label5"), u(c.k));
    }
}

// The frequency is checked first, then the diameter; nothing is written.
TEST_F(Form6Test, InputMessages)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "", kFrequencyMessage},
        {"0", "1", kFrequencyMessage},
        {"29.6", "", kDiameterMessage},
        {"14.2", "-1", kDiameterMessage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form6");
        expectNotice(c.message);
        compute(d, c.f, c.d);
        expectOpeningResults(d);
    }
}

TEST_F(Form6Test, ClearEmptiesTheFiveResults)
{
    PageDriver d("Form6");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(d.caption(l), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("29.6"));
    EXPECT_EQ(d.text("Text2"), u("1"));
}

// A click on the balun photograph: the frequency last read, a 7 cm former
// and RG58 (its own pointer marks it as a link).
TEST_F(Form6Test, BalunPhotographHandsTheLastFrequencyWithRG58)
{
    const struct {
        const char *what, *typed;
        bool press;
        const char *handed;
    } cases[] = {
        {"at opening", nullptr, false, "29.6"},
        {"typed, not computed", "14.2", false, "29.6"},
        {"computed", "14.2", true, "14.2"},
        {"refused", "0", true, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6");
        EXPECT_EQ(d.control("Image2").widget()->cursor().shape(), Qt::PointingHandCursor);
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press) {
            if (QByteArray(c.handed) == "0")
                expectNotice(kFrequencyMessage);
            d.press("Command1");
        }
        if (QByteArray(c.handed) == "0")
            expectNotice(kBalunFrequencyMessage);
        d.click("Image2");
        expectBalun(c.handed, "7");
        PageDriver balun("Form6005", false);
        EXPECT_TRUE(balun.value("Option2"));
        EXPECT_DOUBLE_EQ(rf::pages().get<Form6005>().cableDiameter(), 4.953);
    }
}

} // namespace
