// The eight long-Yagi result pages: a designer's fill by the label rule,
// formatting on activation, each page's labels, drawing, fixed texts and
// window, the right-button popup and the print command.
//
// The label rule is restated here on purpose: a page that placed a value
// on a label of another name would still agree with its own code.
#include "app/page_traits.h"
#include "pages/yagi/long_yagi_result_page.h"
#include "platform/numbers.h"
#include "tests/support/page_test.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <set>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
QString pageName(int n) { return QStringLiteral("Form171c%1").arg(n); }
QString labelName(int number) { return QStringLiteral("Label%1").arg(number); }
int elementNumber(int e) { return e <= 17 ? e : 50 + e; }
int spacingNumber(int j) { return 17 + j; }

// The value a test writes into element e or spacing j: distinct, unformatted.
double elementValue(int e, double base) { return base + e + 0.123456; }
double spacingValue(int j, double base) { return base / 2 + j + 0.987654; }

rf::Page &page(int n)
{
    rf::Page *p = rf::pages().byName(pageName(n));
    if (!p)
        throw std::runtime_error("no page " + pageName(n).toStdString());
    return *p;
}

rf::Label *labelOf(rf::Page &p, int number) { return p.form().find<rf::Label>(labelName(number)); }

// A designer's fill: every value label by the rule as number text, element
// labels first, then the spacings; then load and show.
void fillByRule(int n, int elements, double base)
{
    rf::Page &p = page(n);
    auto write = [&](int number, double v) {
        rf::Label *l = labelOf(p, number);
        if (!l) {
            ADD_FAILURE() << pageName(n).toStdString() << " has no " << labelName(number).toStdString();
            return;
        }
        l->setCaption(rf::numText(v));
    };
    for (int e = 1; e <= elements; ++e)
        write(elementNumber(e), elementValue(e, base));
    for (int j = 1; j < elements; ++j)
        write(spacingNumber(j), spacingValue(j, base));
    p.load();
    p.show();
}

// The element lines (3 px wide), in the order of the boom: row by row, left
// to right.
std::vector<rf::Line *> elementLines(rf::Form &f)
{
    std::vector<rf::Line *> lines;
    for (rf::Control *c : f.controls())
        if (auto *l = dynamic_cast<rf::Line *>(c); l && l->borderWidth == 3)
            lines.push_back(l);
    std::sort(lines.begin(), lines.end(), [](rf::Line *a, rf::Line *b) {
        return a->y1 != b->y1 ? a->y1 < b->y1 : a->x1 < b->x1;
    });
    return lines;
}

std::vector<rf::Label *> labels(rf::Form &f)
{
    std::vector<rf::Label *> r;
    for (rf::Control *c : f.controls())
        if (auto *l = dynamic_cast<rf::Label *>(c))
            r.push_back(l);
    return r;
}

struct Fixed {
    const char *label, *text;
};
struct PageCase {
    int n;
    int elements;
    double lastX, lastTop;      // x of the last element's line and its top
    double height;              // of the drawing, twips
    std::vector<Fixed> fixed;
};

const char *const kNote = "Προσοχη : Ολες  οι διαστασεις ειναι σε cm";
const char *const kGain = "Απολαβη =";

const std::vector<PageCase> &pageCases()
{
    static const std::vector<PageCase> cases = {
        {19, 19, 2400, 5160, 7095,
         {{"Label65", kGain}, {"Label66", "15.1 dbd"}, {"Label36", "Γωνια  φE=25.7 μοιρες, φH=28.3"}, {"Label67", kNote}}},
        {21, 21, 4080, 5160, 7095,
         {{"Label65", kGain}, {"Label66", "15.5 dbd"}, {"Label39", "Γωνια  φΕ=24.4 μοιρες,φΗ=26,7 μοιρες"},
          {"Label38", kNote}}},
        {27, 27, 9120, 5160, 7095,
         {{"Label65", kGain}, {"Label66", "16.6 dbd"}, {"Label45", "Γωνια  φΕ=21.6 μοιρες,φΗ=23,0 μοιρες"},
          {"Label44", kNote}}},
        {30, 30, 11640, 5160, 7095,
         {{"Label65", kGain}, {"Label66", "17.0 dbd"}, {"Label48", "Γωνια  φΕ=20.5 μοιρες,φΗ=21.6 μοιρες"},
          {"Label47", kNote}}},
        {34, 34, 1560, 8280, 9840,
         {{"Label65", kGain}, {"Label66", "17.5 dbd"}, {"Label51", "Γωνια  φΕ=19.4 μοιρες,φΗ=20.0 μοιρες"},
          {"Label67", kNote}}},
        {39, 39, 5760, 8280, 10215,
         {{"Label65", kGain}, {"Label66", "18.1 dbd"}, {"Label56", "Γωνια  φΕ=18.2 μοιρες,φΗ=18.5 μοιρες"},
          {"Label67", kNote}}},
        {44, 44, 9960, 8280, 10215,
         {{"Label65", kGain}, {"Label66", "18.5 dbd"}, {"Label63", "  φΕ=φΗ=17.3 μοιρες"}, {"Label67", kNote}}},
        {50, 50, 15000, 8280, 10215,
         {{"Label101", kNote}, {"Label67", "Απολαβη =19.0 dbd"}, {"Label102", "  φΕ=φΗ=16.3 μοιρες,"}}},
    };
    return cases;
}

class LongYagiResultPages : public rftest::PageTest {};

// Each page after a fill and an activation: caption, window, every label
// either a value of the rule showing its number with two decimals or a
// fixed text as designed, and nothing else; the element lines.
TEST_F(LongYagiResultPages, EveryPageAsDesigned)
{
    for (const PageCase &c : pageCases()) {
        SCOPED_TRACE(pageName(c.n).toStdString());
        ASSERT_TRUE(rf::pages().isBuilt(pageName(c.n)));
        fillByRule(c.n, c.elements, 100 * c.n);
        rf::Page &p = page(c.n);
        rf::Form &f = p.form();
        p.activate();   // a second activation changes nothing
        EXPECT_EQ(f.caption(), QStringLiteral("1.6.6  Κεραια  Yagi - Uda %1 στοιχειων").arg(c.n));

        std::set<QString> expected;
        for (int e = 1; e <= c.elements; ++e) {
            expected.insert(labelName(elementNumber(e)));
            ASSERT_NE(labelOf(p, elementNumber(e)), nullptr) << e;
            EXPECT_EQ(labelOf(p, elementNumber(e))->caption(), rf::fmt(elementValue(e, 100 * c.n), "####0.00"));
        }
        for (int j = 1; j < c.elements; ++j) {
            expected.insert(labelName(spacingNumber(j)));
            ASSERT_NE(labelOf(p, spacingNumber(j)), nullptr) << j;
            EXPECT_EQ(labelOf(p, spacingNumber(j))->caption(), rf::fmt(spacingValue(j, 100 * c.n), "####0.00"));
        }
        for (const Fixed &x : c.fixed) {
            expected.insert(u(x.label));
            ASSERT_NE(f.find<rf::Label>(u(x.label)), nullptr) << x.label;
            EXPECT_EQ(f.find<rf::Label>(u(x.label))->caption(), u(x.text)) << x.label;
        }
        std::set<QString> present;
        for (rf::Label *l : labels(f))
            present.insert(l->name);
        EXPECT_EQ(present, expected);

        const auto lines = elementLines(f);
        ASSERT_EQ(int(lines.size()), c.elements);
        EXPECT_EQ(lines.back()->x1, c.lastX);
        EXPECT_EQ(lines.back()->y1, c.lastTop);
        EXPECT_EQ(lines[0]->borderColor, QColor(0, 255, 255));
        EXPECT_EQ(lines[1]->borderColor, QColor(255, 0, 0));
        for (size_t i = 2; i < lines.size(); ++i)
            EXPECT_EQ(lines[i]->borderColor, QColor(0, 0, 255)) << i;

        // Opens at the size of its drawing, which fits a 1024 × 768 screen.
        EXPECT_EQ(f.clientWidthTw(), 15240);
        EXPECT_EQ(f.clientHeightTw(), c.height);
        EXPECT_EQ(f.surface()->width(), 1016);
        EXPECT_EQ(f.surface()->height(), rf::toPx(c.height));
        EXPECT_FALSE(f.isMaximized());
        EXPECT_LE(f.outerWidthTw(), 1024 * 15);
        EXPECT_LE(f.outerHeightTw(), 768 * 15);
        EXPECT_TRUE(f.backColor() == QColor(Qt::white));
        p.unload();
    }
}

// The reformat table; a design caption shows 0.00; a second activation
// changes nothing; fixed texts stay.
TEST_F(LongYagiResultPages, ActivationFormatsTheWrittenNumbers)
{
    const struct {
        int label;
        const char *written, *shown;
    } cases[] = {
        {1, "101.23456", "101.23"}, {2, "0.126", "0.13"},    {3, "2450", "2450.00"},
        {68, "12345.678", "12345.68"}, {71, "-3.5", "-3.50"}, {19, "3e2", "300.00"},
        {20, "12.5 cm", "12.50"},  {21, "", "0.00"},         {22, "cm", "0.00"},
    };
    rf::Page &p = page(21);
    for (const auto &c : cases)
        labelOf(p, c.label)->setCaption(u(c.written));
    p.show();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (const auto &c : cases)
            EXPECT_EQ(labelOf(p, c.label)->caption(), u(c.shown)) << c.label;
        EXPECT_EQ(labelOf(p, 18)->caption(), QStringLiteral("0.00"));   // still its design caption "Label18"
        EXPECT_EQ(labelOf(p, 37)->caption(), QStringLiteral("0.00"));
        EXPECT_EQ(labelOf(p, 39)->caption(), u("Γωνια  φΕ=24.4 μοιρες,φΗ=26,7 μοιρες"));
        EXPECT_EQ(labelOf(p, 65)->caption(), u(kGain));
        p.activate();
    }
}

// The three pages whose H-plane figure was narrower than their E-plane one:
// on every page φH is at least φE, as the design's own beamwidths give it.
TEST_F(LongYagiResultPages, HPlaneBeamwidthIsNeverNarrowerThanEPlane)
{
    // The figure after a marker, with a decimal point or comma.
    auto figure = [](const QString &text, const QStringList &markers) {
        for (const QString &m : markers)
            if (const int at = text.indexOf(m); at >= 0)
                return rf::val(text.mid(at + m.size()));
        return -1.0;
    };
    const struct {
        int n;
        const char *label;
        double phiE, phiH;
    } cases[] = {
        {19, "Label36", 25.7, 28.3}, {21, "Label39", 24.4, 26.7}, {27, "Label45", 21.6, 23.0},
        {30, "Label48", 20.5, 21.6}, {34, "Label51", 19.4, 20.0}, {39, "Label56", 18.2, 18.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        PageDriver d(pageName(c.n));
        const QString text = d.caption(u(c.label));
        const double e = figure(text, {u("φE="), u("φΕ=")});
        const double h = figure(text, {u("φH="), u("φΗ=")});
        EXPECT_DOUBLE_EQ(e, c.phiE);
        EXPECT_DOUBLE_EQ(h, c.phiH);
        EXPECT_GE(h, e);
    }
}

// The 44-element page: 44 elements, directors 1 to 42, spacings 1 to 43;
// its third row holds directors 32 to 42 and ends at x = 9960.
TEST_F(LongYagiResultPages, Form171c44HasFortyFourElements)
{
    auto &p = rf::pages().get<Form171c44>();
    EXPECT_EQ(p.elementCount(), 44);
    rf::Form &f = p.form();
    EXPECT_NE(f.find<rf::Label>(QStringLiteral("Label94")), nullptr);
    EXPECT_NE(f.find<rf::Label>(QStringLiteral("Label60")), nullptr);
    for (const char *gone : {"Label95", "Label96", "Label61", "Label62", "Label64"})
        EXPECT_EQ(f.control(u(gone)), nullptr) << gone;
    EXPECT_EQ(f.find<rf::Label>(QStringLiteral("Label94"))->toolTip(), u("42ος  Κατευθυντηρας"));

    const auto lines = elementLines(f);
    ASSERT_EQ(lines.size(), 44u);
    const auto thirdRow = std::count_if(lines.begin(), lines.end(), [](rf::Line *l) { return l->y1 == 8280; });
    EXPECT_EQ(thirdRow, 11);
    EXPECT_EQ(lines.back()->x1, 9960);
    // Spacing 43 lies between directors 41 and 42.
    rf::Label *last = f.find<rf::Label>(QStringLiteral("Label60"));
    EXPECT_GT(last->leftTw(), 9120);
    EXPECT_LT(last->leftTw() + last->widthTw(), 9960);

    std::vector<double> lengths(44, 30.5), spacings(43, 12.25);
    p.fill(lengths, spacings);
    int values = 0;
    for (rf::Label *l : labels(f))
        values += l->caption() == QStringLiteral("30.50") || l->caption() == QStringLiteral("12.25");
    EXPECT_EQ(values, 87);
    EXPECT_EQ(f.find<rf::Label>(QStringLiteral("Label66"))->caption(), u("18.5 dbd"));
}

// The labels and lines each page places off the common grid, beside a page
// that keeps the common place.
TEST_F(LongYagiResultPages, PlacesOffTheCommonGrid)
{
    const struct {
        int n, label;
        double left, width;
    } labelCases[] = {
        {21, 34, 720, 615}, {27, 34, 600, 855},     // spacing 17
        {34, 50, 720, 735}, {39, 50, 600, 735},     // spacing 33
        {44, 50, 600, 735}, {50, 50, 600, 735},
        {39, 89, 5760 - 360, 720},                  // director 37, centred on its line
        {50, 100, 14400, 735},                      // director 48 at the right edge
    };
    for (const auto &c : labelCases) {
        SCOPED_TRACE(pageName(c.n).toStdString() + " " + labelName(c.label).toStdString());
        rf::Label *l = labelOf(page(c.n), c.label);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->leftTw(), c.left);
        EXPECT_EQ(l->widthTw(), c.width);
    }
    // The dotted lead-in into the second row: to the spacing label, or on
    // the 34-element page up to director 16.
    for (auto [n, end] : {std::pair{30, 720.0}, {34, 1560.0}, {39, 720.0}}) {
        SCOPED_TRACE(n);
        int found = 0;
        for (rf::Control *c : page(n).form().controls())
            if (auto *l = dynamic_cast<rf::Line *>(c); l && l->borderStyle == 3 && l->x1 == 240 && l->y1 == 5880 &&
                                                         l->y2 == 5880) {
                ++found;
                EXPECT_EQ(l->x2, end);
            }
        EXPECT_EQ(found, 1);
    }
}

// Where the labels stand and what they look like: the three rows of the
// 50-element page.
TEST_F(LongYagiResultPages, LabelColoursTipsAndPointer)
{
    const QColor pink(255, 192, 255), orange(255, 192, 128), yellow(255, 255, 192), white(Qt::white);
    const struct {
        int label;
        QColor back;
        double top;
        const char *tip;
    } cases[] = {
        {1, pink, 1200, "Ανακλαστηρας"},
        {2, pink, 3240, "Ενεργο Διπολο "},
        {3, pink, 1200, "1ος Κατευθυντηρας"},
        {7, pink, 1200, "5ος Κατευθυντηρας"},
        {8, pink, 3240, "6ος  Κατευθυντηρας"},
        {68, orange, 4800, "16ος  Κατευθυντηρας"},
        {69, orange, 6840, "17ος  Κατευθυντηρας"},
        {84, orange, 7920, "32ος  Κατευθυντηρας"},
        {100, orange, 7920, "48ος  Κατευθυντηρας"},
        {18, yellow, 2160, ""},
        {33, yellow, 2160, ""},
        {34, white, 5760, ""},
        {50, white, 8880, ""},
        {66, white, 8880, ""},
    };
    PageDriver d(pageName(50));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        rf::Label *l = labelOf(d.page(), c.label);
        EXPECT_EQ(l->backColor(), c.back);
        EXPECT_EQ(l->topTw(), c.top);
        EXPECT_EQ(l->heightTw(), 255);
        EXPECT_EQ(l->toolTip(), u(c.tip));
        EXPECT_EQ(l->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_EQ(d.form().find<rf::Label>(QStringLiteral("Label67"))->backColor(), QColor(0, 255, 255));
    // A click on the driven element's label does nothing.
    d.click(QStringLiteral("Label2"));
    EXPECT_TRUE(rftest::messages().shown.empty());
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), QStringLiteral("0.00"));
}

TEST_F(LongYagiResultPages, RightButtonPopsUpTheContentsOverTheBackgroundOnly)
{
    QMenu menu;
    menu.addAction(QStringLiteral("1. ΚΕΡΑΙΕΣ"));
    rf::setContentsMenu([&menu] { return &menu; });
    auto release = [](QWidget *w) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (int n : long_yagi::kCounts) {
        SCOPED_TRACE(n);
        PageDriver d(pageName(n));
        release(d.form().find<rf::Label>(QStringLiteral("Label18")));
        release(d.form().find<rf::Label>(n == 50 ? QStringLiteral("Label101") : QStringLiteral("Label65")));   // a fixed text
        EXPECT_FALSE(menu.isVisible());
        release(d.form().surface());
        EXPECT_TRUE(menu.isVisible());
        menu.hide();
    }
    rf::setContentsMenu(nullptr);
}

TEST_F(LongYagiResultPages, PrintCommandWhereThePageHasOne)
{
    const QString question = QStringLiteral("Να συνεχιστεί η εκτύπωση ΝΑΙ/ΟΧΙ?");
    for (int n : long_yagi::kCounts) {
        SCOPED_TRACE(n);
        PageDriver d(pageName(n));
        const auto &bar = d.form().menus();
        if (n == 44) {
            EXPECT_TRUE(bar.empty());
            EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuPrintItem")), nullptr);
            continue;
        }
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_EQ(bar[0]->name, QStringLiteral("mnuPrintItem"));
        // "Eκτυπωση" with a Latin E on 39 and 50.
        EXPECT_EQ(bar[0]->caption(), n >= 39 ? u("Eκτυπωση") : u("Εκτυπωση"));
        EXPECT_EQ(bar[0]->caption().at(0).unicode() == 'E', n >= 39);
    }
    PageDriver d(pageName(50));
    rftest::printerStub().available = true;
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ"), question, rf::MsgResult::Yes);
    d.menu(QStringLiteral("mnuPrintItem"));
    EXPECT_EQ(rftest::printerStub().prints, 1);
}

// A second fill of an open page replaces every value, equal ones included,
// and leaves the window where the user put it.
TEST_F(LongYagiResultPages, SecondFillReplacesTheValuesAndKeepsTheWindow)
{
    fillByRule(30, 30, 100);
    rf::Form &f = page(30).form();
    const double centredLeft = f.leftTw();
    f.moveTw(centredLeft + 900, 450);
    f.resize(800, 500);
    const double left = f.leftTw(), top = f.topTw();
    fillByRule(30, 30, 200);
    EXPECT_EQ(f.leftTw(), left);
    EXPECT_EQ(f.topTw(), top);
    EXPECT_EQ(f.size(), QSize(800, 500));
    EXPECT_EQ(labelOf(page(30), 1)->caption(), rf::fmt(elementValue(1, 200), "####0.00"));
    EXPECT_EQ(labelOf(page(30), 46)->caption(), rf::fmt(spacingValue(29, 200), "####0.00"));
    EXPECT_EQ(labelOf(page(30), 47)->caption(), u(kNote));
}

// What the long-Yagi designer relies on: the typed pages, the labels by
// element and spacing, the one-call fill.
TEST_F(LongYagiResultPages, DesignerInterface)
{
    for (int n : long_yagi::kCounts) {
        SCOPED_TRACE(n);
        long_yagi::ResultPage *p = long_yagi::resultPageFor(n);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), pageName(n));
        EXPECT_EQ(p->elementCount(), n);
        EXPECT_FALSE(p->isLoaded());
        EXPECT_EQ(p->elementLabel(n)->name, labelName(elementNumber(n)));   // loads it
        EXPECT_TRUE(p->isLoaded());
        EXPECT_EQ(p->spacingLabel(n - 1)->name, labelName(spacingNumber(n - 1)));
        EXPECT_EQ(p->elementLabel(0), nullptr);
        EXPECT_EQ(p->elementLabel(n + 1), nullptr);
        EXPECT_EQ(p->spacingLabel(n), nullptr);
    }
    EXPECT_EQ(long_yagi::resultPageFor(17), nullptr);
    EXPECT_EQ(long_yagi::resultPageFor(46), nullptr);
    EXPECT_EQ(&rf::pages().get<Form171c39>(), long_yagi::resultPageFor(39));
    EXPECT_EQ(rf::pages().get<Form171c30>().valueLabel(47), nullptr);   // a fixed text there
    EXPECT_NE(rf::pages().get<Form171c34>().valueLabel(47), nullptr);

    rftest::resetPages();
    auto &p = rf::pages().get<Form171c19>();
    std::vector<double> lengths, spacings;
    for (int e = 1; e <= 19; ++e)
        lengths.push_back(100 - e / 3.0);
    for (int j = 1; j <= 18; ++j)
        spacings.push_back(10 + j / 7.0);
    p.fill(lengths, spacings);
    EXPECT_TRUE(p.isShown());
    EXPECT_EQ(p.valueLabel(1)->caption(), QStringLiteral("99.67"));
    EXPECT_EQ(p.valueLabel(69)->caption(), QStringLiteral("93.67"));
    EXPECT_EQ(p.valueLabel(35)->caption(), QStringLiteral("12.57"));
    EXPECT_EQ(p.form().find<rf::Label>(QStringLiteral("Label36"))->caption(), u("Γωνια  φE=25.7 μοιρες, φH=28.3"));
}

} // namespace
