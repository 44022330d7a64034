/*
 * Builds the Hula-Hoop page and shows one band's fixed dimensions at a time. Nothing is computed
 * from input: every value shown is a kBands entry. Each option click, and the page's load, goes
 * through the hidden Command2. Command2 copies the chosen row into the member fields and hands
 * them to writeLabels for formatting. Command1 only opens the photograph page.
 */
#include "pages/nvis_small/Form33306.h"

#include "app/line_drawing.h"
#include "pages/nvis_small/Form33306b.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <tuple>

// Rows follow the option order, 160 m first, so kBands[k] belongs to Option[k]; the columns follow
// the Band field order, with the capacitor last.
const std::array<Form33306::Band, 9> Form33306::kBands = {{
    {35.267, 10.9728, 12.7, 121.92, 40.64, 30.48, 150},   // 160 m
    {17.6592, 5.4864, 10.16, 60.96, 17.78, 15.24, 100},   // 80 m
    {8.766, 2.7432, 5.08, 27.94, 12.7, 15.24, 70},        // 40 m
    {4.3828, 1.3716, 2.54, 15.24, 7.62, 5.08, 35},        // 20 m
    {3.2474, 1.016, 1.905, 12.065, 6.35, 3.81, 15},       // 15 m
    {2.2585, 0.7112, 1.905, 7.62, 5.08, 7.62, 15},        // 10 m
    {1.296, 0.41275, 1.27, 3.81, 3.81, 2.54, 10},         // 6 m
    {0.4785, 0.1524, 0.635, 2.54, 2.54, 1.27, 5},         // 2 m
    {15.69, 50.93, 2.1, 8.3, 8.3, 4.2, 2},                // 70 cm: cm and mm
}};

void Form33306::build(rf::Form &form)
{
    using rf::px;
    small_antennas::pageWindow(*this, form, QStringLiteral("1.3.6  H κεραια Hula-Hoop   (κατακορυφου πολωσεως)"),
                               1000, 640, QStringLiteral("Αρχειο"), QStringLiteral("mnutipotaItem"));
    Ui &u = ui_;

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(8), px(246), px(108),
                          QStringLiteral("Μηκος κυματος λ(m)="));
    const char *const bands[9] = {"160m", "80m", "40m", "20m", "15m", "10m", "6m", "2m", "70cm"};
    // Places the options three to a row: column k % 3 and row k / 3, 78 px apart across and 28 px
    // down, so 15 m (k = 4) sits at x 88, y 52.
    for (int k = 0; k < 9; ++k) {
        u.Option[k] = form.option(QStringLiteral("Option%1").arg(k + 1), px(10 + 78 * (k % 3)), px(24 + 28 * (k / 3)),
                                  px(72), px(22), QString::fromUtf8(bands[k]), false, u.Frame1);
        // Every option routes its click to the hidden Command2, so choosing a band rewrites all
        // seven results at once.
        u.Option[k]->Click = [this] { ui_.Command2->click(); };
    }
    u.Image2 = form.image(QStringLiteral("Image2"), px(80), px(128), px(100), px(56), QStringLiteral("Transceiver.svg"));
    u.Command1 = form.button(QStringLiteral("Command1"), px(30), px(200), px(196), px(36), QStringLiteral("ΦΩΤΟΓΡΑΦΙΑ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(30), px(244), px(196), px(30), QStringLiteral("Command2"));
    u.Command2->setVisible(false);

    u.Image1 = form.image(QStringLiteral("Image1"), px(330), px(8), px(662), px(624),
                          QStringLiteral("Form33306_Image1.svg"));

    using small_antennas::framedResult;
    std::tie(u.Frame2, u.Label1) = framedResult(form, "Frame2", "d2=", "Label1", 562, 290, 136);
    std::tie(u.Frame3, u.Label2) = framedResult(form, "Frame3", "d1=", "Label2", 740, 130, 120);
    std::tie(u.Frame4, u.Label3) = framedResult(form, "Frame4", "h=", "Label3", 730, 440, 120);
    std::tie(u.Frame5, u.Label4) = framedResult(form, "Frame5", "A=", "Label4", 372, 448, 110);
    std::tie(u.Frame6, u.Label5) = framedResult(form, "Frame6", "B=", "Label5", 490, 470, 110);
    std::tie(u.Frame7, u.Label6) = framedResult(form, "Frame7", "C(pF)=", "Label6", 730, 500, 120);
    std::tie(u.Frame8, u.Label7) =
        framedResult(form, "Frame8", "Ολικο μηκος χαλκοσωληνα =", "Label7", 20, 300, 210);
    // The total length points at the tube.
    rf::LineDrawing draw(form);
    // The arrow starts at x 230, the right edge of Frame8 (20 + 210), and ends just left of the
    // drawing, which begins at x 330.
    draw.arrow(px(230), px(318), px(326), px(300), rf::bgr(0x000080));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form33306::Form_Load()
{
    // Checking 10 m (index 5) before clicking Command2 makes the page open with that band's
    // dimensions already shown.
    ui_.Option[5]->setValue(true);
    ui_.Command2->click();
}

// Three masks because the ring, the total and the remaining lengths can each carry a different
// unit; C always prints in pF.
void Form33306::writeLabels(const QString &ringMask, const QString &lengthMask, const QString &totalMask)
{
    Ui &u = ui_;
    u.Label1->setCaption(rf::fmt(d2, ringMask));
    u.Label2->setCaption(rf::fmt(d1, lengthMask));
    u.Label3->setCaption(rf::fmt(h, lengthMask));
    u.Label4->setCaption(rf::fmt(A, lengthMask));
    u.Label5->setCaption(rf::fmt(B, lengthMask));
    u.Label6->setCaption(rf::fmt(C, QStringLiteral("####0 pF")));
    u.Label7->setCaption(rf::fmt(total, totalMask));
}

void Form33306::Command2_Click()
{
    auto take = [this](const Band &b) {
        total = b.total;
        d2 = b.d2;
        d1 = b.d1;
        h = b.h;
        A = b.A;
        B = b.B;
        C = b.C;
    };
    // Only the first eight bands are scanned here; if none of them is checked, the fields keep the
    // last band's values and are written again.
    for (int k = 0; k < 8; ++k)
        if (ui_.Option[k]->value())
            take(kBands[k]);
    writeLabels(QStringLiteral("####0.000 m"), QStringLiteral("####0.00 cm"), QStringLiteral("####0.000 m"));
    // For 70 cm the row is loaded after the first write and written again with millimetre and
    // centimetre masks, replacing the labels just set.
    if (ui_.Option[8]->value()) {
        take(kBands[8]);
        writeLabels(QStringLiteral("####0.00 mm"), QStringLiteral("####0.00 mm"), QStringLiteral("####0.00 cm"));
    }
}

void Form33306::Command1_Click() { rf::pages().get<Form33306b>().show(); }

RF_REGISTER_PAGE(Form33306);
