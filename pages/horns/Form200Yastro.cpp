/*
 * Designs a circular waveguide with a conical horn from frequency, bore, aperture efficiency and
 * path difference, and draws the pair in side section with their dimensions. build lays out the
 * inputs, then the results, then the drawing, and wires the buttons and the three mode options.
 * Each mode option makes one of gain, aperture diameter and depth the given quantity, and a
 * computed label in the same place shows each of the other two. Command1_Click reads every box,
 * checks the inputs one by one and fills labels as it goes, stopping at the first failed check. A
 * complete design also stores the cone's d, dx and Ls, which the menu item passes on to Form200c.
 */
#include "pages/horns/Form200Yastro.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/Form200c.h"
#include "pages/horns/circular_guide.h"
#include "platform/numbers.h"

#include <cmath>

namespace form200yastro {

// The side section (pixels): the guide between its open end and the back
// wall, the cone opening to the left of it.
constexpr double kAxisY = 430, kOpenX = 330, kBackX = 700, kHalfBore = 60, kProbeX = 600;
// The aperture at x = 150 is 130 px either side of the axis, so the cone widens from the bore's 60
// to 130 over 180 px.
constexpr double kApertureX = 150, kApertureHalf = 130;

// Box and label of a horn quantity at one place of a frame.
rf::Label *sharedPlace(rf::Form &form, const char *name, rf::TextBox *box)
{
    rf::Label *l = circular_guide::value(form, name, 0, 0, 100, box->parentWidget());
    // The label takes the box's own left and top, plus 2 px, so box and label occupy one spot;
    // chooseMode keeps exactly one of each pair visible.
    l->setBounds(box->leftTw(), box->topTw() + rf::px(2), rf::px(104), rf::px(18));
    return l;
}

// A horn quantity's frame: its box and its result at one place, then its
// size in wavelengths (returned).
rf::Label *hornQuantity(rf::Form &form, const char *frameName, const char *caption, const char *boxName,
                        const char *labelName, const char *ratioPromptName, const char *ratioPrompt,
                        const char *ratioName, double l, double t, rf::TextBox *&box, rf::Label *&computed)
{
    using rf::px;
    rf::Frame *frame = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(250), px(46),
                                  QString::fromUtf8(caption));
    box = form.textBox(QString::fromLatin1(boxName), px(10), px(17), px(90), px(22), QString(), frame);
    computed = sharedPlace(form, labelName, box);
    // The size in wavelengths sits right of the shared place, at x = 118 inside the frame.
    return circular_guide::prompted(form, ratioPromptName, ratioPrompt, ratioName, 118, 20, 42, 84, frame);
}

} // namespace form200yastro

void Form200Yastro::build(rf::Form &form)
{
    using rf::px;
    circular_guide::buildWindow(*this, form, "1.6.3  Kυλινδρικος  κυματοδηγος με  χοανη  ...", 1010, 700);
    // The menu item only hands over the last stored cone dimensions; see mnuXoaniItem_Click.
    form.menuCommand(QStringLiteral("mnuXoaniItem"), QStringLiteral("Αναπτυγμα χοανης"))->Click = [this] {
        mnuXoaniItem_Click();
    };
    // buildInputs must come first, because buildResults places labels inside Text2's parent frame
    // and beside Text8.
    buildInputs(form);
    buildResults(form);
    drawGuideAndHorn(form);

    Ui &u = ui_;
    // Handlers are attached after every control they touch exists.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { chooseMode(1); };
    u.Option2->Click = [this] { chooseMode(2); };
    u.Option3->Click = [this] { chooseMode(3); };
}

void Form200Yastro::buildInputs(rf::Form &form)
{
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    u.Text1 = framedInput(form, "Frame1", "Συχνοτητα  f(ΜΗΖ)=", "Text1", 158, 6, 170);
    // Frame2 is 96 px tall, so that below Text2 it can hold the d/λ, smallest-diameter and
    // largest-diameter rows added in buildResults.
    rf::Frame *bore = form.frame(QStringLiteral("Frame2"), px(486), px(60), px(262), px(96),
                                 QStringLiteral("Διαμετρος d.(mm)="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(10), px(17), px(90), px(22), QString(), bore);

    caption(form, "Label40", 760, 66, 128, "Αποδοση επιφανειων=");
    rf::Frame *etaFrame = form.frame(QStringLiteral("Frame3"), px(890), px(52), px(112), px(46));
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(10), px(15), px(90), px(22), QString(), etaFrame);
    u.Text4->setToolTip(QStringLiteral("Αποδοση επιφανειων <1 τυπικη τιμη 0.6"));
    u.Text7 = framedInput(form, "Frame4", "Διαφορα διαδρομης δ=", "Text7", 756, 104, 246);
    u.Text7->setToolTip(QStringLiteral("Διαφορα διαδρομης κατα μηκος της πλευρας και του αξονα της χοανης (Τυπικες "
                                       "τιμες μεταξυ 0,1 και 0,4λ , βελτιστη τιμη  δ=0,32λ)"));

    rf::Frame *modes = form.frame(QStringLiteral("Frame5"), px(8), px(60), px(470), px(96),
                                  QStringLiteral("Για τι χοανη  τι γνωριζετε?"));
    // The option numbers match the mode that chooseMode receives: 1 gives the gain, 2 the depth, 3
    // the diameter.
    u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(18), px(452), px(22),
                            QStringLiteral("Την απολαβη και ζητατε την διαμετρο και το βαθος της;"), false, modes);
    u.Option2 = form.option(QStringLiteral("Option2"), px(10), px(42), px(452), px(22),
                            QStringLiteral("Το βαθος και ζητατε την απολαβη και την διαμετρο της;"), false, modes);
    u.Option3 = form.option(QStringLiteral("Option3"), px(10), px(66), px(452), px(22),
                            QStringLiteral("Την διαμετρο και ζητατε την απολαβη και το βαθος της;"), false, modes);

    u.Command1 = form.button(QStringLiteral("Command1"), px(756), px(10), px(120), px(36),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(882), px(10), px(120), px(36),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
}

void Form200Yastro::buildResults(rf::Form &form)
{
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    // The comparison row: fcTE11 < f ? fcTM01.
    u.Label16 = framedResult(form, "Frame6", "fcTE11=", "Label16", 8, 6, 130);
    // Label4 is a fixed "<"; Label5 gets the relation Command1_Click receives from showVerdict.
    u.Label4 = form.label(QStringLiteral("Label4"), px(142), px(26), px(14), px(18), QStringLiteral("<"));
    u.Label5 = form.label(QStringLiteral("Label5"), px(332), px(26), px(14), px(18));
    for (rf::Label *l : {u.Label4, u.Label5})
        l->setFontBold(true);
    u.Label18 = framedResult(form, "Frame7", "fcTM01=", "Label18", 348, 6, 130);
    {
        rf::Frame *waves = form.frame(QStringLiteral("Frame8"), px(486), px(6), px(262), px(46),
                                      QStringLiteral("Μηκη κυματος"));
        u.Label19 = prompted(form, "Label41", "λ=", "Label19", 8, 20, 22, 96, waves);
        u.Label17 = prompted(form, "Label42", "λg=", "Label17", 130, 20, 30, 96, waves);
    }
    {
        QWidget *bore = u.Text2->parentWidget();
        u.Label31 = prompted(form, "Label43", "d/λ=", "Label31", 110, 20, 40, 100, bore);
        u.Label26 = prompted(form, "Label44", "dελαχ.=0.6λ=", "Label26", 10, 46, 102, 130, bore);
        u.Label27 = prompted(form, "Label48", "dμεγ=0.76λ=", "Label27", 10, 70, 102, 130, bore);
    }
    // The guide on its own.
    caption(form, "Label49", 8, 178, 226, "Απολαβη κυματοδηγου χωρις χοανη=");
    u.Label37 = value(form, "Label37", 236, 178, 92);
    {
        rf::Frame *beam = form.frame(QStringLiteral("Frame9"), px(336), px(164), px(260), px(46),
                                     QStringLiteral("Γωνιες στα -3db "));
        u.Label45 = prompted(form, "Label50", "φE=", "Label45", 8, 20, 30, 92, beam);
        u.Label46 = prompted(form, "Label51", "φΗ=", "Label46", 132, 20, 30, 92, beam);
    }
    // The horn: its gain (box or result) and the conical-horn gain, beamwidths.
    {
        rf::Frame *gain = form.frame(QStringLiteral("Frame10"), px(604), px(164), px(180), px(72),
                                     QStringLiteral("Απολαβη  με Χοανη (dbi)="));
        u.Text8 = form.textBox(QStringLiteral("Text8"), px(10), px(17), px(90), px(22), QString(), gain);
        // Label38 shares Text8's place: the typed gain in mode 1, the computed gain otherwise.
        // Label21 underneath holds the gain from the cone formula.
        u.Label38 = form200yastro::sharedPlace(form, "Label38", u.Text8);
        u.Label21 = value(form, "Label21", 10, 46, 160, gain);
    }
    {
        rf::Frame *beam = form.frame(QStringLiteral("Frame11"), px(792), px(164), px(210), px(72),
                                     QStringLiteral("           γωνιες στα -3db ="));
        u.Label30 = prompted(form, "Label52", "φΕ=", "Label30", 8, 20, 28, 68, beam);
        u.Label29 = prompted(form, "Label53", "φΗ=", "Label29", 106, 20, 28, 72, beam);
        caption(form, "Label54", 8, 46, 112, "γωνια στα -10 db=", beam);
        u.Label34 = prompted(form, "Label55", "φ=", "Label34", 118, 46, 18, 72, beam);
    }
    // dx uses Text3 and Label15, and depth B uses Text5 and Label7. The returned labels show dx/λ
    // and B/λ.
    u.Label39 = form200yastro::hornQuantity(form, "Frame12", "Διαμετρος χoανης dx(mm)=", "Text3", "Label15", "Label56",
                                            "dχ/λ=", "Label39", 8, 244, u.Text3, u.Label15);
    u.Label47 = form200yastro::hornQuantity(form, "Frame13", "Βαθος Β(mm)=", "Text5", "Label7", "Label57", "Β/λ=",
                                            "Label47", 120, 604, u.Text5, u.Label7);
    u.Label2 = framedResult(form, "Frame14", "Μηκος L(mm)=0,75λ=", "Label2", 420, 284, 200, "Label58", "L  =", 34);

    // Receives the verdict text that showVerdict writes.
    u.Label32 = form.label(QStringLiteral("Label32"), px(772), px(252), px(230), px(96));
    u.Label32->setWordWrap(true);
    u.Label32->setFontBold(true);
    u.Label32->setTransparent(true);
    u.Label6 = form.label(QStringLiteral("Label6"), px(8), px(658), px(994), px(36),
                          QStringLiteral("ΠΡΟΣΟΧΗ :Η κατευθυντικοτητα του κυματοδηγου δεν εξαρτατε απο το μηκος του "
                                         "παρα μονο απο την διαμετρο του , αρχη Huygens"));
    u.Label6->setWordWrap(true);
    u.Label6->setForeColor(QColor(0xC0, 0x00, 0x00));
}

// The side section: the cone, the guide with its probe, connector, line and
// transceiver, the dimension lines and their values.
void Form200Yastro::drawGuideAndHorn(rf::Form &form)
{
    using namespace form200yastro;
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    rf::LineDrawing draw(form);
    const QColor wall(0x40, 0x40, 0x40), horn(0x00, 0x00, 0xC0);
    const GuideSection g{kOpenX, kBackX, kAxisY, kHalfBore, true};
    const double top = kAxisY - kHalfBore, bottom = kAxisY + kHalfBore;
    drawGuide(draw, g);
    // The cone and the guide's wall carried on, for the flare angle.
    draw(px(kOpenX), px(top), px(kApertureX), px(kAxisY - kApertureHalf), horn, 3);
    draw(px(kOpenX), px(bottom), px(kApertureX), px(kAxisY + kApertureHalf), horn, 3);
    draw(px(kOpenX), px(top), px(kApertureX + 10), px(top), wall)->setBorderStyle(2);
    // The aperture diameter, the depth below the cone.
    draw(px(kApertureX - 2), px(kAxisY - kApertureHalf), px(124), px(kAxisY - kApertureHalf), wall);
    draw(px(kApertureX - 2), px(kAxisY + kApertureHalf), px(124), px(kAxisY + kApertureHalf), wall);
    // The aperture's dimension sits at x = 130, and its leader reaches y = 290, the bottom of
    // Frame12, which holds dx.
    draw.dimension(px(130), px(kAxisY - kApertureHalf), px(130), px(kAxisY + kApertureHalf));
    draw(px(130), px(kAxisY - kApertureHalf), px(130), px(290), wall);   // to the frame of dx
    draw(px(kApertureX), px(kAxisY + kApertureHalf + 2), px(kApertureX), px(600), wall);
    draw(px(kOpenX), px(bottom + 2), px(kOpenX), px(600), wall);
    // The horn's depth B, from the aperture to the guide mouth, drawn just above Frame13 at y =
    // 604.
    draw.dimension(px(kApertureX), px(594), px(kOpenX), px(594));
    // The guide's length along the top, the diameter beside the back wall.
    draw(px(kOpenX), px(top - 2), px(kOpenX), px(330), wall);
    draw(px(kBackX), px(top - 2), px(kBackX), px(330), wall);
    // The guide's length, open end to back wall, which Label2 reports as 0.75·λg.
    draw.dimension(px(kOpenX), px(336), px(kBackX), px(336));
    draw(px(kBackX + 3), px(top), px(752), px(top), wall);
    draw(px(kBackX + 3), px(bottom), px(752), px(bottom), wall);
    draw.dimension(px(746), px(top), px(746), px(bottom));
    caption(form, "Label59", 752, kAxisY - 8, 20, "d");
    // The probe, its distance from the back wall, its length.
    drawProbe(form, draw, g, kProbeX, kAxisY - 12, 560, 520, "Shape1");
    // The probe's distance from the back wall (Label1, λg/4), then its length down to the bore's
    // bottom (Label3).
    draw.dimension(px(kProbeX), px(top + 16), px(kBackX), px(top + 16));
    draw(px(kProbeX + 12), px(kAxisY - 12), px(kProbeX + 12), px(bottom), wall);
    draw.dimension(px(kProbeX + 12), px(kAxisY - 12), px(kProbeX + 12), px(bottom));
    u.Image1 = form.image(QStringLiteral("Image1"), px(440), px(538), px(80), px(45),
                          QStringLiteral("Transceiver.svg"));

    caption(form, "Label60", kOpenX + 6, bottom - 22, 80, "Χωρις πατο");
    caption(form, "Label61", kBackX + 8, kAxisY + 10, 50, "Πατος");
    caption(form, "Label62", kProbeX + 12, bottom + 2, 100, "Κονεκτορας Ν");
    caption(form, "Label63", 528, 540, 80, "Γραμμη 50Ω");
    // d1 is the probe's diameter, passed with f to HalfWaveElementLength.
    u.Text6 = framedInput(form, "Frame15", "d1(mm)=", "Text6", 420, kAxisY - 20, 110);
    u.Label1 = value(form, "Label1", kProbeX + 14, top + 18, 84);
    u.Label3 = value(form, "Label3", kProbeX + 16, kAxisY + 12, 80);
    u.Label9 = value(form, "Label9", 164, top - 20, 96);
}

void Form200Yastro::Form_Load()
{
    Ui &u = ui_;
    // These defaults agree with each other: in mode 1, f = 5500, d = 41, η = 0.6, δ = 0.32 and G =
    // 13 give dx ≈ 100.1 mm and B ≈ 63.1 mm, close to the loaded 100 and 62.9.
    f = 5500;
    d = 41;
    dx = 100;
    eta = 0.6;
    B = 62.9;
    d1 = 3;
    delta = 0.32;
    G = 13;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(d));
    u.Text3->setText(rf::numText(dx));
    u.Text4->setText(rf::numText(eta));
    u.Text5->setText(rf::numText(B));
    u.Text6->setText(rf::numText(d1));
    u.Text7->setText(rf::numText(delta));
    u.Text8->setText(rf::numText(G));
    u.Option1->setValue(true);
}

void Form200Yastro::Form_Activate() { ui_.Text1->setFocus(Qt::OtherFocusReason); }

void Form200Yastro::chooseMode(int mode)
{
    Ui &u = ui_;
    // The shared-place labels are cleared first so that a label made visible does not show a
    // result from another mode.
    for (rf::Label *l : {u.Label38, u.Label7, u.Label15})
        l->setCaption(QString());
    // In mode 1 the gain box shows and dx and B are labels. Mode 2 shows the depth box, and mode 3
    // the diameter box.
    u.Text8->setVisible(mode == 1);
    u.Label38->setVisible(mode != 1);
    u.Text3->setVisible(mode == 3);
    u.Label15->setVisible(mode != 3);
    u.Text5->setVisible(mode == 2);
    u.Label7->setVisible(mode != 2);
    // Recomputes at once so the labels just shown are filled.
    u.Command1->click();
}

void Form200Yastro::Command1_Click()
{
    Ui &u = ui_;
    const QString mm = QStringLiteral("####0.0 mm"), degrees = QStringLiteral("####0.0 μοιρες");
    const QString dbi = QStringLiteral("####0.0 dbi");
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    dx = rf::val(u.Text3->text());
    eta = rf::val(u.Text4->text());
    B = rf::val(u.Text5->text());
    d1 = rf::val(u.Text6->text());
    delta = rf::val(u.Text7->text());
    G = rf::val(u.Text8->text());
    // Each failed check returns at once; labels already set stay, and later ones keep their
    // previous captions.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // With f in MHz this gives λ in mm: 300000/5500 ≈ 54.55 mm.
    lamda = 300000 / f;
    u.Label19->setCaption(rf::fmt(lamda, mm));
    u.Label26->setCaption(rf::fmt(0.6 * lamda, mm));
    u.Label27->setCaption(rf::fmt(0.76465798 * lamda, mm));
    // Titled with the smallest diameter, the text after the number literal.
    const QString diameterTitle = rf::fmt(0.6 * lamda, QStringLiteral("####0.0")) +
                                  QStringLiteral(" mm <d ... ΠΡΟΣΟΧΗ ...");
    // For the defaults the bound is 0.6 × 54.55 ≈ 32.7 mm, so d = 41 passes, and the title shows
    // "32.7 mm <d …".
    if (!rf::inputOk(0.6 * lamda < d, QStringLiteral(" Δωστε Διαμετρο κυματοδηγου d >0.6λ "), diameterTitle))
        return;
    u.Label31->setCaption(rf::fmt(d / lamda, QStringLiteral("####0.000")));
    lamdaG = circular_guide::guideWavelength(lamda, d);
    u.Label17->setCaption(rf::fmt(lamdaG, QStringLiteral("#####0.0 mm")));
    // Both cut-offs fall as 1/d with d in mm. For d = 41 they are about 4288 and 5601 MHz, and f =
    // 5500 lies between them.
    const double fcTE11 = 175800 / d, fcTM01 = 229660 / d;
    u.Label16->setCaption(rf::fmt(fcTE11, QStringLiteral("####0 MHZ")));
    u.Label18->setCaption(rf::fmt(fcTM01, QStringLiteral("####0 MHZ")));
    const QString relation = circular_guide::showVerdict(u.Label32, f, fcTE11, fcTM01);
    // An empty relation leaves Label5 as it was.
    if (!relation.isEmpty())
        u.Label5->setCaption(relation);
    // Probe to back wall is λg/4, and the guide's length is 0.75·λg.
    u.Label1->setCaption(rf::fmt(lamdaG / 4, mm));
    u.Label2->setCaption(rf::fmt(0.75 * lamdaG, mm));
    if (!rf::inputOk(d1 > 0, QStringLiteral(" Δωστε  διαμετρο μαστιγιου d1>0 ")))
        return;
    // The probe's length: half of HalfWaveElementLength(f, d1), times 1000, shown in mm.
    u.Label3->setCaption(rf::fmt(1000 * 0.5 * HalfWaveElementLength(f, d1), mm));
    if (!circular_guide::efficiencyOk(eta, QStringLiteral(" Δωστε αποδοση επιφανειων κυματοδηγου και χοανης μεταξυ "
                                                          "0,5 και 1 (τυπικη τιμη 0,6)  ")))
        return;
    // 9.8696 is π². For the defaults the argument is 9.8696 · 0.6 · (41/54.55)² ≈ 3.35.
    Gwg = 10 * Log10V(9.8696 * eta * std::pow(d / lamda, 2));
    u.Label37->setCaption(rf::fmt(Gwg, dbi));
    // Guide-alone beamwidths, 70·λ/d and 60·λ/d; for the defaults these are about 93.1° and 79.8°.
    u.Label45->setCaption(rf::fmt(70 * lamda / d, degrees));
    u.Label46->setCaption(rf::fmt(60 * lamda / d, degrees));

    // The horn, from the boxes of all three quantities whatever the mode.
    if (!rf::inputOk(dx > d,
                     QStringLiteral(" Δωστε Διαμετρο χoανης dx  μεγαλυτερη της διαμετρου του κυματοδηγου  d"),
                     diameterTitle) ||
        !rf::inputOk(B > 0, QStringLiteral(" Δωστε Βαθος χοανης  Β >0 ")) ||
        !rf::inputOk(delta >= 0.1 && delta <= 0.4,
                     QStringLiteral(" Δωστε Διαφορα διαδρομης κατα μηκος της πλευρας και του αξονα της χοανης "
                                    "(Τυπικες τιμες μεταξυ 0,1 και 0,4λ , βελτιστη τιμη  δ=0,32λ) ")) ||
        !rf::inputOk(G > Gwg, QStringLiteral(" Δωστε απολαβη χοανης >  απολαβη κυματοδηγου ")))
        return;
    // The path difference in mm: 0.32 × 54.55 ≈ 17.45 for the defaults.
    const double a = delta * lamda;
    if (u.Option1->value()) {
        // Chooses dx so that π²·η·(dx/λ)² = 10^(G/10), the argument the other modes use for G. For
        // G = 13: 54.55 × 4.467 / 2.434 ≈ 100.1 mm, then B = (10024 − 1219) / 139.6 ≈ 63.1 mm.
        dx = lamda * std::pow(10.0, G / 20) / std::sqrt(9.8696 * eta);
        u.Label15->setCaption(rf::fmt(dx, mm));
        B = (dx * dx - 4 * a * a) / (8 * a);
        u.Label7->setCaption(rf::fmt(B, mm));
    } else if (u.Option2->value()) {
        // Solves the B formula for dx: 8aB = dx² − 4a² gives dx = √(4a² + 8aB).
        dx = std::sqrt(4 * a * a + 8 * a * B);
        u.Label15->setCaption(rf::fmt(dx, mm));
        G = 10 * Log10V(std::pow(dx / lamda, 2) * 9.8696 * eta);
        u.Label38->setCaption(rf::fmt(G, dbi));
    } else {
        // dx is given, so gain and depth both follow from it directly.
        G = 10 * Log10V(std::pow(dx / lamda, 2) * 9.8696 * eta);
        u.Label38->setCaption(rf::fmt(G, dbi));
        B = (dx * dx - 4 * a * a) / (8 * a);
        u.Label7->setCaption(rf::fmt(B, mm));
    }
    // A cone needs depth and an aperture wider than the guide.
    if (!rf::inputOk(B > 0 && dx > d, QStringLiteral(" Με αυτα τα δεδομενα η χοανη δεν κατασκευαζεται (Β<=0 ή dx<=d), "
                                                     "αλλαξτε τα ")))
        return;

    const double pi = 4 * std::atan(1.0);
    // By similar triangles, the apex is H from the aperture and H − B from the guide mouth, with
    // (H − B)/H = d/dx. For the defaults, H ≈ 63.1 / (1 − 41/100.1) ≈ 106.8 mm.
    const double H = B / (1 - d / dx);
    // R is the slant length from the apex to the aperture's rim: √(50.06² + 106.8²) ≈ 118 mm for
    // the defaults.
    const double R = std::sqrt(std::pow(dx / 2, 2) + H * H);
    const double s = dx * dx / (8 * R * lamda);
    // s = 10024 / (8 × 118 × 54.55) ≈ 0.195, which makes the cubic's loss ≈ 0.8 − 0.33 + 1.00 −
    // 0.13 ≈ 1.33.
    const double loss = 0.8 - 1.71 * s + 26.25 * s * s - 17.79 * s * s * s;
    u.Label21->setCaption(rf::fmt(20 * Log10V(pi * dx / lamda) - loss, dbi));
    const double t = (dx / 2) / H;
    // tan of the half flare angle is 50.06/106.8 ≈ 0.469, so about 25.1° for the defaults.
    u.Label9->setCaption(rf::fmt(std::atan(t) * 180 / pi, degrees));
    const double sinTheta = t / std::sqrt(t * t + 1);
    // The cone's side from guide mouth to aperture: R less the apex-to-mouth slant (d/2)/sinθ. For
    // the defaults that is 118 − 20.5/0.424 ≈ 69.7 mm.
    Ls = R - (d / 2) / sinTheta;
    // Stored only here, after every check has passed, so the menu always gets the last complete
    // design.
    patternD = d;
    patternDx = dx;
    patternLs = Ls;
    // Horn beamwidths for the defaults: 70·λ/dx ≈ 38.1°, 60·λ/dx ≈ 32.7°, and the −10 dB angle
    // 88·λ/dx ≈ 47.9°.
    u.Label29->setCaption(rf::fmt(70 * lamda / dx, degrees));
    u.Label30->setCaption(rf::fmt(60 * lamda / dx, degrees));
    u.Label34->setCaption(rf::fmt(88 * lamda / dx, degrees));
    u.Label39->setCaption(rf::fmt(dx / lamda, QStringLiteral("####0.00 ")));
    u.Label47->setCaption(rf::fmt(B / lamda, QStringLiteral("####0.00")));
}

void Form200Yastro::Command2_Click()
{
    Ui &u = ui_;
    // Only result captions are blanked; the boxes, the mode and the stored cone dimensions stay as
    // they are.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label9, u.Label19, u.Label17, u.Label16, u.Label18, u.Label30,
                         u.Label29, u.Label37, u.Label38, u.Label45, u.Label46, u.Label7, u.Label15, u.Label21})
        l->setCaption(QString());
}

// Passes d, dx and Ls as stored by the last complete Command1_Click to Form200c's fill.
void Form200Yastro::mnuXoaniItem_Click() { rf::pages().get<Form200c>().fill(patternD, patternDx, patternLs); }

RF_REGISTER_PAGE(Form200Yastro);
