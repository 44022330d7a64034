/*
 * Builds the polyrod antenna page and computes its figures from the frequency, the rod's εr and
 * the probe diameter. The page draws the guide and rod labels, the transceiver display, the
 * cut-off row and the side panel for the probe. It then wires three handlers. Text1_Change echoes
 * the typed frequency on the display. Command1_Click validates the inputs, then fills every
 * result, storing the unrounded values in r_ as it goes. Command2_Click blanks the results.
 */
#include "pages/patch_arrays/Form206.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "platform/numbers.h"

#include <cmath>

void Form206::build(rf::Form &form)
{
    using simple_loops::framedInput;
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form, QStringLiteral("1.6.11  Κεραια ραβδου πολυστυρενιου (polyrods)"), 1016, 690,
                             QStringLiteral("Form206_Picture.svg"), QStringLiteral("mnuTipota1Item"));
    // Every pointer stored in ui_ here is used later by the handlers, so none of these assignments
    // may be dropped.
    Ui &u = ui_;

    // ---- the guide and the rod (the drawing is the page's picture) -------------------------------------
    u.Label13 = framedResult(form, QStringLiteral("Frame1"), QStringLiteral("3/4 λg="), QStringLiteral("Label13"), 20, 60, 120);
    u.Label1 = framedResult(form, QStringLiteral("Frame2"), QStringLiteral("λg/4="), QStringLiteral("Label1"), 20, 262, 100);
    u.Label2 = framedResult(form, QStringLiteral("Frame3"), QStringLiteral("d1=0,5λ="), QStringLiteral("Label2"), 150, 60, 110);
    u.Label3 = framedResult(form, QStringLiteral("Frame4"), QStringLiteral("d2=0.3 λ"), QStringLiteral("Label3"), 560, 216, 110);
    u.Label4 = framedResult(form, QStringLiteral("Frame5"), QStringLiteral("3λ="), QStringLiteral("Label4"), 300, 60, 110);
    u.Label5 = framedResult(form, QStringLiteral("Frame6"), QStringLiteral("3λ="), QStringLiteral("Label5"), 480, 60, 110);
    u.Label6 = framedResult(form, QStringLiteral("Frame7"), QStringLiteral("6λ="), QStringLiteral("Label6"), 390, 8, 110);
    mark(form, QStringLiteral("Label7"), 60, 112, 80, QStringLiteral("Συντονιζομενο Stub"), Qt::black, false, 32);
    mark(form, QStringLiteral("Label8"), 130, 300, 150, QStringLiteral("Ομοαξονικη γραμμη τροφοδοσιας 50Ω"),
         simple_loops::kFeedLine, false, 32);
    mark(form, QStringLiteral("Label9"), 180, 236, 130, QStringLiteral("Κυκλικος μεταλλικος κυματοδηγος"), Qt::black, false,
         32);
    mark(form, QStringLiteral("Label12"), 596, 140, 100, QStringLiteral("Μεγιστη ακτινοβολια"), Qt::black, false, 32);
    mark(form, QStringLiteral("Label16"), 520, 8, 190,
         QStringLiteral("Προσοχη :για την μειωση των παραλοβων πλεονεκτηκοτερες ειναι οι διαταξεις που εχουν κωνικη μορφη"),
         simple_loops::kNote, false, 46);

    // ---- the transceiver, the frequency between the cut-offs -------------------------------------------
    form.image(QStringLiteral("Image1"), rf::px(250), rf::px(346), rf::px(200), rf::px(110), QStringLiteral("Form206_Image1.svg"));
    // The display label sits inside the transceiver image, which is placed just before it, so it
    // is drawn over that picture.
    u.Label22 = form.label(QStringLiteral("Label22"), rf::px(290), rf::px(372), rf::px(120), rf::px(21));
    u.Label22->setAlignment(rf::Label::Center);
    u.Label22->setFontBold(true);
    u.Label22->setForeColor(QColor(0x00, 0x80, 0x00));
    u.Label22->setBackColor(rf::bgr(0x000000));
    rf::Frame *fr = form.frame(QStringLiteral("Frame8"), rf::px(250), rf::px(466), rf::px(200), rf::px(104),
                               QStringLiteral("Συχνοτητα f(GHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), rf::px(8), rf::px(18), rf::px(184), rf::px(21), QString(), fr);
    // Makes one row inside the frequency frame: a bold caption 2 px lower than the value, then a
    // result label at x = 40 that is 152 wide.
    auto row = [&form, fr](const QString &name, const QString &caption, double t) {
        form.label(name + QStringLiteral("Caption"), rf::px(8), rf::px(t + 2), rf::px(30), rf::px(17), caption, fr)->setFontBold(true);
        return microwave_pages::resultLabel(form, name, 40, t, 152, fr);
    };
    u.Label14 = row(QStringLiteral("Label14"), QStringLiteral("λ="), 46);
    u.Label15 = row(QStringLiteral("Label15"), QStringLiteral("λg="), 74);
    // The three cut-offs sit around the frequency frame, and the three "<" marks below read as
    // cut-off < f < cut-off.
    u.Label17 = framedResult(form, QStringLiteral("Frame9"), QStringLiteral("fcTE11= "), QStringLiteral("Label17"), 70, 466, 150);
    u.Label18 = framedResult(form, QStringLiteral("Frame10"), QStringLiteral("fcTM01 ="), QStringLiteral("Label18"), 70, 520, 150);
    u.Label24 = framedResult(form, QStringLiteral("Frame11"), QStringLiteral("fcTE01="), QStringLiteral("Label24"), 480, 466, 150);
    mark(form, QStringLiteral("Label19"), 226, 500, 20, QStringLiteral("<"), Qt::black, true);
    mark(form, QStringLiteral("Label20"), 226, 554, 20, QStringLiteral("<"), Qt::black, true);
    mark(form, QStringLiteral("Label21"), 456, 500, 20, QStringLiteral("<"), Qt::black, true);

    rf::Frame *permittivity = form.frame(QStringLiteral("Frame12"), rf::px(480), rf::px(520), rf::px(220), rf::px(48),
                               QStringLiteral("Πολυστυρενιο με διηλεκτρικη σταθ="));
    form.label(QStringLiteral("Label23"), rf::px(8), rf::px(20), rf::px(30), rf::px(17), QStringLiteral("εr="), permittivity);
    u.Text2 = form.textBox(QStringLiteral("Text2"), rf::px(40), rf::px(17), rf::px(172), rf::px(21), QString(), permittivity);
    u.Label10 = framedResult(form, QStringLiteral("Frame13"), QStringLiteral("Κατευθυντικοτητα="), QStringLiteral("Label10"), 20,
                             346, 200);
    u.Label11 = framedResult(form, QStringLiteral("Frame14"), QStringLiteral("Γωνια στα -3db="), QStringLiteral("Label11"), 20,
                             400, 200);
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 500, 346, 180);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- the note at the lower middle, in its rectangle -----------------------------------------------
    mark(form, QStringLiteral("Label25"), 28, 588, 664,
         QStringLiteral("Σημειωση: Οι κεραιες polyrod μπορουν επισης να εχουν ορθογωνια ή τετραγωνη διατομη.") +
             QString(45, QLatin1Char(' ')) +
             QStringLiteral("Μια αλλη δυνατοτητα ειναι να χρησιμοποηθει ενας σωληνας διηλεκτρικου με κυκλικη ή τετραγωνη "
                            "διατομη ,σταθερης διαμετρου,με το εσωτερικο του αερα. Στην περιπτωση αυτη η καταλληλη "
                            "διαμετρος του σωληνα μπορει να ειναι της ταξεως του 1λ.Οι κεραιες αυτες εχουν το "
                            "πλεονεκτημα του μεγαλου ευρους συντονισμου περιπου απο f1 εως 2f1. Η προσαρμογη ομως  σε "
                            "ολη την περιοχη εινα δυσχερεστατη."),
         Qt::black, false, 92);
    // Four segments, each from (x1, y1) to (x2, y2), close the rectangle from (20, 582) to (700,
    // 684) around the note placed at y = 588.
    const double box[4][4] = {{20, 582, 700, 582}, {700, 582, 700, 684}, {700, 684, 20, 684}, {20, 684, 20, 582}};
    for (int i = 0; i < 4; ++i)
        form.line(QStringLiteral("Line%1").arg(i + 1), rf::px(box[i][0]), rf::px(box[i][1]), rf::px(box[i][2]),
                  rf::px(box[i][3]));

    // ---- the panel of the other forms, with the probe -------------------------------------------------
    rf::Frame *panel = form.frame(QStringLiteral("Frame15"), rf::px(716), rf::px(8), rf::px(292), rf::px(676),
                                  QStringLiteral("Αλλες μορφες κεραιων διηλεκτρικου"));
    form.image(QStringLiteral("Image2"), rf::px(8), rf::px(20), rf::px(276), rf::px(150), QStringLiteral("Form206_Image2.svg"),
               panel);
    rf::Frame *probe = form.frame(QStringLiteral("Frame16"), rf::px(8), rf::px(176), rf::px(276), rf::px(48),
                                  QStringLiteral("Διαμ. μονοπολου d(mm)="), panel);
    u.Text3 = form.textBox(QStringLiteral("Text3"), rf::px(8), rf::px(18), rf::px(260), rf::px(21), QString(), probe);
    // Adds a 46-high frame in the side panel at height t, with a result label inside it; it serves
    // the probe's distance and height.
    auto inPanel = [&form, panel](const QString &frame, const QString &caption, const QString &name, double t) {
        rf::Frame *framed = form.frame(frame, rf::px(8), rf::px(t), rf::px(276), rf::px(46), caption, panel);
        return microwave_pages::resultLabel(form, name, 8, 19, 260, framed);
    };
    u.Label26 = inPanel(QStringLiteral("Frame17"), QStringLiteral("Αποσταση μονοπ.απο πατο="), QStringLiteral("Label26"), 230);
    u.Label27 = inPanel(QStringLiteral("Frame18"), QStringLiteral("Υψος μονοπολου="), QStringLiteral("Label27"), 282);
    form.image(QStringLiteral("Image3"), rf::px(8), rf::px(336), rf::px(276), rf::px(150), QStringLiteral("Form206_Image3.svg"),
               panel);
    form.image(QStringLiteral("Image4"), rf::px(8), rf::px(496), rf::px(276), rf::px(170), QStringLiteral("Form206_Image4.svg"),
               panel);

    // The frequency box updates the display on every edit, while the results change only on
    // Command1.
    u.Text1->Change = [this] { Text1_Change(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// These defaults are written into the boxes only; nothing is computed until Command1 is pressed.
void Form206::Form_Load()
{
    f = 5.5;
    er = 2.5;
    d = 3;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(er));
    ui_.Text3->setText(rf::numText(d));
}

void Form206::Text1_Change()
{
    // Uses three decimals while typing. Command1 rewrites the display with one decimal, so the two
    // formats differ.
    ui_.Label22->setCaption(rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.000 GHZ")));
}

void Form206::Command1_Click()
{
    Ui &u = ui_;
    // The display is refreshed before validation, so a rejected frequency still shows on it.
    f = rf::val(u.Text1->text());
    u.Label22->setCaption(rf::fmt(f, QStringLiteral("####0.0 GHZ")));
    er = rf::val(u.Text2->text());
    d = rf::val(u.Text3->text());
    // Checks run in order and stop at the first failure. Earlier contents of r_ and of the labels
    // then stay as they were.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(er > 0, QStringLiteral(" Δωστε εr > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο μονοπολου d > 0 ")))
        return;
    const QString cm = QStringLiteral("####0.0 cm"), ghz = QStringLiteral("####0.00 GHZ");
    // λ is in cm, as its mask shows. With the default f = 5.5 this gives λ ≈ 5.451 cm, d1 ≈ 2.725
    // cm and d2 ≈ 1.635 cm.
    const double lambda = 29.9793 / f;
    r_.lambda = lambda;
    u.Label14->setCaption(rf::fmt(lambda, cm));
    d1 = 0.5 * lambda;
    WireD = d1;
    d2 = 0.3 * lambda;
    // The guide is d1 wide and filled with the rod's dielectric, so its electrical width is
    // d1·√εr. With εr = 2.5, guide ≈ 4.309, which gives TE11 ≈ 4.078 GHz, TM01 ≈ 5.327 GHz and
    // TE01 ≈ 8.484 GHz.
    const double guide = d1 * std::sqrt(er);
    r_.te11 = 17573.27 / guide / 1000;
    r_.tm01 = 22955.58 / guide / 1000;
    r_.te01 = 36560.97 / guide / 1000;
    u.Label17->setCaption(rf::fmt(r_.te11, ghz));
    u.Label18->setCaption(rf::fmt(r_.tm01, ghz));
    u.Label24->setCaption(rf::fmt(r_.te01, ghz));
    // Below εr ≈ 1.374 the guide, half a wavelength wide, is below the TE11
    // cut-off: no guide wavelength.
    const double below = 1 - (r_.te11 / f) * (r_.te11 / f);
    if (!rf::inputOk(below > 0, QStringLiteral(" Με αυτη την εr ο ρυθμος ΤΕ11 δεν διαδιδεται ,δωστε εr > 1.38 ")))
        return;
    // With the defaults, below ≈ 0.450. That gives λg ≈ 5.451 / 1.581 / 0.671 ≈ 5.138 cm and a
    // probe distance of √εr·λg/4 ≈ 2.031 cm.
    const double lambdaG = lambda / std::sqrt(er) / std::sqrt(below);
    r_.lambdaG = lambdaG;
    u.Label15->setCaption(rf::fmt(lambdaG, cm));
    r_.distance = std::sqrt(er) * lambdaG / 4;
    u.Label26->setCaption(rf::fmt(r_.distance, cm));
    // The element-length routine takes the frequency in GHz here, so its
    // result is in mm: half of it, in cm, is the quarter-wave probe.
    r_.height = HalfWaveElementLength(f, d) * 0.5 / 10;
    u.Label27->setCaption(rf::fmt(r_.height, QStringLiteral("####0.00 cm")));
    // Gain and angle use constants only, so every press shows the same two figures; the angle is
    // 60/√6 ≈ 24.5 degrees.
    gain = 10 * Log10V(48.0);
    u.Label10->setCaption(rf::fmt(gain, QStringLiteral("####0.0 dbi")));
    angle = 60 / std::sqrt(6.0);
    u.Label11->setCaption(rf::fmt(angle, QStringLiteral("####0.0 μοιρες")));
    // The guide lengths come from λg and the rod lengths from λ, the free-space value.
    u.Label1->setCaption(rf::fmt(lambdaG / 4, cm));
    u.Label13->setCaption(rf::fmt(0.75 * lambdaG, cm));
    u.Label4->setCaption(rf::fmt(3 * lambda, cm));
    u.Label5->setCaption(rf::fmt(3 * lambda, cm));
    u.Label6->setCaption(rf::fmt(6 * lambda, cm));
    u.Label2->setCaption(rf::fmt(d1, cm));
    u.Label3->setCaption(rf::fmt(d2, cm));
}

void Form206::Command2_Click()
{
    Ui &u = ui_;
    // Only these thirteen labels are blanked. The three cut-offs, the display and the text boxes
    // keep their contents, and so do r_ and the member values.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label10, u.Label11, u.Label13, u.Label14,
                         u.Label15, u.Label26, u.Label27})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form206);
