#include "pages/hf_verticals/Form157.h"

#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hf_verticals/framed_fields.h"
#include "platform/numbers.h"

namespace form157 {

// The colour of each band pair's row.
const QColor kRowColours[] = {QColor(0xFF, 0x80, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x80),
                              QColor(0xFF, 0xC0, 0xFF)};

// The drawing (pixels): the box at the foot with the relay's pivot and its
// two fixed contacts, the wire's terminal, the far insulator, the ground.
constexpr double kPivotX = 372, kPivotY = 478, kContactX = 410, kF1Y = 458, kF2Y = 498;
constexpr double kTermX = 488, kTermY = 426, kTopX = 680, kTopY = 96, kGround = 546;

} // namespace form157

void Form157::build(rf::Form &form)
{
    using namespace form157;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.13  Κεραια Marconi δυο συχνοτητων (f2=2*f1), 3/8 λ στην f1 και 3/4 λ στην f2"));
    form.setClientSize(px(1012), px(640));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    using framed_fields::note;
    const auto value = [&](const char *name, double l, double t) {
        rf::Label *label = form.label(QString::fromUtf8(name), l, t, px(76), px(17), QString::fromUtf8(name));
        label->setFontBold(true);
        label->setAlignment(rf::Label::Center);
        return label;
    };

    // ---- the band pairs first in the tab order, then the instructions and the relay --------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(12), px(12), px(330), px(128),
                          QStringLiteral("Ζωνες λειτουργιας λ1 /λ2  σε (m)   ή    f1/f2"));
    const char *bands[] = {"160 m / 80 m", "80 m / 40 m", "40 m / 20 m", "20 m /10 m"};
    rf::OptionButton **options[] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4};
    for (int i = 0; i < 4; ++i) {
        *options[i] = form.option(QStringLiteral("Option%1").arg(i + 1), px(12), px(20 + 26 * i), px(150), px(22),
                                  QString::fromUtf8(bands[i]), false, u.Frame1);
        (*options[i])->setBackColor(kRowColours[i]);
        (*options[i])->setAutoFillBackground(true);
    }
    u.Label10 = note(form, "Label10", px(740), px(292), px(266), px(17), "ΟΔΗΓΙΕΣ");
    u.Label10->setFontBold(true);
    u.Label10->setAlignment(rf::Label::Center);
    u.Text1 = form.multiLineText(QStringLiteral("Text1"), px(740), px(312), px(266), px(236));
    u.Text1->setLocked(true);
    u.Text1->setText(QStringList{QStringLiteral(" Το μηκος του συρματος της κεραιας "),
                                 QStringLiteral("επιλεγετε για την μεγαλυτερη συχνοτητα "),
                                 QStringLiteral("f2(ΜΗΖ) "),
                                 QStringLiteral("απο την σχεση =195/f2 σε μετρα."),
                                 QStringLiteral("Πρεπει f2=2*f1."),
                                 QStringLiteral("  Στην f2 λειτουργει σαν 3/4* λ2*0,65 και για "),
                                 QStringLiteral("τον συντονισμο στην f2 αυξομειωνουμε το "),
                                 QStringLiteral("μηκος του συρματος."),
                                 QStringLiteral("  Στην f1 λειτουργει σαν 3/8*λ1*0,65 και για "),
                                 QStringLiteral("τον συντονισμο ρυθμιζουμε τον πυκνωτη C."),
                                 QStringLiteral("  Για την μεταγωγη στις δυο ζωνες "),
                                 QStringLiteral("λειτουργιας χρησιμοποιουμε ενα  "),
                                 QStringLiteral("ηλεκτρονομο μιας μεταγωγικης επαφης.")}
                         .join(CrLf()));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(12), px(150), px(160), px(72), QStringLiteral("ΛΕΙΤΟΥΡΓΙΑ"));
    u.Option5 = form.option(QStringLiteral("Option5"), px(14), px(20), px(120), px(22), QStringLiteral("f1"), false,
                            u.Frame2);
    u.Option6 = form.option(QStringLiteral("Option6"), px(14), px(44), px(120), px(22), QStringLiteral("f2"), false,
                            u.Frame2);

    // ---- the lengths on the drawing ------------------------------------------------------------
    u.Label2 = value("Label2", px(612), px(236));
    u.Label6 = note(form, "Label6", px(330), px(250), px(70), px(17), "3/8 λ στα");
    u.Label8 = value("Label8", px(402), px(250));
    u.Label5 = note(form, "Label5", px(330), px(272), px(70), px(17), " 3/4 λ στα");
    u.Label9 = value("Label9", px(402), px(272));
    u.Label12 = note(form, "Label12", px(470), px(130), px(140), px(17), "1,5 mm^2 ή 2,5 mm^2");
    u.Label7 = note(form, "Label7", px(402), px(408), px(90), px(17), "C=250pF/2KV");
    u.Label1 = note(form, "Label1", px(236), px(kPivotY - 24), px(40), px(17), "50Ω");
    u.Label1->setFontBold(true);
    u.Label3 = value("Label3", px(210), px(kGround + 46));
    u.Label4 = value("Label4", px(560), px(kGround + 46));
    u.Label11 = note(form, "Label11", px(370), px(kGround + 70), px(110), px(17), "Αντιβαρα λ/4");
    u.Label11->setAlignment(rf::Label::Center);
    u.Image1 = form.image(QStringLiteral("Image1"), px(110), px(kPivotY - 28), px(100), px(56),
                          QStringLiteral("Transceiver.svg"));

    // The relay's moving contact, in the f1 position (to the capacitor) and
    // in the f2 position (direct).
    u.Line39 = form.line(QStringLiteral("Line39"), px(kPivotX), px(kPivotY), px(kContactX), px(kF1Y), Qt::red);
    u.Line12 = form.line(QStringLiteral("Line12"), px(kPivotX), px(kPivotY), px(kContactX), px(kF2Y), Qt::red);
    for (rf::Line *l : {u.Line39, u.Line12})
        l->setBorderWidth(3);

    drawAntenna(form);

    u.Frame1->Click = [this] { Frame1_Click(); };
    for (int i = 0; i < 4; ++i)
        (*options[i])->Click = [this, i] { showBandPair(i); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
}

// The sloping wire between its insulators with the dimension of its length,
// the box at its foot with the capacitor path and the direct path, the coax
// from the transceiver to the pivot, the ground with the radials.
void Form157::drawAntenna(rf::Form &form)
{
    using namespace form157;
    using rf::px;
    rf::LineDrawing draw(form, 100);
    const QColor wireColour(0x00, 0x00, 0xC0), earth(0x80, 0x40, 0x00), grey(0x80, 0x80, 0x80);

    // The wire, its insulators and the support at the top.
    draw(px(kTermX), px(kTermY - 14), px(kTopX - 10), px(kTopY + 6), wireColour, 2);
    draw(px(kTermX), px(kTermY), px(kTermX), px(kTermY - 14), grey, 4);             // foot insulator
    draw(px(kTopX - 10), px(kTopY + 6), px(kTopX), px(kTopY), grey, 4);              // top insulator
    draw(px(kTopX), px(kTopY), px(kTopX + 30), px(kTopY - 10), grey);
    draw(px(kTopX + 30), px(kTopY - 30), px(kTopX + 30), px(kGround), grey, 3);     // support
    // Dimension of the wire, parallel to it.
    draw.dimension(px(kTermX + 20), px(kTermY - 40), px(kTopX - 6), px(kTopY + 30));

    // The box with the two paths from the relay's fixed contacts.
    draw.polyline({{px(340), px(430)}, {px(520), px(430)}, {px(520), px(530)}, {px(340), px(530)}, {px(340), px(430)}},
                  grey);
    // f1: through the variable capacitor.
    draw(px(kContactX), px(kF1Y), px(434), px(kF1Y), Qt::black, 2);
    draw(px(434), px(kF1Y - 12), px(434), px(kF1Y + 12), Qt::black, 3);
    draw(px(442), px(kF1Y - 12), px(442), px(kF1Y + 12), Qt::black, 3);
    draw.arrow(px(424), px(kF1Y + 16), px(452), px(kF1Y - 16));
    draw(px(442), px(kF1Y), px(kTermX), px(kF1Y), Qt::black, 2);
    // f2: direct.
    draw(px(kContactX), px(kF2Y), px(kTermX), px(kF2Y), Qt::black, 2);
    draw(px(kTermX), px(kF2Y), px(kTermX), px(kTermY), Qt::black, 2);
    for (double y : {kF1Y, kF2Y})
        draw(px(kContactX - 2), px(y - 2), px(kContactX + 2), px(y + 2), Qt::black, 3);   // fixed contacts
    // Coax from the transceiver to the pivot, its braid to ground.
    draw(px(210), px(kPivotY), px(kPivotX), px(kPivotY), Qt::black, 3);
    draw(px(356), px(kPivotY + 4), px(356), px(kGround), Qt::black, 1);

    // Ground line, the radials and the ground symbol.
    draw(px(120), px(kGround), px(730), px(kGround), earth, 2);
    for (double gx = 132; gx < 730; gx += 16)
        draw(px(gx), px(kGround + 1), px(gx - 8), px(kGround + 9), earth);
    draw(px(356), px(kGround), px(200), px(kGround + 40), earth)->setBorderStyle(2);
    draw(px(356), px(kGround), px(640), px(kGround + 40), earth)->setBorderStyle(2);
    for (int i = 0; i < 3; ++i)
        draw(px(344 + 4 * i), px(kGround + 12 + 5 * i), px(368 - 4 * i), px(kGround + 12 + 5 * i), earth, 2);
    // Leaders from the radials' name to the two lengths.
    draw(px(400), px(kGround + 70), px(250), px(kGround + 62), grey);
    draw(px(450), px(kGround + 70), px(598), px(kGround + 62), grey);
}

void Form157::Form_Load()
{
    Ui &u = ui_;
    u.Line39->setVisible(false);
    u.Line12->setVisible(true);
    u.Option6->setValue(true);
    const double table[4][5] = {
        {54.9, 37.5, 19.3, 160, 80}, {27.5, 19.3, 10, 80, 40}, {13.7, 10, 5, 40, 20}, {6.83, 5, 2.5, 20, 10}};
    for (int i = 0; i < 4; ++i) {
        wire[i] = table[i][0];
        radials1[i] = table[i][1];
        radials2[i] = table[i][2];
        lambda1[i] = table[i][3];
        lambda2[i] = table[i][4];
    }
    firstShow = true;
}

// The toolkit gives the focus to the first band option when the page first
// shows, which selects it: the page opens on the "160 m / 80 m" row.
void Form157::Form_Activate()
{
    if (!firstShow)
        return;
    firstShow = false;
    ui_.Option1->setValue(true);
    ui_.Option1->setFocus(Qt::OtherFocusReason);
}

void Form157::showBandPair(int row)
{
    using namespace form157;
    Ui &u = ui_;
    rf::Label *labels[] = {u.Label2, u.Label3, u.Label4, u.Label8, u.Label9};
    const double values[] = {wire[row], radials1[row], radials2[row], lambda1[row], lambda2[row]};
    for (int i = 0; i < 5; ++i)
        labels[i]->setCaption(rf::fmt(values[i], QStringLiteral("####0.00 m")));
    for (rf::Label *l : labels)
        l->setBackColor(kRowColours[row]);
}

void Form157::Option5_Click()
{
    ui_.Line39->setVisible(true);
    ui_.Line12->setVisible(false);
}

void Form157::Option6_Click()
{
    ui_.Line39->setVisible(false);
    ui_.Line12->setVisible(true);
}

// The balun for the feed at the foot: the page's 3.5 - 30 MHz preset.
void Form157::Frame1_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Option3->setValue(true);
    balun.show();
}

RF_REGISTER_PAGE(Form157);
