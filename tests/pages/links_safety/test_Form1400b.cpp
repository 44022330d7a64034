// The WLAN link budget page (Form1400b): the opening budget, horizons and
// the warning, the refusals in their order, the quality words, the band and
// the cable and card catalogues, the obstacle models and their visibility,
// clear, and the user's choices kept across activations.
#include "pages/links_safety/Form1400b.h"
#include "pages/links_safety/wlan_link_calc.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <QApplication>

using rftest::PageDriver;

namespace {

// Pages are reset on both sides because the page keeps the user's choices across activations.
// Without the reset, one test's selections would leak into the next test's opening state.
class Form1400bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// The literals are UTF-8 Greek; fromUtf8 decodes them into a QString.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Queues one expected message with the caption "ΠΡΟΣΟΧΗ ", an OK result and the information icon.
// It must be called before the press that shows the message.
void expectMessage(const char *text)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u8(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The downcast holds only because the driver opened "Form1400b".
Form1400b &page(PageDriver &d) { return static_cast<Form1400b &>(d.page()); }

TEST_F(Form1400bTest, OpeningBudget)
{
    PageDriver d("Form1400b");
    EXPECT_EQ(d.form().caption(), u8("14.1  Υπολογισμος σταθμης σηματος και σηματοθορυβικης σχεσεως σε ψηφιακες "
                                     "μικροκυματικες ζευξεις (WLAN)"));
    // These captions are filled on opening, without any press. The exact strings include the
    // page's trailing spaces, for example "6.0 db ".
    const std::pair<const char *, const char *> expected[] = {
        {"Label5", "20.0 dbm"},  {"Label6", "43.17 Km"},  {"Label20", "91.36 db"}, {"Label16", "20.0 db"},
        {"Label17", "6.0 db "},  {"Label32", "16.88 dbm"}, {"Label43", "58.8 db"}, {"Label41", "117.9 db"},
        {"Label14", "-59.1 db"}, {"Label9", "30.9 db"},   {"Label18", "Αριστη"},   {"Label1", "37.9 db"},
        {"Label23", "Αριστη"},   {"Label38", "1.5 m"},    {"Label35", "0.9 m"},    {"Label7", "2.45GHZ"},
        {"Label15", "2.45GHZ"},  {"Label19", "0.0 db"},
    };
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(label), u8(text)) << label;
    const std::pair<const char *, const char *> boxes[] = {
        {"Text1", "2.45"}, {"Text2", "100"}, {"Text10", "0.499"}, {"Text11", "0.499"}, {"Text15", "-90"},
    };
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(box), u8(text)) << box;
    EXPECT_EQ(d.listIndex("Combo1"), 0);
    EXPECT_EQ(d.listIndex("Combo2"), 2);
    EXPECT_EQ(d.listIndex("Combo3"), 2);
    EXPECT_EQ(d.listIndex("Combo4"), 13);
    EXPECT_EQ(d.listIndex("Combo5"), 1);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_FALSE(d.visible("Frame26"));
    EXPECT_TRUE(d.visible("Frame17"));
    EXPECT_FALSE(d.visible("Frame29"));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form1400bTest, TooltipsAndEnterKeys)
{
    PageDriver d("Form1400b");
    for (const char *b : {"Text6", "Text7"})
        EXPECT_EQ(d.control(b).widget()->toolTip(), u8("Δωστε το υψος της κεραίας απο το εδαφος")) << b;
    EXPECT_TRUE(d.control("Text16").widget()->toolTip().startsWith(u8("Μερικες ενδεικτικες σταθμες θορυβου:")));
    EXPECT_TRUE(d.control("Text18").widget()->toolTip().startsWith(u8("ΠΡΟΣΟΧΗ: Αν το εμποδιο")));
    struct Case {
        const char *box;
        bool moves;
    };
    // Enter is key 13. It moves focus onward only from Text2 and Text13; in Text1, Text15 and
    // Text16 the focus stays put.
    for (const Case &c : {Case{"Text1", false}, Case{"Text2", true}, Case{"Text13", true}, Case{"Text15", false},
                          Case{"Text16", false}}) {
        d.focus(c.box);
        d.key(c.box, 13);
        EXPECT_EQ(d.focusedControl() != QLatin1String(c.box), c.moves) << c.box;
    }
}

TEST_F(Form1400bTest, HorizonsAndTheWarning)
{
    PageDriver d("Form1400b");
    // Combo5 index 0 recomputes the horizon at once, to 37.72 km. A press with 50 km then shows
    // the Frame26 warning but still computes the budget, as Label20 changes to 134.21.
    d.select("Combo5", 0);
    EXPECT_EQ(d.caption("Label6"), u8("37.72 Km"));
    EXPECT_FALSE(d.visible("Frame26"));
    d.type("Text5", "50");
    d.press("Command1");
    EXPECT_TRUE(d.visible("Frame26"));
    EXPECT_EQ(d.caption("Label6"), u8("37.72 Km"));
    EXPECT_EQ(d.caption("Label20"), u8("134.21 db"));
    EXPECT_EQ(d.caption("Label16"), u8("20.0 db"));
}

TEST_F(Form1400bTest, WarningAfterARefusalUsesTheKeptHorizon)
{
    PageDriver d("Form1400b");
    d.type("Text5", "50");
    d.type("Text6", "100");   // radio horizon 4.12·(10 + √30) = 63.8 km would allow 50 km
    // A zero gain makes the press refuse, so the horizon is not recomputed from the new height.
    // The warning still compares 50 km against the kept 43.17 km.
    d.type("Text3", "0");
    expectMessage(" Δωστε απολαβη κεραιας 1 σε dbi > 0 ");
    d.press("Command1");
    EXPECT_TRUE(d.visible("Frame26"));   // still against the kept 43.17 km
    EXPECT_EQ(d.caption("Label6"), u8("43.17 Km"));
}

TEST_F(Form1400bTest, RefusalsInTheirOrder)
{
    struct Case {
        const char *box, *value, *message;
    };
    const Case cases[] = {
        {"Text2", "0", " Δωστε ισχυ P > 0 "},
        {"Text4", "0", " Δωστε απολαβη κεραιας 2 σε dbi > 0 "},
        {"Text7", "0", " Δωστε υψος κεραιας h2 απο το εδαφος  σε m > 0 "},
        {"Text5", "0", " Δωστε αποσταση μεταξυ δυο κεραιων   R12(Κm) <= αποσταση του ραδιοοριζοντα "},
        {"Text9", "-1", " Δωστε το μηκος καλωδιου τροφοδοσιας της κεραιας 2 σε m > 0 "},
        {"Text14", "360", " Δωστε αποσταση Ds μεταξυ των σημειων των εφαπτομενων λοφου : 0<Ds(m)<R12 "},
        {"Text17", "0.36", " Δωστε αποσταση R1(Km)  1ης κεραιας-εμποδιου, μεταξυ : 0<R1<R12 "},
        {"Text17", "0", " Δωστε αποσταση R1(Km)  1ης κεραιας-εμποδιου, μεταξυ : 0<R1<R12 "},
        {"Text19", "0", " Δωστε υψος κορυφογραμμης λοφου  hk(m)>0 "},
    };
    for (const Case &c : cases) {
        // A fresh page for each case leaves exactly one bad box. The press must show exactly one
        // message and leave the received level in Label14 unchanged.
        rftest::resetPages();
        PageDriver d("Form1400b");
        ASSERT_TRUE(d.value("Option1"));   // "ΟΧΙ": the obstacle checks still apply
        const QString before = d.caption("Label14");
        const size_t shown = rftest::messages().shown.size();
        d.type(c.box, u8(c.value));
        expectMessage(c.message);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size(), shown + 1) << c.box;
        EXPECT_EQ(d.caption("Label14"), before) << c.box;
    }
}

TEST_F(Form1400bTest, ZeroLengthsAndAttenuationsPass)
{
    PageDriver d("Form1400b");
    d.focus("Text8");
    // No press follows. Zero length and an emptied a2 (read as 0 dB/m) show as 0.0 db in both
    // cable captions, and no message is shown.
    d.type("Text8", "0");
    d.select("Combo3", 10);   // "αλλο καλωδιο" empties a2: 0 dB/m
    EXPECT_EQ(d.text("Text11"), QString());
    EXPECT_EQ(d.focusedControl(), "Text11");
    EXPECT_EQ(d.caption("Label16"), u8("0.0 db"));
    EXPECT_EQ(d.caption("Label17"), u8("0.0 db "));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form1400bTest, QualityWords)
{
    struct Case {
        double value;
        const char *margin, *noise;
    };
    // Lower bounds are inclusive. Below 0 both words are "Ανεπαρκης". From 0 up to 5 only the
    // margin word becomes "Οριακη", while the noise word stays "Ανεπαρκης" until 5.
    const Case cases[] = {
        {-0.01, "Ανεπαρκης", "Ανεπαρκης"}, {0, "Οριακη", "Ανεπαρκης"}, {4.99, "Οριακη", "Ανεπαρκης"},
        {5, "Μετρια", "Μετρια"},           {9.99, "Μετρια", "Μετρια"}, {10, "Καλη", "Καλη"},
        {19.99, "Καλη", "Καλη"},           {20, "Αριστη", "Αριστη"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wlan_link::marginQuality(c.value), u8(c.margin)) << c.value;
        EXPECT_EQ(wlan_link::noiseQuality(c.value), u8(c.noise)) << c.value;
    }
    // On the page: S/N of 2.9 dB beside a margin of 30.9 dB, then a margin below 0.
    PageDriver d("Form1400b");
    // S/N is S minus the noise level. With S = −59.1 dBm, −59.1 − (−62) = 2.9 dB, which is below
    // 5, so Label23 reads "Ανεπαρκης".
    d.type("Text16", "-62");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), u8("2.9 db"));
    EXPECT_EQ(d.caption("Label23"), u8("Ανεπαρκης"));
    // Index 17 is the last card. The typed −50 gives a margin of −59.1 − (−50) = −9.1. With the
    // margin below 0, Label23 switches to the low-signal wording even though S/N alone would read
    // the same word.
    d.select("Combo4", 17);
    d.type("Text15", "-50");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label9"), u8("-9.1 db"));
    EXPECT_EQ(d.caption("Label18"), u8("Ανεπαρκης"));
    EXPECT_EQ(d.caption("Label23"), u8("Ανεπαρκης λογω χαμηλου σηματος S"));
}

TEST_F(Form1400bTest, NoiseLevelLowersSignalToNoise)
{
    PageDriver d("Form1400b");
    EXPECT_EQ(d.caption("Label1"), u8("37.9 db"));
    d.type("Text16", "-75");
    d.press("Command1");
    // −59.1 + 75 = 15.9 dB, which falls in the 10–20 band, "Καλη". The opening 37.9 likewise means
    // a noise level of −97.
    EXPECT_EQ(d.caption("Label1"), u8("15.9 db"));
    EXPECT_EQ(d.caption("Label23"), u8("Καλη"));
}

TEST_F(Form1400bTest, FiveGigahertzBand)
{
    PageDriver d("Form1400b");
    // Selecting the band writes the frequency, the power, the sensitivity and the card index. 40
    // mW gives 10·log10(40) = 16.0 dBm, against 20.0 dBm for the opening 100 mW.
    d.select("Combo1", 1);
    EXPECT_EQ(d.text("Text1"), u8("5.5"));
    EXPECT_EQ(d.text("Text2"), u8("40"));
    EXPECT_EQ(d.text("Text15"), u8("-71"));
    EXPECT_EQ(d.listIndex("Combo4"), 0);
    EXPECT_EQ(d.caption("Label7"), u8("5.50GHZ"));
    EXPECT_EQ(d.caption("Label5"), u8("16.0 dbm"));
    d.select("Combo1", 0);   // the power is not restored
    EXPECT_EQ(d.text("Text2"), u8("40"));
    EXPECT_EQ(d.text("Text15"), u8("-90"));
    EXPECT_EQ(d.control("Combo4").widget()->property("count").toInt(), 18);
}

TEST_F(Form1400bTest, CatalogueWrites)
{
    struct Case {
        int band;
        const char *list;
        int index;
        const char *box, *value;
    };
    const Case cases[] = {
        {0, "Combo2", 3, "Text10", "2.5"},   {0, "Combo3", 6, "Text11", "0.144"},
        {1, "Combo2", 3, "Text10", "3.846"}, {1, "Combo3", 6, "Text11", "0.239"},
        {0, "Combo4", 0, "Text15", "-82"},   {0, "Combo4", 8, "Text15", "-77"},
        {0, "Combo4", 16, "Text15", "-95"},  {1, "Combo4", 7, "Text15", "-88"},
        {0, "Combo2", 9, "Text10", "0.253"}, {1, "Combo3", 0, "Text11", "1.692"},
    };
    // Each case starts from a fresh page. The same list index writes a band-dependent value, for
    // example Combo2 index 3 writes 2.5 at 2.45 GHz and 3.846 at 5.5 GHz.
    for (const Case &c : cases) {
        rftest::resetPages();
        PageDriver d("Form1400b");
        d.select("Combo1", c.band);
        d.select(c.list, c.index);
        EXPECT_EQ(d.text(c.box), u8(c.value)) << c.list << " " << c.index;
    }
    EXPECT_EQ(wlan_link::cableEntries().size(), 11);
    EXPECT_EQ(wlan_link::cardEntries(wlan_link::kBand55).last(), u8("αλλη καρτα"));
}

TEST_F(Form1400bTest, CableFollowsTheBand)
{
    PageDriver d("Form1400b");
    d.select("Combo2", 0);
    EXPECT_EQ(d.text("Text10"), u8("1.056"));
    // The band change rewrites Text10 from the cable already chosen and recomputes Label16. Both
    // results are 40 times the per-metre value: 0.499·40 ≈ 20.0 and 1.692·40 ≈ 67.7.
    d.select("Combo1", 1);
    EXPECT_EQ(d.text("Text10"), u8("1.692"));
    EXPECT_EQ(d.caption("Label16"), u8("67.7 db"));
    EXPECT_EQ(d.text("Text15"), u8("-71"));
}

TEST_F(Form1400bTest, OwnAndTypedSensitivity)
{
    PageDriver d("Form1400b");
    // "αλλη καρτα": the typed value is used and kept, in both bands.
    d.focus("Combo4");
    d.select("Combo4", 17);
    EXPECT_EQ(d.text("Text15"), QString());
    EXPECT_EQ(d.focusedControl(), "Text15");
    d.type("Text15", "-85");
    d.press("Command1");
    // With "αλλη καρτα" the margin uses the typed value: −59.1 + 85 = 25.9 dB.
    EXPECT_EQ(d.caption("Label9"), u8("25.9 db"));
    EXPECT_EQ(d.text("Text15"), u8("-85"));
    d.select("Combo1", 1);
    d.select("Combo4", 8);
    d.type("Text15", "-85");
    d.press("Command1");
    d.press("Command1");
    EXPECT_EQ(d.text("Text15"), u8("-85"));
    // A named card with another value typed: used once, then the card's
    // value (40 mW since the 5.5 GHz choice: S = -63.1 dBm).
    d.select("Combo1", 0);
    // The typed −80 gives −63.1 + 80 = 16.9. After that press the box returns to the card's −90,
    // so the next press gives −63.1 + 90 = 26.9.
    d.type("Text15", "-80");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label9"), u8("16.9 db"));
    EXPECT_EQ(d.text("Text15"), u8("-90"));
    d.press("Command1");
    EXPECT_EQ(d.caption("Label9"), u8("26.9 db"));
}

TEST_F(Form1400bTest, ObstacleModels)
{
    struct Case {
        int band;
        const char *type;
        const char *h;
        const char *v, *loss;
    };
    const Case cases[] = {
        {0, "Option3", "-1", "-0.93=v ", "0.0 db"},   {0, "Option3", "1", "0.93=v ", "13.5 db"},
        {0, "Option3", "5", "4.58=v ", "26.1 db"},    {0, "Option4", "-1", "23.56=v ", "109.3 db"},
        {0, "Option5", "-1", nullptr, "28.0 db"},     {1, "Option5", "-1", nullptr, "50.4 db"},
    };
    // Each model starts from a fresh page with "ΝΑΙ" chosen. Only the knife edge shows v in
    // Label36, and a negative h there gives a negative v and no loss. The forest loss depends on
    // the band: 28.0 dB at 2.45 GHz and 50.4 dB at 5.5 GHz.
    for (const Case &c : cases) {
        rftest::resetPages();
        PageDriver d("Form1400b");
        d.select("Combo1", c.band);
        d.choose("Option2");
        d.choose(c.type);
        d.type("Text18", u8(c.h));
        d.press("Command1");
        if (c.v) {
            EXPECT_EQ(d.caption("Label36"), u8(c.v)) << c.type << " " << c.h;
        }
        EXPECT_EQ(d.caption("Label19"), u8(c.loss)) << c.type << " " << c.h;
    }
    // These call the model functions directly, without the page. A knife edge at v = 0 costs about
    // 6 dB.
    EXPECT_NEAR(wlan_link::knifeEdgeLoss(0.9293474868543276), 13.46, 0.005);
    const wlan_link::Hill hill = wlan_link::sphericalHill(2.45, 35, 0.02, 0.34, 10);
    EXPECT_NEAR(hill.theta, 1.1542, 0.00005);
    EXPECT_NEAR(hill.r, 1.016, 0.0005);
    EXPECT_NEAR(hill.Ar, 68.94, 0.005);
    EXPECT_NEAR(wlan_link::knifeEdgeLoss(23.555983), 40.33, 0.005);
    EXPECT_NEAR(wlan_link::knifeEdgeLoss(0), 6.0, 0.05);
}

TEST_F(Form1400bTest, ObstacleLossEntersTheBudget)
{
    PageDriver d("Form1400b");
    // No press is made: choosing the forest adds its 28.0 dB at once. The path loss goes from
    // 117.9 to 145.9 and S goes from −59.1 to −87.1. Choosing "ΟΧΙ" removes the loss again.
    d.choose("Option2");
    d.choose("Option5");
    EXPECT_EQ(d.caption("Label41"), u8("145.9 db"));
    EXPECT_EQ(d.caption("Label14"), u8("-87.1 db"));
    d.choose("Option1");   // no obstacle: no loss
    EXPECT_EQ(d.caption("Label19"), u8("0.0 db"));
    EXPECT_EQ(d.caption("Label14"), u8("-59.1 db"));
}

TEST_F(Form1400bTest, VisibilityOfEachChoice)
{
    PageDriver d("Form1400b");
    Form1400b &p = page(d);
    // rf::bgr takes its value in blue-green-red order, so 0x0000FF is red.
    const QColor black(Qt::black), red = rf::bgr(0x0000FF);
    auto expectShown = [&](const char *step, std::initializer_list<const char *> shown,
                           std::initializer_list<const char *> hidden) {
        for (const char *c : shown)
            EXPECT_TRUE(d.visible(c)) << step << " " << c;
        for (const char *c : hidden)
            EXPECT_FALSE(d.visible(c)) << step << " " << c;
    };
    // The eight obstacle lines follow the "ΝΑΙ"/"ΟΧΙ" choice, while the six R1 lines stay visible
    // in every state.
    auto linesShown = [&](bool shown) {
        for (rf::Line *l : p.ui().obstacleLines)
            EXPECT_EQ(l->visibleFlag(), shown);
        for (rf::Line *l : p.ui().r1Lines)
            EXPECT_TRUE(l->visibleFlag());
        EXPECT_EQ(p.ui().obstacleLines.size(), 8u);
        EXPECT_EQ(p.ui().r1Lines.size(), 6u);
    };
    // Opening: "ΟΧΙ", then the knife edge, then the press hides h again.
    expectShown("ΟΧΙ", {"Frame5", "Frame31", "Label36", "Frame24", "Text17"},
                {"Label30", "Label28", "Label19", "Label29", "Text18", "Frame27"});
    EXPECT_EQ(d.control("Label26").foreColor(), black);
    linesShown(false);
    d.choose("Option2");
    expectShown("ΝΑΙ", {"Label30", "Label29", "Label28", "Label19", "Text18", "Frame24", "Frame27", "Label36"},
                {"Frame5", "Frame31"});
    EXPECT_EQ(d.control("Label26").foreColor(), red);
    linesShown(true);
    d.choose("Option4");
    expectShown("hill", {"Text19", "Text14", "Label8"}, {"Text20", "Text18", "Label29", "Label36"});
    d.choose("Option5");
    expectShown("forest", {"Text20"}, {"Text18", "Text19", "Text14", "Label29", "Label8", "Label36"});
    d.choose("Option3");
    expectShown("knife edge", {"Label29", "Text18", "Label36"}, {"Text19", "Text14", "Text20", "Label8"});
    // "ΝΑΙ" with the hill chosen brings the h box beside the hill's boxes.
    d.choose("Option4");
    d.choose("Option1");
    d.choose("Option2");
    expectShown("ΝΑΙ over the hill", {"Text18", "Label29", "Text19", "Text14", "Label8"}, {"Text20"});
    // Combo6 shows either Frame17 or Frame29, never both.
    d.select("Combo6", 1);
    expectShown("totals", {"Frame29"}, {"Frame17"});
    d.select("Combo6", 0);
    expectShown("noise", {"Frame17"}, {"Frame29"});
}

TEST_F(Form1400bTest, ClearEmptiesTheResultsOnly)
{
    PageDriver d("Form1400b");
    d.choose("Option2");
    d.press("Command2");
    // The 16 computed captions empty. Label43, Label23, Label36 and the input boxes keep their
    // contents.
    for (const char *l : {"Label16", "Label17", "Label5", "Label6", "Label7", "Label20", "Label14", "Label32",
                          "Label19", "Label15", "Label18", "Label9", "Label35", "Label38", "Label41", "Label1"})
        EXPECT_EQ(d.caption(l), QString()) << l;
    EXPECT_EQ(d.caption("Label43"), u8("58.8 db"));
    EXPECT_EQ(d.caption("Label23"), u8("Αριστη"));
    EXPECT_EQ(d.caption("Label36"), u8("-0.93=v "));
    EXPECT_EQ(d.text("Text2"), u8("100"));
}

TEST_F(Form1400bTest, ReturnKeepsTheUsersChoices)
{
    PageDriver d("Form1400b");
    d.select("Combo1", 1);
    d.select("Combo2", 5);
    d.select("Combo3", 0);
    d.select("Combo4", 8);
    d.type("Text15", "-84");
    d.select("Combo5", 0);
    d.choose("Option2");
    d.choose("Option5");
    // Activating again keeps every choice and recomputes from those choices: Text10 is 0.354 for
    // cable 5 at 5.5 GHz and Text11 is 1.692 for cable 0. Closing and reopening restores the
    // opening choices.
    d.activate();
    EXPECT_EQ(d.listIndex("Combo1"), 1);
    EXPECT_EQ(d.listIndex("Combo2"), 5);
    EXPECT_EQ(d.listIndex("Combo3"), 0);
    EXPECT_EQ(d.listIndex("Combo4"), 8);
    EXPECT_EQ(d.listIndex("Combo5"), 0);
    EXPECT_EQ(d.text("Text15"), u8("-84"));
    EXPECT_EQ(d.text("Text10"), u8("0.354"));
    EXPECT_EQ(d.text("Text11"), u8("1.692"));
    EXPECT_TRUE(d.value("Option2"));
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_EQ(d.caption("Label19"), u8("50.4 db"));
    EXPECT_EQ(d.caption("Label6"), u8("37.72 Km"));
    // Reopened after exit: the opening choices again.
    d.close();
    d.open();
    EXPECT_EQ(d.listIndex("Combo1"), 0);
    EXPECT_EQ(d.text("Text15"), u8("-90"));
    EXPECT_TRUE(d.value("Option1"));
}

} // namespace
