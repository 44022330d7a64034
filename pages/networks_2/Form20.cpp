/*
 * Builds and runs page 3.20, which finds the section lengths for matching a 50 Ω feed through a 75
 * Ω line. build lays out, in twips, three input boxes (f and the two velocity factors), a λ label,
 * the compute and clear buttons, and a drawing with four section-length labels and a note.
 * Form_Load writes the defaults. Command1_Click reads the boxes, checks each value is above zero,
 * calls load_section::twoSections, then shows λ, L50 twice and L75 twice. Command2_Click blanks
 * those five labels and returns focus to the frequency box.
 */
#include "pages/networks_2/Form20.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/networks_2/load_and_section_calc.h"
#include "platform/numbers.h"

namespace form20 {
// Each cable's colour is shared by its velocity-factor box and its section labels.
const QColor kLightGreen(128, 255, 128);   // the 50 Ω cable and its sections
const QColor kYellow(255, 255, 0);         // the 75 Ω cable and its sections

// A length under its section of the drawing: centred at `centre` twips of
// Frame1, coloured as its cable.
rf::Label *sectionLength(rf::Form &f, const char *name, double centre, const QColor &colour, QWidget *frame)
{
    // The 1380-twip label starts 690 before `centre`, so it is centred there. Its top, 2070,
    // places it under the picture's wires.
    rf::Label *l = f.label(QString::fromUtf8(name), centre - 690, 2070, 1380, 300, QString(), frame);
    l->setAlignment(rf::Label::Center);
    l->setBorder(true);
    l->setFontBold(true);
    l->setBackColor(colour);
    return l;
}

QString note()
{
    // Each line is padded to 72 characters and followed by CR LF, after one leading CR LF, so the
    // note keeps its line breaks in the multi-line box.
    const char *lines[] = {
        "Με την ιδέα αυτή μπορούμε να προσαρμόσουμε 50Ω",
        "πομπό σε 75Ω γραμμή ή ακόμη 50Ω πομπό με 50Ω",
        "κεραία κάνοντας χρήση 75 Ω καλώδια  πχ καλώδια TV.",
        "Mε την ανωτέρω διάταξη γραμμών έχουμε εύρος ζώνης λειτουργίας που",
        "τα στάσιμα είναι <1,2/1 στην περιοχή από 0,72 έως 1,20 της συχνότητας",
        "υπολογισμού f",
    };
    QString text = CrLf();
    for (const char *l : lines)
        text += QString::fromUtf8(l).leftJustified(72) + CrLf();
    return text;
}
} // namespace form20

void Form20::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("3.20   Προσαρμογή κεραίας 50Ω,σε πομπο 50Ω,με γραμμή μεταφοράς 75Ω"));
    form.setClientSize(15240, 5640);
    addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // ---- inputs, wavelength, buttons -----------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 120, 5520, 3000);
    // Makes a captioned frame inside Frame2 and its box inside that frame. The frame pointer is
    // handed back through `framed`, and the box is returned.
    const auto input = [&](const char *frame, rf::Frame *&framed, const char *box, double top, const char *caption) {
        framed = form.frame(QString::fromUtf8(frame), 180, top, 5160, 780, QString::fromUtf8(caption), u.Frame2);
        return form.textBox(QString::fromUtf8(box), 240, 330, 1800, 315, QString(), framed);
    };
    // Frames are 900 twips apart (tops 240, 1140 and 2040), each 780 twips tall.
    u.Text1 = input("Frame3", u.Frame3, "Text1", 240, "Συχνοτητα λειτουργίας f(MHZ) =");
    u.Text2 = input("Frame5", u.Frame5, "Text2", 1140, "Συντελεστής ταχυτητας Coax 50Ω =");
    u.Text2->setBackColor(form20::kLightGreen);
    u.Text3 = input("Frame6", u.Frame6, "Text3", 2040, "Συντελεστής ταχυτητας Coax 75Ω =");
    u.Text3->setBackColor(form20::kYellow);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 3300, 5520, 840, QStringLiteral("Μήκος κύματος λ(m) ="));
    u.Label5 = form.label(QStringLiteral("Label5"), 240, 360, 2400, 345, QString(), u.Frame4);
    u.Label5->setBorder(true);
    u.Label5->setFontBold(true);
    u.Label5->setBackColor(Qt::white);
    u.Label5->setAlignment(rf::Label::Center);

    u.Command1 = form.button(QStringLiteral("Command1"), 120, 4440, 2640, 495, QStringLiteral("Υπολογισμός"));
    u.Command2 = form.button(QStringLiteral("Command2"), 3000, 4440, 2640, 495, QStringLiteral("Καθαρισμός"));

    // ---- the feed and its four sections, the note ---------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 5880, 120, 9240, 5400);
    u.Frame1->setBackColor(Qt::white);
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 240, 9000, 2760, QStringLiteral("Form20_Image1.svg"), u.Frame1);
    u.Label6 = form.label(QStringLiteral("Label6"), 480, 1500, 330, 360, QStringLiteral("~"), u.Frame1);
    u.Label6->setAlignment(rf::Label::Center);
    u.Label6->setFontBold(true);
    u.Label6->setFontSize(14);
    u.Label6->setTransparent(true);
    // Section centres of the picture (600 × 184 px from x = 120 twips).
    u.Label1 = form20::sectionLength(form, "Label1", 120 + 115 * 15, form20::kYellow, u.Frame1);
    u.Label3 = form20::sectionLength(form, "Label3", 120 + 205 * 15, form20::kLightGreen, u.Frame1);
    u.Label4 = form20::sectionLength(form, "Label4", 120 + 405 * 15, form20::kLightGreen, u.Frame1);
    u.Label2 = form20::sectionLength(form, "Label2", 120 + 495 * 15, form20::kYellow, u.Frame1);

    u.Text4 = form.multiLineText(QStringLiteral("Text4"), 480, 3240, 8280, 1920, form20::note(), u.Frame1);
    u.Text4->setBackColor(Qt::white);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form20::Form_Load()
{
    // Defaults of 145 MHz, 0.66 for the 50 Ω cable and 0.82 for the 75 Ω cable, also written into
    // the boxes.
    f = 145;
    vf1 = 0.66;
    vf2 = 0.82;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(vf1));
    ui_.Text3->setText(rf::numText(vf2));
}

void Form20::Command1_Click()
{
    Ui &u = ui_;
    // The members take the typed values before they are checked, so a refused value stays in f,
    // vf1 and vf2. lambda, L50 and L75 change only after all three checks pass.
    f = rf::val(u.Text1->text());
    vf1 = rf::val(u.Text2->text());
    vf2 = rf::val(u.Text3->text());
    // The checks stop at the first failure, so only one message shows per press.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(ΜΗΖ) > 0 ")) ||
        !rf::inputOk(vf1 > 0, QStringLiteral(" Δωστε τον vf1 του καλωδιου 50Ω")) ||
        !rf::inputOk(vf2 > 0, QStringLiteral(" Δωστε τον vf2 του καλωδιου 75Ω")))
        return;
    const load_section::TwoSections s = load_section::twoSections(f, vf1, vf2);
    lambda = s.lambda;
    L50 = s.l50;
    L75 = s.l75;
    const QString m = QStringLiteral("####0.0000 m");
    u.Label5->setCaption(rf::fmt(lambda, m));
    u.Label3->setCaption(rf::fmt(L50, m));
    // Both 50 Ω sections have the same length, as do both 75 Ω sections.
    u.Label4->setCaption(rf::fmt(L50, m));
    u.Label1->setCaption(rf::fmt(L75, m));
    u.Label2->setCaption(rf::fmt(L75, m));
}

void Form20::Command2_Click()
{
    Ui &u = ui_;
    // Only the results are cleared; the inputs keep their text.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form20);
