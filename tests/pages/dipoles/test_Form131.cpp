// The fixed multiband loaded dipole: each coil link writes its coil into the
// solenoid page, which computes the winding at once; the balun menu hands
// on the design's lowest band.
#include "lib/module1.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

class Form131Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

void trigger(PageDriver &d, const char *name)
{
    if (u(name).startsWith(QLatin1String("mnu")))
        d.menu(u(name));
    else
        d.press(u(name));
}

const struct CoilCase {
    const char *trigger;
    const char *former, *wire, *inductance;   // Form11: Text5, Text6, Label23 once computed
} kCoils[] = {
    {"Label1", "5", "1", "81.000"},   {"Label4", "5", "1", "81.000"},   {"mnuL1Item", "5", "1", "81.000"},
    {"Label2", "2.5", "1", "25.000"}, {"Label5", "2.5", "1", "25.000"}, {"mnuL2Item", "2.5", "1", "25.000"},
    {"Label3", "2.5", "1", "7.000"},  {"Label6", "2.5", "1", "7.000"},  {"mnuL3Item", "2.5", "1", "7.000"},
};

// With the solenoid page closed its start-up runs first; the written coil is
// then wound with its own default pitch (close-wound).
TEST_F(Form131Test, CoilLinksToAClosedSolenoidPage)
{
    for (const CoilCase &c : kCoils) {
        SCOPED_TRACE(c.trigger);
        rftest::resetPages();
        PageDriver d("Form131");
        trigger(d, c.trigger);
        PageDriver coil("Form11", false);
        EXPECT_TRUE(coil.page().isShown());
        EXPECT_EQ(coil.text("Text5").toStdString(), c.former);
        EXPECT_EQ(coil.text("Text6").toStdString(), c.wire);
        EXPECT_EQ(coil.caption("Label23").toStdString(), c.inductance);
        EXPECT_FALSE(coil.caption("Label33").isEmpty());
        EXPECT_TRUE(coil.value("Option1"));
        EXPECT_TRUE(d.page().isShown());
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
}

// An open solenoid page keeps its pitch: the coil is wound with p = 2, whose
// longer winding needs more turns for the same inductance.
TEST_F(Form131Test, CoilLinkKeepsTheSolenoidPagesPitch)
{
    PageDriver d("Form131");
    d.press("Label1");
    PageDriver coil("Form11", false);
    const double closeWound = rf::val(coil.caption("Label33"));
    coil.choose("Option2");
    d.press("Label4");
    EXPECT_TRUE(coil.value("Option2"));
    EXPECT_EQ(coil.caption("Label23").toStdString(), "81.000");
    EXPECT_EQ(coil.text("Text5").toStdString(), "5");
    EXPECT_GT(rf::val(coil.caption("Label33")), closeWound);
}

TEST_F(Form131Test, BalunMenuHandsOnTheLowestBand)
{
    PageDriver other("Form110c");
    other.type("Text1", "14.2");
    other.press("Command1");
    PageDriver d("Form131");
    d.menu("mnuCurrentBalUnItem");
    PageDriver balun("Form6005", false);
    EXPECT_TRUE(balun.page().isShown());
    EXPECT_EQ(balun.text("Text1").toStdString(), "3.78");
    EXPECT_EQ(balun.text("Text2").toStdString(), "15");
    EXPECT_DOUBLE_EQ(Freq, 3.78);
}

TEST_F(Form131Test, MenusAndTheirCaptions)
{
    PageDriver d("Form131");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption().toStdString(), "Eκτυπωση");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuCoilsItem"))->caption().toStdString(),
              "Υπολογισμος πηνιων L1,L2,L3");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuCurrentBalUnItem"))->caption().toStdString(),
              "Υπολογισμος BalUn");
}

} // namespace
