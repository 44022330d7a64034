// The fishbone's gamma page: its start-up design, the element length from
// the two shortening tables, the refusal it shares with Form162, no design
// without a frequency above zero, the fishbone hand-off simulated as
// Form3406 will make it, focus and Enter.
#include "pages/matching_methods/Form162c.h"
#include "platform/numbers.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

using namespace matching_test;
using rftest::PageDriver;

namespace {

class Form162cTest : public PageTest {};

TEST_F(Form162cTest, StartUpDesign)
{
    ASSERT_TRUE(rf::openPage(QStringLiteral("Form162c")));   // no index entry: opened by name
    PageDriver d("Form162c", false);
    const char *boxes[][2] = {{"Text1", "145"},   {"Text2", "8"},      {"Text3", "6"}, {"Text4", "100"},
                              {"Text5", "30.44"}, {"Text6", "-30.44"}, {"Text7", "50"}};
    for (const auto &b : boxes)
        EXPECT_EQ(d.text(u(b[0])).toStdString(), b[1]);
    EXPECT_EQ(cap(d, "Label11"), "3.08 m");
    EXPECT_EQ(cap(d, "Label10"), "4.7 cm");
    EXPECT_EQ(cap(d, "Label9"), "17.1 pF");
    EXPECT_EQ(cap(d, "Label28"), "50.0000 =R");
    EXPECT_EQ(cap(d, "Label29"), "64.3664 =X");
    EXPECT_EQ(cap(d, "Label17"), "1.00 /1");
    auto &page = static_cast<Form162c &>(d.page());
    EXPECT_NEAR(page.element().r2, 206.29, 5e-3);
    EXPECT_NEAR(page.element().k1, 0.933974, 5e-7);
    EXPECT_NEAR(page.element().k2, 0.933982, 5e-7);
    EXPECT_EQ(d.form().caption().toStdString(), "Προσαρμογη Γ για το ψαροκοκαλο");
    EXPECT_EQ(cap(d, "Label27"), "¨Κυμματικη αντισταση γραμμης μεταφορας Ζο=");
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem")->caption().toStdString(), "Περι του Προγραμματος");
}

TEST_F(Form162cTest, ElementLengthAndRefusals)
{
    PageDriver d("Form162c");
    // A thick element: below the first point of the half-wave table.
    d.type("Text2", "70");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label11"), "2.74 m");
    EXPECT_NEAR(static_cast<Form162c &>(d.page()).element().k2, 0.83, 1e-12);

    // P < Z0 < Rp: the root needs a negative rod reactance (X +20) or leaves
    // a negative Xin (X −20): refused; A new, the rest as it was.
    for (const char *X : {"20", "-20"}) {
        SCOPED_TRACE(X);
        const std::string B = cap(d, "Label10"), C = cap(d, "Label9");
        d.type("Text2", "8");
        d.type("Text5", "10");
        d.type("Text6", u(X));
        expectInputMessage(" Αλλαξτε την Rd η την Xd η το d1 η το d2 η το S ");
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label11"), "3.08 m");
        EXPECT_EQ(cap(d, "Label10"), B);
        EXPECT_EQ(cap(d, "Label9"), C);
        d.type("Text2", "70");
        d.type("Text5", "30.44");
        d.type("Text6", "-30.44");
        d.press("Command1");
    }
}

// No frequency above zero, no wavelength: f = 0 and f = −1 (which would make
// λ = 300/f negative, and with it A, B and C) give the one fault message,
// as on the dipole's gamma and omega pages, before any result is written.
TEST_F(Form162cTest, AFrequencyOfZeroOrLessHasNoDesign)
{
    for (const char *f : {"0", "-1", "-145"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form162c");
        const std::vector<std::string> before = {cap(d, "Label11"), cap(d, "Label10"), cap(d, "Label9"),
                                                 cap(d, "Label28"), cap(d, "Label29"), cap(d, "Label17")};
        d.type("Text1", u(f));
        expectFault();
        const size_t shown = rftest::messages().shown.size();
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), shown + 1);
        EXPECT_EQ((std::vector<std::string>{cap(d, "Label11"), cap(d, "Label10"), cap(d, "Label9"), cap(d, "Label28"),
                                            cap(d, "Label29"), cap(d, "Label17")}),
                  before);
    }
}

// The hand-off of the fishbone page, written as that page will write it:
// by hand, and through the typed member.
TEST_F(Form162cTest, FishboneHandOff)
{
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "fromFishbone" : "control writes");
        rftest::resetPages();
        if (typed) {
            Form162c::fromFishbone(1296.2, 5, 40, -20, 0.16);
        } else {
            auto &gamma = rf::pages().get<Form162c>();
            gamma.ui().Text1->setText(rf::numText(1296.2));
            gamma.ui().Text2->setText(rf::numText(5));
            gamma.ui().Text5->setText(rf::numText(40));
            gamma.ui().Text6->setText(rf::numText(-20));
            gamma.ui().Label11->setCaption(rf::numText(0.16));
            gamma.show();
        }
        PageDriver d("Form162c", false);
        ASSERT_TRUE(d.page().isShown());
        EXPECT_EQ(d.text("Text1").toStdString(), "1296.2");
        EXPECT_EQ(d.text("Text2").toStdString(), "5");
        // The boxes it does not write keep the start-up values.
        EXPECT_EQ(d.text("Text3").toStdString(), "6");
        EXPECT_EQ(d.text("Text4").toStdString(), "100");
        EXPECT_EQ(d.text("Text7").toStdString(), "50");
        // The whole element replaces the caller's half-length at once.
        EXPECT_EQ(cap(d, "Label11"), "0.32 m");
        EXPECT_EQ(cap(d, "Label10"), "0.6 cm");
        EXPECT_EQ(cap(d, "Label9"), "2.6 pF");
        EXPECT_EQ(cap(d, "Label29"), "47.4998 =X");
        // Nothing is locked, both buttons stay.
        EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_TRUE(d.enabled("Command1"));
        EXPECT_TRUE(d.visible("Command2"));
    }
}

// An open page keeps the user's other boxes; a frequency the page cannot
// take leaves the caller's half-length on the screen.
TEST_F(Form162cTest, HandOffIntoAnOpenPage)
{
    PageDriver d("Form162c");
    d.type("Text4", "80");
    d.type("Text7", "75");
    Form162c::fromFishbone(1296.2, 5, 40, -20, 0.16);
    EXPECT_EQ(d.text("Text4").toStdString(), "80");
    EXPECT_EQ(d.text("Text7").toStdString(), "75");
    EXPECT_EQ(cap(d, "Label11"), "0.32 m");

    expectFault();
    Form162c::fromFishbone(0, 5, 40, -20, 0.16);
    EXPECT_EQ(cap(d, "Label11"), "0.16");
}

TEST_F(Form162cTest, EnterMovesOnAndFocusGoesToTheFrequency)
{
    PageDriver d("Form162c");
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control(QStringLiteral("Text%1").arg(i))).enterMovesFocus) << i;
    d.type("Text2", "70");
    d.focus("Text1");
    d.key("Text1", 13);   // moves on, computes nothing
    QApplication::processEvents();
    EXPECT_EQ(cap(d, "Label11"), "3.08 m");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
    d.focus("Text4");
    d.press("Command2");
    for (const char *l : {"Label9", "Label10", "Label11", "Label17"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label29"), "64.3664 =X");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    d.focus("Text4");
    d.activate();
    EXPECT_EQ(cap(d, "Label11"), "2.74 m");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
}

} // namespace
