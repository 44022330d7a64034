/*
 * Lays out the helix page and computes the helix and its matching strip from four typed values.
 * build creates the inputs, the result labels, the marks on the picture and seven link lines, then
 * wires Command1 and Command2. Form_Load fills the inputs with starting values. Command1_Click
 * reads all four inputs, checks them in order and then checks the diameter against λ. Only when
 * every check passes does it store the unrounded values in r_ for results() and write the rounded
 * captions. Command2_Click blanks the captions but leaves r_ and the inputs.
 */
#include "pages/patch_arrays/Form202.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "platform/numbers.h"

#include <cmath>

void Form202::build(rf::Form &form)
{
    using simple_loops::framedInput;
    using simple_loops::framedResult;
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form,
                             QStringLiteral("1.6.2  Ελικοειδης κεραια (κυκλικης αριστεροστροφης πολωσης, για δεξιοστροφη "
                                            "πολωση αλλαξτε την φορα  της ελικας)"),
                             1016, 690, QStringLiteral("Form202_Picture.svg"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    // ---- left: frequency, impedance and SWR; turns and wire; the pattern with gain and beamwidth ----
    rf::Frame *fr = form.frame(QStringLiteral("Frame1"), rf::px(8), rf::px(8), rf::px(230), rf::px(104));
    form.label(QStringLiteral("Label1"), rf::px(8), rf::px(16), rf::px(64), rf::px(17), QStringLiteral("f(MHZ)="), fr);
    u.Text1 = form.textBox(QStringLiteral("Text1"), rf::px(76), rf::px(13), rf::px(146), rf::px(21), QString(), fr);
    // Wraps microwave_pages::resultLabel so that callers pass plain pixel numbers and the frame
    // that holds the label.
    auto result = [&form](const QString &name, rf::Frame *in, double l, double t, double w) {
        return microwave_pages::resultLabel(form, name, l, t, w, in);
    };
    form.label(QStringLiteral("Label2"), rf::px(8), rf::px(46), rf::px(64), rf::px(17), QStringLiteral("Zin(Ω)="), fr);
    u.Label7 = result(QStringLiteral("Label7"), fr, 76, 43, 146);
    form.label(QStringLiteral("Label12"), rf::px(8), rf::px(76), rf::px(64), rf::px(17), QStringLiteral("SWR="), fr);
    u.Label14 = result(QStringLiteral("Label14"), fr, 76, 73, 146);

    rf::Frame *turns = form.frame(QStringLiteral("Frame2"), rf::px(8), rf::px(120), rf::px(230), rf::px(104),
                                  QStringLiteral("Πληθος σπειρων N="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), rf::px(8), rf::px(18), rf::px(214), rf::px(21), QString(), turns);
    rf::Frame *wire = form.frame(QStringLiteral("Frame3"), rf::px(8), rf::px(46), rf::px(214), rf::px(48),
                                 QStringLiteral("Μηκος αγωγου ="), turns);
    u.Label11 = result(QStringLiteral("Label11"), wire, 8, 19, 198);

    form.image(QStringLiteral("Image1"), rf::px(8), rf::px(232), rf::px(230), rf::px(230),
               QStringLiteral("Form202_Image1.svg"));
    u.Label8 = framedResult(form, QStringLiteral("Frame4"), QStringLiteral("Κατευθυντικοτητα="), QStringLiteral("Label8"), 8, 470,
                            230);
    u.Label9 = framedResult(form, QStringLiteral("Frame5"), QStringLiteral("Γωνια ημισεως ισχυος ="), QStringLiteral("Label9"), 8,
                            522, 230);
    // Both buttons come from one helper, placed at x 30, y 584 and 186 px wide. Their Click
    // handlers are set at the end of build.
    const simple_loops::Buttons b = simple_loops::resultButtons(form, 30, 584, 186);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- middle: the marks of the helix drawing -------------------------------------------------------
    form.label(QStringLiteral("Label13"), rf::px(300), rf::px(40), rf::px(34), rf::px(17), QStringLiteral("d2="))->setTransparent(true);
    u.Text3 = form.textBox(QStringLiteral("Text3"), rf::px(336), rf::px(37), rf::px(60), rf::px(21));
    mark(form, QStringLiteral("Label16"), 400, 40, 30, QStringLiteral("cm"));
    // Puts a 34 px caption mark 2 px lower than the result, then the 96 px result label 36 px to
    // its right.
    auto onDrawing = [&form](const QString &name, const QString &caption, double l, double t) {
        mark(form, name + QStringLiteral("Caption"), l, t + 2, 34, caption, Qt::black, true);
        return microwave_pages::resultLabel(form, name, l + 36, t, 96);
    };
    u.Label4 = onDrawing(QStringLiteral("Label4"), QStringLiteral("B="), 552, 90);
    u.Label5 = onDrawing(QStringLiteral("Label5"), QStringLiteral("A="), 252, 300);
    u.Label3 = onDrawing(QStringLiteral("Label3"), QStringLiteral("S="), 552, 300);
    u.Label6 = onDrawing(QStringLiteral("Label6"), QStringLiteral("d3="), 250, 648);
    mark(form, QStringLiteral("Label18"), 592, 200, 90, QStringLiteral("1 εως 10 mm"));

    // ---- right: the matching detail -------------------------------------------------------------------
    mark(form, QStringLiteral("Label19"), 716, 8, 292, QStringLiteral("ΛΕΠΤΟΜΕΡΕΙΕΣ ΠΡΟΣΑΡΜΟΓΗΣ Zo=50Ω"), Qt::black, true);
    form.image(QStringLiteral("Image2"), rf::px(716), rf::px(32), rf::px(292), rf::px(300),
               QStringLiteral("Form202_Image2.svg"));
    u.Text4 = framedInput(form, QStringLiteral("Frame6"), QStringLiteral("Υψος του φυλλου απο το επιπεδο γης h(mm)="),
                          QStringLiteral("Text4"), 716, 420, 292);
    u.Label15 = framedResult(form, QStringLiteral("Frame7"), QStringLiteral("Πλατος φυλλου χαλκου="), QStringLiteral("Label15"),
                             716, 476, 292);
    u.Label17 = framedResult(form, QStringLiteral("Frame8"), QStringLiteral("Μηκος φυλλου χαλκου λ/4"), QStringLiteral("Label17"),
                             716, 532, 292);
    // The links from the heading and the strip frames to the picture.
    const QColor link(0x00, 0x00, 0xC0);
    // Each row is x1, y1, x2, y2 in pixels. Row i becomes a line named Line(i+1).
    const double links[7][4] = {{862, 24, 862, 34},    {1004, 438, 1004, 290}, {1004, 290, 994, 290},
                                {712, 500, 712, 276},  {712, 276, 858, 276},   {1011, 556, 1011, 100},
                                {1011, 100, 920, 84}};
    for (int i = 0; i < 7; ++i)
        form.line(QStringLiteral("Line%1").arg(i + 1), rf::px(links[i][0]), rf::px(links[i][1]), rf::px(links[i][2]),
                  rf::px(links[i][3]), link);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form202::Form_Load()
{
    // These defaults pass every check: with λ = 12.31 cm, d2 = 5 cm gives C/λ = 1.28, inside 0.75
    // to 1.33.
    f = 2437;
    CoilN = 20;
    d2 = 5;
    h = 5;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(CoilN));
    ui_.Text3->setText(rf::numText(d2));
    ui_.Text4->setText(rf::numText(h));
}

void Form202::Command1_Click()
{
    Ui &u = ui_;
    // The members are written before any check, so a refused value stays in f, CoilN, d2 or h.
    f = rf::val(u.Text1->text());
    CoilN = rf::val(u.Text2->text());
    d2 = rf::val(u.Text3->text());
    h = rf::val(u.Text4->text());
    // The checks short-circuit, so only the first one that fails shows its message and the rest
    // are not tested.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(CoilN > 3, QStringLiteral(" Δωστε σπειρες N > 3 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral("Δωστε d2>0  ")) || !rf::inputOk(h > 0, QStringLiteral("Δωστε h>0  ")))
        return;
    const double pi = 3.14159265358979;
    // f is in MHz, so λ comes out in centimetres: 2437 gives 12.31 cm.
    const double lambda = 30000 / f;
    const double C = pi * d2;
    const QString bounds = QStringLiteral(" Αλλαξτε το d2. Πρεπει 3λ/4π <d2< 4λ/3π ");
    // The helix circumference must lie between 0.75 λ and 4/3 λ. For λ = 12.31 cm, d2 must lie
    // between 2.94 and 5.22 cm. The third argument formats the limit that was crossed.
    if (!rf::inputOk(C / lambda > 0.75, bounds, rf::fmt(3 * lambda / (4 * pi), QStringLiteral("####0.0 cm <d2"))) ||
        !rf::inputOk(C / lambda < 4.0 / 3.0, bounds, rf::fmt(4 * lambda / (3 * pi), QStringLiteral("####0.0 cm >d2"))))
        return;
    const double N = CoilN;
    // The tangent's argument is in radians, about 0.227, so S ≈ 0.231·C. The defaults give 3.63
    // cm.
    const double S = C * std::tan(40.84070449666727 / 180);
    // One turn unrolled is a right triangle with sides C and S, so B is its hypotenuse: 16.12 cm
    // for the defaults.
    const double B = std::sqrt(C * C + S * S);
    // The axial length is N spacings, for example 20 × 3.63 = 72.5 cm. The wire, N·B, is 322.4 cm.
    const double A = N * S;
    // Because of the check above, C/λ lies between 0.75 and 1.33, so zin stays between 105 and
    // 186.7 Ω. The defaults give 178.6 Ω.
    const double zin = 140 * C / lambda;
    // The defaults give 52 × 43.19 / (15.71 × 8.52) ≈ 16.8.
    const double beamwidth = 52 * std::pow(lambda, 1.5) / (C * std::sqrt(N * S));
    // For the defaults, the argument passed to Log10V is about 144.
    const double gain = 10 * Log10V(15 * C * C * N * S / (lambda * lambda * lambda));
    const double swr = SwrFromImpedance(50, zin, 0);
    // zq is the geometric mean of 50 Ω and zin: √(50 × 178.6) = 94.5 Ω for the defaults. It tops
    // out near 96.6 Ω at the upper zin bound, so 377/zq stays above 2.
    const double zq = std::sqrt(50 * zin);
    // h is in mm, so the width is too. For the defaults, (3.99 − 2) × 5 = 9.95 mm.
    const double width = (377 / zq - 2) * h;
    // The factor 10 turns λ/4 from centimetres into millimetres: 12.31/4 × 10 = 30.8 mm.
    const double length = 10 * lambda / 4;
    // The values are listed in the order of the Results fields, with N·B filling wire.
    r_ = {lambda, S, B, A, N * B, zin, swr, gain, beamwidth, width, length};

    const QString cm = QStringLiteral("####0.0 cm");
    u.Label3->setCaption(rf::fmt(S, cm));
    u.Label4->setCaption(rf::fmt(B, cm));
    u.Label5->setCaption(rf::fmt(A, cm));
    u.Label6->setCaption(rf::fmt(lambda, cm));
    u.Label7->setCaption(rf::fmt(zin, QStringLiteral("####0.0 Ω")));
    u.Label8->setCaption(rf::fmt(gain, QStringLiteral("####0.0 dbi")));
    u.Label9->setCaption(rf::fmt(beamwidth, QStringLiteral("####0.0 μοιρες")));
    u.Label11->setCaption(rf::fmt(N * B, cm));
    u.Label14->setCaption(rf::fmt(swr, QStringLiteral("####0.0/1")));
    u.Label15->setCaption(rf::fmt(width, QStringLiteral("####0.0 mm")));
    u.Label17->setCaption(rf::fmt(length, QStringLiteral("####0.0 mm")));
}

void Form202::Command2_Click()
{
    Ui &u = ui_;
    // r_ and the four inputs are left as they were, so results() still gives the last accepted
    // press.
    for (rf::Label *l : {u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9, u.Label11, u.Label14, u.Label15,
                         u.Label17})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form202);
