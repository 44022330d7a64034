/*
 * Lays out the k-dipole collinear page and computes it. build places the drawing, five framed
 * input boxes with two buttons, and three result labels. Form_Load writes defaults into the boxes
 * and then presses Command1, so results appear at once. Command1_Click reads all five boxes and
 * stops at the first value out of range. It then writes the wavelength and gain to Label1, the
 * dimensions and coil data to Label2, and the fixed notes to Label3. Command2_Click blanks Label1
 * and Label2 but leaves the notes.
 */
#include "pages/j_antennas/Form32.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

void Form32::build(rf::Form &form)
{
    using rf::px;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.44  Στοιχειοκεραία κ διπολων με τροφοδοσία J"), 1000,
                                 700);
    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(6), px(330), px(688));
    u.Frame1->setBackColor(QColor(192, 255, 192));
    u.Image1 = form.image(QStringLiteral("Image1"), px(6), px(10), px(318), px(672), QStringLiteral("Form32_Image1.svg"),
                          u.Frame1);
    u.Image1->setStretch(true);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(346), px(6), px(646), px(178), QStringLiteral("Διδονται"));
    // Every input frame is 310 wide, set in two columns at x = 10 and 326.
    auto input = [&](const char *frame, const char *caption, const char *box, double x, double y) {
        return j_antennas::framedBox(form, u.Frame2, frame, caption, box, x, y, 310);
    };
    std::tie(u.Frame4, u.Text1) = input("Frame4", "Συχνοτητα f((MHZ) =", "Text1", 10, 20);
    std::tie(u.Frame8, u.Text2) = input("Frame8", "Πλήθος διπόλων Ν=  (απο 1 έως 20)", "Text2", 326, 20);
    std::tie(u.Frame5, u.Text3) = input("Frame5", "Διαμετρος αγωγου  διπολων dκ(mm) =", "Text3", 10, 70);
    std::tie(u.Frame6, u.Text4) = input("Frame6", "Διαμετρος Τουμπο πηνίου dτ(mm) =", "Text4", 326, 70);
    std::tie(u.Frame7, u.Text5) = input("Frame7", "Διαμετρος σύρματος πηνίου  dσ(mm) =", "Text5", 10, 120);
    u.Command1 = form.button(QStringLiteral("Command1"), px(330), px(130), px(144), px(32), QStringLiteral("Υπολογισμος"),
                             u.Frame2);
    u.Command2 = form.button(QStringLiteral("Command2"), px(484), px(130), px(144), px(32), QStringLiteral("Καθαρισμος"),
                             u.Frame2);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(346), px(190), px(646), px(504), QStringLiteral("Ζητουνται :"));
    auto text = [&](const char *name, double x, double y, double w, double height, const QColor &back) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(y), px(w), px(height), QString(), u.Frame3);
        l->setBackColor(back);
        l->setBorder(true);
        l->setWordWrap(true);
        return l;
    };
    u.Label1 = text("Label1", 10, 20, 300, 80, j_antennas::kYellow);
    u.Label2 = text("Label2", 10, 106, 300, 388, j_antennas::kYellow);
    u.Label3 = text("Label3", 318, 20, 318, 474, QColor(255, 255, 255));
}

void Form32::Form_Load()
{
    f = 145;
    k = 5;
    dk = 1;
    dt = 15;
    ds = 1;
    ui_.Text1->setText(QStringLiteral("145"));
    ui_.Text2->setText(QStringLiteral("5"));
    ui_.Text3->setText(QStringLiteral("1"));
    ui_.Text4->setText(QStringLiteral("15"));
    ui_.Text5->setText(QStringLiteral("1"));
    // click() runs Command1_Click, which rereads the boxes, so the members set above are
    // overwritten with the same values.
    ui_.Command1->click();
}

void Form32::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    k = rf::cint(rf::val(u.Text2->text()));   // halves to even; beyond 16 bits a fault
    dk = rf::val(u.Text3->text());
    dt = rf::val(u.Text4->text());
    ds = rf::val(u.Text5->text());
    // k is checked after rounding, so 0.4 becomes 0 and is refused, while 20.4 becomes 20 and is
    // accepted. The || stops at the first refusal and leaves Label1 and Label2 unchanged.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 ")) ||
        !rf::inputOk(k >= 1 && k <= 20,
                     QStringLiteral(" Δωστε Πλήθος διπολων k απο 1 εως 20 ακέραιος αριθμός ")) ||
        !rf::inputOk(dk > 0, QStringLiteral(" Δωστε διαμετρο του αγωγου της κεραιας σε (mm) dκ >0 ")) ||
        !rf::inputOk(dt > 0, QStringLiteral(" Δωστε διαμετρο του Σωληνα που θα τιλιχτει το πηνιο σε (mm) dt >0 ")) ||
        !rf::inputOk(ds > 0, QStringLiteral(" Δωστε διαμετρο του εμαγιε συρματος του πηνιου σε (mm) dσ >0 ")))
        return;
    // λ is in metres here: 299.8/145 = 2.0676 m.
    lambda = 299.8 / f;
    // The gain grows with ln k. For example, k = 1 gives 2.066 dBi and k = 5 gives 8.87 dBi.
    G = 4.229 * std::log(static_cast<double>(k)) + 2.066;
    // The factor uses λ in mm over dk. At 145 MHz with dk = 1 mm the ratio is 2067.6, its power
    // 0.45 is about 31.04, and K ≈ 0.9643.
    K = 0.976 - 0.364 / std::pow(1000 * lambda / dk, 0.45);
    // With these defaults R ≈ 99.69 cm, Rk (0.985 of R) ≈ 98.19 cm and J (a quarter wave times K)
    // ≈ 49.84 cm.
    R = lambda / 2 * 100 * K;
    Rk = lambda / 2 * 100 * K * 0.985;
    J = lambda / 4 * 100 * K;
    // ShowValue1 is the uncorrected λ/4 in cm (51.69). It is printed as the coil winding length M
    // and used in Y.
    ShowValue1 = lambda * 100 / 4;
    // h is about 4.53 cm at 145 MHz.
    h = lambda * 100 * 0.0219221;
    // Y adds k − 1 pairs of coil length plus R, then one Rk and the J. For k = 5: (51.69 +
    // 99.69)·4 + 98.19 + 49.84 ≈ 753.5 cm.
    Y = (ShowValue1 + R) * (k - 1) + Rk + J;
    Ms = 90 * lambda;
    // N divides the wire length by one turn's circumference in cm, π(dt + ds)/10. With Ms =
    // 90·2.0676 = 186.08 and (15 + 1)π/10 = 5.03, N ≈ 37.0 turns.
    N = Ms / ((dt + ds) * 3.14159265358979 / 10);
    // The spacing function receives λ in cm and the conductor diameter dk.
    xx = j_antennas::jConductorSpacing(lambda * 100, dk);

    using j_antennas::line;
    u.Label1->setCaption(j_antennas::joined({
        QStringLiteral("  Για Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        line("   Μηκος κύματος       λ = ", lambda, "######0.## m"),
        line("   Πλήθος διπόλων κ = ", k, "#### δίπολα"),
        line("   Απολαβη κεραιας στον ελευθερο χωρο σε dbi =", G, "####0.## dbi"),
    }));
    const char *cm = "####0.# cm";
    const QString blank = QStringLiteral("    ");
    u.Label2->setCaption(j_antennas::joined({
        QStringLiteral("  Διαστασεις "),
        line("   Διασταση R = ", R, cm),
        line("   Διασταση Rk = ", Rk, cm),
        blank,
        line("   Διασταση J = ", J, cm),
        line("   Διασταση h = ", h, cm),
        line("   Διασταση xx= ", xx, cm),
        blank,
        line("   Ολικο Υψος κεραιας  Υ= ", Y, cm),
        blank,
        blank,
        QStringLiteral("Στοιχεια πηνιων φασικης μετατοπισης:  "),
        line("   Μηκος τυλιγματος πηνιου M = ", ShowValue1, cm),
        line("   Μηκος συρματος καθε πηνιου  Μσ= ", Ms, cm),
        line("   Πληθος σπειρών καθε πηνιου  Ν= ", N, "####0.# σπειρες"),
    }));
    std::vector<QString> notes = {
        QStringLiteral("  "),
        QStringLiteral("Σημείωση:  "),
        QStringLiteral(" 1)Η κεραία στερεώνετε μεσα σε πλαστική σωληνα ασπρου χρώματος.  "),
        QStringLiteral(" 2)Ο αγωγός της κεραίας μπορεί να είναι από χάλκινο σύρμα διαμέτρου d από 1 ή 2 mm ,αναλογα με "
                       "την ισχυ εκπομπης.   "),
        QStringLiteral(" 3)Για την προσαρμογή ρυθμιζουμε το υψος h του σημειου τροφοδοσίας.Το μπλεταζ το συνδεουμε στο "
                       "κοντο σκελος της J. "),
        QStringLiteral(" 4)Η τροφοδότηση της κεραιας γινετε στο  με γραμμη 50Ω, Η χρηση chok balun ειναι επιθυμητη.  "),
        QStringLiteral(" 5)Στην κατασκευή των πηνιων κρισιμη ειναι η απόσταση Μ και οχι ο αριθμός σπειρών Ν  "),
    };
    // Eight blank lines pad the notes after the fifth item.
    notes.insert(notes.end(), 8, QStringLiteral("   "));
    u.Label3->setCaption(j_antennas::joined(notes));
}

void Form32::Command2_Click()
{
    // Label3 keeps the notes, which do not depend on any input.
    simple_verticals::clear({ui_.Label1, ui_.Label2});
}

RF_REGISTER_PAGE(Form32);
