// The broadband two-wire dipole: both coil labels hand the 16 µH coil to the
// solenoid page, which keeps its own pitch.
#include "pages/coils/Form11.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

TEST(Form131b, CoilLinks)
{
    for (bool solenoidOpen : {false, true})
        for (const char *label : {"Label10", "Label12"}) {
            SCOPED_TRACE(testing::Message() << label << (solenoidOpen ? ", solenoid page open with p = 2" : ""));
            rftest::resetPages();
            if (solenoidOpen)   // an earlier caller left another coil, spaced
                rf::dispatch([] {
                    Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("0.5"),
                                     Form11::CoilPitch::Spaced);
                });
            PageDriver d("Form131b");
            d.press(QString::fromLatin1(label));
            PageDriver coil("Form11", false);
            EXPECT_TRUE(coil.page().isShown());
            EXPECT_EQ(coil.text("Text5").toStdString(), "2.5");
            EXPECT_EQ(coil.text("Text6").toStdString(), "1");
            EXPECT_EQ(coil.caption("Label23").toStdString(), "16.000");
            EXPECT_FALSE(coil.caption("Label33").isEmpty());
            EXPECT_EQ(coil.value("Option2"), solenoidOpen);
            EXPECT_TRUE(rftest::messages().shown.empty());
        }
    rftest::resetPages();
}

} // namespace
