/*
 * Lays out and computes two matching problems on one page. The first is a quarter-wave section
 * between a line Zo and an antenna Rk; the second is two line sections, Z1 and Z2, in series
 * between a transmitter resistance and the antenna. Each section has its own frames, compute and
 * clear buttons and members, so neither reads the other's boxes. Form_Load fills both,
 * Form_Activate presses both compute buttons and focuses the first frequency, and the three
 * impedance labels open Form493 with a value prepared here.
 */
#include "pages/line_calculators/Form492.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/line_calculators/Form493.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

// Drawing and layout pieces of this page only.
namespace form492 {
// Red draws the λ/4 section and the section next to the antenna; blue draws the section next to
// the transmitter's line.
const QColor kSectionRed(0xD0, 0x00, 0x00);
const QColor kSectionBlue(0x00, 0x00, 0xD0);

// A line drawn as its two conductors, from x1 to x2 with its axis at y.
void cable(rf::LineDrawing &lines, double x1, double x2, double y, const QColor &color)
{
    // The two conductors are 8 px apart, 4 px either side of y, and each is 2 px wide.
    lines(x1, y - px(4), x2, y - px(4), color, 2);
    lines(x1, y + px(4), x2, y + px(4), color, 2);
}

// A length mark from x1 to x2 on the height y, interrupted between gapL and
// gapR where its value stands.
void lengthMark(rf::LineDrawing &lines, double x1, double x2, double y, double gapL, double gapR)
{
    // A 16 px tick marks each end. The dimension runs from x1 to gapL and from gapR to x2, leaving
    // the gap for a value label of the same span, as with Label13 (388 to 508) and Label14 (582 to
    // 702).
    lines(x1, y - px(8), x1, y + px(8));
    lines(x2, y - px(8), x2, y + px(8));
    lines.dimension(x1, y, gapL, y, true, false);
    lines.dimension(gapR, y, x2, y, false, true);
}

// A caption and a box (or result) on one row inside a section frame.
rf::TextBox *boxRow(rf::Form &f, const char *captionName, const char *caption, const char *boxName, double top,
                    double captionWidth, double boxWidth, rf::Frame *in)
{
    rowCaption(f, QString::fromUtf8(captionName), QString::fromUtf8(caption), px(6), top, captionWidth, in);
    // The box starts 4 px after the caption's right edge (6 + captionWidth), so rows in one frame
    // line up only when they share a caption width.
    return f.textBox(QString::fromUtf8(boxName), px(10) + captionWidth, top, boxWidth, px(21), QString(), in);
}
rf::Label *resultRow(rf::Form &f, const char *captionName, const char *caption, const char *labelName, double top,
                     double captionWidth, double labelWidth, rf::Frame *in)
{
    rowCaption(f, QString::fromUtf8(captionName), QString::fromUtf8(caption), px(6), top, captionWidth, in);
    // The result label takes exactly the place boxRow would give a box, so a frame can mix input
    // and result rows on rowA and rowB.
    return resultLabel(f, QString::fromUtf8(labelName), px(10) + captionWidth, top, labelWidth, in);
}
} // namespace form492

using namespace form492;

void Form492::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.9    1)  Προσαρμογη κεραιας με γραμμη λ/4    2) Προσαρμογη κεραιας με δυο "
                                "τμηματα γραμμων Ζ1 και Ζ2 ( πχ  Ζ1=50Ω σε Ζ2=75Ω)"));
    f.setClientSize(px(940), px(540));
    f.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));

    Ui &u = ui_;
    rf::LineDrawing lines(f);
    const QString handOffHint =
        QStringLiteral("Πατειστε εδω για να καλεσετε την εφαρμογη υπολογισμου των κυματικων  αντιστασεων μιας "
                       "γραμμης (εφαρμογη 5.9)");
    const double rowA = px(20), rowB = px(50);   // the two rows inside a section frame

    // ---- section 1: transmitter, line Zo, λ/4 section, antenna --------------------------
    u.Label11 = f.label(QStringLiteral("Label11"), px(8), px(6), px(924), px(20),
                        QStringLiteral("1)    Προσαρμογη κεραιας με γραμμη λ/4 "));
    u.Label11->setFontBold(true);
    u.Label11->setForeColor(QColor(0x00, 0x00, 0x80));
    u.Image1 = f.image(QStringLiteral("Image1"), px(40), px(79), px(90), px(50), QStringLiteral("Transceiver.svg"));
    // The black cable runs from the transceiver image's right edge (40 + 90 = 130) to the section
    // at 354. The red section then ends at the antenna image at 742.
    cable(lines, px(130), px(354), px(104), Qt::black);
    cable(lines, px(354), px(742), px(104), kSectionRed);
    u.Image3 = f.image(QStringLiteral("Image3"), px(742), px(80), px(58), px(56), QStringLiteral("Form492_Image3.svg"));
    // The mark spans the red section. Its gap, 478 to 618, is exactly Label2's frame, which starts
    // at 478 and is 140 wide.
    lengthMark(lines, px(354), px(742), px(52), px(478), px(618));
    u.Label2 = framedResult(f, QStringLiteral("Frame5"), QStringLiteral("Μηκος λ/4 (m)="), QStringLiteral("Label2"),
                           px(478), px(30), px(140));

    rf::Frame *tx1 = f.frame(QStringLiteral("Frame1"), px(8), px(140), px(190), px(84), QStringLiteral("Πομμπος"));
    u.Text1 = boxRow(f, "Label4", "f(MHZ)=", "Text1", rowA, px(70), px(100), tx1);
    u.Label3 = resultRow(f, "Label5", "SWRπ=", "Label3", rowB, px(70), px(100), tx1);
    u.Text2 = framedBox(f, QStringLiteral("Frame2"), QStringLiteral("Γραμμη Ζο(Ω)="), QStringLiteral("Text2"),
                        px(206), px(140), px(140));
    rf::Frame *match = f.frame(QStringLiteral("Frame3"), px(354), px(140), px(380), px(84),
                               QStringLiteral("Γραμμη προσαρμογης "));
    u.Text3 = boxRow(f, "Label6", "Συντ.Βραχυνσης=", "Text3", rowA, px(150), px(90), match);
    u.Label10 = resultRow(f, "Label7", "Zπροσαρμογης (Ω)=", "Label10", rowB, px(150), px(120), match);
    rf::Frame *antenna1 = f.frame(QStringLiteral("Frame4"), px(742), px(140), px(190), px(84), QStringLiteral("Κεραια"));
    u.Text4 = boxRow(f, "Label8", "Rk(Ω)=", "Text4", rowA, px(70), px(100), antenna1);
    u.Label1 = resultRow(f, "Label9", "SWRk=", "Label1", rowB, px(70), px(100), antenna1);
    u.Command1 = f.button(QStringLiteral("Command1"), px(8), px(232), px(200), px(28), QStringLiteral("YΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(216), px(232), px(200), px(28), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    lines(px(8), px(272), px(932), px(272), QColor(0x80, 0x80, 0x80));

    // ---- section 2: transmitter, its line, Z1 section, Z2 section, antenna -------------------
    u.Label12 = f.label(QStringLiteral("Label12"), px(8), px(280), px(924), px(20),
                        QStringLiteral("2)   Προσαρμογη κεραιας με δυο τμηματα γραμμων  Ζ1 και Ζ2 (πχ Ζ1=50Ω σε "
                                       "Ζ2=75Ω)"));
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(QColor(0x00, 0x00, 0x80));
    u.Label21 = f.label(QStringLiteral("Label21"), px(8), px(302), px(924), px(18),
                        QStringLiteral("Συνδεσμολογια των δυο τμηματων  προσαρμογης"));
    u.Label21->setAlignment(rf::Label::Center);
    u.Image2 = f.image(QStringLiteral("Image2"), px(40), px(347), px(90), px(50), QStringLiteral("Transceiver.svg"));
    cable(lines, px(130), px(354), px(372), Qt::black);
    cable(lines, px(354), px(542), px(372), kSectionBlue);
    cable(lines, px(542), px(742), px(372), kSectionRed);
    u.Image4 = f.image(QStringLiteral("Image4"), px(742), px(348), px(58), px(56), QStringLiteral("Form492_Image3.svg"));
    // A short vertical bar across both conductors marks where Z1 ends and Z2 begins.
    lines(px(542), px(362), px(542), px(382));   // the joint of the two sections
    lengthMark(lines, px(354), px(542), px(338), px(388), px(508));
    lengthMark(lines, px(542), px(742), px(338), px(582), px(702));
    u.Label13 = resultLabel(f, QStringLiteral("Label13"), px(388), px(327), px(120));
    u.Label14 = resultLabel(f, QStringLiteral("Label14"), px(582), px(327), px(120));

    rf::Frame *tx2 = f.frame(QStringLiteral("Frame6"), px(8), px(408), px(190), px(84), QStringLiteral("Πομπος"));
    u.Text7 = boxRow(f, "Label15", "f(MHZ)=", "Text7", rowA, px(70), px(100), tx2);
    u.Text5 = boxRow(f, "Label16", "Rπ(Ω)=", "Text5", rowB, px(70), px(100), tx2);
    // The transmitter's line has no input box. Command3 writes the transmitter resistance into it.
    u.Label20 = framedResult(f, QStringLiteral("Frame7"), QStringLiteral("Γραμμη πομπου Ζ2(Ω)="),
                            QStringLiteral("Label20"), px(206), px(408), px(140));
    rf::Frame *z1 = f.frame(QStringLiteral("Frame8"), px(354), px(408), px(180), px(84), QStringLiteral("Γραμμη Ζ1(Ω)="));
    // The Z1 and Z2 frames show results rather than inputs. Command3 fills Label18 and Label19
    // from the resistances that were entered.
    u.Label18 = resultLabel(f, QStringLiteral("Label18"), px(8), rowA, px(164), z1);
    u.Text8 = boxRow(f, "Label22", "Συντ.βραχ=", "Text8", rowB, px(76), px(80), z1);
    rf::Frame *z2 = f.frame(QStringLiteral("Frame9"), px(542), px(408), px(180), px(84), QStringLiteral("Γραμμη Ζ2(Ω)="));
    u.Label19 = resultLabel(f, QStringLiteral("Label19"), px(8), rowA, px(164), z2);
    u.Text9 = boxRow(f, "Label23", "Συντ.βραχ=", "Text9", rowB, px(76), px(80), z2);
    rf::Frame *antenna2 = f.frame(QStringLiteral("Frame10"), px(742), px(408), px(190), px(84), QStringLiteral("Κεραια"));
    u.Text6 = boxRow(f, "Label17", "Rk(Ω)=", "Text6", rowA, px(70), px(100), antenna2);
    u.Command3 = f.button(QStringLiteral("Command3"), px(8), px(500), px(200), px(28), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command4 = f.button(QStringLiteral("Command4"), px(216), px(500), px(200), px(28), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // The three impedances open the line-impedance page.
    for (rf::Label *l : {u.Label10, u.Label18, u.Label19})
        makeOpener(l, handOffHint);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Label10->Click = [this] { Label10_Click(); };
    u.Label18->Click = [this] { Label18_Click(); };
    u.Label19->Click = [this] { Label19_Click(); };
}

void Form492::Form_Load()
{
    f1_ = 144.725;
    zo_ = 50;
    vf_ = 0.66;
    rk1_ = 112.5;
    f2_ = 145;
    rk2_ = 75;
    rtx_ = 50;
    vf1_ = 0.66;
    vf2_ = 0.66;
    Ui &u = ui_;
    // The values are written as text. Both compute buttons read them back at activation, so the
    // first results come from the boxes.
    u.Text1->setText(rf::numText(f1_));
    u.Text2->setText(rf::numText(zo_));
    u.Text3->setText(rf::numText(vf_));
    u.Text4->setText(rf::numText(rk1_));
    u.Text7->setText(rf::numText(f2_));
    u.Text6->setText(rf::numText(rk2_));
    u.Text5->setText(rf::numText(rtx_));
    u.Text8->setText(rf::numText(vf1_));
    u.Text9->setText(rf::numText(vf2_));
}

void Form492::Form_Activate()
{
    // Each button is pressed separately, so a refused entry in one section does not stop the other
    // from being computed.
    ui_.Command1->click();
    ui_.Command3->click();
    ui_.Text1->setFocus();
}

void Form492::Command1_Click()
{
    Ui &u = ui_;
    // All four members are overwritten before the checks. A refused press leaves them holding the
    // rejected values while the labels keep the previous results, and Label10_Click still sends
    // the zmatch_ of the last accepted press.
    f1_ = rf::val(u.Text1->text());
    zo_ = rf::val(u.Text2->text());
    vf_ = rf::val(u.Text3->text());
    rk1_ = rf::val(u.Text4->text());
    if (!rf::inputOk(f1_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(rk1_ > 0, QStringLiteral(" Δωστε την αντισταση της κεραιας Rk > 0 ")) ||
        !rf::inputOk(zo_ > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης Ζο > 0 ")) ||
        !rf::inputOk(vf_ > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης vf > 0 ")))
        return;
    length1_ = quarterWaveLength(f1_, vf_);
    zmatch_ = quarterWaveImpedance(zo_, rk1_);
    // The section, seen from the antenna, is a line of Zmatch loaded by Rk.
    const double swr = SwrFromImpedance(zmatch_, rk1_, 0);
    u.Label2->setCaption(rf::fmt(length1_, QStringLiteral("####0.000 m")));
    u.Label1->setCaption(rf::fmt(swr, QStringLiteral("####0.00 /1")));
    // Only the antenna side's SWR is computed. The transmitter side is shown as 1/1 as it stands.
    u.Label3->setCaption(QStringLiteral("1/1"));
    u.Label10->setCaption(rf::fmt(zmatch_, QStringLiteral("####0.00 Ω")));
}

void Form492::Command2_Click()
{
    // Only section 1's results are blanked. Its boxes and members stay.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label10, ui_.Label3})
        l->setCaption(QString());
}

void Form492::Command3_Click()
{
    Ui &u = ui_;
    f2_ = rf::val(u.Text7->text());
    rtx_ = rf::val(u.Text5->text());
    rk2_ = rf::val(u.Text6->text());
    vf1_ = rf::val(u.Text8->text());
    vf2_ = rf::val(u.Text9->text());
    if (!rf::inputOk(f2_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(rk2_ > 0, QStringLiteral(" Δωστε την αντισταση της κεραιας Rk > 0 ")) ||
        !rf::inputOk(rtx_ > 0, QStringLiteral(" Δωστε αντισταση Rπομπου > 0 ")) ||
        !rf::inputOk(vf1_ > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης vf > 0 ")) ||
        !rf::inputOk(vf2_ > 0, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης vf > 0 ")))
        return;
    lambda_ = 300 / f2_;
    // One common length serves both sections, scaled by each section's own factor: with common_ =
    // 1 m and vf1 = vf2 = 0.66, each section is 0.660 m.
    common_ = twoSectionLength(f2_, rtx_, rk2_);
    lengthZ1_ = common_ * vf1_;
    lengthZ2_ = common_ * vf2_;
    u.Label13->setCaption(rf::fmt(lengthZ1_, QStringLiteral("####0.000 m")));
    u.Label14->setCaption(rf::fmt(lengthZ2_, QStringLiteral("####0.000 m")));
    // Z1, next to the transmitter's line, takes the antenna's Rk. Z2, next to the antenna, takes
    // the transmitter's Rπ, which Label20 repeats for the transmitter's line.
    u.Label18->setCaption(rf::fmt(rk2_, QStringLiteral("####0.00 Ω")));
    u.Label19->setCaption(rf::fmt(rtx_, QStringLiteral("####0.00 Ω")));
    u.Label20->setCaption(rf::fmt(rtx_, QStringLiteral("####0.00 Ω")));
}

void Form492::Command4_Click()
{
    // Label20 is not cleared and keeps the last Rπ shown.
    for (rf::Label *l : {ui_.Label13, ui_.Label14, ui_.Label18, ui_.Label19})
        l->setCaption(QString());
}

// The impedance to build goes to the line-impedance page as last computed
// (Zmatch) or last read (Rk, Rtx) by the results buttons.
void Form492::Label10_Click()
{
    // This label sends formatted text with its unit. Label18 and Label19 send bare numbers through
    // numText.
    Form493::openToBuild(QStringLiteral("Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω) ="),
                         rf::fmt(zmatch_, QStringLiteral("####0.00 Ω")));
}

void Form492::Label18_Click()
{
    // rk2_ is the value last read by Command3, even when that press was refused. The same holds
    // for rtx_ in Label19_Click.
    Form493::openToBuild(QStringLiteral("Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω)="),
                         rf::numText(rk2_));
}

void Form492::Label19_Click()
{
    Form493::openToBuild(QStringLiteral("Καλεσατε για να υπολογισετε κυματικη αντισταση γραμμης Ζο(Ω)="),
                         rf::numText(rtx_));
}

RF_REGISTER_PAGE(Form492);
