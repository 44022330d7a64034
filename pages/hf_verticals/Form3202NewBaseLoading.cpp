/*
 * Works out a short whip resonated by a loading coil at its base, and sizes the base match to the
 * cable. build lays out the inputs, the whip drawing and the result boxes through the loaded_whip
 * helpers, and wires the controls to the handlers here. Form_Load fills in defaults and selects
 * the tuner and Q 150, whose handlers start a results run. Command1_Click reads every text box
 * into the page's fields and checks them, then computes λ, the loading inductance, its reactance,
 * the radiation and input resistances and the efficiency. It leaves Rs, X and pi in fields that
 * coilMatching and capacitorMatching read, so those two depend on its earlier steps.
 */
#include "pages/hf_verticals/Form3202NewBaseLoading.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "pages/hf_verticals/loaded_whip_page.h"
#include "pages/hf_verticals/vertical_messages.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3202NewBaseLoading);

namespace lv = loaded_vertical;
namespace lw = loaded_whip;
namespace vm = vertical_messages;
namespace ff = framed_fields;

// ---- the page's formulas -------------------------------------------------------------------

double Form3202NewBaseLoading::Zkat(double hh, double dd) const { return lv::Zkat(hh, dd); }
// FX1, L and RradLBasi, like Zkat, pass their arguments unchanged to the loaded_vertical functions
// of the same purpose.
double Form3202NewBaseLoading::FX1(double Z, double hh, double lamda) const { return lv::FX1OpenEnd(Z, hh, lamda); }
double Form3202NewBaseLoading::L(double f, double hh, double dd) const { return lv::LOneSection(f, hh, dd); }
double Form3202NewBaseLoading::RradLBasi(double lamda, double hh) const { return lv::RradLBasi(lamda, hh); }

// ---- the window ----------------------------------------------------------------------------

namespace {
using namespace loaded_whip::layout;
// The coil sits at the foot of the whip, just above the base box.
constexpr double kBaseCoilTop = kBaseY - 360 - lw::kCoilHeight;
} // namespace

// Positions below the Q block are built from rgTop, kRow and the heights of the Q and matching
// blocks rather than fixed rows, so a taller block moves every box under it.
void Form3202NewBaseLoading::build(rf::Form &form)
{
    lw::setUpWindow(
        form, QStringLiteral("1.2.5   Κατακορυφη κοντη κεραια  με πηνιo φορτισεως στην βαση της κεραιας (Κεραια οχηματων)"));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"));
    // The loading-coil item runs Image1_Click, the same action as clicking the coil picture. The
    // matching-coil item goes through mnuPinioProsarmogisItem_Click, which passes the Image3
    // action to matchingCoilMenu together with Option1.
    lw::coilMenu(form, {QStringLiteral("mnuPinioFortisewsItem"), QStringLiteral("Πηνιο Φορτισεως L"), [this] { Image1_Click(); }},
                 {QStringLiteral("mnuPinioProsarmogisItem"), QStringLiteral("Πηνιο προσαρμογης Lπ"),
                  [this] { mnuPinioProsarmogisItem_Click(); }});

    Ui &u = ui_;
    rf::LineDrawing draw(form);

    // ---- inputs, in their tab order -------------------------------------------------------
    u.Text1 = ff::inputBox(form, "Frame1", QStringLiteral("Συχνοτητα f(MHZ) ="), "Text1", kInputsLeft, 120, kInputsWidth);
    u.Text3 = ff::inputBox(form, "Frame3", QStringLiteral("Υψος μαστιγιου h(m) ="), "Text3", kRightOfWhip, 1800,
                           kRightOfWhipWidth);
    u.Text2 = ff::inputBox(form, "Frame4", QStringLiteral("Διαμετρος d(mm) ="), "Text2", kRightOfWhip, 3240,
                           kRightOfWhipWidth);
    u.Text6 = ff::inputBox(form, "Frame5", QStringLiteral("Καλωδιο Ζο(Ω) ="), "Text6", kInputsLeft, 120 + kRow,
                           kInputsWidth);
    const lw::QChoice q = lw::qChoice(form, "Frame6", kInputsLeft, 120 + 2 * kRow, kInputsWidth);
    // takeQChoice stores the Q block's controls in u before the tab order below needs Text7.
    lw::takeQChoice(u, q);
    // The ground-loss box starts 120 below the Q block, whose top is at 120 + 2·kRow and which is
    // kQChoiceHeight high.
    const double rgTop = 120 + 2 * kRow + lw::kQChoiceHeight + 120;
    u.Text8 = ff::inputBox(form, "Frame7", QStringLiteral("Αντισταση γης Rg(Ω) ="), "Text8", kInputsLeft, rgTop,
                           kInputsWidth);
    const lw::MatchingChoice m = lw::matchingChoice(form, "Frame8", kInputsLeft, rgTop + kRow, kInputsWidth);
    lw::takeMatchingChoice(u, m);
    lw::resultButtons(form, u, rgTop + kRow + lw::kMatchingChoiceHeight + 180);
    // Focus runs f, h, d, Z0, Q, Rg, then the calculate button. The loop links each widget to the
    // one before it, so seven widgets give six links.
    QWidget *order[] = {u.Text1, u.Text3, u.Text2, u.Text6, u.Text7, u.Text8, u.Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // ---- the whip with its base coil --------------------------------------------------------
    lw::whipWithResults(form, draw, name(), u, kBaseCoilTop, QStringLiteral("Frame9"));
    // Arrows from h and d to the whip.
    draw.arrow(kRightOfWhip, 2130, kWhipX + 90, 2130);
    // Both arrows sit 330 below the tops of their frames (1800 + 330 = 2130 for h, 3240 + 330 =
    // 3570 for d) and end 90 right of kWhipX, at the whip.
    draw.arrow(kRightOfWhip, 3570, kWhipX + 90, 3570);

    // ---- results --------------------------------------------------------------------------
    u.Label5 = ff::resultBox(form, "Frame10", QStringLiteral("Μηκος κυματος λ(m) ="), "Label5", kResultsLeft, 120,
                             kResultsWidth)
                   .label;
    u.Label8 = ff::resultBox(form, "Frame11", QStringLiteral("Αντισταση ακτινοβολιας R(Ω) ="), "Label8", kResultsLeft,
                             120 + kRow, kResultsWidth)
                   .label;
    // R − jX: the resistance, "- J", the reactance.
    ff::Result zin = ff::resultBox(form, "Frame12", QStringLiteral("Αντισταση εισοδου  Zin(Ω)=R-jX"), "Label4",
                                   kResultsLeft, 120 + 2 * kRow, kResultsWidth);
    u.Label4 = zin.label;
    // Narrowing R to 1560 leaves room in the Zin frame for "- J" from 1740 to 2160 (1740 + 420),
    // and for X, which starts where "- J" ends.
    u.Label4->setWidth(1560);
    u.Label9 = form.label("Label9", 1740, 315, 420, 255, QStringLiteral("- J"), zin.frame);
    u.Label9->setAlignment(rf::Label::Center);
    u.Label9->setFontBold(true);
    u.Label6 = ff::resultLabel(form, "Label6", 2160, 270, 1560, zin.frame);
    u.Label2 = ff::resultBox(form, "Frame13", QStringLiteral("Αποδοση η% κοντης κεραιας με πηνιο στη βαση ="), "Label2",
                             kResultsLeft, 120 + 3 * kRow, kResultsWidth)
                   .label;
    u.Label11 = ff::resultBox(form, "Frame16", QStringLiteral("Αποδοση η% μονοπολου υψους λ/4="), "Label11",
                              kResultsLeft, 120 + 4 * kRow, kResultsWidth)
                    .label;

    lw::connectCommon(u, {[this] { Command1_Click(); }, [this] { Command2_Click(); }, [this] { Option1_Click(); },
                          [this] { Option2_Click(); }, [this] { Option3_Click(); }, [this] { Image1_Click(); },
                          [this] { Image3_Click(); }});
    // Each Q preset writes its value into Text7 and hands Command1 to ff::preset along with it.
    u.Option4->Click = [this] { ff::preset(ui_.Text7, QStringLiteral("150"), ui_.Command1); };
    u.Option5->Click = [this] { ff::preset(ui_.Text7, QStringLiteral("300"), ui_.Command1); };
    u.Option6->Click = [this] { ff::emptyForTyping(ui_.Text7); };
}

void Form3202NewBaseLoading::Form_Load()
{
    Ui &u = ui_;
    // Defaults: 1.83 MHz gives λ ≈ 163.93 m and a height limit of 71.25 / 1.83 ≈ 38.93 m, so the
    // 24 m whip passes the checks on the first run.
    Freq = 1.83;
    d = 250;
    h = 24;
    Zo = 50;
    Q = 150;
    Rg = 10;
    u.Text1->setText(rf::numText(Freq));
    u.Text2->setText(rf::numText(d));
    u.Text3->setText(rf::numText(h));
    u.Text6->setText(rf::numText(Zo));
    u.Text7->setText(rf::numText(Q));
    u.Text8->setText(rf::numText(Rg));
    u.Option3->setValue(true);   // tuner: computes
    u.Option4->setValue(true);   // Q 150: computes again
    // These hides come after the option selections, so both matching frames start hidden whatever
    // showMatching did during them.
    u.Frame14->setVisible(false);
    u.Frame15->setVisible(false);
}

// ---- results -------------------------------------------------------------------------------

void Form3202NewBaseLoading::Command1_Click()
{
    Ui &u = ui_;
    // pi is formed on every run before anything uses it. coilMatching and capacitorMatching pass
    // this field on, so they rely on a run having set it.
    pi = 4 * std::atan(1.0);
    Freq = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    h = rf::val(u.Text3->text());
    Zo = rf::val(u.Text6->text());
    Q = rf::val(u.Text7->text());
    Rg = rf::val(u.Text8->text());

    if (!rf::inputOk(Freq > 0, vm::frequency()))
        return;
    const double f = Freq;
    // λ is shown as soon as the frequency passes, before the other inputs are checked, so a valid
    // f still gives λ when a later check stops the run; 1.83 MHz shows 163.93 m.
    Lamda = lv::ratio(300, f);
    u.Label5->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 m")));

    // The whip must stay shorter than 0.95·λ/4 (71.25/f), where the line
    // model of the whip still holds.
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο  μαστιγιου  d1 > 0 ")) ||
        !rf::inputOk(h > 0, QStringLiteral(" Δωστε υψος  μαστιγιου  h > 0 ")) ||
        !rf::inputOk(Zo > 0, vm::cable()) || !rf::inputOk(Q > 0, lw::qMessage()) ||
        !rf::inputOk(Rg >= 0, vm::groundLoss()) ||
        !rf::inputOk(h < 71.25 / f, QStringLiteral(" Αλλαξτε το υψος h.   Πρεπει h < λ/4) "),
                     rf::fmt(71.25 / f, QStringLiteral("####0.00 μετρα >= h"))))
        return;

    // Reached only when every check passed. L gives µH; with f in MHz the factors 10^6 and 10^-6
    // cancel in 2π·f·L, so X is in ohms: 1.83 MHz and 10 µH give about 115 Ω.
    Lload = L(f, h, d);
    // The coil's reactance equals the magnitude of the whip's capacitive one.
    X = 2 * pi * f * Lload;
    u.Label6->setCaption(rf::fmt(X, QStringLiteral("####0.00 Ω")));
    Rrad = RradLBasi(Lamda, h);
    u.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
    // Coil loss, ground loss and radiation in series at the base.
    Rs = Rg + Rrad;
    // The coil's loss resistance is X / Q: X = 1000 Ω with Q = 150 adds about 6.67 Ω to Rg + Rrad.
    Rin = lv::ratio(X, Q) + Rs;
    u.Label4->setCaption(rf::fmt(Rin, QStringLiteral("####0.00 Ω")));
    eta = lv::ratio(Rrad, Rin);
    u.Label2->setCaption(rf::fmt(eta, QStringLiteral("####0.00 %")));

    // With the tuner, Label1 shows the resonating coil. The coil and capacitor matchings instead
    // write the matched coil into Label1 and replace Rin in Label4 with the matched input
    // resistance.
    if (u.Option3->value())
        u.Label1->setCaption(rf::fmt(Lload, QStringLiteral("####0.00 μΗ")));
    // A match that does not exist ends the run here, leaving Label11 as it was.
    if (u.Option1->value() && !coilMatching())
        return;
    if (u.Option2->value() && !capacitorMatching())
        return;

    // A λ/4 monopole (36 Ω) over the same ground.
    const double eta4 = lv::ratio(36, Rg + 36);
    u.Label11->setCaption(rf::fmt(eta4, QStringLiteral("####0.00 %")));
}

// A shunt coil at the base: the loading coil is made smaller so that the
// base impedance, shunted by the coil, presents Z0.
bool Form3202NewBaseLoading::coilMatching()
{
    // Reads Rs, X and pi as Command1_Click left them, and Zo, Q and Freq from the same run.
    Ui &u = ui_;
    const std::optional<lw::MatchedParts> m = lw::matchedParts(lv::BaseMatch::ShuntCoil, Rs, X, Q, Zo, Freq, pi);
    // Nothing on the page changes when the match does not exist; the caller then returns before
    // the monopole result.
    if (!m)
        return false;
    Lmatched = m->loadingCoil;
    u.Label1->setCaption(rf::fmt(Lmatched, QStringLiteral("####0.00 μΗ")));
    Rmatched = m->inputResistance;
    u.Label4->setCaption(rf::fmt(Rmatched, QStringLiteral("####0.00 Ω")));
    Lp = m->shuntCoil();
    u.Label3->setCaption(rf::fmt(Lp, QStringLiteral("####0.00 μΗ")));
    return true;
}

// A shunt capacitor at the base: the loading coil is made larger and the
// capacitor brings the base to Z0.
bool Form3202NewBaseLoading::capacitorMatching()
{
    Ui &u = ui_;
    // Same steps as coilMatching, differing only in the match kind, and in showing the capacitor
    // in Label7 where that method shows the coil in Label3.
    const std::optional<lw::MatchedParts> m = lw::matchedParts(lv::BaseMatch::ShuntCapacitor, Rs, X, Q, Zo, Freq, pi);
    if (!m)
        return false;
    Lmatched = m->loadingCoil;
    u.Label1->setCaption(rf::fmt(Lmatched, QStringLiteral("####0.00 μΗ")));
    Rmatched = m->inputResistance;
    u.Label4->setCaption(rf::fmt(Rmatched, QStringLiteral("####0.00 Ω")));
    Cmatch = m->shuntCapacitor();
    u.Label7->setCaption(rf::fmt(Cmatch, QStringLiteral("####0.00 pF")));
    return true;
}

void Form3202NewBaseLoading::Command2_Click()
{
    Ui &u = ui_;
    // Clears every result label except Label9, whose "- J" stays. The inputs and the page's stored
    // values are left as they are.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label5, u.Label7, u.Label8, u.Label11, u.Label4, u.Label6})
        l->setCaption(QString());
}

// ---- options -------------------------------------------------------------------------------

void Form3202NewBaseLoading::Option1_Click()
{
    // Each option shows the drawing for its match and blanks Frame2's caption (only the tuner
    // labels it), then clicks Command1 so the results follow the new mode.
    lw::showMatching(lw::Matching::Coil, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Frame2->setCaption(QString());
    ui_.Command1->click();
}

void Form3202NewBaseLoading::Option2_Click()
{
    lw::showMatching(lw::Matching::Capacitor, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Frame2->setCaption(QString());
    ui_.Command1->click();
}

void Form3202NewBaseLoading::Option3_Click()
{
    lw::showMatching(lw::Matching::Tuner, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Frame2->setCaption(QStringLiteral("Tuner"));
    ui_.Command1->click();
}

// ---- coil hand-offs ------------------------------------------------------------------------

void Form3202NewBaseLoading::Image1_Click()
{
    // Hands over the caption text as shown. After Command2 that is an empty caption; after a
    // matching run it is the matched coil rather than the resonating one.
    hf_verticals::handCoilToSolenoidPage(ui_.Label1->caption(), QStringLiteral("5"));
}

void Form3202NewBaseLoading::Image3_Click()
{
    hf_verticals::handCoilToSolenoidPage(ui_.Label3->caption(), QStringLiteral("5"));
}

// Only the coil matching has a matching coil of this design; in the other
// modes Label3 holds one of an earlier computation, or nothing.
void Form3202NewBaseLoading::mnuPinioProsarmogisItem_Click()
{
    lw::matchingCoilMenu(ui_.Option1, [this] { Image3_Click(); });
}
