/*
 * Shows where an antenna's reactive near field ends and its far field begins, from a frequency and
 * the antenna's largest dimension D. The frequency bar is tied to Text1 and barF by
 * onFrequencyChange, and a change reruns CalculateRegions, as does Command1. CalculateRegions
 * reads both boxes, checks them, and stores λ, r1 = λ/2π and r2 = 2D²/λ. It then writes a six-line
 * summary into Label1. Form_Load sets the defaults, sets barF through Initialize and computes
 * once; Command2 blanks only the summary.
 */
#include "pages/monopoles/Form3a.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <QStringList>

using rf::px;

namespace form3a {
// Joining with CrLf() puts each entry on its own line in a label.
QString lines(const QStringList &l) { return l.join(CrLf()); }

// A label with word wrap on, for note text longer than one line.
rf::Label *note(rf::Form &form, const QString &name, int l, int t, int w, int h, const QString &text)
{
    rf::Label *n = form.label(name, px(l), px(t), px(w), px(h), text);
    n->setWordWrap(true);
    return n;
}
} // namespace form3a

void Form3a::build(rf::Form &form)
{
    using namespace form3a;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.6     Προσδιορισμός των περιοχών του εγγύς και του μακράν της κεραίας πεδίου "));
    form.setClientSize(px(1000), px(690));
    addFileMenu(QStringLiteral("Αρχείο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    // ---- inputs ---------------------------------------------------------------------------------
    u.Label4 = form.label(QStringLiteral("Label4"), px(8), px(8), px(470), px(20),
                          QStringLiteral("Επιλέξτε την συχνότητα λειτουργίας   f ( ΜΗΖ)"));
    u.Label4->setFontBold(true);
    // The slider's link to Text1 and barF is set up by onFrequencyChange at the end of build.
    u.hsbF = rf::frequencyBar(form, px(8), px(30), px(470), px(20));
    u.Label7 = form.label(QStringLiteral("Label7"), px(8), px(64), px(84), px(20), QStringLiteral("f(MHZ) ="));
    u.Label7->setFontBold(true);
    u.Label7->setAlignment(rf::Label::RightJustify);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(96), px(60), px(120), px(24));
    u.Text1->setToolTip(QStringLiteral("Δώστε συχνότητα σε ΜΗΖ"));
    u.Text1->setFontBold(true);
    u.Frame8 = form.frame(QStringLiteral("Frame8"), px(8), px(92), px(470), px(54),
                          QStringLiteral("H μεγαλύτερη διάσταση της κεραίας D(m) ="));
    u.Frame8->setFontBold(true);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(88), px(22), px(120), px(24), QString(), u.Frame8);
    u.Text2->setToolTip(QStringLiteral("Δώστε την μεγαλύτερη διάσταση της κεραίας D σε m"));
    u.Text2->setFontBold(true);

    // ---- results and buttons --------------------------------------------------------------------
    u.Label5 = form.label(QStringLiteral("Label5"), px(8), px(154), px(470), px(20),
                          QStringLiteral("Αποτελέσματα υπολογισμών"));
    u.Label5->setFontBold(true);
    u.Label5->setForeColor(QColor(0, 0, 128));
    // This is the result panel; CalculateRegions replaces its whole caption on each run.
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(176), px(470), px(118));
    u.Label1->setBorder(true);
    u.Label1->setBackColor(QColor(255, 255, 224));
    u.Label1->setFontBold(true);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(300), px(470), px(62), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    u.Frame1->setFontBold(true);
    u.Command1 = form.button(QStringLiteral("Command1"), px(12), px(20), px(216), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame1);
    u.Command2 = form.button(QStringLiteral("Command2"), px(242), px(20), px(216), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);

    // ---- the picture, the remark and the notes --------------------------------------------------
    u.Image1 = form.image(QStringLiteral("Image1"), px(8), px(372), px(470), px(230),
                          QStringLiteral("Form3a_Image1.svg"));
    u.Label6 = note(form, QStringLiteral("Label6"), 8, 610, 470, 70,
                    QStringLiteral("Παρατήρηση: Στα βιβλία της ARRL θα βρείτε ότι η περιοχή του άεργου πεδίου "
                                   "εκτείνετε λίγο μακρύτερα από το λ/2π δηλαδή μέχρι  r1=λ/4."));
    u.Label6->setForeColor(QColor(160, 0, 0));
    // Notes on the three regions as fixed text; nothing here depends on the inputs.
    u.Label2 = note(form, QStringLiteral("Label2"), 494, 8, 498, 338,
                    lines({QStringLiteral("ΣΗΜΕΙΩΣΗ:"), QStringLiteral("1. Περιοχή άεργου πεδίου"),
                           QStringLiteral("* Τα Ε και Η δεν είναι κάθετα μεταξύ τους."),
                           QStringLiteral("* Κάθε αντικείμενο εντός  της περιοχής συζευγνύετε επαγωγικά και "
                                          "χωρητικά με την  κεραία."),
                           QStringLiteral("* Το κέρδος της κεραίας δεν είναι σημαντική παράμετρος εδώ."),
                           QStringLiteral("2. Περιοχή μετάβασης"),
                           QStringLiteral("* Είναι η περιοχή μεταξύ του πολύ κοντινού άεργου πεδίου και του "
                                          "μακρινού πεδίου."),
                           QStringLiteral("* Το πεδίο της κεραίας δεν έχει πλήρως διαμορφωθεί."),
                           QStringLiteral("* Το κέρδος της κεραίας μεταβάλλετε με την απόσταση."),
                           QStringLiteral("3. Περιοχή μακρινού πεδίου"),
                           QStringLiteral("* Όπου D είναι η μεγαλύτερη διάσταση της κεραίας."),
                           QStringLiteral("* Σε αυτή την περιοχή το ΗΜ πεδίο έχει πλήρως διαμορφωθεί και το Ε_|_Η."),
                           QStringLiteral("* Το κέρδος της κεραίας διαφοροποιείτε μόνο από την γωνία ακτινοβολίας . ")}));
    // The worked examples are fixed text and are not computed from the inputs.
    u.Label3 = note(form, QStringLiteral("Label3"), 494, 354, 498, 326,
                    lines({QStringLiteral("Παράδειγμα 1"),
                           QStringLiteral("Σε ποια απόσταση πρέπει να εγκατασταθούν δυο κεραίες ύψους λ/4 ,οι οποίες "
                                          "λειτουργούν στις συχνότητες 144ΜΗΖ και 430ΜΗΖ ώστε να μην υπάρχει έντονος "
                                          "επηρεασμός μεταξύ τους."),
                           QStringLiteral("Απάντηση:"),
                           QStringLiteral("Για να αποφευχθεί έντονη σύζευξη των κεραιών πρέπει αυτές να βρίσκονται "
                                          "έξω από το πολύ κοντινό πεδίο r1 που δημιουργεί η κάθε μια."),
                           QStringLiteral("Επειδή τώρα η κεραία με την χαμηλότερη συχνότητα 144ΜΗΖ έχει την "
                                          "μεγαλύτερη απόσταση r1 =λ/2π από την κεραία των 430ΜΗΖ, πρέπει αυτές να "
                                          "απέχουν τουλάχιστον  r1=λ/2π = 2,142/6,28= 0,34m."),
                           QString(), QStringLiteral("Παράδειγμα 2"),
                           QStringLiteral("Αν αυτές λειτουργούν στους 1,84ΜΗΖ και 7,00ΜΗΖ πρέπει να απέχουν "
                                          "τουλάχιστον "),
                           QStringLiteral("r1=λ/2π=163m/6.28=26m.")}));
    u.Label3->setForeColor(QColor(0, 0, 128));

    // This is registered after both the bar and Text1 exist; it passes barF as the bar's frequency
    // state and reruns CalculateRegions when the frequency changes.
    rf::onFrequencyChange(u.hsbF, u.Text1, barF, [this] { CalculateRegions(); });
    u.Command1->Click = [this] { CalculateRegions(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form3a::Form_Load()
{
    // D is filled first so both boxes hold values when CalculateRegions runs at the end of
    // loading.
    D = 1;
    ui_.Text2->setText(rf::numText(D));
    f = 144;
    // The bar is positioned before Initialize, because Initialize reads barF back from the bar's
    // current position.
    ui_.hsbF->setValue(1440);
    ui_.Text1->setText(rf::numText(f));
    Initialize();
    CalculateRegions();
}

// barF is taken from wherever the bar is now, so call this after the bar's value is set.
void Form3a::Initialize() { barF = rf::barFrequency(ui_.hsbF); }

void Form3a::CalculateRegions()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    D = rf::val(u.Text2->text());
    // The || stops at the first failure so only one message shows; on failure Label1 keeps its
    // previous text.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")) ||
        !rf::inputOk(D > 0, QStringLiteral(" Δωστε την μεγαλύτερη διάσταση της κεραίας D(m)>0 ")))
        return;
    lambda = 300 / f;
    // 6.28318530717958 is 2π. At 144 MHz, λ = 300/144 ≈ 2.083 m and r1 ≈ 2.083/6.283 ≈ 0.332 m.
    r1 = lambda / 6.28318530717958;
    // r2 grows with D squared: D = 1 m at 144 MHz gives 2/2.083 ≈ 0.96 m, and D = 2 m gives ≈ 3.84
    // m.
    r2 = 2 * D * D / lambda;
    // This pattern shows up to two decimals followed by " m"; it is used for D, r1 and r2.
    const QString metres = QStringLiteral("####0.## m");
    // The summary lists f as entered, λ, D, a blank line, then r1 and r2.
    u.Label1->setCaption(form3a::lines({QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
                                        QStringLiteral("   Μηκος κύματος       λ = ") +
                                            rf::fmt(lambda, QStringLiteral("######0.## m")),
                                        QStringLiteral("   Η μεγαλύτερη διάσταση της κεραίας D = ") + rf::fmt(D, metres),
                                        QString(), QStringLiteral("    Απόσταση r1 = ") + rf::fmt(r1, metres),
                                        QStringLiteral("    Απόσταση r2 = ") + rf::fmt(r2, metres)}));
}

void Form3a::Command2_Click()
{
    // Only the summary is cleared; both inputs and the bar keep their values.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form3a);
