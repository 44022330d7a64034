#include "pages/hf_verticals/Form33311a.h"

#include "pages/hf_verticals/Form33311.h"

// The relay is energised for 80 m: the switch closes, contact 1 takes the
// wire into the network and contact 2 takes its output to the coax.
std::array<bool, 6> Form33311a::shownAt80() const
{
    //       Line55 open, Line58 closed, Line13 80 m, Line56 160 m, Line21 160 m, Line57 80 m
    return {false, true, true, false, false, true};
}

void Form33311a::build(rf::Form &form)
{
    using rf::px;
    rf::LineDrawing draw(form, 100);
    buildCommon(form, draw,
                "1.2.27    Η κεραια μου για τα 160 και 80 μετρα, με  μεταγωγη απο  ζωνη σε ζωνη  με ενα "
                "ηλεκτρονομο,προσαρμογη με δικτυωμα Γ,νεα κατασκευη",
                "Συνολικο μηκος συρματος 1,5 mm^2 ,περιπου 38.6 m ,(λ/4) * 0,95 στα 160m");
    Ui &u = ui_;
    const auto wire = [&](double x1, double y1, double x2, double y2) { draw(px(x1), px(y1), px(x2), px(y2), Qt::black, 2); };
    const auto contact = [&](double x, double y) { draw(px(x - 2), px(y - 2), px(x + 2), px(y + 2), Qt::black, 3); };

    // Relay contact 1 at the foot of the wire: straight on to the coax
    // (160 m) or into the network (80 m).
    u.Line56 = movingLine(form, "Line56", kWireX, 240, 340, 222);
    u.Line13 = movingLine(form, "Line13", kWireX, 240, 340, 258);
    contact(340, 222);
    contact(340, 258);
    u.Label3 = note(form, "Label3", 344, 202, 40, 17, "160m");
    u.Label5 = note(form, "Label5", 344, 260, 40, 17, "80m");
    wire(344, 222, 612, 222);
    wire(612, 222, 612, 380);
    mechanicalLink(draw, 320, 240);

    // The Γ network: the capacitor from its input to ground, the coil in
    // series with the tap back to the input.
    wire(344, 258, 380, 258);
    wire(380, 258, 380, 300);
    u.Image1 = form.image(QStringLiteral("Image1"), px(350), px(285), px(120), px(84),
                          QStringLiteral("Circuit_ShuntCapacitor.svg"));
    note(form, "Label15", 396, 318, 60, 17, "470 pF ");
    u.Image3 = form.image(QStringLiteral("Image3"), px(450), px(285), px(110), px(30),
                          QStringLiteral("Circuit_SeriesCoil.svg"));
    wire(380, 274, 516, 274);
    draw.arrow(px(516), px(274), px(516), px(292));

    // Relay contact 2 between the coil's far end and the coax: closed on
    // 80 m, open on 160 m.
    wire(560, 300, 570, 300);
    wire(570, 300, 570, 330);
    contact(570, 330);
    contact(600, 330);
    u.Line57 = movingLine(form, "Line57", 588, 364, 570, 332);
    u.Line21 = movingLine(form, "Line21", 588, 364, 600, 332);
    wire(588, 364, 588, 380);
    u.Label6 = note(form, "Label6", 540, 334, 30, 17, "80m");
    u.Label4 = note(form, "Label4", 596, 312, 40, 17, "160m");
    mechanicalLink(draw, 590, 350);

    // The coil's data.
    note(form, "Label1", 816, 16, 190, 320,
         "Πηνιο 20 μH:                         Ν=13 σπειρες,d=10 cm, Μηκους =4 cm, συρμα εμαγιε 1 mm, τυλιγμα με "
         "οχι κολλητες  σπειρες.                                     Σε μενα συντονισε  μονο με  9 σπειρες και με τον "
         "μεταβλητο πυκνωτη καπου στη μεση  .         Η ληψη  βρισκεται πειραματικα  για ελαχιστα στασιμα στα  80 m."
         "                                             Για ευκολια προσαρμογης βγαλτε πολλες ληψεις στο πηνιο σας και "
         "με ενα  κροκοδειλακι  θα κανετε την ζωη σας ποιο ευκολη",
         QColor(0x00, 0x00, 0xC0));
    draw.arrow(px(814), px(120), px(520), px(288), QColor(0x00, 0x00, 0xC0));

    u.Command1 = form.button(QStringLiteral("Command1"), px(816), px(620), px(186), px(32),
                             QStringLiteral("Παλαια κατασκευή"));
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form33311a::Command1_Click() { rf::pages().get<Form33311>().show(); }

RF_REGISTER_PAGE(Form33311a);
