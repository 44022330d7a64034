#include "pages/line_calculators/Form497.h"

#include "pages/line_calculators/Form493.h"
#include "pages/line_calculators/Form494.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

namespace form497 {
// The four constructions: button caption, the impedance shown beside it and
// the one handed to the sizing page (the 8:1 splitter hands 35 although its
// label reads 35.35 Ω), and where its row of the picture starts (pixels).
struct Splitter {
    const char *caption, *shown, *handed;
    double top;
};
constexpr Splitter kSplitters[4] = {
    {"2:1   Διαχωριστης μηκους λ/4", "35.35 Ω", "35.35", 64},
    {"4:1   Διαχωριστης μηκους λ/4", "25 Ω", "25", 194},
    {"4:1   Διαχωριστης μηκους λ/2", "50 Ω", "50", 324},
    {"8:1   Διαχωριστης μηκους λ/2", "35.35 Ω", "35", 499},
};

// A length value in its frame, set on a length mark of the picture.
rf::Label *lengthValue(rf::Form &f, int number, const QString &caption, double left, double top, double width)
{
    return framedResult(f, QStringLiteral("Frame%1").arg(number + 3), caption, QStringLiteral("Label%1").arg(number),
                        px(left), px(top), px(width));
}
} // namespace form497

using namespace form497;

void Form497::build(rf::Form &f)
{
    f.setCaption(QStringLiteral(
        "2.16  Προσαρμογη 2 κεραιων, ή  4 κεραιων,  ή 8 κεραιων,  με διαχωριστη  (Splitter/ Compiner)"));
    f.setClientSize(px(1000), px(680));
    f.setPicture(QStringLiteral("Form497_Picture.svg"));
    addStandardItem(StandardItem::Print, nullptr);

    Ui &u = ui_;
    u.Text1 = framedBox(f, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα (ΜΗΖ)="), QStringLiteral("Text1"),
                        px(10), px(8), px(180));
    rf::Frame *tube = f.frame(QStringLiteral("Frame2"), px(200), px(8), px(260), px(45),
                              QStringLiteral("Επιλεξτε τον τυπο της σωληνας"));
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(20), px(110), px(20), QStringLiteral("Τετραγωνη"),
                         false, tube);
    u.Option2 = f.option(QStringLiteral("Option2"), px(136), px(20), px(110), px(20), QStringLiteral("Κυκλικη"),
                         false, tube);
    u.Label9 = f.label(QStringLiteral("Label9"), px(480), px(12), px(510), px(18),
                       QStringLiteral("ΟΛΕΣ ΟΙ ΔΙΑΣΤΑΣΕΙΣ  ΕΙΝΑΙ  σε  (cm)"));
    u.Label9->setFontBold(true);
    u.Label9->setTransparent(true);
    u.Label10 = f.label(QStringLiteral("Label10"), px(480), px(34), px(510), px(18),
                        QStringLiteral("Ολοι οι συνδετηρες ειναι τυπου Ν για συνδεση ομοαξονικων καλωδιων 50Ω"));
    u.Label10->setTransparent(true);

    // Each construction: its button, and its line impedance in a frame below.
    rf::Label **impedance[4] = {&u.Label11, &u.Label12, &u.Label13, &u.Label14};
    for (int i = 0; i < 4; ++i) {
        const Splitter &s = kSplitters[i];
        u.Command1[i] = f.button(QStringLiteral("Command1"), px(10), px(s.top + 14), px(220), px(30),
                                 QString::fromUtf8(s.caption), nullptr, i);
        rf::Label *z = framedResult(f, QStringLiteral("Frame%1").arg(12 + i), QStringLiteral("Zo γραμμης="),
                                    QStringLiteral("Label%1").arg(11 + i), px(10), px(s.top + 52), px(220));
        z->setCaption(QString::fromUtf8(s.shown));
        *impedance[i] = z;
        makeOpener(u.Command1[i]);
        makeOpener(z);
        u.Command1[i]->Click = [this, i] { Command1_Click(i); };
        z->Click = [this, i] { Command1_Click(i); };
    }

    // The lengths on the length marks of the picture: one λ/4 on each
    // quarter-wave splitter, two λ/4 and one λ/2 on each half-wave one.
    const QString quarter = QStringLiteral("Μηκος λ/4="), half = QStringLiteral("Μηκος λ/2=");
    u.Label1 = lengthValue(f, 1, quarter, 480, kSplitters[0].top + 66, 140);
    u.Label2 = lengthValue(f, 2, quarter, 480, kSplitters[1].top + 66, 140);
    u.Label3 = lengthValue(f, 3, quarter, 385, kSplitters[2].top + 74, 110);
    u.Label4 = lengthValue(f, 4, quarter, 605, kSplitters[2].top + 74, 110);
    u.Label5 = lengthValue(f, 5, quarter, 385, kSplitters[3].top + 74, 110);
    u.Label6 = lengthValue(f, 6, quarter, 605, kSplitters[3].top + 74, 110);
    u.Label7 = lengthValue(f, 7, half, 490, kSplitters[2].top + 126, 120);
    u.Label8 = lengthValue(f, 8, half, 490, kSplitters[3].top + 126, 120);

    u.Command5 = f.button(QStringLiteral("Command5"), px(900), px(8), px(60), px(25), QString());
    u.Command5->setVisible(false);

    u.Command5->Click = [this] { Command5_Click(); };
    u.Text1->Change = [this] { Text1_Change(); };
}

void Form497::Form_Load()
{
    f_ = 2442;
    ui_.Text1->setText(rf::numText(f_));   // its Change computes the lengths
    ui_.Option1->setValue(true);
}

void Form497::Form_Activate()
{
    ui_.Command5->click();
    ui_.Text1->setFocus();
}

// The lengths follow every keystroke.
void Form497::Text1_Change()
{
    if (!ui_.Text1->text().isEmpty())
        ui_.Command5->click();
}

void Form497::Command5_Click()
{
    f_ = rf::val(ui_.Text1->text());
    // While a frequency is being typed ("0.5", "-") there is none yet: the
    // lengths stay as they were, without a message at every keystroke.
    if (f_ <= 0)
        return;
    lambda_ = wavelengthCm(f_);   // air-spaced line: no velocity factor
    quarter_ = lambda_ / 4;
    half_ = lambda_ / 2;
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6})
        l->setCaption(rf::fmt(quarter_, QStringLiteral("####0.00")));
    for (rf::Label *l : {u.Label7, u.Label8})
        l->setCaption(rf::fmt(half_, QStringLiteral("####0.00")));
}

// The page that sizes the chosen tube, with the impedance its line must have.
void Form497::Command1_Click(int index)
{
    const QString z = QString::fromUtf8(kSplitters[index].handed);
    if (ui_.Option1->value())
        Form494::openForSplitter(z);
    else if (ui_.Option2->value())
        Form493::openForSplitter(z);
}

RF_REGISTER_PAGE(Form497);
