#include "pages/dipoles/Form112.h"

#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/dipole_calc.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/numbers.h"

namespace {
using dipoles::kDimension;
const QColor kRod(0x8B, 0x5A, 0x2B);

rf::Label *resultLabel(rf::Form &form, const char *name, double l, double t, double w, QWidget *in = nullptr)
{
    rf::Label *r = form.label(QString::fromUtf8(name), l, t, w, 300, QString(), in);
    r->setAlignment(rf::Label::Center);
    r->setFontBold(true);
    r->setForeColor(kDimension);
    return r;
}
} // namespace

void Form112::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.10  Διπολο με ευρος λειτουργιας BW=13,3 % της συχνοτητας υπολογισμου"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };
    addHelpMenu(QStringLiteral("Boηθεια"));

    Ui &u = ui_;
    // ---- input, bandwidth and buttons ---------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4080, 1980, QStringLiteral("Συχνοτητα f (ΜΗΖ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 900, 3840, 900, QStringLiteral("BW (MHZ)="), u.Frame1);
    u.Label11 = form.label(QStringLiteral("Label11"), 240, 360, 2400, 345, QString(), u.Frame2);
    u.Label11->setBorder(true);
    u.Label11->setFontBold(true);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 2280, 1980, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 2220, 2280, 1980, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- the drawing ---------------------------------------------------------------------
    // Legs from x = 5400 to 9150 and 10350 to 14100, wires at y = 2580 and
    // 3180, the ground at y = 8640.
    dipoles::Sketch s(form);
    const double top = 2580, bottom = 3180, mid = 2880, groundY = 8640;
    const double outerL = 5400, innerL = 9150, innerR = 10350, outerR = 14100, centre = 9750;

    // Poles, ropes and strain insulators; a bridle joins each outer rod.
    s.ground(4440, 15120, groundY);
    s.pole(4560, 2400, groundY);
    s.pole(14940, 2400, groundY);
    s.line(4560, mid, 4860, mid, kRod, 1, 2);
    s.line(14640, mid, 14940, mid, kRod, 1, 2);
    s.insulator(4980, mid);
    s.insulator(14520, mid);
    s.line(5100, mid, outerL, top);
    s.line(5100, mid, outerL, bottom);
    s.line(14400, mid, outerR, top);
    s.line(14400, mid, outerR, bottom);

    // The two legs, each two parallel wires between two rods.
    for (double y : {top, bottom}) {
        s.line(outerL, y, innerL, y, Qt::black, 2);
        s.line(innerR, y, outerR, y, Qt::black, 2);
    }
    for (double x : {outerL, innerL, innerR, outerR})
        s.line(x, top - 60, x, bottom + 60, kRod, 4);

    // The balun at the centre, fed from the middle of the inner rods.
    s.line(innerL, mid, 9450, 3600);
    s.line(innerR, mid, 10050, 3600);
    s.box(9210, 3600, 1080, 540, QColor(0xFF, 0xFF, 0xC0));
    u.Label5 = form.label(QStringLiteral("Label5"), 9225, 3720, 1050, 300, QStringLiteral("BalUn 1/1"));
    u.Label5->setAlignment(rf::Label::Center);
    u.Label5->setFontBold(true);
    u.Label5->setForeColor(rf::bgr(0xC00000));
    u.Label5->setCursor(Qt::PointingHandCursor);

    // The 50 Ω cable down to the transceiver.
    s.line(centre - 30, 4140, centre - 30, 6600, Qt::black, 2);
    s.line(centre + 30, 4140, centre + 30, 6600, Qt::black, 2);
    u.Image1 = form.image(QStringLiteral("Image1"), 9030, 6600, 1440, 960, QStringLiteral("Form112_Image1.svg"));

    // Dimensions: overall length, centre gap, wire spacing of each leg.
    s.extension(outerL, 1560, outerL, top - 60, kDimension);
    s.extension(outerR, 1560, outerR, top - 60, kDimension);
    s.dimH(outerL, outerR, 1680, kDimension);
    u.Label1 = resultLabel(form, "Label1", centre - 1050, 1350, 2100);
    s.extension(innerL, 2160, innerL, top - 60, kDimension);
    s.extension(innerR, 2160, innerR, top - 60, kDimension);
    s.dimH(innerL, innerR, 2280, kDimension);
    u.Label2 = resultLabel(form, "Label2", innerL, 1950, innerR - innerL);
    s.dimV(6600, top, bottom, kDimension);
    u.Label3 = resultLabel(form, "Label3", 6660, 2730, 1200);
    u.Label3->setAlignment(rf::Label::LeftJustify);
    s.dimV(12900, top, bottom, kDimension);
    u.Label4 = resultLabel(form, "Label4", 12960, 2730, 1080);
    u.Label4->setAlignment(rf::Label::LeftJustify);

    // Lowest height: from the lower wires down to the ground.
    s.dimV(12000, bottom, groundY, kDimension);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 12240, 5280, 2400, 780, QStringLiteral("Υψος  >="));
    u.Label6 = resultLabel(form, "Label6", 120, 330, 2160, u.Frame3);

    // Fixed captions, each clear of the lines: the insulators' name below the
    // left one, between the pole and the rods' pointer, which leaves room for
    // it by starting further right.
    u.Label7 = form.label(QStringLiteral("Label7"), 4650, 3330, 1200, 285, QStringLiteral("Μονωτηρες"));
    s.line(4980, 2985, 4980, 3270);
    u.Label8 = form.label(QStringLiteral("Label8"), 6000, 3600, 3480, 285,
                          QStringLiteral("Μονωτικοι ραβδοι απο ξυλο  ή PVC"));
    s.line(6060, 3570, outerL + 30, bottom + 60, kRod);
    u.Label9 = form.label(QStringLiteral("Label9"), 7080, 2250, 2000, 285, QStringLiteral("αγωγοι = 2,5 mm^2"));
    u.Label10 = form.label(QStringLiteral("Label10"), 9960, 5160, 2000, 285, QStringLiteral("Καλωδιο Ζο=50Ω"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label5->Click = [this] { Label5_Click(); };
}

void Form112::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 3.75);
}

void Form112::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    const dipoles::WideBandDipole w = dipoles::wideBandDipole(f);
    overall = w.overall;
    gap = w.gap;
    height = w.minHeight;
    bandwidth = w.bandwidth;
    const QString metres = QStringLiteral("####0.00 m");
    u.Label1->setCaption(rf::fmt(overall, metres));
    u.Label6->setCaption(rf::fmt(height, metres));
    u.Label2->setCaption(rf::fmt(gap, metres));
    u.Label3->setCaption(rf::fmt(w.spacing, metres));
    u.Label4->setCaption(rf::fmt(w.spacing, metres));
    u.Label11->setCaption(rf::fmt(bandwidth, QStringLiteral("####0.000 MHZ")));
}

void Form112::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label6, u.Label11})
        l->setCaption(QString());
}

// The choke for the frequency last computed, on a 15 cm PVC pipe.
void Form112::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f));   // first touch loads the balun page
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.load();
    balun.show();
}

RF_REGISTER_PAGE(Form112);
