/*
 * Builds and runs the Bazooka dipole page. build places the two inputs, the three options, the
 * result label and three drawing frames stacked on one rectangle, and the option handlers keep
 * exactly one of those frames visible. Form_Load resets both inputs, selects Option1 and presses
 * Command1, so the page opens with results already shown. Command1_Click reads both text boxes and
 * refuses a non-positive first value or a second value outside (0, 0.95]. It then takes every
 * length from bazookaDipole and writes them as one multi-line caption. Command2_Click blanks only
 * that caption.
 */
#include "pages/dipoles/Form33.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"

void Form33::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.7  Διπολο λ/2  χαμηλου θορυβου με ομοαξονικη γραμμη (Κεραια Bazooka)"));
    // The width 15240 fits the left column, whose drawings start at dl = 5160, plus the drawing
    // width of 9960: 5160 + 9960 = 15120, leaving 120 on the right.
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // ---- inputs, options, results and buttons (tab order: Text1, Text2,
    // Command1, Command2, then the options) ----------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 120, 4920, 1740, QStringLiteral("Διδονται"));
    // Frame3 and Frame4 are children of Frame2, so their coordinates are relative to it. The text
    // boxes are likewise placed relative to their own frames.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 240, 4680, 660, QStringLiteral("Συχνοτητα f((MHZ) ="), u.Frame2);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 120, 270, 2400, 315, QString(), u.Frame3);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 960, 4680, 660, QStringLiteral("Συντελεστης βραχυνσης  RG ="),
                          u.Frame2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 120, 270, 2400, 315, QString(), u.Frame4);

    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, 1980, 4920, 5160, QStringLiteral("Μορφη κεραιας"));
    // The buttons sit at y 4560 inside Frame5, just below Label1, which spans y 1320 to 4380.
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 4560, 2100, 495, QStringLiteral("Υπολογισμος"), u.Frame5);
    u.Command2 = form.button(QStringLiteral("Command2"), 2580, 4560, 2100, 495, QStringLiteral("Καθαρισμος"), u.Frame5);
    // All three options start unselected; Form_Load is what selects Option1.
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 300, 3600, 285, QStringLiteral("Μονο Bazooka"), false, u.Frame5);
    u.Option2 = form.option(QStringLiteral("Option2"), 240, 600, 3600, 285, QStringLiteral("Διπλο Bazooka"), false, u.Frame5);
    u.Option3 = form.option(QStringLiteral("Option3"), 240, 900, 3600, 285, QStringLiteral("Τριπλό Bazooka"), false, u.Frame5);
    u.Label1 = form.label(QStringLiteral("Label1"), 120, 1320, 4680, 3060, QString(), u.Frame5);
    u.Label1->setBorder(true);
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(rf::bgr(0x800000));

    u.Label5 = form.label(QStringLiteral("Label5"), 120, 7320, 4920, 1080,
                          QStringLiteral("ΠΡΟΣΟΧΗ :Η τελεια στο δεκαδικο αριθμο διαβαζετε σαν κομμα           π.χ  λ "
                                         "=42.254 m διαβαζετε        σαν          λ = 42,254m "));
    u.Label5->setFontBold(true);
    u.Label5->setForeColor(rf::bgr(0x0000C0));

    // ---- the three drawings, in one place --------------------------------------------------------
    const double dl = 5160, dt = 120, dw = 9960, dh = 5760;
    // Frame1, Frame8 and Frame10 take the same rectangle (dl, dt, dw, dh), so they overlap and
    // only the option handlers decide which one shows.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), dl, dt, dw, dh, QStringLiteral("Ευρυζωνο ελαφρυ διπολο με μονό Bazooka"));
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 300, dw - 240, dh - 420, QStringLiteral("Form33_Image1.svg"),
                          u.Frame1);

    u.Frame8 = form.frame(QStringLiteral("Frame8"), dl, dt, dw, dh, QStringLiteral("Διπλο Bazooka"));
    // Frame8 is split in halves. With dw = 9960, Frame6 runs from 120 to 4920 and Frame7 from 5040
    // to 9840, leaving 120 between them and 120 at the right edge.
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 120, 240, dw / 2 - 180, dh - 360, QStringLiteral("Λυση 2"), u.Frame8);
    u.Image2 = form.image(QStringLiteral("Image2"), 120, 270, dw / 2 - 420, dh - 750, QStringLiteral("Form33_Image2.svg"),
                          u.Frame6);
    u.Frame7 = form.frame(QStringLiteral("Frame7"), dw / 2 + 60, 240, dw / 2 - 180, dh - 360, QStringLiteral("Λυση 3"),
                          u.Frame8);
    u.Image3 = form.image(QStringLiteral("Image3"), 120, 270, dw / 2 - 420, dh - 750, QStringLiteral("Form33_Image3.svg"),
                          u.Frame7);

    u.Frame10 = form.frame(QStringLiteral("Frame10"), dl, dt, dw, dh, QStringLiteral("Τριπλο Bazooka"));
    // Image4 takes the left 6840 of Frame10, and Label4 fills the rest from 7080, dw - 7200 = 2760
    // wide.
    u.Image4 = form.image(QStringLiteral("Image4"), 120, 300, 6840, dh - 420, QStringLiteral("Form33_Image4.svg"),
                          u.Frame10);
    u.Label4 = form.label(QStringLiteral("Label4"), 7080, 360, dw - 7200, dh - 540,
                          QStringLiteral("Για καλύτερη απόδοση και χαμηλότερα στάσιμα από το διπλό Bazooka, "
                                         "προτείνεται ένα τρίτο τμήμα ομοαξονικού C = λ/4 * vf στο σημείο "
                                         "τροφοδοσίας, κατά μήκος της γραμμής μεταφοράς."),
                          u.Frame10);
    u.Label4->setBorder(true);

    // ---- always visible: advantages, single against double, the third section ------------------
    u.Label2 = form.label(
        QStringLiteral("Label2"), dl, 6000, 4080, 3960,
        QStringLiteral("Πλεονεκτήματα σε σχέση με το απλό δίπολο:") + CrLf() +
            QStringLiteral("- Μεγαλύτερο εύρος λειτουργίας.") + CrLf() +
            QStringLiteral("- Χαμηλότερος θόρυβος λήψης.") + CrLf() +
            QStringLiteral("- Ίδια απολαβή με το απλό δίπολο λ/2.") + CrLf() +
            QStringLiteral("- Τα στάσιμα ρυθμίζονται διπλώνοντας προς τα πίσω το άκρο του σκέλους E "
                           "και, αν χρειαστεί, επιμηκύνοντας το σκέλος D.") +
            CrLf() + QStringLiteral("- Τα κομμάτια D μπορεί να είναι από οποιονδήποτε αγωγό.") + CrLf() +
            QStringLiteral("- Μπορεί να χρησιμοποιηθεί και καλώδιο RG213.") + CrLf() +
            QStringLiteral("- Στήνεται και σαν ανεστραμμένο V."));
    // Label2, Frame9 and Image5 sit below the drawings at y 6000 and are never hidden by the
    // options.
    u.Label2->setBorder(true);

    // Frame9 starts 120 after Label2 ends (dl + 4080 + 120). Image5 starts 120 after Frame9 ends
    // (dl + 4200 + 3360 + 120 = dl + 7680) and, 2280 wide, ends exactly at dl + 9960.
    u.Frame9 = form.frame(QStringLiteral("Frame9"), dl + 4200, 6000, 3360, 3960, QStringLiteral("Διπολο με μονό Bazooka"));
    u.Label3 = form.label(QStringLiteral("Label3"), 120, 300, 3120, 3540,
                          QStringLiteral("Είναι ελαφρύτερο και φθηνότερο από το διπλό Bazooka, αφού μόνο το ένα "
                                         "σκέλος έχει τμήμα ομοαξονικού C = λ/4 * vf. Το διπλό Bazooka, με το "
                                         "κεντρικό τμήμα B = λ/2 * vf, είναι συμμετρικό και έχει λίγο μεγαλύτερο "
                                         "εύρος λειτουργίας, αλλά είναι βαρύτερο και θέλει διπλάσιο καλώδιο."),
                          u.Frame9);

    u.Image5 = form.image(QStringLiteral("Image5"), dl + 7680, 6000, 2280, 3960, QStringLiteral("Form33_Image5.svg"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
}

void Form33::Form_Load()
{
    // These values are restored on every load, replacing whatever was entered on an earlier visit.
    f = 7.1;
    vf = 0.66;
    // The text boxes must hold the values before the click below, because Command1_Click reads its
    // inputs back from the text, not from f and vf.
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(vf));
    ui_.Option1->setValue(true);   // its Click shows the single Bazooka
    // Pressing Command1 here runs the same checks and calculation as a user click, so the first
    // view already shows results.
    ui_.Command1->click();
}

void Form33::Command1_Click()
{
    Ui &u = ui_;
    // Whatever rf::val returns is stored in f and vf before the checks. A refused entry therefore
    // still replaces the previous inputs, while lambda and A to E keep the last accepted results.
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    if (f <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 "));
        return;
    }
    // The second value must lie in (0, 0.95]: 0.66 passes, while 0 and 0.96 are both refused with
    // the message.
    if (vf <= 0 || vf > 0.95) {
        rf::inputMessage(QStringLiteral(" Δωστε τον συντελεστη ταχύτητας του καλωδιου vf >0 και <= 0.95 "));
        return;
    }
    // All six stored results are copied from one struct, so they always come from the same
    // accepted pair of inputs.
    const dipoles::BazookaDipole b = dipoles::bazookaDipole(f, vf);
    lambda = b.lambda;
    A = b.A;
    B = b.B;
    C = b.C;
    D = b.D;
    E = b.E;
    const QString m = QStringLiteral("######0.### m");
    // f is echoed from the parsed number, not from the typed text. A blank line separates λ and
    // its fractions from A to E.
    u.Label1->setCaption(QStringLiteral("  Συχνοτητα        f = ") + rf::numText(f) + QStringLiteral(" MHz.") + CrLf() +
                         QStringLiteral("   Μηκος κύματος λ = ") + rf::fmt(lambda, m) + CrLf() +
                         QStringLiteral("   Μηκος λ/2 = ") + rf::fmt(lambda / 2, m) + CrLf() +
                         QStringLiteral("   Μηκος λ/4 = ") + rf::fmt(lambda / 4, m) + CrLf() + CrLf() +
                         QStringLiteral("   Μηκος Α = ") + rf::fmt(A, m) + CrLf() +
                         QStringLiteral("   Μηκος B = ") + rf::fmt(B, m) + CrLf() +
                         QStringLiteral("   Μηκος C = ") + rf::fmt(C, m) + CrLf() +
                         QStringLiteral("   Μηκος D = ") + rf::fmt(D, m) + CrLf() +
                         QStringLiteral("   Μηκος E = ") + rf::fmt(E, m));
}

// Only the result text is blanked; the inputs, the chosen option, the drawing and the stored
// lengths all stay.
void Form33::Command2_Click() { ui_.Label1->setCaption(QString()); }

void Form33::Option1_Click()
{
    // Each option handler shows its own frame and hides the other two. Because the frames overlap,
    // one drawing is visible after any click.
    ui_.Frame1->setVisibleFlag(true);
    ui_.Frame8->setVisibleFlag(false);
    ui_.Frame10->setVisibleFlag(false);
}

void Form33::Option2_Click()
{
    ui_.Frame8->setVisibleFlag(true);
    ui_.Frame1->setVisibleFlag(false);
    ui_.Frame10->setVisibleFlag(false);
}

void Form33::Option3_Click()
{
    ui_.Frame10->setVisibleFlag(true);
    ui_.Frame1->setVisibleFlag(false);
    ui_.Frame8->setVisibleFlag(false);
}

RF_REGISTER_PAGE(Form33);
