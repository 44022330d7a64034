/*
 * Computes a whip loaded by a coil between two sections and sizes its base match. Command1_Click
 * reads every box into members, validates them, forms λ, the loading inductance, its reactance
 * referred to the base through cos²θ1 and the radiation resistance. It then either shows the tuner
 * result or goes on to coilMatching or capacitorMatching. Those two read Rs, XLb, Q, Zo, Freq, pi
 * and theta1 from the members, so they hold only after a run has set them. The option handlers
 * switch the matching picture and rerun Command1 through its click.
 */
#include "pages/hf_verticals/Form3202New.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/loaded_vertical_calc.h"
#include "pages/hf_verticals/loaded_whip_page.h"
#include "pages/hf_verticals/vertical_messages.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form3202New);

namespace lv = loaded_vertical;
namespace lw = loaded_whip;
namespace vm = vertical_messages;
namespace ff = framed_fields;

// ---- the page's formulas -------------------------------------------------------------------

double Form3202New::Zkat(double h, double d) const { return lv::Zkat(h, d); }
double Form3202New::FX1(double Z, double h, double lamda) const { return lv::FX1(Z, h, lamda); }
double Form3202New::FX2(double Z, double h, double lamda) const { return lv::FX2(Z, h, lamda); }
double Form3202New::L(double f, double h1, double dd1, double h2, double dd2) const
{
    return lv::LTwoSections(f, h1, dd1, h2, dd2);
}
double Form3202New::RradKatwL(double lamda, double h) const { return lv::RradKatwL(lamda, h); }
double Form3202New::RradMesiL(double lamda, double h1, double h2) const { return lv::RradMesiLHeights(lamda, h1, h2); }

// ---- the window ----------------------------------------------------------------------------

namespace {
using namespace loaded_whip::layout;
constexpr double kMiddleCoilTop = 2520;
} // namespace

void Form3202New::build(rf::Form &form)
{
    lw::setUpWindow(
        form, QStringLiteral("1.2.4    Κατακορυφη κοντη κεραια  με πηνιo φορτισεως καπου στην μεση (Κεραια οχηματων)"));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"));
    lw::coilMenu(form, {QStringLiteral("mnuNItem"), QStringLiteral("Σπειρες πηνιου φορτισεως"), [this] { Image1_Click(); }},
                 {QStringLiteral("mnuNmItem"), QStringLiteral("Σπειρες πηνιου προσαρμογης"), [this] { mnuNmItem_Click(); }});

    Ui &u = ui_;
    rf::LineDrawing draw(form);

    // ---- inputs, in their tab order -------------------------------------------------------
    u.Text1 = ff::inputBox(form, "Frame1", QStringLiteral("Συχνοτητα f(MHZ) ="), "Text1", kInputsLeft, 120, kInputsWidth);
    u.Text2 = ff::inputBox(form, "Frame3", QStringLiteral("Διαμετρος d1(mm) ="), "Text2", kInputsLeft, 840, kInputsWidth);
    u.Text3 = ff::inputBox(form, "Frame4", QStringLiteral("Υψος κατω τμημστος h1(m) ="), "Text3", kRightOfWhip, 4080,
                           kRightOfWhipWidth);
    u.Text5 = ff::inputBox(form, "Frame5", QStringLiteral("Υψος ανω τμηματος h2(m) ="), "Text5", kRightOfWhip, 1080,
                           kRightOfWhipWidth);
    u.Text4 = ff::inputBox(form, "Frame6", QStringLiteral("Διαμετρος d2(mm) ="), "Text4", kInputsLeft, 1560, kInputsWidth);
    u.Text6 = ff::inputBox(form, "Frame7", QStringLiteral("Καλωδιο Ζο(Ω) ="), "Text6", kInputsLeft, 2280, kInputsWidth);
    const lw::QChoice q = lw::qChoice(form, "Frame8", kInputsLeft, 3000, kInputsWidth);
    lw::takeQChoice(u, q);
    u.Text8 = ff::inputBox(form, "Frame9", QStringLiteral("Αντισταση γης Rg(Ω) ="), "Text8", kInputsLeft, 4380,
                           kInputsWidth);
    const lw::MatchingChoice m = lw::matchingChoice(form, "Frame10", kInputsLeft, 5100, kInputsWidth);
    lw::takeMatchingChoice(u, m);
    lw::resultButtons(form, u, 6420);
    // The tab order differs from the creation order: h2 (Text5) comes before d2 (Text4), and Q
    // (Text7, made inside the Q choice) sits between Z0 and Rg. The loop links each neighbouring
    // pair, so it starts at index 1.
    QWidget *order[] = {u.Text1, u.Text2, u.Text3, u.Text5, u.Text4, u.Text6, u.Text7, u.Text8, u.Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // ---- the whip ---------------------------------------------------------------------------
    lw::whipWithResults(form, draw, name(), u, kMiddleCoilTop, QStringLiteral("Frame13"));
    // Arrows from h2 and h1 to their parts.
    draw.arrow(kRightOfWhip, 1410, kWhipX + 90, 1410);
    draw.arrow(kRightOfWhip, 4410, kWhipX + 90, 4410);

    // ---- results --------------------------------------------------------------------------
    u.Label5 = ff::resultBox(form, "Frame11", QStringLiteral("Μηκος κυματος λ(m) ="), "Label5", kResultsLeft, 120,
                             kResultsWidth)
                   .label;
    // One frame holds two captioned results: λ/100 (Label4) and the coil position (Label6).
    rf::Frame *place = form.frame("Frame12", kResultsLeft, 840, kResultsWidth, 1020);
    u.Label9 = form.label("Label9", 120, 285, 1440, 285, QStringLiteral("λ/100 ="), place);
    u.Label4 = ff::resultLabel(form, "Label4", 1680, 255, 2040, place);
    u.Label10 = form.label("Label10", 120, 645, 1440, 285, QStringLiteral("Θεση πηνιου"), place);
    u.Label6 = ff::resultLabel(form, "Label6", 1680, 615, 2040, place);
    u.Label8 = ff::resultBox(form, "Frame16", QStringLiteral("Αντισταση ακτινοβολιας R(Ω) ="), "Label8", kResultsLeft,
                             1980, kResultsWidth)
                   .label;
    u.Label2 = ff::resultBox(form, "Frame17", QStringLiteral("Αποδοση η% κοντης κεραιας ="), "Label2", kResultsLeft,
                             2700, kResultsWidth)
                   .label;
    u.Label11 = ff::resultBox(form, "Frame18", QStringLiteral("Αποδοση η% μονοπολου υψους λ/4="), "Label11",
                              kResultsLeft, 3420, kResultsWidth)
                    .label;

    // The callbacks are listed in the order lw::connectCommon takes them. The Q presets Option4 to
    // Option6 are wired here separately.
    lw::connectCommon(u, {[this] { Command1_Click(); }, [this] { Command2_Click(); }, [this] { Option1_Click(); },
                          [this] { Option2_Click(); }, [this] { Option3_Click(); }, [this] { Image1_Click(); },
                          [this] { Image3_Click(); }});
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
}

void Form3202New::Form_Load()
{
    Ui &u = ui_;
    // Every box must hold a value before Option4 starts the first run, because that run reads them
    // all. With these defaults λ = 300/3.7 ≈ 81.08 m, so h2 = 1 m clears λ/100 ≈ 0.81 m. H1 + H2 =
    // 2.5 m stays under 71.25/3.7 ≈ 19.26 m.
    Freq = 3.7;
    d1 = 10;
    H1 = 1.5;
    d2 = 2;
    H2 = 1;
    Zo = 50;
    Rg = 10;
    u.Text1->setText(rf::numText(Freq));
    u.Text2->setText(rf::numText(d1));
    u.Text3->setText(rf::numText(H1));
    u.Text4->setText(rf::numText(d2));
    u.Text5->setText(rf::numText(H2));
    u.Text6->setText(rf::numText(Zo));
    u.Text8->setText(rf::numText(Rg));
    u.Option4->setValue(true);   // fills Text7 and computes
    u.Option3->setValue(true);   // hides the matching element and computes again
    // The two frames are hidden after both presets, so this overrides whatever their runs left
    // visible.
    u.Frame14->setVisible(false);
    u.Frame15->setVisible(false);
}

// ---- results -------------------------------------------------------------------------------

void Form3202New::Command1_Click()
{
    Ui &u = ui_;
    // pi is formed on each run because coilMatching and capacitorMatching pass the member on.
    pi = 4 * std::atan(1.0);
    Freq = rf::val(u.Text1->text());
    d1 = rf::val(u.Text2->text());
    H1 = rf::val(u.Text3->text());
    d2 = rf::val(u.Text4->text());
    H2 = rf::val(u.Text5->text());
    Zo = rf::val(u.Text6->text());
    // Q is always taken from Text7, not from the member the presets set. After Option6 empties the
    // box, a run stops at the Q > 0 check until a value is typed.
    Q = rf::val(u.Text7->text());
    Rg = rf::val(u.Text8->text());

    // The frequency is checked before anything else because λ and both height limits divide by it.
    if (!rf::inputOk(Freq > 0, vm::frequency()))
        return;
    const double f = Freq;
    // λ is in metres from f in MHz. It is shown before the other checks, so it stays visible even
    // when a later input is rejected.
    Lamda = lv::ratio(300, f);
    u.Label5->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 m")));

    // The upper section must stay longer than λ/100 and the whole whip
    // shorter than 0.95·λ/4 (71.25/f), where the line model of the sections
    // still holds.
    if (!rf::inputOk(d1 > 0, vm::lowerDiameter()) ||
        !rf::inputOk(H1 > 0, vm::lowerHeight()) ||
        !rf::inputOk(d2 > 0, vm::upperDiameter()) ||
        !rf::inputOk(Lamda / 100 < H2, QStringLiteral(" Δωστε υψος ανω τμηματος μαστιγιου  h2 > λ/100 "),
                     rf::fmt(3 / f, QStringLiteral("####0.00 μετρα < h2"))) ||
        !rf::inputOk(Zo > 0, vm::cable()) || !rf::inputOk(Q > 0, lw::qMessage()) ||
        !rf::inputOk(Rg >= 0, vm::groundLoss()))
        return;
    const double H = H1 + H2;
    if (!rf::inputOk(71.25 / f > H,
                     QStringLiteral(" Αλλαξτε καποιο απο τα υψη Η1 η Η2 η και τα δυο .Πρεπει (Η1+Η2 < λ/4) "),
                     rf::fmt(71.25 / f, QStringLiteral("####0.00 μετρα >= H1+H2"))))
        return;

    // XL = 2π·f·L gives ohms directly with f in MHz and L in µH. For example, 10 µH at 3.7 MHz
    // gives about 232.5 Ω.
    Lload = L(f, H1, d1, H2, d2);
    XL = 2 * pi * f * Lload;
    // This is the coil's electrical height. With the defaults, 2π·1.5/81.08 ≈ 0.116 rad, giving
    // cos²θ1 ≈ 0.987.
    theta1 = 2 * pi * H1 / Lamda;
    // The current at the coil is cos θ1 of the base current: the coil's
    // reactance (and its loss) counts at the base with cos²θ1.
    XLb = XL * std::pow(std::cos(theta1), 2);

    // A coil lower than λ/100 counts as a base coil: only the upper section
    // then radiates.
    if (H1 > Lamda / 100) {
        // With the defaults, h1 = 1.5 m is above λ/100 ≈ 0.81 m, so the middle formula is used.
        Rrad = RradMesiL(Lamda, H1, H2);
        u.Label6->setCaption(QStringLiteral("Mεση"));
    } else {
        Rrad = RradKatwL(Lamda, H2);
        u.Label6->setCaption(QStringLiteral("Βαση"));
    }
    // Rs holds only radiation and ground loss. Each branch below adds the coil loss its own way.
    Rs = Rrad + Rg;
    // λ in metres is numerically λ/100 in centimetres: 81.08 m gives 81.08 cm, hence the format.
    u.Label4->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 cm")));

    const QString microhenry = QStringLiteral("####0.00 μΗ");
    if (u.Option3->value()) {
        u.Label1->setCaption(rf::fmt(Lload, microhenry));
        u.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
        // The coil's loss resistance is its base-referred reactance over Q. For example, XLb = 300
        // Ω with Q = 150 adds 2 Ω to Rs.
        Rin = lv::ratio(XLb, Q) + Rs;
        eta = lv::ratio(Rrad, Rin);
        u.Label2->setCaption(rf::fmt(eta, QStringLiteral("####0.00 %")));
    }
    // A failed match returns before the λ/4 efficiency is written, so Label11 keeps its earlier
    // value.
    if (u.Option1->value() && !coilMatching())
        return;
    if (u.Option2->value() && !capacitorMatching())
        return;

    // A λ/4 monopole is taken as 36 Ω of radiation resistance over the same ground. With Rg = 10 Ω
    // this gives 36/46 ≈ 0.783.
    const double eta4 = lv::ratio(36, Rg + 36);
    u.Label11->setCaption(rf::fmt(eta4, QStringLiteral("####0.00 %")));
}

// A shunt coil at the base: the loading coil is made smaller so that the
// whip's base impedance, shunted by the coil, presents Z0.
bool Form3202New::coilMatching()
{
    // Uses the members the last Command1_Click run set. An empty result from lw::matchedParts ends
    // here with false and leaves every caption as it was.
    Ui &u = ui_;
    // The loading coil above the base reaches it through cos²θ1.
    const std::optional<lw::MatchedParts> m =
        lw::matchedParts(lv::BaseMatch::ShuntCoil, Rs, XLb, Q, Zo, Freq, pi, std::pow(std::cos(theta1), 2));
    if (!m)
        return false;
    Lmatched = m->loadingCoil;
    Rin = m->inputResistance;
    Lp = m->shuntCoil();
    // The shunt coil's own loss: a parallel resistance Q·Xp across the base.
    const double shuntR = Q * m->shuntReactance;
    // The first factor is the share of power not lost in the shunt coil's parallel loss; the
    // second is Rrad over Rin. For example, Xp = 100 Ω with Q = 150 gives 15000 Ω, and against Rin
    // = 50 Ω the first factor is about 0.9967.
    eta = lv::finite(lv::ratio(shuntR, shuntR + Rin) * lv::ratio(Rrad, Rin));
    u.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
    u.Label1->setCaption(rf::fmt(Lmatched, QStringLiteral("####0.00 μΗ")));
    u.Label3->setCaption(rf::fmt(Lp, QStringLiteral("####0.00 μΗ")));
    u.Label2->setCaption(rf::fmt(eta, QStringLiteral("####0.00 %")));
    return true;
}

// A shunt capacitor at the base: the loading coil is made larger and the
// capacitor brings the base to Z0.
bool Form3202New::capacitorMatching()
{
    // Same inputs as coilMatching. Only Rrad/Rin enters the efficiency here, with no loss term for
    // the capacitor.
    Ui &u = ui_;
    const std::optional<lw::MatchedParts> m =
        lw::matchedParts(lv::BaseMatch::ShuntCapacitor, Rs, XLb, Q, Zo, Freq, pi, std::pow(std::cos(theta1), 2));
    if (!m)
        return false;
    Lmatched = m->loadingCoil;
    Rin = m->inputResistance;
    Cmatch = m->shuntCapacitor();
    eta = lv::ratio(Rrad, Rin);
    u.Label8->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω")));
    u.Label1->setCaption(rf::fmt(Lmatched, QStringLiteral("####0.00 μΗ")));
    u.Label7->setCaption(rf::fmt(Cmatch, QStringLiteral("####0.00 pF")));
    u.Label2->setCaption(rf::fmt(eta, QStringLiteral("####0.00 %")));
    return true;
}

void Form3202New::Command2_Click()
{
    Ui &u = ui_;
    // Only result captions are cleared. The static captions Label9 and Label10 and all member
    // values stay as they are.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label11})
        l->setCaption(QString());
}

// ---- options -------------------------------------------------------------------------------

void Form3202New::Option1_Click()
{
    // Each matching choice updates the picture and frames, then reruns the results so the labels
    // follow the new choice.
    lw::showMatching(lw::Matching::Coil, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Command1->click();
}

void Form3202New::Option2_Click()
{
    lw::showMatching(lw::Matching::Capacitor, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Command1->click();
}

void Form3202New::Option3_Click()
{
    lw::showMatching(lw::Matching::Tuner, {ui_.Frame2, ui_.Image2, ui_.Image3}, ui_.Frame15, ui_.Frame14);
    ui_.Command1->click();
}

void Form3202New::Option4_Click()
{
    // The member is overwritten by Text7 on the next run. The preset also fills the box and starts
    // that run.
    Q = 150;
    ff::preset(ui_.Text7, QStringLiteral("150"), ui_.Command1);
}

void Form3202New::Option5_Click()
{
    Q = 300;
    ff::preset(ui_.Text7, QStringLiteral("300"), ui_.Command1);
}

void Form3202New::Option6_Click()
{
    // Unlike the presets, this one starts no run and leaves the box empty for typing.
    Q = 0;
    ff::emptyForTyping(ui_.Text7);
}

// ---- coil hand-offs ------------------------------------------------------------------------

void Form3202New::Image1_Click() { hf_verticals::handCoilToSolenoidPage(ui_.Label1->caption(), QStringLiteral("5")); }

// The caption text is handed over as shown, so after Command2 or under the tuner it is empty. The
// second argument is the string "5".
void Form3202New::Image3_Click() { hf_verticals::handCoilToSolenoidPage(ui_.Label3->caption(), QStringLiteral("5")); }

void Form3202New::mnuNmItem_Click()
{
    // The menu item goes through lw::matchingCoilMenu with the coil-matching option, rather than
    // calling Image3_Click directly as the loading-coil item does.
    lw::matchingCoilMenu(ui_.Option1, [this] { Image3_Click(); });
}
