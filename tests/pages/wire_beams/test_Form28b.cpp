// The reduced-width wire beam: the reference design and its scaling, the
// three texts, the two messages, the diameters the scaling cannot take,
// the keyboard rules (Enter, the tab order, the button reached only by the
// keyboard) and clearing.
#include "lib/module1.h"
#include "pages/wire_beams/Form28b.h"
#include "tests/pages/wire_beams/wire_beam_cases.h"

#include <QApplication>
#include <QKeyEvent>

using rftest::PageDriver;

namespace {
using namespace wire_beam_cases;

using Form28bTest = PageTest;

// The messages are compared exactly, leading and trailing spaces included. This one appears for an
// empty, zero or negative frequency.
const char *const kFrequency28b = " Δωστε συχνοτητα σε (MHZ)    f >0 ";
// The diameter message also covers diameters the scaling cannot take, not only empty or
// non-positive ones.
const char *const kDiameter28b = " Δωστε διαμετρο στοιχειων σε (mm) d >0 και < απο την διαμετρο της δοκου dδ";

// Label2's lines with values: A, A/2, E, C, B, DA, DK, DAK, R, Lα, Lδ, Lκ, total.
QStringList dimensionLines(const QStringList &v)
{
    // Prefixes follow the order of the values in v, so v must hold at least 13 entries.
    const char *const prefixes[] = {"   Διασταση Α = ", "   Διασταση Α/2 = ", "   Διασταση E = ", "   Διασταση C = ",
                                    "   Διασταση B = ", "   Διασταση DA = ", "   Διασταση DK = ", "   Διασταση DAK = ",
                                    "   Μηκος καθε καλαμιου απο το κεντρο R = ",
                                    "   Μηκος συρματος ανακλαστηρα Lα = ", "   Μηκος συρματος διπολου Lδ = ",
                                    "   Μηκος συρματος κατευθυντηρα Lκ = ", "   Ολικο μηκος συρματος κεραιας  = "};
    QStringList with;
    for (int i = 0; i < 13; ++i)
        with << u(prefixes[i]) + v[i] + u(" m");
    // Four-space gap lines split the groups, giving 21 lines: the heading, 13 values and 7 gaps.
    // In this layout B sits at index 8.
    const QString gap = u("    ");
    return {u("  Διαστασεις "), with[0], with[1], gap, with[2], gap, with[3], gap, with[4], gap, with[5], with[6],
            with[7], gap, with[8], gap, with[9], with[10], with[11], gap, with[12]};
}

// Only the frequency, λ, height h and the Σ.Κ text vary; the other lines are fixed. Σ.Κ is given
// as the page prints it, e.g. "1." for the reference diameter.
QStringList mainLines(const char *f, const char *lambda, const char *h, const char *sk)
{
    return {u("  Συχνοτητα    f = ") + u(f) + u(" MHz."),
            u("   Μηκος κύματος       λ = ") + u(lambda) + u(" m"),
            u("   Πληθος στοιχειων Ν = 3"),
            u("   Απολαβη G =~ 9.5 dbi"),
            u("   Αντισταση εισοδου κεραιας Zin =~ 45 Ω"),
            u("   Λογος στασιμων SWR =~ 1.2 /1"),
            u("   Υψος κεραιας απο το εδαφος h =~ ") + u(h) + u(" m"),
            u("   Σχεδιαση κατα tervak"),
            u("   Σ.Κ = ") + u(sk)};
}

// The trailing entries of three spaces are real lines of Label3, which has no CR LF after its last
// line.
const QStringList kNotes = {
    u("  "),
    u("Σημείωση:  "),
    u(" Η κεραία στερεώνετε σε 4 καλάμια τουλαχιστον μήκους R.  "),
    u(" Ο αγωγός της κεραίας μπορεί να είναι από χάλκινο σύρμα διαμέτρου d από 1 ή 2 mm ,αναλογα με την ισχυ "
      "εκπομπης.   "),
    u(" Για το συντονισμό της κεραίας μεταβαλουμε το μηκος C των ακρων του διπόλου. "),
    u(" Η τροφοδότηση της κεραιας γινετε στο μεσο του διπολου με γραμμη 50Ω, Η χρηση chok balun ειναι "
      "επιβεβλημενη.  "),
    u(" Προβλέψτε περίσσια στα μήκη των  καλωδίων κάθε στοιχείου για ασφάλεια !  "),
    u("   "), u("   "), u("   "), u("   "), u("   "), u("   "), u("   "), u("   "),
};

// These are the reference values at 14.2 MHz and 1 mm, in dimensionLines order.
const QStringList kAt142 = {"7.281", "3.64", "1.8", "1.51", "1.15", "5.278", "5.278", "10.556",
                            "6.412", "10.881", "10.301", "9.581", "30.763"};

// Opening from the index computes the reference design. It also sets the shared CoilN to 3 and
// ShowValue2 to λ/4 with c = 299.8; 299.8 / 14.2 = 21.11 m, and a quarter of that is the 5.28 m
// height.
TEST_F(Form28bTest, LoadComputesTheReferenceDesign)
{
    openFromChapterIndex("Form28b");
    PageDriver d("Form28b", false);
    ASSERT_TRUE(d.page().isShown());
    EXPECT_EQ(d.form().caption(), u("1.4.16b    Μειωμενου πλάτους  συρματινη κεραια 3 στοιχειων"));
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    EXPECT_EQ(d.text("Text2"), u("1"));
    EXPECT_EQ(linesOf(d, "Label1"), mainLines("14.2", "21.11", "5.28", "1."));
    EXPECT_EQ(linesOf(d, "Label2"), dimensionLines(kAt142));
    EXPECT_EQ(linesOf(d, "Label3"), kNotes);
    EXPECT_FALSE(d.caption("Label3").endsWith(u("\r\n")));
    EXPECT_DOUBLE_EQ(CoilN, 3);
    EXPECT_NEAR(ShowValue2, 299.8 / 14.2 / 4, 1e-12);
    EXPECT_DOUBLE_EQ(static_cast<Form28b &>(d.page()).scaleFactor(), 1);
}

// Each case starts from reset pages, so nothing carries over from the one before. "14,2" shows
// that a decimal comma gives the reference design unchanged.
TEST_F(Form28bTest, ScaledDesigns)
{
    const struct {
        const char *f, *d;
        QStringList main, dims;
    } cases[] = {
        {"28.5", "2", mainLines("28.5", "10.52", "2.63", "0.494"),
         dimensionLines({"3.62", "1.81", "0.907", "0.751", "0.556", "2.63", "2.63", "5.26", "3.193", "5.435", "5.122",
                         "4.733", "15.29"})},
        {"14.2", "2", mainLines("14.2", "21.11", "5.28", "0.991"),
         dimensionLines({"7.266", "3.633", "1.821", "1.507", "1.117", "5.278", "5.278", "10.556", "6.408", "10.908",
                         "10.28", "9.499", "30.687"})},
        {"14,2", "1", mainLines("14.2", "21.11", "5.28", "1."), dimensionLines(kAt142)},
    };
    // The trace names both inputs, so a failing case can be told apart.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form28b");
        compute(d, c.f, c.d);
        EXPECT_EQ(linesOf(d, "Label1"), c.main);
        EXPECT_EQ(linesOf(d, "Label2"), c.dims);
    }
}

// L2 gives the reference length back at the design point, applies the new
// diameter at the design frequency and scales by f0 / f.
TEST_F(Form28bTest, ElementScaling)
{
    // L2 takes the design frequency, the new frequency, the reference and new diameters, and a
    // reference length.
    PageDriver d("Form28b");
    auto &beam = static_cast<Form28b &>(d.page());
    const double l0 = 299.8 / 14.2 * 0.487905928;
    EXPECT_NEAR(beam.L2(14.2, 14.2, 1, 1, l0), l0, 1e-12);
    // The test expects scaleFactor to equal the result of the latest L2 call over l0; here that
    // ratio is 1.
    EXPECT_DOUBLE_EQ(beam.scaleFactor(), beam.L2(14.2, 14.2, 1, 1, l0) / l0);
    const double at142 = beam.L2(14.2, 14.2, 1, 2, l0);
    // Doubling the frequency halves the length, because L2 scales by f0 / f after the diameter
    // change.
    EXPECT_NEAR(beam.L2(14.2, 28.4, 1, 2, l0), at142 / 2, 1e-12);
    EXPECT_NEAR(beam.scaleFactor(), at142 / 2 / l0, 1e-12);
    EXPECT_NEAR(beam.Log10(1000), 3, 1e-12);
}

// Messages in order, only the first when both boxes are bad; the texts
// and the shared values stay.
TEST_F(Form28bTest, RefusedInputs)
{
    // Each case zeroes CoilN and ShowValue2 first, so any write by a refused compute would show.
    const struct {
        const char *f, *d, *message;
    } cases[] = {
        {"", "1", kFrequency28b}, {"0", "1", kFrequency28b},  {"-7", "1", kFrequency28b},
        {"", "", kFrequency28b},  {"14.2", "", kDiameter28b}, {"14.2", "0", kDiameter28b},
        // The scaling's divisor reaches 0 near 7619 mm; from some 767 mm the
        // director's ends come out negative.
        {"14.2", "900", kDiameter28b}, {"28", "900", kDiameter28b}, {"14.2", "7619.142", kDiameter28b},
        {"14.2", "20000", kDiameter28b},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.d);
        rftest::resetPages();
        PageDriver d("Form28b");
        CoilN = 0;
        ShowValue2 = 0;
        // The notice is registered before compute so that the page's message is matched when it is
        // raised.
        expectNotice(c.message);
        compute(d, c.f, c.d);
        EXPECT_EQ(linesOf(d, "Label2"), dimensionLines(kAt142));
        EXPECT_EQ(linesOf(d, "Label1"), mainLines("14.2", "21.11", "5.28", "1."));
        EXPECT_DOUBLE_EQ(CoilN, 0);
        EXPECT_DOUBLE_EQ(ShowValue2, 0);
    }
}

// 766 mm is just below the point, near 767 mm, where the director's ends turn negative. B is still
// positive here, printing 0.001 m.
TEST_F(Form28bTest, ThickestDiameterAccepted)
{
    PageDriver d("Form28b");
    compute(d, "14.2", "766");
    const QStringList dims = linesOf(d, "Label2");
    ASSERT_EQ(dims.size(), 21);
    EXPECT_EQ(dims[8], u("   Διασταση B = 0.001 m"));
}

// Clear empties the three result labels but leaves the input boxes. Command1 then rebuilds
// everything, notes included.
TEST_F(Form28bTest, ClearThenCompute)
{
    PageDriver d("Form28b");
    d.press("Command2");
    for (const char *l : {"Label1", "Label2", "Label3"})
        EXPECT_EQ(d.caption(l), QString()) << l;
    EXPECT_EQ(d.text("Text1"), u("14.2"));
    d.press("Command1");
    EXPECT_EQ(linesOf(d, "Label3"), kNotes);
}

// Enter in the frequency box only moves on to the diameter box; Enter in
// the diameter box moves to Command1 and computes.
TEST_F(Form28bTest, EnterRules)
{
    PageDriver d("Form28b");
    // Clearing first lets the empty Label1 check prove that Enter in Text1 computed nothing.
    d.press("Command2");
    d.type("Text1", u("28.5"));
    d.type("Text2", u("2"));
    d.focus("Text1");
    // Key code 13 is the carriage return that Enter sends.
    d.key("Text1", 13);
    // processEvents lets the focus change take effect before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl(), u("Text2"));
    EXPECT_EQ(d.caption("Label1"), QString());
    d.key("Text2", 13);
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl(), u("Command1"));
    EXPECT_EQ(linesOf(d, "Label1")[0], u("  Συχνοτητα    f = 28.5 MHz."));
    // Text2 keeps "2" because the Enter key is not typed into the box.
    EXPECT_EQ(d.text("Text2"), u("2"));   // the key is swallowed
}

// Tab order Text2, Text1, Command1, Command2, Command3. Command3 lies
// beyond its frame's visible area: no mouse reaches it, the keyboard does.
TEST_F(Form28bTest, KeyboardReachesTheHiddenButton)
{
    PageDriver d("Form28b");
    // The walk starts just after the form and stops at the first widget that takes Tab focus. The
    // 100-step cap ends the loop if the chain never reaches one.
    QWidget *first = d.form().nextInFocusChain();
    for (int i = 0; i < 100 && !(first->focusPolicy() & Qt::TabFocus); ++i)
        first = first->nextInFocusChain();
    EXPECT_EQ(first, d.control("Text2").widget());
    d.focus("Text2");
    // Each Tab must move focus to the next control in the stated order.
    for (const char *next : {"Text1", "Command1", "Command2", "Command3"}) {
        d.tab();
        EXPECT_EQ(d.focusedControl(), u(next));
    }
    QWidget *button = d.control("Command3").widget();
    QWidget *frame = d.control("Frame12").widget();
    // Command3 counts as visible, yet its geometry lies outside the frame's own rectangle, so it
    // cannot be seen or clicked.
    EXPECT_TRUE(d.visible("Command3"));
    EXPECT_FALSE(frame->rect().intersects(button->geometry()));
    for (int key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        // Form170b is unloaded before each key, so seeing it shown proves that this key pressed
        // the button.
        rf::pages().byName(QStringLiteral("Form170b"))->unload();
        d.focus("Command3");
        // Space and Return are both sent as a press and release pair with their matching text.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? u(" ") : u("\r"));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? u(" ") : u("\r"));
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        QApplication::processEvents();
        EXPECT_TRUE(PageDriver::pageNamed("Form170b").isShown());
    }
}

TEST_F(Form28bTest, FixedTexts)
{
    PageDriver d("Form28b");
    EXPECT_EQ(d.caption("Label7"), u("ΠΡΟΣΟΧΗ :Στην γραφή των δεκαδικών αριθμών βάζουμε . τελεία και όχι , κόμμα"));
    EXPECT_EQ(d.caption("Frame2"), u("Συχνοτητα f(MHZ) ="));
    EXPECT_EQ(d.caption("Frame3"), u("Διαμετρος αγωγου  d(mm) ="));
    // Command3 still carries its control name as its caption.
    EXPECT_EQ(d.caption("Command3"), u("Command3"));
    QStringList items;
    for (rf::MenuItem *m : d.form().menus())
        items << m->name;
    // menus() lists only mnuFileItem, yet findMenuItem below finds mnuPrintItem and mnuTipotaItem.
    // So the lookup reaches items that menus() does not list.
    EXPECT_EQ(items, QStringList({"mnuFileItem"}));
    EXPECT_EQ(d.form().findMenuItem("mnuFileItem")->caption(), u("Αρχείο"));
    EXPECT_EQ(d.form().findMenuItem("mnuPrintItem")->caption(), u("Εκτύπωση"));
    EXPECT_NE(d.form().findMenuItem("mnuTipotaItem"), nullptr);
}

} // namespace
