// The twin pages of the SWR at one end of a lossy line from the other
// (Form403: VSWR1 → VSWR2, Form404: VSWR2 → VSWR1): defaults, the edge
// cases of length, loss and ratio, the 1540 dB limit, the largest VSWR1 a
// line with loss can show, the checks, clearing, menus.
#include "tests/pages/line_calculators/line_loss_cases.h"

#include <cmath>

using namespace line_loss_test;
using rftest::PageDriver;

namespace {

class Form403Test : public rftest::PageTest {};

struct Twin {
    const char *page;
    int entry;                // in the chapter-2 index
    const char *firstLine;    // the computed ratio's line, without the value
    const char *ratioMessage;
};
const Twin kForm403 = {"Form403", 2, "   Τα στασιμα στο τέλος της γραμμής  ειναι VSWR2 =",
                       " Δώστε τα στασιμα στην αρχή της γραμμής VSWR1>=1  "};
const Twin kForm404 = {"Form404", 3, "   Τα στασιμα στην αρχή της γραμμής ειναι VSWR1 =",
                       " Δώστε τα στασιμα στο τέλος της γραμμής, δηλαδή στην είσοδο της κεραίας VSWR2>=1  "};

std::string lossText(const char *ratio, const char *Lm, const char *Lad, const char *Lt, const char *P2,
                     const Twin &t)
{
    return std::string(t.firstLine) + ratio +
           " /1\r\n\r\n   Aπώλειες γραμμής σε προσαρμογή Lm = " + Lm +
           " db\r\n\r\n   Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = " + Lad +
           " db\r\n\r\n   Συνολικές απώλειες γραμμής Lt = " + Lt + " db\r\n\r\n   H Ισχύς στην κεραία Ρ2 = " + P2 +
           " Watt";
}

TEST_F(Form403Test, DefaultsFromTheIndex)
{
    struct Row {
        const Twin &twin;
        const char *caption, *ratioCaption, *ratio;
        std::string result;
    };
    const Row rows[] = {
        {kForm403,
         "2.3)     Ευρεση των  στασίμων στο τέλος της γραμμής  VSWR2, αν μετρηθούν τα στάσιμα στην αρχή της γραμμής "
         "VSWR1  #Nέα#",
         "Στάσιμα στην αρχή της γραμμής VSWR1 =", "1.174", lossText("9.018", "10.", "4.42", "14.42", "3.617", kForm403)},
        {kForm404,
         "2.4  Ευρεση των  στασίμων στην αρχή της γραμμής   VSWR1, οταν μετρηθουν τα στασιμα στο τελος της  VSWR2  και "
         "των προσθετων απωλειων",
         "Στάσιμα στην κεραία VSWR2 =", "9", lossText("1.174", "10.", "4.41", "14.41", "3.623", kForm404)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.twin.page);
        openFromIndex(r.twin.entry);
        PageDriver d(u(r.twin.page), false);
        ASSERT_TRUE(d.page().isShown());
        EXPECT_EQ(d.form().caption(), u(r.caption));
        EXPECT_EQ(d.caption("Label2(3)"), u(r.ratioCaption));
        EXPECT_EQ(d.text("Text4"), u(r.ratio));
        EXPECT_EQ(d.caption("Label1").toStdString(), r.result);
        auto *zg = dynamic_cast<rf::TextBox *>(&d.control("Text1"));
        ASSERT_NE(zg, nullptr);
        EXPECT_TRUE(zg->locked());
        EXPECT_EQ(d.caption("Label8"),
                  u("Πάντα ισχύει  1<= VSWR1<=VSWR2          και VSWR1---> 1 όταν d--> oo  ή db/m -->oo"));
    }
}

TEST_F(Form403Test, MenusOfTheTwins)
{
    PageDriver d403("Form403");
    EXPECT_TRUE(d403.form().menus().empty());
    PageDriver d404("Form404");
    ASSERT_NE(d404.form().findMenuItem(u("mnuFileItem")), nullptr);
    EXPECT_EQ(d404.form().findMenuItem(u("mnuFileItem"))->caption(), u("Αρχείο"));
    EXPECT_EQ(d404.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτύπωση"));
    EXPECT_NE(d404.form().findMenuItem(u("mnuTipotaItem")), nullptr);
    EXPECT_EQ(d404.form().findMenuItem(u("mnuExitItem"))->caption(), u("Εξοδος"));
    d404.menu(u("mnuExitItem"));
    EXPECT_FALSE(d404.page().isLoaded());
}

// No length or no loss: the other end shows the measured ratio and nothing
// is lost; a measured ratio of 1 loses only the matched loss; 1540 dB is
// the limit.
TEST_F(Form403Test, EdgeCasesOfLengthLossAndRatio)
{
    struct Row {
        const char *ratio, *loss, *length;
        const char *other, *Lm, *Lad, *Lt, *P2;
    };
    const Row rows[] = {
        {"3", "3.937", "0", "3.", "0.", "0.", "0.", "100."},
        {"3", "0", "254", "3.", "0.", "0.", "0.", "100."},
        {"3", "", "", "3.", "0.", "0.", "0.", "100."},
        {"1", "3.937", "254", "1.", "10.", "0.", "10.", "10."},
        {"1", "100", "1540", "1.", "1540.", "0.", "1540.", "0."},
    };
    for (const Twin *t : {&kForm403, &kForm404}) {
        PageDriver d(u(t->page));
        for (const Row &r : rows) {
            SCOPED_TRACE(std::string(t->page) + " " + r.ratio + " " + r.loss + " " + r.length);
            d.type("Text4", u(r.ratio));
            d.type("Text5", u(r.loss));
            d.type("Text6", u(r.length));
            d.press("Command1");
            EXPECT_EQ(d.caption("Label1").toStdString(), lossText(r.other, r.Lm, r.Lad, r.Lt, r.P2, *t));
        }
        const QString at1540 = d.caption("Label1");
        d.type("Text6", "1541");
        expectInputMessage(" Ελλατωστε το μήκος d ή τις απώλειες της γραμμής db/m,  πρέπει d*(db/m) <=1540  ");
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), at1540);
    }
}

// The load reflects at most what reaches it (Γ2 ≤ 1) and the reflection
// falls by a = 10^(Lm/10) on its way back, so the start of a line with
// matched loss Lm shows at most Γ1 = 1/a: VSWR1 below (a + 1)/(a − 1).
TEST_F(Form403Test, VSWR1BeyondWhatTheLineCanShowIsRefused)
{
    PageDriver d("Form403");
    d.type("Text5", "10");
    d.type("Text6", "100");   // Lm = 10 dB, a = 10
    // 1.5 would need Γ2 = 10·0.2 = 2 at the antenna (the page showed
    // VSWR2 = −3 and Lad = −4.95 dB).
    const double a = std::pow(10.0, 10.0 / 10), gamma1 = 0.5 / 2.5;
    EXPECT_GT(a * gamma1, 1);
    const QString before = d.caption("Label1");
    d.type("Text4", "1.5");
    expectInputMessage(" Δώστε τα στασιμα στην αρχή της γραμμής VSWR1 < 1.222  ");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), before);
    // Just below the limit the antenna end is all but totally mismatched.
    d.type("Text4", "1.222");
    d.press("Command1");
    EXPECT_EQ(resultLine(d, 0), "   Τα στασιμα στο τέλος της γραμμής  ειναι VSWR2 =2221. /1");
    // a = 1 (no loss) and a ratio so large that Γ1 is 1: the ratio message.
    d.type("Text5", "0");
    d.type("Text4", "1e300");
    expectInputMessage(" Δώστε τα στασιμα στην αρχή της γραμμής VSWR1>=1  ");
    d.press("Command1");
    EXPECT_EQ(resultLine(d, 0), "   Τα στασιμα στο τέλος της γραμμής  ειναι VSWR2 =2221. /1");
}

TEST_F(Form403Test, ChecksAndClear)
{
    for (const Twin *t : {&kForm403, &kForm404}) {
        PageDriver d(u(t->page));
        const QString before = d.caption("Label1");
        expectRefusals(d, "Command1",
                       {
                           {"Text2", "0", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω ή 450 ή 600Ω > 0 "},
                           {"Text2", "", " Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω ή 450 ή 600Ω > 0 "},
                           {"Text3", "-1", " Δωστε την ισχύ στην είσοδο της γραμμής Ρ1(W) > 0 "},
                           {"Text4", "0.99", t->ratioMessage},
                           {"Text4", "", t->ratioMessage},
                           {"Text5", "-0.5",
                            " Δωστε τις απώλειες της γραμμής σε συνθήκες προσαρμογής,απο τους καταλογους των "
                            "κατασκευαστών στην συχνότητα που έγινε η μέτρηση  σε db/100m >=0 "},
                           {"Text6", "-1", " Δωστε το μήκος της γραμμής σε μέτρα d >= 0 "},
                       });
        // Any Zo above 0 gives the same results.
        d.type("Text2", "600");
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), before);
        d.focus("Command2");
        d.press("Command2");
        EXPECT_EQ(d.caption("Label1"), QString());
        EXPECT_EQ(d.focusedControl(), u("Text1"));
        EXPECT_EQ(d.text("Text4"), t == &kForm403 ? u("1.174") : u("9"));
    }
}

// Form404 always lands between 1 and VSWR2; a VSWR2 so large that Γ2 is 1
// divides by zero in the loss ratio and gives the fault message.
TEST_F(Form403Test, Form404FromTheAntennaEnd)
{
    PageDriver d("Form404");
    for (const char *v : {"1.5", "3", "20", "1000"}) {
        d.type("Text4", u(v));
        d.press("Command1");
        const double vswr1 = rf::val(QString::fromStdString(resultLine(d, 0)).section(u("="), 1));
        EXPECT_GE(vswr1, 1) << v;
        EXPECT_LE(vswr1, rf::val(u(v))) << v;
    }
    const QString before = d.caption("Label1");
    d.type("Text4", "1e300");
    expectFault();
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), before);
}

} // namespace
