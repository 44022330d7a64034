/*
 * Builds the page of a two-band vertical without radials. It holds a scaled drawing of the tubes,
 * insulator, foil sleeve, hairpin and cable inside a frame, result labels placed on that drawing,
 * and a three-way choice of version. Form_Load fills three Version records with fixed texts and
 * selects the V+U option. Each option's Click passes its record to showVersion, which writes six
 * dimension texts and the foil note. Nothing is computed from input. The menu item opens the
 * construction picture from the program folder.
 */
#include "pages/vhf_verticals/Form152b.h"

#include "app/line_drawing.h"
#include "pages/vhf_verticals/drawn_design_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/system.h"

void Form152b::build(rf::Form &form)
{
    using drawn_designs::note;
    using drawn_designs::value;
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::solid;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.31  Κατακορυφη κεραια 2m/70cm χωρις αντιβαρα"), 1000,
                                 690);
    form.menuCommand(QStringLiteral("mnuKataskeviItem"), QStringLiteral("Κατασκευη με ταινια"))->Click = [this] {
        mnuKataskeviItem_Click();
    };
    Ui &u = ui_;

    // ---- the drawing ------------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(8), px(6), px(640), px(678),
                          QStringLiteral("Κεραια που λειτουργει στα 2m και στα 70cm χωρις αντιβαρα"));
    // Every shape, line and label of the drawing is created inside Frame1's widget, so the
    // coordinates below are relative to the frame, not to the page.
    QWidget *in = u.Frame1->widget();
    const QColor copper(200, 120, 40), plastic(255, 255, 255), foil(192, 200, 216), gray(160, 160, 160);
    // The layout in frame pixels: the plastic tube runs from 44 to 600, the upper copper tube from
    // 74 to 350, then a 22 px gap to 372, then the lower tube to 490. The foil covers 150 to 330
    // beside the upper tube.
    const double axis = 220, top = 44, bottom = 600;
    const double upperTop = 74, upperEnd = 350, gapEnd = 372, lowerEnd = 490;
    const double foilTop = 150, foilEnd = 330;
    auto shapeIn = [&](const char *name, double x, double y, double w, double h, const QColor &fill) {
        rf::Shape *s = form.shape(QString::fromUtf8(name), px(x), px(y), px(w), px(h), rf::Shape::Rectangle, in);
        s->setFillStyle(0);
        s->setFillColor(fill);
        return s;
    };
    u.Shape1 = shapeIn("Shape1", axis - 22, top, 44, bottom - top, plastic);                    // plastic tube
    u.Shape2 = shapeIn("Shape2", axis - 26, top - 10, 52, 12, gray);                            // caps
    u.Shape3 = shapeIn("Shape3", axis - 26, bottom - 2, 52, 12, gray);
    // The sleeve is 50 px wide against the tube's 44, so it shows outside the plastic on both
    // sides.
    u.Shape4 = shapeIn("Shape4", axis - 25, foilTop, 50, foilEnd - foilTop, foil);               // foil sleeve
    u.Shape5 = shapeIn("Shape5", axis - 7, upperTop, 14, upperEnd - upperTop, copper);          // upper tube
    // The insulator overlaps each copper tube by 6 px: it starts at 344 and is 22 + 12 = 34 px
    // tall, so it ends at 378.
    u.Shape6 = shapeIn("Shape6", axis - 9, upperEnd - 6, 18, gapEnd - upperEnd + 12, QColor(240, 240, 200));  // insulator
    u.Shape7 = shapeIn("Shape7", axis - 7, gapEnd, 14, lowerEnd - gapEnd, copper);              // lower tube
    u.Shape4->setBorderStyle(2);
    rf::LineDrawing dr(form, 1, in);
    // The conductor from the upper tube to the inner conductor and the hairpin,
    // the hairpin beside the lower tube, the RG58 from the foot of the lower tube.
    dr.polyline({{px(axis), px(upperEnd)}, {px(axis + 12), px(upperEnd + 6)}, {px(axis + 12), px(gapEnd + 10)}}, kFeed, 1);
    // The hairpin runs 80 px down from the feed point at gapEnd + 10, steps 5 px outward and comes
    // back up to 376, 4 px below the top of the lower tube.
    dr.polyline({{px(axis + 12), px(gapEnd + 10)}, {px(axis + 12), px(gapEnd + 90)}, {px(axis + 17), px(gapEnd + 90)},
                 {px(axis + 17), px(gapEnd + 4)}},
                QColor(0, 128, 0), 2);
    // The cable is drawn widest (4) and runs from the foot of the lower tube to y 670, below the
    // bottom cap.
    dr(px(axis), px(lowerEnd), px(axis), px(670), kFeed, 4);
    // Dimensions.
    dr.dimension(px(150), px(upperTop), px(150), px(upperEnd));
    dr.dimension(px(150), px(upperEnd), px(150), px(gapEnd));
    dr.dimension(px(150), px(gapEnd), px(150), px(lowerEnd));
    // These are extension lines from each of the four tube boundaries to the dimension column at x
    // 150.
    for (double y : {upperTop, upperEnd, gapEnd, lowerEnd})
        dr(px(144), px(y), px(axis - 8), px(y), kFeed, 1);
    dr.dimension(px(300), px(foilTop), px(300), px(foilEnd));
    // The foil offset is measured between midpoints, 212 for the upper tube and 240 for the foil,
    // which are 28 px apart. Label5 sits at their mean less 10, at y 216.
    const double upperMiddle = (upperTop + upperEnd) / 2, foilMiddle = (foilTop + foilEnd) / 2;
    dr.dimension(px(270), px(upperMiddle), px(270), px(foilMiddle));
    dr(px(axis + 8), px(upperMiddle), px(276), px(upperMiddle), kFeed, 1);
    dr(px(axis + 26), px(foilMiddle), px(276), px(foilMiddle), kFeed, 1);
    dr(px(axis + 26), px(foilTop), px(306), px(foilTop), kFeed, 1);
    dr(px(axis + 26), px(foilEnd), px(306), px(foilEnd), kFeed, 1);
    u.Label2 = value(form, "Label2", 56, (upperTop + upperEnd) / 2 - 10, 90, in);
    u.Label3 = value(form, "Label3", 56, upperEnd + 2, 90, in);
    u.Label1 = value(form, "Label1", 56, (gapEnd + lowerEnd) / 2 - 10, 90, in);
    u.Label4 = value(form, "Label4", 306, 280, 130, in);
    u.Label5 = value(form, "Label5", 276, (upperMiddle + foilMiddle) / 2 - 10, 130, in);
    // The left-column values are right-justified against the dimensions at x 150, and the two foil
    // values to the right of their dimensions are left-justified.
    for (rf::Label *l : {u.Label2, u.Label3, u.Label1})
        l->setAlignment(rf::Label::RightJustify);
    for (rf::Label *l : {u.Label4, u.Label5})
        l->setAlignment(rf::Label::LeftJustify);

    // Fixed texts with their pointers.
    const QColor blue(0, 0, 128);
    u.Label9 = note(form, "Label9", 330, 52, 300, QStringLiteral("Πλαστικη λευκη σωληνα  d=3/4 in με πωματα ανω- κατω"), 36,
                    in, blue);
    dr.arrow(px(330), px(70), px(axis + 22), px(110), blue);
    u.Label11 = note(form, "Label11", axis + 34, top - 22, 50, QStringLiteral("Πωμα"), 17, in);
    u.Label12 = note(form, "Label12", axis + 34, bottom + 6, 50, QStringLiteral("Πωμα"), 17, in);
    u.Label8 = note(form, "Label8", 16, 30, 150, QStringLiteral("Χαλκοσωληνες d=12mm"), 17, in, blue);
    dr.arrow(px(120), px(48), px(axis - 8), px(upperTop + 16), blue);
    u.Label13 = note(form, "Label13", 330, 352, 300,
                     QStringLiteral("Μονωτικος κυλινδρος για την στεραιωση των δυο χαλκοσωληνων"), 36, in, blue);
    dr.arrow(px(330), px(362), px(axis + 10), px(upperEnd + 6), blue);
    u.Label14 = note(form, "Label14", 330, 400, 300,
                     QStringLiteral("Αγωγος για την συνδεση του ανω χαλκοσωληνα με την ψυχα του RG και της φουρκετας "
                                    "προσαρμογης. Η φουρκετα να γινει απο μονοκλωνο μονωμενο αγωγο "),
                     70, in, blue);
    dr.arrow(px(330), px(410), px(axis + 14), px(upperEnd + 14), blue);
    u.Label15 = note(form, "Label15", 330, 480, 300,
                     QStringLiteral("Το ακρο της ψουρκετας προσαρμογης και ο χαλκοσωληνας συνδεονται με το μλενταζ "
                                    "του RG"),
                     54, in, blue);
    dr.arrow(px(330), px(490), px(axis + 18), px(gapEnd + 88), blue);
    u.Label7 = note(form, "Label7", axis + 10, 630, 80, QStringLiteral("RG 58"), 17, in);
    u.Label7->setFontBold(true);

    // ---- the version, the hairpin, the notes --------------------------------------------------------
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(660), px(6), px(332), px(112),
                          QStringLiteral("Επολογη τυπου κεραιας"));
    // No option is selected here; Form_Load selects Option3.
    u.Option1 = form.option(QStringLiteral("Option1"), px(14), px(24), px(300), px(22), QStringLiteral("κεραια V"), false, u.Frame3);
    u.Option2 = form.option(QStringLiteral("Option2"), px(14), px(52), px(300), px(22), QStringLiteral("κεραια U"), false, u.Frame3);
    u.Option3 = form.option(QStringLiteral("Option3"), px(14), px(80), px(300), px(22), QStringLiteral("κεραια V+U"), false,
                            u.Frame3);
    // Each option passes a reference to its member record, so the texts shown are the ones
    // Form_Load last stored.
    u.Option1->Click = [this] { showVersion(versionV); };
    u.Option2->Click = [this] { showVersion(versionU); };
    u.Option3->Click = [this] { showVersion(versionVU); };
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(660), px(128), px(332), px(50),
                          QStringLiteral("Φουρκετα προσ.Ολ.μηκους ="));
    u.Label6 = value(form, "Label6", 10, 22, 200, u.Frame2);
    u.Label6->setAlignment(rf::Label::LeftJustify);
    // Label10 starts empty and receives the foil note of the chosen version.
    u.Label10 = note(form, "Label10", 660, 190, 332, QString(), 90, nullptr, QColor(128, 0, 0));
    u.Label16 = note(form, "Label16", 660, 300, 332,
                     QStringLiteral("Η κεραια στα VHF λειτουργει σαν διπολο ανευ αντιβαρων και στα UHF σαν δυο "
                                    "συμφασικα διπολα με μεγαλυτερο  κερδος"),
                     54, nullptr, QColor(0, 96, 0));
}

void Form152b::Form_Load()
{
    const QString none = QStringLiteral("δεν χρειαζεται");
    // The V and U versions show this note, with the text above in place of both foil dimensions.
    const QString shortNote = QStringLiteral("To φυλλο αλουμινιου δεν χρειαζεται ");
    // The dimensions follow showVersion's order: upper tube, lower tube, gap, hairpin, foil
    // length, foil offset. V and V+U share the tube and hairpin sizes.
    versionVU = {{QStringLiteral("96.5 cm"), QStringLiteral("40.64 cm"), QStringLiteral("2 cm"),
                  QStringLiteral("12.7 cm"), QStringLiteral("29.3 cm"), QStringLiteral("7.5 cm")},
                 QStringLiteral("Φυλλο αλουμινιου κουζινας στερεωμενο εξωτερικα του πλαστικου σωληνα με ταινια ,που "
                                "θα απεχει το μεσον του απο το μεσο του ανω τμηματος του χαλκοσωληνα κατα :")};
    // Option3 is selected after versionVU is filled, so a Click raised by the selection would find
    // the V+U texts already complete.
    ui_.Option3->setValue(true);
    versionV = {{QStringLiteral("96.5 cm"), QStringLiteral("40.64 cm"), QStringLiteral("2 cm"),
                 QStringLiteral("12.7 cm"), none, none},
                shortNote};
    // The U version is smaller throughout, for example 30.0 cm for the upper tube against 96.5 cm.
    versionU = {{QStringLiteral("30.0 cm"), QStringLiteral("13.0 cm"), QStringLiteral("0.8 cm"),
                 QStringLiteral("7.24 cm"), none, none},
                shortNote};
}

void Form152b::showVersion(const Version &v)
{
    Ui &u = ui_;
    // Index i of dimensions goes to labels[i]. This order, not the label numbers, decides where
    // each text appears on the drawing.
    rf::Label *labels[6] = {u.Label2, u.Label1, u.Label3, u.Label6, u.Label4, u.Label5};
    for (int i = 0; i < 6; ++i)
        labels[i]->setCaption(v.dimensions[i]);
    // The note replaces the whole of Label10's previous text.
    u.Label10->setCaption(v.foilNote);
}

void Form152b::mnuKataskeviItem_Click()
{
    // Nothing is said when the picture or a program for it is missing.
    rf::shellExecute(rf::programFolder() + QStringLiteral("\\") + QString::fromUtf8(kConstructionPicture));
}

RF_REGISTER_PAGE(Form152b);
