/*
 * Builds and calculates the discone page. build draws the disc, the cone, the cable and the
 * dimension lines inside Frame1, places an empty value label at each dimension, and puts three
 * frames below. The centre frequency is entered in the middle frame, and the lower and upper
 * limits appear in the frames either side. Command1_Click scales every dimension from the
 * wavelength at that centre frequency and derives the cone's height and half-angle from the rod
 * length and the base. Command2_Click blanks the outputs.
 */
#include "pages/vhf_verticals/Form33309.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/vhf_verticals/drawn_design_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <cmath>
#include <tuple>

void Form33309::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    using drawn_designs::note;
    using drawn_designs::value;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.25  Η ευρυζωνη  δισκο - κωνικη κεραια  ( Discone )"),
                                 1000, 690);
    Ui &u = ui_;

    // ---- the drawing: disc, cone, cable, dimensions -----------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(6), px(640), px(474),
                          QStringLiteral("Διαστασεις δισκο - κωνικης κεραιας "));
    // Everything up to Image2 is parented to Frame1's widget, so those coordinates are measured
    // inside the frame.
    QWidget *in = u.Frame1->widget();
    // The cone's rods run from 6 px either side of the axis at top out to half px either side at
    // foot. The disc is a 216 px bar at discY.
    const double axis = 320, discY = 60, top = 78, foot = 416, half = 161;
    u.Shape1 = form.shape(QStringLiteral("Shape1"), px(axis - 108), px(discY), px(216), px(6), rf::Shape::Rectangle, in);
    u.Shape1->setFillStyle(0);
    u.Shape1->setFillColor(kWire);
    u.Shape1->setBorderColor(kWire);
    rf::LineDrawing dr(form, 1, in);
    dr(px(axis - 6), px(top), px(axis - half), px(foot), kWire, 3);
    dr(px(axis + 6), px(top), px(axis + half), px(foot), kWire, 3);
    dr(px(axis - 6), px(top), px(axis + 6), px(top), kWire, 3);
    dr(px(axis - half), px(foot), px(axis + half), px(foot), kWire, 1);
    dr(px(axis), px(discY + 6), px(axis), px(foot + 4), kFeed, 2);             // the cable
    dr.polyline({{px(axis - 8), px(foot + 4)}, {px(axis + 8), px(foot + 4)}, {px(axis + 8), px(foot + 18)},
                 {px(axis - 8), px(foot + 18)}, {px(axis - 8), px(foot + 4)}}, kFeed, 2);     // connector
    // The insulator box fills the space between the disc's underside (discY+6) and the cone's top.
    // That space is the gap the Label5 dimension measures.
    dr.polyline({{px(axis - 5), px(discY + 7)}, {px(axis + 5), px(discY + 7)}, {px(axis + 5), px(top - 1)},
                 {px(axis - 5), px(top - 1)}, {px(axis - 5), px(discY + 7)}}, QColor(160, 96, 0), 1);  // insulator
    dr.dimension(px(axis - 108), px(discY - 14), px(axis + 108), px(discY - 14));                 // disc
    dr.dimension(px(axis + 22), px(discY + 6), px(axis + 22), px(top));                          // gap
    // The rods dimension is offset 30 px outward, parallel to the left rod. Label4 sits beside it.
    dr.dimension(px(axis - 6 - 30), px(top - 14), px(axis - half - 30), px(foot - 14));           // rods
    dr.dimension(px(axis - half), px(foot + 28), px(axis + half), px(foot + 28));                 // base
    dr.dimension(px(axis + 210), px(foot), px(axis + 210), px(top));                            // height
    dr(px(axis + 100), px(top), px(axis + 216), px(top), kFeed, 1);
    // The arrow runs from Label12, which shows the angle, to the left rod.
    dr.arrow(px(axis + 70), px(208), px(axis - 12), px(150), kFeed);                            // the angle
    u.Label3 = value(form, "Label3", axis - 50, discY - 38, 100, in);
    u.Label5 = value(form, "Label5", axis + 26, discY + 10, 64, in);
    u.Label4 = value(form, "Label4", 52, 224, 100, in);
    u.Label2 = value(form, "Label2", axis - 50, foot + 32, 100, in);
    u.Label13 = value(form, "Label13", axis + 216, 236, 100, in);
    u.Label12 = value(form, "Label12", axis + 60, 208, 110, in);
    const QColor blue(0, 0, 128);
    u.Label1 = note(form, "Label1", axis + 8, 372, 100, QStringLiteral("Coaxial 50Ω"), 17, in);
    u.Label14 = note(form, "Label14", axis - 172, discY + 14, 90, QStringLiteral("Μονωτηρας"), 17, in);
    u.Label14->setAlignment(rf::Label::RightJustify);
    dr.arrow(px(axis - 80), px(discY + 22), px(axis - 6), px(discY + 12), kFeed);
    u.Label6 = note(form, "Label6", axis + 118, 10, 190,
                    QStringLiteral("Τουλαχιστον 8 αγωγιμοι ραβδοι (ακτινες)  που σχηματιζουν κυκλικο  δισκο"), 54, in,
                    blue);
    u.Label7 = note(form, "Label7", axis + 164, 300, 150,
                    QStringLiteral("Τουλαχιστον 8 αγωγιμοι ραβδοι (ακτινες) που σχηματιζουν την παραπλευρη κωνικη "
                                   "επιφανεια"),
                    90, in, blue);
    u.Image2 = form.image(QStringLiteral("Image2"), px(658), px(12), px(334), px(468),
                          QStringLiteral("Form33309_Image2.svg"));

    // ---- the three frequency frames in a row ------------------------------------------------------
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(8), px(490), px(252), px(56),
                          QStringLiteral("Κατωτερη συχνοτητα f1(ΜΗΖ) ="));
    // Label8 and Label9 are children of Frame3 and Frame4, so their positions are measured inside
    // those frames.
    u.Label8 = form.label(QStringLiteral("Label8"), px(8), px(24), px(236), px(20), QString(), u.Frame3);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(270), px(490), px(460), px(194),
                          QStringLiteral("Μεση συχνοτητα λειτουργιας fμ (MHZ) ="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(12), px(24), px(130), px(24), QString(), u.Frame2);
    u.Label10 = form.label(QStringLiteral("Label10"), px(12), px(62), px(40), px(20), QStringLiteral("λμ="), u.Frame2);
    u.Label11 = form.label(QStringLiteral("Label11"), px(52), px(62), px(110), px(20), QString(), u.Frame2);
    u.Label15 = form.label(QStringLiteral("Label15"), px(12), px(100), px(260), px(20),
                           QStringLiteral("Απολαβη κεραιας ~ = 1,8 dbi"), u.Frame2);
    u.Image1 = form.image(QStringLiteral("Image1"), px(300), px(24), px(140), px(80), QStringLiteral("Transceiver.svg"),
                          u.Frame2);
    u.Command1 = form.button(QStringLiteral("Command1"), px(12), px(146), px(150), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame2);
    u.Command2 = form.button(QStringLiteral("Command2"), px(172), px(146), px(150), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame2);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(740), px(490), px(252), px(56),
                          QStringLiteral("Ανωτερη συχνοτητα f2(ΜΗΖ) ="));
    u.Label9 = form.label(QStringLiteral("Label9"), px(8), px(24), px(236), px(20), QString(), u.Frame4);
    // All three outputs in the frames get the same bold, coloured and centred style. Label11 is
    // then switched back to left-justified, so it reads on from its "λμ=" caption.
    for (rf::Label *l : {u.Label8, u.Label11, u.Label9}) {
        l->setFontBold(true);
        l->setForeColor(simple_verticals::kValue);
        l->setAlignment(rf::Label::Center);
    }
    u.Label11->setAlignment(rf::Label::LeftJustify);
    u.Label16 = note(form, "Label16", 740, 556, 252,
                     QStringLiteral("Η κεραια μπορει να χρησομοποιηθει για ληψη σε μεγαλη περιοχη λειτουργιας μεχρι "
                                    "15/1=f2/f1 με μειωμενη σχετικα αποδοση  "),
                     110, nullptr, QColor(0, 96, 0));
}

void Form33309::Form_Load()
{
    f = 145;
    ui_.Text1->setText(rf::numText(f));
}

void Form33309::Command1_Click()
{
    Ui &u = ui_;
    // π is taken as 4·atan(1), which is needed to turn the atan result into degrees.
    const double pi = 4 * std::atan(1.0);
    f = rf::val(u.Text1->text());
    // A refused frequency stops here, so every label keeps the results of the last accepted run.
    // The member f, however, already holds the refused value.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0  σε ΜΗΖ")))
        return;
    const QString cm = QStringLiteral("####0.0 cm"), mhz = QStringLiteral("####0.0 MHZ");
    // Wavelength in cm for f in MHz. At the default 145 MHz it is about 206.9 cm. The lines below
    // then give a disc of 82.8 cm, a base of 124.1 cm, a gap of 1.0 cm and rods of 144.8 cm.
    lambda = 30000 / f;
    u.Label11->setCaption(rf::fmt(lambda, cm));
    disc = 0.4 * lambda;
    u.Label3->setCaption(rf::fmt(disc, cm));
    base = 0.6 * lambda;
    u.Label2->setCaption(rf::fmt(base, cm));
    gap = 0.005 * lambda;
    u.Label5->setCaption(rf::fmt(gap, cm));
    rods = 0.7 * lambda;
    u.Label4->setCaption(rf::fmt(rods, cm));
    // The working range is half to one and a half times the centre frequency, so 145 MHz gives
    // 72.5 to 217.5 MHz.
    f1 = 0.5 * f;
    u.Label8->setCaption(rf::fmt(f1, mhz));
    f2 = 1.5 * f;
    u.Label9->setCaption(rf::fmt(f2, mhz));
    // Each rod is the slant side of a right triangle whose base is half the cone's base. With rods
    // 0.7 λ and half-base 0.3 λ, the height is λ·√0.40, about 130.9 cm at 145 MHz. This stays real
    // for any positive f.
    height = std::sqrt(rods * rods - (base / 2) * (base / 2));
    // The tangent is half-base over height, 0.3/√0.40 ≈ 0.474, so the angle is about 25.4° from
    // the axis. Neither depends on f.
    tangent = (base / 2) / height;
    angle = std::atan(tangent) * 180 / pi;
    u.Label12->setCaption(rf::fmt(angle, QStringLiteral("####0.0 μοιρες")));
    u.Label13->setCaption(rf::fmt(height, cm));
}

void Form33309::Command2_Click()
{
    Ui &u = ui_;
    // Text1 keeps its text, and the stored members keep their values.
    simple_verticals::clear({u.Label5, u.Label2, u.Label3, u.Label4, u.Label8, u.Label11, u.Label9, u.Label12,
                             u.Label13});
}

RF_REGISTER_PAGE(Form33309);
