/*
 * Builds the page on RF suppression along a long ground lead: the explanation on the left, remedy
 * a) with its drawing and calculator in the middle, and the drawings of remedies b) and c) on the
 * right. build creates every control and wires the two buttons. Form_Load then puts default values
 * into the three input boxes. The calculate button reads frequency, power and capacitance back
 * from those boxes into f, P and C and writes the capacitor voltage into Label1; the clear button
 * empties Label1 only.
 */
#include "pages/circuits/Form44a.h"

#include "app/input_check.h"
#include "pages/circuits/circuit_parts.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace form44a {

// Lines are separated by CR LF pairs. The text is UTF-8 and is converted with QString::fromUtf8
// when Text4 is built; its last paragraph names the three inputs of the calculator in frame a).
const char *const kExplanation =
    "ΤO ΠΡΟΒΛΗΜΑ:\r\n"
    "Οταν ο αγωγος γειωσης ΑΒ απο τον πομποδεκτη ως το ηλεκτροδιο γειωσης εχει μεγαλο μηκος, η αυτεπαγωγη "
    "του L προς τη γη κανει να εμφανιζεται στη θεση του χειριστη ταση RF U = I·(2πfL). Τα μεταλλικα μερη "
    "του μικροφωνου \"καινε\" τα δαχτυλα και η RF επιστρεφει μεσα απο το μικροφωνο.\r\n"
    "Το ρευμα RF που ρεει προς το ηλεκτροδιο γειωσης (με μονοπολα, διπολα ή αλλες κεραιες χωρις balun) "
    "δημιουργει πεδιο σε ολο το μηκος του αγωγου, που ενοχλει τις ηλεκτρονικες συσκευες του κτιριου "
    "(τηλεφωνα, υπολογιστες, στερεοφωνικα, τηλεορασεις) και φερνει υψηλες εντασεις πεδιου στο δωματιο "
    "του χειριστη.\r\n\r\n"
    "Η ΛΥΣΗ ΤΟΥ :\r\n"
    "Η λυση δημοσιευτηκε στο τευχος 12/2003: αντικαθιστουμε τον αγωγο ΑΒ με ισο μηκος ομοαξονικου RG8. "
    "Στο κατω ακρο ενωνουμε τον κεντρικο αγωγο και τη θωρακιση με το ηλεκτροδιο γειωσης. Στο επανω ακρο, "
    "που πριν ηταν ανοιχτο, συνδεουμε τον κεντρικο αγωγο στο σασι του πομπου και βαζουμε κεραμικο πυκνωτη "
    "C = 100 nF / 1 kV αναμεσα στον κεντρικο αγωγο και τη θωρακιση.\r\n\r\n"
    "ΓΙΑΤΙ ΔΟΥΛΕΥΕΙ Η ΙΔΕΑ ?\r\n"
    "Η θωρακιση προστατευει τον κεντρικο αγωγο, που γινεται τωρα ο αγωγος γειωσης, ετσι ο αγωγος δεν "
    "ακτινοβολει πια στους χωρους απο τους οποιους περναει. Στο ανοιχτο επανω ακρο υπηρχε υψηλη ταση "
    "αναμεσα στον κεντρικο αγωγο και τη θωρακιση· ο πυκνωτης, που βρεθηκε πειραματικα, τη ριχνει σε λιγα βολτ.\r\n\r\n"
    "Με τον υπολογισμο διπλα, δινοντας τη χωρητικοτητα που βρηκατε πειραματικα (πιθανον 1, 10 ή "
    "100 nF / 1 kV), την ισχυ σε W και τη συχνοτητα σε MHZ, παιρνετε μια κατα προσεγγιση τιμη αυτης της τασης.\r\n\r\n"
    "Παράκληση\r\n"
    "Οσοι κατασκευασουν τη διαταξη ας στειλουν τα αποτελεσματα τους (συχνοτητα, ισχυ, τιμη πυκνωτη και "
    "μηκος της γραμμης ΑΒ).\r\nΚαλη επιτυχια και 73!";

} // namespace form44a

void Form44a::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("19.1  .  Διάταξη κατάπνιξης RF για εγκαταστάσεις με μεγάλο μήκος αγωγού γειώσεως ΑΒ"));
    // Same units as every position below: the left column runs 120–5160 for the text, frame a)
    // 5280–10320, and frames b) and c) 10440–15240.
    fm.setClientSize(15360, 10080);

    // File menu: separator, print, separator, exit.
    rf::MenuItem *file = fm.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχείο"));
    file->add(QStringLiteral("mnuTipota1Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Print, file);
    file->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);

    // ---- the middle column: remedy a) and its calculator --------------------------------
    // The boxes and buttons are created in the page's tab order.
    ui_.Frame1 = fm.frame(QStringLiteral("Frame1"), 5280, 120, 5040, 9840, QStringLiteral("a)"));
    ui_.Image1 = fm.image(QStringLiteral("Image1"), 120, 720, 4800, 5400, QStringLiteral("Form44a_Image1.svg"),
                          ui_.Frame1);
    // Label1 is the result line at the top of frame a); it stays empty until a calculation passes
    // its checks.
    ui_.Label1 = circuits::resultLabel(fm, QStringLiteral("Label1"), 120, 300, 4800, 330, ui_.Frame1);
    ui_.Label1->setForeColor(QColor(0xC0, 0, 0));
    // Letters for the ends A and B of the lead, set over Image1 near its top and bottom;
    // transparent so the drawing shows around them.
    ui_.Label2 = fm.label(QStringLiteral("Label2"), 2700, 1560, 300, 330, QStringLiteral("Α"), ui_.Frame1);
    ui_.Label3 = fm.label(QStringLiteral("Label3"), 3000, 5400, 300, 330, QStringLiteral("Β"), ui_.Frame1);
    for (rf::Label *l : {ui_.Label2, ui_.Label3}) {
        l->setFontBold(true);
        l->setFontSize(12);
        l->setTransparent(true);
    }
    // Makes one captioned frame 3000 by 660 inside frame a) at top t, with its text box 270 below
    // the frame's top, and returns both so std::tie stores them in ui_ in one statement.
    const auto input = [&](const char *frameName, const char *caption, const char *boxName, double t) {
        rf::Frame *frame = fm.frame(QString::fromUtf8(frameName), 120, t, 3000, 660, QString::fromUtf8(caption),
                                    ui_.Frame1);
        return std::pair{frame, fm.textBox(QString::fromUtf8(boxName), 120, 270, 2760, 315, QString(), frame)};
    };
    std::tie(ui_.Frame2, ui_.Text1) = input("Frame2", "Συχνότητα f(MHZ) =", "Text1", 6300);
    std::tie(ui_.Frame4, ui_.Text2) = input("Frame4", "Ισχύς Πομπού P (W) =", "Text2", 7020);
    ui_.Command1 = fm.button(QStringLiteral("Command1"), 3240, 8460, 1680, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                             ui_.Frame1);
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 3240, 9060, 1680, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"),
                             ui_.Frame1);
    // Created after the buttons although it sits above them (top 7740 against 8460), so by the
    // creation-order rule above the capacitance box follows Calculate and Clear in the tab order.
    std::tie(ui_.Frame3, ui_.Text3) = input("Frame3", "Χωρητικότητα Πυκνωτή C(nF)=", "Text3", 7740);

    // ---- the left column: the explanation ------------------------------------------------
    ui_.Text4 = fm.multiLineText(QStringLiteral("Text4"), 120, 120, 5040, 9840, QString::fromUtf8(form44a::kExplanation));

    // ---- the right column: remedies b) and c) --------------------------------------------
    ui_.Frame5 = fm.frame(QStringLiteral("Frame5"), 10440, 120, 4800, 4860, QStringLiteral("b)"));
    fm.label(QStringLiteral("Label4"), 120, 270, 4560, 285, QStringLiteral("λειτουργια σε μεγαλη περιοχη συχνοτητων"),
             ui_.Frame5);
    ui_.Image2 = fm.image(QStringLiteral("Image2"), 120, 600, 4560, 4140, QStringLiteral("Form44a_Image2.svg"),
                          ui_.Frame5);
    ui_.Frame6 = fm.frame(QStringLiteral("Frame6"), 10440, 5100, 4800, 4860,
                          QStringLiteral("c) Ο θωρακισμενος αγωγος γειωσης"));
    ui_.Picture1 = fm.pictureBox(QStringLiteral("Picture1"), 120, 300, 4560, 4440,
                                 QStringLiteral("Form44a_Picture1.svg"), ui_.Frame6);

    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

// No result is computed here, so Label1 starts empty; the members are overwritten from the boxes
// by the next calculation anyway.
void Form44a::Form_Load()
{
    f = 1.84;
    P = 100;
    C = 100;
    ui_.Text1->setText(QStringLiteral("1.84"));
    ui_.Text2->setText(QStringLiteral("100"));
    ui_.Text3->setText(QStringLiteral("100"));
}

void Form44a::Command1_Click()
{
    // The members change even when the checks below then fail.
    f = rf::val(ui_.Text1->text());
    P = rf::val(ui_.Text2->text());
    C = rf::val(ui_.Text3->text());
    // The || stops at the first failing check, so later ones are not evaluated; on any failure
    // Label1 keeps its earlier caption.
    if (!circuits::frequencyOk(f) || !rf::inputOk(P > 0, QStringLiteral(" Δωστε Ισχυ πομπου σε Watt")) ||
        !rf::inputOk(C > 0, QStringLiteral(" Δωστε τιμή πυκνωτή σε nF")))
        return;
    // Reactance in Ω with f in MHz and C in nF: 1/(2π·f·10⁶·C·10⁻⁹) = 1000/(2πfC). For the
    // defaults, 1.84·6.28·100 = 1155.52, so Xc ≈ 0.865 Ω.
    Xc = 1000 / (f * 6.28 * C);   // 2π as 6.28
    // Inverts P = U²/Xc for the approximate voltage; with the defaults √(0.865·100) ≈ 9.30 V.
    U = std::sqrt(Xc * P);
    ui_.Label1->setCaption(QStringLiteral("Ταση στα ορια του πυκνωτή U  = ") + rf::fmt(U, QStringLiteral("####0.## V")));
}

void Form44a::Command2_Click()
{
    // Only the result is cleared; the boxes and members keep their values.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus();
}

RF_REGISTER_PAGE(Form44a);
