/*
 * Builds the wide-band tuner page: drawings and result frames for a dipole and a monopole along
 * the top, then the explanation, a note and the motor-control drawing, and at bottom right the
 * frequency input, the range and the buttons. Three helpers in form601 lay out a repeated result
 * frame, the two-line capacitor frame and the motor's letters over a drawing. Form_Load only fills
 * the frequency box; Command1_Click reads and checks it and fills all ten result labels;
 * Command2_Click empties them.
 */
#include "pages/circuits/Form601.h"

#include "pages/circuits/circuit_parts.h"
#include "platform/numbers.h"

namespace form601 {

// A result label in its own captioned frame (the heights and leg lengths).
rf::Label *framedResult(rf::Form &fm, QWidget *in, const QString &frameName, const QString &caption,
                        const QString &labelName, double l, double t, double w)
{
    // The label is inset 240 on each side of the frame, hence w - 480.
    rf::Frame *frame = fm.frame(frameName, l, t, w, 720, caption, in);
    return circuits::resultLabel(fm, labelName, 240, 300, w - 480, 315, frame);
}

// The capacitor frame: Cmax on its first line, Cmax per metre of λ on the second.
void capacitorFrame(rf::Form &fm, QWidget *in, const QString &frameName, const QString &caption, const QString &prefixName,
                    rf::Label *&value, const QString &valueName, rf::Label *&perMetre, const QString &perMetreName,
                    double l, double t, double w)
{
    // Taller than the result frame to hold two lines: value on the first, the "Cmax=" prefix and
    // perMetre on the second, perMetre ending 240 from the right edge like value. Both labels
    // reach the caller through the reference parameters.
    rf::Frame *frame = fm.frame(frameName, l, t, w, 1080, caption, in);
    value = circuits::resultLabel(fm, valueName, 240, 300, w - 480, 315, frame);
    fm.label(prefixName, 240, 690, 720, 285, QStringLiteral("Cmax="), frame);
    perMetre = circuits::resultLabel(fm, perMetreName, 960, 660, w - 1200, 315, frame);
}

// The motor's letters on a drawing.
void motorLetters(rf::Form &fm, QWidget *in, int firstLabel, double x, double y)
{
    // M is centred at (x, y) with + 420 to its left and - 420 to its right; dy keeps all three on
    // one line. Names run Label<firstLabel> to Label<firstLabel+2>, so the dipole gets Label6 to
    // Label8.
    const char *letters[] = {"M", "+", "-"};
    const double dx[] = {0, -420, 420}, dy[] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        rf::Label *l = fm.label(QStringLiteral("Label%1").arg(firstLabel + i), x + dx[i], y + dy[i], 300, 300,
                                QString::fromUtf8(letters[i]), in);
        l->setFontBold(true);
        l->setTransparent(true);
        l->setAlignment(rf::Label::Center);
    }
}

} // namespace form601

void Form601::build(rf::Form &fm)
{
    using namespace form601;
    fm.setCaption(QStringLiteral(
        "16.1  Το απλουστερο Tuner για να συντoνισετε μια κεραια σε ευρεια περιοχη συχνοτητων    +/- 7.5% f"));
    fm.setClientSize(15360, 10080);
    addFileMenu();

    // ---- 1. the dipole ------------------------------------------------------------------
    rf::Frame *dipole = fm.frame(QStringLiteral("Frame1"), 120, 120, 7500, 5520, QStringLiteral("1.  Διπολo"));
    fm.image(QStringLiteral("Image1"), 120, 300, 4200, 5040, QStringLiteral("Form601_Image1.svg"), dipole);
    motorLetters(fm, dipole, 6, 2070, 4200);
    // The two legs are equal, so Label10 and Label11 later get the same 82/f value.
    ui_.Label10 = framedResult(fm, dipole, QStringLiteral("Frame6"), QStringLiteral("Μηκος σκελους h(m) = 82/f"),
                               QStringLiteral("Label10"), 4440, 300, 2880);
    ui_.Label11 = framedResult(fm, dipole, QStringLiteral("Frame7"), QStringLiteral("Μηκος σκελους h(m) = 82/f"),
                               QStringLiteral("Label11"), 4440, 1140, 2880);
    capacitorFrame(fm, dipole, QStringLiteral("Frame8"), QStringLiteral("Πυκνωτης Cmax (pF)="), QStringLiteral("Label12"),
                   ui_.Label13, QStringLiteral("Label13"), ui_.Label14, QStringLiteral("Label14"), 4440, 1980, 2880);

    // ---- 2. the monopole ----------------------------------------------------------------
    rf::Frame *monopole = fm.frame(QStringLiteral("Frame2"), 7740, 120, 7500, 5520, QStringLiteral("2. Μονοπολο"));
    fm.image(QStringLiteral("Image2"), 120, 300, 4200, 5040, QStringLiteral("Form601_Image2.svg"), monopole);
    motorLetters(fm, monopole, 15, 2070, 4200);
    ui_.Label9 = framedResult(fm, monopole, QStringLiteral("Frame9"), QStringLiteral("Υψος μονοπολου h(m) = 82/f"),
                              QStringLiteral("Label9"), 4440, 300, 2880);
    // Here the value label is Label5 and the per-metre label Label4; Label3 is only the "Cmax="
    // prefix.
    capacitorFrame(fm, monopole, QStringLiteral("Frame10"), QStringLiteral("Πυκνωτης Cmax(pF)="), QStringLiteral("Label3"),
                   ui_.Label5, QStringLiteral("Label5"), ui_.Label4, QStringLiteral("Label4"), 4440, 1140, 2880);

    // ---- the explanation and the note, lower left ----------------------------------------
    const QString explanation = QStringLiteral(
        "Πως λειτουργει η διαταξη:\r\nΚοβουμε το καθε σκελος του διπολου ελαφρα μακρυτερο \r\n"
        "του λ/4 ,περιπου 15% του λ/4, οποτε εμφανιζει επαγωγικη \r\nαντιδραση γυρω στα 140Ω ,με την ρυθμιση "
        "του πυκνωτη \r\nαπλα αντισταθμιζουμε την επαγωγικη αντιδραση της \r\nκεραιας (δηλαδη  κανουμε "
        "συντονισμο) αυτο ειναι ολο.\r\n");
    ui_.Text2 = fm.multiLineText(QStringLiteral("Text2"), 120, 5760, 5160, 2520, explanation);
    ui_.Text2->setLocked(true);
    rf::Label *note = fm.label(QStringLiteral("Label1"), 120, 8400, 5160, 480,
                               QStringLiteral("Το προιον αυτο υπαρχει και στην αγορα τυπος : Heath SA-2550"));
    note->setWordWrap(true);

    // ---- 3. the motor control, bottom middle ---------------------------------------------
    rf::Frame *control = fm.frame(QStringLiteral("Frame3"), 5400, 5760, 4680, 3600,
                                  QStringLiteral("3.  Διαταξη ελεγχου ηλεκτροκινητηρα ΣΡ"));
    fm.image(QStringLiteral("Image3"), 120, 300, 4440, 3180, QStringLiteral("Form601_Image3.svg"), control);

    // ---- input, range and buttons, bottom right ------------------------------------------
    const circuits::FramedBox input =
        circuits::framedBox(fm, QStringLiteral("Frame4"), QStringLiteral("Mεση  συχνοτητα λειτουργιας f(MHZ) :"),
                            QStringLiteral("Text1"), 10200, 5760, 5040, 1080);
    // framedBox puts its box across the frame 420 above the bottom edge; it is narrowed and moved
    // to the first line so the "λ=" label and Label17 fit on the line below.
    input.box->setWidth(1800);
    input.box->moveTo(240, 300);
    fm.label(QStringLiteral("Label16"), 240, 720, 480, 285, QStringLiteral("λ="), input.frame);
    ui_.Text1 = input.box;
    ui_.Label17 = circuits::resultLabel(fm, QStringLiteral("Label17"), 720, 690, 1800, 315, input.frame);

    rf::Frame *range =
        fm.frame(QStringLiteral("Frame5"), 10200, 6960, 5040, 1080, QStringLiteral("Περιοχη λειτουργιας fmin/fmax ="));
    fm.label(QStringLiteral("Label18"), 240, 330, 720, 285, QStringLiteral("fmin="), range);
    ui_.Label19 = circuits::resultLabel(fm, QStringLiteral("Label19"), 960, 300, 1800, 315, range);
    fm.label(QStringLiteral("Label20"), 240, 690, 720, 285, QStringLiteral("fmax="), range);
    ui_.Label21 = circuits::resultLabel(fm, QStringLiteral("Label21"), 960, 660, 1800, 315, range);

    ui_.Command1 = fm.button(QStringLiteral("Command1"), 10200, 8280, 2400, 480, QStringLiteral("Yπολογισμος"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 12840, 8280, 2400, 480, QStringLiteral("Καθαρισμος"));
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

// Only the box is filled; every result label stays empty until Calculate is pressed.
void Form601::Form_Load() { ui_.Text1->setText(QStringLiteral("3.7")); }

void Form601::Command1_Click()
{
    f = rf::val(ui_.Text1->text());
    // On a non-positive frequency nothing below runs: every label keeps its caption and every
    // member but f keeps its earlier result.
    if (!circuits::frequencyOk(f))
        return;
    const QString mhz = QStringLiteral("####0.00 MHZ"), m = QStringLiteral("####0.00 m");
    const QString pf = QStringLiteral("####0.0 pF"), pfm = QStringLiteral("####0.0 pF/m");
    // ±7.5 % of the centre frequency, as in the page caption; for the default 3.7 MHz, fmin =
    // 3.4225 and fmax = 3.9775 MHz.
    fmin = 0.925 * f;
    ui_.Label19->setCaption(rf::fmt(fmin, mhz));
    fmax = 1.075 * f;
    ui_.Label21->setCaption(rf::fmt(fmax, mhz));
    // Free-space wavelength in m with f in MHz: 300/3.7 ≈ 81.08 m.
    lambda = 300 / f;
    ui_.Label17->setCaption(rf::fmt(lambda, m));
    // One value serves the dipole legs and the monopole height: 82/3.7 ≈ 22.16 m, a little over
    // λ/4 (20.27 m).
    h = 82 / f;
    for (rf::Label *l : {ui_.Label9, ui_.Label10, ui_.Label11})
        l->setCaption(rf::fmt(h, m));
    // Capacitance in pF whose reactance at f MHz is 80 Ω: 1/(2π·f·10⁶·80) F = 10⁶/(2π·f·80) pF. At
    // 3.7 MHz, 2π·3.7·80 ≈ 1859.9, so Cmax ≈ 537.7 pF.
    cMonopole = 1000000 / (circuits::kTwoPi * f * 80);
    ui_.Label5->setCaption(rf::fmt(cMonopole, pf));
    // Uses lambda from above, so it must follow that step; 537.7/81.08 ≈ 6.6 pF/m.
    cMonopolePerM = cMonopole / lambda;
    ui_.Label4->setCaption(rf::fmt(cMonopolePerM, pfm));
    // Same formula with 160 Ω, giving half the monopole's value: about 268.9 pF and 3.3 pF/m at
    // 3.7 MHz.
    cDipole = 1000000 / (circuits::kTwoPi * f * 160);
    ui_.Label13->setCaption(rf::fmt(cDipole, pf));
    cDipolePerM = cDipole / lambda;
    ui_.Label14->setCaption(rf::fmt(cDipolePerM, pfm));
}

void Form601::Command2_Click()
{
    // Exactly the ten labels Command1_Click fills; the input box and the stored members are left
    // as they are.
    for (rf::Label *l : {ui_.Label19, ui_.Label21, ui_.Label17, ui_.Label9, ui_.Label10, ui_.Label11, ui_.Label5,
                         ui_.Label4, ui_.Label13, ui_.Label14})
        l->setCaption(QString());
    ui_.Text1->setFocus();
}

RF_REGISTER_PAGE(Form601);
