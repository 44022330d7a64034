// Single-turn inductance: circle, square and triangle from one size.
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

using Pairs = std::vector<std::pair<const char *, const char *>>;

const Pairs kExample = {{"Label6", "0.104 μΗ"}, {"Label5", "0.126 μΗ"}, {"Label10", "0.100 μΗ"},
                        {"Label1", "50.0 mm"},  {"Label2", "50.0 mm"},  {"Label11", "50.0 mm"},
                        {"Label12", "50.0 mm"}, {"Label13", "50.0 mm"}};

struct Case {
    const char *what;
    const char *D, *d;
    const char *message;   // null when it computes
    Pairs shown;           // empty: the example stays
};

const Case kCases[] = {
    {"the example turn", "50", "2", nullptr, {}},
    {"wire thick against the turn: circle and triangle go negative", "10", "40", nullptr,
     {{"Label6", "-0.008 μΗ"}, {"Label5", "0.004 μΗ"}, {"Label10", "-0.001 μΗ"}, {"Label1", "10.0 mm"},
      {"Label13", "10.0 mm"}}},
    {"empty size", "", "2", " Δωστε την μεση διαμετρο ή την πλευρα της σπειρας σε (mm) ", {}},
    {"empty wire", "50", "", " Δωστε την διαμετρο του αγωγου της σπειρας σε (mm) ", {}},
    {"both empty: the size is asked first", "", "", " Δωστε την μεση διαμετρο ή την πλευρα της σπειρας σε (mm) ", {}},
};

class Form11bTest : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

TEST_F(Form11bTest, WorkedExamplesAndChecks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        rftest::PageDriver d("Form11b");   // activation computes the example
        for (const auto &[label, text] : kExample)
            ASSERT_EQ(d.caption(u(label)).toStdString(), text) << label;
        d.type(QStringLiteral("Text1"), u(c.D));
        d.type(QStringLiteral("Text2"), u(c.d));
        if (c.message)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK,
                                  rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty());
        for (const auto &[label, text] : c.shown.empty() ? kExample : c.shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
    }
}

TEST_F(Form11bTest, ClearLeavesTheTriangle)
{
    rftest::PageDriver d("Form11b");
    d.press(QStringLiteral("Command2"));
    for (const char *l : {"Label1", "Label2", "Label5", "Label6"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.caption(QStringLiteral("Label10")), QStringLiteral("0.100 μΗ"));
    for (const char *l : {"Label11", "Label12", "Label13"})
        EXPECT_EQ(d.caption(u(l)), QStringLiteral("50.0 mm")) << l;
    EXPECT_EQ(d.text(QStringLiteral("Text1")), QStringLiteral("50"));
}

TEST_F(Form11bTest, OwnMenuCaptions)
{
    rftest::PageDriver d("Form11b");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuHelpItem"))->caption(), QStringLiteral("Boηθεια"));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuTheoryItem"))->caption(), QStringLiteral("Ολιγη θεωρια "));
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem"))->caption(), QStringLiteral(" Περι του προγραμματος"));
}

} // namespace
