#include "pages/monopoles/Form102.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/monopoles/base_match_page.h"
#include "platform/numbers.h"

using rf::px;

namespace form102 {
// Where the networks' inputs sit on the page (pixels): the picture's origin
// and the input row of each network.
constexpr int kPictureLeft = 330, kPictureTop = 8;
constexpr int kInputRow[] = {118, 318, 518};
} // namespace form102

void Form102::build(rf::Form &form)
{
    using namespace form102;
    using base_match::resultLabel;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.3  Μονοπολα  τυχαιου μηκους"));
    form.setClientSize(px(910), px(616));
    addFileMenu();

    base_match::inputFrame(form, u, 8, 216, 240, 206, QStringLiteral("Image2"), [this] { Command1_Click(); },
                           [this] { Command2_Click(); });

    u.Image1 = form.image(QStringLiteral("Image1"), px(kPictureLeft), px(kPictureTop), px(570), px(600),
                          QStringLiteral("Form102_Image1.svg"));
    auto on = [&](const char *name, int x, int y, const QColor &back) {
        return resultLabel(form, QString::fromLatin1(name), kPictureLeft + x, kPictureTop + y, 84, back);
    };
    // λ/4 network: C1 beside the shunt capacitor, L1 above its coil, the length arrow.
    u.Label1 = on("Label1", 130, 128, base_match::kLightGreen);
    u.Label2 = on("Label2", 210, 70, base_match::kLightGreen);
    u.Label8 = on("Label8", 482, 56, base_match::kLightGreen);
    // λ/2 network: L1 below its coil, C1 beside the shunt capacitor.
    u.Label4 = on("Label4", 100, 322, base_match::kYellow);
    u.Label3 = on("Label3", 352, 328, base_match::kYellow);
    u.Label9 = on("Label9", 482, 256, base_match::kYellow);
    // The T: C1 and C2 under the series capacitors, L1 beside the coil.
    u.Label5 = on("Label5", 68, 528, base_match::kOrange);
    u.Label6 = on("Label6", 332, 528, base_match::kOrange);
    u.Label7 = on("Label7", 234, 530, base_match::kOrange);
    for (rf::Label *coil : {u.Label2, u.Label4, u.Label7})
        coil->setMouseIcon(base_match::kCoilPointer);
    u.Label2->Click = [this] { base_match::handCoil(Lq); };
    u.Label4->Click = [this] { base_match::handCoil(Lh); };
    u.Label7->Click = [this] { base_match::handCoil(Lr); };
    u.Label5->Click = [this] { ShowCurrentBalun(); };
    drawArrows(form);
}

// From the input frame to each network's input: thin rectangles for the
// shafts (one from the frame, a bus, one to each network) and line heads.
void Form102::drawArrows(rf::Form &form)
{
    using namespace form102;
    const QColor blue(0, 0, 160);
    auto bar = [&](const QString &name, int l, int t, int w, int h) {
        rf::Shape *s = form.shape(name, px(l), px(t), px(w), px(h));
        s->setFillStyle(0);
        s->setFillColor(blue);
        s->setBorderColor(blue);
    };
    bar(QStringLiteral("Shape1"), 248, 317, 34, 4);
    bar(QStringLiteral("Shape2"), 280, kInputRow[0] - 2, 4, kInputRow[2] - kInputRow[0] + 4);
    rf::LineDrawing d(form);
    for (int k = 0; k < 3; ++k) {
        bar(QStringLiteral("Shape%1").arg(3 + k), 284, kInputRow[k] - 2, 34, 4);
        d.arrowHead(px(kPictureLeft - 2), px(kInputRow[k]), px(284), px(kInputRow[k]), blue, 2);
    }
}

void Form102::Form_Load()
{
    f = 3.78;
    ui_.Text1->setText(rf::numText(f));
}

void Form102::Command1_Click()
{
    using namespace base_match;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    lambda = 300 / f;
    Cq = capacitorFor(225, f);
    u.Label1->setCaption(rf::fmt(Cq, kPicofarads));
    Lq = coilFor(480, f);
    u.Label2->setCaption(rf::fmt(Lq, kMicrohenries));
    u.Label8->setCaption(rf::fmt(lambda / 4, kMetres));
    Ch = capacitorFor(480, f);
    u.Label3->setCaption(rf::fmt(Ch, kPicofarads));
    Lh = coilFor(480, f);
    u.Label4->setCaption(rf::fmt(Lh, kMicrohenries));
    u.Label9->setCaption(rf::fmt(lambda / 2, kMetres));
    C1r = capacitorFor(225, f);
    u.Label5->setCaption(rf::fmt(C1r, kPicofarads));
    C2r = capacitorFor(300, f);
    u.Label6->setCaption(rf::fmt(C2r, kPicofarads));
    Lr = coilFor(400, f);
    u.Label7->setCaption(rf::fmt(Lr, kMicrohenries));
}

void Form102::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9})
        l->setCaption(QString());
}

void Form102::ShowCurrentBalun() { Form6005::handIn(f, QStringLiteral("15")); }

RF_REGISTER_PAGE(Form102);
