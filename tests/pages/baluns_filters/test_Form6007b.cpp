// Sleeve balun: worked examples, the cable list, the input checks in their
// order, the clear button and the computation at each activation.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
// One message for every breach of the diameter order; the cases expect it for d1 = d2 and d2 = d3
// as well, so equal diameters are refused.
const char *const kOrder = " Δωστε d1<d2<d3   ";

// The eight result lines of Label1.
QString resultText(const char *lambda, const char *quarter, const char *eps, const char *vf, const char *h,
                   const char *f = "144.725")
{
    // Label1 has eight lines joined by CR LF, with the fourth and seventh empty. The frequency
    // defaults to the value loaded with the page.
    return QStringList{QStringLiteral(" Συχνοτητα    f = ") + QString::fromUtf8(f) + QStringLiteral(" MHz."),
                       QStringLiteral(" Μηκος κύματος       λ = ") + QString::fromUtf8(lambda) + QStringLiteral(" m"),
                       QStringLiteral(" Μηκος λ/4 = ") + QString::fromUtf8(quarter) + QStringLiteral(" cm"),
                       QString(),
                       QStringLiteral(" Ολική διηλεκτρική σταθερα  ε = ") + QString::fromUtf8(eps) + QStringLiteral(" "),
                       QStringLiteral(" Συντελεστής ταχυτητας    vf = ") + QString::fromUtf8(vf) + QStringLiteral(" "),
                       QString(),
                       QStringLiteral(" Μήκος σωλήνα κυπέλου      h = ") + QString::fromUtf8(h) + QStringLiteral(" cm")}
        .join(QStringLiteral("\r\n"));
}

class Form6007bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

struct Case {
    const char *what;
    const char *option;                 // cable chosen first, or nullptr
    // Entry i is typed into Text(i+1): frequency, d1, d2, tube d3, ε1, ε2. A case that names a
    // cable chooses it first, so typed diameters override the ones the cable writes.
    const char *typed[6];               // Text1..Text6 (nullptr: as they stand)
    const char *message;                // expected, or nullptr
    const char *lambda, *quarter, *eps, *vf, *h;   // nullptr: Label1 as loaded
    // Frequency as printed on Label1's first line, which is only compared when lambda is set.
    const char *f;
};

// Each case starts from the page as it opens (144.725 MHz, RG213 7.25 and
// 10.287 mm, tube 15 mm, ε1 = 3.5, ε2 = 1). Values from
// ε = ln(d3/d1) / (ln(d2/d1)/ε1 + ln(d3/d2)/ε2), vf = 1/√ε, h = vf·λ/4.
const Case kCases[] = {
    {"at load", nullptr, {}, nullptr, "2.073", "51.82", "1.52", "0.81", "41.98", "144.725"},
    {"ε1 = ε2 = 1: h = λ/4", nullptr, {nullptr, nullptr, nullptr, nullptr, "1", "1"}, nullptr,
     "2.073", "51.82", "1.", "1.", "51.82", "144.725"},
    {"both layers 3.5", nullptr, {nullptr, nullptr, nullptr, nullptr, "3.5", "3.5"}, nullptr,
     "2.073", "51.82", "3.5", "0.53", "27.7", "144.725"},
    {"50 MHz, 20 mm tube, ε1 2,3", nullptr, {"50", nullptr, nullptr, "20", "2,3", nullptr}, nullptr,
     "6.", "150.", "1.24", "0.9", "134.59", "50"},
    {"RG58", "Option1", {}, nullptr, "2.073", "51.82", "1.19", "0.92", "47.51", "144.725"},
    {"EcoFlex 15", "Option4", {}, nullptr, "2.073", "51.82", "2.48", "0.63", "32.89", "144.725"},
    {"RG11", "Option5", {}, nullptr, "2.073", "51.82", "1.35", "0.86", "44.53", "144.725"},
    {"f = 0", nullptr, {"0"}, " Δωστε συχνοτητα f > 0 ", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"another cable: d1 asked", "Option3", {}, " Δωστε εσωτερική διαμετρο d1 μαυρου μονωτικου καλωδιου σε  mm  ",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"d2 = 0", nullptr, {nullptr, nullptr, "0"}, " Δωστε εξωτερική διαμετρο d2 μαυρου μονωτικου καλωδιου σε  mm  ",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"d3 empty", nullptr, {nullptr, nullptr, nullptr, ""}, " Δωστε εσωτερική διαμετρο d3 μεταλλικου σωληνα σε  mm  ",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ε1 = 0 before the order of the diameters", nullptr, {nullptr, "5", "5", nullptr, "0"},
     " Δωστε διηλεκτρική σταθερα μαυρου μονωτικού καλωδιου συνηθως PVC ε1=3,5  > 0 ", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"ε2 = 0", nullptr, {nullptr, nullptr, nullptr, nullptr, nullptr, "0"}, " Δωστε διηλεκτρική σταθερα αέρα  ε2=1   ",
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"d1 = d2", nullptr, {nullptr, "8", "8"}, kOrder, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"d2 = d3", nullptr, {nullptr, nullptr, "15"}, kOrder, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"d1 > d2", nullptr, {nullptr, "11", "10.287"}, kOrder, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

TEST_F(Form6007bTest, ExamplesAndMessages)
{
    const QString atLoad = resultText("2.073", "51.82", "1.52", "0.81", "41.98");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form6007b");
        // Load already computes, so Label1 holds the at-load result before anything is typed.
        ASSERT_EQ(d.caption("Label1"), atLoad);
        if (c.option)
            d.choose(QString::fromLatin1(c.option));
        for (int i = 0; i < 6; ++i)
            if (c.typed[i])
                d.type(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(c.typed[i]));
        // The expected message is registered before the press because the message shows while the
        // press runs.
        if (c.message)
            rftest::expectMessage(kTitle, QString::fromUtf8(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // A case with a message expects Label1 unchanged from load: a refused input writes no
        // result.
        const QString expected = c.lambda ? resultText(c.lambda, c.quarter, c.eps, c.vf, c.h, c.f) : atLoad;
        EXPECT_EQ(d.caption("Label1").toStdString(), expected.toStdString());
    }
}

// Each cable writes its insulation diameters; all but "Άλλος τύπος"
// compute at once.
TEST_F(Form6007bTest, CableListFillsTheDiameters)
{
    struct Cable {
        const char *option, *d1, *d2;
        bool computes;
    };
    const Cable cables[] = {{"Option1", "3.6", "4.95", true},
                            {"Option2", "7.25", "10.287", true},
                            {"Option4", "12.2", "14.5", true},
                            {"Option5", "8.7", "10.62", true},
                            {"Option3", "0", "0", false}};
    // The page is not reloaded between cables, so each choice starts from the state the previous
    // one left. Option3, which writes zeros, comes last.
    PageDriver d("Form6007b");
    EXPECT_TRUE(d.value("Option2"));
    for (const Cable &c : cables) {
        SCOPED_TRACE(c.option);
        // Clearing first means a non-empty Label1 afterwards can only come from the choice itself
        // computing.
        d.press("Command2");
        d.choose(QString::fromLatin1(c.option));
        EXPECT_EQ(d.text("Text2").toStdString(), c.d1);
        EXPECT_EQ(d.text("Text3").toStdString(), c.d2);
        // Option3 writes 0 and 0 but computes nothing, so Label1 stays as Command2 left it.
        EXPECT_EQ(d.caption("Label1").isEmpty(), !c.computes);
    }
}

TEST_F(Form6007bTest, ClearKeepsTheInputs)
{
    PageDriver d("Form6007b");
    d.press("Command2");
    // Command2 empties only the result: the tube diameter and the other boxes keep their values.
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_EQ(d.text("Text4"), "15");
}

// Coming back to the page computes again from the boxes as they stand.
TEST_F(Form6007bTest, ActivationComputes)
{
    PageDriver d("Form6007b");
    d.press("Command2");
    d.type("Text6", "3.5");
    d.type("Text5", "3.5");
    // With both layers at 3.5, ε = 3.5, vf = 1/√3.5 = 0.53 and h = 0.5345·51.82 = 27.7, printed
    // without a trailing zero.
    d.activate();
    EXPECT_EQ(d.caption("Label1"), resultText("2.073", "51.82", "3.5", "0.53", "27.7"));
    d.type("Text1", "0");
    // With f = 0 the activation runs the same checks as Command1, so the frequency message must
    // appear. The registered expectation is the test's only check here.
    rftest::expectMessage(kTitle, QStringLiteral(" Δωστε συχνοτητα f > 0 "));
    d.activate();
}

} // namespace
