/*
 * Sizes an Alford cylindrical slot antenna and the data for its 1:4 baluns from one frequency.
 * build puts the report column, the three balun inputs and their note on the left, and the antenna
 * and balun pictures with notes on the right. Form_Load fills the default inputs and then calls
 * loadAtStartFrequency. Calculate reads and checks the inputs, sets the member dimensions from λ
 * and writes them as report lines. Command2_Click empties the report.
 */
#include "pages/slot_arrays/Form214.h"

#include "app/input_check.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

void Form214::build(rf::Form &form)
{
    Ui &u = ui_;
    buildWindow(form, "1.6.20 Κυλινδρική  σχισμοκεραία Alford, πανκατευθυντική οριζοντιας πολωσης, απολαβης 6dbd",
                "Αρχειο");
    buildReportColumn(form, u, 8, 8, 470, 300);
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the balun inputs -----------------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(8), px(494), px(470), px(112),
                          QStringLiteral("Στοιχεία σχισμο-BalUn"));
    u.Frame2->setFontBold(true);
    struct Row {
        rf::Label **label;
        rf::TextBox **box;
        const char *labelName, *boxName, *caption;
    };
    const Row rows[] = {{&u.Label5, &u.Text2, "Label5", "Text2", "Συντ.ταχ.καλωδ vf ="},
                        {&u.Label6, &u.Text3, "Label6", "Text3", "dεσ(mm) =d2"},
                        {&u.Label7, &u.Text4, "Label7", "Text4", "d1(mm) ="}};
    // Each row sits 29 px below the last, with the label 3 px lower than its box to line up the
    // text. The boxes start at 22, 51 and 80 inside Frame2.
    int top = 22;
    for (const Row &r : rows) {
        *r.label = form.label(QString::fromLatin1(r.labelName), px(10), px(top + 3), px(200), px(20),
                              QString::fromUtf8(r.caption), u.Frame2);
        (*r.label)->setAlignment(rf::Label::RightJustify);
        *r.box = form.textBox(QString::fromLatin1(r.boxName), px(220), px(top), px(120), px(24), QString(), u.Frame2);
        (*r.box)->setFontBold(true);
        top += 29;
    }
    u.Label13 = note(form, QStringLiteral("Label13"), 8, 614, 470, 70,
                     QStringLiteral("Το μήκος του BalUn είναι τόσο όσο χρειάζεται να συνδεθεί με τον συνδετήρα τύπου Ν στην βάση της σχισμοκεραίας.Η κυματική αντίσταση του BalUn πρέπει να είναι Ζο=50Ω περίπου."));
    u.Label13->setForeColor(QColor(160, 0, 0));

    // ---- the antenna and its two baluns ---------------------------------------------------------
    u.Image1 = form.image(QStringLiteral("Image1"), px(490), px(8), px(220), px(600), QStringLiteral("Form214_Image1.svg"));
    u.Label8 = note(form, QStringLiteral("Label8"), 722, 8, 286, 22,
                    QStringLiteral("Προτεινόμενες διαστάσεις από πειραματιστές"));
    u.Label8->setFontBold(true);
    // The asterisks at x 712 mark the two notes beside them, Label8 at the top and Label14 at the
    // bottom.
    u.Label11 = form.label(QStringLiteral("Label11"), px(712), px(8), px(10), px(20), QStringLiteral("*"));
    u.Label11->setFontBold(true);
    u.Label9 = form.label(QStringLiteral("Label9"), px(722), px(40), px(136), px(20), QStringLiteral("ΤΥΠΟΣ Α"));
    u.Label10 = form.label(QStringLiteral("Label10"), px(870), px(40), px(136), px(20), QStringLiteral("ΤΥΠΟΣ Β "));
    for (rf::Label *l : {u.Label9, u.Label10}) {
        l->setFontBold(true);
        l->setAlignment(rf::Label::Center);
        l->setForeColor(QColor(0, 0, 128));
    }
    u.Image2 = form.image(QStringLiteral("Image2"), px(722), px(64), px(136), px(400), QStringLiteral("Form214_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(870), px(64), px(136), px(400), QStringLiteral("Form214_Image3.svg"));
    u.Label12 = form.label(QStringLiteral("Label12"), px(712), px(474), px(10), px(20), QStringLiteral("*"));
    u.Label12->setFontBold(true);
    u.Label14 = note(form, QStringLiteral("Label14"), 722, 474, 286, 130,
                     QStringLiteral("Και τα δύο BalUn τοποθετούνται μέσα στην σχισμοκεραία και την τροφοδοτούν στα "
                                    "σημεία x και y. Το BalUn τύπου Β λειτουργεί σε ευρύτερη ζώνη συχνοτήτων από το "
                                    "BalUn τύπου Α."));
    u.Label14->setForeColor(QColor(0, 0, 128));
}

void Form214::Form_Load()
{
    Ui &u = ui_;
    CenterForm();
    u.Text2->setText(QStringLiteral("0.66"));
    u.Text3->setText(QStringLiteral("9.5"));
    u.Text4->setText(QStringLiteral("4"));
    // The balun defaults are set first, so they are in place before loadAtStartFrequency runs.
    loadAtStartFrequency(u);
}

void Form214::Calculate()
{
    Ui &u = ui_;
    // readFrequency fills f_. When it fails, nothing below runs and the members keep their earlier
    // values.
    if (!readFrequency(u, f_))
        return;
    vf = rf::val(u.Text2->text());
    d2 = rf::val(u.Text3->text());
    d1 = rf::val(u.Text4->text());
    // The checks run in order and stop at the first failure, so only one message shows. d1 < d2
    // keeps d2/d1 above 1 and Zo positive.
    if (!rf::inputOk(vf > 0, QStringLiteral(" Δωστε  τον συντελεστη ταχυτητας του καλωδιου πχ vf=0.66 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε dεσ >d1 σε mm ")) ||
        !rf::inputOk(d1 > 0 && d1 < d2, QStringLiteral(" Δωστε  d1>0 και d1<dεσ σε mm  ")))
        return;
    // f in MHz gives λ in cm, e.g. 30000/435 ≈ 69.0 cm. The dimensions below are in mm, hence the
    // factor 10 where λ enters directly.
    Lamda = 30000 / f_;
    A = 22.0321410057 * Lamda;
    B = 0.237637 * Lamda;
    C = A / 2;
    D = 1.512 * Lamda;
    W = 0.0648 * Lamda;
    H = A + 130;
    // U is a half wavelength shortened by the cable's vf: with vf = 0.66 and λ = 69.0 cm,
    // 0.66·690/2 ≈ 227.6 mm.
    U = vf * 10 * Lamda / 2;
    // M is a quarter wavelength and P a fifty-eighth of one, both in mm: 172.4 and 11.9 mm at 435
    // MHz.
    M = 10 * Lamda / 4;
    P = 10 * Lamda / 58;
    // 60·ln(d2/d1) with the natural log: the defaults d2 = 9.5 mm and d1 = 4 mm give 60·ln 2.375 ≈
    // 51.9 Ω.
    Zo = 60 * std::log(d2 / d1);
    const QString mm = QStringLiteral("####0.# mm");
    // The empty strings leave blank lines between the report's groups.
    writeReport(u, {QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f_) + QStringLiteral(" MHz."),
                    QStringLiteral("   Μηκος κύματος       λ = ") + rf::fmt(Lamda, QStringLiteral("######0.## cm")),
                    QStringLiteral("   Μήκος σχισμής       A = ") + rf::fmt(A, mm),
                    QStringLiteral("   Πλατος σχισμής      B = ") + rf::fmt(B, mm),
                    QStringLiteral("   Μέσο σχισμής        C = ") + rf::fmt(C, mm),
                    QStringLiteral("   Διαμετρος σωληνα    D = ") + rf::fmt(D, mm),
                    QStringLiteral("   Παχος σωληνα        W = ") + rf::fmt(W, mm),
                    QStringLiteral("   Yψος σωληνα         H = ") + rf::fmt(H, mm),
                    QStringLiteral("   Απολαβή             G = 6 dbd "), QString(),
                    QStringLiteral("   Στοιχεία για την κατασκευή των BalUn 1:4 "),
                    QStringLiteral("   Μηκος καλωδ.BalUn τύπος Α   U = ") + rf::fmt(U, mm), QString(),
                    QStringLiteral("   Μήκος σχισμής BalUn τύπος Β: M =") + rf::fmt(M, mm),
                    QStringLiteral("   Πλατος σχισμής BalUn τύπος Β:P =") + rf::fmt(P, mm),
                    QStringLiteral("   Αντίσταση σχισμο-BalUn Ζο =") + rf::fmt(Zo, QStringLiteral("####0.# Ω")),
                    QStringLiteral("   Λόγος d2/d1 =") + rf::fmt(d2 / d1, QStringLiteral("####0.###"))});
}

void Form214::Command2_Click()
{
    // Only the report label is emptied; the inputs and the member values stay.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form214);
