// The approximate gamma page: its rule-of-thumb rows, the frequency message,
// clearing, the Yagi and quad hand-offs simulated as those pages will make
// them, the overlay label, the monopole menu and the index.
#include "pages/matching_methods/Form162b.h"
#include "platform/numbers.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QApplication>

using namespace matching_test;
using rftest::PageDriver;

namespace {

struct Rows {
    const char *C, *Bmin, *Bmax, *A, *d2min, *d2max, *S, *lambda;
};

void expectRows(PageDriver &d, const Rows &r)
{
    EXPECT_EQ(cap(d, "Label9"), r.C);
    EXPECT_EQ(cap(d, "Label10"), r.Bmin);
    EXPECT_EQ(cap(d, "Label11"), r.Bmax);
    EXPECT_EQ(cap(d, "Label23"), r.A);
    EXPECT_EQ(cap(d, "Label17"), r.d2min);
    EXPECT_EQ(cap(d, "Label18"), r.d2max);
    EXPECT_EQ(cap(d, "Label24"), r.S);
    EXPECT_EQ(cap(d, "Label28"), r.lambda);
}

const Rows kAtOpening = {"126.7 pF", "84.5 cm", "105.6 cm", "1014.51 cm", "7.5 mm", "15.0 mm", "14.8 cm", "21.11 m"};

class Form162bTest : public PageTest {};

TEST_F(Form162bTest, WorkedExamplesAndTheFrequencyMessage)
{
    PageDriver d("Form162b");
    EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
    EXPECT_EQ(d.text("Text2").toStdString(), "30");
    expectRows(d, kAtOpening);
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_EQ(cap(d, "Label20"), "εως");
    EXPECT_EQ(cap(d, "Label19"), "εως");

    // f ≤ 0: only the message.
    for (const char *f : {"0", "-14.2", ""}) {
        SCOPED_TRACE(f);
        d.type("Text1", u(f));
        expectInputMessage(" Δωστε f>0 ");
        d.press("Command1");
        expectRows(d, kAtOpening);
    }
    // d1 = 0 is accepted: A is the library's limit λ/2 (29980/f cm).
    d.type("Text1", "14.2");
    d.type("Text2", "0");
    d.press("Command1");
    expectRows(d, {"126.7 pF", "84.5 cm", "105.6 cm", "1055.63 cm", "0.0 mm", "0.0 mm", "14.8 cm", "21.11 m"});

    // Clearing leaves the hand-off label alone and puts the focus in Text1.
    d.focus("Text2");
    d.press("Command2");
    expectRows(d, {"", "", "", "", "", "", "", ""});
    EXPECT_FALSE(d.visible("Label27"));
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    // Activation computes and puts the focus in Text1; Enter moves on.
    d.focus("Text2");
    d.activate();
    EXPECT_EQ(cap(d, "Label23"), "1055.63 cm");
    EXPECT_EQ(d.focusedControl().toStdString(), "Text1");
    d.key("Text1", 13);
    QApplication::processEvents();
    EXPECT_EQ(d.focusedControl().toStdString(), "Text2");
}

// The hand-off label covers the page's own A exactly and stays above it.
TEST_F(Form162bTest, OverlayLiesOverTheDipoleLength)
{
    PageDriver d("Form162b");
    EXPECT_TRUE(liesExactlyOver(d.control("Label27"), d.control("Label23")));
}

void yagiWrites(bool typed, double f, double dMean, const QString &length)
{
    if (typed) {
        Form162b::fromYagi(f, dMean, length);
        return;
    }
    auto &gamma = rf::pages().get<Form162b>();
    gamma.ui().Text1->setText(rf::numText(f));
    gamma.ui().Text1->setLocked(true);
    gamma.ui().Text2->setText(rf::numText(dMean));
    gamma.ui().Text2->setLocked(true);
    gamma.ui().Label27->setCaption(length);
    gamma.ui().Label27->setVisibleFlag(true);
    gamma.ui().Command1->setEnabled(false);
    gamma.ui().Command2->setVisibleFlag(false);
    gamma.show();
}

// Form170 (length "####0.0 cm"), Form170b and Form171c ("####0.00 cm").
TEST_F(Form162bTest, YagiHandOff)
{
    const struct {
        const char *caller;
        bool typed;
        const char *mask, *shown;
    } callers[] = {
        {"Form170", false, "####0.0 cm", "98.4 cm"},
        {"Form170b", false, "####0.00 cm", "98.38 cm"},
        {"Form171c, typed member", true, "####0.00 cm", "98.38 cm"},
    };
    for (const auto &c : callers) {
        SCOPED_TRACE(c.caller);
        rftest::resetPages();
        yagiWrites(c.typed, 144.3, 12, rf::fmt(98.375, u(c.mask)));
        PageDriver d("Form162b", false);
        ASSERT_TRUE(d.page().isShown());
        // Computed at once from the caller's values, the disabled button
        // notwithstanding.
        expectRows(d, {"12.5 pF", "8.3 cm", "10.4 cm", "94.83 cm", "3.0 mm", "6.0 mm", "1.5 cm", "2.08 m"});
        EXPECT_TRUE(d.visible("Label27"));
        EXPECT_EQ(cap(d, "Label27"), c.shown);
        EXPECT_TRUE(liesExactlyOver(d.control("Label27"), d.control("Label23")));
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text2")).locked());
        EXPECT_FALSE(d.enabled("Command1"));
        EXPECT_FALSE(d.visible("Command2"));

        // Opened again from the index meanwhile: all of it stays.
        openFromIndex(0);
        ASSERT_TRUE(d.page().isShown());
        EXPECT_TRUE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_FALSE(d.enabled("Command1"));
        EXPECT_FALSE(d.visible("Command2"));
        EXPECT_EQ(cap(d, "Label27"), c.shown);
        EXPECT_EQ(cap(d, "Label23"), "94.83 cm");

        // Closed and opened again: the design state.
        d.close();
        openFromIndex(0);
        EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_TRUE(d.enabled("Command1"));
        EXPECT_TRUE(d.visible("Command2"));
        EXPECT_FALSE(d.visible("Label27"));
        expectRows(d, kAtOpening);
    }
}

// Form19_1 writes its frequency and conductor before showing, relabels after.
TEST_F(Form162bTest, QuadHandOff)
{
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "fromQuad" : "control writes");
        rftest::resetPages();
        if (typed) {
            Form162b::fromQuad(28.5, 2);
        } else {
            auto &gamma = rf::pages().get<Form162b>();
            gamma.ui().Text1->setText(rf::numText(28.5));
            gamma.ui().Text2->setText(rf::numText(2));
            gamma.show();
            gamma.ui().Label14->setCaption(QString());
            gamma.ui().Label23->setCaption(QString());
            gamma.ui().Label27->setVisibleFlag(true);
            gamma.ui().Label27->setCaption(QString());
            gamma.ui().Label16->setCaption(QStringLiteral("Διαμετρος στοιχειου d1(mm)="));
        }
        PageDriver d("Form162b", false);
        const Rows atQuad = {"63.1 pF", "42.1 cm", "52.6 cm", "", "0.5 mm", "1.0 mm", "7.4 cm", "10.52 m"};
        expectRows(d, atQuad);
        EXPECT_EQ(cap(d, "Label14"), "");
        EXPECT_EQ(cap(d, "Label16"), "Διαμετρος στοιχειου d1(mm)=");
        EXPECT_TRUE(d.visible("Label27"));
        EXPECT_EQ(cap(d, "Label27"), "");
        EXPECT_FALSE(dynamic_cast<rf::TextBox &>(d.control("Text1")).locked());
        EXPECT_TRUE(d.enabled("Command1"));
        EXPECT_TRUE(d.visible("Command2"));
        // A new press writes A under the empty hand-off label, which keeps it covered.
        d.press("Command1");
        EXPECT_EQ(cap(d, "Label23"), "525.96 cm");
        EXPECT_TRUE(d.visible("Label27"));
        EXPECT_TRUE(liesExactlyOver(d.control("Label27"), d.control("Label23")));
    }
}

TEST_F(Form162bTest, MenusOpenTheMonopolePageAndHelp)
{
    PageDriver d("Form162b");
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0]->caption().toStdString(), "Aρχειο");
    EXPECT_EQ(bar[1]->name.toStdString(), "mnumonopoloItem");
    EXPECT_EQ(bar[1]->caption().toStdString(), " Γ για μονοπολο");
    EXPECT_EQ(bar[2]->caption().toStdString(), "Boηθεια");
    d.menu("mnumonopoloItem");
    PageDriver monopole("Form162bb", false);
    EXPECT_TRUE(monopole.page().isShown());
    EXPECT_EQ(monopole.text("Text1").toStdString(), "14.2");
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

} // namespace
