/*
 * Lays out the variable-pitch helical page, draws its antenna from the fixed pixel constants
 * below, fills in default inputs on load, and reacts to the calculate and clear buttons. The
 * calculate button reads f, d1 and d2, checks them, and passes them to
 * hf_verticals::variablePitchHelical. It keeps the outcome in `last` and writes the whip, winding,
 * section, turn and total-wire values into dark result labels. The picture and the result labels
 * share the section constants, so each section's label and turn count line up with that section in
 * the drawing.
 */
#include "pages/hf_verticals/Form150D.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/hf_verticals/framed_fields.h"
#include "platform/numbers.h"

namespace form150D {

// The drawing (pixels): the tube, its six sections, the whip.
constexpr double kTubeL = 300, kTubeR = 330, kWhipTop = 40, kTop = 130, kSection = 70;
// The foot of the winding lies six sections below its top: 130 + 6·70 = 550.
constexpr double kFoot = kTop + 6 * kSection;

} // namespace form150D

void Form150D::build(rf::Form &form)
{
    using namespace form150D;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.21   Κοντη καθετη ελικοειδης κεραια για τα HF   με αντισταση εισοδου 50Ω"));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    using framed_fields::note;
    using framed_fields::darkResult;
    // Each input is a 260 × 48 frame captioned with its quantity, with a text box at (8, 18)
    // inside it; t is the frame's top, so the three inputs stack 56 px apart.
    const auto box = [&](rf::Frame *&frame, const char *frameName, const char *caption, rf::TextBox *&textBox,
                         const char *boxName, double t) {
        frame = form.frame(QString::fromUtf8(frameName), px(640), px(t), px(260), px(48), QString::fromUtf8(caption));
        textBox = form.textBox(QString::fromUtf8(boxName), px(8), px(18), px(110), px(22), QString(), frame);
    };

    // ---- inputs, in tab order ----------------------------------------------------------------
    box(u.Frame6, "Frame6", "Συχνοτητα f(MHZ)=", u.Text1, "Text1", 20);
    box(u.Frame7, "Frame7", "Διαμετρος συρματος d1(mm)=", u.Text2, "Text2", 76);
    box(u.Frame8, "Frame8", "Διαμετρος πλαστικου σωληνα d2(mm)=", u.Text3, "Text3", 132);
    u.Command1 = form.button(QStringLiteral("Command1"), px(640), px(600), px(150), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(800), px(600), px(150), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Frame10 = form.frame(QStringLiteral("Frame10"), px(640), px(200), px(260), px(44),
                           QStringLiteral("Ολικο μηκος συρματος εμαγιε="));
    u.Label18 = darkResult(form, "Label18", px(8), px(20), px(200), u.Frame10);
    u.Text4 = form.multiLineText(QStringLiteral("Text4"), px(640), px(262), px(260), px(48),
                                 QStringLiteral("Ο συντονισμος γινεται με αυξομειωση του μαστιγιου"));
    u.Text4->setLocked(true);

    // ---- the antenna: whip, winding and sections -----------------------------------------------
    u.Label17 = note(form, "Label17", px(340), px(60), px(160), px(17), "Μαστιγιο πτυσσομενο");
    u.Label7 = darkResult(form, "Label7", px(206), px(76), px(66));
    // The winding's total-length label is centred on the whole winding: (130 + 550)/2 − 8 = 332.
    u.Label8 = darkResult(form, "Label8", px(90), px((kTop + kFoot) / 2 - 8), px(66));
    rf::Label **sections[] = {&u.Label1, &u.Label2, &u.Label3, &u.Label4, &u.Label5, &u.Label6};
    // One label per section, named Label1 … Label6, is placed 8 px above that section's midpoint.
    // For example, section 1 sits at 130 + 35 − 8 = 157.
    for (int i = 0; i < 6; ++i)
        *sections[i] = darkResult(form, qPrintable(QStringLiteral("Label%1").arg(i + 1)), px(206),
                             px(kTop + kSection * i + kSection / 2 - 8), px(66));

    // The turns of each section beside it; section 5 under a caption label.
    const auto turns = [&](rf::Frame *&frame, const char *frameName, const char *caption, rf::Label *&label,
                           const char *labelName, int section) {
        // Each frame starts 12 px below the top of its section, so the turn count of section i
        // sits level with that section in the drawing.
        frame = form.frame(QString::fromUtf8(frameName), px(370), px(kTop + kSection * section + 12), px(200),
                           px(44), QString::fromUtf8(caption));
        label = darkResult(form, labelName, px(8), px(20), px(180), frame);
    };
    turns(u.Frame1, "Frame1", "Κολλητες σπειρες Ν1=", u.Label11, "Label11", 0);
    turns(u.Frame2, "Frame2", "Αραιες σπειρες Ν2=", u.Label12, "Label12", 1);
    turns(u.Frame3, "Frame3", "Αραιες σπειρες Ν3=", u.Label13, "Label13", 2);
    turns(u.Frame4, "Frame4", "Αραιες σπειρες Ν4=", u.Label14, "Label14", 3);
    // Index 4 (N5) has no frame. Instead, a caption note 14 px below the section top and a result
    // label 34 px below it take the frame's place.
    u.Label10 = note(form, "Label10", px(378), px(kTop + kSection * 4 + 14), px(190), px(17), "Αραιες σπειρες Ν5=");
    u.Label15 = darkResult(form, "Label15", px(378), px(kTop + kSection * 4 + 34), px(180));
    turns(u.Frame5, "Frame5", "Αραιες σπειρες Ν6=", u.Label16, "Label16", 5);

    u.Label9 = note(form, "Label9", px(470), px(kFoot + 44), px(40), px(17), "50Ω");
    u.Label9->setFontBold(true);

    drawAntenna(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// The tube in six equal sections: the top one close-wound (a column of small
// circles on each side), the others with a pitch that grows downwards; the
// whip on top; dimension marks for the whip, each section and the whole
// winding; the 50 Ω feed with its ground symbol.
void Form150D::drawAntenna(rf::Form &form)
{
    using namespace form150D;
    using rf::px;
    rf::LineDrawing draw(form);
    const QColor red = rf::bgr(0x0000FF), grey(0x80, 0x80, 0x80);
    // The whip and the feed both run down the tube's axis at x = 315.
    const double mid = (kTubeL + kTubeR) / 2;

    draw(px(mid), px(kWhipTop), px(mid), px(kTop), Qt::black, 2);     // whip
    draw(px(kTubeL), px(kTop), px(kTubeL), px(kFoot), grey, 2);
    draw(px(kTubeR), px(kTop), px(kTubeR), px(kFoot), grey, 2);
    draw(px(kTubeL), px(kTop), px(kTubeR), px(kTop), grey, 2);
    draw(px(kTubeL), px(kFoot), px(kTubeR), px(kFoot), grey, 2);
    // Short ticks left of the tube mark the five inner section boundaries.
    for (int i = 1; i < 6; ++i)
        draw(px(kTubeL - 30), px(kTop + kSection * i), px(kTubeL - 2), px(kTop + kSection * i), grey);

    // Section 1: close-wound.
    int shape = 1;
    // Rows of 6 px circles fill the top section while a whole circle still fits: y = 132, 138, …
    // 194. That gives 12 rows and 24 shapes, named Shape1 … Shape24 in creation order.
    for (double y = kTop + 2; y + 6 <= kTop + kSection; y += 6)
        for (double x : {kTubeL - 3, kTubeR - 3}) {
            rf::Shape *s = form.shape(QStringLiteral("Shape%1").arg(shape++), px(x), px(y), px(6), px(6),
                                      rf::Shape::Circle);
            s->setBorderColor(red);
        }
    // Sections 2 to 6: spaced turns, the pitch growing downwards.
    const double spacing[] = {6, 10, 16, 23, 34};
    for (int i = 0; i < 5; ++i) {
        const double top = kTop + kSection * (i + 1);
        // One slanted stroke is drawn per turn while it still fits inside its section. With
        // pitches of 6, 10, 16, 23 and 34 px, this gives 11, 7, 4, 3 and 2 strokes down the tube.
        for (double y = top + 3; y + 4 <= top + kSection; y += spacing[i])
            draw(px(kTubeL), px(y), px(kTubeR), px(y + 4), red, 2);
    }

    // Dimension marks: the whip, each section, the whole winding.
    draw.dimension(px(284), px(kWhipTop), px(284), px(kTop));
    for (int i = 0; i < 6; ++i)
        draw.dimension(px(284), px(kTop + kSection * i), px(284), px(kTop + kSection * (i + 1)));
    // The overall mark at x = 170 spans all six sections, and grey extension lines lead back to
    // the tube at its top and foot.
    draw.dimension(px(170), px(kTop), px(170), px(kFoot));
    draw(px(164), px(kTop), px(kTubeL - 4), px(kTop), grey);
    draw(px(164), px(kFoot), px(kTubeL - 4), px(kFoot), grey);
    draw(px(278), px(kWhipTop), px(mid - 4), px(kWhipTop), grey);

    // The feed: the foot of the winding to the inner conductor, the screen
    // to ground.
    draw(px(mid), px(kFoot), px(mid), px(kFoot + 40), Qt::black, 2);
    // The inner conductor turns right along kFoot + 40 to x = 520. The dashed grey line below it
    // is the screen, which drops at mid + 20 into three shortening strokes that form the ground
    // symbol.
    draw(px(mid), px(kFoot + 40), px(520), px(kFoot + 40), Qt::black, 2);
    draw(px(mid + 20), px(kFoot + 48), px(520), px(kFoot + 48), grey, 1)->setBorderStyle(2);
    draw(px(mid + 20), px(kFoot + 48), px(mid + 20), px(kFoot + 64), Qt::black, 2);
    for (int i = 0; i < 3; ++i)
        draw(px(mid + 8 + 4 * i), px(kFoot + 64 + 5 * i), px(mid + 32 - 4 * i), px(kFoot + 64 + 5 * i),
             Qt::black, 2);
}

void Form150D::Form_Load()
{
    // The defaults are 3.78 MHz, 1 mm wire and a 25 mm tube. Here λ/d2 = 79 365 mm / 25 ≈ 3175,
    // which passes the λ/d2 ≥ 400 check.
    f = 3.78;
    d1 = 1;
    d2 = 25;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d1));
    ui_.Text3->setText(rf::numText(d2));
}

void Form150D::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d1 = rf::val(u.Text2->text());
    d2 = rf::val(u.Text3->text());
    // The checks run in order and stop at the first failing one. The inputs are already stored, so
    // a rejected value stays in f, d1 or d2. Since 1000·(300/f) is λ in mm, the last check asks
    // for λ/d2 ≥ 400; at 3.78 MHz, any tube wider than about 198 mm is refused.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d1 > 0, QStringLiteral(" Δωστε διαμετρο του συρματος  d1 > 0 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε διαμετρο του σωληνα  d2 > 0 ")) ||
        !rf::inputOk(!(1000 * (300 / f) / d2 < 400),
                     QStringLiteral(" Μικρυνατε την διαμετρο του σωληνα d2 ωστε λ/d2>=400 ")))
        return;

    last = hf_verticals::variablePitchHelical(f, d1, d2);
    const QString length = QStringLiteral("####0.00 m");
    // The field names the enamelled wire of the six sections.
    u.Label18->setCaption(rf::fmt(last.wire, length));
    u.Label7->setCaption(rf::fmt(last.W, length));
    u.Label8->setCaption(rf::fmt(last.H, length));
    // Every section label shows the same length s, because the six sections are equal.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6})
        l->setCaption(rf::fmt(last.s, length));
    rf::Label *turns[] = {u.Label11, u.Label12, u.Label13, u.Label14, u.Label15, u.Label16};
    // N[i] is the turn count of section i + 1, matching Label11 … Label16 in order. This includes
    // Label15, which sits under its caption note.
    for (int i = 0; i < 6; ++i)
        turns[i]->setCaption(rf::fmt(last.N[i], QStringLiteral("####0.0 σπειρες")));
}

void Form150D::Command2_Click()
{
    Ui &u = ui_;
    // Only the result labels are blanked; the input boxes, f, d1, d2 and `last` keep their values.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label11,
                         u.Label12, u.Label13, u.Label14, u.Label15, u.Label16, u.Label18})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form150D);
