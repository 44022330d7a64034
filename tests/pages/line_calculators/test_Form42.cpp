// The page that finds a line's velocity factor and impedance from two
// measurements: the example, the answer's two lines with their masks, the
// checks, a fault in the arithmetic, clear, and its two index entries.
#include "pages/line_calculators/Form42.h"
#include "tests/pages/line_calculators/line_measure_test_support.h"

using namespace line_test;
using namespace measure_test;
using rftest::PageDriver;

namespace {

class Form42Test : public rftest::PageTest {};

std::string answer(const char *vf, const char *zo)
{
    return std::string("1)  Ο συντελεστης ταχυτητας της αγνωστης γραμμης ειναι Vf = ") + vf
           + "\r\n2)  H χαρακτηρηστικη αντισταση της αγνωστης γραμμης ειναι Ζο = " + zo;
}

const std::string kExample = answer("0.67 ", "128.5 Ω ");

void compute(PageDriver &d, const char *M, const char *f, const char *R)
{
    d.type("Text1", u(M));
    d.type("Text2", u(f));
    d.type("Text3", u(R));
    d.press("Command1");
}

TEST_F(Form42Test, ExampleAtLoad)
{
    PageDriver d("Form42");
    EXPECT_EQ(txt(d, "Text1"), "2.65");
    EXPECT_EQ(txt(d, "Text2"), "19");
    EXPECT_EQ(txt(d, "Text3"), "330");
    EXPECT_EQ(cap(d, "Label1"), kExample);
    expectFileMenu(d);
}

TEST_F(Form42Test, Measurements)
{
    const struct {
        const char *M, *f, *R, *vf, *zo;
    } cases[] = {
        {"2.65", "19", "50", "0.67 ", "50. Ω "},
        {"2.65", "19", "112.5", "0.67 ", "75. Ω "},
        {"3.75", "20", "330", "1. ", "128.5 Ω "},    // an air line
        {"2,7", "19", "330", "0.68 ", "128.5 Ω "},   // a comma reads as a point
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.M);
        rftest::resetPages();
        PageDriver d("Form42");
        compute(d, c.M, c.f, c.R);
        EXPECT_EQ(cap(d, "Label1"), answer(c.vf, c.zo));
    }
}

TEST_F(Form42Test, RefusedInputsKeepTheAnswer)
{
    const struct {
        const char *M, *f, *R, *message;
    } cases[] = {
        {"0", "19", "330", " Δωστε  Το μηκος της προς μετρηση γραμμης πχ 2,7 μετρα, διαφορο του 0  "},
        {"abc", "0", "0", " Δωστε  Το μηκος της προς μετρηση γραμμης πχ 2,7 μετρα, διαφορο του 0  "},
        {"2.65", "-19", "0",
         " Δωστε  την συχνοτητα f σε MHZγια την οποια διαβαζετε ενδειξη 0 ωμ περιπου, διαφορο του 0  "},
        {"2.65", "19", "",
         " Δωστε  την τιμη της αντιστασης του ποτενσιομετρου R σε Ω που μετρησατε με το ωμομετρο , διαφορο του 0  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        rftest::resetPages();
        PageDriver d("Form42");
        expectInputMessage(c.message);
        compute(d, c.M, c.f, c.R);
        EXPECT_EQ(cap(d, "Label1"), kExample);
    }
}

// A value no double holds, or a product that overflows, gives the page's
// message once and ends the press: the answer keeps what it showed and
// presents no earlier Vf or Zo as the result of the new boxes.
TEST_F(Form42Test, FaultEndsThePressWithTheAnswerUnchanged)
{
    const struct {
        const char *M, *f, *R;
    } cases[] = {
        {"1e999", "20", "50"},     // beyond a double: M cannot be read
        {"2.65", "1e400", "50"},
        {"1e200", "1e200", "50"},  // M·f overflows
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.M);
        SCOPED_TRACE(c.f);
        rftest::resetPages();
        PageDriver d("Form42");
        const size_t before = rftest::messages().shown.size();
        rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(" Σε καποια απο τα δεδομενα δοθηκαν μη αποδεκτες τιμες,αλλαξτε τες "),
                              rf::MsgResult::OK, rf::MsgIcon::Information);
        compute(d, c.M, c.f, c.R);
        EXPECT_EQ(cap(d, "Label1"), kExample);
        EXPECT_EQ(rftest::messages().shown.size(), before + 1);
        // The page goes on working.
        compute(d, "3.75", "20", "112.5");
        EXPECT_EQ(cap(d, "Label1"), answer("1. ", "75. Ω "));
    }
}

TEST_F(Form42Test, ClearThenResultsAsksForTheLength)
{
    PageDriver d("Form42");
    d.press("Command2");
    EXPECT_EQ(cap(d, "Label1"), "");
    for (const char *box : {"Text1", "Text2", "Text3"})
        EXPECT_EQ(txt(d, box), "") << box;
    expectInputMessage(" Δωστε  Το μηκος της προς μετρηση γραμμης πχ 2,7 μετρα, διαφορο του 0  ");
    d.press("Command1");
    EXPECT_EQ(cap(d, "Label1"), "");
    // The page has no activation of its own: coming back computes nothing.
    d.activate();
    EXPECT_EQ(cap(d, "Label1"), "");
}

TEST_F(Form42Test, OpensFromTheLineAndTheMeasurementChapters)
{
    openFromIndex("Form10010", 22);
    EXPECT_TRUE(shown("Form42"));
    rftest::resetPages();
    openFromIndex("Form10020", 12);
    EXPECT_TRUE(shown("Form42"));
    PageDriver d("Form42", false);
    EXPECT_EQ(cap(d, "Label1"), kExample);
}

} // namespace
