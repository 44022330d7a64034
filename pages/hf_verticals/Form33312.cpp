/*
 * Builds and runs the page for a short vertical radiator brought to resonance by a linear loading
 * coil, which is a shorted stub of two tubes at its foot. build lays out the inputs, the
 * comparison frames, the drawing with its L network and transceiver, and a hidden panel of
 * intermediate results, then wires the events. Form_Load fills default inputs and selects the
 * low-pass network, and that selection runs the calculation at once. Command1_Click reads all
 * seven inputs into members, checks them, and derives the capacitance, stub length, electrical
 * heights, currents, radiation resistance, efficiencies and gains, ending in the 50 Ω network. The
 * label click handlers hand the kept coil values to the solenoid page.
 */
#include "pages/hf_verticals/Form33312.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/framed_fields.h"
#include "pages/hf_verticals/vertical_messages.h"
#include "platform/numbers.h"

#include <cmath>

namespace form33312 {

// Where the drawing stands (pixels): the radiator, the two tubes of the
// stub, the shorting bar, the ground and the network on the feed.
constexpr double kRadX = 200, kTopY = 96, kFootY = 560, kGroundY = 580;
// Both tubes rise from kFootY to the shorting bar at kBarY. build places the a, b, spacing and
// remark labels from these same constants, so moving a tube moves its labels with it.
constexpr double kInnerX = 272, kOuterX = 336, kBarY = 330;
constexpr double kNetLeft = 480, kNetTop = 430;
// LNetworkFrames' kWireY and kWidth are divided by 15 into this file's drawing units. That way the
// feed line drawn at kFeedY meets the network's own wire, and the line to the transceiver starts
// at the network's right edge.
constexpr double kFeedY = kNetTop + hf_verticals::LNetworkFrames::kWireY / 15;
constexpr double kNetRight = kNetLeft + hf_verticals::LNetworkFrames::kWidth / 15;
constexpr double kRigX = 776;   // the transceiver

} // namespace form33312

void Form33312::build(rf::Form &form)
{
    using namespace form33312;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.28  Κοντη καθετη κεραια με γραμμικο πηνιο φορτισης "));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    using framed_fields::note;
    using framed_fields::darkResult;
    // Each input is a 48-pixel-high frame holding one text box, inset 8 pixels and 16 pixels
    // narrower than the frame. Both controls come back through the reference parameters, so the Ui
    // fields are set by the call. index is -1 except for the two Frame7 members, which share one
    // name and differ only by index.
    const auto box = [&](rf::Frame *&frame, const char *frameName, int index, const char *caption,
                         rf::TextBox *&textBox, const char *boxName, double l, double t, double w) {
        frame = form.frame(QString::fromUtf8(frameName), px(l), px(t), px(w), px(48), QString::fromUtf8(caption),
                           nullptr, index);
        textBox = form.textBox(QString::fromUtf8(boxName), px(8), px(18), px(w - 16), px(22), QString(), frame);
    };

    // ---- inputs, in tab order, around the drawing -----------------------------------------
    box(u.Frame2, "Frame2", -1, "Συχνοτητα f(MHZ)=", u.Text1, "Text1", 10, 8, 150);
    box(u.Frame4, "Frame4", -1, "Yψος h(m)=", u.Text2, "Text2", 66, 300, 104);
    box(u.Frame5, "Frame5", -1, "Διαμετρος d(mm)=", u.Text3, "Text3", 236, 110, 130);
    box(u.Frame9, "Frame9", -1, "s(mm)=", u.Text4, "Text4", 360, 360, 96);
    box(u.Frame7[0], "Frame7", 0, "d1(mm)=", u.Text5, "Text5", 360, 430, 96);
    box(u.Frame7[1], "Frame7", 1, "Rγειωσης(Ω)=", u.Text6, "Text6", 330, 600, 130);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(170), px(8), px(110), px(48), QStringLiteral("λ(m)="));
    u.Label1 = darkResult(form, "Label1", px(8), px(22), px(94), u.Frame3);

    // ---- comparisons -------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(470), px(8), px(350), px(148));
    u.Label43 = note(form, "Label43", px(8), px(14), px(190), px(17), "Αν το σωληνοειδες εχει Q=", u.Frame1);
    u.Text7 = form.textBox(QStringLiteral("Text7"), px(200), px(10), px(80), px(22), QString(), u.Frame1);
    u.Label42 = note(form, "Label42", px(8), px(42), px(240), px(46),
                     "Υπεροχη της κεραιας με γραμμικο πηνιο, ως προς κεραια με  σωληνοειδες =", u.Frame1);
    u.Label41 = darkResult(form, "Label41", px(252), px(56), px(90), u.Frame1);
    u.Label44 = note(form, "Label44", px(8), px(96), px(240), px(46), "Αυτεπαγωγη σωληνοειδους πηνιου L=", u.Frame1);
    u.Label45 = darkResult(form, "Label45", px(252), px(96), px(90), u.Frame1);
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(470), px(162), px(350), px(80),
                           QStringLiteral(",,,,,,,,,,,,,,,,,,,,,,  ΣΥΓΚΡΙΣΕΙΣ ,,,,,,,,,,,,,,,,,,,,,,"));
    u.Label46 = note(form, "Label46", px(8), px(18), px(240), px(58),
                     "Ποσο μειoνεκτει  η κεραια με γραμμικο πηνιο, ως προς την κεραια με  υψος  λ/4 =", u.Frame12);
    u.Label47 = darkResult(form, "Label47", px(252), px(34), px(90), u.Frame12);
    u.Label49 = note(form, "Label49", px(846), px(24), px(156), px(74),
                     "Αξιζει αραγε τον κοπο να φτιαξεις το γραμμικο πηνιο για τοσα λιγα db? μαλλον οχι");
    u.Label49->setForeColor(rf::bgr(0x0000C0));
    u.Label49->setFontBold(true);

    u.Frame11 = form.frame(QStringLiteral("Frame11"), px(kNetLeft), px(350), px(240), px(66),
                           QStringLiteral("Δικτυωμα προσαρμογης"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(18), px(200), px(20),
                            QStringLiteral("βαθυπερατο"), false, u.Frame11);
    u.Option2 = form.option(QStringLiteral("Option2"), px(10), px(40), px(200), px(20),
                            QStringLiteral("υψηπερατο"), false, u.Frame11);

    u.Command1 = form.button(QStringLiteral("Command1"), px(10), px(634), px(120), px(32),
                             QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(136), px(634), px(120), px(32),
                             QStringLiteral("Καθαρισμος"));

    // ---- the drawing -------------------------------------------------------------------------
    u.Label2 = darkResult(form, "Label2", px(204), px(436), px(54));
    u.Label2->setAlignment(rf::Label::RightJustify);
    u.Label3 = darkResult(form, "Label3", px(kInnerX + 4), px(364), px(kOuterX - kInnerX - 8));
    u.Label3->setAlignment(rf::Label::Center);
    u.Label30 = note(form, "Label30", px(kOuterX + 6), px(kFootY - 18), px(14), px(17), "a");
    u.Label31 = note(form, "Label31", px((kInnerX + kOuterX) / 2 - 4), px(kBarY - 22), px(14), px(17), "b");
    u.Label32 = note(form, "Label32", px(kRadX - 18), px(kFootY - 18), px(14), px(17), "c");
    u.Label33 = note(form, "Label33", px(kRadX - 18), px(kBarY - 8), px(14), px(17), "d");
    u.Label34 = note(form, "Label34", px(kRadX - 18), px(kTopY - 6), px(14), px(17), "e");
    for (rf::Label *l : {u.Label30, u.Label31, u.Label32, u.Label33, u.Label34}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x0000C0));
    }
    u.Label15 = note(form, "Label15", px(kOuterX + 14), px(kBarY - 10), px(200), px(17), "Συντονισμος κεραιας για Χin=0");
    u.Label16 = note(form, "Label16", px(kInnerX + 6), px(400), px(kOuterX - kInnerX - 12), px(70),
                     "Γραμμικο πηνιο απο χαλκο- σωληνα");
    u.Label16->setAlignment(rf::Label::Center);
    u.Label11 = note(form, "Label11", px(kNetRight + 4), px(kFeedY - 20), px(52), px(17), "Zo=50Ω");
    u.Label11->setFontBold(true);

    // The network block sits at kNetLeft, kNetTop, so drawAntenna's feed polyline enters it at
    // kFeedY and leaves at kNetRight.
    u.net.build(form, px(kNetLeft), px(kNetTop));

    // The transceiver, with the frequency on its display and the panel
    // button under it.
    u.Image1 = form.image(QStringLiteral("Image1"), px(kRigX), px(kFeedY - 28), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));
    u.Label17 = form.label(QStringLiteral("Label17"), px(kRigX + 6), px(kFeedY - 22), px(58), px(16),
                           QStringLiteral("Label17"));
    u.Label17->setBackColor(rf::bgr(0x3A3020));
    u.Label17->setForeColor(rf::bgr(0x40FF40));
    u.Label17->setFontSize(7);
    u.Label17->setAlignment(rf::Label::Center);
    // This is the panel button under the transceiver picture. Command3_Click toggles the
    // intermediate-results frame Frame8 with it.
    u.Command3 = form.button(QStringLiteral("Command3"), px(kRigX + 30), px(kFeedY - 2), 135, 135,
                             QStringLiteral("Command3"));

    drawAntenna(form);

    // ---- the intermediate-results panel, laid over the right edge ---------------------------
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(866), px(104), px(142), px(404),
                          QStringLiteral("Ενδιαμεσοι υπολογισμοι"));
    u.Frame8->setBackColor(rf::bgr(0xE0FFFF));
    // The two arrays must stay parallel: entry i of panelNames names the label stored through
    // panel[i]. There are 21 labels, each 18.4 pixels below the previous one, so the last sits at
    // 18 + 18.4·20 = 386 pixels, inside the 404-pixel frame.
    rf::Label **panel[] = {&u.Label4,  &u.Label7,  &u.Label8,  &u.Label9,  &u.Label10, &u.Label12, &u.Label13,
                           &u.Label14, &u.Label18, &u.Label19, &u.Label22, &u.Label23, &u.Label24, &u.Label29,
                           &u.Label35, &u.Label36, &u.Label37, &u.Label38, &u.Label39, &u.Label40, &u.Label48};
    const char *panelNames[] = {"Label4",  "Label7",  "Label8",  "Label9",  "Label10", "Label12", "Label13",
                                "Label14", "Label18", "Label19", "Label22", "Label23", "Label24", "Label29",
                                "Label35", "Label36", "Label37", "Label38", "Label39", "Label40", "Label48"};
    for (size_t i = 0; i < std::size(panel); ++i)
        *panel[i] = darkResult(form, panelNames[i], px(6), px(18 + 18.4 * double(i)), px(130), u.Frame8);

    // ---- the coils that go to the solenoid page ------------------------------------------------
    const QString tip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");
    hf_verticals::markCoilLink(u.net.Label5, tip);
    u.net.Label21->setToolTip(tip);
    hf_verticals::markCoilLink(u.Label45, QStringLiteral("Πατειστε εδω για να υπολογισετε το σωληνοειδες πηνιο"));

    u.Text1->Change = [this] { Text1_Change(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    // Each network coil answers to two labels: Label5 or Label25 for one coil, Label21 or Label28
    // for the other.
    u.net.Label5->Click = [this] { Label5_Click(); };
    u.net.Label25->Click = [this] { Label5_Click(); };
    u.net.Label21->Click = [this] { Label21_Click(); };
    u.net.Label28->Click = [this] { Label21_Click(); };
    u.Label45->Click = [this] { Label45_Click(); };
}

// The radiator over the ground with its height and diameter marks, the stub
// of two tubes with its shorting bar, length and spacing, the feed through
// the network to the transceiver, and the pointer from the remark.
void Form33312::drawAntenna(rf::Form &form)
{
    using namespace form33312;
    using rf::px;
    rf::LineDrawing draw(form);
    const QColor copper(0xC0, 0x60, 0x00), earth(0x80, 0x40, 0x00), grey(0x80, 0x80, 0x80);

    draw(px(10), px(kGroundY), px(kNetLeft - 10), px(kGroundY), earth, 2);
    for (double gx = 22; gx < kNetLeft - 10; gx += 16)
        draw(px(gx), px(kGroundY + 1), px(gx - 8), px(kGroundY + 9), earth);

    // Radiator (c at its foot, e at its top) on its insulator.
    draw(px(kRadX), px(kTopY), px(kRadX), px(kFootY), Qt::black, 4);
    for (double y = kFootY + 4; y < kGroundY; y += 4)
        draw(px(kRadX - 8), px(y), px(kRadX + 8), px(y), grey, 2);

    // The stub: inner tube joined to the foot of the radiator, outer tube
    // the feed point a, the shorting bar b at the top.
    draw(px(kInnerX), px(kBarY), px(kInnerX), px(kFootY), copper, 4);
    draw(px(kOuterX), px(kBarY), px(kOuterX), px(kFootY), copper, 4);
    draw(px(kInnerX - 6), px(kBarY), px(kOuterX + 6), px(kBarY), Qt::black, 5);
    draw(px(kRadX), px(kFootY), px(kInnerX), px(kFootY), Qt::black, 2);

    // Height h of the radiator, and the pointer from its diameter.
    draw.dimension(px(120), px(kTopY), px(120), px(kFootY));
    draw(px(114), px(kTopY), px(kRadX - 6), px(kTopY), grey);
    draw(px(114), px(kFootY), px(kRadX - 20), px(kFootY), grey);
    draw.arrow(px(250), px(158), px(kRadX + 4), px(176));
    // Stub length from the tubes' feet to the bar, and the spacing s.
    draw.dimension(px(262), px(kBarY + 6), px(262), px(kFootY - 6));
    draw.dimension(px(kInnerX), px(384), px(kOuterX), px(384));
    draw.arrow(px(364), px(378), px(kOuterX + 6), px(384));
    // Pointer from the d1 box to the outer tube.
    draw.arrow(px(364), px(452), px(kOuterX + 4), px(476));

    // The feed: from a through the network and the 50 Ω line.
    draw.polyline({{px(kOuterX), px(kFootY)}, {px(kNetLeft - 20), px(kFootY)}, {px(kNetLeft - 20), px(kFeedY)},
                   {px(kNetLeft), px(kFeedY)}},
                  Qt::black, 2);
    draw(px(kNetRight), px(kFeedY), px(kRigX), px(kFeedY), Qt::black, 2);

    // The remark points at the comparisons.
    draw.arrow(px(860), px(100), px(822), px(60));
}

void Form33312::Form_Load()
{
    Ui &u = ui_;
    // At 1.8 MHz, λ = 166.7 m and λ/4 = 41.67 m, so the default height of 28 m passes the height
    // check. The ratio 2000·28/100 = 560 also clears e.
    u.Text1->setText(rf::numText(1.8));
    u.Text2->setText(rf::numText(28));
    u.Text3->setText(rf::numText(100));
    u.Text4->setText(rf::numText(280));
    u.Text5->setText(rf::numText(20));
    u.Text6->setText(rf::numText(8.6));
    u.Text7->setText(rf::numText(100));
    u.Option1->setValue(true);   // computes, as a user's click would
    // The panel starts hidden and the toggle flag is cleared on every load, so the first Command3
    // click shows it.
    panelShown = 0;
    u.Frame8->setVisibleFlag(false);
}

void Form33312::Text1_Change()
{
    // The text is re-read on every edit, so the display follows typing at once, while λ and all
    // results wait for Command1.
    ui_.Label17->setCaption(rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.00 MHZ")));
}

void Form33312::Command1_Click()
{
    Ui &u = ui_;
    // rad converts the degree heights below into radians for the trigonometric calls.
    const double pi = 4 * std::atan(1.0);
    const double rad = pi / 180;
    // This runs before any check, so an early return leaves the network block as hideAll left it.
    u.net.hideAll();

    // All inputs are stored in members before validation. A refused input therefore still replaces
    // the previously kept value.
    f = rf::val(u.Text1->text());
    h = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    s = rf::val(u.Text4->text());
    d1 = rf::val(u.Text5->text());
    Rg = rf::val(u.Text6->text());
    Q = rf::val(u.Text7->text());

    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0  σε ΜΗΖ")))
        return;
    // λ is shown before the height is checked, so it appears even when a later input is refused.
    lambda = 300 / f;
    u.Label1->setCaption(rf::fmt(lambda, QStringLiteral("####0.0 m")));
    // The capacitance formula below needs ln(2000·h/d) > 1: a radiator no
    // thicker than 2000·h/e is refused with the height/diameter message.
    if (!rf::inputOk(h > 0 && lambda / 4 > h, QStringLiteral(" Δωστε υψος h > 0 και < λ/4 σε m"),
                     rf::fmt(lambda / 4, QStringLiteral("####0.00 m >= h ... ΠΡΟΣΟΧΗ ..."))) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο d > 0  σε mm")) ||
        !rf::inputOk(2000 * h / d > std::exp(1.0),
                     QStringLiteral(" Αυξηστε το υψος h ή μικρυνατε την διαμετρο d > 0  σε mm")) ||
        !rf::inputOk(s > 0, QStringLiteral(" Δωστε αποσταση  s > 0 και s > d1  σε mm")) ||
        !rf::inputOk(d1 > 0 && d1 < s, QStringLiteral(" Δωστε διαμετρο d1 > 0 και d1 < s  σε mm")))
        return;

    // Both shortening factors are shown. Only sbArrl feeds the later steps, through the electrical
    // height he.
    sbArrl = DipoleShorteningFactor(f, d);
    u.Label13->setCaption(rf::fmt(sbArrl, QStringLiteral("####0.000=σβarrl")));
    sbDl6wu = 2 * HalfWaveElementLength(f, d) / lambda;
    u.Label14->setCaption(rf::fmt(sbDl6wu, QStringLiteral("####0.000=σβdl6wu")));

    // Capacitance of the short radiator and the reactance the stub cancels.
    A = std::log(2000 * h / d) - 1;
    B = 1 - std::pow(h * f / 75, 2);
    Ck = 55.78 * h / A / B;
    u.Label4->setCaption(rf::fmt(Ck, QStringLiteral("####0.0 pF=Ck")));
    // With f in MHz and Ck in pF, the factor 1e6 gives ohms. With the defaults, Xk ≈
    // 1e6/(2π·1.8·534) ≈ 165 Ω.
    Xk = 1e6 / (2 * pi * f * Ck);
    u.Label7->setCaption(rf::fmt(Xk, QStringLiteral("####0.0 Ω=Xk")));

    // The call itself returns nothing used here. MonopoleR and MonopoleX are read right after it,
    // so it must come first.
    ShortMonopoleImpedance(h, d, f);
    u.Label9->setCaption(rf::fmt(MonopoleR / 2, QStringLiteral("####0.0 Ω =Rμ")));
    u.Label10->setCaption(rf::fmt(MonopoleX / 2, QStringLiteral("####0.0 Ω =Xμ")));

    // The stub: a shorted line of two tubes, Zo·tan(2π·ℓ/(0.975·λ)) = Xk.
    const double x = (s * s - d1 * d1 / 2) / (d1 * d1 / 2);
    Zo = 60 * std::log(x + std::sqrt(x * x - 1)) * 0.975;
    u.Label12->setCaption(rf::fmt(Zo, QStringLiteral("####0.00 Ω =Zo")));
    theta = std::atan(Xk / Zo);
    ell = theta * 0.975 * lambda / (2 * pi);
    u.Label2->setCaption(rf::fmt(ell, QStringLiteral("####0.00 m")));
    // Text4 is read again instead of s, giving the same spacing in millimetres for the mark
    // between the tubes.
    u.Label3->setCaption(rf::fmt(rf::val(u.Text4->text()), QStringLiteral("####0 mm")));

    // Electrical heights (degrees): the radiator's, the part the stub
    // supplies, one tube's, and that tube's length.
    he = 90 * h / ((lambda / 4) * sbArrl);
    u.Label18->setCaption(rf::fmt(he, QStringLiteral("####0.0 μρς =he")));
    dhe = 90 - he;
    u.Label19->setCaption(rf::fmt(dhe, QStringLiteral("####0.0 μρς =Δhe")));
    h1e = dhe / 2;
    u.Label22->setCaption(rf::fmt(h1e, QStringLiteral("####0.0 μρς =h1e")));
    hg = h1e * lambda / 360;
    u.Label40->setCaption(rf::fmt(hg, QStringLiteral("####0.00 m=hg")));

    // Currents for 1 A at the feed point a.
    const double I0 = 1;
    Ib = std::cos(h1e * rad);
    u.Label23->setCaption(rf::fmt(Ib, QStringLiteral("####0.000 A =Ib")));
    Ic = std::cos(dhe * rad);
    u.Label24->setCaption(rf::fmt(Ic, QStringLiteral("####0.000 A =Ic")));
    Id = std::cos((dhe + h1e) * rad);
    u.Label29->setCaption(rf::fmt(Id, QStringLiteral("####0.000 A =Id")));

    // Equivalent heights of the current distribution, and the radiation
    // resistance of the equivalent height.
    htop = (180 / pi) * (1 - std::sin((dhe + h1e) * rad)) / Id;
    u.Label35->setCaption(rf::fmt(htop, QStringLiteral("####0.0 μρς =htop")));
    hbottom = h1e * (Id + 1) / 2 / I0;
    u.Label36->setCaption(rf::fmt(hbottom, QStringLiteral("####0.0 μρς =hbottom")));
    htotal = htop + hbottom;
    u.Label37->setCaption(rf::fmt(htotal, QStringLiteral("####0.0 μρς =htotal")));
    ht = htotal * lambda / 360;
    u.Label38->setCaption(rf::fmt(ht, QStringLiteral("####0.00 m =ht")));
    // Since ht/λ = htotal/360, the wavelength cancels. With htotal = 36.5°: Rrad = 1450·0.1014² ≈
    // 14.9 Ω.
    Rrad = 1450 * std::pow(ht / lambda, 2);
    u.Label39->setCaption(rf::fmt(Rrad, QStringLiteral("####0.00 Ω =Rrad")));
    // The same radiator loaded by a coil at its base.
    Rk = 36.6 * std::pow(std::tan(he / 2 * rad), 2);
    u.Label8->setCaption(rf::fmt(Rk, QStringLiteral("####0.0 Ω=Rk")));

    // A negative ground loss would make the efficiencies exceed 100 % and
    // the input resistance negative.
    if (!rf::inputOk(Q > 0, QStringLiteral(" Δωστε Q > 0  ")) ||
        !rf::inputOk(Rg >= 0, vertical_messages::groundLoss()))
        return;

    // Linear loading (lossless stub) against a solenoid whose loss is Xk/Q.
    eta1 = Rrad / (Rg + Rrad);
    eta2 = Rk / (Xk / Q + (Rg + Rk));
    G1 = 10 * Log10V(eta1 / eta2);
    u.Label41->setCaption(rf::fmt(G1, QStringLiteral("####0.0 db")));
    // With f in MHz, ohms divided by 2πf give microhenries. With the defaults, L ≈ 165/11.31 ≈
    // 14.6 µH.
    L = Xk / (2 * pi * f);
    u.Label45->setCaption(rf::fmt(L, QStringLiteral("####0.00 μΗ")));
    // Against a quarter-wave vertical over the same ground.
    eta0 = 36.6 / (Rg + 36.6);
    G2 = 10 * Log10V(eta1 / eta0);
    u.Label47->setCaption(rf::fmt(G2, QStringLiteral("####0.0 db")));
    Rin = Rg + Rrad;
    u.Label48->setCaption(rf::fmt(Rin, QStringLiteral("####0.0 Ω=Rin")));

    // Option1 set means low-pass. The member net receives the coil values that Label5_Click and
    // Label21_Click later hand on.
    u.net.update(Rin, f, u.Option1->value(), net);
}

void Form33312::Command2_Click()
{
    Ui &u = ui_;
    // Only captions are cleared. The inputs, the transceiver display and the stored members,
    // including net and L, keep their values, so the coil links still hand on the last computed
    // coils.
    for (rf::Label *l : {u.Label1,      u.Label2,      u.Label3,      u.Label4,      u.Label7,      u.Label8,
                         u.Label9,      u.Label10,     u.Label12,     u.Label13,     u.Label14,     u.net.Label27,
                         u.net.Label28, u.net.Label25, u.net.Label26, u.net.Label5,  u.net.Label6,  u.net.Label21,
                         u.net.Label20, u.Label18,     u.Label19,     u.Label22,     u.Label23,     u.Label24,
                         u.Label29,     u.Label35,     u.Label36,     u.Label37,     u.Label38,     u.Label39,
                         u.Label40,     u.Label41,     u.Label45,     u.Label47,     u.Label48})
        l->setCaption(QString());
}

void Form33312::Command3_Click()
{
    // The frame is first made visible, then hidden again if the flag shows it was already up. Each
    // click therefore flips the panel and the flag together.
    ui_.Frame8->setVisibleFlag(true);
    if (panelShown == 1) {
        panelShown = 0;
        ui_.Frame8->setVisibleFlag(false);
    } else {
        panelShown = 1;
    }
}

// Both network choices rerun the whole calculation, with every input check, rather than just the
// network.
void Form33312::Option1_Click() { ui_.Command1->click(); }
void Form33312::Option2_Click() { ui_.Command1->click(); }

// The network coils and the comparison solenoid as last computed, on a 2 cm
// former with 1 mm wire.
void Form33312::Label5_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(net.Lse), QStringLiteral("2")); }
// The value is the last computed coil, formatted as text, with a 2 cm former passed as "2".
void Form33312::Label21_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(net.Lsh), QStringLiteral("2")); }
// L is the comparison solenoid from the last completed Command1 run that passed the Q and
// ground-loss checks.
void Form33312::Label45_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(L), QStringLiteral("2")); }

RF_REGISTER_PAGE(Form33312);
