// The folded-dipole page: the U loop for a table of frequencies and
// velocity factors, its two messages, and its reduced form (one menu
// command, no clear button, no contents popup, Enter in Text2 only).
#include "app/page_traits.h"
#include "pages/matching_methods/Form169.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

using namespace matching_test;
using rftest::PageDriver;

namespace {

class Form169Test : public PageTest {};

TEST_F(Form169Test, ULoopLengths)
{
    const struct {
        double f;
        const char *vf, *loop;
    } cases[] = {
        {144, "0.66", "68.70 cm"}, {144.3, "0.66", "68.56 cm"}, {432, "0.66", "22.90 cm"},
        {2450, "0.66", "4.04 cm"}, {144, "1", "104.10 cm"},     {144, "0,8", "83.28 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        auto &folded = rf::pages().get<Form169>();
        folded.ui().Text2->setText(u(c.vf));
        Form169::fromYagi(c.f, 20, 4, 96.5, 1.2);
        PageDriver d("Form169", false);
        EXPECT_EQ(cap(d, "Label11"), c.loop);
    }
}

// A refused press leaves the U loop as it was (its design caption before any
// computation).
TEST_F(Form169Test, Messages)
{
    const char *const kFrequency = " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ";
    const char *const kVelocity = " Δωστε τον συντελαστη βραχυνσης του καλωδιου πχ vf=0.66  ";
    expectInputMessage(kFrequency);   // opened without a caller: no frequency
    ASSERT_TRUE(rf::openPage(QStringLiteral("Form169")));
    PageDriver d("Form169", false);
    EXPECT_EQ(cap(d, "Label11"), "Label11");
    d.type("Text1", "144");
    d.press("Command1");
    for (const char *vf : {"0", "-0.66", "1.01", ""}) {
        SCOPED_TRACE(vf);
        d.type("Text2", u(vf));
        expectInputMessage(kVelocity);
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label11"), "68.70 cm");
    }
    d.type("Text2", "0.66");
    d.type("Text1", "0");
    expectInputMessage(kFrequency);
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label11"), "68.70 cm");
}

TEST_F(Form169Test, ReducedPage)
{
    Form169::fromYagi(144, 20, 4, 96.5, 1.2);
    PageDriver d("Form169", false);
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->name.toStdString(), "mnuPrintItem");
    EXPECT_EQ(bar[0]->caption().toStdString(), "Εκτυπωση");
    EXPECT_EQ(d.form().findMenuItem("mnuExitItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    EXPECT_EQ(d.form().control("Command2"), nullptr);
    EXPECT_FALSE(rf::traits::hasContentsPopup(QStringLiteral("Form169")));
    EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text1")).enterMovesFocus);
    EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text2")).enterMovesFocus);
    // Activation recomputes without moving the focus.
    d.focus("Text2");
    d.type("Text2", "1");
    d.activate();
    EXPECT_EQ(cap(d, "Label11"), "104.10 cm");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
    // The window's own close button unloads it.
    d.form().close();
    QApplication::processEvents();
    EXPECT_FALSE(d.page().isLoaded());
}

} // namespace
