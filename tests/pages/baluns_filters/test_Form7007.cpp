// 7.7 Diplexer picture pages Form7007 and Form7006: panels, the document
// and the second design.
#include "platform/system.h"
#include "tests/pages/baluns_filters/filter_page_cases.h"

namespace {

using filtertest::u8;

// The name of the one visible panel among `panels`, or "" when not exactly one is.
QString visiblePanel(rftest::PageDriver &d, const std::vector<const char *> &panels)
{
    QString shown;
    int count = 0;
    // Every listed panel is tested, and the last visible one is remembered while count keeps the
    // total.
    for (const char *p : panels)
        if (d.visible(u8(p))) {
            shown = u8(p);
            ++count;
        }
    // Zero visible panels, or two or more, give an empty string. For example, Frame1 and Frame3
    // both visible gives count 2 and "", so a test expecting a single name fails in either case.
    return count == 1 ? shown : QString();
}

// Form7007 has four panels and Form7006 has six.
const std::vector<const char *> k7007Panels = {"Frame1", "Frame2", "Frame3", "Frame4"};
const std::vector<const char *> k7006Panels = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6"};

TEST(Form7007, EachMenuItemShowsItsPanelAlone)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7007"));
    // At load, Frame1 is the only panel shown.
    EXPECT_EQ(visiblePanel(d, k7007Panels).toStdString(), "Frame1");
    // mnuTypEgatItem appears twice in a row, so choosing the panel already shown must leave it
    // shown alone.
    const std::pair<const char *, const char *> items[] = {{"mnuKataskeviItem", "Frame2"},
                                                           {"mnuDiafSyndItem", "Frame3"},
                                                           {"mnuTypEgatItem", "Frame4"},
                                                           {"mnuTypEgatItem", "Frame4"},
                                                           {"mnuHlDiagrammaItem", "Frame1"}};
    for (const auto &[item, panel] : items) {
        d.menu(u8(item));
        EXPECT_EQ(visiblePanel(d, k7007Panels).toStdString(), panel) << item;
    }
    // Frame3 is shown before closing; after reopening, Frame1 is shown again, so the chosen panel
    // is not kept across a reopen.
    d.menu(QStringLiteral("mnuDiafSyndItem"));
    d.close();
    d.open();
    EXPECT_EQ(visiblePanel(d, k7007Panels).toStdString(), "Frame1");
}

TEST(Form7007, ShowsItsPartsListAndMenus)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7007"));
    // Only the start of the window caption is compared.
    EXPECT_TRUE(d.form().caption().startsWith(QStringLiteral("7.7  Μικτης 2m/70cm")));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")).toStdString(), "ΥΛΙΚΑ");
    EXPECT_EQ(d.caption(QStringLiteral("Label3")).toStdString(), "L2:  N=1 σπειρα,dπ=6mm,dσ=1mm εμαγιε, καθετο στο L1");
    EXPECT_EQ(d.caption(QStringLiteral("Label13")).toStdString(), "1 Μεταλλικο κουτι διαστασεων  8cm x 4cm x 2cm ");
    EXPECT_EQ(d.caption(QStringLiteral("Frame4")).toStdString(), "4.  Τυπικη εγκατασταση Diolexer");
    EXPECT_EQ(d.caption(QStringLiteral("Command1")).toStdString(), "Μια διαφορετικη διαταξη");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption().toStdString(), "Eκτυπωση");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuOdigeiesItem"))->caption().toStdString(), "Οδηγιες");
    // A right-release handler is set on this page's surface, unlike Form7009 and Form7009a below.
    EXPECT_TRUE(d.form().surface()->onRightRelease != nullptr);
}

TEST(Form7007, GuideOpensTheDiplexerDocument)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7007"));
    rftest::shellStub().documentsOpen = false;   // a missing document shows nothing
    d.menu(QStringLiteral("mnuOdigeiesItem"));
    // Exactly one open request is required before opened[0] is indexed.
    ASSERT_EQ(rftest::shellStub().opened.size(), 1);
    // The document path is the program folder, a backslash, and diplexer.doc.
    EXPECT_EQ(rftest::shellStub().opened[0], rf::programFolder() + QStringLiteral("\\diplexer.doc"));
}

TEST(Form7007, ButtonOpensTheSecondDesignOnceAndKeepsItsPanel)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7007"));
    d.press(QStringLiteral("Command1"));
    rf::Page &second = rftest::PageDriver::pageNamed(QStringLiteral("Form7006"));
    ASSERT_TRUE(second.isShown());
    // s drives the same Form7006 page that Command1 just showed.
    rftest::PageDriver s(QStringLiteral("Form7006"), false);
    EXPECT_EQ(visiblePanel(s, k7006Panels).toStdString(), "Frame1");
    // Frame3 is chosen on the second page; after a second Command1 press it is still the panel
    // shown.
    s.menu(QStringLiteral("mnuKoutiItem"));
    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(visiblePanel(s, k7006Panels).toStdString(), "Frame3");
}

TEST(Form7006, ItemFourShowsTheBoardAndItemFiveTheArrangements)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7006"));
    // The menu order does not follow the frame numbers: mnuTipomenoItem shows Frame5 and
    // mnuEfarmogesItem shows Frame4.
    const std::pair<const char *, const char *> items[] = {
        {"mnuPiniaItem", "Frame2"},    {"mnuKoutiItem", "Frame3"},      {"mnuTipomenoItem", "Frame5"},
        {"mnuEfarmogesItem", "Frame4"}, {"mnuEgatastasiItem", "Frame6"}, {"mnuElDiagrameItem", "Frame1"}};
    for (const auto &[item, panel] : items) {
        d.menu(u8(item));
        EXPECT_EQ(visiblePanel(d, k7006Panels).toStdString(), panel) << item;
    }
    // The caption is compared exactly, trailing spaces included.
    EXPECT_EQ(d.caption(QStringLiteral("Frame3")).toStdString(), " 3       ");
    EXPECT_EQ(d.caption(QStringLiteral("Frame5")).toStdString(), "5");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuTipomenoItem"))->caption().toStdString(),
              "4.  Τυπωμενο κυκλωμα");
    EXPECT_TRUE(d.form().caption().startsWith(QStringLiteral("7.7β   Κατασκευη DΙPLEXER V+U")));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem"))->caption().toStdString(), "Εκτυπωση");
}

TEST(Form7008, ShowsTheRG316Design)
{
    rftest::resetPages();
    rftest::PageDriver d(QStringLiteral("Form7008"));
    EXPECT_EQ(d.form().caption().toStdString(), "Μικτης 145/435 ΜΗΖ με RG316");
    // The picture is checked by its file name only.
    EXPECT_EQ(d.form().find<rf::Image>(QStringLiteral("Image1"))->picture().toStdString(), "Form7008_Image1.svg");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuFileItem"))->caption().toStdString(), "Αρχειο");
    EXPECT_TRUE(d.form().surface()->onRightRelease != nullptr);
}

} // namespace
