// The Clemens page: worked examples, its own frequency (Freq untouched), the
// checks, clearing.
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "tests/pages/matching_methods/matching_test_support.h"

using namespace matching_test;
using rftest::PageDriver;

namespace {

// Expected captions of the four result labels.
struct Shown {
    const char *element, *connection, *coax, *bared;
};

void expectShown(PageDriver &d, const Shown &s)
{
    EXPECT_EQ(cap(d, "Label2"), s.element);
    EXPECT_EQ(cap(d, "Label1"), s.connection);
    EXPECT_EQ(cap(d, "Label8"), s.coax);
    EXPECT_EQ(cap(d, "Label7"), s.bared);
}

const Shown kAtOpening = {"95.95 cm", "20.2 cm", "25.2 cm", "3.9 cm"};

class Form168Test : public PageTest {};

TEST_F(Form168Test, WorkedExamplesLeaveFreqAlone)
{
    // Freq is preset so the test can confirm, after all the presses, that this page's own
    // frequency box never writes it.
    Freq = 7.05;
    PageDriver d("Form168");
    expectShown(d, kAtOpening);
    d.type("Text1", "28.5");
    d.type("Text2", "10");
    d.press("Command1");
    // Worked numbers for 28.5 MHz: connection 511.44·0.2/0.95 = 107.7 cm, coax 107.7 + 5 = 112.7
    // cm, bared 511.44·0.039/0.95 = 21.0 cm.
    expectShown(d, {"511.44 cm", "107.7 cm", "112.7 cm", "21.0 cm"});
    for (const char *f : {"0", ""}) {
        d.type("Text1", u(f));
        expectInputMessage(" Δωστε συχνοτητα f > 0 ");
        d.press("Command1");
    }
    d.type("Text1", "145");
    // Frequency 145 is valid here, so the negative diameter raises the next message; the earlier
    // results stay.
    d.type("Text2", "-8");
    expectInputMessage(" Δωστε διαμετρο αγωγου κεραιας d > 0 ");
    d.press("Command1");
    expectShown(d, {"511.44 cm", "107.7 cm", "112.7 cm", "21.0 cm"});
    EXPECT_DOUBLE_EQ(Freq, 7.05);
    d.press("Command2");
    expectShown(d, {"", "", "", ""});
    EXPECT_EQ(d.form().findMenuItem("mnuTheoryItem")->caption().toStdString(), "Ολιγη θεωρια για την εφαρμογη");
}

// The coax is always the connection distance plus 5 cm.
TEST_F(Form168Test, CoaxIsTheConnectionDistancePlusFive)
{
    // Zero length is included, so the relations must hold with nothing to scale. EXPECT_DOUBLE_EQ
    // allows only a few ULPs, so the +5 must come out almost exactly.
    for (double L : {95.95, 511.44, 1000.0, 0.0}) {
        const matching::Clemens c = matching::clemens(L);
        EXPECT_DOUBLE_EQ(c.coax - c.connection, 5) << L;
        EXPECT_DOUBLE_EQ(c.connection, L * 0.2 / 0.95) << L;
        EXPECT_DOUBLE_EQ(c.bared, L * 0.039 / 0.95) << L;
    }
}

} // namespace
