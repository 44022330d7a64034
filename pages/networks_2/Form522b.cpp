/*
 * Draws a switched Γ matching unit and shows, without computing anything, how its relay arms sit
 * for the chosen network type and antenna length. build draws the fixed wiring, contact circles,
 * junction dots and relay coils from the form522b tables, then the two relay control boxes and the
 * red arm lines kept in Ui. Each option's click passes one arm set to switchLines to hide and the
 * other to show. Form_Load writes the fixed L and C captions and selects low-pass and short
 * antenna. Command1 opens the Form518 designer, and a click on the coil value passes L to
 * tank_network::handCoil.
 */
#include "pages/networks_2/Form522b.h"

#include "app/line_drawing.h"
#include "pages/networks_1/network_page.h"
#include "pages/networks_2/Form518.h"
#include "pages/networks_2/tank_network.h"
#include "platform/numbers.h"

#include <QPointF>

// The drawing in twips. The relay contacts: the coil hangs between the
// commons "L2" (relay A) and "L5" (relay B), the capacitor between "C2"
// (relay Γ) and "C5" (relay Δ). "L3" and "C1" form one node, which relay E's
// coil-side pole puts on the antenna or the transmitter line; "L1", "L6",
// "C3" and "C4" the other, on relay E's capacitor-side pole; "L4" and "C6"
// go to ground.
namespace form522b {

// One relay contact: its circle's centre, and the caption's top-left corner given as an offset
// from that centre.
struct Contact {
    const char *caption;   // empty: not captioned
    double x, y;
    double captionDx, captionDy;
};
// The first twelve entries are the captioned contacts of relays A to Δ. The last six are relay E's
// two three-way contact groups at y 2160 and 1680, which build draws without captions.
const Contact kContacts[] = {
    {"L1", 5280, 3600, -420, -300},  {"L2", 5760, 4080, -420, -120}, {"L3", 6240, 3600, 120, -300},
    {"L4", 5280, 6120, -420, 0},     {"L5", 5760, 5640, -420, -120}, {"L6", 6240, 6120, 120, 0},
    {"C1", 9960, 3600, -420, -300},  {"C2", 10440, 4080, 120, -120}, {"C3", 10920, 3600, 120, -300},
    {"C4", 9960, 6120, -420, 0},     {"C5", 10440, 5640, 120, -120}, {"C6", 10920, 6120, 120, 0},
    {"", 6240, 2160, 0, 0},          {"", 5760, 1680, 0, 0},         {"", 6720, 1680, 0, 0},
    {"", 10920, 2160, 0, 0},         {"", 10440, 1680, 0, 0},        {"", 11400, 1680, 0, 0},
};

// The relay coils beside their contacts: caption, left, top.
struct RelayCoil {
    const char *caption;
    double left, top;
};
// Each coil box sits left of its relay's contacts. The tops 3960 and 5520 put the boxes level with
// the common contacts at y 4080 and 5640.
const RelayCoil kRelayCoils[] = {
    {"A", 4920, 3960}, {"B", 4920, 5520}, {"Γ", 9480, 3960}, {"Δ", 9480, 5520}, {"E", 8160, 1800},
};

// The wiring nobody switches.
const std::vector<std::vector<QPointF>> kWires = {
    {{5760, 4080}, {5760, 4200}},                                        // coil leads
    {{5760, 5520}, {5760, 5640}},
    {{10440, 4080}, {10440, 4320}},                                      // capacitor leads
    {{10440, 5400}, {10440, 5640}},
    {{6240, 3600}, {6240, 2160}},                                        // L3, C1 to relay E
    {{9960, 3600}, {9960, 2640}, {6240, 2640}},
    {{10920, 3600}, {10920, 2160}},                                      // C3 to relay E
    {{5280, 3600}, {4800, 3600}, {4800, 6840}, {11880, 6840}, {11880, 3120}, {10920, 3120}},   // L1, L6, C4
    {{6240, 6120}, {6240, 6840}},
    {{9960, 6120}, {9960, 6840}},
    {{5280, 6120}, {5280, 6360}},                                        // L4, C6 to ground
    {{10920, 6120}, {10920, 6360}},
    {{1200, 960}, {11400, 960}},                                         // the antenna line
    {{5760, 960}, {5760, 1680}},
    {{11400, 960}, {11400, 1680}},
    {{6720, 1680}, {6720, 1320}, {13200, 1320}},                         // the transmitter line
    {{10440, 1680}, {10440, 1320}},
    {{1200, 960}, {1200, 360}},                                          // the antenna
    {{960, 120}, {1200, 360}, {1440, 120}},
    {{1200, 360}, {1200, 120}},
};
// The hidden set is handled first, so a line that appeared in both lists would end up shown.
void switchLines(std::initializer_list<rf::Line *> hidden, std::initializer_list<rf::Line *> shown)
{
    for (rf::Line *l : hidden)
        l->setVisible(false);
    for (rf::Line *l : shown)
        l->setVisible(true);
}

// Filled dots mark where three wires meet, for example 6240,2640, where C1's run joins L3's lead
// to relay E.
const QPointF kJunctions[] = {{6240, 2640}, {10920, 3120}, {6240, 6840}, {9960, 6840}, {5760, 960}, {10440, 1320}};

} // namespace form522b

void Form522b::build(rf::Form &f)
{
    using namespace form522b;
    Ui &u = ui_;
    f.setCaption(QStringLiteral("3.18   Eυελικτο δικτυωμα  Γ που συντονιζει σχεδον ολα τα μονοπολα"));
    f.setClientSize(14400, 8160);
    f.setBackColor(Qt::white);
    addFileMenu();

    // ---- the fixed drawing -------------------------------------------------------------------
    rf::LineDrawing draw(f, 101);
    for (const auto &w : kWires)
        draw.polyline(w, Qt::black, 2);
    // These are the ground symbols under L4 (x 5280) and C6 (x 10920). For i = 0, 1, 2 the bars
    // lie at y 6360, 6440 and 6520, with half-widths 180, 120 and 60.
    for (double x : {5280.0, 10920.0})
        for (int i = 0; i < 3; ++i)
            draw(x - 180 + 60 * i, 6360 + 80 * i, x + 180 - 60 * i, 6360 + 80 * i, Qt::black, 2);
    // The arrow crosses the capacitor image, which spans x 10215–10665 and y 4320–5400.
    draw.arrow(10080, 5160, 10800, 4560);   // the capacitor is variable

    // Both counters are pre-incremented by the lambdas and shared by every later shape and
    // caption, including those in the control boxes. Names therefore run Shape1, Shape2… and
    // Label101, Label102… without repeats.
    int shapes = 0, captions = 100;
    // The shape is centred on x,y. Filled circles (fill style 0, black) are the junction dots, and
    // open ones are contacts.
    auto circle = [&](double x, double y, double d, bool filled) {
        rf::Shape *s = f.shape(QStringLiteral("Shape%1").arg(++shapes), x - d / 2, y - d / 2, d, d, rf::Shape::Circle);
        s->setBorderWidth(2);
        if (filled) {
            s->setFillStyle(0);
            s->setFillColor(Qt::black);
        }
        return s;
    };
    auto caption = [&](double l, double t, double w, const QString &text, QWidget *in = nullptr) {
        rf::Label *c = f.label(QStringLiteral("Label%1").arg(++captions), l, t, w, 255, text, in);
        c->setTransparent(true);
        return c;
    };
    for (const Contact &c : kContacts) {
        circle(c.x, c.y, 120, false);
        // The caption is made only for entries whose caption string has a first character.
        if (*c.caption)
            caption(c.x + c.captionDx, c.y + c.captionDy, 360, QString::fromUtf8(c.caption))->setFontBold(true);
    }
    for (const QPointF &j : kJunctions)
        circle(j.x(), j.y(), 90, true);
    for (const RelayCoil &r : kRelayCoils) {
        rf::Shape *s = f.shape(QStringLiteral("Shape%1").arg(++shapes), r.left, r.top, 360, 255);
        s->setBorderWidth(2);
        // The caption overlays the 360×255 coil box 15 twips down, with the same width, so its
        // centred letter sits inside the box.
        rf::Label *l = caption(r.left, r.top + 15, 360, QString::fromUtf8(r.caption));
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
    }
    // The open circle is the transmitter connector at the end of the transmitter line, 13200,1320.
    circle(13200, 1320, 120, false);
    caption(1440, 240, 900, QStringLiteral("Κεραια"))->setFontBold(true);
    caption(11520, 1440, 2400, QStringLiteral("RG...50Ω Προς Πομπο "))->setFontBold(true);

    // The coil image runs from 4200 to 5520, meeting the coil leads in kWires that end there. The
    // capacitor image runs from 4320 to 5400 to meet its own leads.
    u.Image1 = f.image(QStringLiteral("Image1"), 5760 - 225, 4200, 450, 1320, networks::symbols::kCoilUpright);
    u.Image2 = f.image(QStringLiteral("Image2"), 10440 - 225, 4320, 450, 1080, networks::symbols::kCapacitorUpright);
    for (rf::Image *i : {u.Image1, u.Image2})
        i->setStretch(true);

    // ---- the coil and the capacitor -----------------------------------------------------------
    rf::Frame *coil = f.frame(QStringLiteral("Frame3"), 6600, 4440, 2400, 780, QStringLiteral("Πηνιο με ληψεις"));
    u.Label27 = tank_network::resultLabel(f, QStringLiteral("Label27"), 8, 22, 140, coil);
    rf::Frame *capacitor =
        f.frame(QStringLiteral("Frame4"), 12000, 4440, 2280, 780, QStringLiteral("Αεροφυλλος πυκνωτης"));
    u.Label28 = tank_network::resultLabel(f, QStringLiteral("Label28"), 8, 22, 136, capacitor);
    // Only the coil value is clickable. The capacitor value has no click handler.
    u.Label27->Click = [this] { Label27_Click(); };
    tank_network::markCoil(u.Label27, QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));

    // ---- the network type: relays A … Δ ---------------------------------------------------------
    rf::Frame *type = f.frame(QStringLiteral("Frame1"), 120, 1560, 4440, 2040, QStringLiteral("Τυπος Δικτυωματος"));
    u.Option1 = f.option(QStringLiteral("Option1"), 240, 360, 2040, 300, QStringLiteral("Βαθυπερατο   Γ"), false, type);
    u.Option2 = f.option(QStringLiteral("Option2"), 240, 780, 2040, 300, QStringLiteral("Υψηπερατο   Γ"), false, type);
    // This box draws relays Α–Δ's control: the 12 V supply through a switch between dots at x 360
    // and 720, then a bus to the four coils. Line76 bridges both dots, while Line62 stops short of
    // the left one.
    u.Picture1 = f.pictureBox(QStringLiteral("Picture1"), 2400, 240, 1920, 1680, QString(), type);
    {
        QWidget *box = u.Picture1;
        rf::LineDrawing d(f, 201, box);
        d(360, 285, 360, 1140, Qt::black, 2);
        caption(120, 1200, 480, QStringLiteral("12V"), box)->setAlignment(rf::Label::Center);
        d(720, 240, 1560, 240, Qt::black, 2);
        d(1560, 240, 1560, 1440, Qt::black, 2);
        d(600, 240, 720, 240, Qt::black, 2);
        const char *coils[] = {"Α", "Β", "Γ", "Δ"};
        for (int i = 0; i < 4; ++i) {
            // The coil tops are 420, 720, 1020 and 1320. Each coil's right side joins the return
            // at x 1560 through a short wire at top + 120.
            const double top = 420 + 300 * i;
            f.shape(QStringLiteral("Shape%1").arg(++shapes), 960, top, 360, 255, rf::Shape::Rectangle, box);
            d(1320, top + 120, 1560, top + 120, Qt::black, 2);
            caption(960, top, 360, QString::fromUtf8(coils[i]), box)->setAlignment(rf::Label::Center);
        }
        for (double x : {360.0, 720.0}) {
            rf::Shape *s = f.shape(QStringLiteral("Shape%1").arg(++shapes), x - 45, 240 - 45, 90, 90,
                                   rf::Shape::Circle, box);
            s->setBorderWidth(2);
        }
    }

    // ---- the antenna length: relay Ε ---------------------------------------------------------------
    rf::Frame *length = f.frame(QStringLiteral("Frame2"), 120, 3780, 4440, 2040, QStringLiteral("Μηκος κεραιας"));
    u.Option3 =
        f.option(QStringLiteral("Option3"), 240, 300, 2400, 300, QStringLiteral("Κοντη κεραια < λ/4"), false, length);
    u.Option4 =
        f.option(QStringLiteral("Option4"), 240, 660, 2400, 300, QStringLiteral("Μακρια κεραια >λ/4"), false, length);
    // This box draws relay Ε's control, with switch dots at x 2880 and 3120. Line98 bridges them,
    // while Line97 reaches only the right one.
    u.Picture2 = f.pictureBox(QStringLiteral("Picture2"), 120, 1080, 4200, 840, QString(), length);
    {
        QWidget *box = u.Picture2;
        rf::LineDrawing d(f, 301, box);
        caption(120, 240, 360, QStringLiteral("12V"), box);
        d(600, 360, 2880, 360, Qt::black, 2);
        d(3120, 360, 3480, 360, Qt::black, 2);
        f.shape(QStringLiteral("Shape%1").arg(++shapes), 3480, 240, 480, 255, rf::Shape::Rectangle, box);
        caption(3480, 240, 480, QStringLiteral("Ε"), box)->setAlignment(rf::Label::Center);
        for (double x : {2880.0, 3120.0}) {
            rf::Shape *s = f.shape(QStringLiteral("Shape%1").arg(++shapes), x - 45, 360 - 45, 90, 90,
                                   rf::Shape::Circle, box);
            s->setBorderWidth(2);
        }
    }

    // ---- the switched lines ---------------------------------------------------------------------
    auto arm = [&](const char *name, double x1, double y1, double x2, double y2, QWidget *in = nullptr) {
        rf::Line *l = f.line(QString::fromUtf8(name), x1, y1, x2, y2, Qt::red, in);
        l->setBorderWidth(3);
        return l;
    };
    // Low-pass arms join each common contact to its right-hand contact: L2–L3, L5–L6, C2–C3 and
    // C5–C6.
    u.Line25 = arm("Line25", 5760, 4080, 6240, 3600);
    u.Line27 = arm("Line27", 5760, 5640, 6240, 6120);
    u.Line28 = arm("Line28", 10440, 4080, 10920, 3600);
    u.Line37 = arm("Line37", 10440, 5640, 10920, 6120);
    u.Line62 = arm("Line62", 600, 240, 480, 360, u.Picture1);
    // High-pass arms join each common contact to its left-hand contact: L2–L1, L5–L4, C2–C1 and
    // C5–C4.
    u.Line1 = arm("Line1", 5760, 4080, 5280, 3600);
    u.Line2 = arm("Line2", 5280, 6120, 5760, 5640);
    u.Line3 = arm("Line3", 10440, 4080, 9960, 3600);
    u.Line4 = arm("Line4", 9960, 6120, 10440, 5640);
    u.Line76 = arm("Line76", 360, 240, 720, 240, u.Picture1);
    // For a short antenna, relay E's coil-side pole goes to the antenna drop at x 5760 and its
    // capacitor-side pole to the transmitter drop at 10440.
    u.Line77 = arm("Line77", 6240, 2160, 5760, 1680);
    u.Line79 = arm("Line79", 10440, 1680, 10920, 2160);
    u.Line97 = arm("Line97", 3000, 480, 3120, 360, u.Picture2);
    // For a long antenna the two poles swap: the coil side goes to the transmitter line at 6720
    // and the capacitor side to the antenna at 11400.
    u.Line78 = arm("Line78", 6720, 1680, 6240, 2160);
    u.Line80 = arm("Line80", 11400, 1680, 10920, 2160);
    u.Line98 = arm("Line98", 2880, 360, 3120, 360, u.Picture2);

    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };

    u.Command1 = f.button(QStringLiteral("Command1"), 4800, 7320, 4800, 600,
                          QStringLiteral("Ακριβης υπολογισμος των    L και  C"));
    u.Command1->setFontBold(true);
    u.Command1->Click = [this] { Command1_Click(); };
}

void Form522b::Form_Load()
{
    // The values are fixed at 20 µH and 1000 pF and are only displayed. L is also the value that
    // Label27_Click passes on.
    L = 20;
    C = 1000;
    ui_.Label27->setCaption(rf::fmt(L, QStringLiteral("####0 μΗ")));
    ui_.Label28->setCaption(rf::fmt(C, QStringLiteral("####0 pF")));
    ui_.Option1->setValue(true);
    ui_.Option3->setValue(true);
}

// Each choice hides the other choice's lines, then shows its own.
void Form522b::Option1_Click()
{
    Ui &u = ui_;
    // Low-pass shows the right-hand arms and the open control switch Line62, and hides the
    // high-pass set.
    form522b::switchLines({u.Line1, u.Line2, u.Line3, u.Line4, u.Line76},
                          {u.Line25, u.Line27, u.Line28, u.Line37, u.Line62});
}

void Form522b::Option2_Click()
{
    Ui &u = ui_;
    form522b::switchLines({u.Line25, u.Line27, u.Line28, u.Line37, u.Line62},
                          {u.Line1, u.Line2, u.Line3, u.Line4, u.Line76});
}

void Form522b::Option3_Click()
{
    Ui &u = ui_;
    // Short antenna shows Line77, Line79 and the open switch Line97, and hides the long-antenna
    // set with its closed switch.
    form522b::switchLines({u.Line78, u.Line80, u.Line98}, {u.Line77, u.Line79, u.Line97});
}

void Form522b::Option4_Click()
{
    Ui &u = ui_;
    form522b::switchLines({u.Line77, u.Line79, u.Line97}, {u.Line78, u.Line80, u.Line98});
}

void Form522b::Command1_Click()
{
    // This fetches the designer page's instance from the registry. load() runs before show().
    auto &designer = rf::pages().get<Form518>();
    designer.load();
    designer.show();
}

void Form522b::Label27_Click() { tank_network::handCoil(L); }

RF_REGISTER_PAGE(Form522b);
