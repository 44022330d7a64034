/*
 * Builds and runs the page of a 5/8 λ vertical without a coil. build() places two inputs, two
 * buttons and three framed results, and draws the whip, cup, base, radials and feed with value
 * labels beside the dimensions. Form_Load writes a default frequency and diameter. Command1_Click
 * reads and checks them, computes λ, the cup's inner diameter, the radial, the whip above the cup,
 * the cup and the total, keeps them in members and shows them. Command2_Click blanks the result
 * labels except λ.
 */
#include "pages/vhf_verticals/Form33307.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form33307::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::framedResult;
    using simple_verticals::inputBox;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    using simple_verticals::mark;
    using simple_verticals::value;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.23  Κεραια 5/8 χωρις πηνιο , απολαβης 2dbd"), 1000, 680);
    Ui &u = ui_;

    // ---- inputs and the framed results ------------------------------------------------------------
    std::tie(u.Frame1, u.Text1) = inputBox(form, "Frame1", "Συχνοτητα f(MHZ)=", "Text1", 8, 8, 250);
    std::tie(u.Frame2, u.Text2) = inputBox(form, "Frame2", "Διαμετρος μαστιγιου d(mm)=", "Text2", 8, 62, 250);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 8, 120, 121, QStringLiteral("Καθαρισμος"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    std::tie(u.Frame5, u.Label7) = framedResult(form, "Frame5", "λ=", "Label7", 8, 166, 250);
    std::tie(u.Frame3, u.Label1) = framedResult(form, "Frame3", "Εσωτερικη διαμετρος κυπελου >=", "Label1", 8, 218, 250);
    std::tie(u.Frame4, u.Label4) = framedResult(form, "Frame4", "Μηκος καθε Radial=", "Label4", 8, 270, 250);
    u.Label10 = mark(form, "Label10", 8, 330, 330,
                     QStringLiteral("Για την προσαρμογη μπορειτε ή να μετακινησετε λιγο πανω-κατω το σημειο στηριξεως "
                                    "του κυπελου ή να αυξομειωσετε το υψος του μαστιγιου ή και τα δυο"),
                     70, true);
    u.Label11 = mark(form, "Label11", 8, 600, 330,
                     QStringLiteral("Ευχαριστουμε τον φιλο ραδιοερασιτεχνη που δοκιμασε την κεραια και μας εστειλε "
                                    "τις μετρησεις του."),
                     52, true);
    u.Label11->setForeColor(QColor(0, 96, 0));

    // ---- the antenna: whip through the cup, gap, base, radials, cable ----------------------------
    const double x = 600, tip = 40, cupTop = 380, rim = 545, base = 560;
    u.Shape1 = form.shape(QStringLiteral("Shape1"), px(x - 20), px(cupTop), px(40), px(rim - cupTop));
    u.Shape1->setBorderWidth(2);
    u.Shape1->setBorderColor(QColor(96, 96, 96));
    u.Shape2 = simple_verticals::solid(form, "Shape2", x - 23, cupTop - 4, 46, 7, QColor(96, 96, 96));
    u.Shape4 = simple_verticals::solid(form, "Shape4", x - 23, rim - 3, 46, 5, QColor(96, 96, 96));
    u.Shape3 = simple_verticals::solid(form, "Shape3", x - 12, base, 24, 16, QColor(200, 200, 200));
    rf::LineDrawing dr(form);
    dr(px(x), px(tip), px(x), px(base), kWire, 3);
    const double hub = base + 16;
    dr(px(x), px(hub), px(x - 170), px(hub + 70), kWire, 2);
    dr(px(x), px(hub), px(x + 170), px(hub + 70), kWire, 2);
    dr(px(x), px(hub), px(x - 60), px(hub + 64), kWire, 1);
    dr(px(x), px(hub), px(x + 60), px(hub + 64), kWire, 1);
    dr(px(x), px(hub), px(x), px(676), kFeed, 2);
    // The three dimensions match Label2 (whip above the cup), Label3 (the cup) and, on the left at
    // x 530, Label9 (the total from tip to base).
    dr.dimension(px(650), px(tip), px(650), px(cupTop));
    dr.dimension(px(650), px(cupTop), px(650), px(rim));
    dr.dimension(px(530), px(tip), px(530), px(base));
    // One arrow leads from Label8 to the gap at rim + 7 = 552; the other leads from the note in
    // Label6 to the cup's top corner.
    dr.arrow(px(656), px(560), px(x + 4), px(rim + 7), kFeed);
    dr.arrow(px(760), px(392), px(x + 24), px(cupTop), kFeed);
    u.Label2 = value(form, "Label2", 656, 200, 90);
    u.Label3 = value(form, "Label3", 656, 452, 90);
    u.Label8 = value(form, "Label8", 660, 552, 80);
    u.Label9 = value(form, "Label9", 436, 290, 88);
    u.Label5 = mark(form, "Label5", 606, 654, 80, QStringLiteral("Zo=50Ω"));
    u.Label6 = mark(form, "Label6", 764, 370, 226,
                    QStringLiteral("Το κυλινδρικο μεταλλικο κυπελο απο τo πανω μερos ειναι ενωμενο με το μαστιγιο,απο "
                                   "τo κατω μερos ανοιχτο."),
                    70, true);
}

void Form33307::Form_Load()
{
    f = 144.725;
    d = 4;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
}

void Form33307::Command1_Click()
{
    Ui &u = ui_;
    // f and d are stored before they are checked, so a rejected entry still replaces them, while
    // the results and their labels keep the last run.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    // The || stops at the first failed check, so only one message is shown.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0  σε ΜΗΖ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο μαστιγιου σε mm ")))
        return;
    lambda = 300 / f;
    cupDiameter = 2 * d;
    radial = 0.25 * lambda * 100;
    // For f = 144.725 MHz and d = 4 mm: λ = 2.073 m, the radial is 0.25·2.073·100 = 51.8 cm, the
    // cup is 41.5 cm and the cup diameter is 8 mm.
    whip = HalfWaveElementLength(f, d) * 0.85 * 100;
    cup = 0.2 * lambda * 100;
    // kGap is in mm, so /10 gives 0.5 cm added to the cup and the whip in cm.
    total = cup + whip + kGap / 10;
    const QString cm = QStringLiteral("####0.0 cm"), mm = QStringLiteral("####0.0 mm");
    u.Label7->setCaption(rf::fmt(lambda, QStringLiteral("####0.000 m")));
    u.Label1->setCaption(rf::fmt(cupDiameter, mm));
    u.Label4->setCaption(rf::fmt(radial, cm));
    u.Label8->setCaption(rf::fmt(kGap, mm));
    u.Label2->setCaption(rf::fmt(whip, cm));
    u.Label3->setCaption(rf::fmt(cup, cm));
    u.Label9->setCaption(rf::fmt(total, cm));
}

void Form33307::Command2_Click()
{
    Ui &u = ui_;
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label8, u.Label9});
}

RF_REGISTER_PAGE(Form33307);
