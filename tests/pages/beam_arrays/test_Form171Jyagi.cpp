// The low-cost Yagi page: the loading's choices, each band keeping its own
// count, the single- and two-text layouts with their titles, the 1296 MHz
// cable note, the inch designs in centimetres and the gain masks.
#include "pages/beam_arrays/Form171Jyagi.h"
#include "tests/pages/beam_arrays/beam_arrays_cases.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

class Form171JyagiTest : public rftest::PageTest {};

using beam_arrays_cases::resultLines;
QStringList lines(PageDriver &d, const char *label) { return resultLines(d, label); }

// Of the four frames, only the named one may be visible. The tests pair Frame2 with Option1,
// Frame4 with Option2, Frame5 with Option3 and Frame9 with Option15.
void expectOnlyFrame(PageDriver &d, const char *frame)
{
    for (const char *f : {"Frame2", "Frame4", "Frame9", "Frame5"})
        EXPECT_EQ(d.visible(f), std::string(f) == frame) << f;
}

// Five options are set at loading. The three-element 144.3 MHz design fills Label1 with 15 lines,
// and Label2 stays empty in this single-text layout.
TEST_F(Form171JyagiTest, AfterOpening)
{
    PageDriver d("Form171Jyagi");
    for (const char *o : {"Option1", "Option4", "Option7", "Option10", "Option11"})
        EXPECT_TRUE(d.value(o)) << o;
    expectOnlyFrame(d, "Frame2");
    const QStringList l = lines(d, "Label1");
    ASSERT_GE(l.size(), 3);
    EXPECT_EQ(l[0].toStdString(), "  Yagi 3 στοιχείων ");
    EXPECT_EQ(l[1].toStdString(), "   Συχνοτητα f = 144.3 MHZ");
    EXPECT_EQ(l[2].toStdString(), "   Μηκος ανακλαστήρα Α = 104.1 cm");
    EXPECT_EQ(l.size(), 15);
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
}

TEST_F(Form171JyagiTest, EachBandKeepsItsCount)
{
    PageDriver d("Form171Jyagi");
    // Option7, set at loading, is the 432 MHz count, so the first switch to this band shows six
    // elements.
    d.chooseWithMouse("Option2");   // 432 MHz: the 6 elements chosen at loading
    expectOnlyFrame(d, "Frame4");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 6 στοιχείων ");
    EXPECT_EQ(lines(d, "Label1")[1].toStdString(), "   Συχνοτητα f = 432 MHZ");
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
    d.chooseWithMouse("Option8");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 8 στοιχείων ");
    d.chooseWithMouse("Option1");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 3 στοιχείων ");
    expectOnlyFrame(d, "Frame2");
    // Returning to the band after Option1 shows 8 elements, the count last chosen for it, not the
    // one set at loading.
    d.chooseWithMouse("Option2");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 8 στοιχείων ");
    // The eleven-element design takes two texts, and an 8 after it empties Label2.
    d.chooseWithMouse("Option9");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 11 στοιχείων για f = 432 MHZ ");
    EXPECT_EQ(lines(d, "Label2")[0].toStdString(), "  Μηκος διπόλου m1= 33. cm");
    d.chooseWithMouse("Option8");
    // The eight-element design uses one text, so Label2 is emptied.
    EXPECT_EQ(d.caption("Label2").toStdString(), "");
}

TEST_F(Form171JyagiTest, TwelveNinetySixWithItsCableNote)
{
    PageDriver d("Form171Jyagi");
    d.chooseWithMouse("Option3");
    expectOnlyFrame(d, "Frame5");
    const QStringList l1 = lines(d, "Label1"), l2 = lines(d, "Label2");
    EXPECT_EQ(l1[0].toStdString(), "  Yagi 10 στοιχείων για f = 1296 MHZ ");
    EXPECT_EQ(l1[1].toStdString(), "   Μηκος ανακλαστήρα Α = 10.9 cm");
    EXPECT_EQ(l1[2].toStdString(), "   Μηκος διπόλου Δ:   m1 = 10.2 cm");
    EXPECT_EQ(l1.back().toStdString(), "   Απόσταση κατευθυντήρα k8: s8 = 58.42 cm");
    // The 1296 MHz design fills 20 lines in Label1 and 10 in Label2, where a lone space line comes
    // before the cable note with its decimal comma.
    EXPECT_EQ(l1.size(), 20);
    ASSERT_EQ(l2.size(), 10);
    EXPECT_EQ(l2[7].toStdString(), "   Απολαβή κεραίας db = 11.36 dbd");
    EXPECT_EQ(l2[8].toStdString(), " ");
    EXPECT_EQ(l2[9].toStdString(), "   Καλώδιο τροφοδοσίας Semi Rigid διαμέτρου = 0,7614 mm");
}

TEST_F(Form171JyagiTest, EightElementsAt435)
{
    PageDriver d("Form171Jyagi");
    d.chooseWithMouse("Option15");
    expectOnlyFrame(d, "Frame9");
    EXPECT_EQ(lines(d, "Label1")[0].toStdString(), "  Yagi 6 στοιχείων για f = 435 MHZ ");
    d.chooseWithMouse("Option12");
    const QStringList l = lines(d, "Label1");
    // The eight-element 435 MHz text stops at k6 and s6. The s0 and s6 lines are matched by prefix
    // only, so just their leading digits are pinned.
    EXPECT_EQ(l.size(), 16);
    EXPECT_EQ(l[0].toStdString(), "  Yagi 8 στοιχείων για f = 435 MHZ ");
    EXPECT_EQ(l[3].toStdString(), "   Μήκος κατευθυντήρα k1 = 31.5 cm");
    EXPECT_EQ(l[8].toStdString(), "   Μήκος κατευθυντήρα k6 = 28.2 cm");
    EXPECT_TRUE(l[9].startsWith(QStringLiteral("   Απόσταση διπόλου s0 = 6.")));
    EXPECT_EQ(l[14].toStdString(), "   Απόσταση κατευθυντήρα k5: s5 = 77.47 cm");
    EXPECT_TRUE(l[15].startsWith(QStringLiteral("   Απόσταση κατευθυντήρα k6: s6 = 95.8")));
    EXPECT_FALSE(d.caption("Label1").contains(QStringLiteral("k7")));
    const QStringList l2 = lines(d, "Label2");
    ASSERT_EQ(l2.size(), 8);
    EXPECT_EQ(l2[2].toStdString(), "   Μήκος  m3 = 1.3 cm");
    EXPECT_EQ(l2[4].toStdString(), "   Μηκος  m5 = 1.27 cm");
    EXPECT_EQ(l2[5].toStdString(), "   Διαμετρος διπόλου d= 2.6 mm");
    EXPECT_EQ(l2[6].toStdString(), "   Διαμετρος Ανακλαστήρων + κατευθυντήρων dk = 3. mm");
}

TEST_F(Form171JyagiTest, ThirdDistanceAt432)
{
    PageDriver d("Form171Jyagi");
    d.chooseWithMouse("Option2");
    // The distances are inch values in centimetres: 44.45 = 17.5 × 2.54 for six and eight
    // elements, and 43.18 = 17 × 2.54 for eleven.
    const std::pair<const char *, const char *> cases[] = {
        {"Option7", "44.45 cm"}, {"Option8", "44.45 cm"}, {"Option9", "43.18 cm"}};
    for (const auto &[option, s3] : cases) {
        d.chooseWithMouse(option);
        EXPECT_TRUE(d.caption("Label1").contains(QStringLiteral("   Απόσταση κατευθυντήρα k3: s3 = ") + s3)) << option;
    }
}

TEST_F(Form171JyagiTest, GainMasksByCount)
{
    struct Case {
        const char *band, *count, *label, *gain;
    };
    // The gain is the last line of the text it belongs to. It is Label2 for the 435 MHz counts and
    // Label1 for the others.
    const Case cases[] = {
        {"Option1", "Option4", "Label1", "5.8 dbd"},   {"Option1", "Option5", "Label1", "7. dbd"},
        {"Option1", "Option6", "Label1", "9.06 dbd"},  {"Option2", "Option8", "Label1", "10.46 dbd"},
        {"Option15", "Option13", "Label2", "11.36 dbd"}, {"Option15", "Option14", "Label2", "11.6 dbd"},
    };
    PageDriver d("Form171Jyagi");
    for (const Case &c : cases) {
        d.chooseWithMouse(c.band);
        d.chooseWithMouse(c.count);
        EXPECT_EQ(lines(d, c.label).back().toStdString(), std::string("   Απολαβή κεραίας db = ") + c.gain) << c.count;
    }
}

TEST_F(Form171JyagiTest, CommandRepeatsTheSameText)
{
    PageDriver d("Form171Jyagi");
    d.chooseWithMouse("Option15");
    // Captured after the option's calculation; Command1 must produce the same two texts again.
    const QString l1 = d.caption("Label1"), l2 = d.caption("Label2");
    d.press("Command1");
    EXPECT_EQ(d.caption("Label1"), l1);
    EXPECT_EQ(d.caption("Label2"), l2);
}

} // namespace
