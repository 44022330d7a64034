/*
 * Builds page 1.1.19, several dipoles in parallel on one cable, and computes their length. The
 * page holds a frequency box, two result frames, a tuning-order note, a caution, and a drawing of
 * five dipoles with balun, cable and transceiver. Text1_Change copies the typed frequency onto the
 * transceiver's display on every edit, before any check. Command1 checks the frequency through
 * dipoles::frequencyOk, then shows the end-to-end length from shared_feed::parallelDipoleLength
 * together with its half. Command2 empties the results and the display and returns focus to Text1.
 * The balun menu opens the Form6001 picture page.
 */
#include "pages/multiband_dipoles/Form115.h"

#include "lib/module1.h"
#include "pages/baluns_filters/Form6001.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/multiband_dipoles/shared_feed_dipoles_calc.h"
#include "platform/numbers.h"

namespace form115 {
// Each of the eight lines is padded with blanks to 42 characters and ended with CrLf(), and they
// are joined into one text. leftJustified does not cut a longer line, so such a line keeps its
// full length.
QString tuningNote()
{
    const char *lines[] = {
        "Ο συντονισμος των διπολων γινετε με την", "παρακατω σειρα :", "1) Συντονιζομε το κοντοτερο διπολο",
        "2)Το αμεσως μακρυτερο", "3) Το αμεσως πιο μακρυ κ.ο.κ", "ΣΗΜΕΙΩΣΗ: Συντονισμο διπολου εννοουμε",
        "τη ρυθμιση του μηκους ωστε τα στασιμα", "στην γεφυρα στασιμων να ειναι <1.5/1",
    };
    QString text;
    for (const char *l : lines)
        text += QString::fromUtf8(l).leftJustified(42) + CrLf();
    return text;
}
} // namespace form115

void Form115::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.19  Πολλα διπολα σε παραλληλη συνδεση με κοινη καθοδο"));
    form.setClientSize(15240, 8760);
    form.setBackColor(Qt::white);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); }, QStringLiteral("Υπολογισμος BalUn 1/1"),
                       false);

    Ui &u = ui_;
    // ---- the frequency, the two lengths, the buttons, the note, the caution ---------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4440, 3060, QStringLiteral("Συχνοτητα λειτουργιας  f (ΜΗΖ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 330, 1800, 315, QString(), u.Frame1);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 840, 4200, 900, QStringLiteral("Μηκος διπολου απο ακρη σε ακρη="),
                          u.Frame1);
    u.Label1 = dipoles::framedValue(form, QStringLiteral("Label1"), u.Frame3);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 1920, 4200, 900, QStringLiteral("Μήκος απο ακρη μεχρι την μεση ="),
                          u.Frame1);
    u.Label15 = dipoles::framedValue(form, QStringLiteral("Label15"), u.Frame2);
    u.Label1->setBackColor(Qt::white);
    u.Label15->setBackColor(Qt::white);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 3360, 2100, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2460, 3360, 2100, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Text2 = form.multiLineText(QStringLiteral("Text2"), 120, 4080, 4440, 2160, form115::tuningNote());
    u.Text2->setBackColor(Qt::white);
    u.Label2 = form.label(QStringLiteral("Label2"), 120, 6420, 4440, 2220,
                          QStringLiteral("ΠΡΟΣΟΧΗ:Δεν πρεπει να παραλληλιζομε διπολα που να εχουν συχνοτητα λειτουργιας "
                                         "3/1 γιατι η αντισταση  εισοδου πεφτει στο μισο του 50Ω και τα στασιμα στην  3 "
                                         "πλασια συχνοτητα ειναι μαγαλυτερα απο 2/1 .π.χ αν εχετε διπολο για τα 7ΜΗΖ δεν "
                                         "πρεπει να παραλληλισετε διπολο για τα 21 ΜΗΖ"));
    u.Label2->setForeColor(rf::bgr(0x0000C0));
    u.Label2->setFontBold(true);

    // ---- five dipoles, longest on top, each split by its centre insulator ----------------
    using dipoles::caption;
    using dipoles::kRope;
    dipoles::Sketch s(form);
    // Dipole i lies at y = 1320 + 600·i with half-length 4080 − 600·i. For i = 4 that gives y =
    // 3720 and half = 1680, so the bottom dipole spans 7320 to 10680.
    const double cx = 9000, topY = 1320, pitch = 600, halfLongest = 4080, step = 600;
    // These three arrays run in parallel. The top, longest dipole is labelled the 5th tuning and
    // the bottom, shortest one the 1st, matching the note's order.
    rf::Label **order[] = {&u.Label13, &u.Label12, &u.Label11, &u.Label6, &u.Label3};
    const char *orderNames[] = {"Label13", "Label12", "Label11", "Label6", "Label3"};
    const char *orderTexts[] = {"5ος συντονισμος", "4ος συντονισμος", "3ος συντονισμος", "2ος συντονισμος",
                                "1ος συντονισμος"};
    for (int i = 0; i < 5; ++i) {
        const double y = topY + pitch * i, half = halfLongest - step * i;
        // Each half stops 150 short of the centre, leaving the gap where the insulator is drawn
        // and the feed wires run.
        s.line(cx - half, y, cx - 150, y, Qt::black, 2);
        s.line(cx + 150, y, cx + half, y, Qt::black, 2);
        s.insulator(cx, y);
        *order[i] = caption(form, QString::fromUtf8(orderNames[i]), cx + half + 120, y - 150, 1680,
                            QString::fromUtf8(orderTexts[i]));
    }
    // The two feed wires joining every dipole's halves at the centre.
    const double bottomY = topY + pitch * 4;
    s.line(cx - 150, topY, cx - 150, bottomY + 480, Qt::black, 2);
    s.line(cx + 150, topY, cx + 150, bottomY + 480, Qt::black, 2);
    // Insulating rods across the wires, left and right of the centre.
    for (double x : {cx - 1200, cx + 1200})
        s.line(x, topY - 120, x, bottomY + 120, kRope, 4);
    u.Label10 = caption(form, QStringLiteral("Label10"), cx + 240, topY - 480, 1320, QStringLiteral("Μονωτηρας"));
    u.Label8 = caption(form, QStringLiteral("Label8"), cx - halfLongest, topY - 480, 2040,
                       QStringLiteral("αγωγοι = 2,5 mm^2"));

    // The balun box, the cable, the transceiver with the frequency on its display.
    const double balunTop = bottomY + 480;
    // The box is 1440 × 600, centred on the feed. Label5 is inset 15 on each side and transparent,
    // so the box colour shows through it.
    u.Shape6 = s.box(cx - 720, balunTop, 1440, 600, QColor(0xFF, 0xFF, 0xC0));
    u.Label5 = dipoles::boldLabel(form, QStringLiteral("Label5"), cx - 705, balunTop + 150, 1410, 300,
                                  QStringLiteral("BalUn 1/1"), rf::bgr(0xC00000));
    u.Label5->setTransparent(true);
    u.Label5->setCursor(Qt::PointingHandCursor);
    u.Label5->setToolTip(QStringLiteral("Η διαταξη πεζει και χωρις BalUn αν ομωςειστε μερακληδες πατειστε εδω για να "
                                        "υπολογισετε ενα BalUn 1/1"));
    // The cable runs from the bottom of the balun box at 4800 down to 7320, where the transceiver
    // picture begins.
    const double cableTop = balunTop + 600, cableBottom = 7320;
    s.line(cx - 30, cableTop, cx - 30, cableBottom, Qt::black, 2);
    s.line(cx + 30, cableTop, cx + 30, cableBottom, Qt::black, 2);
    s.insulator(cx, cableTop + 480);
    u.Label7 = caption(form, QStringLiteral("Label7"), cx + 240, cableTop + 720, 1800, QStringLiteral("Καλωδιο Ζο=50Ω"));
    u.Image1 = form.image(QStringLiteral("Image1"), cx - 900, cableBottom, 1800, 1008, QStringLiteral("Transceiver.svg"));
    // The display of the picture: 58 × 16 of its 100 × 56 units, from (6, 6).
    u.Label14 = form.label(QStringLiteral("Label14"), cx - 900 + 108, cableBottom + 108, 1044, 288, QString());
    u.Label14->setTransparent(true);
    u.Label14->setForeColor(QColor(0x60, 0xFF, 0x60));
    u.Label14->setFontBold(true);
    u.Label14->setAlignment(rf::Label::Center);

    // Advice beside the drawing.
    u.Label4 = form.label(QStringLiteral("Label4"), 10440, 4320, 4680, 900,
                          QStringLiteral("Η αποσταση μεταξυ των καλωδιων να ειναι  τουλαχιστον 10cm για να μην υπαρχει "
                                         "επηρεασμος μεταξυ των διπολων τις βροχερες ημερες"));
    u.Label9 = form.label(QStringLiteral("Label9"), 4920, 4320, 3000, 900,
                          QStringLiteral("Μονωτικοι ραβδοι απο ξυλο  ή PVC .Η αποσταση μεταξυ τους  να ειναι καθε 30cm "
                                         "περιπου"));
    u.Label9->setForeColor(kRope);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Text1->Change = [this] { Text1_Change(); };
    u.Label5->Click = [this] { Label5_Click(); };
}

void Form115::Form_Load()
{
    f = 3.75;
    ui_.Text1->setText(rf::numText(f));
}

void Form115::Text1_Change()
{
    // The text is converted without any check, so 0, a negative or a non-number also shows here.
    ui_.Label14->setCaption(rf::fmt(rf::val(ui_.Text1->text()), QStringLiteral("####0.00MHZ")));
}

void Form115::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    // The results change only when the check passes; otherwise the previous length stays.
    L = shared_feed::parallelDipoleLength(f);
    const QString metres = QStringLiteral("####0.00 m");
    u.Label1->setCaption(rf::fmt(L, metres));
    // Label15 holds the length from one end to the middle, which is half of L.
    u.Label15->setCaption(rf::fmt(L / 2, metres));
}

void Form115::Command2_Click()
{
    Ui &u = ui_;
    // Label14 is emptied too and stays empty until Text1 is edited again; Text1 keeps its text and
    // f keeps its value.
    for (rf::Label *l : {u.Label1, u.Label15, u.Label14})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// The picture page of the 1:1 toroid balun, without values.
void Form115::mnuCurrentBalUnItem_Click() { rf::pages().get<Form6001>().show(); }

RF_REGISTER_PAGE(Form115);
