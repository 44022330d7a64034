/*
 * Builds the controls and drawing pieces that the divider, evolved Γ and tapped-tank pages place
 * on their forms, and holds the behaviour the two tapped tanks share. The free functions create
 * controls through rf::Form at positions passed through px. Captions, boxes and result labels are
 * placed relative to the left and top they are given, and wires are drawn 2 px black.
 * TappedTankPage is built in three calls: window and Frame1, then tap frame and coil, then
 * buttons. The first call keeps the control set and the last keeps the capacitor labels, and
 * Command2_Click and showResults later write through both, so all three must run before either
 * button is pressed.
 */
#include "pages/networks_2/tank_network.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/coils/Form11.h"
#include "pages/networks_1/network_page.h"
#include "platform/numbers.h"

namespace tank_network {

using rf::px;

// Passed to rf::bgr, which takes the colour as a blue-green-red value, so the result labels come
// out dark red.
const QColor kResultColour = rf::bgr(0x000080);

// A passing check returns at once without a message. A failing one returns whatever rf::inputOk
// gives for a false condition, with the limit formatted through `mask` as its title.
bool limitOk(bool ok, double limit, const QString &mask, const QString &text)
{
    if (ok)
        return true;
    return rf::inputOk(false, text, rf::fmt(limit, mask));
}

void setUpWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height,
                 const QString &separator)
{
    f.setCaption(caption);
    f.setClientSize(px(width), px(height));
    f.setBackColor(Qt::white);
    // The print and exit items come from addFileMenu; `separator` only names the separator between
    // them.
    page.addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), separator);
}

rf::TextBox *captionedBox(rf::Form &f, const QString &labelName, const QString &caption, const QString &boxName,
                          double left, double top, double captionWidth, double boxWidth, QWidget *in,
                          rf::Label **label)
{
    // The caption sits 3 px below the box's top so that the 17 px label lines up with the 22 px
    // box beside it.
    rf::Label *l = f.label(labelName, px(left), px(top + 3), px(captionWidth), px(17), caption, in);
    l->setAlignment(rf::Label::RightJustify);
    l->setTransparent(true);
    if (label)
        *label = l;
    // The box starts 4 px right of the caption's end. For example, left 8 with captionWidth 62
    // puts the box at x = 74.
    return f.textBox(boxName, px(left + captionWidth + 4), px(top), px(boxWidth), px(22), QString(), in);
}

FrequencyAndQ frequencyAndQ(rf::Form &f, const char *fLabel, const char *fCaption, const char *qLabel,
                            double left, double top, double width)
{
    FrequencyAndQ r{};
    // The frame is 46 px high, and both rows sit at 14 px inside it.
    r.frame = f.frame(QStringLiteral("Frame1"), px(left), px(top), px(width), px(46));
    // The f caption runs from 8 to 70 and its box from 74 to 144, so the Q caption starting at 150
    // leaves a gap of 6 px. The box names Text1 and Text2 are fixed here, whatever label names the
    // page passes.
    r.f = captionedBox(f, QString::fromUtf8(fLabel), QString::fromUtf8(fCaption), QStringLiteral("Text1"), 8, 14, 62,
                       70, r.frame, &r.fCaption);
    // The Q box lands at 150 + 30 + 4 = 184 and ends at 254, which needs a frame width of at least
    // that. The tapped tanks pass 260.
    r.q = captionedBox(f, QString::fromUtf8(qLabel), QStringLiteral("Q="), QStringLiteral("Text2"), 150, 14, 30, 70,
                       r.frame, &r.qCaption);
    return r;
}

TapFrame tapFrame(rf::Form &f, const char *frame, const char *ratioLabel, const char *ratioCaption,
                  const char *lLabel, const char *resultName, double left, double top)
{
    TapFrame r{};
    r.frame = f.frame(QString::fromUtf8(frame), px(left), px(top), px(400), px(46));
    // The ratio box lands at 8 + 120 + 4 = 132 and is 60 wide, so it ends at 192, before the "L="
    // caption at 210. The box is always named Text5.
    r.ratio = captionedBox(f, QString::fromUtf8(ratioLabel), QString::fromUtf8(ratioCaption), QStringLiteral("Text5"),
                           8, 14, 120, 60, r.frame, &r.ratioCaption);
    r.lCaption = f.label(QString::fromUtf8(lLabel), px(210), px(17), px(24), px(17), QStringLiteral("L="), r.frame);
    r.lCaption->setAlignment(rf::Label::RightJustify);
    // The coil result runs from 238 to 388, inside the 400 px frame.
    r.L = resultLabel(f, QString::fromUtf8(resultName), 238, 17, 150, r.frame);
    return r;
}

void startInputs(std::initializer_list<StartInput> inputs)
{
    for (const StartInput &in : inputs) {
        // The struct's member is a reference, so the assignment reaches the page's own variable
        // even through a const element.
        in.value = in.start;
        in.box->setText(rf::numText(in.value));
    }
}

void readInputs(std::initializer_list<Input> inputs)
{
    for (const Input &in : inputs)
        in.value = rf::val(in.box->text());
}

rf::TextBox *framedBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                       double left, double top, double width, rf::Frame **frame)
{
    rf::Frame *fr = f.frame(frameName, px(left), px(top), px(width), px(50), caption);
    if (frame)
        *frame = fr;
    // The box is inset 8 px on each side and sits 20 px down, below the frame's caption.
    return f.textBox(boxName, px(8), px(20), px(width - 16), px(22), QString(), fr);
}

rf::Label *resultLabel(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in)
{
    rf::Label *l = f.label(name, px(left), px(top), px(width), px(17), QString(), in);
    l->setFontBold(true);
    l->setForeColor(kResultColour);
    return l;
}

rf::Label *framedResult(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                        double left, double top, double width, rf::Frame **frame)
{
    rf::Frame *fr = f.frame(frameName, px(left), px(top), px(width), px(46), caption);
    if (frame)
        *frame = fr;
    // Uses the same 8 px side inset as framedBox, in a 46 px frame instead of 50.
    return resultLabel(f, labelName, 8, 20, width - 16, fr);
}

rf::CommandButton *button(rf::Form &f, const QString &name, const QString &caption, double left, double top,
                          const std::function<void()> &click)
{
    rf::CommandButton *b = f.button(name, px(left), px(top), px(150), px(32), caption);
    // The std::function is copied into the button, so the caller's object need not outlive the
    // call.
    b->Click = click;
    return b;
}

void clearLabels(std::initializer_list<rf::Label *> labels)
{
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

void connectCoilLink(const std::function<void()> &handler, std::initializer_list<rf::Control *> triggers,
                     rf::MenuItem *menuItem)
{
    // Every trigger gets its own copy of one handler, so a click on any of them does the same
    // thing.
    for (rf::Control *c : triggers)
        c->Click = handler;
    if (menuItem)
        menuItem->Click = handler;
}

void markCoil(rf::Control *control, const QString &tip, bool pointer)
{
    // An empty tip leaves the control's tooltip as it was.
    if (!tip.isEmpty())
        control->widget()->setToolTip(tip);
    if (pointer)
        control->widget()->setCursor(Qt::PointingHandCursor);
}

void handCoil(double L, const QString &former)
{
    // The wire size "1" and close pitch are fixed; only L and the former vary.
    Form11::CoilLink(rf::numText(L), former, QStringLiteral("1"), Form11::CoilPitch::Close);
}

rf::Image *uprightSymbol(rf::Form &f, const QString &name, const QString &picture, double cx, double cy,
                         double length)
{
    // The picture is 30 px across and `length` along y, centred on (cx, cy). For example, cx 360,
    // cy 320 and length 70 give x 345 and y from 285 to 355.
    return f.image(name, px(cx - 15), px(cy - length / 2), px(30), px(length), picture);
}

rf::Image *lyingSymbol(rf::Form &f, const QString &name, const QString &picture, double cx, double cy,
                       double length)
{
    // The same box as uprightSymbol turned on its side: `length` along x and 30 px across.
    return f.image(name, px(cx - length / 2), px(cy - 15), px(length), px(30), picture);
}

void wire(rf::LineDrawing &draw, double x1, double y1, double x2, double y2)
{
    draw(px(x1), px(y1), px(x2), px(y2), Qt::black, 2);
}

void ground(rf::LineDrawing &draw, double x, double y)
{
    wire(draw, x, y, x, y + 12);
    // Each bar is 4 px lower and 8 px shorter than the one above it, giving widths of 28, 20, 12
    // and 4 px.
    for (int i = 0; i < 4; ++i)
        wire(draw, x - 14 + 4 * i, y + 12 + 4 * i, x + 14 - 4 * i, y + 12 + 4 * i);
}

TappedCoil tappedCoil(rf::Form &f, const TappedCoilNames &names, double x, double top, double bottom, double tap)
{
    const auto name = [](const char *n) { return QString::fromUtf8(n); };
    const auto mark = [&](const char *n, const char *text, double l, double t, double w) {
        rf::Label *label = f.label(name(n), px(l), px(t), px(w), px(17), name(text));
        label->setTransparent(true);
        label->setFontBold(true);
        return label;
    };
    TappedCoil c{};
    // The picture fills top to bottom exactly, so the tap position on it depends only on what
    // `tap` the caller draws to.
    c.coil = f.image(name(names.coil), px(x - 15), px(top), px(30), px(bottom - top),
                     QStringLiteral("TankNetwork_TappedCoil.svg"));
    // The 10 px circle sits just above the coil's top, centred on x.
    c.supply = f.shape(name(names.supply), px(x - 5), px(top - 10), px(10), px(10), rf::Shape::Circle);
    c.supply->setBorderWidth(2);
    c.vdc = mark(names.vdc, "Vdc", x + 10, top - 28, 40);
    // N1 and N2 are centred on the midpoints of their sections. The 8 px offset is half the 17 px
    // label height. With the page constants (top 150, tap 230, bottom 410), N1 sits at y 182 and
    // N2 at y 312.
    c.n1 = mark(names.n1, "N1", x + 18, (top + tap) / 2 - 8, 30);
    c.n2 = mark(names.n2, "N2", x + 18, (tap + bottom) / 2 - 8, 30);
    for (rf::Label *l : {c.n1, c.n2})
        l->setForeColor(rf::bgr(0xC00000));
    // The three marks are 50 px wide and start at x − 70, so their right-justified text ends 20 px
    // left of the coil's centre line.
    c.topMark = mark(names.topMark, names.topText, x - 70, top - 4, 50);
    c.middleMark = mark(names.middleMark, names.middleText, x - 70, (top + bottom) / 2 - 8, 50);
    c.bottomMark = mark(names.bottomMark, names.bottomText, x - 70, bottom - 14, 50);
    for (rf::Label *l : {c.topMark, c.middleMark, c.bottomMark}) {
        l->setAlignment(rf::Label::RightJustify);
        l->setForeColor(rf::bgr(0x008000));
    }
    return c;
}

rf::Image *tapBranch(rf::Form &f, rf::LineDrawing &draw, const QString &resistor, double coilX, double tap,
                     double x, double rail)
{
    // The resistor is centred halfway between the tap and the rail. For example, tap 230 and rail
    // 410 put its centre at 320.
    const double centre = (tap + rail) / 2;
    wire(draw, coilX, tap, x, tap);
    rf::Image *r = uprightSymbol(f, resistor, networks::symbols::kResistorUpright, x, centre);
    // The ±35 matches uprightSymbol's default length of 70, so the leads meet the picture's ends.
    // A different symbol length would leave gaps or overlaps.
    wire(draw, x, tap, x, centre - 35);
    wire(draw, x, centre + 35, x, rail);
    return r;
}

void TappedTankPage::buildWindowAndInputs(rf::Form &form, TankControls &c)
{
    // Stored first, because Command2_Click and showResults reach the tap frame's L label through
    // this pointer.
    controls_ = &c;
    setUpWindow(*this, form, QString::fromUtf8(spec_.caption), 860, 600, QStringLiteral("mnuTipotaItem"));
    c.mnuPinioItem = form.menuCommand(QStringLiteral("mnuPinioItem"), QString::fromUtf8(spec_.coilMenu));
    // Frame1 spans x 20 to 280, which leaves 20 px before the tap frame placed at 300 by
    // buildTapAndCoil.
    c.fq = frequencyAndQ(form, "Label6", " f(MHZ)=", "Label7", 20, 14, 260);
}

void TappedTankPage::buildTapAndCoil(rf::Form &form, TankControls &c, const std::function<void()> &coilLink)
{
    c.tap = tapFrame(form, spec_.tapFrame, spec_.ratioLabel, spec_.ratioCaption, spec_.lLabel, spec_.lResult, 300, 14);
    c.coil = tappedCoil(form, spec_.coil, kCoilX, kCoilTop, kCoilBottom, kTap);
    // Only the coil picture and its L result get the tip and the hand cursor. The menu item is
    // linked but not marked.
    for (rf::Control *trigger : std::initializer_list<rf::Control *>{c.coil.coil, c.tap.L})
        markCoil(trigger, QString::fromUtf8(spec_.coilTip));
    // mnuPinioItem must already exist, so buildWindowAndInputs has to run first.
    connectCoilLink(coilLink, {c.coil.coil, c.tap.L}, c.mnuPinioItem);
}

void TappedTankPage::buildButtons(rf::Form &form, TankControls &c, rf::Label *C1Result, rf::Label *C2Result)
{
    // Kept for Command2_Click and showResults, which do not receive the labels themselves.
    c1Result_ = C1Result;
    c2Result_ = C2Result;
    c.Command1 = button(form, QStringLiteral("Command1"), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), 690, 520,
                        [this] { Command1_Click(); });
    // The second button sits 38 px below the first. Being 32 px high, it ends at 590 inside the
    // 600 px window.
    c.Command2 = button(form, QStringLiteral("Command2"), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), 690, 558,
                        [this] { Command2_Click(); });
}

// Only the captions are emptied. The stored L, C1 and C2 stay, so coil() still returns the last
// completed press.
void TappedTankPage::Command2_Click() { clearLabels({c2Result_, c1Result_, controls_->tap.L}); }

void TappedTankPage::showResults(double inductance, double c1, double c2)
{
    // The values are stored before they are written, so the coil link hands over exactly what is
    // shown.
    L = inductance;
    C1 = c1;
    C2 = c2;
    c1Result_->setCaption(rf::fmt(C1, QStringLiteral("####0.0 pF")));
    c2Result_->setCaption(rf::fmt(C2, QStringLiteral("####0.0 pF")));
    controls_->tap.L->setCaption(rf::fmt(L, QStringLiteral("####0.00 μΗ")));
}

} // namespace tank_network
