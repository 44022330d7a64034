/*
 * Builds the constant-k band-stop page and computes its four element values. build lays out a
 * sketch of the response, the picture, four result frames, the three inputs and two buttons, and
 * wires up their clicks. Form_Load puts default values in the inputs and presses the compute
 * button, so results show as soon as the page opens. Command1_Click reads f1, f2 and R and stops
 * if the band checks fail. Otherwise it shows L1k, C1k, L2k and C2k and keeps both coil values,
 * which clicks on their labels hand to filters::coilLink.
 */
#include "pages/baluns_filters/Form7005.h"

#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

namespace {
using rf::px;
} // namespace

void Form7005::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("7.6  Ζωνοφρακτικο  φιλτρο σταθερου Κ "));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // Band-stop response: flat below f1, down to nothing between, flat above f2.
    rf::LineDrawing line = filters::drawing(form);
    filters::sketch(line, px(40), px(40), px(110), px(84),
                    {{0.02, 0.2}, {0.3, 0.2}, {0.4, 0.95}, {0.6, 0.95}, {0.7, 0.2}, {0.98, 0.2}});
    const char *marks[2] = {"f1", "f2"};
    for (int i = 0; i < 2; ++i) {
        // Each mark is centred under one knee of the sketch. The sketch starts at 40 and is 110
        // wide, the knees sit at fractions 0.3 and 0.7, and the 24-wide label is shifted back by
        // 12. That gives x = 40 + 33 − 12 = 61 for f1 and 40 + 77 − 12 = 105 for f2.
        u.Label8[size_t(i)] = form.label(QStringLiteral("Label8"), px(40 + (0.3 + 0.4 * i) * 110 - 12), px(126), px(24),
                                         px(16), QString::fromUtf8(marks[i]), nullptr, i);
        u.Label8[size_t(i)]->setAlignment(rf::Label::Center);
    }

    u.Image1 = form.image(QStringLiteral("Image1"), px(200), px(20), px(560), px(150), QStringLiteral("Form7005_Image1.svg"));

    const struct {
        const char *caption;
        double x;
    } results[4] = {{"L1k=", 214}, {"C1k=", 352}, {"L2k=", 490}, {"C2k=", 628}};
    rf::Label **labels[4] = {&u.Label4, &u.Label5, &u.Label6, &u.Label7};
    for (int k = 0; k < 4; ++k) {
        const QString frameName = QStringLiteral("Frame%1").arg(k + 2);
        *labels[k] = filters::resultFrame(form, frameName, QString::fromUtf8(results[k].caption),
                                          QStringLiteral("Label%1").arg(k + 4), px(results[k].x), px(190), px(132), px(44));
        // The frame is looked up by the name just given to resultFrame, so the two names must stay
        // the same.
        u.resultFrames[size_t(k)] = form.find<rf::Frame>(frameName);
    }
    // Only the two inductance labels get the hand cursor, because only they have click handlers.
    u.Label4->setCursor(Qt::PointingHandCursor);
    u.Label6->setCursor(Qt::PointingHandCursor);

    // Inputs one below the other in the lower middle of the page.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(214), px(256), px(546), px(116));
    auto input = [&](const char *captionName, const char *caption, const char *boxName, double top,
                     rf::Label *&captionLabel, rf::TextBox *&box) {
        // The caption sits 4 below the box top so its text lines up with the 23-high box. It ends
        // at 386, just left of the box at 392. The rows are 32 apart: 18, 50 and 82.
        captionLabel = form.label(QString::fromUtf8(captionName), px(6), px(top + 4), px(380), px(18),
                                  QString::fromUtf8(caption), u.Frame1);
        captionLabel->setAlignment(rf::Label::RightJustify);
        box = form.textBox(QString::fromUtf8(boxName), px(392), px(top), px(140), px(23), QString::fromUtf8(boxName),
                           u.Frame1);
    };
    input("Label1", "Χαμηλωτερη συχνοτητα αποκοπης f1(MHZ)=", "Text1", 18, u.Label1, u.Text1);
    input("Label2", "Υψηλωτερη συχνοτητα αποκοπης f2(MHZ)=", "Text2", 50, u.Label2, u.Text2);
    input("Label3", "Αντισταση Φορτου=Αντισταση πηγης R(Ω)=", "Text3", 82, u.Label3, u.Text3);
    u.Command1 = form.button(QStringLiteral("Command1"), px(340), px(384), px(140), px(34), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(494), px(384), px(140), px(34), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label4->Click = [this] { Label4_Click(); };
    u.Label6->Click = [this] { Label6_Click(); };
}

void Form7005::Form_Load()
{
    f1 = 0.55;
    f2 = 1.6;
    R = 50;
    ui_.Text1->setText(rf::numText(f1));
    ui_.Text2->setText(rf::numText(f2));
    ui_.Text3->setText(rf::numText(R));
    ui_.Command1->click();
}

// The constant-k band-stop ladder, with the checks of the band pages.
void Form7005::Command1_Click()
{
    Ui &u = ui_;
    f1 = rf::val(u.Text1->text());
    f2 = rf::val(u.Text2->text());
    R = rf::val(u.Text3->text());
    filters::PressChecks check;
    // On a failed check nothing is shown or stored, so the labels, L1k and L2k keep the values of
    // the last successful run.
    if (!filters::checkBand(check, f1, f2, R))
        return;
    const filters::BandK k = filters::bandStopK(f1, f2, R);
    filters::requireSoundArithmetic();
    filters::showResults({{u.Label4, k.L1k, filters::kMicroHenry4},
                          {u.Label5, k.C1k, filters::kPicoFarad4},
                          {u.Label6, k.L2k, filters::kMicroHenry4},
                          {u.Label7, k.C2k, filters::kPicoFarad4}});
    // These are stored after the display, so the coil links always use the values the page shows.
    L1k = k.L1k;
    L2k = k.L2k;
}

void Form7005::Command2_Click()
{
    for (rf::Label *l : {ui_.Label4, ui_.Label5, ui_.Label6, ui_.Label7})
        l->setCaption(QString());
}

// The band-stop coils go to Form11 on a 2 cm former.
void Form7005::Label4_Click() { filters::coilLink(L1k, QStringLiteral("2")); }
void Form7005::Label6_Click() { filters::coilLink(L2k, QStringLiteral("2")); }

RF_REGISTER_PAGE(Form7005);
