/*
 * Builds the two-loop reflector page on the shared loop_arrays layout and computes the loop in
 * either of two ways. build takes the common controls from loop_arrays::buildCommon, adds the λ
 * caption, the narrow Command5 and the drawing, and then wires Command1, Command2, the
 * intermediates and Command5. Both calculation buttons go through read, which parses f and d,
 * checks them and writes λ. Command1 gets the spacing g from loop_arrays::methodOne, while
 * Command5 derives it from w = λ/d. Both end in writeReflector. figures_ is set in Form_Load and
 * handed to the shared writers.
 */
#include "pages/patch_arrays/Form203.h"

#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "platform/numbers.h"

#include <cmath>

void Form203::build(rf::Form &form)
{
    simple_loops::loopWindow(*this, form, QStringLiteral("1.6.4    Κεραια δυο πλαισιων σε παραλληλη συνδεση   με ανακλαστηρα"),
                             1016, 690, QString(), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    u.Label9 = loop_arrays::buildCommon(form, u,
                                        {QStringLiteral("Καθε πλαισιο απο τα δυο , θα εχει:"),
                                         QStringLiteral("Διαμετρος αγωγου d(mm)="), true});
    // λ under the frequency.
    rf::Label *lc = form.label(QStringLiteral("Label25"), rf::px(708), rf::px(60), rf::px(30), rf::px(17), QStringLiteral("λ ="));
    lc->setFontBold(true);
    u.Label24 = microwave_pages::resultLabel(form, QStringLiteral("Label24"), 740, 57, 150);
    // Command5 is only 9 px wide and 104 px high, at x 1006 on the right edge of the 1016 px
    // window.
    u.Command5 = form.button(QStringLiteral("Command5"), rf::px(1006), rf::px(84), rf::px(9), rf::px(104), QString());

    // The drawing: the two loops in front of the reflector, and a photograph.
    form.image(QStringLiteral("Image1"), rf::px(10), rf::px(8), rf::px(460), rf::px(420),
               QStringLiteral("Form203_Image1.svg"));
    form.image(QStringLiteral("Image2"), rf::px(480), rf::px(236), rf::px(200), rf::px(192),
               QStringLiteral("Form203_Image2.svg"));
    simple_loops::mark(form, QStringLiteral("Label15"), 40, 440, 240, QStringLiteral("Συνδετηρας βασεως τυπου Ν ή BNC"),
                       simple_loops::kFeedLine, true);
    simple_loops::mark(form, QStringLiteral("Label16"), 300, 440, 120, QStringLiteral("Rg... 50Ω"), simple_loops::kFeedLine,
                       true);
    u.Label26 = simple_loops::mark(form, QStringLiteral("Label26"), 10, 600, 680,
                                   QStringLiteral("Για ευκολία κατασκευής και  ελαφρώς μεγαλύτερη απολαβή τα δυο τετράγωνα "
                                                  "πλαίσια να αντικατασταθούν με ισοδυνάμου μήκους 4c  κύκλους όποτε θα "
                                                  "έχουν την μορφή του συμβόλου του απείρου ΟΟ."),
                                   simple_loops::kNote, false, 40);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    wireIntermediates();
    u.Command5->Click = [this] { Command5_Click(); };
}

void Form203::Form_Load()
{
    // figures_ holds the four fixed performance figures that methodOne and writeFigures receive.
    f = 2437;
    d = 1.5;
    figures_ = {10.97, 21.39, 53.8, 1.36};
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
}

bool Form203::read(const QString &diameterMessage)
{
    // f and d are written before the check, so refused values stay in the members.
    f = rf::val(ui_.Text1->text());
    d = rf::val(ui_.Text2->text());
    if (!loop_arrays::inputsOk(f, d, diameterMessage))
        return false;
    // λ is shown in centimetres: 100 × 300 / 2437 = 12.31 cm.
    ui_.Label24->setCaption(rf::fmt(100 * 300 / f, QStringLiteral("####0.00 cm")));
    return true;
}

void Form203::writeReflector(double g)
{
    const QString m = QStringLiteral("####0.0000 m");
    // Label9 and Label19 both get 4·g, and Label20 gets 3·g. For g = 0.0513 m that is 0.2051 m and
    // 0.1538 m.
    ui_.Label9->setCaption(rf::fmt(4 * g, m));
    ui_.Label19->setCaption(rf::fmt(4 * g, m));
    ui_.Label20->setCaption(rf::fmt(3 * g, m));
}

void Form203::Command1_Click()
{
    if (!read(QStringLiteral("Δωστε ds>0  ")))
        return;
    const double K = Quad(f, d);
    writeReflector(loop_arrays::methodOne(ui_, f, x, K, figures_));
}

void Form203::Command5_Click()
{
    if (!read(QStringLiteral("Δωστε dαγωγου >0  ")))
        return;
    // λ is in metres and d in mm, so w = 1000·λ/d is dimensionless. For the defaults, λ = 0.1231 m
    // and w = 82.07.
    const double lambda = 300 / f;
    const double w = 1000 * lambda / d;
    // For w = 82.07 the three terms are 0.099, 0.080 and 0.999, so k ≈ 1.178 and L ≈ 0.1450 m.
    const double k = 2.702 * std::pow(w, -0.75) + 0.119 * std::pow(w, -0.09) + 0.999;
    ui_.Label11->setCaption(rf::fmt(w, QStringLiteral("####0.00 = w =>")));
    ui_.Label12->setCaption(rf::fmt(k, QStringLiteral("####0.00 = k")));
    const double L = k * lambda;
    // L/4 is one side of the square loop, and √2 times that is its diagonal: 1.414 × 0.03625 ≈
    // 0.0513 m.
    const double g = std::sqrt(2.0) * L / 4;
    loop_arrays::writeLoop(ui_, L, lambda, g, QStringLiteral("#####.####0 m"));
    loop_arrays::writeFigures(ui_, figures_);
    writeReflector(g);
}

void Form203::Command2_Click()
{
    Ui &u = ui_;
    // Label24 (λ) and the w and k captions in Label11 and Label12 are not in this list, so they
    // keep their last values.
    loop_arrays::clear({u.Label3, u.Label19, u.Label8, u.Label6, u.Label9, u.Label10, u.Label20, u.Label14, u.Label21,
                        u.Label22, u.Label23});
}

RF_REGISTER_PAGE(Form203);
