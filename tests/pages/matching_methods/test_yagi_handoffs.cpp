// The Yagi pages' hand-offs into the hairpin, beta, delta, Clemens, line-
// section and folded-dipole pages, written here as those pages will write
// them (and once more through each page's typed member): locks, hand-off
// labels with their masks over the page's own results, hidden buttons,
// computing on activation, what an index reopen keeps and what closing
// resets.
#include "lib/module1.h"
#include "pages/matching_methods/Form163.h"
#include "pages/matching_methods/Form164.h"
#include "pages/matching_methods/Form165.h"
#include "pages/matching_methods/Form167.h"
#include "pages/matching_methods/Form168.h"
#include "pages/matching_methods/Form169.h"
#include "platform/numbers.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <functional>
#include <vector>

using namespace matching_test;
using rftest::PageDriver;

namespace {

const QString kCm = QStringLiteral("####0.0 cm");

struct Shown {
    const char *control;
    const char *caption;   // label caption or box text
};

struct HandOff {
    const char *target;
    int indexEntry;                          // -1: no index entry
    std::function<void()> writes;            // the caller's writes and show, control by control
    std::function<void()> typed;             // the same through the page's typed member
    std::vector<const char *> locked, unlocked;
    std::vector<const char *> shownLabels;   // hand-off labels made visible
    std::vector<std::pair<const char *, const char *>> overlays;   // hand-off label over its result label
    std::vector<const char *> hiddenButtons;
    std::vector<Shown> shown;                // what the page shows after the hand-off
};

std::vector<HandOff> handOffs()
{
    std::vector<HandOff> h;
    // Hairpin: f and d locked, Rδ editable, the length × 0.978 over A.
    h.push_back({"Form165", -1,
                 [] {
                     auto &p = rf::pages().get<Form165>();
                     p.ui().Text1->setText(rf::numText(28.5));
                     p.ui().Text1->setLocked(true);
                     p.ui().Text2->setText(rf::numText(15));
                     p.ui().Text2->setLocked(true);
                     p.ui().Text5->setText(rf::numText(22.5));
                     p.ui().Label20->setCaption(rf::fmt(500 * 0.978, kCm));
                     p.ui().Label20->setVisibleFlag(true);
                     p.ui().Command2->setVisibleFlag(false);
                     p.show();
                 },
                 [] { Form165::fromYagi(28.5, 15, 22.5, 500); },
                 {"Text1", "Text2"},
                 {"Text5", "Text3"},
                 {"Label20"},
                 {{"Label20", "Label11"}},
                 {"Command2"},
                 {{"Text5", "22.5"}, {"Text3", "3"}, {"Label20", "489.0 cm"}, {"Label29", "24.87 Ω"},
                  {"Label17", "1.00 /1"}}});
    // Beta: f and d locked, the length and its halves over the page's own.
    h.push_back({"Form163", 5,
                 [] {
                     auto &p = rf::pages().get<Form163>();
                     p.ui().Text1->setText(rf::numText(28.5));
                     p.ui().Text1->setLocked(true);
                     p.ui().Text4->setText(rf::numText(15));
                     p.ui().Text4->setLocked(true);
                     p.ui().Text5->setText(rf::numText(22.5));
                     for (auto [label, v] : {std::pair{p.ui().Label9, 500.0}, {p.ui().Label10, 250.0},
                                             {p.ui().Label11, 250.0}}) {
                         label->setCaption(rf::fmt(v, kCm));
                         label->setVisibleFlag(true);
                     }
                     p.ui().Command2->setVisibleFlag(false);
                     p.show();
                 },
                 [] { Form163::fromYagi(28.5, 15, 22.5, 500, 250); },
                 {"Text1", "Text4"},
                 {"Text2", "Text3", "Text5", "Text6"},
                 {"Label9", "Label10", "Label11"},
                 {{"Label9", "Label2"}, {"Label10", "Label3"}, {"Label11", "Label4"}},
                 {"Command2"},
                 {{"Label9", "500.0 cm"}, {"Label10", "250.0 cm"}, {"Label2", "5.054m"}, {"Label6", "359.19 Ω"}}});
    // Delta: f and d locked, the length over the element.
    h.push_back({"Form164", 7,
                 [] {
                     auto &p = rf::pages().get<Form164>();
                     p.ui().Text1->setText(rf::numText(28.5));
                     p.ui().Text1->setLocked(true);
                     p.ui().Text2->setText(rf::numText(10));
                     p.ui().Text2->setLocked(true);
                     p.ui().Label15->setCaption(rf::fmt(502.345, kCm));
                     p.ui().Label15->setVisibleFlag(true);
                     p.ui().Command2->setVisibleFlag(false);
                     p.show();
                 },
                 [] { Form164::fromYagi(28.5, 10, 502.345); },
                 {"Text1", "Text2"},
                 {"Text3"},
                 {"Label15"},
                 {{"Label15", "Label1"}},
                 {"Command2"},
                 {{"Label15", "502.3 cm"}, {"Label1", "511.44 cm"}, {"Label2", "96.46 cm"}, {"Label7", "347.14 cm"}}});
    // Clemens: f and d locked, four lengths over the page's, both buttons gone.
    h.push_back({"Form168", 6,
                 [] {
                     auto &p = rf::pages().get<Form168>();
                     p.ui().Text1->setText(rf::numText(144.3));
                     p.ui().Text1->setLocked(true);
                     p.ui().Text2->setText(rf::numText(8));
                     p.ui().Text2->setLocked(true);
                     const double Ld = 100;
                     for (auto [label, v] : {std::pair{p.ui().Label15, Ld}, {p.ui().Label16, Ld * 0.2 / 0.95},
                                             {p.ui().Label17, Ld * 0.2 / 0.95 + 5}, {p.ui().Label18, Ld * 0.039 / 0.95}}) {
                         label->setCaption(rf::fmt(v, kCm));
                         label->setVisibleFlag(true);
                     }
                     p.ui().Command1->setVisibleFlag(false);
                     p.ui().Command2->setVisibleFlag(false);
                     p.show();
                 },
                 [] { Form168::fromYagi(144.3, 8, 100); },
                 {"Text1", "Text2"},
                 {},
                 {"Label15", "Label16", "Label17", "Label18"},
                 {{"Label15", "Label2"}, {"Label16", "Label1"}, {"Label17", "Label8"}, {"Label18", "Label7"}},
                 {"Command1", "Command2"},
                 {{"Label15", "100.0 cm"}, {"Label16", "21.1 cm"}, {"Label17", "26.1 cm"}, {"Label18", "4.1 cm"},
                  {"Label2", "96.44 cm"}}});
    // Line section: only the frequency and the boom label; nothing locked.
    h.push_back({"Form167", 8,
                 [] {
                     auto &p = rf::pages().get<Form167>();
                     p.ui().Text1->setText(rf::numText(145));
                     p.ui().Label32->setCaption(rf::numText(60));
                     p.show();
                 },
                 [] { Form167::fromYagi(145, 60); },
                 {},
                 {"Text1", "Text2", "Text3"},
                 {},
                 {},
                 {},
                 // A 60 cm boom is shorter than the 94.4 cm line: shown only, no refusal.
                 {{"Label32", "60"}, {"Label13", "94.4 cm"}, {"Label30", "468.63 Ω"}}});
    // Folded dipole: the drawing's six dimensions and a locked frequency.
    h.push_back({"Form169", -1,
                 [] {
                     auto &p = rf::pages().get<Form169>();
                     const QString mm = QStringLiteral("####0.0 mm");
                     p.ui().Label2->setCaption(rf::fmt(2 * 20.0, mm));
                     p.ui().Label6->setCaption(rf::fmt(20.0, mm));
                     p.ui().Label5->setCaption(rf::fmt(10.0, mm));
                     p.ui().Label7->setCaption(rf::fmt(10.0, mm));
                     p.ui().Text1->setText(rf::numText(144));
                     p.ui().Text1->setLocked(true);
                     p.ui().Label3->setCaption(rf::fmt(4, QStringLiteral("####0.00 mm")));
                     p.ui().Label1->setCaption(rf::fmt((96.5 - 1.2) * 10, mm));
                     p.show();
                 },
                 [] { Form169::fromYagi(144, 20, 4, 96.5, 1.2); },
                 {"Text1"},
                 {"Text2"},
                 {},
                 {},
                 {},
                 {{"Label2", "40.0 mm"}, {"Label6", "20.0 mm"}, {"Label5", "10.0 mm"}, {"Label7", "10.0 mm"},
                  {"Label3", "4.00 mm"}, {"Label1", "953.0 mm"}, {"Label11", "68.70 cm"}}});
    return h;
}

bool isLocked(PageDriver &d, const char *box) { return dynamic_cast<rf::TextBox &>(d.control(u(box))).locked(); }

void expectHandedState(PageDriver &d, const HandOff &h)
{
    for (const char *b : h.locked)
        EXPECT_TRUE(isLocked(d, b)) << b;
    for (const char *b : h.unlocked)
        EXPECT_FALSE(isLocked(d, b)) << b;
    for (const char *l : h.shownLabels)
        EXPECT_TRUE(d.visible(u(l))) << l;
    for (const auto &[over, under] : h.overlays)
        EXPECT_TRUE(liesExactlyOver(d.control(u(over)), d.control(u(under)))) << over;
    for (const char *b : h.hiddenButtons)
        EXPECT_FALSE(d.visible(u(b))) << b;
    for (const Shown &s : h.shown) {
        rf::Control &c = d.control(u(s.control));
        const QString text = dynamic_cast<rf::TextBox *>(&c) ? d.text(u(s.control)) : d.caption(u(s.control));
        EXPECT_EQ(text.toStdString(), s.caption) << s.control;
    }
}

class YagiHandOffs : public PageTest {};

TEST_F(YagiHandOffs, EachTargetTakesItsCallersWrites)
{
    for (const HandOff &h : handOffs())
        for (bool typed : {false, true}) {
            SCOPED_TRACE(std::string(h.target) + (typed ? " through its typed member" : " control by control"));
            rftest::resetPages();
            (typed ? h.typed : h.writes)();
            PageDriver d(u(h.target), false);
            ASSERT_TRUE(d.page().isShown());
            expectHandedState(d, h);
        }
}

// Opened again from the index while handed over, a page keeps the caller's
// state and computes again; closed and opened again, it starts afresh.
TEST_F(YagiHandOffs, IndexReopenKeepsTheStateAndClosingResetsIt)
{
    for (const HandOff &h : handOffs()) {
        if (h.indexEntry < 0)
            continue;
        SCOPED_TRACE(h.target);
        rftest::resetPages();
        h.writes();
        PageDriver d(u(h.target), false);
        openFromIndex(h.indexEntry);
        expectHandedState(d, h);
        d.close();
        openFromIndex(h.indexEntry);
        for (const char *b : h.locked)
            EXPECT_FALSE(isLocked(d, b)) << b;
        for (const char *l : h.shownLabels)
            EXPECT_FALSE(d.visible(u(l))) << l;
        for (const char *b : h.hiddenButtons)
            EXPECT_TRUE(d.visible(u(b))) << b;
    }
}

// A second folded-dipole hand-off into the open page keeps the user's
// velocity factor and computes with it.
TEST_F(YagiHandOffs, FoldedDipoleKeepsTheUsersVelocityFactor)
{
    Form169::fromYagi(144, 20, 4, 96.5, 0);
    PageDriver d("Form169", false);
    EXPECT_EQ(cap(d, "Label1"), "965.0 mm");
    d.type("Text2", "1");
    Form169::fromYagi(144.3, 25, 4, 96.5, 1.2);
    EXPECT_EQ(d.text("Text2").toStdString(), "1");
    EXPECT_EQ(cap(d, "Label11"), "103.88 cm");
    EXPECT_EQ(cap(d, "Label2"), "50.0 mm");
    EXPECT_TRUE(isLocked(d, "Text1"));
}

} // namespace
