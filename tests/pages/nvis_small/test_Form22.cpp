// The NVIS page (Form22): the explanation at opening, the nine topics of the
// menu "Ιδέες" with the frames each shows, the worked lengths of topics 1 to
// 4, the three frequencies' messages of topic 3 (f2 and f3 each followed by
// the order message), the two pages opened by topics 5 and 6, the topic
// remembered across a closing, clearing, and Enter in the boxes.
#include "pages/nvis_small/Form22.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Title expected on every input message of this page.
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");
const char *const kNoF = " Δωστε συχνοτητα f > 0 ";
const char *const kNoF2 = " Δωστε συχνοτητα f2 > 0 ";
const char *const kNoF3 = " Δωστε συχνοτητα f3 > 0 ";
const char *const kOrder = " Πρέπει οι συχνότητες να είναι f1<f2<f3 > 0 ";
// The nine figure frames. Frame5 (explanation) and Frame11/Frame12 (computation) are checked
// separately.
const char *const kFigures[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame6",
                                "Frame7", "Frame8", "Frame9", "Frame10"};

// Registers the next expected message with an OK answer and the information icon.
void expectInputMessage(const char *text)
{
    rftest::expectMessage(kTitle, QString::fromUtf8(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// Joins lines with CR LF, the line break the page's Label1 caption uses.
QString lines(std::initializer_list<const char *> ls)
{
    QStringList out;
    for (const char *l : ls)
        out << QString::fromUtf8(l);
    return out.join(QStringLiteral("\r\n"));
}

// Exactly the figure frames `shown` are visible.
void expectFigures(PageDriver &d, std::initializer_list<const char *> shown)
{
    for (const char *f : kFigures) {
        bool expected = false;
        // Compared by content through QByteArray, not by pointer, since equal literals need not
        // share an address.
        for (const char *s : shown)
            expected = expected || QByteArray(s) == f;
        // A frame must be visible exactly when it is in the given list.
        EXPECT_EQ(d.visible(QString::fromUtf8(f)), expected) << f;
    }
}

// Expected texts computed from the opening boxes: 1.84, 3.7 and 7.1 MHz. The lines keep the page's
// leading spaces.
const QString kTopic1 = lines({"   f = 1.84 MHz.", "   λ = 163.04 m", "   Μήκος λ/2  = 81.52 m",
                               "   Μήκος λ/4  = 40.76 m", "   Μήκος κάθε πλευρας διπόλου A  = 40.76 m",
                               "   Ύψος κεραίας απο το έδαφος h <= 8.15 m"});
const QString kTopic2 = lines({"   f = 1.84 MHz.", "   λ = 163.04 m", "   Μήκος λ/2  = 81.52 m",
                               "   Μήκος λ/4  = 40.76 m", "   Μήκος κάθε πλευρας διπόλου A  = 40.76 m",
                               "   Μήκος γραμμής τροφοδοσίας τυχαίο", "   Ύψος κεραίας απο το έδαφος h ως στο σχήμα"});
const QString kTopic3 = lines({"   f1 = 1.84 MHz.", "   λ1 = 163.04 m", "   f2 = 3.7 MHz.", "   λ2 = 81.08 m",
                               "   f3 = 7.1 MHz.", "   λ3 = 42.25 m",
                               "   Μήκος κάθε πλευρας Ανω διπόλου A1  = 39.13 m",
                               "   Μήκος κάθε πλευρας Κεντρικου διπόλου A2  = 20.27 m",
                               "   Μήκος κάθε πλευρας Κατω διπόλου A3  = 10.67 m",
                               "   Ύψος κεραίας απο το έδαφος h <= 8.15 m"});
const QString kTopic4 = lines({"   f = 1.84 MHz.", "   λ = 163.04 m", "   Μήκος λ/2  = 81.52 m",
                               "   Μήκος λ/4  = 40.76 m", "   Μήκος διπόλου = 77.45 m",
                               "   Μήκος ανακλαστηρα = 81.32 m",
                               "   Απόσταση μεταξύ διπόλου ανακλαστήρα = 19.57 m",
                               "   Ύψος κεραίας απο το έδαφος =  2-3 m"});

// Pages are reset before and after each test, so no page stays loaded or keeps a remembered topic
// between tests.
class Form22Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form22Test, OpensWithTheExplanationAndItsPictureOnly)
{
    PageDriver d("Form22");
    EXPECT_EQ(d.form().caption(),
              QStringLiteral("1.10  Κεραίες για επαφές σε μικρές αποστάσεις μέχρι 300 Κm (κεραίες  NVIS)"));
    EXPECT_TRUE(d.visible("Frame5"));
    EXPECT_TRUE(d.visible("Image10"));
    EXPECT_TRUE(d.text("Text4").startsWith(QStringLiteral("Κεραίες NVIS  (Near Vertical Incident Skywave)")));
    EXPECT_FALSE(d.visible("Frame11"));
    // No figure frame is shown at opening, only the explanation.
    expectFigures(d, {});
    // No activation: nothing is computed on showing the page.
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text1"), "1.84");
    EXPECT_EQ(d.text("Text2"), "3.7");
    EXPECT_EQ(d.text("Text3"), "7.1");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form22Test, IdeasMenuHoldsTheNineTopicsWithTheirSeparators)
{
    PageDriver d("Form22");
    const rf::MenuItem *ideas = d.form().findMenuItem("mnuIdeesItem");
    ASSERT_NE(ideas, nullptr);
    EXPECT_EQ(ideas->caption(), "Ιδέες");
    QStringList captions;
    for (const rf::MenuItem *item : ideas->items())
        captions << item->caption();
    // The separators appear as "-" items in their places among the topics.
    EXPECT_EQ(captions, QStringList({"1. Πολυζωνική κεραία λ/2 ", "2. Η κεραία Zupolan",
                                     "3 δίπολα παράλληλα με κοινή κάθοδο", "4. Yagi δύο στοιχείων",
                                     "5. Ασύμμετρη διπλή βροχοκεραία",
                                     "6. Tετραγωνικο πλαίσιο παραλληλο στο εδαφος", "-", "7. Κεραίες οχημάτων", "-",
                                     "8. Τρόπος διάδοσης", "-", "9. Λιγα λόγια για τις κεραίες NVIS"}));
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), "Αρχείο");
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), "Εκτύπωση");
    // The page has no About or Theory menu entries.
    EXPECT_EQ(d.form().findMenuItem("mnuAboutItem"), nullptr);
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem"), nullptr);
    const char *const captionsOfFigures[][2] = {{"Frame1", "Σχήμα 1"}, {"Frame2", "Σχήμα 2"}, {"Frame3", "Σχήμα 3"},
                                                {"Frame4", "Σχήμα 4"}, {"Frame6", "Σχήμα 6"}, {"Frame7", "Σχήμα 7"},
                                                {"Frame8", "Σχήμα 8"}, {"Frame9", "Σχήμα 9"}, {"Frame10", "Σχήμα 10"}};
    for (const auto &c : captionsOfFigures)
        EXPECT_EQ(d.caption(c[0]), QString::fromUtf8(c[1]));
}

TEST_F(Form22Test, ComputingTopicsShowTheirFigureAndTheirLines)
{
    struct Case {
        const char *item, *figure;
        // Only the three-frequency topic shows the f2 and f3 frame.
        bool threeFrequencies;
        QString text;
    };
    const Case cases[] = {
        {"mnuPolyzonikiItem", "Frame1", false, kTopic1},
        {"mnuZupolanItem", "Frame2", false, kTopic2},
        {"mnu3dItem", "Frame7", true, kTopic3},
        {"mnuYagiItem", "Frame3", false, kTopic4},
    };
    // One page serves all four topics in turn, so each topic must replace the previous topic's
    // figure and text.
    PageDriver d("Form22");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        d.menu(c.item);
        EXPECT_EQ(d.caption("Label1"), c.text);
        EXPECT_TRUE(d.visible("Frame11"));
        // Frame12 is visible only for topic 3.
        EXPECT_EQ(d.visible("Frame12"), c.threeFrequencies);
        EXPECT_FALSE(d.visible("Frame5"));
        expectFigures(d, {c.figure});
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form22Test, TopicThreeChecksEachFrequencyThenTheirOrder)
{
    struct Case {
        const char *f1, *f2, *f3;
        std::vector<const char *> messages;
    };
    // Equal frequencies fail only the order test. A bad f2 or f3 gives its own message, then the
    // order message. A bad f1 stops at its message alone.
    const Case cases[] = {
        {"1.84", "1.84", "7.1", {kOrder}},             // equal frequencies: only the order
        {"7.1", "3.7", "1.84", {kOrder}},
        {"1.84", "3.7", "", {kNoF3, kOrder}},          // each bad one, then the order
        {"1.84", "0", "7.1", {kNoF2, kOrder}},
        {"1.84", "-2", "abc", {kNoF2, kNoF3, kOrder}},
        {"", "3.7", "7.1", {kNoF}},                    // f1 stops before the others
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f1) + " / " + c.f2 + " / " + c.f3);
        rftest::resetPages();
        PageDriver d("Form22");
        d.menu("mnu3dItem");
        ASSERT_EQ(d.caption("Label1"), kTopic3);
        d.type("Text1", c.f1);
        d.type("Text2", c.f2);
        d.type("Text3", c.f3);
        for (const char *m : c.messages)
            expectInputMessage(m);
        // Counts only the messages shown by this press.
        const size_t before = rftest::messages().shown.size();
        d.press("Command1");
        // Every registered message was shown.
        EXPECT_TRUE(rftest::messages().expected.empty());
        // No message beyond the registered ones was shown.
        EXPECT_EQ(rftest::messages().shown.size() - before, c.messages.size());
        // A refused press keeps the previous result text.
        EXPECT_EQ(d.caption("Label1"), kTopic3);   // the previous text stays
    }
}

TEST_F(Form22Test, AnEmptyFrequencyStopsEveryComputingTopic)
{
    // The empty f1 check is shared by all four computing topics.
    for (const char *item : {"mnuPolyzonikiItem", "mnuZupolanItem", "mnu3dItem", "mnuYagiItem"}) {
        SCOPED_TRACE(item);
        rftest::resetPages();
        PageDriver d("Form22");
        d.menu(item);
        // The text computed when the topic was chosen, to compare after each refusal.
        const QString before = d.caption("Label1");
        d.type("Text1", "");
        expectInputMessage(kNoF);
        d.press("Command1");
        EXPECT_EQ(d.caption("Label1"), before);
        // Choosing the topic again meets the same empty box.
        expectInputMessage(kNoF);
        d.menu(item);
        EXPECT_EQ(d.caption("Label1"), before);
        EXPECT_TRUE(rftest::messages().expected.empty());
    }
}

TEST_F(Form22Test, TopicsFiveAndSixOpenTheirPagesAndKeepTheFigures)
{
    struct Case {
        const char *item, *page;
    };
    // Topics 5 and 6 open another page each and leave this page's current figures as they were.
    for (const Case &c : {Case{"mnuLoop1Item", "Form19_2"}, Case{"mnuQuadItem", "Form3303"}}) {
        SCOPED_TRACE(c.item);
        rftest::resetPages();
        PageDriver d("Form22");
        // Topic 1 is computed first, so a later change of figures or topic would show.
        d.menu("mnuPolyzonikiItem");
        d.menu(c.item);
        EXPECT_TRUE(PageDriver::pageNamed(c.page).isShown());
        EXPECT_FALSE(d.visible("Frame11"));
        expectFigures(d, {"Frame1"});
        EXPECT_FALSE(d.visible("Frame5"));
        // The topic stays the one computed before.
        EXPECT_EQ(static_cast<Form22 &>(d.page()).topic(), 1);
    }
}

TEST_F(Form22Test, FigureTopicsHideTheComputation)
{
    PageDriver d("Form22");
    d.menu("mnu3dItem");
    // Figure topics hide the computation frame but leave the remembered topic alone.
    d.menu("mnuCarItem");
    EXPECT_FALSE(d.visible("Frame11"));
    expectFigures(d, {"Frame4", "Frame6"});
    EXPECT_FALSE(d.visible("Frame5"));
    d.menu("mnuDiadItem");
    expectFigures(d, {"Frame8", "Frame9", "Frame10"});
    // Topic 9 brings the explanation back and hides every figure.
    d.menu("mnuLogiaItem");
    expectFigures(d, {});
    EXPECT_TRUE(d.visible("Frame5"));
    EXPECT_FALSE(d.visible("Frame11"));
    // The topic is still 3 from mnu3dItem, after three figure-only topics.
    EXPECT_EQ(static_cast<Form22 &>(d.page()).topic(), 3);
}

TEST_F(Form22Test, ReopenedAfterTopicFourComputesIntoTheHiddenLabel)
{
    PageDriver d("Form22");
    d.menu("mnuYagiItem");
    // Topic 4 is computed with 7.1 MHz before closing.
    d.type("Text1", "7.1");
    d.press("Command1");
    d.close();
    // On reopening, the boxes return to 1.84 and the remembered topic 4 is computed into Label1.
    // Frame11 stays hidden and Frame5 shows.
    d.open();
    EXPECT_FALSE(d.visible("Frame11"));
    EXPECT_TRUE(d.visible("Frame5"));
    expectFigures(d, {});
    EXPECT_EQ(d.text("Text1"), "1.84");
    EXPECT_EQ(d.caption("Label1"), kTopic4);
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form22Test, ClearingEmptiesTheResults)
{
    PageDriver d("Form22");
    d.menu("mnuPolyzonikiItem");
    // Command2 empties the result text but keeps the frequency box.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label1"), QString());
    EXPECT_EQ(d.text("Text1"), "1.84");
}

TEST_F(Form22Test, EnterMovesOnInTheThreeBoxes)
{
    PageDriver d("Form22");
    d.menu("mnu3dItem");
    d.focus("Text1");
    // Key code 13 (Enter) in a box moves focus to the next box and leaves the typed text as it
    // was.
    d.key("Text1", 13);
    EXPECT_EQ(d.focusedControl(), "Text2");
    d.key("Text2", 13);
    EXPECT_EQ(d.focusedControl(), "Text3");
    EXPECT_EQ(d.text("Text1"), "1.84");
}

} // namespace
