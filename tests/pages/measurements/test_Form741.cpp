// The artificial ground and RF probes page (Form741): its drawings, no
// contents popup on the right button, and printing after the question.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"
#include "app/page_traits.h"
#include "platform/system.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Tests for Form741, a page of drawings and labels that can be printed. The fixture resets all
// pages before and after each test, so no state carries between tests. The right-click test
// installs a contents menu and checks that no click on the page shows it. The print test answers
// the confirmation with No and then Yes and counts the printer jobs.
QString u(const char *s) { return QString::fromUtf8(s); }

class Form741Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form741Test, ThreeDrawingsWithTheProbeInLinesAndLabels)
{
    PageDriver d("Form741");
    EXPECT_EQ(d.form().caption(), u("10.5  Tεχνητη διαταξη γειωσης ως και αμπερομετρο και βολτομετρο RF"));
    for (const char *image : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_TRUE(d.visible(image)) << image;
    EXPECT_EQ(d.caption("Frame1"), u("RF probe τασεως"));
    const char *const labels[][2] = {
        {"Label1", "3. Διαταξη μετρησης τασεως RF (Βολτομετρο)"}, {"Label2", "Προς σημεια αναγνωσης τασεως RF"},
        {"Label3", "OA70 ή ισοδυναμη"}, {"Label4", "4.7MΩ"}, {"Label5", "1nF"}, {"Label6", "Θωρακιση"},
        {"Label7", "Προς ψηφιακο βολτομετρο"},
    };
    for (const auto &l : labels)
        EXPECT_EQ(d.caption(l[0]), u(l[1])) << l[0];
    EXPECT_NE(d.form().findMenuItem(u("MnuFileItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(u("mnuPrintItem"))->caption(), u("Εκτυπωση"));
}

TEST_F(Form741Test, RightClickOpensNothing)
{
    // The page's traits give no contents popup; the clicks below check this on the surface, a
    // frame and an image.
    EXPECT_FALSE(rf::traits::hasContentsPopup(u("Form741")));
    QMenu menu;
    menu.addAction(QStringLiteral("1. ΚΕΡΑΙΕΣ"));
    // This menu would be handed out if the page asked for one; the menu is cleared at the end so
    // that other tests see none.
    rf::setContentsMenu([&menu] { return &menu; });
    PageDriver d("Form741");
    QWidget *const places[] = {d.form().surface(), d.control("Frame1").widget(), d.control("Image1").widget()};
    for (QWidget *w : places) {
        // A right-button release at (3, 3) in the widget's own coordinates, with the global
        // position mapped from that point.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        EXPECT_FALSE(menu.isVisible());
        // Hidden after each try, so the next check starts from a closed menu.
        menu.hide();
    }
    rf::setContentsMenu(nullptr);
}

TEST_F(Form741Test, PrintAsksThenPrints)
{
    PageDriver d("Form741");
    // With a printer available, only the answer decides whether printing happens.
    rftest::printerStub().available = true;
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::No,
                          rf::MsgIcon::Critical);
    d.menu("mnuPrintItem");
    // No prints nothing, and Yes on the second try gives exactly one print.
    EXPECT_EQ(rftest::printerStub().prints, 0);
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ"), u("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?"), rf::MsgResult::Yes,
                          rf::MsgIcon::Critical);
    d.menu("mnuPrintItem");
    EXPECT_EQ(rftest::printerStub().prints, 1);
}

} // namespace
