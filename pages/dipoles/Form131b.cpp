#include "pages/dipoles/Form131b.h"

#include "pages/coils/Form11.h"
#include "pages/dipoles/dipole_sketch.h"

namespace {
using dipoles::kDimension;
const QColor kSpacer(0x80, 0x80, 0x80);
} // namespace

void Form131b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.16    To ευρυζωνο διπολο των Αυστραλων που καλυπτει απο τους 3 εως τους 30 "
                                   "Μc/s με στασιμα  <  2,5/1"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    dipoles::Sketch s(form);
    int captions = 0;   // fixed captions: Label1 …, skipping the coil labels
    auto caption = [&](double l, double t, double w, const QString &text, int align = rf::Label::Center) {
        ++captions;
        if (captions == 10 || captions == 12)
            ++captions;
        rf::Label *c = form.label(QStringLiteral("Label%1").arg(captions), l, t, w, 285, text);
        c->setAlignment(align);
        return c;
    };

    // ---- the antenna -------------------------------------------------------------------------
    // Not to scale: two wires at y = 2400 and 3300 from x = 960 to 14280,
    // joined at the ends; the bounds of the wire sections 6.4, 0.45, 12.1, 2.5,
    // 12.1, 0.45 and 6.4 m are at these x.
    const double top = 2400, bottom = 3300, centre = 7620;
    const double x[8] = {960, 2810, 3530, 7020, 8220, 11710, 12430, 14280};
    const char *parts[7] = {"6.4m", "0.45m", "12.1m", "2.5m", "12.1m", "0.45m", "6.4m"};

    s.line(x[0], top, x[0], bottom, Qt::black, 2);
    s.line(x[7], top, x[7], bottom, Qt::black, 2);
    for (double y : {top, bottom}) {
        s.line(x[0], y, x[1], y, Qt::black, 2);
        s.line(x[6], y, x[7], y, Qt::black, 2);
    }
    s.line(x[2], top, x[5], top, Qt::black, 2);
    s.line(x[2], bottom, centre - 120, bottom, Qt::black, 2);   // split at the feed point
    s.line(centre + 120, bottom, x[5], bottom, Qt::black, 2);

    // A coil in parallel with a resistor across each 0.45 m gap.
    const double netLeft[4] = {x[1], x[1], x[5], x[5]}, netY[4] = {top, bottom, top, bottom};
    for (int i = 0; i < 4; ++i)
        u.Image1[size_t(i)] = form.image(QStringLiteral("Image1"), netLeft[i], netY[i] - 210, x[2] - x[1], 420,
                                         QStringLiteral("Form131b_Image1.svg"), nullptr, i);

    // Eight spacers of aluminium tube between the two wires.
    const double spacers[8] = {x[1] - 120, x[2] + 120, (x[2] + x[3]) / 2, x[3], x[4], (x[4] + x[5]) / 2,
                               x[5] - 120, x[6] + 120};
    for (double sx : spacers)
        s.line(sx, top, sx, bottom, kSpacer, 4);

    // Dimensions: overall, each part, the wire spacing at both ends.
    s.extension(x[0], 960, x[0], top - 60, kDimension);
    s.extension(x[7], 960, x[7], top - 60, kDimension);
    s.dimH(x[0], x[7], 1080, kDimension);
    caption(centre - 750, 750, 1500, QStringLiteral("40.64m"))->setForeColor(kDimension);
    for (int i = 1; i < 7; ++i)
        s.extension(x[i], 1680, x[i], top - 240, kDimension);
    for (int i = 0; i < 7; ++i) {
        s.dimH(x[i], x[i + 1], 1800, kDimension);
        caption((x[i] + x[i + 1]) / 2 - 450, 1500, 900, QString::fromLatin1(parts[i]))->setForeColor(kDimension);
    }
    s.dimV(600, top, bottom, kDimension);
    s.dimV(14640, top, bottom, kDimension);
    caption(30, 2700, 540, QStringLiteral("1.8m"))->setForeColor(kDimension);
    caption(14690, 2700, 540, QStringLiteral("1.8m"))->setForeColor(kDimension);

    // The coil labels (clickable) and the resistors.
    auto coilLabel = [&](const char *name, double left) {
        rf::Label *l = form.label(QString::fromLatin1(name), left, 3570, x[2] - x[1], 300, QStringLiteral("16μΗ"));
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0xC00000));
        l->setCursor(Qt::PointingHandCursor);
        l->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));
        return l;
    };
    u.Label10 = coilLabel("Label10", x[1]);
    u.Label12 = coilLabel("Label12", x[5]);
    caption(x[1] - 360, 3870, 1440, QStringLiteral("330Ω/2W"));
    caption(x[5] - 360, 3870, 1440, QStringLiteral("330Ω/2W"));

    // Feed point at the centre of the lower wire.
    s.line(centre - 120, bottom, centre - 60, 3900, Qt::black, 2);
    s.line(centre + 120, bottom, centre + 60, 3900, Qt::black, 2);
    caption(centre - 2700, 3960, 5400, QStringLiteral("Γραμμη TV  300Ω ή BalUn 4/1  και Coaxial 50Ω"))->setFontBold(true);

    // Notes on the wire and the spacers.
    caption(4050, 1980, 2400, QStringLiteral("αγωγος 1,5 mm^2"));
    caption(3720, 3480, 3120, QStringLiteral("8 αποστατες απο σωληνα αλουμινιου"));
    s.line((x[2] + x[3]) / 2, 3480, (x[2] + x[3]) / 2, 3000, kSpacer);

    // Height: from the antenna's end down to the ground.
    s.line(x[7], bottom, x[7], 5160, Qt::black, 1, 2);
    s.line(x[7] - 240, 5160, x[7] + 240, 5160, Qt::black, 2);
    s.line(x[7] - 150, 5250, x[7] + 150, 5250, Qt::black, 2);
    s.line(x[7] - 60, 5340, x[7] + 60, 5340, Qt::black, 2);
    caption(x[7] - 2160, 4320, 2040, QStringLiteral("επιθυμητο υψος > 10m"), rf::Label::RightJustify);

    // ---- the measured standing-wave ratio ------------------------------------------------------
    u.Image2 = form.image(QStringLiteral("Image2"), 960, 5640, 6000, 3600, QStringLiteral("Form131b_Image2.svg"));
    rf::Label *n = caption(7440, 6240, 6840, QStringLiteral("Τα στασιμα στην περιοχη 3 εως 30 Μc/s ειναι κατω απο 2,5/1 "
                                                         ",γιαυτο απαραiτητη η χρηση Tuner"),
                           rf::Label::LeftJustify);
    n->setHeight(600);
    n->setFontBold(true);

    u.Label10->Click = [this] { Label10_Click(); };
    u.Label12->Click = [this] { Label10_Click(); };
}

// The 16 µH coil on a 2.5 cm former with 1 mm wire; the solenoid page keeps
// its own pitch.
void Form131b::Label10_Click()
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Text5->setText(QStringLiteral("2.5"));   // first touch loads the solenoid page
    coil.ui().Text6->setText(QStringLiteral("1"));
    coil.ui().Label23->setCaption(QStringLiteral("16"));
    coil.load();
    coil.show();
}

RF_REGISTER_PAGE(Form131b);
