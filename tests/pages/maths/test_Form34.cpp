// Power levels: the opening values, the reflection calculator, the zero
// rule of the logarithm, the checks in calculator order, clear and recompute.
#include "pages/maths/Form34.h"
#include "tests/pages/maths/maths_test_support.h"

using namespace maths_test;
using rftest::PageDriver;

namespace {

class Form34Test : public rftest::PageTest {};

double num(PageDriver &d, const char *label)
{
    bool ok = false;
    const double v = d.caption(u(label)).toDouble(&ok);
    EXPECT_TRUE(ok) << label << " reads '" << d.caption(u(label)).toStdString() << "'";
    return v;
}

constexpr const char *kReflection = " Δωστε αντισταση πηγης R1 >0 και αντισταση κεραιας  R2 >0  ";
constexpr const char *kPower = " Δωστε την ισχυ σε Watt >= 0 ";
constexpr const char *kEirp = " Δωστε την ισχυ που φθανει στην κεραια σε Watt >= 0 και την απολαβη της κεραιας  σε dbi >0 "
                              "(Ισχυει dbi=dbd+2.15 ) ";

TEST_F(Form34Test, OpensFromTheIndexWithAllResults)
{
    openFromIndex(2);
    PageDriver d("Form34", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("11.3     Μετατροπες στις σταθμες ισχυος "));
    const struct {
        const char *label;
        double value, tol;
    } expected[] = {
        {"Label1", 114.7021, 1e-4}, {"Label2", 36.9897, 1e-4}, {"Label3", 6.9897, 1e-4},  {"Label4", 0.01, 1e-12},
        {"Label5", -86.9897, 1e-4}, {"Label6", 2.23607, 1e-5}, {"Label7", 70.7107, 1e-4}, {"Label8", -76.9897, 1e-9},
        {"Label9", 1.15129, 1e-5},  {"Label10", 86.8589, 1e-4}, {"Label14", 75, 0},       {"Label18", 0.2, 1e-12},
        {"Label22", 0, 0},          {"Label15", 1.5, 1e-12},   {"Label16", 13.9794, 1e-4}, {"Label17", 0.177288, 1e-6},
        {"Label21", 100, 1e-9},
    };
    for (const auto &e : expected)
        EXPECT_NEAR(num(d, e.label), e.value, e.tol) << e.label;
    // Checked as text as well, because the value must read as "0.01" and not in another numeric
    // form.
    EXPECT_EQ(d.caption("Label4"), u("0.01"));
    EXPECT_EQ(d.control("Label16").widget()->toolTip(),
              u("Πατειστε εδω για τον υπολογισμο. Οι απωλειες επιστροφης ειναι μια αλλη εκφραση των στασιμων σε db.  "));
    EXPECT_EQ(d.control("Label1").widget()->toolTip(), u("Πατειστε εδω για τον υπολογισμο"));
    EXPECT_TRUE(d.control("Label22").widget()->toolTip().isEmpty());
}

TEST_F(Form34Test, ReflectionCases)
{
    // Worked row: R1=50, Z2=10-j20 gives Γ = (-40-j20)/(60-j20), |Γ| = √(2000/4000) = 0.7071 at
    // -153.43°+18.43° = -135°. VSWR = 1.7071/0.2929 = 5.828 and return loss = -20·log 0.7071 =
    // 3.01 dB.
    const struct {
        const char *R1, *R2, *X2;
        double gamma, angle, vswr, rl, ml;
    } cases[] = {
        {"50", "10", "-20", 0.70711, -135, 5.8284, 3.0103, 3.0103},
        {"50", "10", "20", 0.70711, 135, 5.8284, 3.0103, 3.0103},
        {"50", "25", "0", 1.0 / 3, 180, 2, 9.5424, 0.5115},
        {"50", "50", "0", 0, 0, 1, 90, 0},
    };
    PageDriver d("Form34");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.R1) + " " + c.R2 + " " + c.X2);
        d.type("Text10", u(c.R1));
        d.type("Text11", u(c.R2));
        d.type("Text12", u(c.X2));
        // One click on a reflection label fills all five reflection results.
        d.click("Label18");
        EXPECT_NEAR(num(d, "Label18"), c.gamma, 1e-4);
        EXPECT_NEAR(num(d, "Label22"), c.angle, 1e-9);
        EXPECT_NEAR(num(d, "Label15"), c.vswr, 1e-4);
        EXPECT_NEAR(num(d, "Label16"), c.rl, 1e-4);
        EXPECT_NEAR(num(d, "Label17"), c.ml, 1e-4);
    }
    // The perfect match reads plainly.
    EXPECT_EQ(d.caption("Label17"), u("0"));
    EXPECT_EQ(d.caption("Label16"), u("90"));

    // A bad resistance: the message, and the results stay.
    d.type("Text11", u("0"));
    expectInputMessage(kReflection);
    d.click("Label15");
    EXPECT_EQ(d.caption("Label16"), u("90"));
}

TEST_F(Form34Test, ZeroRuleOfTheLogarithm)
{
    PageDriver d("Form34");
    // A power of 0 has no logarithm. The page shows fixed floors (-60 and -90) instead of failing.
    d.type("Text3", u("0"));
    d.click("Label2");
    EXPECT_EQ(d.caption("Label2"), u("-60"));
    EXPECT_EQ(d.caption("Label3"), u("-90"));
    d.type("Text5", u("0"));
    d.click("Label5");
    EXPECT_EQ(d.caption("Label5"), u("-60"));
}

TEST_F(Form34Test, NegativePowerGivesOneMessageAlsoInComputeAll)
{
    PageDriver d("Form34");
    d.type("Text3", u("-1"));
    expectInputMessage(kPower);
    d.click("Label3");
    EXPECT_NEAR(num(d, "Label2"), 36.9897, 1e-4); // kept
    // After the clear, compute-all raises the power message once and leaves that calculator blank,
    // while the other calculators still fill theirs.
    d.press("Command2");
    expectInputMessage(kPower);
    d.press("Command1");
    // The others ran on.
    EXPECT_TRUE(d.caption("Label2").isEmpty());
    EXPECT_NEAR(num(d, "Label1"), 114.7021, 1e-4);
    EXPECT_NEAR(num(d, "Label21"), 100, 1e-9);
}

TEST_F(Form34Test, Eirp)
{
    PageDriver d("Form34");
    d.type("Text13", u("0"));
    d.click("Label21");
    EXPECT_EQ(d.caption("Label21"), u("0"));
    for (const char *g : {"0", "-3"}) {
        d.type("Text13", u("0.1"));
        d.type("Text14", u(g));
        expectInputMessage(kEirp);
        d.click("Label21");
        EXPECT_EQ(d.caption("Label21"), u("0"));
    }
}

TEST_F(Form34Test, MessagesComeInCalculatorOrder)
{
    PageDriver d("Form34");
    d.type("Text1", QString());
    d.type("Text3", u("-5"));
    d.type("Text10", u("-50"));
    d.type("Text14", u("0"));
    // All four messages are registered in advance. Compute-all must raise them in this order,
    // which is the calculator order.
    expectInputMessage(" Δωστε συχνοτητα f(MHZ) > 0 ");
    expectInputMessage(kPower);
    expectInputMessage(kReflection);
    expectInputMessage(kEirp);
    d.press("Command1");
    d.type("Text1", u("1296"));
    d.type("Text2", u("0"));
    expectInputMessage(" Δωστε Αποσταση σημειων που ελεγχουμε την αποσβεση διαδοσης  A(Km) > 0 ");
    d.click("Label1");
}

TEST_F(Form34Test, ClearThenOneLabelClick)
{
    PageDriver d("Form34");
    d.press("Command2");
    // Command2 empties every result label but no input box, as Text1 shows.
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
                          "Label14", "Label15", "Label16", "Label17", "Label18", "Label21", "Label22"})
        EXPECT_TRUE(d.caption(u(l)).isEmpty()) << l;
    EXPECT_EQ(d.text("Text1"), u("1296"));
    // Label16 belongs to the reflection group, so this one click fills that group's six labels and
    // nothing else.
    d.click("Label16");
    for (const char *l : {"Label14", "Label15", "Label16", "Label17", "Label18", "Label22"})
        EXPECT_FALSE(d.caption(u(l)).isEmpty()) << l;
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    d.click("Label10");
    EXPECT_NEAR(num(d, "Label10"), 86.8589, 1e-4);
    EXPECT_TRUE(d.caption("Label9").isEmpty());
    // Clicking Label3 also fills Label2, so these two power results are computed together.
    d.click("Label3");
    EXPECT_FALSE(d.caption("Label2").isEmpty());
}

TEST_F(Form34Test, ReflectionFactorByTwoPolarForms)
{
    PageDriver d("Form34");
    auto &page = static_cast<Form34 &>(d.page());
    // The arguments are R2, X2 and R1 in that order. Γ = (-40-j20)/(60-j20) gives magnitude √0.5
    // at -135°, matching the first reflection row.
    const complex_polar::Polar g = page.NewReflectionFactorG2(10, -20, 50);
    EXPECT_NEAR(g.mag, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(g.ang, -135, 1e-9);
}

TEST_F(Form34Test, EnterDoesNotMoveTheFocus)
{
    PageDriver d("Form34");
    d.focus("Text3");
    // Key code 13 is Enter. On this page it leaves the focus where it was.
    d.key("Text3", 13);
    EXPECT_EQ(d.focusedControl(), u("Text3"));
}

} // namespace
