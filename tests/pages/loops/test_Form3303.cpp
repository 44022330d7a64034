// The square loop parallel to the ground: the worked example, the frequency
// check, and clear keeping the height.
#include "tests/pages/dipoles/dipole_page_cases.h"

using dipole_cases::expectCaptions;
using dipole_cases::u;
using rftest::PageDriver;

namespace {

class Form3303Test : public rftest::PageTest {};

void expectAt705(PageDriver &d)
{
    expectCaptions(d, {{"Label7", "43.45 m"}, {"Label1", "10.86 m"}, {"Label2", "10.86 m"}, {"Label10", "10.64 m"}});
}

TEST_F(Form3303Test, WorkedExamplesAndMessages)
{
    PageDriver d("Form3303");
    EXPECT_EQ(d.text("Text1"), u("7.05"));
    expectAt705(d);
    for (const char *refused : {"", "0", "-3.5"}) {
        SCOPED_TRACE(refused);
        dipole_cases::computeAt(d, refused, true);
        expectAt705(d);
    }
    dipole_cases::computeAt(d, "3,65");   // L = 306.324 / f, λ / 4
    expectCaptions(d, {{"Label7", "83.92 m"}, {"Label1", "20.98 m"}, {"Label2", "20.98 m"}, {"Label10", "20.55 m"}});
}

TEST_F(Form3303Test, ClearKeepsTheHeight)
{
    PageDriver d("Form3303");
    d.press("Command2");
    expectCaptions(d, {{"Label7", ""}, {"Label1", ""}, {"Label2", ""}, {"Label10", "10.64 m"}});
    d.press("Command1");
    expectAt705(d);
}

} // namespace
