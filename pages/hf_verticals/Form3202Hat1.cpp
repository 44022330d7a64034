/*
 * Designs a short vertical mast brought to resonance by a top hat, then sizes the hat and an L
 * section that matches it to the line. Command1_Click reads every box into the page's members,
 * checks them, and then runs HatDesign for the chosen hat, RradHat and MatchingNetwork in that
 * order. build lays out the window with the shared tophat helpers and routes most option buttons
 * back to Command1. Form_Load fills the boxes and then selects the Q and section options, which
 * start the first run. The coil hand-off passes L, which only a successful section design updates.
 */
#include "pages/hf_verticals/Form3202Hat1.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/framed_fields.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "pages/hf_verticals/vertical_messages.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3202Hat1);

namespace lv = loaded_vertical;
namespace vm = vertical_messages;
namespace ff = framed_fields;
using tophat::Hat;

// ---- the page's formulas -------------------------------------------------------------------

double Form3202Hat1::Zkat(double hh, double dd) const { return lv::Zkat(hh, dd); }
// Each formula forwards to loaded_vertical with its arguments unchanged, so these three members
// and the shared library always agree.
double Form3202Hat1::Zh(double hh, double dd) const { return lv::Zh(hh, dd); }
double Form3202Hat1::RradHat(double f, double hh) const { return lv::RradHat(f, hh); }

// ---- the window ----------------------------------------------------------------------------

namespace {
// The mast under the hat frames, its base on the feed, the ground under it.
constexpr double kHat1FramesLeft = 4200, kHat1MastX = kHat1FramesLeft + tophat::kMastInFrame;
constexpr double kHat1BaseY = 7200, kHat1GroundY = 8280;
// Right of the mast: the mast's boxes; far right: the results.
constexpr double kHat1BesideMast = 5640, kHat1BesideWidth = 3600;
// The results column ends at 11520 + 3600 = 15120, which is 120 inside the 15240-wide client area,
// the same margin the line frame keeps.
constexpr double kHat1ResultsLeft = 11520, kHat1ResultsWidth = 3600;
} // namespace

void Form3202Hat1::build(rf::Form &form)
{
    form.setCaption(
        QStringLiteral("1.2.14  Κατακορυφη κοντη κεραια με χωρητικοτητα κεφαλης, μορφης δισκου ,   Τ   ,  Γ ,  +   ,  Λ  "));
    form.setClientSize(15240, 10200);
    form.setBackColor(QColor(0xF0, 0xF8, 0xE8));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"));

    Ui &u = ui_;
    u.inputs = tophat::inputsColumn(form, 3840, "Συχνοτητα f(ΜΗΖ)=", {"Q πηνιου", "Frame3", "Βαθυπερατη ", "Υψηπερατη "},
                                    false);
    const QString highQ = QStringLiteral("Υψηλο Q πετυχαινουμε αν (Μηκος πηνιου = Διαμετρο)");
    u.inputs.q.Text7->setToolTip(highQ);
    u.inputs.q.Option2->setToolTip(highQ);

    // ---- the hat frames over the mast, with the hat's size as a result ----------------------------
    u.hats = tophat::hatFrames(form, kHat1FramesLeft, 120,
                               {{"Label46", "Διαμετρου(m)=", "Label5", false},
                                {"Label47", "Μηκος ----  (m)=", "Label30", false},
                                {"Label6", "Ολικο Μηκος  ----  (m)=", "Label31", false},
                                {"Label48", "Μηκος καθε (1/4)  ---- =", "Label32", false},
                                {"Label49", "Ολικο Μηκος  Λ =", "Label33", false}},
                               1);
    // Every hat entry above passes false as its fourth field, and these casts treat the size
    // fields as labels. Form3202Hat2 passes true and casts the same fields to text boxes, so the
    // flag and the cast must change together.
    u.Label5 = static_cast<rf::Label *>(u.hats.discSize);
    u.Label30 = static_cast<rf::Label *>(u.hats.gammaSize);
    u.Label31 = static_cast<rf::Label *>(u.hats.teeSize);
    u.Label32 = static_cast<rf::Label *>(u.hats.crossSize);
    u.Label33 = static_cast<rf::Label *>(u.hats.lambdaSize);
    // The "ή" caption and the ψ label sit just right of the hat frames, on the same row at 1080.
    const double hatsRight = kHat1FramesLeft + tophat::kHatFrameWidth;
    ff::caption(form, "Label38", hatsRight + 120, 1080, 300, QStringLiteral("ή"))->setAlignment(rf::Label::Center);
    u.Label1 = ff::resultLabel(form, "Label1", hatsRight + 420, 1080, 1260);

    // ---- the mast, its boxes, the feed and the matching section ------------------------------------
    rf::LineDrawing draw(form, u.hats.nextLine);
    // The mast runs from the bottom of the hat frame down to the feed point at kHat1BaseY, drawn 4
    // wide.
    draw.line(kHat1MastX, 120 + tophat::kHatFrameHeight, kHat1MastX, kHat1BaseY, Qt::black, 4);
    // heightBox returns both the h input box and the label that HatDesign fills with the mast's θ.
    const tophat::HeightBox height = tophat::heightBox(form, "Frame4", QStringLiteral("Υψος ιστου h(m)="), "Text3",
                                                       "Label37", QStringLiteral("ή"), "Label36", kHat1BesideMast,
                                                       3240, kHat1BesideWidth);
    u.Text3 = height.box;
    u.Label36 = height.angle;
    u.Text2 = ff::inputBox(form, "Frame2", QStringLiteral("Διαμετρος ιστου  d(mm)="), "Text2", kHat1BesideMast, 4200,
                           kHat1BesideWidth);
    // Each arrow starts at its box's row, 330 below the frame top (3240 + 330, 4200 + 330), and
    // ends 60 right of the mast line.
    draw.arrow(kHat1BesideMast, 3570, kHat1MastX + 60, 3570);
    draw.arrow(kHat1BesideMast, 4530, kHat1MastX + 60, 4530);
    // Label24 shows the mast impedance Zk, and sits below the boxes, beside the lower mast.
    u.Label24 = ff::resultLabel(form, "Label24", kHat1MastX + 180, 6240, 1320);

    const double lineX = 12240;
    // The image names and the two captions go to the shared section builder. The section's coil
    // pictures come back as seriesCoil and shuntCoil.
    u.section = tophat::feedAndSection(form, draw, name(),
                                       {kHat1MastX, kHat1BaseY, kHat1GroundY, lineX, 9000, 10560, 8160, 11280, 5760,
                                        8280, 5760},
                                       {"Image1", "Image3", "Image2", "Image4", "Πηνιο προσαρμογης L=",
                                        "Πυκνωτης προσαρμογης C="});
    // The line frame reaches 360 above the base and 360 below the ground line: 8280 − 7200 + 720 =
    // 1800 high, starting at 6840 and running to x = 15120.
    rf::Frame *line = form.frame("Frame11", lineX, kHat1BaseY - 360, 15120 - lineX, kHat1GroundY - kHat1BaseY + 720,
                                 QStringLiteral("Κυματικη αντισταση γραμμης Zo(Ω)="));
    u.Text6 = form.textBox("Text6", 240, 540, 1680, 300, QStringLiteral("Text6"), line);

    u.results = tophat::results(form, kHat1ResultsLeft, 120, kHat1ResultsWidth);

    QWidget *order[] = {u.inputs.Text1, u.Text2, u.Text3, u.Text6, u.inputs.q.Text7, u.inputs.Text8,
                        u.inputs.Command1};
    // Starting at 1 links each neighbour pair, so the seven widgets get six links and the order
    // ends on Command1.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (rf::Image *coil : {u.section.seriesCoil, u.section.shuntCoil})
        coil->setCursor(Qt::PointingHandCursor);

    const tophat::InputsColumn &in = u.inputs;
    in.Command1->Click = [this] { Command1_Click(); };
    in.Command2->Click = [this] { Command2_Click(); };
    // Both presets fill the Q box and pass Command1 to ff::preset, so picking 100 or 300 also
    // recomputes.
    in.q.Option1->Click = [this] { ff::preset(ui_.inputs.q.Text7, QStringLiteral("100"), ui_.inputs.Command1); };
    in.q.Option2->Click = [this] { ff::preset(ui_.inputs.q.Text7, QStringLiteral("300"), ui_.inputs.Command1); };
    in.q.Option3->Click = [this] { Option3_Click(); };
    // The section options only rerun the design. tophat::chosenPass reads which one is set when
    // MatchingNetwork runs.
    in.q.Option9->Click = [this] { ui_.inputs.Command1->click(); };
    in.q.Option10->Click = [this] { ui_.inputs.Command1->click(); };
    // The disc option only shows its frame: start-up relies on it.
    in.shapes.Option4->Click = [this] { tophat::showHat(ui_.hats, Hat::Disc); };
    // Each wire hat shows its frame, moves the focus to that hat's wire diameter box and
    // recomputes, through chooseHat.
    in.shapes.Option5->Click = [this] { chooseHat(Hat::Gamma, ui_.hats.Text15); };
    in.shapes.Option6->Click = [this] { chooseHat(Hat::Tee, ui_.hats.Text16); };
    in.shapes.Option7->Click = [this] { chooseHat(Hat::Cross, ui_.hats.Text17); };
    in.shapes.Option8->Click = [this] { chooseHat(Hat::Lambda, ui_.hats.Text18); };
    // Image1 (low-pass) and Image4 (high-pass) are the section's coil.
    u.section.seriesCoil->Click = [this] { Image1_Click(); };
    u.section.shuntCoil->Click = [this] { Image1_Click(); };
    // The Τ frame's caption also hands off the matching coil.
    u.hats.Label6->Click = [this] { Image1_Click(); };
}

void Form3202Hat1::Form_Load()
{
    Ui &u = ui_;
    // With these defaults the ratio check passes easily: 4000·30.5/250 = 488, well above 1.
    Freq = 1.83;
    d = 250;
    h = 30.5;
    Zo = 50;
    // All four hat wires start with the same diameter, and the loop below writes it into each of
    // their boxes.
    dG = dT = dP = dL = 1.785;
    Rg = 15;
    phi = 45;
    // The boxes get the defaults as text, because Command1_Click reads only the boxes, never these
    // members.
    u.inputs.Text1->setText(rf::numText(Freq));
    u.Text2->setText(rf::numText(d));
    u.Text3->setText(rf::numText(h));
    u.Text6->setText(rf::numText(Zo));
    u.hats.Text14->setText(rf::numText(phi));
    u.inputs.Text8->setText(rf::numText(Rg));
    u.inputs.shapes.Option4->setValue(true);
    for (rf::TextBox *t : {u.hats.Text15, u.hats.Text16, u.hats.Text17, u.hats.Text18})
        t->setText(rf::numText(dG));
    // All hat frames are hidden after the disc option is set. A frame shows again only through an
    // option's handler or through HatDesign for the chosen hat.
    tophat::showHat(u.hats, Hat::None);
    u.inputs.q.Option1->setValue(true);   // Q 100 and a first run, no section chosen yet
    u.inputs.q.Option9->setValue(true);   // the run with the low-pass section
}

// ---- results -------------------------------------------------------------------------------

void Form3202Hat1::Command1_Click()
{
    Ui &u = ui_;
    // Every value is re-read from its box on each run, so any earlier change to a member, such as
    // Q = 0 from Option3_Click, is overwritten here.
    Freq = rf::val(u.inputs.Text1->text());
    d = rf::val(u.Text2->text());
    h = rf::val(u.Text3->text());
    Zo = rf::val(u.Text6->text());
    Q = rf::val(u.inputs.q.Text7->text());
    Rg = rf::val(u.inputs.Text8->text());
    dG = rf::val(u.hats.Text15->text());
    dT = rf::val(u.hats.Text16->text());
    dP = rf::val(u.hats.Text17->text());
    dL = rf::val(u.hats.Text18->text());
    phi = rf::val(u.hats.Text14->text());

    // Every hat wire is checked, whichever hat is chosen. Below 4000·h/d = 1
    // the mast's line model breaks down, and up to e its impedance is not
    // positive: the hat would come out with a negative size.
    if (!rf::inputOk(Freq > 0, vm::frequency()) || !rf::inputOk(d > 0, vm::lowerDiameter()) ||
        !rf::inputOk(h > 0, vm::lowerHeight()) || !rf::inputOk(Zo > 0, vm::cable()) ||
        !rf::inputOk(dG > 0 && dT > 0 && dP > 0 && dL > 0, tophat::wireDiameterMessage()) ||
        !rf::inputOk(Q > 0, tophat::qMessage()) || !rf::inputOk(Rg >= 0, vm::groundLoss()) ||
        !rf::inputOk(phi < 90, tophat::angleMessage()))
        return;
    // The title shows h/d to six decimals; with the defaults, 30.5/250 gives 0.122000. Both ratio
    // messages below use it.
    const QString ratioTitle = rf::fmt(h / d, QStringLiteral("####0.000000 = h/d"));
    const QString what = QStringLiteral("h(m)/d(mm)");
    // 4000·h/d > 1 means h in metres over d in millimetres must exceed 0.00025.
    if (!rf::inputOk(4000 * h / d > 1, tophat::ratioMessage(what), ratioTitle) ||
        !rf::inputOk(tophat::impedancePositive(h, d), tophat::impedanceRatioMessage(what), ratioTitle))
        return;

    const double f = Freq;
    HatDesign(f, h, d, dG, dT, dP, dL, phi);   // goes on after its height message
    // Rrad depends only on f and h, so it is computed and shown even when HatDesign stopped at its
    // height message.
    Rrad = RradHat(f, h);
    u.results.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
    // Rin here is the ground loss plus radiation resistance. No coil loss is added on this page.
    Rin = Rg + Rrad;
    u.results.Label25->setCaption(rf::fmt(Rin, QStringLiteral("####0.00 Ω=Rin")));
    eta = lv::ratio(Rrad, Rin);
    u.results.Label4->setCaption(rf::fmt(eta, QStringLiteral("####0.00 %")));
    // MatchingNetwork adds Rrad and Rg itself, so it matches the same Rin shown above.
    MatchingNetwork(f, Zo, Rrad, Rg, Q);
}

// The hat cancels the mast's reactance at its top: the mast, a line of
// impedance Zk and electrical length θ (shortened by K), needs the hat to
// present X = Zk/tan(90° − θ), the capacitance Ck = 1/(2π·f·X), which
// extends the mast electrically by ψ = atan(Zk/X) to K·λ/4. The wire hats
// are open lines of impedance Zh at the mast's height that reach ψ.
void Form3202Hat1::HatDesign(double f, double hh, double dd, double dGamma, double dTee, double dPlus,
                             double dLambda, double angle)
{
    Ui &u = ui_;
    // λ in metres from f in MHz: 300/1.83 = 163.93 m for the default frequency.
    const double lamda = lv::ratio(300, f);
    Lamda = lamda;
    const double K = DipoleShorteningFactor(f, dd);
    const double Zk = Zkat(hh, dd);
    u.Label24->setCaption(rf::fmt(Zk, QStringLiteral("####0.00 Ω")));
    const double degrees = 180 / lv::kPi;
    // θ uses the mast length shortened by K. With the defaults, 2π·30.5/163.93 rad is 66.98°,
    // before dividing by K.
    const double theta = (lv::kTwoPi / lamda) * hh / K;
    u.Label36->setCaption(rf::fmt(degrees * theta, QStringLiteral("####0.0 μοιρες")));
    // The tangent's argument is the same θ. For θ under 90°, X is positive and grows as θ nears
    // 90°; past 90°, X turns negative.
    const double X = lv::ratio(Zk, std::tan(lv::kHalfPi - (hh * lv::kTwoPi / lamda) / K));
    // Ck in pF with f in MHz and X in Ω: 1/(2π·f·10⁶·X) F is 10⁶/(2π·f·X) pF.
    const double Ck = lv::ratio(1e6 / 2 / lv::kPi / f, X);
    // Because Zk/X = tan(90° − θ), ψ comes out as 90° − θ for θ between 0° and 180°, so mast plus
    // hat make 90° of electrical length.
    const double psi = std::atan(lv::ratio(Zk, X));
    // hHat is ψ turned into metres at the shortened wavelength. It is negative exactly when θ
    // exceeds 90°.
    const double hHat = lamda / 2 / lv::kPi * K * psi;
    u.Label1->setCaption(rf::fmt(degrees * psi, QStringLiteral("####0.0 μοιρες")));
    // The message's value K·75/f is K·λ/4 in metres, since λ/4 = 75/f. The hat size is not written
    // in this case.
    if (hHat < 0) {
        rf::inputMessage(QStringLiteral(" Mικρυνατε το υψος πρεπει (h+hHat <= λ/4) "),
                         rf::fmt(K * 75 / f, QStringLiteral("####0.00 μετρα >= h+hHat")));
        return;
    }

    // t uses the mast's plain length, without K. The wire hats below take their length from it
    // together with Zk.
    const double t = std::tan(hh * lv::kTwoPi / lamda);
    const QString picofarad = QStringLiteral("####0.00 pF"), metres = QStringLiteral("####0.00 m");
    const Hat hat = tophat::chosenHat(u.inputs.shapes);
    // Both lookups are guarded because they may return no widget; the results are used only when
    // present.
    if (rf::Frame *frame = tophat::frameOf(u.hats, hat))
        frame->setVisible(true);
    if (rf::Label *c = tophat::capacitanceOf(u.hats, hat))
        c->setCaption(rf::fmt(Ck, picofarad));
    switch (hat) {
    case Hat::Disc:
        // A disc of diameter D has about 35.368·D pF.
        u.Label5->setCaption(rf::fmt(Ck / 35.368, metres));
        break;
    case Hat::Gamma:
        // Γ uses one wire's Zh at a factor of λ/2π. Τ halves Zh and doubles the factor, and +
        // quarters Zh at the Γ factor.
        u.Label30->setCaption(rf::fmt(lamda / 2 / lv::kPi * std::atan(Zh(hh, dGamma) / Zk / t), metres));
        break;
    case Hat::Tee:
        u.Label31->setCaption(rf::fmt(lamda / lv::kPi * std::atan(Zh(hh, dTee) / 2 / Zk / t), metres));
        break;
    case Hat::Cross:
        u.Label32->setCaption(rf::fmt(lamda / 2 / lv::kPi * std::atan(Zh(hh, dPlus) / 4 / Zk / t), metres));
        break;
    case Hat::Lambda:
        // The Λ length is the Τ length divided by cos φ: at the default 45° it is 1.414 times
        // longer.
        u.Label33->setCaption(rf::fmt(lamda / lv::kPi * std::atan(Zh(hh, dLambda) / 2 / Zk / t) /
                                          std::cos(angle * lv::kPi / 180),
                                      metres));
        break;
    case Hat::None: break;
    }
}

void Form3202Hat1::MatchingNetwork(double f, double Z0, double rrad, double rg, double q)
{
    // L changes only when tophat::design returns a coil, so a failed design leaves the previous
    // coil for the hand-off.
    if (const std::optional<double> coil =
            tophat::design(ui_.section, f, Z0, rrad + rg, q, tophat::chosenPass(ui_.inputs.q)))
        L = *coil;
}

void Form3202Hat1::Command2_Click()
{
    Ui &u = ui_;
    // Only these nine captions are blanked. The stored values, L, the hat sizes and Zk stay as
    // they were.
    for (rf::Label *l : {u.Label1, u.section.Label3, u.results.Label4, u.section.Label7, u.results.Label8,
                         u.results.Label25, u.section.Label34, u.section.Label35, u.Label36})
        l->setCaption(QString());
}

// ---- options -------------------------------------------------------------------------------

void Form3202Hat1::chooseHat(Hat hat, rf::TextBox *diameter)
{
    // The hat is shown before the recompute, so HatDesign fills a frame that is already visible.
    tophat::showHat(ui_.hats, hat);
    diameter->setFocus(Qt::OtherFocusReason);
    ui_.inputs.Command1->click();
}

// "Αλλο" empties the box and waits in it for the user's Q.
void Form3202Hat1::Option3_Click()
{
    // Q is also zeroed, but the next run reads Q back from the box before any check.
    ff::emptyForTyping(ui_.inputs.q.Text7);
    Q = 0;
}

// ---- coil hand-off -------------------------------------------------------------------------

// The coil of the last designed section, as the page keeps it.
void Form3202Hat1::Image1_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(L), QStringLiteral("2")); }
