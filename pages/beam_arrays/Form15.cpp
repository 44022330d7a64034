/*
 * Builds the grid-Yagi page and computes its dimensions from the frequency and the chosen element
 * count. build places the pictures with their pointer labels and leader lines, the note, the
 * frequency box, five count options, two buttons and the result frame. It wires each option to
 * clear the result and press Command1. Command1_Click checks f and sets the element and slot sizes
 * as fixed fractions of λ. It then takes the spacings, gain and SWR from the kCounts row of the
 * selected option and writes them as one text into Label5. Form_Load puts in 145 MHz and selects
 * six elements.
 */
#include "pages/beam_arrays/Form15.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/beam_arrays/beam_arrays_page.h"
#include "platform/numbers.h"

using rf::px;

namespace form15 {

// Element count N = 2 … 6: spacing factors s0 … s(N−2) (× λ), gain (dBi), SWR.
struct Count {
    int N;
    std::array<double, 5> s;
    double G, SWR;
};
// Row i − 1 belongs to Option[i], and only the first N − 1 spacings of a row are read. Every row
// from N = 3 on shares the same s1, s2 and s3 wherever it has them.
constexpr Count kCounts[] = {
    {2, {0.1155234, 0, 0, 0, 0}, 7.68, 1.85},
    {3, {0.15568, 0.147319965, 0, 0, 0}, 9.01, 1.54},
    {4, {0.172978, 0.147319965, 0.319193, 0, 0}, 10.1, 1.31},
    {5, {0.2332566, 0.147319965, 0.319193, 0.6261, 0}, 11.44, 1.1},
    {6, {0.132588, 0.147319965, 0.319193, 0.6261, 0.9084731}, 12.1, 1.15},
};
const QString kCm = QStringLiteral("####0.## cm");

} // namespace form15

void Form15::build(rf::Form &form)
{
    beam_arrays::window(*this, form, QStringLiteral("1.3.15   Κεραία yagi με στοιχεία από πλέγμα"), 1010, 690,
                        QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    // ---- pictures and their pointers ------------------------------------------------------
    u.Image4 = beam_arrays::picture(form, 4, 8, 8, 480, 210);
    u.Image2 = beam_arrays::picture(form, 2, 8, 226, 480, 270);
    u.Image3 = beam_arrays::picture(form, 3, 496, 8, 196, 210);
    u.Image1 = beam_arrays::picture(form, 1, 496, 244, 196, 332);
    // Each pointer label is bold and drawn in the colour of the leader lines.
    auto pointer = [&](rf::Label *&l, const char *nm, double x, double y, double w, const char *text) {
        l = form.label(QString::fromUtf8(nm), px(x), px(y), px(w), px(18), QString::fromUtf8(text));
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x0000C0));
    };
    const QColor lead = rf::bgr(0x0000C0);
    // The pointers run under the pictures' transparent parts to what they name.
    pointer(u.Label1, "Label1", 16, 504, 130, "Σχισμη οδηγησης");
    form.line(QStringLiteral("Line1"), px(80), px(504), px(235), px(340), lead);
    pointer(u.Label2, "Label2", 156, 504, 130, "βραχυκυκλωτηρας");
    form.line(QStringLiteral("Line2"), px(214), px(504), px(244), px(304), lead);
    pointer(u.Label3, "Label3", 296, 504, 60, "Balun");
    form.line(QStringLiteral("Line3"), px(312), px(504), px(248), px(408), lead);
    pointer(u.Label4, "Label4", 500, 222, 126, "Πλαστικη σωληνα");
    form.line(QStringLiteral("Line4"), px(612), px(228), px(634), px(219), lead);
    form.line(QStringLiteral("Line5"), px(626), px(231), px(646), px(219), lead);

    // ---- the note, with the mesh opening after its second item ------------------------------
    const QString crLf = CrLf();
    u.Label6 = form.label(
        QStringLiteral("Label6"), px(8), px(584), px(700), px(100),
        QStringLiteral("ΣΗΜΕΙΩΣΗ:") + crLf +
            QStringLiteral("1) Η κεραία yagi με στοιχεία από πλέγμα διεγείρετε από  μονόπολο σχισμής.") + crLf +
            QStringLiteral("2) Οι οπές του πλέγματος πρέπει να είναι όσο το δυνατόν μικρότερες  από 0,05*λ ή 0,025*λ. =") +
            crLf +
            QStringLiteral(" 3) Η πόλωση της κεραίας είναι οριζόντια, για να γίνει κατακόρυφη στέφουμε την κεραία κατά 90 "
                           "μοίρες.") +
            crLf + QStringLiteral("4) Τα στάσιμα ρυθμίζονται  με μετακίνηση του ανακλαστήρα ή του βραχυκλωτηρα.") + crLf);
    u.Label6->setFontBold(true);
    // Label7 sits after the note's second item, which ends in '='. It stays blank until
    // Command1_Click writes 0.025 λ into it.
    u.Label7 = form.label(QStringLiteral("Label7"), px(498), px(610), px(90), px(16));
    u.Label7->setFontBold(true);
    u.Label7->setForeColor(rf::bgr(0x0000C0));

    // ---- inputs, options, buttons, result ---------------------------------------------------
    u.Text1 = beam_arrays::framedInput(form, QStringLiteral("Frame2"), px(704), px(8), px(298), px(52),
                                       QStringLiteral("Συχνοτητα f(MHZ)="), QStringLiteral("Text1"), &u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(704), px(66), px(298), px(50), QStringLiteral("Στοιχεια κεραιας Ν ="));
    u.Frame3->setFontBold(true);
    // Option[0] stays null. Option[i] is captioned i + 1, which matches kCounts[i − 1].
    for (int i = 1; i <= 5; ++i) {
        u.Option[i] = form.option(QStringLiteral("Option%1").arg(i), px(12 + (i - 1) * 56), px(22), px(50), px(20),
                                  QString::number(i + 1), false, u.Frame3);
        u.Option[i]->Click = [this] {
            // Clearing first means a rejected frequency leaves the result blank instead of showing
            // the previous count's figures.
            ui_.Label5->setCaption(QString());
            ui_.Command1->click();
        };
    }
    beam_arrays::buttonPair(form, px(704), px(122), px(145), px(32), QStringLiteral("Υπολογισμος"),
                            QStringLiteral("Καθαρισμος"), u.Command1, u.Command2);
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(704), px(160), px(298), px(524), QStringLiteral("Στοιχεια κεραιας:"));
    u.Frame1->setFontBold(true);
    u.Label5 = beam_arrays::resultText(form, QStringLiteral("Label5"), px(8), px(20), px(282), px(496), u.Frame1);

    u.Command1->Click = [this] { Command1_Click(); };
    // Clears the result text only; Text1 and the mesh value keep theirs.
    u.Command2->Click = [this] { ui_.Label5->setCaption(QString()); };
}

void Form15::Form_Load()
{
    f = 145;
    ui_.Text1->setText(rf::numText(f));
    ui_.Option[5]->setValue(true);   // N = 6; its click computes
}

void Form15::Command1_Click()
{
    using namespace form15;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    // Stops before any division by f.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")))
        return;
    // λ in cm: at 145 MHz, λ ≈ 206.9 cm, a ≈ 61.4 cm, b ≈ 81.8 cm and the mesh limit ≈ 5.17 cm.
    lambda = 30000 / f;
    a = 0.2966726 * lambda;
    b = 0.3955635 * lambda;
    c = 0.22250448 * lambda;
    t = 0.04944544 * lambda;
    mesh = 0.025 * lambda;
    u.Label7->setCaption(rf::fmt(mesh, QStringLiteral("####0.00 cm")));

    // The first selected option wins. With none selected the result text stays as it was, though
    // Label7 already shows the new mesh value.
    const Count *count = nullptr;
    for (int i = 1; i <= 5 && !count; ++i)
        if (u.Option[i]->value())
            count = &kCounts[i - 1];
    if (!count)
        return;
    N = count->N;
    G = count->G;
    SWR = count->SWR;
    // Only s[0] … s[N − 2] are refreshed. Entries left from a larger N are not printed, because
    // the text loop stops at the same bound.
    for (int i = 0; i <= N - 2; ++i)
        s[i] = count->s[i] * lambda;

    beam_arrays::TextLines text;
    text.line(QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."))
        .line(QStringLiteral("   Μηκος κύματος       λ = "), lambda, QStringLiteral("######0.## cm"))
        .line(QStringLiteral("   Πληθος στοιχειων Ν = "), N, QStringLiteral("####"))
        .blank()
        .line(QStringLiteral("   Πλευρα a = "), a, kCm)
        .line(QStringLiteral("   Πλευρα b = "), b, kCm)
        .blank()
        .line(QStringLiteral("   Υψος σχισμης c = "), c, kCm)
        .line(QStringLiteral("   Πλατος σχισμης t = "), t, QStringLiteral("*##0.## cm"))
        .blank()
        .line(QStringLiteral("   s0 ="), s[0], kCm)
        .blank();
    // Index 0 is empty because s0 goes out above; the s3 and s4 labels carry a trailing space.
    const char *spacingLabels[] = {"", "   s1 =", "   s2 =", "   s3 = ", "   s4 = "};
    for (int i = 1; i <= N - 2; ++i)
        text.line(QString::fromUtf8(spacingLabels[i]), s[i], kCm).blank();
    text.line(QStringLiteral("   Απολαβη G = "), G, QStringLiteral("####0.## dbi"));
    // Only counts below six get a blank line between the gain and the SWR.
    if (N < 6)
        text.blank();
    text.line(QStringLiteral("   Στασιμα σε γραμμη 50Ω SWR = "), SWR, QStringLiteral("####0.## /1"));
    u.Label5->setCaption(text.text());
}

RF_REGISTER_PAGE(Form15);
