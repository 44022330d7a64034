/*
 * Builds five stacked complex-number calculators: rectangular to polar, polar to rectangular,
 * product, quotient and reciprocal. Each sits in a full-width frame with inputs on the left, an
 * arrow or caption in a middle column and results on the right. All handlers but the
 * polar-to-rectangular one show polar results through cx::show fed by kp, which also leaves the
 * last modulus and angle in the page's members. Every calculator gets a compute and a clear button
 * from cx::buttonPair, and the product and quotient also get a small pink button that clears their
 * inputs as well. Form_Load fills sample inputs and runs all five compute handlers once.
 */
#include "pages/maths/Form40.h"

#include "app/input_check.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;
namespace cx = complex_polar;

namespace form40 {
// Tooltips shared by the result labels of several rows.
constexpr const char *kMag = "Μετρο";
constexpr const char *kAngZ = "Γωνια σε μοιρες + για πηνια και - για πυκνωτες";
constexpr const char *kReal = "Πραγματικο μερος";
constexpr const char *kReactive = "αεργο μερος + για πηνια και - για πυκνωτες";
// Tooltip for the reactive input X of the rectangular-to-polar and reciprocal rows.
constexpr const char *kXTip = "Δωστε το αεργο μερος Χ της συνθετης αντιστασης Ζ (+ για επαγωγικη συμπεριφορα  L και, - "
                              "για χωρητικη  C";
constexpr const char *kComputeTip = "Πατειστε εδω για να γινει ο υπολογιςμος";
} // namespace form40

// Stores each conversion in modulus and angle, so after a handler's several calls those members
// hold only the last one.
cx::Polar Form40::kp(double x, double y)
{
    const cx::Polar p = cx::kp(x, y);
    modulus = p.mag;
    angle = p.ang;
    return p;
}

void Form40::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("11.5  Πραξεις με Μιγαδικούς"));
    form.setClientSize(px(1016), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    // Layout columns: mid holds arrows and operator captions, right holds the result rows, and
    // buttons holds the button pairs. Each starts 6 px past a row width; right is mid + 134,
    // leaving room for the 130 px arrow labels.
    const int rw = cx::rowWidth();
    const int mid = 10 + rw + 6, right = mid + 134, buttons = right + rw + 6;
    // Every calculator frame spans the page width, 1004 px at x = 6; only its top, height and
    // caption differ.
    auto calcFrame = [&](const char *name, int top, int height, const char *caption) {
        return form.frame(QString::fromUtf8(name), px(6), px(top), px(1004), px(height), QString::fromUtf8(caption));
    };
    auto arrow = [&](QWidget *in, int index, int top) {
        form.label(QStringLiteral("Label25"), px(mid), px(top), px(130), px(18), QStringLiteral(">------------------------->"),
                   in, index);
    };
    // A 9×13 px button centred under the arrow, used to clear a calculator's inputs as well as its
    // results.
    auto tiny = [&](const char *name, QWidget *in, int top) {
        rf::CommandButton *b = form.button(QString::fromUtf8(name), px(mid + 64), px(top), px(9), px(13), QString(), in);
        b->setBackColor(QColor(255, 192, 192));
        return b;
    };

    // 1) rectangular to polar
    rf::Frame *f4 = calcFrame("Frame4", 4, 100, "1)  Μετατροπη καρτεσιανης σε πολικη μορφη");
    cx::Row r1 = cx::complexRow(form, f4, 1, 10, 28, QStringLiteral("Συνθετη αντισταση Ζ"), QStringLiteral("Z=R+jX ="),
                                {{{"Text7", true, "Δωστε το πραγματικο μερος R  της συνθετης αντιστασης Ζ"},
                                  {"Text8", true, form40::kXTip}, {"Label11", false, form40::kMag}, {"Label13", false, form40::kAngZ}}});
    u.Text7 = r1.box[0];
    u.Text8 = r1.box[1];
    u.Label11 = r1.label[2];
    u.Label13 = r1.label[3];
    cx::buttonPair(form, f4, "Frame7", buttons, 12, u.Command10, "Command10", u.Command5, "Command5");

    // 2) polar to rectangular: one row of its own
    rf::Frame *f2 = calcFrame("Frame2", 108, 100, "2)  Μετατροπη πολικης σε καρτεσιανη μορφη ");
    {
        // The polar input does not fit cx::complexRow, so its row is laid out by hand in a frame
        // reaching to the button column.
        rf::Frame *row = form.frame(QStringLiteral("Frame1"), px(10), px(28), px(buttons - 18), px(cx::kRowHeight),
                                    QStringLiteral("Συνθετη αντισταση Ζ"), f2, 3);
        int x = 6;
        // fixed places a label at x and advances x by its width. Boxes and the arrow advance x by
        // hand, so each step must match the width just placed plus any gap.
        auto fixed = [&](const char *name, const char *text, int width, int index = 3) {
            form.label(QString::fromUtf8(name), px(x), px(20), px(width), px(18), QString::fromUtf8(text), row, index);
            x += width;
        };
        fixed("Label9", "Ζ =ΙΖΙ Ι___φ__ =", 110, -1);
        u.Text1 = form.textBox(QStringLiteral("Text1"), px(x), px(18), px(60), px(22), QString(), row);
        x += 60;
        fixed("Label5", "/__", 24);
        u.Text2 = form.textBox(QStringLiteral("Text2"), px(x), px(18), px(60), px(22), QString(), row);
        x += 62;
        fixed("Label10", "μοιρες", 50, -1);
        form.label(QStringLiteral("Label25"), px(x), px(20), px(150), px(18), QStringLiteral(">------------------------->"),
                   row, 1);
        x += 156;
        fixed("Label1", "Z=R+jX =", 70);
        u.Label6 = cx::resultLabel(form, row, "Label6", x, 19, 80, form40::kReal);
        x += 80;
        fixed("Label2", "+j", 18);
        u.Label8 = cx::resultLabel(form, row, "Label8", x, 19, 80,
                                   "φανταστικο μερος  (+ για επαγωγικο φορτιο και - για χωρητικο)");
        cx::setTip(u.Text1, "Δωστε το μετρο του μιγαδικου  ΙΖΙ >0");
        cx::setTip(u.Text2, "Δωστε τη γωνια toy migadikoy  σε μοιρες  ( + για επαγωγικα φορτια και - για χωρητικα "
                            "φορτια )");
    }
    cx::buttonPair(form, f2, "Frame5", buttons, 12, u.Command3, "Command3", u.Command2, "Command2");

    // 3) product and 4) quotient: two rows on the left, the result on the right
    const int twoRows = 22 + 2 * cx::kRowHeight + 16;
    rf::Frame *f8 = calcFrame("Frame8", 212, twoRows, "3) Πολλαπλασιασμος  δυο  μιγαδικων Ζο = Ζ1 * Ζ2");
    cx::Row p1 = cx::complexRow(form, f8, 6, 10, 20, QStringLiteral("  Ζ1"), QStringLiteral("Z1=R1+jX1="),
                                {{{"Text9", true, "Δωστε το πραγματικο μερος R"}, {"Text10", true, "Δωστε το  φανταστικο μερος"},
                                  {"Label26", false, form40::kMag}, {"Label18", false, form40::kAngZ}}});
    // The second operand row sits kRowHeight + 6 below the first.
    cx::Row p2 = cx::complexRow(form, f8, 7, 10, 20 + cx::kRowHeight + 6, QStringLiteral(" Ζ2"), QStringLiteral("Z2=R2+jX2="),
                                {{{"Text11", true, "Δωστε το πραγματικο μερος Χ2 "},
                                  {"Text12", true, "Δωστε το  φανταστικο μερος  "}, {"Label27", false, form40::kMag},
                                  {"Label28", false, form40::kAngZ}}});
    form.label(QStringLiteral("Label29"), px(mid), px(30), px(130), px(18), QStringLiteral("Z1 * Z2"), f8);
    arrow(f8, 2, 52);
    u.Command11 = tiny("Command11", f8, 76);
    // The result row is placed at top 40, between the heights of the two operand rows.
    cx::Row po = cx::complexRow(form, f8, 2, right, 40, QStringLiteral(" Ζο = Z1 * Z2"), QStringLiteral("Ζο= Ro+jXo ="),
                                {{{"Label17", false, form40::kReal}, {"Label16", false, form40::kReactive}, {"Label15", false, form40::kMag},
                                  {"Label14", false, form40::kAngZ}}});
    // Row widgets come back in spec order, so an operand's boxes are box[0] and box[1] and its
    // polar labels are label[2] and label[3]. A result row has four labels, label[0] to label[3].
    u.Text9 = p1.box[0];
    u.Text10 = p1.box[1];
    u.Label26 = p1.label[2];
    u.Label18 = p1.label[3];
    u.Text11 = p2.box[0];
    u.Text12 = p2.box[1];
    u.Label27 = p2.label[2];
    u.Label28 = p2.label[3];
    u.Label17 = po.label[0];
    u.Label16 = po.label[1];
    u.Label15 = po.label[2];
    u.Label14 = po.label[3];
    cx::buttonPair(form, f8, "Frame9", buttons, 20, u.Command12, "Command12", u.Command13, "Command13");

    rf::Frame *f3 = calcFrame("Frame3", 212 + twoRows + 4, twoRows, "4)   Διαιρεση δυο  μιγαδικων Ζο = Ζ1 / Ζ2");
    cx::Row q1 = cx::complexRow(form, f3, 5, 10, 20, QStringLiteral("Αριθμητης  Ζ1"), QStringLiteral("Z1=R1+jX1="),
                                {{{"Text5", true, "Δωστε το πραγματικο μερος R"}, {"Text6", true, "Δωστε το  φανταστικο μερος"},
                                  {"Label24", false, form40::kMag}, {"Label23", false, form40::kAngZ}}});
    cx::Row q2 = cx::complexRow(form, f3, 0, 10, 20 + cx::kRowHeight + 6, QStringLiteral("Παρανομαστης Ζ2"),
                                QStringLiteral("Z2=R2+jX2="),
                                {{{"Text3", true, "Δωστε το πραγματικο μερος Χ2 "},
                                  {"Text4", true, "Δωστε το  φανταστικο μερος  "}, {"Label7", false, form40::kMag},
                                  {"Label12", false, form40::kAngZ}}});
    form.label(QStringLiteral("Label4"), px(mid), px(30), px(130), px(18), QStringLiteral("Z1 / Z2"), f3);
    arrow(f3, 0, 52);
    u.Command1 = tiny("Command1", f3, 76);
    cx::Row qo = cx::complexRow(form, f3, 4, right, 40, QStringLiteral(" Ζο =Z1 / Z2"), QStringLiteral("Ζο= Ro+jXo ="),
                                {{{"Label22", false, form40::kReal}, {"Label21", false, form40::kReactive}, {"Label20", false, form40::kMag},
                                  {"Label19", false, form40::kAngZ}}});
    u.Text5 = q1.box[0];
    u.Text6 = q1.box[1];
    u.Label24 = q1.label[2];
    u.Label23 = q1.label[3];
    u.Text3 = q2.box[0];
    u.Text4 = q2.box[1];
    u.Label7 = q2.label[2];
    u.Label12 = q2.label[3];
    u.Label22 = qo.label[0];
    u.Label21 = qo.label[1];
    u.Label20 = qo.label[2];
    u.Label19 = qo.label[3];
    cx::buttonPair(form, f3, "Frame6", buttons, 20, u.Command7, "Command7", u.Command8, "Command8");

    // 5) reciprocal, drawn as a fraction 1 over the row
    const int top5 = 212 + 2 * (twoRows + 4);
    rf::Frame *f10 = calcFrame("Frame10", top5, 118, "5) Ευρεση αντιστροφου μιγαδικου Ζο =1 / Ζ");
    // A bold 1 over a line above the Z row draws the fraction 1/Z.
    rf::Label *one = form.label(QStringLiteral("Label37"), px(10), px(18), px(rw), px(20), QStringLiteral("1"), f10);
    one->setAlignment(rf::Label::Center);
    one->setFontBold(true);
    form.line(QStringLiteral("Line1"), px(10), px(42), px(10 + rw), px(42), Qt::black, f10);
    cx::Row z5 = cx::complexRow(form, f10, 8, 10, 48, QString(), QString(),
                                {{{"Text13", true, "Δωστε το πραγματικο μερος R>0  της συνθετης αντιστασης Ζ"},
                                  {"Text14", true, form40::kXTip}, {"Label30", false, form40::kMag}, {"Label31", false, form40::kAngZ}}});
    form.label(QStringLiteral("Label38"), px(mid), px(40), px(130), px(18), QStringLiteral("1 / Ζ"), f10);
    form.label(QStringLiteral("Label36"), px(mid), px(60), px(130), px(18), QStringLiteral("-------------------->"), f10);
    // The admittance captions flip the signs of the impedance captions, since the reactive part
    // and the angle change sign under 1/Z.
    cx::Row y5 = cx::complexRow(form, f10, 9, right, 40, QStringLiteral("Συνθετη αγωγιμοτητα Υ=1/Ζ"),
                                QStringLiteral("Y= G+jB ="),
                                {{{"Label32", false, form40::kReal}, {"Label33", false, "αεργο μερος - για πηνια και + για πυκνωτες"},
                                  {"Label34", false, "Μετροε"},
                                  {"Label35", false, "Γωνια σε μοιρες - για πηνια και + για πυκνωτες"}}});
    u.Text13 = z5.box[0];
    u.Text14 = z5.box[1];
    u.Label30 = z5.label[2];
    u.Label31 = z5.label[3];
    u.Label32 = y5.label[0];
    u.Label33 = y5.label[1];
    u.Label34 = y5.label[2];
    u.Label35 = y5.label[3];
    cx::buttonPair(form, f10, "Frame11", buttons, 20, u.Command17, "Command17", u.Command16, "Command16");

    // Only calculators 1, 2 and 5 give their compute buttons a tooltip.
    for (rf::CommandButton *b : {u.Command10, u.Command3, u.Command17})
        cx::setTip(b, form40::kComputeTip);

    u.Command10->Click = [this] { Command10_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command12->Click = [this] { Command12_Click(); };
    u.Command7->Click = [this] { Command7_Click(); };
    u.Command17->Click = [this] { Command17_Click(); };
    // The first two clear buttons empty both the boxes and the results. Command16 further down
    // clears results only.
    u.Command5->Click = [this] {
        ui_.Text7->setText(QString());
        ui_.Text8->setText(QString());
        cx::clear({ui_.Label11, ui_.Label13});
    };
    u.Command2->Click = [this] {
        ui_.Text1->setText(QString());
        ui_.Text2->setText(QString());
        cx::clear({ui_.Label6, ui_.Label8});
    };
    u.Command13->Click = [this] { Command13_Click(); };
    u.Command11->Click = [this] { Command11_Click(); };
    u.Command8->Click = [this] { Command8_Click(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command16->Click = [this] {
        cx::clear({ui_.Label30, ui_.Label31, ui_.Label32, ui_.Label33, ui_.Label34, ui_.Label35});
    };
}

void Form40::Form_Load()
{
    Ui &u = ui_;
    const std::pair<rf::TextBox *, const char *> starts[] = {
        {u.Text7, "3"},  {u.Text8, "4"},   {u.Text1, "10"}, {u.Text2, "30"}, {u.Text9, "3"},
        {u.Text10, "4"}, {u.Text11, "-3"}, {u.Text12, "-4"}, {u.Text5, "3"}, {u.Text6, "4"},
        {u.Text3, "-3"}, {u.Text4, "-4"},  {u.Text13, "3"}, {u.Text14, "4"},
    };
    for (const auto &[box, text] : starts)
        box->setText(QString::fromUtf8(text));
    // Runs the compute handlers in frame order. The samples give 5 ∠ 53.13°, 8.660 + j5.000, a
    // product of 7 − j24 and a quotient of −1.
    Command10_Click();
    Command3_Click();
    Command12_Click();
    Command7_Click();
    Command17_Click();
}

void Form40::Command10_Click()
{
    const double r = rf::val(ui_.Text7->text()), x = rf::val(ui_.Text8->text());
    // Rejects only 0 + j0. On a failed check the labels keep their previous text.
    if (!rf::inputOk(r != 0 || x != 0, QStringLiteral(" Δωστε  r ή χ  ή και τα δυο <> 0  ")))
        return;
    cx::show(kp(r, x), ui_.Label11, ui_.Label13);
}

void Form40::Command3_Click()
{
    const double m = rf::val(ui_.Text1->text()), phi = rf::val(ui_.Text2->text());
    // A negative modulus is rejected, while a zero one gives 0 + j0.
    if (!rf::inputOk(m >= 0, QStringLiteral(" Δωστε το μετρο μιγαδικου αριθμου > 0  ")))
        return;
    // The angle is in degrees and is converted with kPi/180. For example, 10 ∠ 30° gives 8.660 +
    // j5.000.
    const double a = phi * cx::kPi / 180;
    const QString R = cx::valueText(m * std::cos(a)), X = cx::valueText(m * std::sin(a));
    ui_.Label6->setCaption(R);
    ui_.Label8->setCaption(X);
}

void Form40::Command12_Click()
{
    Ui &u = ui_;
    const double R1 = rf::val(u.Text9->text()), X1 = rf::val(u.Text10->text());
    const double R2 = rf::val(u.Text11->text()), X2 = rf::val(u.Text12->text());
    // There is no input check, because a product is defined for any operands; the operands' own
    // polar forms are shown first.
    cx::show(kp(R1, X1), u.Label26, u.Label18);
    cx::show(kp(R2, X2), u.Label27, u.Label28);
    // (R1 + jX1)(R2 + jX2) with j² = −1. For example, (3 + j4)(−3 − j4) gives Ro = −9 + 16 = 7 and
    // Xo = −12 − 12 = −24, so |Zo| = 25 = 5·5.
    const double Ro = R1 * R2 - X1 * X2, Xo = R1 * X2 + R2 * X1;
    u.Label17->setCaption(cx::valueText(Ro));
    u.Label16->setCaption(cx::valueText(Xo));
    cx::show(kp(Ro, Xo), u.Label15, u.Label14);
}

void Form40::Command7_Click()
{
    Ui &u = ui_;
    const double R1 = rf::val(u.Text5->text()), X1 = rf::val(u.Text6->text());
    const double R2 = rf::val(u.Text3->text()), X2 = rf::val(u.Text4->text());
    // Only a zero divisor is rejected, since D would then be 0; the numerator may be zero.
    if (!rf::inputOk(R2 != 0 || X2 != 0, QStringLiteral(" Δωστε  r2 ή χ2 διαφορο του 0  ")))
        return;
    cx::show(kp(R1, X1), u.Label24, u.Label23);
    cx::show(kp(R2, X2), u.Label7, u.Label12);
    const double D = R2 * R2 + X2 * X2;
    // Multiplies by the conjugate of Z2 and divides by D. For example, (3 + j4)/(−3 − j4) gives D
    // = 25, Ro = (−9 − 16)/25 = −1 and Xo = (−12 + 12)/25 = 0.
    const double Ro = (R1 * R2 + X1 * X2) / D, Xo = (X1 * R2 - R1 * X2) / D;
    u.Label22->setCaption(cx::valueText(Ro));
    u.Label21->setCaption(cx::valueText(Xo));
    cx::show(kp(Ro, Xo), u.Label20, u.Label19);
}

void Form40::Command17_Click()
{
    Ui &u = ui_;
    const double R = rf::val(u.Text13->text()), X = rf::val(u.Text14->text());
    // Z = 0 has no reciprocal, so 0 + j0 is rejected before cx::ZY is called.
    if (!rf::inputOk(R != 0 || X != 0, QStringLiteral(" Δωστε  r ή χ διαφορο του 0  ")))
        return;
    cx::show(kp(R, X), u.Label30, u.Label31);
    // The admittance G + jB is shown both as its parts and in polar form through a further kp
    // call.
    const cx::Admittance y = cx::ZY(R, X);
    u.Label32->setCaption(cx::valueText(y.G));
    u.Label33->setCaption(cx::valueText(y.B));
    cx::show(kp(y.G, y.B), u.Label34, u.Label35);
}

void Form40::Command13_Click()
{
    const Ui &u = ui_;
    // Clears every label of the product calculator, including the polar forms of both operands,
    // but leaves the boxes.
    cx::clear({u.Label26, u.Label18, u.Label27, u.Label28, u.Label17, u.Label16, u.Label15, u.Label14});
}

void Form40::Command11_Click()
{
    for (rf::TextBox *b : {ui_.Text9, ui_.Text10, ui_.Text11, ui_.Text12})
        b->setText(QString());
    // The pink button empties the four product inputs and then reuses the label clearing.
    Command13_Click();
}

void Form40::Command8_Click()
{
    const Ui &u = ui_;
    // Clears every label of the quotient calculator but leaves the boxes.
    cx::clear({u.Label24, u.Label23, u.Label7, u.Label12, u.Label22, u.Label21, u.Label20, u.Label19});
}

void Form40::Command1_Click()
{
    // The pink quotient button clears the labels first, then empties the four quotient inputs.
    Command8_Click();
    for (rf::TextBox *b : {ui_.Text3, ui_.Text4, ui_.Text5, ui_.Text6})
        b->setText(QString());
}

RF_REGISTER_PAGE(Form40);
