// The wide-band dipole page: worked examples, the frequency message, clearing,
// activation, the balun hand-off, the help menu and the drawing's captions.
#include "lib/module1.h"
#include "pages/dipoles/Form112.h"
#include "platform/numbers.h"
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using rftest::PageDriver;

namespace {

using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;
const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";

// Pages are reset before and after each test, so each one starts from program start and leaves
// nothing open for the next.
class Form112Test : public ::testing::Test {
protected:
    void SetUp() override { rftest::resetPages(); }
    void TearDown() override { rftest::resetPages(); }
};

// Each member is the caption text expected; the spacing is shown twice and is checked in both
// labels.
struct Results {
    const char *overall, *gap, *spacing, *height, *bandwidth;
};

void expectResults(PageDriver &d, const Results &r)
{
    EXPECT_EQ(d.caption("Label1").toStdString(), r.overall);
    EXPECT_EQ(d.caption("Label2").toStdString(), r.gap);
    EXPECT_EQ(d.caption("Label3").toStdString(), r.spacing);
    EXPECT_EQ(d.caption("Label4").toStdString(), r.spacing);
    EXPECT_EQ(d.caption("Label6").toStdString(), r.height);
    EXPECT_EQ(d.caption("Label11").toStdString(), r.bandwidth);
}

// At 3.75 MHz, λ = 300 / 3.75 = 80 m: 0.45·80 = 36.00 m, 0.0114·80 = 0.912 shown as 0.91 m,
// 0.11·80 = 8.80 m, and 0.133·3.75 = 0.49875 shown as 0.499 MHZ.
const Results kAtOpening = {"36.00 m", "0.91 m", "0.91 m", "8.80 m", "0.499 MHZ"};

// 0.45 λ, 0.0114 λ, 0.11 λ and 0.133 f with λ = 300 / f, by hand.
const struct {
    const char *what, *f;
    Results expected;
} kExamples[] = {
    {"at opening, 3.75 MHz", nullptr, kAtOpening},
    {"7.1 MHz", "7.1", {"19.01 m", "0.48 m", "0.48 m", "4.65 m", "0.944 MHZ"}},
    {"decimal comma", "7,1", {"19.01 m", "0.48 m", "0.48 m", "4.65 m", "0.944 MHZ"}},
    {"14.2 MHz", "14.2", {"9.51 m", "0.24 m", "0.24 m", "2.32 m", "1.889 MHZ"}},
    {"1.83 MHz", "1.83", {"73.77 m", "1.87 m", "1.87 m", "18.03 m", "0.243 MHZ"}},
};

// Each case starts from a reset, so the box must show the opening 3.75 before anything is typed; a
// null frequency checks the page as it opened.
TEST_F(Form112Test, WorkedExamples)
{
    for (const auto &c : kExamples) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form112");
        EXPECT_EQ(d.text("Text1").toStdString(), "3.75");
        if (c.f) {
            d.type("Text1", u(c.f));
            d.press("Command1");
        }
        expectResults(d, c.expected);
    }
}

// The message is scripted before the press, and the opening results must survive each refused
// input.
TEST_F(Form112Test, RefusedFrequencyChangesNothing)
{
    for (const char *f : {"0", "", "abc", "-7.1"}) {
        SCOPED_TRACE(f);
        rftest::resetPages();
        PageDriver d("Form112");
        d.type("Text1", u(f));
        rftest::expectMessage(u(kTitle), u(kFrequencyMessage), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press("Command1");
        expectResults(d, kAtOpening);
    }
}

// Clearing empties only the results; activation then computes from the 14.2 still in the box,
// although it was never pressed (λ = 21.127 m, so 0.45 λ = 9.51 m and 0.133·14.2 = 1.889 MHZ).
TEST_F(Form112Test, ClearThenActivationRecomputes)
{
    PageDriver d("Form112");
    d.type("Text1", "14.2");
    d.press("Command2");
    expectResults(d, {"", "", "", "", ""});
    EXPECT_EQ(d.text("Text1").toStdString(), "14.2");
    d.activate();
    expectResults(d, {"9.51 m", "0.24 m", "0.24 m", "2.32 m", "1.889 MHZ"});
    // Activation presses the results button, so a 0 now left in the box brings the frequency
    // message.
    d.type("Text1", "0");
    rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
    d.activate();
}

// The balun page gets the frequency of the last press of the results
// button, whatever the box shows now, and a 15 cm pipe.
TEST_F(Form112Test, BalunHandOff)
{
    // `handed` is the frequency read at the last press of the results button, or the opening 3.75
    // when there was none; a refused 0 is still passed on.
    const struct {
        const char *what, *typed;
        bool press, clear;
        const char *trigger, *handed;
    } cases[] = {
        {"menu after opening", nullptr, false, false, "mnuCurrentBalUnItem", "3.75"},
        {"label on the balun box", nullptr, false, false, "Label5", "3.75"},
        {"typed, not computed", "14.2", false, false, "Label5", "3.75"},
        {"computed, then cleared", "14.2", true, true, "mnuCurrentBalUnItem", "14.2"},
        {"refused", "0", true, false, "Label5", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        PageDriver d("Form112");
        // Decided from `handed`, which both presses share: a non-positive value brings the dipole
        // page's message at its own press and the balun page's message at the hand-off.
        const bool refused = rf::val(u(c.handed)) <= 0;
        if (c.typed)
            d.type("Text1", u(c.typed));
        if (c.press) {
            if (refused)
                rftest::expectMessage(u(kTitle), u(kFrequencyMessage));
            d.press("Command1");
        }
        if (c.clear)
            d.press("Command2");
        if (refused)   // the balun page refuses it in turn
            rftest::expectMessage(u(kTitle), u(" Δωστε συχνοτητα f  > 0 "));
        if (u(c.trigger).startsWith(QLatin1String("mnu")))
            d.menu(u(c.trigger));
        else
            d.press(u(c.trigger));
        // The balun page is checked for the handed frequency and the 15 cm pipe, and the global
        // Freq for the value it computed with.
        expectBalunHandOff(c.handed);
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.handed)));
        EXPECT_TRUE(d.page().isShown());
    }
}

// The theory item opens Form10 and the about item opens Form9.
TEST_F(Form112Test, HelpMenuOpensTheoryAndAbout)
{
    PageDriver d("Form112");
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuHelpItem"))->caption().toStdString(), "Boηθεια");
    d.menu("mnuTheoryItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form10").isShown());
    d.menu("mnuAboutItem");
    EXPECT_TRUE(PageDriver::pageNamed("Form9").isShown());
}

// The drawing as painted, in pixels of the page's surface: the box of each
// caption's text (a label's text where its alignment sets it, a frame's
// whole box), the area each line's pen covers and each shape's area.
struct Drawing {
    // The client size in twips divided by 15, the scale used for every rectangle here, so all
    // boxes share one pixel frame.
    QRectF page;
    std::vector<std::pair<QString, QRectF>> captions;
    std::vector<std::pair<QString, QPainterPath>> lines;
    std::vector<std::pair<QString, QRectF>> shapes;
};

// Each visible line becomes the area its pen covers, at least 1 px wide with square caps so its
// ends count too. Each shape becomes its box, each label directly on the surface becomes the box
// of its text, and each frame directly on the surface becomes its whole box.
Drawing drawingOf(PageDriver &d)
{
    Drawing r;
    QWidget *surface = d.form().surface();
    r.page = QRectF(0, 0, d.form().clientWidthTw() / 15, d.form().clientHeightTw() / 15);
    for (rf::Control *c : d.form().controls()) {
        if (auto *line = dynamic_cast<rf::Line *>(c)) {
            if (!line->visibleFlag())
                continue;
            QPainterPath path(QPointF(line->x1 / 15, line->y1 / 15));
            path.lineTo(line->x2 / 15, line->y2 / 15);
            QPainterPathStroker pen;   // as the line's pen paints it
            pen.setWidth(std::max(1, line->borderWidth));
            pen.setCapStyle(Qt::SquareCap);
            r.lines.emplace_back(line->fullName(), pen.createStroke(path));
        } else if (auto *shape = dynamic_cast<rf::Shape *>(c)) {
            r.shapes.emplace_back(shape->fullName(), QRectF(shape->leftTw() / 15, shape->topTw() / 15,
                                                            shape->widthTw() / 15, shape->heightTw() / 15));
        } else if (auto *label = dynamic_cast<rf::Label *>(c)) {
            // Labels inside a frame are skipped because the frame's own box already stands for
            // them, and hidden or empty labels draw nothing.
            if (label->parentWidget() != surface || label->isHidden() || label->caption().isEmpty())
                continue;
            // The text is measured with the label's alignment and word wrap inside its contents
            // rectangle, so blank space in a wide label does not count as caption; the translation
            // moves the box from label coordinates onto the surface.
            const QRectF text = QFontMetricsF(label->font())
                                    .boundingRect(QRectF(label->contentsRect()),
                                                  int(label->alignment()) | Qt::TextWordWrap, label->caption());
            r.captions.emplace_back(label->fullName(), text.translated(label->pos()));
        } else if (auto *frame = dynamic_cast<rf::Frame *>(c)) {
            if (frame->widget()->parentWidget() == surface)
                r.captions.emplace_back(frame->fullName(), QRectF(frame->widget()->geometry()));
        }
    }
    return r;
}

// Every caption of the drawing can be read: on the page, clear of the other
// captions, of every line and of every shape it does not stand inside (the
// balun's name is written in its box).
TEST_F(Form112Test, DrawingCaptionsStandClear)
{
    PageDriver d("Form112");
    const Drawing drawing = drawingOf(d);
    // These lower bounds stop an empty drawing from passing with no comparisons made.
    ASSERT_GE(drawing.captions.size(), 10u);
    ASSERT_GE(drawing.lines.size(), 40u);
    ASSERT_EQ(drawing.shapes.size(), 3u);
    for (std::size_t i = 0; i < drawing.captions.size(); ++i) {
        const auto &[name, box] = drawing.captions[i];
        const std::string caption = name.toStdString() + " \"" + d.caption(name).toStdString() + "\"";
        EXPECT_TRUE(drawing.page.contains(box)) << caption;
        // Starting at i + 1 compares each pair of captions once.
        for (std::size_t j = i + 1; j < drawing.captions.size(); ++j)
            EXPECT_FALSE(box.intersects(drawing.captions[j].second))
                << caption << " over " << drawing.captions[j].first.toStdString();
        for (const auto &[line, stroke] : drawing.lines)
            EXPECT_FALSE(stroke.intersects(box)) << caption << " over " << line.toStdString();
        // A caption may sit inside a shape only if it stays 1 px clear of the edge: for a shape
        // from 10 to 50 px, the caption must lie between 11 and 49 px.
        for (const auto &[shape, area] : drawing.shapes)
            EXPECT_TRUE(!area.intersects(box) || area.adjusted(1, 1, -1, -1).contains(box))
                << caption << " over the edge of " << shape.toStdString();
    }
}

} // namespace
