// Conductor configurations (Form14): the selection view and its ten panels,
// their defaults, worked examples and input checks, and the loop formulas.
#include "pages/coils/Form14.h"
#include "pages/coils/conductor_calc.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QCursor>
#include <cmath>
#include <gtest/gtest.h>

using rftest::PageDriver;

namespace {

// Decodes a UTF-8 literal, so that the Greek captions and messages compare equal to the page's
// text.
QString u(const char *s) { return QString::fromUtf8(s); }

// One of the ten panels: how it is chosen, where it lands, and what it shows with its default
// boxes.
struct Config {
    const char *what;
    // Clicking the image opens the panel named by the frame.
    const char *image, *frame;
    // For the circle, Command1 computes, Command2 clears and Command3 returns to the selection
    // view.
    int compute;                       // compute button; clear and exit follow it
    const char *result;
    // Compared exactly with the control's position and size after choosing. The top is 0 for every
    // panel.
    double left, top, width, height;   // the panel's place once chosen
    // Text of the result label right after choosing, because the panel computes from its default
    // boxes when selected.
    const char *initial;               // result shown on choosing it with the defaults
};

// Defaults worked out separately from the loop and line formulas with
// μ0 = 4π/10 µH/m.
const Config kConfigs[] = {
    {"circle", "Image1", "Frame13", 1, "Label1", 3840, 0, 7335, 9615, "4.677 μΗ"},
    {"rectangle", "Image2", "Frame15", 4, "Label4", 2640, 0, 9975, 9615, "3.846 μΗ"},
    {"square", "Image3", "Frame17", 7, "Label6", 3840, 0, 7455, 8655, "8.121 μΗ"},
    {"equilateral triangle", "Image4", "Frame12", 10, "Label8", 3840, 0, 7455, 9495, "4.102 μΗ"},
    {"isosceles triangle", "Image5", "Frame31", 13, "Label9", 2520, 0, 9615, 10095, "4.080 μΗ"},
    {"strip over ground", "Image10", "Frame33", 16, "Label10", 3840, 0, 7495, 9735, "0.084 μΗ/m"},
    {"round conductor over ground", "Image6", "Frame35", 19, "Label11", 3840, 0, 7575, 9735, "1.463 μΗ/m"},
    {"two strips", "Image8", "Frame37", 22, "Label12", 3840, 0, 7455, 9615, "0.084 μΗ/m"},
    {"two round conductors", "Image7", "Frame39", 25, "Label13", 3840, 0, 7575, 9835, "2.648 μΗ/m"},
    {"two coplanar strips", "Image9", "Frame41", 28, "Label14", 3840, 0, 7575, 9615, "0.527 μΗ/m"},
};

// For example, command(28) gives "Command28", the compute button of the coplanar strips.
QString command(int n) { return QStringLiteral("Command%1").arg(n); }

TEST(Form14, EveryPanelChosenComputedClearedAndLeft)
{
    for (const Config &c : kConfigs) {
        SCOPED_TRACE(c.what);
        // Each panel is tried on a freshly loaded page.
        rftest::resetPages();
        PageDriver d("Form14");
        // Every image shows a pointing-hand cursor over it.
        EXPECT_EQ(d.control(u(c.image)).widget()->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(d.visible(u(c.frame)));
        // Before its panel is chosen, a result label's caption is its own name.
        EXPECT_EQ(d.caption(u(c.result)), u(c.result));   // design text until chosen

        // Choosing hides both selection frames and shows only this panel.
        d.press(u(c.image));
        EXPECT_FALSE(d.visible("FrameLoops"));
        EXPECT_FALSE(d.visible("FrameLines"));
        EXPECT_TRUE(d.visible(u(c.frame)));
        EXPECT_EQ(d.caption(u(c.result)).toStdString(), c.initial);
        // Each panel has its own place and size, given by the table.
        rf::Control &panel = d.control(u(c.frame));
        EXPECT_EQ(panel.leftTw(), c.left);
        EXPECT_EQ(panel.topTw(), c.top);
        EXPECT_EQ(panel.widthTw(), c.width);
        EXPECT_EQ(panel.heightTw(), c.height);
        // The same three captions on every panel tie compute + 1 to clearing and compute + 2 to
        // leaving.
        EXPECT_EQ(d.caption(command(c.compute)), "Υπολογισμος");
        EXPECT_EQ(d.caption(command(c.compute + 1)), "Καθαρισμος");
        EXPECT_EQ(d.caption(command(c.compute + 2)), "Εξοδος");

        // Clearing empties the result label. The rectangle test further down shows that it leaves
        // the second value.
        d.press(command(c.compute + 1));
        EXPECT_EQ(d.caption(u(c.result)), "");
        // Leaving hides the panel and brings back both selection frames.
        d.press(command(c.compute + 2));
        EXPECT_TRUE(d.visible("FrameLoops"));
        EXPECT_TRUE(d.visible("FrameLines"));
        EXPECT_FALSE(d.visible(u(c.frame)));

        // Chosen again, the panel computes from its boxes once more.
        d.press(u(c.image));
        // Clearing left the boxes at their defaults, so choosing the panel again gives the initial
        // result once more.
        EXPECT_EQ(d.caption(u(c.result)).toStdString(), c.initial);
    }
}

// One compute press on one panel after some boxes have been retyped.
struct Case {
    const char *what;
    const char *image;
    // Typed after the panel has computed once from its defaults, so only these boxes differ when
    // the compute button is pressed.
    std::vector<std::pair<const char *, const char *>> typed;   // box, text, typed after choosing
    int compute;
    // With nullptr the expected text is the new result. Otherwise it is the panel's default
    // result, which a refusal leaves in place.
    const char *message;                 // nullptr: computes
    // The result label may be a second one, as with the rectangle's Label7.
    const char *result, *expected;       // result label, its text afterwards
};

// Shared by the loop panels whose μr check is tested: the circle, the rectangle and both
// triangles. The line panels use their own wording.
const char *const kLoopMur = " Δωστε σχετικη διαπερατοτητα υλικου μr 0 ";
// Shared by the circle, the rectangle and the isosceles triangle. 0.9, 0 and an empty box are all
// refused, so N must be at least 1.
const char *const kTurns = " Δωστε αριθμο σπειρων Ν>=1 ";
// Shared by the circle, the rectangle and the isosceles triangle. The square and the equilateral
// triangle add a second condition to their α message.
const char *const kWire = " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 ";

// Worked examples and every input check; after a message the result label
// still shows the panel's default result.
const Case kCases[] = {
    // circle
    {"circle, N = 2.5 enters as 6.25", "Image1", {{"Text1", "2.5"}}, 1, nullptr, "Label1", "29.233 μΗ"},
    {"circle, R/α = 0.5 passes 8R/α > 1 and is negative", "Image1", {{"Text2", "0.001"}}, 1, nullptr, "Label1",
     "-0.001 μΗ"},
    {"circle, N < 1", "Image1", {{"Text1", "0.9"}}, 1, kTurns, "Label1", "4.677 μΗ"},
    {"circle, R = 0", "Image1", {{"Text2", "0"}}, 1, " Δωστε ακτινα σπειρας   R > 0 ", "Label1", "4.677 μΗ"},
    {"circle, α empty", "Image1", {{"Text3", ""}}, 1, kWire, "Label1", "4.677 μΗ"},
    {"circle, μr = 0", "Image1", {{"Text4", "0"}}, 1, kLoopMur, "Label1", "4.677 μΗ"},
    {"circle, 8R/α = 1", "Image1", {{"Text2", "0.001"}, {"Text3", "0.008"}}, 1,
     " Δωστε τιμες στα R και α , ωστε να ισχυει  R > α ", "Label1", "4.677 μΗ"},
    // rectangle
    {"rectangle, W = 1, h = 0.2", "Image2", {{"Text6", "1"}, {"Text7", "0.2"}}, 4, nullptr, "Label4", "2.102 μΗ"},
    {"rectangle, second value", "Image2", {{"Text6", "1"}, {"Text7", "0.2"}}, 4, nullptr, "Label7", "1.587 μΗ"},
    {"rectangle, N = 0", "Image2", {{"Text5", "0"}}, 4, kTurns, "Label4", "3.846 μΗ"},
    {"rectangle, W = 0", "Image2", {{"Text6", "0"}}, 4, " Δωστε πλατος w>0 σε μετρα ", "Label4", "3.846 μΗ"},
    {"rectangle, h = W", "Image2", {{"Text7", "1.7"}}, 4, " Δωστε υψος < πλατος  , h<w  σε μετρα ", "Label4",
     "3.846 μΗ"},
    {"rectangle, h > W", "Image2", {{"Text7", "2"}}, 4, " Δωστε υψος < πλατος  , h<w  σε μετρα ", "Label4",
     "3.846 μΗ"},
    {"rectangle, α = 0", "Image2", {{"Text8", "0"}}, 4, kWire, "Label4", "3.846 μΗ"},
    {"rectangle, μr negative", "Image2", {{"Text9", "-1"}}, 4, kLoopMur, "Label4", "3.846 μΗ"},
    {"rectangle, h = 0 passes h < W but not 2h/α > 1", "Image2", {{"Text7", "0"}}, 4,
     " Δωστε τιμες στα W, h και α , ωστε να ισχυoυν  W>2a και h>2a ", "Label4", "3.846 μΗ"},
    // square
    {"square, N = 3, W = 0.5, α = 0.001", "Image3", {{"Text10", "3"}, {"Text11", "0.5"}, {"Text12", "0.001"}}, 7,
     nullptr, "Label6", "19.586 μΗ"},
    {"square, μr = 2 doubles", "Image3", {{"Text13", "2"}}, 7, nullptr, "Label6", "16.242 μΗ"},
    {"square, W = 0", "Image3", {{"Text11", "0"}}, 7, " Δωστε πλατος w>0 σε μετρα ", "Label6", "8.121 μΗ"},
    {"square, α = 0", "Image3", {{"Text12", "0"}}, 7, " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 και α<<W ",
     "Label6", "8.121 μΗ"},
    {"square, W = α", "Image3", {{"Text11", "0.002"}}, 7, " Δωστε  W >α, και α>0  ", "Label6", "8.121 μΗ"},
    // equilateral triangle
    {"equilateral, N = 2, S = 0.5, α = 0.001", "Image4", {{"Text14", "2"}, {"Text15", "0.5"}, {"Text16", "0.001"}},
     10, nullptr, "Label8", "5.772 μΗ"},
    {"equilateral, S = 0", "Image4", {{"Text15", "0"}}, 10, " Δωστε πλευρα S>0 σε μετρα ", "Label8", "4.102 μΗ"},
    {"equilateral, α = 0", "Image4", {{"Text16", "0"}}, 10,
     " Δωστε ακτινα αγωγου διατομης σπειρας   α > 0 και α<<S ", "Label8", "4.102 μΗ"},
    {"equilateral, S < α", "Image4", {{"Text15", "0.001"}}, 10, " Δωστε  S>α, και α>0  ", "Label8", "4.102 μΗ"},
    {"equilateral, μr = 0", "Image4", {{"Text17", "0"}}, 10, kLoopMur, "Label8", "4.102 μΗ"},
    // isosceles triangle
    {"isosceles, b = 1.9, C = 1", "Image5", {{"Text19", "1.9"}, {"Text20", "1"}}, 13, nullptr, "Label9",
     "2.928 μΗ"},
    {"isosceles, N empty", "Image5", {{"Text18", ""}}, 13, kTurns, "Label9", "4.080 μΗ"},
    {"isosceles, b = 0", "Image5", {{"Text19", "0"}}, 13, " Δωστε την βαση του τριγωνου b>0 σε μετρα ", "Label9",
     "4.080 μΗ"},
    {"isosceles, C = 0", "Image5", {{"Text20", "0"}}, 13, " Δωστε πλευρα c>0 σε μετρα ", "Label9", "4.080 μΗ"},
    {"isosceles, α = 0", "Image5", {{"Text21", "0"}}, 13, kWire, "Label9", "4.080 μΗ"},
    {"isosceles, μr = 0", "Image5", {{"Text22", "0"}}, 13, kLoopMur, "Label9", "4.080 μΗ"},
    {"isosceles, 2C/α = 1", "Image5", {{"Text20", "0.001"}}, 13,
     " Δωστε τιμες στα c,  και α , ωστε να ισχυει  α<2c ", "Label9", "4.080 μΗ"},
    // strip over ground
    {"strip over ground, W = 0", "Image10", {{"Text23", "0"}}, 16, " Δωστε πλευρα w>>h και w>0 σε μετρα ",
     "Label10", "0.084 μΗ/m"},
    {"strip over ground, h = 0", "Image10", {{"Text24", "0"}}, 16, " Δωστε υψος h>0 ", "Label10", "0.084 μΗ/m"},
    {"strip over ground, μr = 0", "Image10", {{"Text25", "0"}}, 16, " Δωστε σχετικη διαπερατοτητα υλικου μr> 0 ",
     "Label10", "0.084 μΗ/m"},
    {"strip over ground, W = h", "Image10", {{"Text24", "1.5"}}, 16, " Δωστε  w>>h, και h>0  ", "Label10",
     "0.084 μΗ/m"},
    // round conductor over ground
    {"conductor over ground, μr = 2 doubles", "Image6", {{"Text28", "2"}}, 19, nullptr, "Label11", "2.925 μΗ/m"},
    {"conductor over ground, h = 0.01", "Image6", {{"Text26", "0.01"}}, 19, nullptr, "Label11", "0.458 μΗ/m"},
    {"conductor over ground, h = 0", "Image6", {{"Text26", "0"}}, 19, " Δωστε υψος h>0 ", "Label11", "1.463 μΗ/m"},
    {"conductor over ground, α = 0", "Image6", {{"Text27", "0"}}, 19, " Δωστε ακτινα αγωγου α>0 ", "Label11",
     "1.463 μΗ/m"},
    {"conductor over ground, μr = 0", "Image6", {{"Text28", "0"}}, 19, " Δωστε σχετικη διαπερατοτητα υλικου μr >0 ",
     "Label11", "1.463 μΗ/m"},
    {"conductor over ground, h = α", "Image6", {{"Text26", "0.002"}}, 19, " Δωστε  α<<h  ", "Label11",
     "1.463 μΗ/m"},
    // two strips
    {"two strips, W = 2, h = 0.5", "Image8", {{"Text29", "2"}, {"Text30", "0.5"}}, 22, nullptr, "Label12",
     "0.314 μΗ/m"},
    {"two strips, W = 0", "Image8", {{"Text29", "0"}}, 22, " Δωστε πλευρα w>>h και w>0 σε μετρα ", "Label12",
     "0.084 μΗ/m"},
    {"two strips, h = 0", "Image8", {{"Text30", "0"}}, 22, " Δωστε αποσταση h>0 ", "Label12", "0.084 μΗ/m"},
    {"two strips, μr = 0", "Image8", {{"Text31", "0"}}, 22, " Δωστε σχετικη διαπερατοτητα υλικου μr> 0 ",
     "Label12", "0.084 μΗ/m"},
    {"two strips, W < h", "Image8", {{"Text29", "0.05"}}, 22, " Δωστε  w>>h, και h>0  ", "Label12", "0.084 μΗ/m"},
    // two round conductors
    {"two conductors, d = 0.01", "Image7", {{"Text32", "0.01"}}, 25, nullptr, "Label13", "0.627 μΗ/m"},
    {"two conductors, d = 0", "Image7", {{"Text32", "0"}}, 25, " Δωστε αποσταση d>0 ", "Label13", "2.648 μΗ/m"},
    {"two conductors, α = 0", "Image7", {{"Text33", "0"}}, 25, " Δωστε ακτινα αγωγου α>0 ", "Label13",
     "2.648 μΗ/m"},
    {"two conductors, μr = 0", "Image7", {{"Text34", "0"}}, 25, " Δωστε σχετικη διαπερατοτητα υλικου μr >0 ",
     "Label13", "2.648 μΗ/m"},
    {"two conductors touching, d = 2α", "Image7", {{"Text32", "0.004"}}, 25, " Δωστε  α<<d  ", "Label13",
     "2.648 μΗ/m"},
    // two coplanar strips
    {"coplanar strips, W = 0.05, d = 0.3", "Image9", {{"Text35", "0.05"}, {"Text36", "0.3"}}, 28, nullptr,
     "Label14", "0.991 μΗ/m"},
    {"coplanar strips, W = 0", "Image9", {{"Text35", "0"}}, 28, " Δωστε πλατος W>0 ", "Label14", "0.527 μΗ/m"},
    {"coplanar strips, d = 0", "Image9", {{"Text36", "0"}}, 28, " Δωστε αποσταση d>0 ", "Label14", "0.527 μΗ/m"},
    {"coplanar strips, μr = 0", "Image9", {{"Text37", "0"}}, 28, " Δωστε σχετικη διαπερατοτητα υλικου μr >0 ",
     "Label14", "0.527 μΗ/m"},
    {"coplanar strips, d = W", "Image9", {{"Text36", "0.1"}}, 28, " Δωστε  w<<d  ", "Label14", "0.527 μΗ/m"},
};

// The loop results scale as N² and as μr. Circle N = 2.5 gives 4.677·6.25 = 29.23 µH. Square μr =
// 2 gives 2·8.121 = 16.242 µH.
TEST(Form14, WorkedExamplesAndMessages)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts on a freshly loaded page with every box at its default.
        rftest::resetPages();
        PageDriver d("Form14");
        // Choosing computes once from the defaults, before anything is typed.
        d.press(u(c.image));
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        // Registered before the press, so the scripted service answers it when it appears.
        if (c.message)
            rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(c.message), rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(command(c.compute));
        // The expected list must be empty, so a refusal that never came fails here.
        EXPECT_TRUE(rftest::messages().expected.empty());
        // After a refusal this is the default result that the panel showed on being chosen.
        EXPECT_EQ(d.caption(u(c.result)).toStdString(), c.expected);
    }
}

// A base of twice the equal side or more is no triangle: the formula has no
// value, the page says so once and keeps its result.
TEST(Form14, IsoscelesTriangleWithoutATriangle)
{
    // Per the comment above, both bases are at least twice the equal side, so neither makes a
    // triangle.
    for (const char *base : {"3", "3.5"}) {
        SCOPED_TRACE(base);
        rftest::resetPages();
        PageDriver d("Form14");
        d.press("Image5");
        d.type("Text19", u(base));
        // A run-time fault message, not one of the panel's input checks.
        rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
        // Command13 is the compute button of the isosceles triangle.
        d.press("Command13");
        // The single fault message was shown and consumed.
        EXPECT_TRUE(rftest::messages().expected.empty());
        // The result keeps the value computed from the defaults when the panel was chosen.
        EXPECT_EQ(d.caption("Label9").toStdString(), "4.080 μΗ");
    }
}

TEST(Form14, RectangleClearKeepsTheSecondValue)
{
    rftest::resetPages();
    PageDriver d("Form14");
    d.press("Image2");
    // Choosing the rectangle also fills its second value.
    EXPECT_EQ(d.caption("Label7").toStdString(), "2.875 μΗ");
    // Command5 clears the rectangle. It empties Label4 but not Label7.
    d.press("Command5");
    EXPECT_EQ(d.caption("Label4"), "");
    EXPECT_EQ(d.caption("Label7").toStdString(), "2.875 μΗ");
}

// A message of a bad box shows at the moment the panel is chosen: the
// circle, rectangle and isosceles triangle compute before they are placed,
// the others after.
class PanelPlaceAtMessage final : public rf::MessageService {
public:
    // Holds a reference to the panel. The panel belongs to the page, which stays loaded for the
    // whole loop body in which the spy lives.
    explicit PanelPlaceAtMessage(rf::Control &panel) : panel_(panel) {}
    // Records the panel's left edge at each message, then answers OK so the page carries on as if
    // the user had confirmed.
    rf::MsgResult show(const rf::MessageRequest &) override
    {
        lefts.push_back(panel_.leftTw());
        return rf::MsgResult::OK;
    }
    // One entry per message, in the order shown.
    std::vector<double> lefts;

private:
    rf::Control &panel_;
};

TEST(Form14, MessageOnChoosingComesBeforeOrAfterPlacing)
{
    // leftAtMessage is the panel's left edge when the message shows. left is its place once
    // choosing has finished.
    struct Row { const char *image, *frame, *box; double leftAtMessage, left; };
    // 120 means the message came before the panel moved: this is the case for the circle,
    // rectangle and isosceles triangle. The square and equilateral triangle are already at 3840.
    const Row rows[] = {{"Image1", "Frame13", "Text1", 120, 3840},  {"Image2", "Frame15", "Text5", 120, 2640},
                        {"Image5", "Frame31", "Text18", 120, 2520}, {"Image3", "Frame17", "Text10", 3840, 3840},
                        {"Image4", "Frame12", "Text14", 3840, 3840}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.image);
        rftest::resetPages();
        PageDriver d("Form14");
        // A 0 in the panel's N box before choosing makes the computation done on selection meet a
        // bad N.
        d.type(u(r.box), "0");
        PanelPlaceAtMessage spy(d.control(u(r.frame)));
        // The spy replaces the scripted service for this one press.
        rf::setMessageService(&spy);
        d.press(u(r.image));
        // Restored before any assertion, so a failing ASSERT cannot leave the local spy installed
        // after it is destroyed.
        rf::setMessageService(&rftest::messages());
        // Choosing shows exactly one message.
        ASSERT_EQ(spy.lefts.size(), 1u);
        EXPECT_EQ(spy.lefts[0], r.leftAtMessage);
        // Whatever the order, the panel ends in its place and visible.
        EXPECT_EQ(d.control(u(r.frame)).leftTw(), r.left);
        EXPECT_TRUE(d.visible(u(r.frame)));
    }
}

TEST(Form14, BoxesKeepWhatTheUserTypedUntilThePageIsLoadedAgain)
{
    rftest::resetPages();
    PageDriver d("Form14");
    d.press("Image8");
    // Width 2 and separation 0.5 replace the defaults.
    d.type("Text29", "2");
    d.type("Text30", "0.5");
    d.press("Command24");   // back to the selection view, nothing computed
    d.press("Image8");
    // Choosing again computes from the typed W = 2 and h = 0.5, so the boxes kept their text
    // across leaving.
    EXPECT_EQ(d.caption("Label12").toStdString(), "0.314 μΗ/m");
    d.activate();           // activation does nothing on this page
    EXPECT_TRUE(d.visible("Frame37"));
    // Closing and opening loads the page again: the boxes return to their defaults, such as 1.5 in
    // Text29, and the label returns to its design text.
    d.close();
    d.open();
    EXPECT_TRUE(d.visible("FrameLoops"));
    EXPECT_FALSE(d.visible("Frame37"));
    EXPECT_EQ(d.text("Text29"), "1.5");
    EXPECT_EQ(d.caption("Label12"), "Label12");
}

// ---- the loop formulas --------------------------------------------------------------
// For b = C = S the isosceles triangle is the equilateral one, whose
// constant is then exactly 1 + ln 1.5 (the equilateral formula rounds it
// to 1.405).
TEST(ConductorCalc, IsoscelesWithEqualSidesIsTheEquilateralTriangle)
{
    // π from atan(1), and μ0 = 4π/10 µH/m as in the panel defaults.
    const double pi = 4 * std::atan(1.0), mu0 = 4 * pi / 10;
    // The sides span a wide range.
    for (double S : {0.1, 1.34, 7.0}) {
        // The expected value is 3μ0/(2π)·S·(ln(S/a) − 1 − ln 1.5) scaled by 1.5·4, with a = 0.002.
        // For S = 1: ln 500 − 1 − ln 1.5 = 6.215 − 1.405 = 4.809.
        const double exact = 3 * mu0 * 1.5 * 4 * S / (2 * pi) * (std::log(S / 0.002) - 1 - std::log(1.5));
        // A relative tolerance of 1e-12 demands agreement to rounding error, not just to the three
        // decimals the page shows. fabs keeps the bound positive whatever the sign of exact.
        EXPECT_NEAR(conductor_calc::isoscelesTriangleLoop(2, S, S, 0.002, 1.5), exact, 1e-12 * std::fabs(exact))
            << S;
    }
}

} // namespace
