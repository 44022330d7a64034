// The page of lines made of two cables: a picture page opened from its
// index entry, with its note, red title and file menu.
#include "pages/line_calculators/Form498.h"
#include "tests/pages/line_calculators/line_measure_test_support.h"

using namespace line_test;
using namespace measure_test;
using rftest::PageDriver;

namespace {

class Form498Test : public rftest::PageTest {};

TEST_F(Form498Test, OpensFromItsEntryWithItsTexts)
{
    openFromIndex("Form10010", 19);
    ASSERT_TRUE(shown("Form498"));
    PageDriver d("Form498", false);
    EXPECT_EQ(d.form().caption(), u("2.20  Κατασκευη συμμετρικης γραμμης 100Ω και 25Ω και ασυμμετρης 25Ω με RG..."));
    EXPECT_EQ(cap(d, "Label1"), "Προσοχη τα καλωδια των 50Ω και 75Ω πρεπει να εχουν τον ιδιο συντελεστη ταχυτητας vf");
    EXPECT_EQ(cap(d, "Label2"), "Προσαρμογη 75Ω σε 50Ω με ομοαξονικες γραμμες ");
    EXPECT_TRUE(d.visible("Image1"));
    EXPECT_TRUE(d.visible("Image2"));
    expectFileMenu(d);
}

} // namespace
