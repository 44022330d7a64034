/*
 * Builds and computes the cantenna page. build() creates the data frame, the result frames and the
 * side-section drawing, then wires the buttons. Form_Load writes an example and clicks Command1,
 * so the page opens already computed. Command1_Click takes the frequency in MHz and the diameter
 * in cm and works out λ = 30000/f. From λ it derives the ideal diameter range, guide wavelength,
 * TE11 and TM01 cut-offs, probe place and height, can length, gain, beamwidths and a matching F/D.
 * openAsFeed lets another page write the frequency, diameter and length texts and then show the
 * page.
 */
#include "pages/horns/Form208.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/horns/circular_guide.h"
#include "platform/numbers.h"

#include <cmath>

namespace form208 {

// The can's side section (pixels): open end on the left, back wall on the
// right, the probe near the back wall.
constexpr double kAxisY = 360, kOpenX = 560, kBackX = 900, kHalfBore = 90, kProbeX = 800, kScrewX = 862;

} // namespace form208

void Form208::build(rf::Form &form)
{
    using rf::px;
    circular_guide::buildWindow(*this, form, "1.6.13  Κεραια κυλινδρικου κυματοδηγου (Cantenna)", 1010, 680);
    buildInputs(form);
    buildResults(form);
    drawCan(form);
    // Handlers are attached last because Command1 and Command2 are created inside buildInputs.
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

// The data frame, with the can's diameter beside the can and the probe wire
// at the probe (created in the order of the boxes).
void Form208::buildInputs(rf::Form &form)
{
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    rf::Frame *data = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(300), px(176),
                                 QStringLiteral("Δεδομενα"));
    u.Text1 = framedInput(form, "Frame2", "Συχνοτητα λειτουργιας f (ΜHZ)=", "Text1", 8, 20, 284, data);
    // The diameter box sits in its own frame beside the can's open end rather than in the data
    // frame.
    rf::Frame *bore = form.frame(QStringLiteral("Frame3"), px(330), px(322), px(206), px(72),
                                 QStringLiteral("d(cm)=(0.6 - 0.76 )*λ ="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(10), px(17), px(90), px(22), QString(), bore);
    u.Label22 = prompted(form, "Label21", "d/λ=", "Label22", 10, 46, 40, 150, bore);
    // The wire box is placed near the probe in the drawing, at (580, 500), also outside the data
    // frame.
    u.Text3 = framedInput(form, "Frame5", "dμ(mm)=", "Text3", 580, 500, 110);
    u.Text4 = framedInput(form, "Frame6", "Αποδοση η=", "Text4", 8, 72, 130, data);
    u.Command1 = form.button(QStringLiteral("Command1"), px(8), px(128), px(136), px(36),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), data);
    u.Command2 = form.button(QStringLiteral("Command2"), px(154), px(128), px(136), px(36),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), data);
}

void Form208::buildResults(rf::Form &form)
{
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    constexpr double x = 8, w = 300;
    u.Label4 = framedResult(form, "Frame7", "Μηκος κυματος στο κενο λ=", "Label4", x, 192, w);
    {
        rf::Frame *range = form.frame(QStringLiteral("Frame8"), px(x), px(242), px(w), px(46),
                                      QStringLiteral("Περιοχη ιδανικων διαμετρων  d"));
        u.Label16 = prompted(form, "Label15", "απο", "Label16", 8, 20, 30, 100, range);
        u.Label18 = prompted(form, "Label17", "εως", "Label18", 146, 20, 30, 110, range);
    }
    u.Label5 = framedResult(form, "Frame9", "Μηκος κυματος εντος κυματοδηγου λg=", "Label5", x, 292, w);
    u.Label10 = framedResult(form, "Frame10", "Συχνοτητα αποκοπης fcTE11=", "Label10", x, 342, w);
    u.Label11 = framedResult(form, "Frame11", "Συχνοτητα αποκοπης fcTΜ01=", "Label11", x, 392, w);
    u.Label3 = framedResult(form, "Frame12", "Aπολαβη /Γωνια =", "Label3", x, 442, w, "Label2", "dbi=", 36);
    {
        rf::Frame *beam = form.frame(QStringLiteral("Frame13"), px(x), px(492), px(w), px(72),
                                     QStringLiteral("Γωνιες λοβου-3db="));
        u.Label1 = prompted(form, "Label9", "φE=", "Label1", 8, 20, 30, 106, beam);
        u.Label20 = prompted(form, "Label12", "φΗ=", "Label20", 148, 20, 30, 112, beam);
        caption(form, "Label23", 8, 46, 136, "Γωνια λοβου -10db=", beam);
        u.Label25 = prompted(form, "Label24", "φ=", "Label25", 144, 46, 22, 124, beam);
    }
    rf::Label *fd = form.label(QStringLiteral("Label26"), px(x), px(572), px(w), px(36),
                               QStringLiteral("Ο κυματοδηγος αυτος ειναι καταληλος για να οδηγησει κατροπτρο με "
                                              "λογο F/D="));
    // The caption wraps over two lines; Label27 beneath it receives the F/D.
    fd->setWordWrap(true);
    u.Label27 = value(form, "Label27", 120, 608, 100);
}

// The side section: can, back wall, probe with its connector and line, the
// tuning screw, the dimensions with their frames, the notes, the photograph.
void Form208::drawCan(rf::Form &form)
{
    using namespace form208;
    using namespace circular_guide;
    using rf::px;
    Ui &u = ui_;
    rf::LineDrawing draw(form);
    const QColor wall(0x40, 0x40, 0x40);
    const GuideSection g{kOpenX, kBackX, kAxisY, kHalfBore, true};
    // The bore spans y 270 … 450 around the axis at 360.
    const double top = kAxisY - kHalfBore, bottom = kAxisY + kHalfBore;
    drawGuide(draw, g);
    // The probe rises from the bottom wall to y 320; the height dimension below spans the same 320
    // … 450.
    drawProbe(form, draw, g, kProbeX, kAxisY - 40, 560, 720, "Shape1");
    // The diameter at the open end.
    draw(px(kOpenX - 2), px(top), px(532), px(top), wall);
    draw(px(kOpenX - 2), px(bottom), px(532), px(bottom), wall);
    draw.dimension(px(542), px(top), px(542), px(bottom));
    // The length along the top, its frame above.
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(620), px(206), px(180), px(46),
                          QStringLiteral("L>= 0.56*λg"));
    u.Label7 = value(form, "Label7", 10, 20, 160, u.Frame4);
    draw(px(kOpenX), px(top - 2), px(kOpenX), px(256), wall);
    draw(px(kBackX), px(top - 2), px(kBackX), px(256), wall);
    // The length dimension runs along y 262, from the open end at x 560 to the back wall at 900.
    draw.dimension(px(kOpenX), px(262), px(kBackX), px(262));
    // The probe's height beside it, its distance from the back wall below.
    draw.dimension(px(kProbeX + 14), px(kAxisY - 40), px(kProbeX + 14), px(bottom));
    u.Label8 = framedResult(form, "Frame14", "h=0.25*λ", "Label8", 660, 330, 130);
    draw(px(kBackX), px(bottom + 2), px(kBackX), px(492), wall);
    draw(px(kProbeX + 9), px(bottom + 8), px(kProbeX + 9), px(492), wall);
    // Extension lines drop to y 492 from the back wall and the probe, and the S dimension runs
    // between them at y 486.
    draw.dimension(px(kProbeX + 9), px(486), px(kBackX), px(486));
    u.Label6 = framedResult(form, "Frame15", "S=0.25*λg", "Label6", 830, 494, 170);
    // The tuning screw through the top wall.
    draw(px(kScrewX), px(top - 22), px(kScrewX), px(top + 34), QColor(0x60, 0x60, 0x60), 5);
    draw(px(kScrewX - 8), px(top - 22), px(kScrewX + 8), px(top - 22), QColor(0x60, 0x60, 0x60), 4);

    caption(form, "Label29", kBackX + 8, kAxisY - 8, 60, "πατος");
    caption(form, "Label30", 700, bottom + 4, 100, "Συνδετηρας Ν ");
    caption(form, "Label31", kScrewX - 26, top - 42, 70, "κοχλιας");

    // Empty until a run; showVerdict writes the diameter verdict here.
    u.Label14 = form.label(QStringLiteral("Label14"), px(330), px(572), px(672), px(40));
    u.Label14->setWordWrap(true);
    u.Label14->setFontBold(true);
    u.Label28 = form.label(QStringLiteral("Label28"), px(330), px(616), px(672), px(56),
                           QStringLiteral("Προαιρετικα  μπορει να χρησιμοποιηθει ενας μεταλλικος δισκος για να "
                                          "αλλαζουμε τις διαστασειςτου κυματοδηγου, εξασφαλιζοντας περιορισμενη "
                                          "αλλαγη της συχνοτητας λειτουργιας της κεραιας"));
    u.Label28->setWordWrap(true);
    u.Image1 = form.image(QStringLiteral("Image1"), px(330), px(8), px(200), px(190),
                          QStringLiteral("Form208_Image1.svg"));
}

void Form208::Form_Load()
{
    Ui &u = ui_;
    // Example: 2412 MHz, a 9 cm can, a 2 mm wire and η = 0.55. The members are set first so the
    // boxes show the same values, and the click computes them at once.
    f = 2412;
    d = 9;
    dm = 2;
    eta = 0.55;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(d));
    u.Text3->setText(rf::numText(dm));
    u.Text4->setText(rf::numText(eta));
    u.Command1->click();
}

void Form208::Command1_Click()
{
    Ui &u = ui_;
    const QString cm = QStringLiteral("####0.0 cm"), degrees = QStringLiteral("####0.0 μοιρες");
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    dm = rf::val(u.Text3->text());
    eta = rf::val(u.Text4->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(dm > 0, QStringLiteral(" Δωστε dμ μαστιγιου > 0 ")) ||
        !circular_guide::efficiencyOk(eta, QStringLiteral(" Δωστε Αποδοση κατροπτου μεταξυ 0.2 και 0.8 > 0 ")))
        return;
    // λ in cm from f in MHz: 30000/2412 ≈ 12.44 cm. The ideal range 0.6λ … 0.765λ is then about
    // 7.46 … 9.51 cm.
    lamda = 30000 / f;
    u.Label4->setCaption(rf::fmt(lamda, cm));
    u.Label16->setCaption(rf::fmt(0.6 * lamda, cm));
    u.Label18->setCaption(rf::fmt(0.76465798 * lamda, cm));
    // Titled with the smallest diameter in the page's own unit.
    if (!rf::inputOk(!(0.6 * lamda > d), QStringLiteral(" Αλλαξτε την διαμετρο Cantennas d σε τιμη μεγαλυτερη "),
                     rf::fmt(0.6 * lamda, QStringLiteral("####0.0")) + QStringLiteral(" cm < d")))
        return;
    u.Label22->setCaption(rf::fmt(d / lamda, QStringLiteral("####0.000")));
    lamdaG = circular_guide::guideWavelength(lamda, d);
    u.Label5->setCaption(rf::fmt(lamdaG, QStringLiteral("#####0.0 cm")));
    // Cut-offs in MHz from d in cm: 17580/9 ≈ 1953 MHz for TE11 and 22966/9 ≈ 2552 MHz for TM01,
    // with 2412 MHz between them.
    fcTE11 = 17580 / d;
    fcTM01 = 22966 / d;
    u.Label10->setCaption(rf::fmt(fcTE11, QStringLiteral("####0 MHZ")));
    u.Label11->setCaption(rf::fmt(fcTM01, QStringLiteral("####0 MHZ")));
    circular_guide::showVerdict(u.Label14, f, fcTE11, fcTM01);
    // S = λg/4 is the probe's distance from the back wall, as dimensioned in the drawing.
    S = 0.25 * lamdaG;
    u.Label6->setCaption(rf::fmt(S, QStringLiteral("#####0.0 cm")));
    // h is half of what HalfWaveElementLength returns for f and the wire diameter, scaled by 100,
    // matching the frame's h = 0.25λ.
    h = 100 * 0.5 * HalfWaveElementLength(f, dm);
    u.Label8->setCaption(rf::fmt(h, cm));
    // 0.5625λg keeps the length just above the 0.56λg the frame names.
    L = 0.5625 * lamdaG;
    u.Label7->setCaption(rf::fmt(L, cm));
    // G = 10·log10(9.87·η·(d/λ)²). For d = 9, λ ≈ 12.44 and η = 0.55, (d/λ)² ≈ 0.524, so G ≈ 4.5
    // dBi.
    G = 10 * Log10V(std::pow(d / lamda, 2) * eta * 9.87);
    u.Label3->setCaption(rf::fmt(G, QStringLiteral("####0.0 dbi")));
    // With λ/d ≈ 1.382: φH = 50λ/d ≈ 69.1°, φE = 29.4λ/d ≈ 40.6°, and the −10 dB width 88λ/d ≈
    // 121.6°.
    u.Label20->setCaption(rf::fmt(50 * lamda / d, degrees));
    u.Label1->setCaption(rf::fmt(29.4 * lamda / d, degrees));
    u.Label25->setCaption(rf::fmt(88 * lamda / d, degrees));
    // F/D = (d/λ − 0.25)/1.25, so the example gives (0.724 − 0.25)/1.25 ≈ 0.379.
    FD = (d / lamda - 0.25) / 1.25;
    u.Label27->setCaption(rf::fmt(FD, QStringLiteral("####0.000")));
}

void Form208::Command2_Click()
{
    Ui &u = ui_;
    // Empties these result captions, leaves the inputs and returns focus to the frequency box.
    for (rf::Label *l : {u.Label1, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label14, u.Label10,
                         u.Label11, u.Label16, u.Label18, u.Label20})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// Only texts are written here and nothing is computed; absent optional fields leave Label7 and
// Frame4 as they stand.
void Form208::openAsFeed(const FeedHandOff &can)
{
    ui().Text1->setText(can.frequency);
    ui().Text2->setText(can.diameter);
    if (can.length)
        ui().Label7->setCaption(*can.length);
    if (can.lengthFrameCaption)
        ui().Frame4->setCaption(*can.lengthFrameCaption);
    show();
}

RF_REGISTER_PAGE(Form208);
