// The two receiving-loop picture pages (Form1601, Form1602): their menus,
// print and exit, and no contents popup.
#include "platform/controls.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

TEST(Form1601, PicturePagesHavePrintAndExitOnly)
{
    struct Case {
        const char *page, *print;
    };
    for (const Case &c : {Case{"Form1601", "mnuPrintItem"}, Case{"Form1602", "mnuPrindItem"}}) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(c.page);
        EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), "Αρχειο");
        EXPECT_EQ(d.form().findMenuItem(c.print)->caption(), "Εκτυπωση");
        EXPECT_EQ(d.form().findMenuItem("mnuTipotaItem")->caption(), "-");
        EXPECT_EQ(d.form().findMenuItem("mnuExitItem")->caption(), "Εξοδος");
        EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);

        // Print asks first; No prints nothing.
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"),
                              rf::MsgResult::No);
        d.menu(c.print);
        EXPECT_EQ(rftest::printerStub().prints, 0);

        // No contents popup on the page's surface.
        EXPECT_FALSE(bool(d.form().surface()->onRightRelease));

        d.menu("mnuExitItem");
        EXPECT_FALSE(d.page().isLoaded());
    }
}
