// The scroll-bar report pages (Form214 Alford slot, Form214b window slots,
// Form215 hooked cross): their start reports line by line, the bar's ends,
// a drag computing only at its release, the bar taking over a typed
// frequency, the checks of Form214 (also at every bar step), the clear,
// Form215's second construction, the opening from the chapter index.
#include "lib/module1.h"
#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Turns a UTF-8 literal into a QString, so the Greek texts compare correctly.
QString u(const char *s) { return QString::fromUtf8(s); }

// Splits the report in Label1 at CrLf into lines. A failing comparison then shows which line
// differs.
std::vector<std::string> reportLines(PageDriver &d)
{
    std::vector<std::string> lines;
    // A trailing CrLf would add an empty last element; the opening test rules that out.
    for (const QString &l : d.caption("Label1").split(CrLf()))
        lines.push_back(l.toStdString());
    return lines;
}

// ---- Form214 ------------------------------------------------------------------------------------

std::vector<std::string> alfordReport(const char *f, const char *lambda, const char *A, const char *B, const char *C,
                                      const char *D, const char *W, const char *H, const char *U, const char *M,
                                      const char *P, const char *Zo, const char *ratio)
{
    // Builds the 17 expected lines in report order. The gain line is fixed at 6 dbd, and the two
    // empty strings are the blank lines around the BalUn section.
    return {std::string("  Συχνοτητα    f = ") + f + " MHz.",
            std::string("   Μηκος κύματος       λ = ") + lambda,
            std::string("   Μήκος σχισμής       A = ") + A,
            std::string("   Πλατος σχισμής      B = ") + B,
            std::string("   Μέσο σχισμής        C = ") + C,
            std::string("   Διαμετρος σωληνα    D = ") + D,
            std::string("   Παχος σωληνα        W = ") + W,
            std::string("   Yψος σωληνα         H = ") + H,
            "   Απολαβή             G = 6 dbd ",
            "",
            "   Στοιχεία για την κατασκευή των BalUn 1:4 ",
            std::string("   Μηκος καλωδ.BalUn τύπος Α   U = ") + U,
            "",
            std::string("   Μήκος σχισμής BalUn τύπος Β: M =") + M,
            std::string("   Πλατος σχισμής BalUn τύπος Β:P =") + P,
            std::string("   Αντίσταση σχισμο-BalUn Ζο =") + Zo,
            std::string("   Λόγος d2/d1 =") + ratio};
}

// The start-up report at 1296.2 MHz. λ = 30000 / 1296.2 = 23.14 cm, and d2/d1 = 9.5 / 4 = 2.375.
const std::vector<std::string> kAlfordStart =
    alfordReport("1296.2", "23.14 cm", "509.9 mm", "5.5 mm", "255. mm", "35. mm", "1.5 mm", "639.9 mm", "76.4 mm",
                 "57.9 mm", "4. mm", "51.9 Ω", "2.375");

// The messages of the four checks, in the order the press makes them: f, vf, d2, d1.
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";
const char *const kVfMessage = " Δωστε  τον συντελεστη ταχυτητας του καλωδιου πχ vf=0.66 ";
const char *const kD2Message = " Δωστε dεσ >d1 σε mm ";
const char *const kD1Message = " Δωστε  d1>0 και d1<dεσ σε mm  ";

class Form214Test : public rftest::PageTest {};

TEST_F(Form214Test, OpensWithTheReportAt1296MHz)
{
    PageDriver d("Form214");
    EXPECT_EQ(d.form().caption().toStdString(),
              "1.6.20 Κυλινδρική  σχισμοκεραία Alford, πανκατευθυντική οριζοντιας πολωσης, απολαβης 6dbd");
    // The bar holds the frequency times ten: 1296.2 MHz is 12962.
    EXPECT_EQ(d.scrollValue("hsbF"), 12962);
    EXPECT_EQ(d.text("Text1"), "1296.2");
    EXPECT_EQ(d.text("Text2"), "0.66");
    EXPECT_EQ(d.text("Text3"), "9.5");
    EXPECT_EQ(d.text("Text4"), "4");
    EXPECT_EQ(reportLines(d), kAlfordStart);
    // The report must not end in a line break; reportLines would hide one as an empty last line.
    EXPECT_FALSE(d.caption("Label1").endsWith(CrLf()));
    EXPECT_EQ(d.caption("Frame2").toStdString(), "Στοιχεία σχισμο-BalUn");
    EXPECT_EQ(d.caption("Label9").toStdString(), "ΤΥΠΟΣ Α");
    EXPECT_EQ(d.caption("Label10").toStdString(), "ΤΥΠΟΣ Β ");
    // Opening computes without any message.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form214Test, ChecksInTheirOrderLeaveTheReport)
{
    struct Case {
        const char *f, *vf, *d2, *d1, *message;
    };
    // Each case passes the checks before its own and fails one. The first case fails all four, yet
    // only the frequency message is expected. With d2 = 4 and d1 = "9,5" the d2 check passes and
    // the d1 message comes.
    const Case cases[] = {
        {"0", "0", "0", "0", kFrequencyMessage},
        {"1296.2", "0", "0", "0", kVfMessage},
        {"1296.2", "0.66", "-1", "4", kD2Message},
        {"1296.2", "0.66", "9.5", "0", kD1Message},
        {"1296.2", "0.66", "9.5", "9.5", kD1Message},   // d1 = d2: the d1 message, not the d2 one
        {"1296.2", "0.66", "4", "9,5", kD1Message},
    };
    // One page serves all cases, so each case retypes all four boxes.
    PageDriver d("Form214");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.vf));
        d.type("Text3", u(c.d2));
        d.type("Text4", u(c.d1));
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        // An empty expected queue means the scripted message was shown exactly as registered.
        EXPECT_TRUE(rftest::messages().expected.empty());
        // A refused press leaves the start-up report untouched.
        EXPECT_EQ(reportLines(d), kAlfordStart);
    }
}

TEST_F(Form214Test, ABadVelocityFactorShowsItsMessageAtEveryBarStep)
{
    PageDriver d("Form214");
    // A velocity factor of 0 fails the second check. Every computation after this must show its
    // message.
    d.type("Text2", "0");
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kVfMessage));
        // Each arrow step computes again and so runs the checks again. The report never changes.
        d.scrollArrow("hsbF", +1);
        EXPECT_TRUE(rftest::messages().expected.empty());
        EXPECT_EQ(reportLines(d), kAlfordStart);
    }
}

TEST_F(Form214Test, TheBarsEnds)
{
    PageDriver d("Form214");
    // Thumb at 1 gives 0.1 MHz, so λ = 30000 / 0.1 = 300000 cm.
    d.dragThumb("hsbF", {1});
    EXPECT_EQ(d.text("Text1"), "0.1");
    // Zo and d2/d1 are the same as at start-up, even at this frequency.
    EXPECT_EQ(reportLines(d), alfordReport("0.1", "300000. cm", "6609642.3 mm", "71291.1 mm", "3304821.2 mm",
                                           "453600. mm", "19440. mm", "6609772.3 mm", "990000. mm", "750000. mm",
                                           "51724.1 mm", "51.9 Ω", "2.375"));
    // Thumb at 32767, the top end, gives 3276.7 MHz and λ = 9.16 cm.
    d.dragThumb("hsbF", {32767});
    EXPECT_EQ(d.text("Text1"), "3276.7");
    EXPECT_EQ(reportLines(d)[0], "  Συχνοτητα    f = 3276.7 MHz.");
    EXPECT_EQ(reportLines(d)[1], "   Μηκος κύματος       λ = 9.16 cm");
    // Neither end of the bar draws a message.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form214Test, ADragComputesOnlyAtTheRelease)
{
    PageDriver d("Form214");
    // A reference dynamic_cast: it throws if hsbF is not an rf::ScrollBar.
    auto &bar = dynamic_cast<rf::ScrollBar &>(d.control("hsbF"));
    // With the thumb held down, moving the slider must change neither the box nor the report.
    bar.setSliderDown(true);
    for (int p : {5000, 20000, 4000}) {
        bar.setSliderPosition(p);
        EXPECT_EQ(d.text("Text1"), "1296.2");
        EXPECT_EQ(reportLines(d), kAlfordStart);
    }
    // Releasing at 4000 computes once, from the last position: 400 MHz and λ = 30000 / 400 = 75
    // cm.
    bar.setSliderDown(false);
    EXPECT_EQ(d.text("Text1"), "400");
    EXPECT_EQ(reportLines(d)[0], "  Συχνοτητα    f = 400 MHz.");
    EXPECT_EQ(reportLines(d)[1], "   Μηκος κύματος       λ = 75. cm");
}

TEST_F(Form214Test, ATypedFrequencyBeyondTheBarIsOverwrittenByTheNextStep)
{
    PageDriver d("Form214");
    // 5000 MHz is above the bar's 3276.7 MHz top, yet the press computes it: λ = 6 cm.
    d.type("Text1", "5000");
    d.press("Command1");
    EXPECT_EQ(reportLines(d)[0], "  Συχνοτητα    f = 5000 MHz.");
    EXPECT_EQ(reportLines(d)[1], "   Μηκος κύματος       λ = 6. cm");
    // The typed frequency leaves the bar where it was.
    EXPECT_EQ(d.scrollValue("hsbF"), 12962);
    // The step starts from the bar's own 12962, so the typed 5000 is replaced by 1296.3.
    d.scrollArrow("hsbF", +1);
    EXPECT_EQ(d.text("Text1"), "1296.3");
    EXPECT_EQ(reportLines(d)[0], "  Συχνοτητα    f = 1296.3 MHz.");
}

TEST_F(Form214Test, ClearThenComputeRestoresTheReport)
{
    PageDriver d("Form214");
    // Focus is put elsewhere, so the check below shows that clear moves it to Text1.
    d.focus("Text3");
    d.press("Command2");
    // Clear empties the report but keeps the frequency box and the bar.
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    EXPECT_EQ(d.focusedControl(), "Text1");
    EXPECT_EQ(d.text("Text1"), "1296.2");
    EXPECT_EQ(d.scrollValue("hsbF"), 12962);
    d.activate();   // no activation handler
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    // Compute alone brings back the same report; the clear left nothing else behind.
    d.press("Command1");
    EXPECT_EQ(reportLines(d), kAlfordStart);
}

// ---- Form214b -----------------------------------------------------------------------------------

std::vector<std::string> windowReport(const char *f, const char *lambda, const char *half, const char *short_,
                                      const char *width, const char *feed, const char *C)
{
    // Builds the 8 expected lines. λ appears twice, once as the full-wave slot length.
    return {std::string("   f = ") + f + " MHz.",
            std::string("   λ = ") + lambda,
            std::string("   Μήκος σχισμής  λ  = ") + lambda,
            std::string("   Μήκος σχισμής λ/2 = ") + half,
            std::string("   Μήκος σχισμής 0.361λ = ") + short_,
            std::string("   Πλάτος σχισμής λ/160 = ") + width,
            std::string("   Απόσταση τροφοδοσίας λ/20 = ") + feed,
            std::string("   Πυκνωτής προσαρμογής C = ") + C};
}

// A fixture with nothing of its own.
class Form214bTest : public rftest::PageTest {};

TEST_F(Form214bTest, ReportsAtStartAndAtTheBarsEnds)
{
    PageDriver d("Form214b");
    EXPECT_EQ(d.form().caption().toStdString(), "1.6.21  Επίπεδη σχιμοκεραία παραθύρου");
    EXPECT_EQ(d.text("Text1"), "1296.2");
    // From λ = 23.14 cm: 0.361 λ = 8.36 cm, λ/160 = 0.14 cm, λ/20 = 1.16 cm, and C = 0.58 pF.
    EXPECT_EQ(reportLines(d), windowReport("1296.2", "23.14 cm", "11.57 cm", "8.36 cm", "0.14 cm", "1.16 cm", "0.58 pF"));
    d.dragThumb("hsbF", {32767});
    EXPECT_EQ(reportLines(d),
              windowReport("3276.7", "9.16 cm", "4.58 cm", "3.31 cm", "0.06 cm", "0.46 cm", "0.23 pF"));
    d.dragThumb("hsbF", {1});
    // At 0.1 MHz the same ratios give 300000 / 160 = 1875 cm. C is λ/40 in these figures: 300000 /
    // 40 = 7500 pF.
    EXPECT_EQ(reportLines(d), windowReport("0.1", "300000. cm", "150000. cm", "108300. cm", "1875. cm", "15000. cm",
                                           "7500. pF"));
    // The gain captions in Label5 to Label9 stay the same at every frequency.
    const char *gains[] = {"~3dbd", "0 dbd", "<0 dbd", "0 dbd", "0 dbd"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.caption(QStringLiteral("Label%1").arg(5 + i)).toStdString(), gains[i]);
}

TEST_F(Form214bTest, FrequencyCheckAndClear)
{
    PageDriver d("Form214b");
    // Kept so the failed press below can be shown to leave the report as it was.
    const std::string start = d.caption("Label1").toStdString();
    d.type("Text1", "-3");
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(d.caption("Label1").toStdString(), start);
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    // Clear empties only the report; the refused text stays in the box.
    EXPECT_EQ(d.text("Text1"), "-3");
}

// ---- Form215 ------------------------------------------------------------------------------------

class Form215Test : public rftest::PageTest {};

TEST_F(Form215Test, ReportAt1296MHz)
{
    PageDriver d("Form215");
    EXPECT_EQ(d.form().caption().toStdString(),
              "1.6.22  Κεραία 4 διπόλων σε σχήμα αγκυλωτου σταυρού ,πανκατευθυντική οριζόντιας πόλωσης");
    const std::vector<std::string> expected = {"   f = 1296.2 MHz.",
                                               "   λ = 23.14 cm",
                                               "   Μήκος κάθε μονοπόλου A  = 6.02 cm",
                                               "   Μήκος γραμμής τροφοδοσίας λ/4  B = 5.79 cm",
                                               "   Απόσταση αγωγών γραμμής μεταξύ αξόνων S = 1.2 cm",
                                               "   Διάμετρος αγωγών κεραίας και γραμμής d = 3.47 mm",
                                               "   Ελάχιστο ύψος κεραίας απο το έδαφος E => 34.72 cm",
                                               "   Ύψος Η = 35.92 cm"};
    EXPECT_EQ(reportLines(d), expected);
    // The clear empties the report. The trough step below must compute it again without a press.
    d.press("Command2");
    EXPECT_TRUE(d.caption("Label1").isEmpty());
    // A trough step moves the bar by 100 units, 10 MHz: 1296.2 to 1286.2.
    d.scrollTrough("hsbF", -1);
    EXPECT_EQ(d.text("Text1"), "1286.2");
    EXPECT_EQ(reportLines(d)[0], "   f = 1286.2 MHz.");
}

TEST_F(Form215Test, TheSecondConstructionToggles)
{
    PageDriver d("Form215");
    EXPECT_EQ(d.caption("Command3").toStdString(), "Μία άλλη κατασκευή");
    EXPECT_EQ(d.caption("Frame2").toStdString(), "Μια άλλη κατασκευή");
    // Frame2 starts hidden, and each press of Command3 flips it.
    EXPECT_FALSE(d.visible("Frame2"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame2"));
    d.press("Command3");
    EXPECT_FALSE(d.visible("Frame2"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame2"));
    // After closing and reopening, Frame2 is hidden again: the new window does not keep the
    // toggle.
    d.close();
    d.open();
    EXPECT_FALSE(d.visible("Frame2"));
    d.press("Command3");
    EXPECT_TRUE(d.visible("Frame2"));
}

// ---- the chapter index --------------------------------------------------------------------------

class ScrollReportPagesTest : public rftest::PageTest {};

TEST_F(ScrollReportPagesTest, OpenFromTheChapterIndex)
{
    const char *pages[] = {"Form214", "Form214b", "Form215"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pages[i]);
        // A fresh index for each page. Entries 19, 20 and 21 open the three pages in order.
        PageDriver index("Form1006");
        index.select("List1", 19 + i);
        EXPECT_TRUE(PageDriver::pageNamed(u(pages[i])).isShown());
        // Each page opened this way has an exit item captioned "Εξοδος".
        EXPECT_EQ(PageDriver::pageNamed(u(pages[i])).form().findMenuItem(u("mnuExitItem"))->caption().toStdString(),
                  "Εξοδος");
    }
}

} // namespace
