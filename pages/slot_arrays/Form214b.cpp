/*
 * Builds and computes the window-slot page. build lays out the shared report column, two drawings,
 * five dark-red gain captions and a word-wrapped note. Form_Load centres the window and hands over
 * to loadAtStartFrequency, which ends by calling Calculate. Calculate reads f from Text1, derives
 * λ from it and writes every slot dimension and the matching capacitance as one report.
 */
#include "pages/slot_arrays/Form214b.h"

#include "platform/form.h"
#include "platform/numbers.h"

using rf::px;

void Form214b::build(rf::Form &form)
{
    Ui &u = ui_;
    buildWindow(form, "1.6.21  Επίπεδη σχιμοκεραία παραθύρου", "Αρχειο");
    buildReportColumn(form, u, 8, 8, 470, 150);
    // The clear button empties only the report. Text1 and the bar keep their values, so pressing
    // ΥΠΟΛΟΓΙΣΜΟΣ again gives the same report.
    u.Command2->Click = [&u] { u.Label1->setCaption(QString()); };

    // The three slots on the pane with their gains, and the foil on the window.
    u.Image1 = form.image(QStringLiteral("Image1"), px(490), px(8), px(518), px(400), QStringLiteral("Form214b_Image1.svg"));
    struct Gain {
        rf::Label **label;
        const char *name, *text;
        int l, t;
    };
    const Gain gains[] = {{&u.Label5, "Label5", "~3dbd", 530, 382},  {&u.Label6, "Label6", "0 dbd", 700, 382},
                          {&u.Label7, "Label7", "<0 dbd", 870, 382}, {&u.Label8, "Label8", "0 dbd", 120, 652},
                          {&u.Label9, "Label9", "0 dbd", 320, 652}};
    u.Image2 = form.image(QStringLiteral("Image2"), px(8), px(344), px(470), px(300), QStringLiteral("Form214b_Image2.svg"));
    for (const Gain &g : gains) {
        *g.label = form.label(QString::fromLatin1(g.name), px(g.l), px(g.t), px(80), px(20), QString::fromUtf8(g.text));
        (*g.label)->setFontBold(true);
        (*g.label)->setAlignment(rf::Label::Center);
        (*g.label)->setForeColor(QColor(160, 0, 0));
    }
    u.Label10 = note(form, QStringLiteral("Label10"), 490, 414, 518, 270,
                     QStringLiteral("Όπως είναι σχεδιασμένες οι σχισμοκεραίες έχουν κάθετη πόλωση, ενώ αν στραφούν "
                                    "κατά 90° έχουν οριζόντια πόλωση. Η σχισμή κόβεται σε φύλλο χαλκού ή αλουμινίου "
                                    "που στερεώνεται στην εσωτερική πλευρά του τζαμιού ενός παραθύρου το οποίο βλέπει "
                                    "προς τους σταθμούς με τους οποίους θέλουμε να επικοινωνήσουμε. Αν τα στάσιμα "
                                    "είναι υψηλά διορθώνονται μετακινώντας το σημείο τροφοδοσίας πέρα-δώθε. "
                                    "Πειραματιστές αναφέρουν ότι οι σχισμοκεραίες αυτές λειτουργούν καλύτερα από τις "
                                    "συρμάτινες κεραίες, επειδή οι τοίχοι και τα παράθυρα του κτιρίου λειτουργούν σαν "
                                    "προέκταση του μεταλλικού φύλλου."));
    u.Label10->setForeColor(QColor(0, 0, 128));
}

void Form214b::Form_Load()
{
    CenterForm();
    loadAtStartFrequency(ui_);
}

void Form214b::Calculate()
{
    Ui &u = ui_;
    // When f is not above 0, readFrequency has already shown its message. Returning here leaves
    // the previous report on screen.
    if (!readFrequency(u, f_))
        return;
    // With f in MHz this gives λ in centimetres. For example, at the start frequency of 1296.2
    // MHz, λ ≈ 23.14 cm.
    Lamda = 30000 / f_;
    // At λ ≈ 23.14 cm this gives C ≈ 0.58 pF.
    C = (2.5 / 100) * Lamda;   // 0.025 pF per cm of wavelength
    const QString cm = QStringLiteral("####0.## cm");
    // At 1296.2 MHz the lines read λ/2 ≈ 11.57, 0.361λ ≈ 8.36, λ/160 ≈ 0.14 and λ/20 ≈ 1.16 cm.
    // The full-wave slot repeats λ itself.
    writeReport(u, {QStringLiteral("   f = ") + rf::numText(f_) + QStringLiteral(" MHz."),
                    QStringLiteral("   λ = ") + rf::fmt(Lamda, cm),
                    QStringLiteral("   Μήκος σχισμής  λ  = ") + rf::fmt(Lamda, cm),
                    QStringLiteral("   Μήκος σχισμής λ/2 = ") + rf::fmt(Lamda / 2, cm),
                    QStringLiteral("   Μήκος σχισμής 0.361λ = ") + rf::fmt(0.361 * Lamda, cm),
                    QStringLiteral("   Πλάτος σχισμής λ/160 = ") + rf::fmt(Lamda / 160, cm),
                    QStringLiteral("   Απόσταση τροφοδοσίας λ/20 = ") + rf::fmt(Lamda / 20, cm),
                    QStringLiteral("   Πυκνωτής προσαρμογής C = ") + rf::fmt(C, QStringLiteral("####0.## pF"))});
}

RF_REGISTER_PAGE(Form214b);
