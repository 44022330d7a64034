#include "pages/hf_verticals/Form33311.h"

// The relay is energised for 160 m: the switch closes and both contacts
// bridge their capacitors.
std::array<bool, 6> Form33311::shownAt80() const
{
    //       Line55 open, Line58 closed, Line13 open, Line56 closed, Line21 open, Line57 closed
    return {true, false, true, false, true, false};
}

void Form33311::build(rf::Form &form)
{
    using rf::px;
    rf::LineDrawing draw(form, 100);
    buildCommon(form, draw,
                "1.2.27    Η κεραια μου για τα 160 και 80 μετρα, με  μεταγωγη απο  ζωνη σε ζωνη  με ενα "
                "ηλεκτρονομο,παλαια κατασκευη",
                "Συνολικο μηκος συρματος 1,5 mm^2 ,περιπου 35m χωρις να ειναι κρισιμο");
    Ui &u = ui_;
    const QColor earth(0x80, 0x40, 0x00);
    const auto wire = [&](double x1, double y1, double x2, double y2) { draw(px(x1), px(y1), px(x2), px(y2), Qt::black, 2); };
    // A variable capacitor across (x, y): two plates and the arrow.
    const auto capacitor = [&](double x, double y) {
        draw(px(x - 4), px(y - 12), px(x - 4), px(y + 12), Qt::black, 3);
        draw(px(x + 4), px(y - 12), px(x + 4), px(y + 12), Qt::black, 3);
        draw.arrow(px(x - 14), px(y + 14), px(x + 14), px(y - 14));
    };
    const auto ground = [&](double x, double y) {
        for (int i = 0; i < 3; ++i)
            draw(px(x - 12 + 4 * i), px(y + 5 * i), px(x + 12 - 4 * i), px(y + 5 * i), earth, 2);
    };

    // The wire through the first capacitor to the top of the coil.
    wire(kWireX, 240, 356, 240);
    capacitor(360, 240);
    wire(364, 240, 430, 240);
    note(form, "Label17", 320, 258, 130, 17, "470 pF ραδιοφωνου");
    // Relay contact 1 across it.
    wire(330, 240, 330, 214);
    wire(400, 214, 400, 240);
    u.Line13 = movingLine(form, "Line13", 330, 214, 394, 194);
    u.Line56 = movingLine(form, "Line56", 330, 214, 400, 214);
    u.Label3 = note(form, "Label3", 404, 204, 40, 17, "160m");
    u.Label5 = note(form, "Label5", 398, 182, 40, 17, "80m");
    mechanicalLink(draw, 364, 214);

    // The coil to ground, the jumper to tap β, tap α through the second
    // capacitor to the coax.
    u.Image1 = form.image(QStringLiteral("Image1"), px(410), px(240), px(40), px(180),
                          QStringLiteral("Circuit_CoilV.svg"));
    ground(430, 424);
    wire(430, 240, 474, 240);
    wire(474, 240, 474, 290);
    wire(474, 290, 446, 290);
    note(form, "Label15", 478, 282, 14, 17, "β")->setFontBold(true);
    note(form, "Label16", 454, 360, 14, 17, "α")->setFontBold(true);
    wire(446, 380, 500, 380);
    capacitor(504, 380);
    wire(508, 380, kBoxRight - 40, 380);
    note(form, "Label18", 464, 398, 130, 17, "470 pF ραδιοφωνου");
    // Relay contact 2 across the second capacitor.
    wire(480, 380, 480, 354);
    wire(550, 354, 550, 380);
    u.Line21 = movingLine(form, "Line21", 480, 354, 544, 334);
    u.Line57 = movingLine(form, "Line57", 480, 354, 550, 354);
    u.Label4 = note(form, "Label4", 554, 344, 40, 17, "160m");
    u.Label6 = note(form, "Label6", 548, 322, 40, 17, "80m");
    mechanicalLink(draw, 514, 354);

    // The coil's data and the tuning procedure.
    note(form, "Label1", 816, 16, 190, 300,
         "Πηνιο 20 μH:                         Ν=13 σπειρες,d=10 cm, Μηκους =4 cm, συρμα εμαγιε 1 mm, τυλιγμα με "
         "οχι κολλητες  σπειρες.                                      Η ληψη α ειναι στην 5 σπειρα απο την γη .    "
         "                            Η ληψη β βρισκεται πειραματικα  για ελαχιστα στασιμα στα  160 m.            "
         "                          Για ευκολια προσαρμογης βγαλτε πολλες ληψεις στο πηνιο σας και με δυο "
         "κροκοδειλακια στα α και β θα κανετε την ζωη σας ποιο ευκολη",
         QColor(0x00, 0x00, 0xC0));
    draw.arrow(px(814), px(120), px(452), px(320), QColor(0x00, 0x00, 0xC0));
    note(form, "Label2", 816, 430, 190, 240,
         "Συντονισμος:                                       1) Κλεινουμε το ρελε ωστε να βραχυκυκλωθουν οι δυο "
         "πυκνωτες και μεταβαλουμε την ληψη β για ελαχιστα στασιμα στα 160 μετρα     2) Ανοιγουμε το ρελε ωστε "
         "να παρεμβληθουν οι δυο πυκνωτες στο κυκλωμα μεταβαλοντας την χωρητικοτητα τους επιτυγχανομε ελαχιστα "
         "στασιμα στα 80 μετρα",
         QColor(0xC0, 0x00, 0x00));
}

RF_REGISTER_PAGE(Form33311);
