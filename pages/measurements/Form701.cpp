/*
 * Lays out the power-substitution gain measurement: the procedure text, the P1, P2 and frequency
 * inputs with the gain result, a drawing of the transceiver, the switch and two antennas with the
 * 5·λ and 427·λ distances, the observation station, and a far-field panel under a grey cover.
 * Form_Load writes example values into the boxes, sets the switch to the reference antenna and
 * covers the panel. Nothing is computed until Command1, which reads all four boxes, checks them
 * and fills the four result labels. Clicking Text1 or Text2 moves the drawn switch blade, Command3
 * toggles the cover and Command2 clears the results.
 */
#include "pages/measurements/Form701.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/measurements/solve_for.h"
#include "platform/numbers.h"

#include <cmath>

void Form701::build(rf::Form &form)
{
    using rf::px;
    using meter_pages::captionFrame;
    using meter_pages::resultLabel;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.3  Mετρηση της απολαβης κεραιας σε db ως προς μια κεραια αναφορας"),
                            1000, 700);
    Ui &u = ui_;
    const QColor black = rf::bgr(0x000000);
    // Creates a word-wrapped label at the form's top level; it is used for the procedure steps,
    // the antenna names and the advice texts.
    auto text = [&](const char *name, double x, double y, double w, double h, const char *caption) {
        rf::Label *l = form.label(QString::fromUtf8(name), px(x), px(y), px(w), px(h), QString::fromUtf8(caption));
        l->setWordWrap(true);
        return l;
    };

    // The procedure.
    u.Label1 = text("Label1", 16, 8, 540, 20, "1) Εκπεμπουμε με την κεραια αναφορας και καταγραφουμε την Ισχυ P1(W).");
    u.Label2 = text("Label2", 16, 28, 540, 40,
                    "2) Εκπεμπουμε με την προς ελεγχο κεραια και καταγραφουμε την νεα ισχυ P2(W) ,για ιδια σταθμη "
                    "σηματος στον δεκτη παρατηρησης.");
    for (rf::Label *l : {u.Label1, u.Label2})
        l->setFontBold(true);

    // The inputs and the gain.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(16), px(72), px(540), px(42));
    u.Label9 = form.label(QStringLiteral("Label9"), px(8), px(14), px(420), px(20),
                          QStringLiteral("Ισχυς στην κεραια αναφορας (W) :P1="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(430), px(11), px(100), px(22), QString(), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(16), px(118), px(540), px(56));
    u.Label10 = form.label(QStringLiteral("Label10"), px(8), px(8), px(418), px(44),
                           QStringLiteral("Ισχυς στην προς ελεγχο κεραια για ιδια σταθμη σηματος στο δεκτη "
                                          "ληψεως (W) : P2="),
                           u.Frame2);
    u.Label10->setWordWrap(true);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(430), px(18), px(100), px(22), QString(), u.Frame2);
    u.Frame3 = captionFrame(form, QStringLiteral("Frame3"), 16, 180, 180, 54, QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(10), px(22), px(150), px(22), QString(), u.Frame3);
    u.Frame4 = captionFrame(form, QStringLiteral("Frame4"), 206, 180, 350, 54,
                            QStringLiteral("Απολαβη κεραιας σε db=10*λογ(P1/P2)"));
    u.Label3 = resultLabel(form, QStringLiteral("Label3"), 60, 22, 230, u.Frame4);
    u.Command1 = form.button(QStringLiteral("Command1"), px(16), px(244), px(200), px(34),
                             QStringLiteral("YΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(236), px(244), px(200), px(34),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // The transmitting site: transceiver, switch, the two antennas.
    rf::LineDrawing d(form, 3);                                  // Line1, Line2: the blade
    u.Image1 = form.image(QStringLiteral("Image1"), px(20), px(610), px(120), px(68), QStringLiteral("Transceiver.svg"));
    u.Image1->setStretch(true);
    d.polyline({{px(80), px(610)}, {px(80), px(470)}, {px(180), px(470)}}, black, 2);
    d(px(230), px(440), px(300), px(440), black, 2);             // to the reference antenna
    d(px(300), px(440), px(300), px(400), black, 2);
    d(px(230), px(500), px(300), px(500), black, 2);             // to the antenna under test
    d(px(300), px(500), px(300), px(520), black, 2);
    // Two small circles centred at (230, 440) and (230, 500), the free ends of Line1 and Line2,
    // mark the switch contacts that lead to the two antennas.
    for (double y : {440.0, 500.0})
        form.shape(QStringLiteral("Shape1"), px(226), px(y - 4), px(8), px(8), rf::Shape::Circle, nullptr,
                   y == 440.0 ? 0 : 1);
    // Both blade lines start at the pivot (180, 470), where the feed from the transceiver ends.
    // Only one is visible at a time, and bladeToReference chooses which.
    u.Line1 = form.line(QStringLiteral("Line1"), px(180), px(470), px(230), px(440), black);
    u.Line2 = form.line(QStringLiteral("Line2"), px(180), px(470), px(230), px(500), black);
    for (rf::Line *l : {u.Line1, u.Line2})
        l->setBorderWidth(3);
    d(px(300), px(300), px(300), px(400), rf::bgr(0x800000), 4);  // reference antenna
    d(px(300), px(520), px(300), px(620), rf::bgr(0x800000), 4);  // antenna under test
    u.Label11 = text("Label11", 312, 296, 220, 36, "Κεραια αναφορας (διπολο ή μονοπολο λ/4 )");
    u.Label13 = text("Label13", 312, 600, 200, 20, "Η προς ελεγχο κεραια");

    // 5·λ between the antennas.
    d.dimension(px(330), px(350), px(330), px(570));
    u.Frame5 = captionFrame(form, QStringLiteral("Frame5"), 342, 432, 200, 54, QStringLiteral("Αποσταση μεταξυ κεραιων="));
    u.Label7 = resultLabel(form, QStringLiteral("Label7"), 12, 24, 170, u.Frame5);

    // 427·λ to the observation station.
    d.dimension(px(300), px(662), px(900), px(662));
    u.Frame6 = captionFrame(form, QStringLiteral("Frame6"), 470, 600, 290, 54,
                            QStringLiteral("Ελαχιστη αποσταση μεταξυ σταθμων >="));
    u.Label5 = resultLabel(form, QStringLiteral("Label5"), 40, 24, 200, u.Frame6);

    // The observation station.
    u.Label14 = text("Label14", 800, 300, 190, 20, "Κεραια παρατηρησης");
    d(px(900), px(326), px(900), px(440), rf::bgr(0x800000), 4);
    u.Image2 = form.image(QStringLiteral("Image2"), px(830), px(440), px(150), px(90), QStringLiteral("Form701_Image2.svg"));
    // A 10 × 10 button with no caption, placed on the receiver image. Its click runs
    // Command3_Click, which shows or hides the cover.
    u.Command3 = form.button(QStringLiteral("Command3"), px(836), px(446), px(10), px(10), QString());
    u.Label15 = text("Label15", 560, 300, 230, 60,
                     "Παρατηρουμε στο μετρητη σηματος S η σταθμη και με τις δυο κεραιες να ειναι  η ιδια");
    u.Label16 = text("Label16", 560, 366, 250, 44,
                     "Προσοχη και οι τρεις κεραιες να ειναι σε ιδια πολωση και στο ιδιο υψος.");
    u.Label16->setForeColor(rf::bgr(0x0000FF));
    u.Label16->setFontBold(true);

    // The far-field panel and its cover, laid over it last.
    u.Image3 = form.image(QStringLiteral("Image3"), px(560), px(14), px(430), px(260), QStringLiteral("Form701_Image3.svg"));
    u.Text4 = form.textBox(QStringLiteral("Text4"), px(905), px(24), px(70), px(22));
    u.Label12 = resultLabel(form, QStringLiteral("Label12"), 700, 238, 140);
    // Picture1 is created after Image3, Text4 and Label12 and has the same position and size as
    // Image3. While it is visible it hides the whole far-field panel, including the D box. It is
    // kept out of the tab order.
    u.Picture1 = form.pictureBox(QStringLiteral("Picture1"), px(560), px(14), px(430), px(260));
    u.Picture1->setBackColor(rf::bgr(0xC0C0C0));
    u.Picture1->setTabStop(false);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    // Clicking an input box redraws the switch to match the step being entered: the P1 box selects
    // the reference antenna and the P2 box the antenna under test.
    u.Text1->Click = [this] { bladeToReference(true); };
    u.Text2->Click = [this] { bladeToReference(false); };
}

void Form701::Form_Load()
{
    Ui &u = ui_;
    // Example: 85 W into the reference and 5 W into the antenna under test at 29.3 MHz, with D = 5
    // m. Pressing Command1 on these gives 12.30 db, 51 m, 4372 m and 4.88 m.
    P1 = 85;
    P2 = 5;
    f = 29.3;
    WireD = 5;
    u.Text1->setText(rf::numText(P1));
    u.Text2->setText(rf::numText(P2));
    u.Text3->setText(rf::numText(f));
    u.Text4->setText(rf::numText(WireD));
    bladeToReference(true);
    // The page starts covered. A cover value of 0 goes with a visible Picture1, the same pairing
    // that Command3_Click keeps.
    cover = 0;
    u.Picture1->setVisibleFlag(true);
}

void Form701::bladeToReference(bool reference)
{
    // Exactly one blade line is visible, so the drawing always shows the switch in one of its two
    // positions.
    ui_.Line1->setVisibleFlag(reference);
    ui_.Line2->setVisibleFlag(!reference);
}

void Form701::Command1_Click()
{
    Ui &u = ui_;
    P1 = rf::val(u.Text1->text());
    P2 = rf::val(u.Text2->text());
    f = rf::val(u.Text3->text());
    WireD = rf::val(u.Text4->text());
    // The checks run in the order f, P1, P2, D, and the chain stops at the first one that fails.
    // Only one message is shown and no result label changes.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(P1 > 0, QStringLiteral(" Δωστε Ισχυ P1(W) > 0 ")) ||
        !rf::inputOk(P2 > 0, QStringLiteral(" Δωστε Ισχυ P2(W) > 0 ")) ||
        !rf::inputOk(WireD > 0, QStringLiteral(" Δωστε μεγαλητερη διασταση κεραιας D(m) > 0 ")))
        return;
    // Gives λ in metres from f in MHz: 300/29.3 = 10.24 m.
    Lamda = 300 / f;
    // Signed: an antenna that needs more power than the reference for the
    // same reading is below it.
    const double gain = 10 * std::log(P1 / P2) / std::log(10.0);
    // The format rounds both distances to whole metres, e.g. 427·10.24 = 4372 m and 5·10.24 = 51
    // m.
    u.Label5->setCaption(rf::fmt(427 * Lamda, QStringLiteral("####0 m")));
    u.Label7->setCaption(rf::fmt(5 * Lamda, QStringLiteral("####0 m")));
    u.Label3->setCaption(rf::fmt(gain, QStringLiteral("####0.00 db")));
    // This runs on every valid press, even while the cover hides Label12, so the hidden result is
    // already current when the panel is uncovered.
    FarFieldDistance(Lamda, WireD);
}

void Form701::FarFieldDistance(double lambda, double D)
{
    // With D = 5 m and λ = 10.24 m this gives 2·25/10.24 = 4.88 m.
    ui_.Label12->setCaption(rf::fmt(2 * D * D / lambda, QStringLiteral("####0.00 m")));
}

void Form701::Command2_Click()
{
    // Only the four result labels are emptied. The entered values, the stored P1, P2 and f, and
    // the switch position stay as they are.
    for (rf::Label *l : {ui_.Label3, ui_.Label5, ui_.Label7, ui_.Label12})
        l->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form701::Command3_Click()
{
    // Flips between 0 and 1. Picture1 is visible exactly when cover is 0, so one press uncovers
    // the far-field panel and the next covers it again.
    cover = cover == 0 ? 1 : 0;
    ui_.Picture1->setVisibleFlag(cover == 0);
}

RF_REGISTER_PAGE(Form701);
