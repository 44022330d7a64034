/*
 * Builds and drives the trough-reflector page. build lays out the stacked-dipole sketch, the
 * trough picture with its axis marks, and the input and result columns, then wires the buttons,
 * options, balun link and menu. Form_Load fills the inputs with a 2442 MHz, D 20 cm design and
 * selects the f/D mode. Command1_Click reads the inputs into members and stops at the first
 * refused one; otherwise it derives λ, the dipole, F with B or f/D, the trough length, efficiency,
 * gain and beamwidth. The other pages receive f or the last accepted trough.
 */
#include "pages/reflectors/Form173.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/reflectors/Form173a.h"
#include "pages/reflectors/Form201.h"
#include "pages/reflectors/reflector_curves.h"
#include "pages/reflectors/reflector_page_parts.h"
#include "platform/numbers.h"

#include <cmath>

namespace form173 {

// Display masks for rf::fmt: lengths get one decimal and a cm suffix, ratios get two decimals.
const QString kCm = QStringLiteral("####0.0 cm");
const QString kRatio = QStringLiteral("####0.00");

// The trough picture's place; the axis marks are placed over it.
constexpr double kPictureX = 306, kPictureY = 8;
// The stacked-dipole sketch's place.
constexpr double kStackX = 8, kStackY = 8;

} // namespace form173

// Delegates to the shared reflector curve, so the gain below and any other caller of
// Form173::kfactor read the same efficiency for a given f/D.
double Form173::kfactor(double ratio) const { return reflector_curves::kfactor(ratio); }

void Form173::build(rf::Form &form)
{
    using namespace form173;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    pageWindow(form, QStringLiteral("1.6.10   Κυλινδρικος παραβολικος ανακλαστηρας (κατροπτρο)"), 1000, 472);
    addFileMenu();
    form.menu(QStringLiteral("mnuParaboliItem"), QStringLiteral("Κατασκευη Παραβολης"))->Click = [this] {
        mnuParaboliItem_Click();
    };

    buildStack(form);
    // The trough with the axes of its parabola and the feed.
    u.Image1 = form.image(QStringLiteral("Image1"), px(kPictureX), px(kPictureY), px(290), px(380),
                          QStringLiteral("Form173_Image1.svg"));
    drawnText(form, QStringLiteral("Label12"), kPictureX + 96, kPictureY + 312, 12, QStringLiteral("0"))->setFontBold(
        true);
    drawnText(form, QStringLiteral("Label13"), kPictureX + 100, kPictureY + 210, 12, QStringLiteral("x"))->setFontBold(
        true);
    drawnText(form, QStringLiteral("Label14"), kPictureX + 236, kPictureY + 302, 12, QStringLiteral("y"))->setFontBold(
        true);
    drawnText(form, QStringLiteral("Label15"), kPictureX + 156, kPictureY + 352, 90, QStringLiteral("Τροφοδοσια"));
    // Label18 is kept in ui_ so its colour can be set next; the axis marks above are placed once
    // and never referenced again.
    u.Label18 = drawnText(form, QStringLiteral("Label18"), kPictureX, 404, 290,
                          QStringLiteral("Για να ρυθμισουμε τα στασιμα ολισθαινουμε τους ακροδεκτες τροφοδοσιας "
                                         "δεξια αριστερα"),
                          2);
    u.Label18->setForeColor(kDipoleInk);
    buildInputsAndResults(form);

    // Handlers are wired only after every control exists, since they capture this and reach the
    // controls through ui_.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Label17->Click = [this] { Label17_Click(); };
}

// The stacked variant: its sketch, the framed section lengths and t with
// pointers into it, the U-balun link, the notes.
void Form173::buildStack(rf::Form &form)
{
    using namespace form173;
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    u.Image2 = form.image(QStringLiteral("Image2"), px(kStackX), px(kStackY), px(290), px(150),
                          QStringLiteral("Form173_Image2.svg"));
    // framedResult writes each new frame into this pointer; only the returned value labels are
    // kept, so one variable serves all three calls.
    rf::Frame *frame = nullptr;
    u.Label22 = framedResult(form, frame, QStringLiteral("Frame7"), QStringLiteral("Mηκος λ/2*vf="),
                             QStringLiteral("Label22"), 4, 166, 96);
    u.Label23 = framedResult(form, frame, QStringLiteral("Frame8"), QStringLiteral("Μηκος λ/4*vf="),
                             QStringLiteral("Label23"), 102, 166, 96);
    u.Label21 = framedResult(form, frame, QStringLiteral("Frame9"), QStringLiteral("Aποταση t="),
                             QStringLiteral("Label21"), 200, 166, 96);
    rf::LineDrawing draw(form);
    // Each arrow starts at the bottom middle of a result frame (x 52, 150, 248 at y 166) and ends
    // at the part of the sketch that length belongs to, given relative to the sketch's origin.
    draw.arrow(px(52), px(166), px(kStackX + 60), px(kStackY + 66), kDrawingInk);
    draw.arrow(px(150), px(166), px(kStackX + 102), px(kStackY + 112), kDrawingInk);
    draw.arrow(px(248), px(166), px(kStackX + 274), px(kStackY + 44), kDrawingInk);

    u.Image3 = form.image(QStringLiteral("Image3"), px(8), px(220), px(44), px(44), QStringLiteral("Form173_Image3.svg"));
    u.Label17 = form.label(QStringLiteral("Label17"), px(56), px(234), px(100), px(18), QStringLiteral("BalUn 1/4="));
    u.Label17->setFontBold(true);
    u.Label17->setForeColor(QColor(0x00, 0x00, 0xC0));
    u.Label17->setMouseIcon(QStringLiteral("Form173_Label17_MouseIcon.svg"));
    u.Label17->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το 1/4 BalUn"));
    u.Label25 = drawnText(form, QStringLiteral("Label25"), 160, 218, 140, QString::fromUtf8(kTuningNote), 4);
    u.Label25->setForeColor(kDipoleInk);
    u.Label16 = drawnText(form, QStringLiteral("Label16"), 4, 290, 296,
                          QStringLiteral("Για αυξηση της απολαβης, εμπροσθεν του ανακλαστηρα μπορει να "
                                         "τοποθετηθουν  πληθος συμφασικων διπολων λ/2*vf  ενωμενα μεταξυτους με "
                                         "βραχυκυκλωμενα τμηματα λ/4*vf. Για την συμμετρικη τροφοδοσια της "
                                         "διαταξης μπορει να γινει χρηση BalUn  λ/2 , 1/4. Ευνοητο ειναι οτι το "
                                         "μηκος του παραβολικου ανακλαστηρα θα αυξηθει αναλογα."),
                          10);
}

// The right-hand columns: inputs, the mode, the results, the parabola, the
// buttons.
void Form173::buildInputsAndResults(rf::Form &form)
{
    using namespace reflector_parts;
    using rf::px;
    Ui &u = ui_;
    // c1 and c2 are the left edges of the two columns, and every frame there is w wide, so the
    // equation frame spans both at 2·w + 4.
    constexpr double c1 = 600, c2 = 800, w = 196;
    u.Text1 = framedInput(form, u.Frame1, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα σε  (MHZ)="),
                          QStringLiteral("Text1"), c1, 4, w, 120);
    u.Text3 = framedInput(form, u.Frame2, QStringLiteral("Frame2"), QStringLiteral("Διαμετρος παραβ.κυλ. D(cm)="),
                          QStringLiteral("Text3"), c2, 4, w, 120);
    u.Text4 = framedInput(form, u.Frame3, QStringLiteral("Frame3"), QStringLiteral("dδ(mm)="), QStringLiteral("Text4"),
                          c1, 56, w, 120);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(c2), px(56), px(w), px(48),
                          QStringLiteral("Γνωριζετε το λογο f/D ;"));
    u.Option1 = form.option(QStringLiteral("Option1"), px(12), px(20), px(80), px(22), QStringLiteral("NAI"), false,
                            u.Frame4);
    u.Option2 = form.option(QStringLiteral("Option2"), px(100), px(20), px(80), px(22), QStringLiteral("OXI"), false,
                            u.Frame4);
    // One place in each frame: the input of one mode, the result of the other.
    u.Text2 = framedInput(form, u.Frame5, QStringLiteral("Frame5"), QStringLiteral("Λογος f/D="),
                          QStringLiteral("Text2"), c1, 108, w, 120);
    u.Label8 = result(form, QStringLiteral("Label8"), 10, 20, 120, u.Frame5);
    u.Text5 = framedInput(form, u.Frame6, QStringLiteral("Frame6"), QStringLiteral("Βαθος Β(cm)="),
                          QStringLiteral("Text5"), c2, 108, w, 120);
    u.Label7 = result(form, QStringLiteral("Label7"), 10, 20, 120, u.Frame6);

    rf::Frame *frame = nullptr;
    // The lambda captures frame by reference, so each call overwrites the same discarded frame
    // pointer.
    const auto framed = [&](const char *frameName, const char *caption, const char *label, double l, double t) {
        return framedResult(form, frame, QString::fromLatin1(frameName), QString::fromUtf8(caption),
                            QString::fromLatin1(label), l, t, w);
    };
    u.Label4 = framed("Frame10", "λ=", "Label4", c1, 160);
    u.Label1 = framed("Frame11", "Eστιακη αποστ f=", "Label1", c2, 160);
    u.Label3 = framed("Frame12", "Μηκος παραβ.κυλινδρου=", "Label3", c1, 212);
    u.Label2 = framed("Frame13", "Μηκος διπολου=", "Label2", c2, 212);
    u.Label5 = framed("Frame14", "Απολαβη=", "Label5", c1, 264);
    u.Label9 = framed("Frame15", "Αποδοση κυλ. κατροπτου", "Label9", c2, 264);
    u.Label19 = framed("Frame16", "Γωνια -3db φΗ=", "Label19", c1, 316);

    rf::Frame *equation = form.frame(QStringLiteral("Frame17"), px(c1), px(368), px(2 * w + 4), px(48),
                                     QStringLiteral("Εξισωση παραβολης"));
    form.label(QStringLiteral("Label10"), px(10), px(22), px(110), px(18), QStringLiteral("y=2.Sqr(f.x) ="), equation);
    u.Label11 = result(form, QStringLiteral("Label11"), 122, 20, 100, equation);
    form.label(QStringLiteral("Label20"), px(228), px(22), px(60), px(18), QStringLiteral("Sqr(x)"), equation);

    u.Command1 = form.button(QStringLiteral("Command1"), px(c1), px(426), px(w), px(36), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(c2), px(426), px(w), px(36), QStringLiteral("Καθαρισμος"));
}

void Form173::Form_Load()
{
    Ui &u = ui_;
    // The defaults describe one consistent trough: f/D 0.4 with D 20 cm gives F 8 cm and B =
    // 400/16/8 = 3.125 cm, entered here as 3.1.
    f = 2442;
    fOverD = 0.4;
    D = 20;
    dd = 2.5;
    LengthB = 3.1;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(fOverD));
    u.Text3->setText(rf::numText(D));
    u.Text4->setText(rf::numText(dd));
    u.Text5->setText(rf::numText(LengthB));
    u.Option1->setValue(true);
}

void Form173::Command1_Click()
{
    using namespace form173;
    Ui &u = ui_;
    // π from 4·atan(1), needed only for the gain.
    const double pi = 4 * std::atan(1.0);
    const QString fMessage = QStringLiteral(" Δωστε συχνοτητα σε MHZ > 0 ");
    const QString dMessage = QStringLiteral(" Δωστε διαμετρο παραβολικου κυλυνδρικου κατροπτου D > 0 ");
    const QString ddMessage = QStringLiteral(" Δωστε διαμετρο διπολου dδ > 0 ");
    // The mode is read once and steers the checks, the formula for t and which of the two F
    // derivations runs.
    const bool ratioGiven = u.Option1->value();
    // Members are written before any check, so a refused run still replaces f, D, dd and the
    // mode's input, while the table values set further down keep the last accepted trough.
    f = rf::val(u.Text1->text());
    D = rf::val(u.Text3->text());
    dd = rf::val(u.Text4->text());
    if (ratioGiven) {
        fOverD = rf::val(u.Text2->text());
        // The checks chain with ||, so the first failing one ends the run and every result label
        // keeps its previous text.
        if (!rf::inputOk(f > 0, fMessage) ||
            !rf::inputOk(fOverD > 0, QStringLiteral(" Δωστε f/D > μεταξυ 0,2 εως 0,83 ")) ||
            !rf::inputOk(D > 0, dMessage) || !rf::inputOk(dd > 0, ddMessage))
            return;
    } else {
        LengthB = rf::val(u.Text5->text());
        if (!rf::inputOk(f > 0, fMessage) || !rf::inputOk(D > 0, dMessage) || !rf::inputOk(dd > 0, ddMessage) ||
            !rf::inputOk(LengthB > 0, QStringLiteral(" Δωστε βαθος παραβολικου κυλυνδρικου κατροπτου Β > 0 ")))
            return;
    }
    // λ in centimetres from f in MHz; the default 2442 MHz gives about 12.28 cm.
    lamda = 29979.3 / f;
    u.Label4->setCaption(rf::fmt(lamda, kCm));
    // The library's half-wave length for f and the dipole diameter, times 100 for the centimetres
    // shown. The same length is the λ/2·vf stack section, and its half is the λ/4·vf section.
    Ld = 100 * HalfWaveElementLength(f, dd);
    u.Label2->setCaption(rf::fmt(Ld, kCm));
    u.Label22->setCaption(rf::fmt(Ld, kCm));
    u.Label23->setCaption(rf::fmt(Ld / 2, kCm));
    // The feed distance t depends on the mode: 0.0215·λ when f/D is given (about 0.26 cm at 12.28
    // cm), λ/100 when B is given (about 0.12 cm).
    u.Label21->setCaption(rf::fmt(ratioGiven ? 0.0215 * lamda : lamda / 100, kCm));
    if (ratioGiven) {
        // With f/D known, F = D·f/D, and the depth follows from the parabola B = D²/(16F); the
        // defaults give F 8 cm and B 3.125 cm.
        F = D * fOverD;
        u.Label1->setCaption(rf::fmt(F, kCm));
        LengthB = D * D / 16 / F;
        u.Label7->setCaption(rf::fmt(LengthB, kCm));
    } else {
        // With the depth known, the same relation is solved for F, and then f/D = F/D; B 3.1 and D
        // 20 give F ≈ 8.06 cm and f/D ≈ 0.40.
        F = D * D / 16 / LengthB;
        u.Label1->setCaption(rf::fmt(F, kCm));
        fOverD = F / D;
        u.Label8->setCaption(rf::fmt(fOverD, kRatio));
    }
    // The construction table takes the trough of a run that came this far.
    tableF = F;
    tableB = LengthB;
    tableD = D;
    tableFOverD = fOverD;

    // The trough is made 1.3·λ long, about 15.96 cm at 2442 MHz, and this length enters the gain
    // as one side of the aperture.
    a = 1.3 * lamda;
    u.Label3->setCaption(rf::fmt(a, kCm));
    const double k = kfactor(fOverD);
    // Gain from the aperture a·D weighted by the efficiency k and divided by λ². The dBd figure is
    // 2.14 dB below dBi, the gain of a half-wave dipole.
    G = 4 * pi * a * D * k / (lamda * lamda);
    gainDbi = 10 * Log10V(G);
    gainDbd = gainDbi - 2.14;
    u.Label5->setCaption(rf::fmt(gainDbd, QStringLiteral("####0.0 dbd")));
    u.Label9->setCaption(rf::fmt(k, QStringLiteral("#0.00")));
    // The coefficient 2√F of y = 2·√(F·x) = 2√F·√x; F 8 cm gives 5.66.
    u.Label11->setCaption(rf::fmt(2 * std::sqrt(F), QStringLiteral("##0.00")));
    // H-plane beamwidth in degrees as 70·λ/D; 12.28 cm over 20 cm gives about 43.0.
    phiH = 70 * lamda / D;
    u.Label19->setCaption(rf::fmt(phiH, QStringLiteral("##0.0 μρς")));
}

void Form173::Command2_Click()
{
    Ui &u = ui_;
    // Blanks these eight results and returns focus to the frequency box for a new entry.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label7, u.Label8, u.Label9})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form173::Option1_Click()
{
    Ui &u = ui_;
    // Runs the calculation first, then shows the f/D box and the depth result, hiding the f/D
    // result and the depth box that share their frames.
    u.Command1->click();
    u.Text2->setVisible(true);
    u.Label7->setVisible(true);
    u.Label8->setVisible(false);
    u.Text5->setVisible(false);
}

void Form173::Option2_Click()
{
    Ui &u = ui_;
    // The reverse layout: the depth becomes the input and f/D becomes a result in Frame5.
    u.Command1->click();
    u.Text5->setVisible(true);
    u.Label8->setVisible(true);
    u.Label7->setVisible(false);
    u.Text2->setVisible(false);
}

void Form173::Label17_Click()
{
    // Fetches the balun page and writes this page's f into its frequency box before showing it; f
    // is whatever the last run read, even a refused one.
    auto &balun = rf::pages().get<Form173a>();
    balun.ui().Text1->setText(rf::numText(f));
    balun.show();
}

void Form173::mnuParaboliItem_Click()
{
    auto &table = rf::pages().get<Form201>();
    // The table gets the trough of the last run that passed the checks, with lengths times 10 to
    // give millimetres; before any such run all four values are 0.
    table.ui().Label39->setCaption(rf::numText(10 * tableF));
    table.ui().Label37->setCaption(rf::numText(10 * tableB));
    table.ui().Label38->setCaption(rf::numText(10 * tableD));
    table.ui().Label40->setCaption(rf::fmt(tableFOverD, QStringLiteral("####0.00")));
    table.show();
}

RF_REGISTER_PAGE(Form173);
