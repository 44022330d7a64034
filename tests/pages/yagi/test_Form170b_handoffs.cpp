// The main Yagi designer's menus that hand its design to the eight matching
// pages and to the stacking page: the menus, the writes of each item into a
// closed and into an open target, what the target computes on activation,
// and which values are handed on (the last computation that passed its
// checks, never the boxes or the shared Freq).
#include "lib/module1.h"
#include "pages/yagi/Form170b.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
std::string cap(PageDriver &d, const char *label) { return d.caption(u(label)).toStdString(); }
std::string txt(PageDriver &d, const char *box) { return d.text(u(box)).toStdString(); }
bool locked(PageDriver &d, const char *box) { return dynamic_cast<rf::TextBox &>(d.control(u(box))).locked(); }
bool contains(const std::vector<const char *> &names, const char *name)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return std::string(n) == name; });
}


struct Target {
    const char *item, *page;
    std::vector<std::pair<const char *, std::string>> texts;   // box text or label caption
    std::vector<const char *> locked, unlocked;
    std::vector<const char *> shown;                            // hand-off labels made visible
    std::vector<const char *> hidden, disabled;                 // of Command1 and Command2
};

// The start-up design: d 2 mm, c 0, L(DE) 5.3028 cm, R 49 Ω, B 0.22 λ,
// φE 86.61°, φH 101.63°.
std::vector<Target> startUpTable(const Form170b &designer)
{
    const std::string boom = rf::numText(designer.design().boom).toStdString();
    return {
        {"mnuGammaItem", "Form162b", {{"Text1", "2450"}, {"Text2", "2"}, {"Label27", "5.30 cm"}},
         {"Text1", "Text2"}, {}, {"Label27"}, {"Command2"}, {"Command1"}},
        {"mnuWmegaItem", "Form166b", {{"Text1", "2450"}, {"Text2", "2"}, {"Label31", "5.3 cm"}},
         {"Text1", "Text2"}, {}, {"Label31"}, {"Command2"}, {"Command1"}},
        {"mnuBitaItem", "Form163",
         {{"Text1", "2450"}, {"Text4", "2"}, {"Text5", "49"}, {"Label9", "5.3 cm"}, {"Label10", "2.7 cm"},
          {"Label11", "2.7 cm"}},
         {"Text1", "Text4"}, {"Text5"}, {"Label9", "Label10", "Label11"}, {"Command2"}, {}},
        {"mnuHairpinItem", "Form165", {{"Text1", "2450"}, {"Text2", "2"}, {"Text5", "49"}, {"Label20", "5.2 cm"}},
         {"Text1", "Text2"}, {"Text5"}, {"Label20"}, {"Command2"}, {}},
        {"mnuClemensItem", "Form168",
         {{"Text1", "2450"}, {"Text2", "2"}, {"Label15", "5.3 cm"}, {"Label16", "1.1 cm"}, {"Label17", "6.1 cm"},
          {"Label18", "0.2 cm"}},
         {"Text1", "Text2"}, {}, {"Label15", "Label16", "Label17", "Label18"}, {"Command1", "Command2"}, {}},
        {"mnuDambrelItem", "Form167", {{"Text1", "2450"}, {"Label32", boom}}, {}, {"Text1"}, {}, {}, {}},
        {"mnuDeltaItem", "Form164", {{"Text1", "2450"}, {"Text2", "2"}, {"Label15", "5.3 cm"}},
         {"Text1", "Text2"}, {}, {"Label15"}, {"Command2"}, {}},
        {"mnuFoldedItem", "Form169",
         {{"Label2", "10.0 mm"}, {"Label6", "5.0 mm"}, {"Label5", "2.5 mm"}, {"Label7", "2.5 mm"}, {"Text1", "2450"},
          {"Label3", "2.00 mm"}, {"Label1", "53.0 mm"}},
         {"Text1"}, {}, {}, {}, {}},
        {"mnuStackingItem", "Form3405", {{"Text1", "2450"}, {"Text3", "86.6"}, {"Text4", "101.6"}}, {},
         {"Text1", "Text3", "Text4"}, {}, {}, {}},
    };
}

class Form170bHandOffTest : public ::testing::Test {
protected:
    // The program as it starts, without a settings file: the designer opens
    // with its start-up design (2450 MHz, 2 mm, 2 mm, 5 mm, N = 2, insulated).
    void SetUp() override { startAgain(); }
    // Closing the designer stores its inputs: every case starts again
    // without them.
    static void startAgain()
    {
        rftest::resetPages();
        QFile::remove(QDir(rftest::tempProgramFolder()).filePath(QStringLiteral("tervak.ini")));
    }
    void TearDown() override { rftest::resetPages(); }
    static Form170b &page() { return rf::pages().get<Form170b>(); }
    // The table, read off a designer opened for it.
    static std::vector<Target> table()
    {
        PageDriver d("Form170b");
        std::vector<Target> t = startUpTable(page());
        startAgain();
        return t;
    }
    static void typeInputs(PageDriver &d, const char *f, const char *dmax, const char *dmin, const char *dboom)
    {
        d.type("Text1", u(f));
        d.type("Text2", u(dmax));
        d.type("Text3", u(dmin));
        d.type("Text4", u(dboom));
    }
};

std::string shownText(PageDriver &target, const char *control)
{
    if (dynamic_cast<rf::TextBox *>(&target.control(u(control))))
        return txt(target, control);
    return cap(target, control);
}

void expectFilled(PageDriver &target, const Target &t)
{
    ASSERT_TRUE(target.page().isShown());
    for (const auto &[control, text] : t.texts)
        EXPECT_EQ(shownText(target, control), text) << control;
    for (const char *box : t.locked)
        EXPECT_TRUE(locked(target, box)) << box;
    for (const char *box : t.unlocked)
        EXPECT_FALSE(locked(target, box)) << box;
    for (const char *label : t.shown)
        EXPECT_TRUE(target.visible(u(label))) << label;
    // The folded-dipole and stacking hand-offs leave the buttons alone.
    if (std::string(t.page) == "Form169" || std::string(t.page) == "Form3405")
        return;
    for (const char *button : {"Command1", "Command2"}) {
        EXPECT_EQ(target.visible(u(button)), !contains(t.hidden, button)) << button;
        EXPECT_EQ(target.enabled(u(button)), !contains(t.disabled, button)) << button;
    }
}

TEST_F(Form170bHandOffTest, MenusAndTheirCaptions)
{
    PageDriver d("Form170b");
    rf::MenuItem *match = d.form().findMenuItem(QStringLiteral("mnuMatchItem"));
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->caption(), u("Προσαρμογες"));
    const std::vector<std::pair<const char *, const char *>> expected = {
        {"mnuGammaItem", "1.  Προσαρμογη Γαμμα"},
        {"mnuTipota2Item", "-"},
        {"mnuWmegaItem", "2.  Προσαρμογη Ωμεγα"},
        {"mnuTipota3Item", "-"},
        {"mnuBitaItem", "3.  Προσαρμογη Βητα"},
        {"mnuTipota4Item", "-"},
        {"mnuHairpinItem", "4.  Προσαρμογη Φουρκετας "},
        {"mnuTipota5Item", "-"},
        {"mnuClemensItem", "5.  Προσαρμογη  Clemen's"},
        {"mnuTipota6Item", "-"},
        {"mnuDambrelItem", "6.  Προσαρμογη με τμημα διπλης γραμμης κατα μηκος της δοκου"},
        {"mnuTipota7Item", "-"},
        {"mnuDeltaItem", "7.  Προσαρμογη Δελτα"},
        {"mnuTipota8Item", "-"},
        {"mnuFoldedItem", "8.  Προσαρμογη αναδιπλωμενου Διπολου"},
    };
    ASSERT_EQ(match->items().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(match->items()[i]->name, u(expected[i].first));
        EXPECT_EQ(match->items()[i]->caption(), u(expected[i].second)) << expected[i].first;
    }
    rf::MenuItem *stacking = d.form().findMenuItem(QStringLiteral("mnuStackingItem"));
    ASSERT_NE(stacking, nullptr);
    EXPECT_EQ(stacking->caption(), u("Κεραιες σε φαση"));
    EXPECT_TRUE(stacking->items().empty());
}

// Every item into a closed target: the target's start-up runs first (its
// example values are replaced), the writes, then the page is shown.
TEST_F(Form170bHandOffTest, StartUpDesignIntoClosedTargets)
{
    for (const Target &t : table()) {
        SCOPED_TRACE(t.item);
        startAgain();
        PageDriver d("Form170b");
        ASSERT_FALSE(PageDriver::pageNamed(u(t.page)).isLoaded());
        d.menu(u(t.item));
        PageDriver target(u(t.page), false);
        expectFilled(target, t);
    }
}

// The line-section page gets the boom as plain number text, no unit.
TEST_F(Form170bHandOffTest, LineSectionBoomIsPlainNumberText)
{
    PageDriver d("Form170b");
    d.menu("mnuDambrelItem");
    PageDriver target("Form167", false);
    EXPECT_NEAR(rf::val(target.caption("Label32")), 0.22 * 29980 / 2450, 1e-9);
    EXPECT_EQ(target.caption("Label32"), rf::numText(page().design().boom));
    EXPECT_EQ(rf::fmt(rf::val(target.caption("Label32")), "0.0000"), QStringLiteral("2.6921"));
}

// Activation computes once from the handed values, the gamma and omega
// pages too although their results button has just been disabled: a press
// afterwards (the click runs a disabled or hidden button as well) finds
// nothing to change.
TEST_F(Form170bHandOffTest, TargetComputesOnActivationFromTheHandedValues)
{
    for (const Target &t : table()) {
        SCOPED_TRACE(t.item);
        startAgain();
        PageDriver d("Form170b");
        d.menu(u(t.item));
        PageDriver target(u(t.page), false);
        const QStringList shown = rftest::visibleTexts(target.form());
        target.form().find<rf::CommandButton>(QStringLiteral("Command1"))->click();
        EXPECT_EQ(rftest::visibleTexts(target.form()), shown);
    }
}

// An open target: the item rewrites its controls and leaves the others as
// the user set them (the stacking page keeps its rule and velocity factors).
TEST_F(Form170bHandOffTest, OpenTargetKeepsTheUsersOtherControls)
{
    const struct {
        const char *page;
        std::vector<std::pair<const char *, const char *>> typed;   // the user's values
        std::vector<const char *> written;                          // of those, the ones the item replaces
        const char *option;
        bool emptyFrequencyAtOpening = false;   // its start-up leaves Text1 empty
    } users[] = {
        {"Form162b", {{"Text1", "14"}, {"Text2", "30"}}, {"Text1", "Text2"}, nullptr},
        {"Form166b", {{"Text1", "14"}, {"Text2", "30"}}, {"Text1", "Text2"}, nullptr},
        {"Form163", {{"Text1", "14"}, {"Text2", "7"}, {"Text6", "75"}}, {"Text1"}, nullptr},
        {"Form165", {{"Text1", "14"}, {"Text3", "4"}, {"Text6", "75"}}, {"Text1"}, nullptr},
        {"Form168", {{"Text1", "14"}, {"Text2", "30"}}, {"Text1", "Text2"}, nullptr},
        {"Form167", {{"Text1", "14"}, {"Text2", "2"}, {"Text3", "0.8"}}, {"Text1"}, nullptr},
        {"Form164", {{"Text1", "14"}, {"Text3", "0.8"}}, {"Text1"}, nullptr},
        {"Form169", {{"Text1", "14"}, {"Text2", "0.8"}}, {"Text1"}, nullptr, true},
        {"Form3405", {{"Text1", "14"}, {"Text2", "0.8"}, {"Text5", "0.7"}}, {"Text1"}, "Option1"},
    };
    for (const Target &t : table()) {
        SCOPED_TRACE(t.item);
        startAgain();
        PageDriver d("Form170b");
        const auto *user = std::find_if(std::begin(users), std::end(users),
                                        [&](const auto &x) { return std::string(x.page) == t.page; });
        ASSERT_NE(user, std::end(users));
        if (user->emptyFrequencyAtOpening)
            rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ "),
                                  rf::MsgResult::OK, rf::MsgIcon::Information);
        PageDriver target(u(t.page));
        for (const auto &[box, text] : user->typed)
            target.type(u(box), u(text));
        if (user->option)
            target.choose(u(user->option));
        d.menu(u(t.item));
        expectFilled(target, t);
        for (const auto &[box, text] : user->typed) {
            if (!contains(user->written, box)) {
                EXPECT_EQ(txt(target, box), text) << box;
            }
        }
        if (user->option) {
            EXPECT_TRUE(target.value(u(user->option)));
        }

        // Chosen again after a new design, the item rewrites the same controls.
        typeInputs(d, "144.3", "6", "4", "20");
        d.press("Command1");
        d.menu(u(t.item));
        EXPECT_EQ(txt(target, "Text1"), "144.3");
    }
}

// The beta, line-section and delta pages set the shared Freq at their
// start-up; opened for the first time from the designer they still show
// the designer's own frequency.
TEST_F(Form170bHandOffTest, FirstOpeningHandsTheDesignersOwnFrequencyNotFreq)
{
    const struct {
        const char *item, *page;
    } cases[] = {{"mnuBitaItem", "Form163"}, {"mnuDambrelItem", "Form167"}, {"mnuDeltaItem", "Form164"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        startAgain();
        PageDriver d("Form170b");
        Freq = 7.1;   // another page's frequency meanwhile
        d.menu(u(c.item));
        PageDriver target(u(c.page), false);
        EXPECT_EQ(txt(target, "Text1"), "2450");
    }
}

// Three elements through the boom (c = 0.3202 cm, L(DE) = 5.6230 cm): the
// folded dipole is the driven element without the mounting correction.
// With tapered elements it is the tapered length less c, as shown.
TEST_F(Form170bHandOffTest, FoldedDipoleIsTheDrivenElementLessTheCorrection)
{
    PageDriver d("Form170b");
    d.choose("Option1");
    d.choose("Option28");
    EXPECT_EQ(cap(d, "Label2"), "5.62");
    EXPECT_EQ(cap(d, "Label51"), "0.32 cm");
    d.menu("mnuFoldedItem");
    PageDriver folded("Form169", false);
    EXPECT_EQ(cap(folded, "Label1"), "53.0 mm");

    typeInputs(d, "2450", "4", "2", "5");
    d.press("Command1");
    const dl6wu::MainDesign &r = page().design();
    ASSERT_GT(r.taper, 1);
    d.menu("mnuFoldedItem");
    EXPECT_EQ(cap(folded, "Label3"), "3.00 mm");
    EXPECT_EQ(folded.caption("Label1"), rf::fmt((r.lengths[1] - r.c) * 10, "####0.0 mm"));
    EXPECT_NE(folded.caption("Label1"), rf::fmt((r.lengths[1] / r.taper - r.c) * 10, "####0.0 mm"));
}

// After a refused press every item hands on the f (and the folded dipole
// the dboom) of the last computation that passed, with its design.
TEST_F(Form170bHandOffTest, RefusedPressHandsOnTheLastValidDesign)
{
    const struct {
        const char *f, *dmax, *dmin, *dboom, *message;
    } refused[] = {
        {"", "6", "4", "20", " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ "},
        {"432", "6", "4", "", " Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 "},
    };
    const char *items[][2] = {{"mnuGammaItem", "Form162b"}, {"mnuWmegaItem", "Form166b"}, {"mnuBitaItem", "Form163"},
                              {"mnuHairpinItem", "Form165"}, {"mnuClemensItem", "Form168"},
                              {"mnuDambrelItem", "Form167"}, {"mnuDeltaItem", "Form164"},
                              {"mnuFoldedItem", "Form169"}, {"mnuStackingItem", "Form3405"}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        startAgain();
        PageDriver d("Form170b");
        typeInputs(d, "144.3", "6", "4", "20");
        d.choose("Option2");
        const QString phiE = rf::fmt(page().design().phiE, "####0.0");
        typeInputs(d, r.f, r.dmax, r.dmin, r.dboom);
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(r.message), rf::MsgResult::OK,
                              rf::MsgIcon::Information);
        d.press("Command1");
        for (const auto &[item, target] : items) {
            SCOPED_TRACE(item);
            d.menu(u(item));
            PageDriver t(u(target), false);
            EXPECT_EQ(txt(t, "Text1"), "144.3");
        }
        PageDriver folded("Form169", false);
        EXPECT_EQ(cap(folded, "Label6"), "20.0 mm");
        PageDriver stacking("Form3405", false);
        EXPECT_EQ(stacking.text("Text3"), phiE);
        PageDriver gamma("Form162b", false);
        EXPECT_EQ(txt(gamma, "Text2"), "5");
    }
}

// The items read neither the boxes (a frequency typed but not pressed is
// not handed on) nor change anything on the designer.
TEST_F(Form170bHandOffTest, DesignerBoxesAreNotReadAndNothingChangesOnIt)
{
    PageDriver d("Form170b");
    d.type("Text1", "999");
    const QStringList before = rftest::visibleTexts(d.form());
    const Form170b::Inputs in = page().remembered();
    for (const Target &t : startUpTable(page())) {
        SCOPED_TRACE(t.item);
        d.menu(u(t.item));
        PageDriver target(u(t.page), false);
        EXPECT_EQ(shownText(target, "Text1"), "2450");
    }
    EXPECT_EQ(rftest::visibleTexts(d.form()), before);
    EXPECT_DOUBLE_EQ(page().remembered().f, in.f);
    EXPECT_DOUBLE_EQ(page().remembered().dboom, in.dboom);
}

} // namespace
