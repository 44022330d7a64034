/*
 * Builds the four-loop mixed-connection page on the shared loop_arrays layout and adds a
 * quarter-wave matching section in 75 Ω cable. build takes the common controls from
 * loop_arrays::buildCommon, adds the velocity-factor input and its result, the drawing and its
 * marks, and then wires the two buttons and the intermediates. Form_Load sets the starting f, d
 * and vf and the four fixed figures. Command1_Click checks the three inputs, gets the spacing g
 * from loop_arrays::methodOne and from it writes the reflector size and the section length.
 * Command2_Click blanks the results.
 */
#include "pages/patch_arrays/Form204.h"

#include "app/input_check.h"
#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "platform/numbers.h"

void Form204::build(rf::Form &form)
{
    using simple_loops::mark;
    simple_loops::loopWindow(*this, form, QStringLiteral("1.6.5   Κεραια 4 πλαισιων σε μικτη συνδεση   με ανακλαστηρα"), 1016,
                             690, QString(), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    loop_arrays::buildCommon(form, u,
                             {QStringLiteral("Καθε πλαισιο απο τα 4 , θα εχει:"), QStringLiteral("Διαμετρο αγωγου d(mm)="),
                              false});

    // The matching section.
    rf::Frame *line = form.frame(QStringLiteral("Frame10"), rf::px(480), rf::px(440), rf::px(200), rf::px(78),
                                 QStringLiteral("Γραμμη λ/4 απο RG 75Ω"));
    form.label(QStringLiteral("Label18"), rf::px(8), rf::px(22), rf::px(100), rf::px(17), QStringLiteral("Συντ.Βραχυνσης"), line);
    u.Text5 = form.textBox(QStringLiteral("Text5"), rf::px(112), rf::px(19), rf::px(80), rf::px(21), QString(), line);
    form.label(QStringLiteral("Label16"), rf::px(8), rf::px(50), rf::px(90), rf::px(17), QStringLiteral("Μηκος λ/4*vf="), line);
    // The section's physical length appears here, inside Frame10, 100 px from the frame's left
    // edge.
    u.Label17 = microwave_pages::resultLabel(form, QStringLiteral("Label17"), 100, 47, 92, line);

    // The drawing: the schematic array and a photograph.
    form.image(QStringLiteral("Image1"), rf::px(10), rf::px(8), rf::px(460), rf::px(560),
               QStringLiteral("Form204_Image1.svg"));
    form.image(QStringLiteral("Image2"), rf::px(480), rf::px(256), rf::px(200), rf::px(176),
               QStringLiteral("Form204_Image2.svg"));
    const QColor &feed = simple_loops::kFeedLine;
    mark(form, QStringLiteral("Label24"), 40, 8, 240, QStringLiteral("Σχηματικη διαταξη κεραιας"), Qt::black, true);
    mark(form, QStringLiteral("Label25"), 480, 236, 200, QStringLiteral("Φωτογραφια κεραιας"), Qt::black, true);
    mark(form, QStringLiteral("Label26"), 300, 262, 90, QStringLiteral("Ζin=~ 110Ω"), feed, true);
    mark(form, QStringLiteral("Label27"), 150, 572, 330, QStringLiteral("Γραμμη λ/4  ή περιττα πολλαπλασια, απο Rg 75Ω"),
         simple_loops::kSection, true);
    mark(form, QStringLiteral("Label28"), 150, 598, 330, QStringLiteral("Rg... 50Ω  τυχαιου μηκους"), feed, true);
    mark(form, QStringLiteral("Label29"), 304, 176, 156, QStringLiteral("ΠΡΟΣΟΧΗ Οι δυο αγωγοι δεν ενωνονται"),
         simple_loops::kNote, false, 32);
    mark(form, QStringLiteral("Label30"), 304, 396, 156, QStringLiteral("ΠΡΟΣΟΧΗ Οι δυο αγωγοι δεν ενωνονται"),
         simple_loops::kNote, false, 32);
    mark(form, QStringLiteral("Label31"), 300, 520, 130, QStringLiteral("Μονωτικο στηριγμα"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    wireIntermediates();
}

void Form204::Form_Load()
{
    f = 2437;
    d = 1.5;
    // A velocity factor of 0.66 gives a section two thirds of a free-space quarter wave.
    vf = 0.66;
    figures_ = {13.46, 20.02, 32.2, 1.1};
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
    ui_.Text5->setText(rf::numText(vf));
}

void Form204::Command1_Click()
{
    Ui &u = ui_;
    // f, d and vf are written before the checks, so a refused value stays in the member.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    vf = rf::val(u.Text5->text());
    // The checks short-circuit: a bad f or d stops the method before vf is tested.
    if (!loop_arrays::inputsOk(f, d, QStringLiteral("Δωστε ds>0  ")) ||
        !rf::inputOk(vf > 0, QStringLiteral("Δωστε συντελεστη βραχυνσης καλωδιου vf>0  (πχ. για RG-6/U vf=0.75 , RG-11/U "
                                            "και RG-216/U vf=0.66 )  ")))
        return;
    // λ is in metres: 300 / 2437 = 0.1231 m.
    const double lambda = 300 / f;
    const double K = Quad(f, d);
    const double g = loop_arrays::methodOne(u, f, x, K, figures_);
    const QString m = QStringLiteral("####0.0000 m");
    // This reflector is 6·g by 3·g, for the four loops.
    u.Label19->setCaption(rf::fmt(6 * g, m));
    u.Label20->setCaption(rf::fmt(3 * g, m));
    // The section is a quarter of λ shortened by vf. For the defaults, 0.25 × 0.66 × 0.1231 =
    // 0.0203 m.
    u.Label17->setCaption(rf::fmt(0.25 * vf * lambda, m));
}

void Form204::Command2_Click()
{
    Ui &u = ui_;
    // Label17 is cleared here along with the common labels. The inputs and members keep their
    // values.
    loop_arrays::clear({u.Label3, u.Label19, u.Label8, u.Label6, u.Label10, u.Label20, u.Label14, u.Label21, u.Label22,
                        u.Label23, u.Label17});
}

RF_REGISTER_PAGE(Form204);
