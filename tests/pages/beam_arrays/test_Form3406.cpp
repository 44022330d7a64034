// The fishbone page: the start-up design, the two shortening-factor curves
// at their ends, the element groups per count, clear, the checks, and the
// hand-off of the driven element to the gamma-match page.
#include "pages/beam_arrays/Form3406.h"
#include "pages/beam_arrays/beam_arrays_calc.h"
#include "lib/module1.h"
#include "pages/matching_methods/Form162c.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Exercises the fishbone page: the start-up design, arm lengths at both ends of the
// shortening-factor curve, and which element groups each count shows. It also covers clear, the
// ordered checks and the hand-off of the driven element to the gamma-match page Form162c.
// expectArms reads the two labels of each element pair. The hand-off tests reach Form162c through
// rf::pages() and, in one case, wrap its box Change handlers to record the order in which the
// values arrive.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";

class Form3406Test : public rftest::PageTest {};

std::string cap(PageDriver &d, const char *label) { return d.caption(label).toStdString(); }

struct Arms {
    const char *reflector, *driven, *director;
};
// Each element has two arm labels, and both must show the same length.
void expectArms(PageDriver &d, const Arms &a)
{
    EXPECT_EQ(cap(d, "Label7"), a.reflector);
    EXPECT_EQ(cap(d, "Label8"), a.reflector);
    EXPECT_EQ(cap(d, "Label9"), a.driven);
    EXPECT_EQ(cap(d, "Label10"), a.driven);
    EXPECT_EQ(cap(d, "Label11"), a.director);
    EXPECT_EQ(cap(d, "Label12"), a.director);
}

TEST_F(Form3406Test, StartUpDesign)
{
    PageDriver d("Form3406");
    EXPECT_EQ(d.text("Text1").toStdString(), "1296.2");
    EXPECT_EQ(d.text("Text2").toStdString(), "5");
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_EQ(cap(d, "Label23"), "0.231 m");
    expectArms(d, {"0.164 m", "0.161 m", "0.156 m"});
    EXPECT_EQ(cap(d, "Label5"), "0.038 m");
    EXPECT_EQ(cap(d, "Label6"), "0.059 m");
    EXPECT_EQ(cap(d, "Label16"), "0.251 m");
    EXPECT_EQ(cap(d, "Label17"), "0.247 m");
    EXPECT_EQ(cap(d, "Label18"), "0.253 m");
    EXPECT_EQ(cap(d, "Label1"), "9.83 dbi");
}

// Both ends of the second curve: 0.83 below its first point, 0.98 above its last.
TEST_F(Form3406Test, ShorteningFactorsAtTheCurveEnds)
{
    // Each case types a frequency and a diameter, presses compute, and expects the three arm
    // lengths; the two cases sit beyond opposite ends of the second curve.
    struct Case {
        const char *f, *d;
        Arms arms;
    };
    const Case cases[] = {
        {"1296.2", "8", {"0.155 m", "0.153 m", "0.149 m"}},
        {"144", "0.1", {"1.652 m", "1.629 m", "1.580 m"}},
    };
    PageDriver d("Form3406");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d);
        d.type("Text1", c.f);
        d.type("Text2", c.d);
        d.press("Command1");
        expectArms(d, c.arms);
    }
    // Above the curve's last point the factor is 0.98.
    EXPECT_DOUBLE_EQ(beam_arrays::fishboneArm(300 / 144.0, 0.1, 0.745, 3.866666 / 1000),
                     0.98 * 0.745 * (300 / 144.0) / ShorteningFactorByLengthRatio(0.745 / (3.866666 / 1000)));
}

TEST_F(Form3406Test, GroupsShownPerElementCount)
{
    const char *reflector[] = {"Label13", "Label4", "Label21", "Label7", "Label8", "Label5", "Frame5",
                               "Line4", "Line5", "Line14", "Line15", "Line17", "Line19", "Line28", "Line31"};
    const char *driven[] = {"Label14", "Label3", "Label9", "Label10", "Line6", "Line7", "Line12", "Line13"};
    const char *director[] = {"Label15", "Label2", "Label19", "Label11", "Label12", "Label6", "Frame7",
                              "Line8", "Line9", "Line10", "Line11", "Line18", "Line21", "Line30", "Line33"};
    const char *always[] = {"Label20", "Frame6", "Label17", "Line1", "Line2", "Line3", "Line16", "Line20",
                            "Line22", "Line27", "Line29", "Line32"};
    struct Case {
        const char *option, *gain;
        bool reflector, director;
    };
    const Case cases[] = {
        {"Option1", "5.82 dbi", false, false}, {"Option2", "8.80 dbi", true, false}, {"Option3", "9.83 dbi", true, true}};
    PageDriver d("Form3406");
    // A single page is reused across the three counts; Label11 keeps its value even when the
    // director group is hidden, so the computation writes every group.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        d.chooseWithMouse(c.option);
        EXPECT_EQ(cap(d, "Label1"), c.gain);
        for (const char *n : reflector)
            EXPECT_EQ(d.visible(n), c.reflector) << n;
        for (const char *n : driven)
            EXPECT_TRUE(d.visible(n)) << n;
        for (const char *n : director)
            EXPECT_EQ(d.visible(n), c.director) << n;
        for (const char *n : always)
            EXPECT_TRUE(d.visible(n)) << n;
        // Hidden groups' labels are written too.
        EXPECT_EQ(cap(d, "Label11"), "0.156 m");
    }
}

TEST_F(Form3406Test, ClearKeepsTheTipDistances)
{
    // The focus is placed on the clear button first, so the later Text1 focus shows that clear
    // moves it there. The tip distances in Label16 to Label18 are not blanked.
    PageDriver d("Form3406");
    d.focus("Command2");
    d.press("Command2");
    for (const char *l : {"Label1", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12",
                          "Label23"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label16"), "0.251 m");
    EXPECT_EQ(cap(d, "Label17"), "0.247 m");
    EXPECT_EQ(cap(d, "Label18"), "0.253 m");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
}

TEST_F(Form3406Test, ChecksInOrderKeepTheResults)
{
    // With both boxes bad, only the frequency message is expected, since the checks stop at the
    // first failure. After the frequency is fixed, the diameter message follows, and the start-up
    // results remain throughout.
    PageDriver d("Form3406");
    d.type("Text1", "");
    d.type("Text2", "0");
    rftest::expectMessage(kTitle, " Δωστε συχνοτητα f > 0 ");
    d.press("Command1");
    d.type("Text1", "144");
    rftest::expectMessage(kTitle, " Δωστε διαμετρο d > 0 ");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label23"), "0.231 m");
    EXPECT_EQ(cap(d, "Label1"), "9.83 dbi");
}

// The driven element goes to the gamma-match page: f, d, Rδ, Xδ in that
// order, then the arm into Label11, which the page's own dipole replaces.
TEST_F(Form3406Test, GammaMatchHandOff)
{
    // The menu item and a click on Label14 must hand over the same values in the same order.
    for (bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "menu" : "Label14");
        // Fresh pages for each route, so the gamma page's captured handlers and values come only
        // from this run.
        rftest::resetPages();
        PageDriver d("Form3406");
        d.chooseWithMouse("Option2");
        auto &gamma = rf::pages().get<Form162c>();
        QStringList writes;
        for (const char *box : {"Text1", "Text2", "Text5", "Text6"}) {
            rf::TextBox *b = gamma.form().find<rf::TextBox>(QString::fromUtf8(box));
            // Each wrapper records the box name and then calls the handler it replaced, so the
            // gamma page still reacts while the order of writes is captured.
            b->Change = [&writes, box, old = b->Change] {
                writes << QString::fromUtf8(box);
                if (old)
                    old();
            };
        }
        if (fromMenu)
            d.menu("mnuMachItem");
        else
            d.click("Label14");
        EXPECT_EQ(writes, (QStringList{"Text1", "Text2", "Text5", "Text6"}));
        PageDriver g("Form162c", false);
        EXPECT_TRUE(g.page().isShown());
        EXPECT_EQ(g.text("Text1").toStdString(), "1296.2");
        EXPECT_EQ(g.text("Text2").toStdString(), "5");
        EXPECT_EQ(g.text("Text5").toStdString(), "37");
        EXPECT_EQ(g.text("Text6").toStdString(), "80");
        // Twice the driven arm, from the gamma page's own computation.
        EXPECT_EQ(g.caption("Label11").toStdString(), "0.32 m");
    }
}

// Kept as the page was designed: the values of a refused press go on.
TEST_F(Form3406Test, RefusedDiameterIsHandedOn)
{
    PageDriver d("Form3406");
    d.type("Text2", "-3");
    rftest::expectMessage(kTitle, " Δωστε διαμετρο d > 0 ");
    d.press("Command1");
    auto &gamma = rf::pages().get<Form162c>();
    // Lets the gamma page show its own messages about the negative diameter without failing the
    // test.
    rftest::messages().strict = false;   // the gamma page speaks for a diameter it cannot take
    d.menu("mnuMachItem");
    EXPECT_EQ(gamma.ui().Text2->text().toStdString(), "-3");
    EXPECT_EQ(gamma.ui().Text5->text().toStdString(), "38");
}

TEST_F(Form3406Test, DrivenCaptionInvitesTheHandOff)
{
    // Puts the pointer picture where the page looks for it, so hasMouseIcon can become true.
    const QString pictures = rftest::tempProgramFolder() + QStringLiteral("/pictures");
    QDir().mkpath(pictures);
    QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/pictures/Form3406_Label14_MouseIcon.svg"),
                pictures + QStringLiteral("/Form3406_Label14_MouseIcon.svg"));
    PageDriver d("Form3406");
    EXPECT_EQ(d.control("Label14").widget()->toolTip().toStdString(), "Πατειστε εδω για να υπολογισετε την προσαρμογη");
    EXPECT_TRUE(d.control("Label14").hasMouseIcon());
    EXPECT_EQ(d.form().findMenuItem("mnuMachItem")->caption().toStdString(), "Υπολογισμος Προσαρμογης Γ");
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(cap(d, "Label2"), "54 μoιρες");   // Latin o, as designed
}

} // namespace
