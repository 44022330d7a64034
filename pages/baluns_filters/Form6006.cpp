/*
 * Builds and runs the 6.6 page: a folded dipole drawn with its U-shaped cable loop and its feed
 * cable, three input boxes and two buttons. Form_Load fills the boxes with 145 MHz, 5 mm and 0.66
 * and sets the shared Freq, but it computes nothing. Only Command1 turns the boxes into the three
 * results, writing Freq and the page's own fields on the way. Command2 empties the result labels
 * and keeps the inputs. The dimension arrows and result labels are placed so that each result sits
 * beside the part of the drawing it measures.
 */
#include "pages/baluns_filters/Form6006.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/balun_sketch.h"
#include "pages/baluns_filters/coax_balun_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form6006);

namespace {
// Colour of every cable line, both the loop and the feed, which sets them apart from the dipole's
// lines, drawn without a colour argument.
const QColor kCable = rf::bgr(0x404040);

// Caption placed on the drawing, with a fixed height of 285; it is transparent so the lines
// beneath it stay visible.
rf::Label *drawingText(rf::Form &f, const char *name, double l, double t, double w, const QString &text)
{
    rf::Label *label = f.label(QString::fromLatin1(name), l, t, w, 285, text);
    label->setTransparent(true);
    return label;
}

// Result box of height 345, bordered, bold and centred. It starts empty, and only Command1 and
// Command2 change its caption.
rf::Label *resultLabel(rf::Form &f, const char *name, double l, double t, double w)
{
    rf::Label *label = f.label(QString::fromLatin1(name), l, t, w, 345);
    label->setBorder(true);
    label->setBackColor(rf::bgr(0xC0FFFF));
    label->setFontBold(true);
    label->setAlignment(rf::Label::Center);
    return label;
}
} // namespace

void Form6006::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.6  BalUn με ομοαξονικη γραμμη 4:1 για τροφοδοσια αναδιπλωμενου διπολου  στα "
                                "Vhf+Uhf+Shf"));
    f.setClientSize(15120, 9840);
    f.setBackColor(Qt::white);
    addFileMenu();

    Ui &u = ui_;
    // ---- inputs ----------------------------------------------------------------
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 4440, 720, QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    u.Text1 = f.textBox(QStringLiteral("Text1"), 120, 270, 2400, 345, QString(), u.Frame1);
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 120, 960, 4440, 720, QStringLiteral("Διαμετρος (mm)="));
    u.Text2 = f.textBox(QStringLiteral("Text2"), 120, 270, 2400, 345, QString(), u.Frame2);
    u.Frame3 = f.frame(QStringLiteral("Frame3"), 120, 1800, 4440, 720, QStringLiteral("BalUn  4:1 απο RG-213 ή αλλο 50Ω"));
    u.Label4 = f.label(QStringLiteral("Label4"), 120, 330, 2520, 285, QStringLiteral("Συντελ.βραχυνσης RG...="), u.Frame3);
    u.Label4->setAlignment(rf::Label::RightJustify);
    // Text3 sits inside Frame3 beside its caption Label4, so its coordinates count from that frame
    // and not from the form, as do those of Text1 and Text2.
    u.Text3 = f.textBox(QStringLiteral("Text3"), 2760, 270, 1560, 345, QString(), u.Frame3);

    u.Command1 = f.button(QStringLiteral("Command1"), 120, 2760, 2160, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2400, 2760, 2160, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- drawing ---------------------------------------------------------------
    Sketch sk(f);
    // The folded dipole, split at the middle of its lower conductor.
    const double left = 5520, right = 14400, top = 2400, bottom = 3000, feedA = 9660, feedB = 10260;
    // The upper conductor is one line; the lower one is two pieces, leaving the 600-wide gap
    // between feedA and feedB where the loop and the feed connect. The two verticals close the
    // ends.
    sk.line(left, top, right, top, 3);
    sk.line(left, bottom, feedA, bottom, 3);
    sk.line(feedB, bottom, right, bottom, 3);
    sk.line(left, top, left, bottom, 3);
    sk.line(right, top, right, bottom, 3);
    sk.dot(feedA, bottom, 120, false);
    sk.dot(feedB, bottom, 120, false);
    // Its length above it and the spacing at its right end.
    sk.dimensionH(left, right, 1800, Qt::red);
    // Label2 sits over the horizontal arrow at 1800 and receives L; Label3, below the vertical
    // arrow at x 14760, receives S.
    u.Label2 = resultLabel(f, "Label2", 9240, 1320, 1680);
    sk.dimensionV(14760, top, bottom, Qt::red);
    u.Label3 = resultLabel(f, "Label3", 13440, 3240, 1560);
    u.Label1 = drawingText(f, "Label1", feedB + 180, bottom + 60, 1920, QStringLiteral("Ζκ=4*Zo=200Ω"));
    u.Label1->setFontBold(true);

    // The U loop from one feed terminal round to the other, and the feed
    // cable from the junction at the second terminal to the transceiver.
    const double junction = 3600;
    // The loop goes down from feedA to 4200, left to 8160, down to 7800 and back up to feedB. The
    // junction at y 3600 lies on that last rising leg, and the feed runs from it to 12600 and down
    // into Image1.
    sk.line(feedA, bottom, feedA, 4200, 3, kCable);
    sk.line(feedA, 4200, 8160, 4200, 3, kCable);
    sk.line(8160, 4200, 8160, 7800, 3, kCable);
    sk.line(8160, 7800, feedB, 7800, 3, kCable);
    sk.line(feedB, 7800, feedB, bottom, 3, kCable);
    // The filled dot marks the junction; the two terminals were drawn hollow.
    sk.dot(feedB, junction, 120, true);
    sk.line(feedB, junction, 12600, junction, 3, kCable);
    sk.line(12600, junction, 12600, 6870, 3, kCable);
    u.Label5 = drawingText(f, "Label5", 12720, 4800, 1200, QStringLiteral("Ζο=50Ω"));
    u.Label5->setFontBold(true);
    u.Image1 = f.image(QStringLiteral("Image1"), 11880, 6600, 1440, 1080, QStringLiteral("Form6006_Image1.svg"));

    u.Label6 = drawingText(f, "Label6", 4920, 5640, 3120, QStringLiteral("Μηκος RG... σχηματος U ="));
    u.Label6->setAlignment(rf::Label::RightJustify);
    u.Label7 = resultLabel(f, "Label7", 5880, 6000, 2160);

    // Only the two buttons get handlers. The boxes have none, so editing a value computes nothing
    // until Command1 is pressed.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form6006::Form_Load()
{
    // Freq is set here on every load, whatever another page left in it.
    Freq = 145;
    ui_.Text1->setText(rf::numText(Freq));
    ui_.Text2->setText(rf::numText(5));
    ui_.Text3->setText(rf::numText(0.66));
}

void Form6006::Command1_Click()
{
    Ui &u = ui_;
    // Freq takes Text1's value before any check, so a rejected entry still stays in the shared
    // Freq. The checks return at the first rejection.
    Freq = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    vf = rf::val(u.Text3->text());
    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε την διαμετρο του στοιχειου του διπολου σε (mm) > 0 ")))
        return;
    // The velocity factor must lie in (0, 1]; the negated test also rejects NaN.
    if (!(vf > 0) || vf > 1)
        return rf::inputMessage(QStringLiteral(" Δωστε Δωστε τον συντελεστη βραχυνσης του RG  πχ 0.66 "));

    // λ in cm is 29980 / f; at 145 MHz, λ ≈ 206.76 cm. x is the element diameter in cm over λ, so
    // 5 mm gives 0.5 / 206.76 ≈ 0.00242.
    lambda = 29980 / Freq;
    x = (d / 10) / lambda;
    ratio = coax_balun::foldedDipoleLengthRatio(x);
    const QString cm = QStringLiteral("####0.00 cm");
    // L scales the ratio by λ and by the fixed factor 1.0472, and S depends on λ alone. Each
    // result shows two decimals and " cm".
    L = ratio * lambda * 1.0472;
    u.Label2->setCaption(rf::fmt(L, cm));
    S = coax_balun::foldedDipoleSpacing(lambda);
    u.Label3->setCaption(rf::fmt(S, cm));
    // The loop is half a wavelength in the cable.
    loop = lambda / 2 * vf;
    u.Label7->setCaption(rf::fmt(loop, cm));
}

void Form6006::Command2_Click()
{
    // Only the three results are cleared; the inputs keep their values, and the focus returns to
    // Text1.
    for (rf::Label *l : {ui_.Label7, ui_.Label2, ui_.Label3})
        l->setCaption(QString());
    ui_.Text1->setFocus();
}
