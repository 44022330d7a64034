#include "pages/coils/Form720.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/coils/Form13.h"
#include "pages/coils/solenoid_calc.h"
#include "platform/numbers.h"

RF_REGISTER_PAGE(Form720);

namespace {
// An entry box is green; a box that shows a result is locked and violet.
const QColor kEntryColour(128, 255, 128);
const QColor kResultColour(255, 192, 255);

void setEntry(rf::TextBox *box, bool entry)
{
    box->setLocked(!entry);
    box->setBackColor(entry ? kEntryColour : kResultColour);
}

// Length of wire in m for N turns of a helix of circumference 3.14·d cm and
// pitch p·dσ/10 cm (dσ in mm).
double wireLength(double former, int pitch, double wire, double turns)
{
    const double circumference = 3.14 * former;
    const double step = pitch * wire / 10;
    return solenoid::Root(circumference * circumference + step * step) * turns / 100;
}
} // namespace

void Form720::build(rf::Form &frm)
{
    frm.setCaption(QStringLiteral("5.2  ΥΠΟΛΟΓΙΣΜΟΣ ΣΩΛΗΝΟΕΙΔΟΥΣ ΠΗΝΙΟΥ ΑΕΡΟΣ"));
    frm.setClientSize(10620, 8805);
    frm.setBackColor(QColor(192, 255, 192));
    addFileMenu();
    addHelpMenu();

    ui_.Image1 = frm.image(QStringLiteral("Image1"), 4560, 600, 4800, 3000, QStringLiteral("Form720_Image1.svg"));

    // The ruled table: outer frame, the rule under the top row, the divider
    // between the choices and the rows, and the rules between the rows.
    frm.line(QStringLiteral("Line1"), 2400, 3840, 12360, 3840);
    frm.line(QStringLiteral("Line2"), 2400, 9960, 12360, 9960);
    frm.line(QStringLiteral("Line3"), 2400, 3840, 2400, 9960);
    frm.line(QStringLiteral("Line4"), 12360, 3840, 12360, 9960);
    frm.line(QStringLiteral("Line5"), 2400, 4320, 12360, 4320);
    frm.line(QStringLiteral("Line6"), 4680, 3840, 4680, 9960);
    const double rules[] = {5160, 5880, 6720, 7560, 8520, 9240};
    int n = 7;
    for (double y : rules)
        frm.line(QStringLiteral("Line%1").arg(n++), 4680, y, 12360, y);

    ui_.Command2 = frm.button(QStringLiteral("Command2"), 4680, 3840, 3975, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ ΔΕΔΟΜΕΝΩΝ"));
    ui_.Command1 = frm.button(QStringLiteral("Command1"), 8640, 3840, 3735, 495, QStringLiteral("YΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command1->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο ή Enter"));
    const QColor violet(255, 128, 255);
    ui_.Command1->setBackColor(violet);

    // Left column: what the user knows, each choice level with its row.
    rf::Label *heading = frm.label(QStringLiteral("Label9"), 2520, 3960, 2040, 285, QStringLiteral("ΤΙ  ΓΝΩΡΙΖΕΤE ;"));
    heading->setAlignment(rf::Label::Center);
    heading->setFontBold(true);
    ui_.Frame1 = frm.frame(QStringLiteral("Frame1"), 2520, 4380, 2040, 5460, QString());
    ui_.Frame1->setToolTip(
        QStringLiteral("Σημαδεψτε τι γνωριζετε ( επιλεγονται μονο  1 ή  2 απο τις 3 επιλογες )"));
    ui_.Option1 = frm.option(QStringLiteral("Option1"), 480, 180, 1440, 285, QStringLiteral("===>>"), false, ui_.Frame1);
    ui_.Option1->setToolTip(
        QStringLiteral("Σημαδεψτε εδω αν γνωριζετει τις σπειρες Ν και θελετε να υπολογισετε τα μΗ"));
    ui_.Check1 = frm.check(QStringLiteral("Check1"), 480, 1800, 1440, 285, QStringLiteral("===>>"), 0, ui_.Frame1);
    ui_.Check1->setToolTip(QStringLiteral(
        "Σημαδεψτε εδω αν γνωριζετε το μηκος του πηνιου σε cm. Αν δεν το γνωριζετε ξεσημαδεψτετο "));
    ui_.Option2 = frm.option(QStringLiteral("Option2"), 480, 4380, 1440, 285, QStringLiteral("===>>"), false, ui_.Frame1);
    ui_.Option2->setToolTip(
        QStringLiteral("Σημαδεψτε εδω αν γνωριζετε τα μΗ του πηνιου και θελετε να βρειτε τις σπειρες του Ν"));

    // Right part: one row per quantity, caption then box.
    const double captionX = 4800, boxX = 9960, captionW = 5040, boxW = 2175;
    frm.label(QStringLiteral("Label1"), captionX, 4590, captionW, 285, QStringLiteral("Αριθμος Σπειρων :Ν ="));
    ui_.Text1 = frm.textBox(QStringLiteral("Text1"), boxX, 4545, boxW, 330);
    frm.label(QStringLiteral("Label2"), captionX, 5370, captionW, 285,
              QStringLiteral("Διαμετρος στελεχους πηνιου σε (cm) :dπ="));
    ui_.Text2 = frm.textBox(QStringLiteral("Text2"), boxX, 5325, boxW, 330);
    frm.label(QStringLiteral("Label3"), captionX, 6150, captionW, 285, QStringLiteral("Μηκος πηνιου σε (cm) : ="));
    ui_.Text3 = frm.textBox(QStringLiteral("Text3"), boxX, 6105, boxW, 330);
    frm.label(QStringLiteral("Label4"), captionX, 6990, captionW, 285,
              QStringLiteral("Διαμετρος συρματος πηνιου σε (mm) : dσ="));
    ui_.Text4 = frm.textBox(QStringLiteral("Text4"), boxX, 6945, boxW, 330);

    ui_.Label6 = frm.label(QStringLiteral("Label6"), captionX, 7680, captionW, 285,
                           QStringLiteral("Τυλιγμα με κολλητες τις σπειρες ( Χαμηλο Q)"));
    ui_.Label7 = frm.label(QStringLiteral("Label7"), captionX, 8100, captionW, 285,
                           QStringLiteral("Τυλιγμα  σπειρα παρα σπειρα (Υψηλο  Q)"));
    ui_.Frame2 = frm.frame(QStringLiteral("Frame2"), boxX, 7575, boxW, 915, QString());
    ui_.Option3 = frm.option(QStringLiteral("Option3"), 240, 120, 1680, 285, QStringLiteral("p=1"), false, ui_.Frame2);
    ui_.Option3->setToolTip(QStringLiteral("Επιλεξτε εδω αν ειναι το τυλιγμα με κολλητες τις σπειρες"));
    ui_.Option4 = frm.option(QStringLiteral("Option4"), 240, 525, 1680, 285, QStringLiteral("p=2"), false, ui_.Frame2);
    ui_.Option4->setToolTip(QStringLiteral("Επιλεξτε εδω αν το τυλιγμα εινιαι σπειρα παρα σπειρα"));

    frm.label(QStringLiteral("Label5"), captionX, 8760, captionW, 285,
              QStringLiteral("Συντελεστης Aυτεπαγωγης σε (μΗ) :  L="));
    ui_.Text5 = frm.textBox(QStringLiteral("Text5"), boxX, 8715, boxW, 330);
    frm.label(QStringLiteral("Label8"), captionX, 9480, captionW, 285, QStringLiteral("Mηκος συρματος πηνιου σε  (m) ="));
    ui_.Label10 = frm.label(QStringLiteral("Label10"), boxX, 9435, boxW, 330, QStringLiteral("Label10"));
    ui_.Label10->setBackColor(violet);
    ui_.Label10->setBorder(true);

    for (rf::TextBox *box : {ui_.Text1, ui_.Text2, ui_.Text3, ui_.Text4, ui_.Text5})
        box->setBackColor(kEntryColour);

    ui_.Option1->Click = [this] { Option1_Click(); };
    ui_.Option2->Click = [this] { Option2_Click(); };
    ui_.Check1->Click = [this] { Check1_Click(); };
    ui_.Option3->Click = [this] { Option3_Click(); };
    ui_.Option4->Click = [this] { Option4_Click(); };
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
    ui_.Image1->Click = [this] { Image1_Click(); };
}

// Start-up: the example coil of 10 turns on a 5 cm former, 2 cm long, of
// 1 mm wire, computed from its turns.
void Form720::Form_Load()
{
    N = 10;
    d = 5;
    l = 2;
    ds = 1;
    L = 15;
    ui_.Text1->setText(rf::numText(N));
    ui_.Text2->setText(rf::numText(d));
    ui_.Text3->setText(rf::numText(l));
    ui_.Text4->setText(rf::numText(ds));
    ui_.Text5->setText(rf::numText(L));
    ui_.Option1->setValue(true);
    ui_.Check1->setValue(1);
    ui_.Option3->setValue(true);
    ui_.Command1->click();
}

void Form720::Form_Activate()
{
    ui_.Command1->click();
    if (isLoaded())
        ui_.Text2->setFocus(Qt::OtherFocusReason);
}

void Form720::Option1_Click()
{
    setEntry(ui_.Text1, true);
    setEntry(ui_.Text5, false);
}

void Form720::Option2_Click()
{
    setEntry(ui_.Text1, false);
    setEntry(ui_.Text5, true);
}

void Form720::Check1_Click()
{
    setEntry(ui_.Text3, ui_.Check1->value() == 1);
    updatePitchRow();
}

// The pitch matters only when the length follows from it: its row is hidden
// while the turns and the length are both given.
void Form720::updatePitchRow()
{
    const int lengthKnown = ui_.Check1->value();
    if (lengthKnown == 1 && ui_.Option1->value()) {
        ui_.Label6->setVisible(false);
        ui_.Label7->setVisible(false);
        ui_.Frame2->setVisible(false);
    }
    if (lengthKnown == 0) {
        ui_.Label6->setVisible(true);
        ui_.Label7->setVisible(true);
        ui_.Frame2->setVisible(true);
    }
}

void Form720::Option3_Click() { ui_.Command1->click(); }
void Form720::Option4_Click() { ui_.Command1->click(); }

void Form720::Command1_Click()
{
    updatePitchRow();
    if (ui_.Option3->value())
        Pitch = 1;
    if (ui_.Option4->value())
        Pitch = 2;
    if (ui_.Option1->value())
        turnsKnown();
    else if (ui_.Option2->value())
        inductanceKnown();
}

// Inductance from the turns, by Wheeler's single-layer formula in
// centimetres: L = (D'·N)² / (101.6·l' + 45.72·D') µH.
void Form720::turnsKnown()
{
    N = rf::val(ui_.Text1->text());
    d = rf::val(ui_.Text2->text());
    ds = rf::val(ui_.Text4->text());
    if (N <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε σπειρες πηνιου N > 0 "));
    if (d <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρο πηνιου dp  > 0 "));
    if (ds <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρος συρματος ds > 0 "));
    Dm = d + ds / 10;
    if (ui_.Check1->value() == 1) {
        l = rf::val(ui_.Text3->text());
        if (l <= 0)
            return rf::inputMessage(QStringLiteral(" Δωστε μηκος πηνιου > 0 "));
        le = l - ds / 10;   // centre of the first turn to centre of the last
    } else {
        le = Pitch * N * ds / 10;
        l = (Pitch * N + 1) * ds * 0.1;
        ui_.Text3->setText(rf::fmt(l, QStringLiteral("####0.000 cm")));
    }
    L = solenoid::Ratio((Dm * N) * (Dm * N), 101.6 * le + 45.72 * Dm);
    lw = wireLength(d, Pitch, ds, N);
    ui_.Text5->setText(rf::fmt(L, QStringLiteral("####0.000 μΗ")));
    ui_.Label10->setCaption(rf::fmt(lw, QStringLiteral("####0.000 m")));
}

// Turns from the inductance, by the same formula solved for N.
void Form720::inductanceKnown()
{
    d = rf::val(ui_.Text2->text());
    ds = rf::val(ui_.Text4->text());
    L = rf::val(ui_.Text5->text());
    if (d <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρο πηνιου dp  > 0 "));
    if (ds <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε διαμετρος συρματος ds > 0 "));
    if (L <= 0)
        return rf::inputMessage(QStringLiteral(" Δωστε αυτεπαγωγη πηνιου L > 0 "));
    Dm = d + ds / 10;
    if (ui_.Check1->value() == 1) {
        l = rf::val(ui_.Text3->text());
        if (l <= 0)
            return rf::inputMessage(QStringLiteral(" Δωστε μηκος πηνιου > 0 "));
        le = l - ds / 10;
        N = solenoid::Ratio(solenoid::Root((45.72 * Dm + 101.6 * le) * L), Dm);
        // The length shown is that of the turns found, wound at the pitch.
        l = (Pitch * N + 1) * ds * 0.1;
        lw = wireLength(d, Pitch, ds, N);
    } else {
        // With l' = p·N·dσ/10 the formula is a quadratic in N:
        // D'²·N² − 10.16·L·p·dσ·N − 45.72·L·D' = 0. The former diameter is
        // replaced by the mean one, which the wire length and the Q hand-off
        // then use.
        d = d + ds / 10;
        const double a = Dm * Dm;
        const double b = -10.16 * L * Pitch * ds;
        const double c = -45.72 * L * Dm;
        const double discriminant = b * b - 4 * a * c;
        if (discriminant >= 0) {
            N = solenoid::Ratio(-b + solenoid::Root(discriminant), 2 * a);
            l = (Pitch * N + 1) * ds * 0.1;
            lw = wireLength(d, Pitch, ds, N);
        } else {
            // Not reachable with the checked inputs (a > 0, c < 0); the
            // previous results are shown again.
            rf::inputMessage(QStringLiteral("Μη αποδεκτο αποτελεσμα , Αλλαξε την τελευταια εισαγωγη"),
                             QStringLiteral("ΠΡΟΣΟΧΗ Δ<0"));
        }
    }
    ui_.Text1->setText(rf::fmt(N, QStringLiteral("####0.00 σπειρες")));
    ui_.Text3->setText(rf::fmt(l, QStringLiteral("####0.000 cm")));
    ui_.Label10->setCaption(rf::fmt(lw, QStringLiteral("####0.000 m")));
}

void Form720::Command2_Click() { ui_.Label10->setCaption(QString()); }

// Hands the coil of the last calculation to the Q page.
void Form720::Image1_Click()
{
    auto &q = rf::pages().get<Form13>();
    q.ui().Label1->setCaption(rf::numText(L));
    q.ui().Label10->setCaption(rf::numText(d));
    q.ui().Label11->setCaption(rf::numText(ds));
    q.ui().Label12->setCaption(rf::numText(N));
    q.ui().Label13->setCaption(rf::numText(Pitch));
    q.load();
    q.show();
}
