// The grid Yagi page: the result text line by line for six and two
// elements, the mesh opening of the note, the frequency echo, clear, the
// options emptying the text before their check, no popup.
#include "pages/beam_arrays/Form15.h"
#include "tests/pages/beam_arrays/beam_arrays_cases.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Title and text of the warning for a frequency that isn't above zero; the tests type 0 to raise
// it.
const char *const kTitle = "ΠΡΟΣΟΧΗ ";
const char *const kMessage = " Δωστε συχνοτητα σε  ΜΗΖ f > 0 ";

class Form15Test : public rftest::PageTest {};

// Label5 holds the whole result text.
QStringList lines(PageDriver &d) { return beam_arrays_cases::resultLines(d, "Label5"); }

// Builds the expected lines from UTF-8 literals, so they compare directly with the split caption.
QStringList expected(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << QString::fromUtf8(s);
    return out;
}

// Text1 is 145 and Option5 (six elements) is set at start-up. Label7 is the mesh opening, 0.025·λ:
// λ = 30000/145 = 206.9 cm, so 0.025 × 206.9 = 5.17 cm. The irregular spacing and the star in the
// expected lines are kept exactly.
TEST_F(Form15Test, StartUpSixElements)
{
    PageDriver d("Form15");
    EXPECT_EQ(d.text("Text1").toStdString(), "145");
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_EQ(d.caption("Label7").toStdString(), "5.17 cm");
    EXPECT_EQ(lines(d), expected({"  Συχνοτητα    f = 145 MHz.",
                                  "   Μηκος κύματος       λ = 206.9 cm",
                                  "   Πληθος στοιχειων Ν = 6",
                                  "",
                                  "   Πλευρα a = 61.38 cm",
                                  "   Πλευρα b = 81.84 cm",
                                  "",
                                  "   Υψος σχισμης c = 46.04 cm",
                                  "   Πλατος σχισμης t = *10.23 cm",
                                  "",
                                  "   s0 =27.43 cm",
                                  "",
                                  "   s1 =30.48 cm",
                                  "",
                                  "   s2 =66.04 cm",
                                  "",
                                  "   s3 = 129.54 cm",
                                  "",
                                  "   s4 = 187.96 cm",
                                  "",
                                  "   Απολαβη G = 12.1 dbi",
                                  "   Στασιμα σε γραμμη 50Ω SWR = 1.15 /1"}));
    // A trailing CrLf would make the split end in an extra empty line.
    EXPECT_FALSE(d.caption("Label5").endsWith(QStringLiteral("\r\n")));
}

// With two elements an empty line stands between the gain and the SWR; in the six-element text
// they are adjacent.
TEST_F(Form15Test, TwoElementsHaveAnEmptyLineBeforeTheSwr)
{
    PageDriver d("Form15");
    d.chooseWithMouse("Option1");
    const QStringList l = lines(d);
    ASSERT_EQ(l.size(), 15);
    EXPECT_EQ(l[2].toStdString(), "   Πληθος στοιχειων Ν = 2");
    EXPECT_EQ(l[10].toStdString(), "   s0 =23.9 cm");
    EXPECT_EQ(l[11].toStdString(), "");
    EXPECT_EQ(l[12].toStdString(), "   Απολαβη G = 7.68 dbi");
    EXPECT_EQ(l[13].toStdString(), "");
    EXPECT_EQ(l[14].toStdString(), "   Στασιμα σε γραμμη 50Ω SWR = 1.85 /1");
}

TEST_F(Form15Test, LineCountsPerElementCount)
{
    PageDriver d("Form15");
    // Each added element adds a distance line and an empty one. Option5 adds only one line,
    // because its SWR follows the gain with no empty line: 21 + 1 = 22.
    const std::pair<const char *, int> counts[] = {{"Option1", 15}, {"Option2", 17}, {"Option3", 19},
                                                   {"Option4", 21}, {"Option5", 22}};
    for (const auto &[option, n] : counts) {
        d.chooseWithMouse(option);
        EXPECT_EQ(lines(d).size(), n) << option;
    }
}

TEST_F(Form15Test, OtherFrequencies)
{
    PageDriver d("Form15");
    d.type("Text1", "432");
    // Command1 recomputes Label7 as well: 0.025 × 69.44 = 1.736, shown as 1.74 cm.
    d.press("Command1");
    const QStringList l = lines(d);
    EXPECT_EQ(l[1].toStdString(), "   Μηκος κύματος       λ = 69.44 cm");
    EXPECT_EQ(l[4].toStdString(), "   Πλευρα a = 20.6 cm");
    EXPECT_EQ(l[5].toStdString(), "   Πλευρα b = 27.47 cm");
    EXPECT_EQ(l[7].toStdString(), "   Υψος σχισμης c = 15.45 cm");
    EXPECT_EQ(l[8].toStdString(), "   Πλατος σχισμης t = *3.43 cm");
    EXPECT_EQ(d.caption("Label7").toStdString(), "1.74 cm");

    // A decimal comma is read as a point, so 144,5 gives 144.5 MHz.
    d.type("Text1", "144,5");
    d.press("Command1");
    EXPECT_EQ(lines(d)[0].toStdString(), "  Συχνοτητα    f = 144.5 MHz.");
}

TEST_F(Form15Test, ClearAndRefusals)
{
    PageDriver d("Form15");
    // Command2 empties only the result; the frequency and the mesh opening stay.
    d.press("Command2");
    EXPECT_EQ(d.caption("Label5").toStdString(), "");
    EXPECT_EQ(d.caption("Label7").toStdString(), "5.17 cm");
    EXPECT_EQ(d.text("Text1").toStdString(), "145");

    // The button keeps the old text; an option has emptied it first.
    d.press("Command1");
    // Captured after a valid calculation, to show that a refused press leaves this text unchanged.
    const QString before = d.caption("Label5");
    d.type("Text1", "0");
    // Each refused action must show the warning, so one expectation is queued before each.
    rftest::expectMessage(kTitle, kMessage);
    d.press("Command1");
    EXPECT_EQ(d.caption("Label5"), before);
    rftest::expectMessage(kTitle, kMessage);
    d.chooseWithMouse("Option3");
    EXPECT_EQ(d.caption("Label5").toStdString(), "");
    // The refused option leaves the mesh opening at its 145 MHz value.
    EXPECT_EQ(d.caption("Label7").toStdString(), "5.17 cm");
}

TEST_F(Form15Test, NoteNoPopupNoActivation)
{
    PageDriver d("Form15");
    const QStringList note = d.caption("Label6").split(QStringLiteral("\r\n"));
    ASSERT_EQ(note.size(), 6);
    EXPECT_TRUE(note[2].endsWith(QStringLiteral("0,025*λ. =")));
    EXPECT_TRUE(note[3].startsWith(QStringLiteral(" 3) ")));
    EXPECT_EQ(note[5].toStdString(), "");
    d.type("Text1", "432");
    // Activation alone does not recompute Label7 from the typed 432.
    d.activate();
    EXPECT_EQ(d.caption("Label7").toStdString(), "5.17 cm");
    // The separator item's caption is a single dash.
    EXPECT_EQ(d.form().findMenuItem("mnuTipotaItem")->caption().toStdString(), "-");
    for (const char *pic : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_TRUE(d.visible(pic)) << pic;
}

} // namespace
