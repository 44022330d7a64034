/*
 * Builds the page of three side-by-side designs and computes the two Cobra element lengths for any
 * frequency. build creates one LineDrawing and passes it through buildGroundPlane and then
 * buildCobra, so both fixed drawings add their lines to the same drawer. It then lays out the
 * input column with the picture that carries Label23 and Label24. Command1_Click fills only those
 * two labels. The balun label passes the stored f on to drawn_designs::handToBalun whenever it is
 * clicked.
 */
#include "pages/vhf_verticals/Form33313.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/vhf_verticals/drawn_design_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form33313::build(rf::Form &form)
{
    using rf::px;
    simple_verticals::pageWindow(*this, form,
                                 QStringLiteral("1.2.29   Κεραια λ/4 για τα VHF και τα UHF   (144-146ΜΗΖ/430-440ΜΗΖ), ως "
                                                "και η κεραια Cobra (κατακορυφο διπολο λ/2 απο Coaxial)"),
                                 1000, 690);
    rf::LineDrawing dr(form);
    buildGroundPlane(form, dr);
    buildCobra(form, dr);

    // (γ) for any frequency: the input, the buttons, the balun link, the
    // picture with the two lengths at its arrows.
    Ui &u = ui_;
    const QColor title(128, 0, 0);
    u.Label22 = drawn_designs::note(form, "Label22", 676, 6, 316, QStringLiteral("γ) Κεραια Cοbra οιασδηποτε συχνοτητας"),
                                    20, nullptr, title);
    u.Label22->setFontBold(true);
    std::tie(u.Frame1, u.Text1) = simple_verticals::inputBox(form, "Frame1", "Συχνοτηταf(MHZ)=", "Text1", 676, 30, 190);
    u.Image2 = form.image(QStringLiteral("Image2"), px(880), px(28), px(100), px(56), QStringLiteral("Transceiver.svg"));
    // buttons takes the clearing button's caption here, and the computing button's caption is
    // replaced on the next line.
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 676, 86, 120, QStringLiteral("Καθαρισμος"));
    u.Command1->setCaption(QStringLiteral("Υπολογισμος"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label11 = drawn_designs::note(form, "Label11", 676, 124, 160, QStringLiteral("BalUn Ρευματος"), 20, nullptr,
                                    QColor(0, 0, 255));
    u.Label11->setFontBold(true);
    u.Label11->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος"));
    u.Label11->setMouseIcon(QStringLiteral("Form33313_Label11_MouseIcon.svg"));
    // f is read when the label is clicked, not when it is wired. Before any run it holds the
    // Form_Load default of 145. After a refused run it holds the refused value.
    u.Label11->Click = [this] { drawn_designs::handToBalun(f); };
    u.Image3 = form.image(QStringLiteral("Image3"), px(676), px(150), px(230), px(534),
                          QStringLiteral("Form33313_Image3.svg"));
    // The two result labels are placed 150 and 330 px below the top of Image3, which is at y 150,
    // beside the picture's arrows.
    u.Label23 = drawn_designs::value(form, "Label23", 908, 150 + 150, 84);
    u.Label24 = drawn_designs::value(form, "Label24", 908, 150 + 330, 84);
}

// (α): the radiator in thirds, the UHF cup on its terminal block, the V and U
// radials, the base connector and the cable, with the fixed dimensions.
void Form33313::buildGroundPlane(rf::Form &form, rf::LineDrawing &dr)
{
    using drawn_designs::note;
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    Ui &u = ui_;
    const QColor value = simple_verticals::kValue, title(128, 0, 0), gray(96, 96, 96);
    u.Label25 = note(form, "Label25", 8, 6, 320, QStringLiteral("α) Κεραια VHF/UHF"), 20, nullptr, title);
    u.Label25->setFontBold(true);
    // The radiator is three equal 100 px thirds, from the tip at 50 down to the base at 350.
    const double x = 170, tip = 50, third = 100, base = tip + 3 * third;
    dr(px(x), px(tip), px(x), px(base), kWire, 3);
    dr.dimension(px(34), px(tip), px(34), px(base));
    dr.dimension(px(188), px(tip), px(188), px(tip + third));
    dr.dimension(px(188), px(tip + third), px(188), px(tip + 2 * third));
    dr.dimension(px(188), px(tip + 2 * third), px(188), px(base));
    dr.dimension(px(262), px(tip + third), px(262), px(base));
    // Extension lines mark each third. Those at the tip and the base reach x 266, past the 49.5 cm
    // dimension at 262. The two inner ones stop at 192, by the dimensions of the thirds.
    for (double y : {tip, tip + third, tip + 2 * third, base})
        dr(px(x + 4), px(y), px(y == tip || y == base ? 266 : 192), px(y), kFeed, 1);
    // The UHF cup hangs 2.5 cm beside the radiator from the terminal block.
    u.Shape1 = simple_verticals::solid(form, "Shape1", x - 30, tip + third - 5, 34, 10, QColor(255, 200, 0));
    u.Shape2 = simple_verticals::solid(form, "Shape2", x - 30, tip + third + 5, 8, 56, QColor(200, 120, 40));
    dr.dimension(px(x - 26), px(tip + third + 72), px(x), px(tip + third + 72));
    u.Label9 = note(form, "Label9", x - 68, tip + third + 82, 60, QStringLiteral("2.5 cm"), 17);
    u.Label9->setForeColor(value);
    u.Label9->setFontBold(true);
    u.Label12 = note(form, "Label12", 40, tip + third - 40, 90, QStringLiteral("μονη κλεμα"), 17);
    dr.arrow(px(96), px(tip + third - 22), px(x - 28), px(tip + third - 4), kFeed);
    u.Label1 = note(form, "Label1", 38, tip + 40, 60, QStringLiteral("49.5 cm"));
    u.Label6 = note(form, "Label6", 192, tip + 40, 62, QStringLiteral("16.5 cm"));
    u.Label3 = note(form, "Label3", 192, tip + third + 40, 62, QStringLiteral("16.5 cm"));
    u.Label5 = note(form, "Label5", 192, tip + 2 * third + 40, 62, QStringLiteral("16.5 cm"));
    u.Label2 = note(form, "Label2", 266, tip + 1.5 * third, 56, QStringLiteral("33 cm"));
    for (rf::Label *l : {u.Label1, u.Label6, u.Label3, u.Label5, u.Label2}) {
        l->setForeColor(value);
        l->setFontBold(true);
    }
    // Base connector, radials and cable.
    u.Shape3 = simple_verticals::solid(form, "Shape3", x - 9, base, 18, 16, gray);
    // All the radials leave from a hub 8 px below the base, halfway down the connector. The V pair
    // is long and the U pair short.
    const double hub = base + 8;
    dr(px(x), px(hub), px(x - 150), px(hub + 80), kWire, 2);
    dr(px(x), px(hub), px(x + 150), px(hub + 80), kWire, 2);
    dr(px(x), px(hub), px(x - 56), px(hub + 34), QColor(0, 128, 0), 2);
    dr(px(x), px(hub), px(x + 56), px(hub + 34), QColor(0, 128, 0), 2);
    dr(px(x), px(base + 16), px(x), px(hub + 110), kFeed, 2);
    u.Label19 = note(form, "Label19", x + 14, base - 20, 160, QStringLiteral("Conector τυπου PL βασεως"));
    u.Label8 = note(form, "Label8", 8, hub + 86, 150, QStringLiteral("4 αντιβαρα U 17.2 cm"), 17, nullptr,
                    QColor(0, 128, 0));
    u.Label7 = note(form, "Label7", 190, hub + 86, 150, QStringLiteral("4 αντιβαρα V 51.7 cm"), 17, nullptr, kWire);
    u.Label13 = note(form, "Label13", x - 76, hub + 100, 70, QStringLiteral("Ζο=50Ω"));
    u.Label13->setAlignment(rf::Label::RightJustify);
    u.Label10 = note(form, "Label10", 8, 486, 330,
                     QStringLiteral("Η κεραια και αντιβαρα μπορουν να κατασκευαστουν απο ορειχαλκινες ραβδους  "
                                    "διαμετρου 2 ή 3 mm"),
                     36);
    u.Label4 = note(form, "Label4", 8, 526, 330,
                    QStringLiteral("Ρυθμιζουμε την γωνια και στα 4V+4U  αντιβαρα ωστε τα στασιμα να γινουν ελαχιστα "
                                   "τυπικη γωνια γυρω στις45- 50 μοιρες"),
                    52);
    u.Label14 = note(form, "Label14", 8, 584, 330,
                     QStringLiteral("Πρωτα συντονιζουμε την κεραια στα VHF αλλαζοντας την κλιση των αντιβαρων V. "
                                    "Μετα τοποθετουμε το κυπελο Γ των UHF, μετακινουμε πανω-κατω το σημειο στηριξεως "
                                    "του με την μονη κλεμα και ρυθμιζουμε την κλιση των αντιβαρων U."),
                     100, nullptr, QColor(0, 0, 128));
}

// (β): the bared inner conductor above the joint, the cable below it down to
// the choke, and the feed cable to the radio set.
void Form33313::buildCobra(rf::Form &form, rf::LineDrawing &dr)
{
    using drawn_designs::note;
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    Ui &u = ui_;
    const QColor value = simple_verticals::kValue, title(128, 0, 0);
    u.Label21 = note(form, "Label21", 352, 6, 316, QStringLiteral("β) Η κεραια Cobra για τα VHF"), 20, nullptr, title);
    u.Label21->setFontBold(true);
    // In px, the bare inner conductor runs from tip to joint, the cable from the joint down to the
    // choke, and then on to the radio set.
    const double x = 440, tip = 50, joint = 240, choke = 426;
    dr(px(x), px(tip), px(x), px(joint), kWire, 1);
    dr(px(x), px(joint), px(x), px(choke), kFeed, 5);
    u.Shape4 = simple_verticals::solid(form, "Shape4", x - 6, joint - 4, 12, 8, QColor(255, 200, 0));
    // Five slanted strokes 9 px apart stand for the choke turns, spanning choke+6 to choke+47. The
    // cable line picks up again at choke+52.
    for (int turn = 0; turn < 5; ++turn) {   // the choke, wound from the same cable
        const double y = choke + 6 + turn * 9;
        dr(px(x - 14), px(y), px(x + 14), px(y + 5), kFeed, 3);
    }
    dr(px(x), px(choke + 52), px(x), px(626), kFeed, 3);
    dr(px(x), px(626), px(x + 40), px(626), kFeed, 3);
    u.Image1 = form.image(QStringLiteral("Image1"), px(x + 40), px(600), px(96), px(54), QStringLiteral("Transceiver.svg"));
    dr.dimension(px(x - 30), px(tip), px(x - 30), px(joint));
    dr.dimension(px(x - 30), px(joint), px(x - 30), px(choke));
    u.Label16 = note(form, "Label16", x - 84, 136, 50, QStringLiteral("47 cm"));
    u.Label17 = note(form, "Label17", x - 84, 324, 50, QStringLiteral("46 cm"));
    for (rf::Label *l : {u.Label16, u.Label17}) {
        l->setForeColor(value);
        l->setFontBold(true);
        l->setAlignment(rf::Label::RightJustify);
    }
    u.Label26 = note(form, "Label26", x + 12, 100, 200, QStringLiteral("6820/f σε  cm"), 17, nullptr, value);
    u.Label20 = note(form, "Label20", x + 12, 124, 220, QStringLiteral("μονο ο εσωτερικος αγωγος  του Rg58U/C"), 36);
    u.Label27 = note(form, "Label27", x + 12, 300, 200, QStringLiteral("6670/f σε cm"), 17, nullptr, value);
    u.Label18 = note(form, "Label18", x + 22, choke, 196,
                     QStringLiteral("N=4,6 σπειρεςαπο το ιδιο Rg58U/C τυλιγμενο σε πλαστικη σωληνα με διαμετρο d=3mm"),
                     70);
    u.Label15 = note(form, "Label15", x + 12, 516, 200, QStringLiteral("Rg58U/C μηκους πολλαπλασια του λ/2  *VF"), 36);
}

void Form33313::Form_Load()
{
    f = 145;
    ui_.Text1->setText(rf::numText(f));
}

void Form33313::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // lambda is set in metres but not shown.
    lambda = 300 / f;
    // These lengths are in metres for f in MHz, the same rule as the 6820/f and 6670/f cm notes.
    // At 145 MHz they give 0.47 m and 0.46 m, the fixed 47 cm and 46 cm of design (β).
    upper = 68.2 / f;
    lower = 66.7 / f;
    u.Label23->setCaption(rf::fmt(upper, QStringLiteral("####0.00 m")));
    u.Label24->setCaption(rf::fmt(lower, QStringLiteral("####0.00 m")));
}

void Form33313::Command2_Click()
{
    // Only the two lengths are cleared. f keeps its value, so the balun label still hands on the
    // last run's frequency.
    simple_verticals::clear({ui_.Label23, ui_.Label24});
}

RF_REGISTER_PAGE(Form33313);
