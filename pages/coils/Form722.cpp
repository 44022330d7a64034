/*
 * Builds and runs the printed-inductor page. build lays out the picture, six dimension boxes and
 * two result frames. Form_Load fills the boxes with a default design. Command1 reads all six boxes
 * and checks that each one is positive, and only then computes and shows both results. Command2
 * empties the two results and keeps the inputs and stored values.
 */
#include "pages/coils/Form722.h"

#include "app/input_check.h"
#include "pages/coils/aircoil_calc.h"
#include "platform/numbers.h"

namespace {

// Both results are shown with three decimals and the µH unit.
const QString kMask = QStringLiteral("####0.000 μΗ");

// Positions on the picture are planned in pixels of the 1024 × 768 screen.
using rf::px;

} // namespace

void Form722::build(rf::Form &fm)
{
    fm.setCaption(QStringLiteral("9.7  Πηνια για VHF και UHF σε πλακετα "));
    fm.setClientSize(13200, 8160);

    addFileMenu();

    // The picture lies behind everything: the board with its strip on the
    // left, the wire over the ground plane on the right.
    ui_.Image1 = fm.image(QStringLiteral("Image1"), 120, 120, 12960, 6960, QStringLiteral("Form722_Image1.svg"));
    // The vertical rule at half the 13200-twip width splits the two configurations. The horizontal
    // rule at 7200 sets the button row (top 7440) apart from the picture.
    fm.line(QStringLiteral("Line1"), 6600, 120, 6600, 7200);
    fm.line(QStringLiteral("Line2"), 0, 7200, 13200, 7200);

    const auto text = [&](const char *name, double l, double t, double w, double h, const char *caption) {
        rf::Label *label = fm.label(QString::fromUtf8(name), l, t, w, h, QString::fromUtf8(caption));
        label->setTransparent(true);
        return label;
    };
    text("Label3", px(16), px(14), 360, 285, "1)")->setFontBold(true);
    text("Label4", px(44), px(14), 5700, 285, "Πηνιο επιπεδης ταινιας  σε πλακετα διπλης οψεως")->setFontBold(true);
    text("Label5", px(456), px(14), 360, 285, "2)")->setFontBold(true);
    text("Label6", px(484), px(14), 5820, 450,
         "Συρμα παραλληλο σε αγωγιμο επιπεδο συνδεδεμενο σ¨αυτο στο ενα ακρο του")
        ->setFontBold(true);

    // Each box beside the dimension it gives. Created in the tab order
    // Text1 … Text6, then the two buttons.
    const auto box = [&](const char *captionName, const char *caption, const char *name, double x, double y,
                         const QColor &colour) {
        // The caption is 720 wide and right-aligned, and the box starts 750 to its right, so the
        // text ends just before the box. The 30-twip drop lines the caption up with the 315-high
        // box.
        text(captionName, px(x), px(y) + 30, 720, 285, caption)->setAlignment(rf::Label::RightJustify);
        rf::TextBox *t = fm.textBox(QString::fromUtf8(name), px(x) + 750, px(y), 840, 315);
        t->setBackColor(colour);
        return t;
    };
    // Yellow marks the wire's boxes (Text1 to Text3, giving h2, b2 and d2). Green and light green
    // mark the strip's boxes (Text4 to Text6).
    const QColor yellow = Qt::yellow, green(0x00, 0xFF, 0x00), lightGreen(0xC0, 0xFF, 0xC0);
    ui_.Text1 = box("Label7", "h(mm)=", "Text1", 548, 234, yellow);
    ui_.Text2 = box("Label8", "b(mm)=", "Text2", 598, 78, yellow);
    ui_.Text3 = box("Label9", "d(mm)=", "Text3", 722, 162, yellow);
    ui_.Text4 = box("Label10", "h(mm)=", "Text4", 26, 309, green);
    ui_.Text5 = box("Label11", "w(mm)=", "Text5", 26, 114, lightGreen);
    ui_.Text6 = box("Label12", "b(mm)=", "Text6", 222, 180, green);

    // Places a result frame at the given left edge on the 5775 row, with a bordered white label
    // inside it. Both are stored through member pointers, so one lambda serves Frame1/Label1 and
    // Frame2/Label2. Each label shows its own name until the first calculation.
    const auto result = [&](rf::Frame *Ui::*frame, const char *frameName, rf::Label *Ui::*label,
                            const char *labelName, double left) {
        ui_.*frame = fm.frame(QString::fromUtf8(frameName), left, 5775, 2400, 780, QStringLiteral("L(μΗ)="));
        rf::Label *l = fm.label(QString::fromUtf8(labelName), 120, 330, 2160, 315, QString::fromUtf8(labelName),
                                ui_.*frame);
        l->setBorder(true);
        l->setBackColor(Qt::white);
        ui_.*label = l;
    };
    result(&Ui::Frame1, "Frame1", &Ui::Label1, "Label1", 2400);
    result(&Ui::Frame2, "Frame2", &Ui::Label2, "Label2", 9000);

    ui_.Command1 = fm.button(QStringLiteral("Command1"), 8400, 7440, 2160, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    ui_.Command2 = fm.button(QStringLiteral("Command2"), 10800, 7440, 2160, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    ui_.Command1->Click = [this] { Command1_Click(); };
    ui_.Command2->Click = [this] { Command2_Click(); };
}

void Form722::Form_Load()
{
    h2 = 40;
    b2 = 100;
    d2 = 4.42;
    h1 = 2;
    w1 = 5;
    b1 = 50;
    ui_.Text1->setText(rf::numText(h2));
    ui_.Text2->setText(rf::numText(b2));
    ui_.Text3->setText(rf::numText(d2));
    ui_.Text4->setText(rf::numText(h1));
    ui_.Text5->setText(rf::numText(w1));
    ui_.Text6->setText(rf::numText(b1));
}

void Form722::Command1_Click()
{
    h2 = rf::val(ui_.Text1->text());
    b2 = rf::val(ui_.Text2->text());
    d2 = rf::val(ui_.Text3->text());
    h1 = rf::val(ui_.Text4->text());
    w1 = rf::val(ui_.Text5->text());
    b1 = rf::val(ui_.Text6->text());
    // One button validates both configurations, the wire's first.
    const struct {
        double value;
        const char *message;
    } checks[] = {{h2, " Δωστε h2 "}, {b2, " Δωστε b2 "}, {d2, " Δωστε d2 "},
                  {h1, " Δωστε h1 "}, {w1, " Δωστε w1 "}, {b1, " Δωστε b1 "}};
    // Each value must be strictly positive. The first zero or negative value ends the click, so
    // neither L1, L2 nor the captions change.
    for (const auto &c : checks)
        if (!rf::inputOk(c.value > 0, QString::fromUtf8(c.message)))
            return;
    L1 = aircoil::stripInductance(h1, w1, b1);
    L2 = aircoil::wireOverPlaneInductance(h2, b2, d2);
    ui_.Label1->setCaption(rf::fmt(L1, kMask));
    ui_.Label2->setCaption(rf::fmt(L2, kMask));
}

void Form722::Command2_Click()
{
    // Only the captions are cleared; the six boxes and L1 and L2 keep their values.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
}

RF_REGISTER_PAGE(Form722);
