// The Yagi report page: start-up report, the boom correction of each
// mounting, the input checks in their order, the three lists, clearing, an
// arithmetic fault that leaves the report, and the pages it opens.
#include "pages/yagi/Form25.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
QStringList linesOf(PageDriver &d, const char *label) { return d.caption(u(label)).split(QStringLiteral("\r\n")); }
// The value that follows a report line's fixed text.
std::string valueOf(const QString &line) { return line.section(QStringLiteral("= "), -1).toStdString(); }

const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kFrequencyMessage = " Δωστε συχνοτητα σε (MHZ)    f >0 ";
const char *const kElementMessage =
    " Δωστε διαμετρο στοιχειων σε (mm) d >0 και < απο την διαμετρο της δοκου dδ";
const char *const kBoomMessage = " Δωστε την διαμετρο της μεταλλικης δοκου στηριξης dδ(mm) >        d στοιχειων "
                                 "και dδ(mm)<= 0,055λ(mm) ";

void expectInput(const QString &title, const char *text)
{
    rftest::expectMessage(title, u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Combo3's entries.
enum Mounting { Insulating = 0, A = 1, B = 2, C = 3, D = 4 };

class Form25Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
    // Everything the page shows as its result.
    static QStringList results(PageDriver &d)
    {
        return {d.caption("Label1"), d.caption("Label2"), d.caption("Label3"), d.caption("Label12")};
    }
};

TEST_F(Form25Test, OpensWithTheTwoElementReportAndNoCorrection)
{
    PageDriver d("Form25");
    EXPECT_EQ(d.form().caption().toStdString(), "1.4.1   Κεραίες Yagi - Uda ");
    EXPECT_EQ(d.text("Text1").toStdString(), "144.3");
    EXPECT_EQ(d.text("Text2").toStdString(), "5");
    EXPECT_EQ(d.text("Text3").toStdString(), "25.4");
    EXPECT_EQ(d.text("Combo1").toStdString(), "2");
    EXPECT_EQ(d.text("Combo2").toStdString(), "1.2");   // kept: beside the 2-element report
    EXPECT_EQ(d.text("Combo3").toStdString(), "A");
    EXPECT_EQ(d.caption("Label12").toStdString(), "0. mm");
    const QStringList summary = linesOf(d, "Label1");
    ASSERT_EQ(summary.size(), 7);
    EXPECT_EQ(valueOf(summary[2]), "2");
    EXPECT_EQ(valueOf(summary[3]), "41.55 cm");
    EXPECT_EQ(linesOf(d, "Label3"),
              QStringList({u("  Μηκος ανακλαστηρα   Α = 101.03 cm"), u("   Μηκος διπολου              Δ = 93.99 cm")}));
    EXPECT_EQ(static_cast<Form25 &>(d.page()).elementCount(), 2);
}

// The three lists take no typed text; each offers its entries in order.
TEST_F(Form25Test, ListsAreDropDownListsWithTheirEntries)
{
    PageDriver d("Form25");
    const std::pair<const char *, QStringList> lists[] = {
        {"Combo1", {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"}},
        {"Combo2", {"0.2", "0.4", "0.65", "0.8", "1.2", "1.44", "2.2", "3.2", "4.2"}},
        {"Combo3", {u("Μονωτικη δοκος"), "A", "B", "C", "D"}},
    };
    for (const auto &[name, entries] : lists) {
        SCOPED_TRACE(name);
        auto &combo = dynamic_cast<rf::ComboBox &>(d.control(u(name)));
        EXPECT_FALSE(combo.isEditable());
        QStringList shown;
        for (int i = 0; i < combo.listCount(); ++i)
            shown << combo.list(i);
        EXPECT_EQ(shown, entries);
    }
}

// bco gives 6.9544 mm for a 25.4 mm boom at 144.3 MHz. Through the boom in
// contact ("C") takes all of it, on the boom ("B") and through it insulated
// ("D") half; it is added to every length and to no position.
TEST_F(Form25Test, MountingCorrections)
{
    EXPECT_NEAR(Form25::bco(144.3, 25.4), 6.9544, 5e-5);
    const struct {
        Mounting mounting;
        const char *correction, *reflector, *dipole;
    } cases[] = {
        {C, "6.95 mm", "101.73 cm", "94.68 cm"},   // + 0.69544 cm
        {B, "3.48 mm", "101.38 cm", "94.34 cm"},   // + 0.34772 cm
        {D, "3.48 mm", "101.38 cm", "94.34 cm"},
        {A, "0. mm", "101.03 cm", "93.99 cm"},
        {Insulating, "0. mm", "101.03 cm", "93.99 cm"},
    };
    PageDriver d("Form25");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mounting);
        d.pick("Combo3", c.mounting);
        EXPECT_EQ(d.caption("Label12").toStdString(), c.correction);
        const QStringList lengths = linesOf(d, "Label3"), positions = linesOf(d, "Label2");
        EXPECT_EQ(valueOf(lengths[0]), c.reflector);
        EXPECT_EQ(valueOf(lengths[1]), c.dipole);
        EXPECT_EQ(valueOf(positions[0]), "-41.55 cm");
        EXPECT_EQ(valueOf(positions[1]), "0 cm");
    }
}

// A metal boom must be thicker than the elements and at most 0.055 λ
// (114.2689 mm at 144.3 MHz, the limit itself admitted); the message's
// title carries the limit. A refused boom leaves every result as it was.
TEST_F(Form25Test, MetalBoomLimits)
{
    const double dMax = 299.8 / 144.3 * 0.055 * 1000;
    const struct {
        QString boom;
        bool passes;
    } cases[] = {
        {"114.26", true}, {QString::number(dMax, 'g', 17), true}, {"114.27", false},
        {"5", false},     {"4", false},                           {"5.01", true},
    };
    PageDriver d("Form25");
    d.pick("Combo3", C);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.boom.toStdString());
        d.type("Text3", "25.4");
        d.press("Command1");
        const QStringList before = results(d);
        d.type("Text3", c.boom);
        if (!c.passes)
            expectInput(u("114.27 mm >= dδ ΠΡΟΣΟΧΗ "), kBoomMessage);
        d.press("Command1");
        if (c.passes)
            EXPECT_NE(d.caption("Label12"), before[3]);
        else
            EXPECT_EQ(results(d), before);
    }
}

// On an insulating boom there is no boom check and no correction, whatever
// the boom box holds (bco is not even evaluated: 1E300 would overflow it).
TEST_F(Form25Test, InsulatingBoomTakesAnyBoom)
{
    PageDriver d("Form25");
    d.pick("Combo3", Insulating);
    for (const char *boom : {"0", "", "-3", "500", "1E300"}) {
        SCOPED_TRACE(boom);
        d.type("Text3", u(boom));
        d.press("Command1");
        EXPECT_EQ(d.caption("Label12").toStdString(), "0. mm");
        EXPECT_EQ(valueOf(linesOf(d, "Label3")[0]), "101.03 cm");
    }
}

// Frequency first, then the element diameter, each stopping the press with
// nothing changed.
TEST_F(Form25Test, InputMessages)
{
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"0", "5", kFrequencyMessage}, {"", "5", kFrequencyMessage}, {"-144", "0", kFrequencyMessage},
        {"144.3", "0", kElementMessage}, {"144.3", "", kElementMessage}, {"144,3", "-1", kElementMessage},
    };
    PageDriver d("Form25");
    d.pick("Combo3", C);
    const QStringList before = results(d);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        d.type("Text1", u(c.f));
        d.type("Text2", u(c.d));
        expectInput(u(kTitle), c.message);
        d.press("Command1");
        EXPECT_EQ(results(d), before);
    }
}

// Either list picks the design; neither changes what the other shows.
TEST_F(Form25Test, CountAndBoomListsGiveTheSameReport)
{
    PageDriver d("Form25");
    d.pick("Combo1", 1);   // "3"
    const QStringList byCount = results(d);
    EXPECT_EQ(d.text("Combo2").toStdString(), "1.2");
    EXPECT_EQ(valueOf(linesOf(d, "Label1")[2]), "3");
    d.pick("Combo1", 0);   // "2": another report in between
    d.pick("Combo2", 1);   // "0.4"
    EXPECT_EQ(results(d), byCount);
    EXPECT_EQ(d.text("Combo1").toStdString(), "2");
    // The mounting list recomputes too.
    d.type("Text1", "432");
    d.pick("Combo3", A);
    EXPECT_EQ(valueOf(linesOf(d, "Label1")[0]), "432 MHz.");
}

// Every entry of either list finds a design: the count list its own count,
// the boom list the count of its table ("1.44" the seven-element design).
TEST_F(Form25Test, EveryListEntryFindsItsDesign)
{
    PageDriver d("Form25");
    auto &page = static_cast<Form25 &>(d.page());
    auto expectReportOf = [&](int n) {
        EXPECT_EQ(page.elementCount(), n);
        EXPECT_EQ(valueOf(linesOf(d, "Label1")[2]), std::to_string(n));
        EXPECT_EQ(linesOf(d, "Label2").size(), n);
        EXPECT_EQ(linesOf(d, "Label3").size(), n);
    };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i + 2);
        d.pick("Combo1", i);
        expectReportOf(i + 2);
    }
    const int counts[] = {2, 3, 4, 5, 6, 7, 12, 17, 15};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(d.text("Combo2").toStdString());
        d.pick("Combo2", i);
        expectReportOf(counts[i]);
    }
}

// "17" and "3.2" give the same 17-element report; the boom entry "1.44"
// gives the seven-element report that "7" gives, boom line "s =1.44λ".
TEST_F(Form25Test, CountAndBoomEntriesOfTheLongerDesigns)
{
    PageDriver d("Form25");
    d.pick("Combo1", 15);   // "17"
    const QStringList seventeen = results(d);
    d.pick("Combo1", 5);    // "7"
    const QStringList seven = results(d);
    EXPECT_TRUE(linesOf(d, "Label1")[3].startsWith(u("   Ολικο μηκος δοκου s =1.44λ= ")));
    d.pick("Combo2", 7);    // "3.2"
    EXPECT_EQ(results(d), seventeen);
    d.pick("Combo2", 5);    // "1.44"
    EXPECT_EQ(results(d), seven);
    EXPECT_EQ(static_cast<Form25 &>(d.page()).elementCount(), 7);
    EXPECT_EQ(d.text("Combo1").toStdString(), "7");
}

TEST_F(Form25Test, ClearEmptiesTheReportAndTheCorrection)
{
    PageDriver d("Form25");
    d.pick("Combo3", C);
    d.press("Command2");
    for (const char *label : {"Label1", "Label2", "Label3", "Label12"})
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
    EXPECT_EQ(d.text("Text1").toStdString(), "144.3");
    EXPECT_EQ(d.text("Combo3").toStdString(), "C");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label12").toStdString(), "6.95 mm");
}

// An element diameter of about a third of the wavelength (possible on an
// insulating boom only) puts the length scaling at a division by zero: one
// fault message, and the report and the correction stay as they were.
TEST_F(Form25Test, ArithmeticFaultLeavesTheReport)
{
    PageDriver d("Form25");
    d.pick("Combo3", Insulating);
    d.type("Text1", "432");
    d.press("Command1");
    const QStringList before = results(d);
    d.type("Text2", "226.70954189191033");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(results(d), before);
    // After clearing, the faulting press writes no label at all, the
    // correction included.
    d.press("Command2");
    rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
    d.press("Command1");
    EXPECT_EQ(results(d), QStringList({"", "", "", ""}));
}

TEST_F(Form25Test, OpensItsNeighboursWritingNothing)
{
    const std::pair<const char *, const char *> ways[] = {
        {"Command3", "Form170b"}, {"ProsarmogesItem", "Form10015"}, {"mnuStackingItem", "Form3405"}};
    for (const auto &[way, target] : ways) {
        SCOPED_TRACE(way);
        rftest::resetPages();
        rftest::messages().strict = false;   // the neighbour's own start-up is not in question
        PageDriver d("Form25");
        if (QString::fromUtf8(way).startsWith(QStringLiteral("Command")))
            d.press(u(way));
        else
            d.menu(u(way));
        EXPECT_TRUE(PageDriver::pageNamed(u(target)).isShown());
    }
    rftest::messages().strict = true;
}

TEST_F(Form25Test, SmallButtonAndMenus)
{
    PageDriver d("Form25");
    const QWidget *small = d.control("Command3").widget();
    EXPECT_EQ(small->width() * 15, 135);
    EXPECT_EQ(small->height() * 15, 195);
    EXPECT_EQ(d.caption("Command3").toStdString(), "Command3");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0]->caption().toStdString(), "Αρχειο");
    EXPECT_EQ(bar[1]->caption().toStdString(), "Προσαρμογες");
    EXPECT_EQ(bar[2]->caption().toStdString(), "Κεραιες σε φαση");
}

TEST(Form25Index, OpensFromTheFirstEntryOfChapter14)
{
    rftest::resetPages();
    PageDriver index("Form1004");
    index.select("List1", 0);
    EXPECT_TRUE(rf::pages().isBuilt("Form25"));
    EXPECT_TRUE(PageDriver::pageNamed("Form25").isShown());
    rftest::resetPages();
}

} // namespace
