/*
 * Sizes a tapered air-spaced two-wire match from R1 to R2. build lays out four input boxes, two
 * buttons and three result frames, plus a drawing of two red conductors that spread from the R1
 * end to the R2 end, with dimension marks for α1, α2 and L. Form_Load only fills the boxes; with
 * no activation handler, nothing is computed until Command1 is pressed. Command1 reads all four
 * boxes and checks them in order. It then gets each end's spacing from the same function of that
 * end's resistance and d, and the length from f alone.
 */
#include "pages/line_calculators/Form496.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/line_calculators/board_lines.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

void Form496::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.15   Ευρυζωνη προσαρμογη αντιστασεων με γραμμη μεταβλητης κυματικης  αντιστασης "
                                ",διηλεκτρικο αερας"));
    f.setClientSize(px(780), px(500));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    rf::Frame *frame = f.frame(QStringLiteral("Frame1"), px(8), px(8), px(430), px(80));
    u.Label1 = rowCaption(f, QStringLiteral("Label1"), QStringLiteral("Χαμηλoτερη συχνοτητα λειτουργιας f(MHZ)="),
                          px(8), px(16), px(300), frame);
    u.Text1 = f.textBox(QStringLiteral("Text1"), px(312), px(16), px(106), px(21), QString(), frame);
    u.Label2 = rowCaption(f, QStringLiteral("Label2"), QStringLiteral("R1(Ω)="), px(8), px(48), px(300), frame);
    u.Text2 = f.textBox(QStringLiteral("Text2"), px(312), px(48), px(106), px(21), QString(), frame);
    u.Text3 = framedBox(f, QStringLiteral("Frame2"), QStringLiteral("R2(Ω)="), QStringLiteral("Text3"), px(8), px(96),
                        px(430));
    u.Text4 = framedBox(f, QStringLiteral("Frame3"), QStringLiteral("Διαμετρος καθε αγωγου d(mm)="),
                        QStringLiteral("Text4"), px(8), px(148), px(430));
    u.Command1 = f.button(QStringLiteral("Command1"), px(8), px(204), px(210), px(32), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(228), px(204), px(210), px(32), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Label3 = framedResult(f, QStringLiteral("Frame4"), QStringLiteral("Αποσταση α1="), QStringLiteral("Label3"),
                            px(460), px(8), px(310));
    u.Label4 = framedResult(f, QStringLiteral("Frame5"), QStringLiteral("Αποσταση α2="), QStringLiteral("Label4"),
                            px(460), px(60), px(310));
    u.Label5 = framedResult(f, QStringLiteral("Frame6"), QStringLiteral("Ελαχιστο μηκος γραμμης"),
                            QStringLiteral("Label5"), px(460), px(112), px(310));
    u.Label6 = f.label(QStringLiteral("Label6"), px(460), px(176), px(310), px(24), QStringLiteral("Προσοχη R1<R2"));
    u.Label6->setFontBold(true);
    u.Label6->setForeColor(QColor(0xC0, 0x00, 0x00));
    u.Label6->setAlignment(rf::Label::Center);

    // ---- the line: two conductors spreading from the R1 end to the R2 end ------------------
    const QColor red(0xE0, 0x00, 0x00);
    // The top conductor rises from 372 to 316 and the bottom one falls from 396 to 452, so the
    // drawn gap widens from 24 px to 136 px between x 70 and 620.
    const double x1 = px(70), x2 = px(620);
    const double top1 = px(372), bottom1 = px(396);   // the narrow end
    const double top2 = px(316), bottom2 = px(452);   // the wide end
    rf::LineDrawing draw(f);
    draw(x1, top1, x2, top2, red, 4);
    draw(x1, bottom1, x2, bottom2, red, 4);
    // a1 at the narrow end, a2 beyond the load, the length below.
    draw(x1, top1, px(30), top1);
    draw(x1, bottom1, px(30), bottom1);
    // The extension lines run left to x 30, and the dimension arrow between them sits at x 38,
    // just inside their ends; the wide end mirrors this at x 700 and 690.
    draw.dimension(px(38), top1, px(38), bottom1);
    draw(x2, top2, px(700), top2);
    draw(x2, bottom2, px(700), bottom2);
    draw.dimension(px(690), top2, px(690), bottom2);
    draw(x1, bottom1 + px(8), x1, px(486));
    draw(x2, bottom2 + px(8), x2, px(486));
    draw.dimension(x1, px(478), x2, px(478));
    // The load image is centred on the wide end (x2 − 14, 28 wide) and spans its whole gap, 452 −
    // 316 = 136 px.
    u.Image1 = f.image(QStringLiteral("Image1"), x2 - px(14), top2, px(28), bottom2 - top2,
                       QStringLiteral("Form496_Image1.svg"));
    const auto mark = [&f](const char *name, const char *text, double left, double top, double width) {
        rf::Label *l = f.label(QString::fromUtf8(name), left, top, width, px(18), QString::fromUtf8(text));
        l->setTransparent(true);
        l->setFontBold(true);
    };
    mark("Label7", "α1", px(8), px(376), px(28));
    mark("Label8", "α2", px(708), px(376), px(30));
    mark("Label9", "L", px(340), px(458), px(20));
    mark("Label10", "R1", px(78), px(376), px(30));
    mark("Label11", "R2", px(642), px(376), px(30));
    mark("Label12", "d", px(88), px(340), px(20));
    // A short leader runs from just below the d marker (whose bottom is 340 + 18 = 358) down to
    // 370, just above the narrow end's top conductor at 372.
    draw(px(98), px(358), px(84), px(370));

    tabOrder({u.Text1, u.Text2, u.Text3, u.Text4, u.Command1, u.Command2});

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// The d box gets the literal "5" while the others go through numText; with these defaults R1 50 <
// R2 120, so every check passes on the first press.
void Form496::Form_Load()
{
    f_ = 430;
    r1_ = 50;
    r2_ = 120;
    d_ = 5;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(f_));
    u.Text2->setText(rf::numText(r1_));
    u.Text3->setText(rf::numText(r2_));
    u.Text4->setText(QStringLiteral("5"));
}

void Form496::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    r1_ = rf::val(u.Text2->text());
    r2_ = rf::val(u.Text3->text());
    d_ = rf::val(u.Text4->text());
    // The checks run in this order, and the || chain stops at the first false one. Equal
    // resistances, such as 50 and 50, pass the four positivity checks and stop only at R1 < R2,
    // leaving the old results shown.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(r1_ > 0, QStringLiteral(" Δωστε R1 > 0 ")) ||
        !rf::inputOk(r2_ > 0, QStringLiteral(" Δωστε R2>0 και R1 < R2  ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral("Δωστε d>0  ")) ||
        !rf::inputOk(r1_ < r2_, QStringLiteral(" Δωστε  R1 < R2  ")))
        return;
    a1_ = board_lines::twoWireSpacing(r1_, d_);
    a2_ = board_lines::twoWireSpacing(r2_, d_);
    // The length depends on f alone, so changing R1, R2 or d leaves Label5 unchanged.
    length_ = board_lines::taperMinimumLength(f_);
    u.Label3->setCaption(rf::fmt(a1_, QStringLiteral("####0.0 mm")));
    u.Label4->setCaption(rf::fmt(a2_, QStringLiteral("####0.0 mm")));
    u.Label5->setCaption(rf::fmt(length_, QStringLiteral("####0.0 mm")));
}

// Blanks the results only; the focus stays where it is.
void Form496::Command2_Click()
{
    ui_.Label3->setCaption(QString());
    ui_.Label4->setCaption(QString());
    ui_.Label5->setCaption(QString());
}

RF_REGISTER_PAGE(Form496);
