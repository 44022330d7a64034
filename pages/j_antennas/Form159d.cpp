/*
 * Lays out the Slim Jim page and writes two dimension lists, one for a single Slim Jim and one for
 * two in phase. build places the drawing with a hidden photograph over it, the frequency row, the
 * diameter box, the buttons, the two result labels side by side and the array drawing. It also
 * ties the bar, Command1 and Image4 to their handlers. Form_Load sets 145 MHz and 10 mm and
 * computes at once. Each later bar change or press of Command1 recomputes from the two boxes.
 */
#include "pages/j_antennas/Form159d.h"

#include "app/frequency_bar.h"
#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/j_antennas/j_antenna.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form159d::build(rf::Form &form)
{
    using rf::px;
    Ui &u = ui_;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.33d    H Κεραία  Slim Jim "), 1000, 684);

    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(8), px(8), px(244), px(620), QStringLiteral("Slim Jim"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(6), px(18), px(232), px(596), QStringLiteral("Form159d_Image2.svg"),
                          u.Frame7);
    u.Image2->setStretch(true);
    // Frame12 has the same place and size as Frame7 and starts hidden, so toggling it shows the
    // photograph in place of the drawing.
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(8), px(8), px(244), px(620),
                           QStringLiteral("Φωτογραφία Slim J"));
    u.Image5 = form.image(QStringLiteral("Image5"), px(6), px(18), px(232), px(596), QStringLiteral("Form159d_Image5.svg"),
                          u.Frame12);
    u.Image5->setStretch(true);
    u.Frame12->setVisible(false);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(260), px(8), px(480), px(620), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΙ :"));
    // The assignment fills only the FrequencyRow part of Ui (the bar, its box and its caption)
    // from the family's builder.
    static_cast<j_antennas::FrequencyRow &>(u) = j_antennas::frequencyRow(form, u.Frame1, "Label7", 10, 20, 460);
    std::tie(u.Frame3, u.Text3) =
        j_antennas::framedBox(form, u.Frame1, "Frame3", "Διαμετρος κεραιας d (mm) =", "Text3", 250, 58, 220);
    std::tie(u.Command1, u.Command2) = j_antennas::buttons(form, u.Frame1, 10, 114, 224, 12);
    std::tie(u.Label5, u.Label1) =
        j_antennas::resultsLabel(form, u.Frame1, "Label5", "Label1", 10, 154, 222, 336, j_antennas::kYellow);
    // Label8 holds the results for the pair, to the right of Label1. Line5 at x = 236 divides the
    // two.
    u.Label8 = form.label(QStringLiteral("Label8"), px(240), px(174), px(230), px(336), QString(), u.Frame1);
    u.Label8->setBorder(true);
    u.Label8->setBackColor(j_antennas::kLightGreen);

    u.Frame11 = form.frame(QStringLiteral("Frame11"), px(10), px(520), px(460), px(52), QString(), u.Frame1);
    u.Image4 = form.image(QStringLiteral("Image4"), px(8), px(12), px(36), px(32), QStringLiteral("Form159d_Image4.svg"),
                          u.Frame11);
    u.Image4->setStretch(true);
    u.Label6 = form.label(QStringLiteral("Label6"), px(48), px(20), px(170), px(18),
                          QStringLiteral("Φωτογραφία Slim - J"), u.Frame11);
    u.Image3 = form.image(QStringLiteral("Image3"), px(416), px(12), px(36), px(32), QStringLiteral("Form159d_Image3.svg"),
                          u.Frame11);
    u.Image3->setStretch(true);
    u.Label3 = form.label(QStringLiteral("Label3"), px(236), px(20), px(176), px(18),
                          QStringLiteral("Δυο συμφασικές Slim Jim"), u.Frame11);
    u.Label3->setAlignment(rf::Label::RightJustify);
    // Rules between the parts of the frame.
    const QColor rule(128, 128, 128);
    form.line(QStringLiteral("Line1"), px(10), px(100), px(470), px(100), rule, u.Frame1);
    form.line(QStringLiteral("Line2"), px(10), px(150), px(470), px(150), rule, u.Frame1);
    form.line(QStringLiteral("Line3"), px(10), px(514), px(470), px(514), rule, u.Frame1);
    form.line(QStringLiteral("Line4"), px(10), px(580), px(470), px(580), rule, u.Frame1);
    form.line(QStringLiteral("Line5"), px(236), px(154), px(236), px(510), rule, u.Frame1);
    form.line(QStringLiteral("Line6"), px(240), px(104), px(240), px(146), rule, u.Frame1);

    u.Label2 = form.label(QStringLiteral("Label2"), px(260), px(632), px(480), px(46),
                          QStringLiteral("Προσοχή: Ιδανική ανοιχτή γραμμή για την κατασκευή της κεραίας J είναι η "
                                         "γραμμή που έχει κυματική αντίσταση 300Ω,γιατι μας παρέχει ευκολία "
                                         "προσαρμογής."));
    u.Label2->setForeColor(QColor(128, 0, 0));

    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(748), px(8), px(244), px(620),
                          QStringLiteral("Στοιχειοκεραία Slim Jim "));
    u.Image1 = form.image(QStringLiteral("Image1"), px(6), px(18), px(232), px(596), QStringLiteral("Form159d_Image1.svg"),
                          u.Frame2);
    u.Image1->setStretch(true);

    // Each move of the bar goes through onFrequencyChange, which receives scrollF, and then
    // recomputes. The computation reads the frequency from Text1.
    rf::onFrequencyChange(u.hsbF, u.Text1, scrollF, [this] { CalculateSlimJim(); });
    u.Command1->Click = [this] { CalculateSlimJim(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Image4->Click = [this] { Image4_Click(); };
}

void Form159d::Form_Load()
{
    // A photoFlag of 1 matches Frame12, which build leaves hidden.
    photoFlag = 1;
    d = 10;
    ui_.Text3->setText(QStringLiteral("10"));
    f = 145;
    // The bar is set to 1450 and the box to f = 145.
    ui_.hsbF->setValue(1450);
    ui_.Text1->setText(rf::numText(f));
    // Initialize stores the bar's frequency in scrollF. CalculateSlimJim then rereads both boxes,
    // so f and d set here serve only as the text written into them.
    Initialize();
    CalculateSlimJim();
}

void Form159d::Initialize() { scrollF = rf::barFrequency(ui_.hsbF); }

void Form159d::Command2_Click()
{
    // Only the two result labels are blanked. The boxes and the bar keep their values, and focus
    // returns to the frequency box.
    simple_verticals::clear({ui_.Label1, ui_.Label8});
    ui_.Text1->setFocus();
}

void Form159d::Image4_Click() { j_antennas::toggleFrame(photoFlag, ui_.Frame12); }

void Form159d::CalculateSlimJim()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text3->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο κεραιας  d > 0 ")))
        return;
    // λ is in cm: 206.90 at 145 MHz, so λ/2 and λ/4 print as 103.45 and 51.72 cm.
    lambda = 30000 / f;
    // L, corrected for the diameter, drives every dimension through slimJimDimensions. The
    // uncorrected λ is used only for the printed wavelengths and for M.
    L = simple_verticals::designWavelength(f, d);
    const j_antennas::SlimJimDimensions dims = j_antennas::slimJimDimensions(L);
    H = dims.H;
    E = dims.E;
    As = dims.As;
    K = dims.k;
    LengthB = dims.B;
    C = dims.C;
    // G is B less C, and A is H less B, so A + B = H.
    G = LengthB - C;
    A = H - LengthB;
    // The wire length is two H plus two E, less K.
    total = 2 * H + 2 * E - K;
    gain = 4.13;
    const char *cm = "####0.## cm";
    const char *feed = "####0.## cm ρυθμ.άνω-κάτω";
    using j_antennas::line;
    const QString head = j_antennas::frequencyLine(f);
    const QString wavelength = line("   Μηκος κύματος λ = ", lambda, "######0.## cm");
    // A, As, B, C and G: the same in both results.
    const QString shared = j_antennas::joined({line("    A = ", A, cm), line("    As = ", As, cm),
                                              line("    B = ", LengthB, cm), line("    C = ", C, feed),
                                              line("    G = ", G, cm)});
    u.Label1->setCaption(j_antennas::joined({
        head,
        wavelength,
        line("   Μηκος λ/2 = ", lambda / 2, "######0.## cm"),
        line("   Μηκος λ/4 = ", lambda / 4, "######0.## cm"),
        QString(),
        shared,
        line("    H = ", H, cm),
        line("    K = ", K, cm),
        line("    E = ", E, cm),
        line("    Ολικο μήκος σύρμ. = ", total, cm),
        QString(),
        line("   Απολαβή = ", gain, "####0.## dbi /10 μοιρες "),
    }));

    // M is a quarter of the uncorrected λ (51.72 cm at 145 MHz), while N is a fixed fraction of
    // the corrected L.
    M = lambda / 4;
    N = 0.0122765 * L;
    // A1 shortens A by N, so Y = B + A + N + A1 reduces to B + 2A.
    A1 = A - N;
    Y = LengthB + A + N + A1;
    // total2 doubles A1 + E + N + 2M + B and subtracts K once, as total does for the single
    // antenna.
    total2 = 2 * (A1 + E + N + 2 * M + LengthB) - K;
    // Not a number: the gain mask leaves the text as it is.
    pairGain = QStringLiteral("?");
    u.Label8->setCaption(j_antennas::joined({
        head,
        wavelength,
        QString(),
        shared,
        line("    Y = ", Y, cm),
        line("    K = ", K, cm),
        line("    E = ", E, cm),
        line("    M = ", M, cm),
        line("    N = ", N, cm),
        line("    A1 = ", A1, cm),
        line("    Ολικο μήκος σύρμ. = ", total2, cm),
        QString(),
        QStringLiteral("   Απολαβή = ") + pairGain,
    }));
}

RF_REGISTER_PAGE(Form159d);
