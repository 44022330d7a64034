/*
 * Designs Π, T and Γ matching networks from R1 to R2 at f, each as a low-pass and a high-pass
 * version. The form518 namespace holds three things: the calculations, which return reactances in
 * ohms and elements in pF and μH; the Sketcher, which draws each version and returns its value
 * labels; and helpers for the input panels. build draws all six versions, then the three input
 * panels and the note, and binds the eight coils to pictures, labels and menu items. Each
 * ΥΠΟΛΟΓΙΣΜΟΣ button checks its panel, calls its network's function, writes the labels and stores
 * its coils in L_, which coilLink hands on by number.
 */
#include "pages/networks_2/Form518.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/networks_1/network_page.h"
#include "pages/networks_2/tank_network.h"
#include "platform/numbers.h"

#include <cmath>
#include <optional>
#include <vector>

using rf::px;

// ---- the three networks -------------------------------------------------------------------------
namespace form518 {

// Rv = R2/(Q²+1) is the resistance in the middle of the Π. The input side needs R1/Rv − 1 > 0 so
// that piNetwork's square root is real. With R1 = 100, R2 = 1000 and Q = 15, Rv ≈ 4.42 and R1/Rv ≈
// 22.6, so the network is reachable.
bool piReachable(double R1, double R2, double Q)
{
    const double Rv = R2 / (Q * Q + 1);
    return R1 / Rv - 1 > 0;
}

// Q fixes the output side (Xp2 = R2/Q), Q1 follows from R1 and Rv, and Xs adds the series
// reactances of both halves. For 100 Ω, 1000 Ω and Q = 15: Xp2 ≈ 66.67 Ω, Q1 ≈ 4.65, Xp1 ≈ 21.5 Ω
// and Xs ≈ 4.42 · 19.65 ≈ 86.9 Ω.
PiNetwork piNetwork(double f, double R1, double R2, double Q)
{
    const double w = kTwoPi * f;
    PiNetwork n{};
    const double Rv = R2 / (Q * Q + 1);
    n.Xp2 = R2 / Q;
    const double Q1 = std::sqrt(R1 / Rv - 1);
    n.Xp1 = R1 / Q1;
    n.Xs = Q1 * Rv + Q * Rv;
    // With f in MHz, 1e6/(w·X) gives picofarads and X/w gives microhenries, as the masks show. The
    // low-pass version puts capacitors across and a coil in series; the high-pass version swaps
    // the kinds on the same reactances.
    n.C6 = 1e6 / (w * n.Xp1);
    n.L6 = n.Xs / w;
    n.C7 = 1e6 / (w * n.Xp2);
    n.L7 = n.Xp1 / w;
    n.C8 = 1e6 / (w * n.Xs);
    n.L8 = n.Xp2 / w;
    return n;
}

// In the T, Rv = R1(QT²+1) is the resistance in the middle. The output side needs Rv/R2 − 1 > 0
// for tNetwork's square root.
bool tReachable(double R1, double R2, double QT)
{
    const double Rv = R1 * (QT * QT + 1);
    return Rv / R2 - 1 > 0;
}

// For R1 = 10, R2 = 50 and QT = 10: Rv = 1010, Xs1t = 100 and Xp1 = 101. Then Q2 = √19.2 ≈ 4.38,
// Xs2t ≈ 219.1 and Xp2 ≈ 230.5. The two shunt halves combine in parallel to Xpt ≈ 70.2 Ω.
TNetwork tNetwork(double f, double R1, double R2, double QT)
{
    const double w = kTwoPi * f;
    TNetwork n{};
    const double Rv = R1 * (QT * QT + 1);
    const double Xp1 = Rv / QT;
    n.Xs1t = QT * R1;
    const double Q2 = std::sqrt(Rv / R2 - 1);
    const double Xp2 = Rv / Q2;
    n.Xs2t = Q2 * R2;
    n.Xpt = Xp1 * Xp2 / (Xp1 + Xp2);
    n.C3 = 1e6 / (w * n.Xpt);
    n.L3 = n.Xs1t / w;
    n.L4 = n.Xs2t / w;
    n.L5 = n.Xpt / w;
    n.C4 = 1e6 / (w * n.Xs1t);
    n.C5 = 1e6 / (w * n.Xs2t);
    return n;
}

// A = R1/R2 must exceed 1, since Q = √(A−1) and Xp divides by Q; Command6_Click checks R1 > R2
// before the call. Xs = Q·R1/A equals Q·R2. For 1500 and 50 Ω: A = 30, Q ≈ 5.39, Xp ≈ 278.5 Ω and
// Xs ≈ 269.3 Ω.
GammaNetwork gammaNetwork(double f, double R1, double R2)
{
    const double w = kTwoPi * f;
    GammaNetwork n{};
    const double A = R1 / R2;
    n.Q = std::sqrt(A - 1);
    n.Xp = R1 / n.Q;
    n.Xs = n.Q * R1 / A;
    n.C1 = 1e6 / (w * n.Xp);
    n.L1 = n.Xs / w;
    n.C2 = 1e6 / (w * n.Xs);
    n.L2 = n.Xp / w;
    return n;
}

// ---- messages, masks and the layout (pixels) -------------------------------------------------------
const QString kR1Message = QStringLiteral(" Δωστε R1 > 0  και R1>= 100 Ω");
const QString kR2Message = QStringLiteral(" Δωστε R2>0 και R2 > R1 και R2>=100 Ω ");
const QString kPiLimitMessage = QStringLiteral(" Δωστε  R2 < R1*(Q^2+1) ; ή μεγαλωστε το Q");
const QString kTLimitMessage = QStringLiteral(" Δωστε  R2 < R1*(QT^2+1) ; ή μεγαλωστε το Q");
const QString kCoilTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο");
const char *const kMicroHenries = "####0.000 μΗ";
const char *const kPicoFarads = "####0.0 pF";

const QColor kLowPassColour = rf::bgr(0x00FFFF);    // yellow
const QColor kHighPassColour = rf::bgr(0x00FF00);   // green

// Two columns of drawings (low-pass, high-pass), one row per network.
constexpr double kColumnWidth = 500;
// The rows start at 24, 148 and 272 for Π, T and Γ. The rails sit 32 and 112 px into a row, so
// each upright symbol is 80 px tall.
constexpr double kRowHeight = 124, kFirstRow = 24;
constexpr double kTopRail = 32, kBottomRail = 112;   // within a row
constexpr double kTerminalX = 20, kLoadX = 440;      // within a column
constexpr double kClientHeight = 708;
constexpr double kPanelTop = 420, kPanelWidth = 318, kPanelHeight = 160;

// One element of a drawing: lying in the top rail (series) or standing
// across the rails (shunt), centred on x within its column.
struct Element {
    // series decides between the top rail and a place across the rails; coil decides between the
    // coil and capacitor symbols.
    bool series;
    bool coil;
    double x;
    // Name of the element's picture, which the page looks up later for the coil links.
    const char *image;
    const char *caption;   // "L1="
    const char *value;     // the value label
};

struct Drawing {
    double left, top;
    QColor colour;
    const char *load;      // the load resistor's picture
    std::vector<Element> elements;
};

// Builds the drawings with running numbers for their unnamed parts.
class Sketcher {
public:
    // One Sketcher serves all six drawings, so its counters keep the names of the unnamed parts
    // from repeating.
    explicit Sketcher(rf::Form &f) : f_(f), lines_(f, 1) {}

    // Each value label is created under its name and returned in `labels`
    // in element order.
    std::vector<rf::Label *> draw(const Drawing &d)
    {
        const double top = d.top + kTopRail, bottom = d.top + kBottomRail, middle = (top + bottom) / 2;
        const double terminal = d.left + kTerminalX, load = d.left + kLoadX;
        std::vector<rf::Label *> labels;

        // The source terminals and the rails; the top rail stops at each
        // series element.
        for (double y : {top, bottom}) {
            rf::Shape *s = f_.shape(nextShape(), px(terminal - 4), px(y - 4), px(8), px(8), rf::Shape::Circle);
            s->setBorderWidth(2);
        }
        // The top rail starts 4 px past the terminal circle and breaks 40 px either side of each
        // series element. This assumes the elements are listed left to right. For the Π low-pass
        // drawing the pieces are 24–180 and 260–440.
        double from = terminal + 4;
        for (const Element &e : d.elements)
            if (e.series) {
                tank_network::wire(lines_, from, top, d.left + e.x - 40, top);
                from = d.left + e.x + 40;
            }
        tank_network::wire(lines_, from, top, load, top);
        tank_network::wire(lines_, terminal + 4, bottom, load, bottom);

        for (const Element &e : d.elements) {
            const double x = d.left + e.x;
            const QString picture = e.series ? (e.coil ? networks::symbols::kCoilLying : networks::symbols::kCapacitorLying)
                                             : (e.coil ? networks::symbols::kCoilUpright
                                                       : networks::symbols::kCapacitorUpright);
            rf::Label *caption = nullptr, *value = nullptr;
            if (e.series) {
                tank_network::lyingSymbol(f_, QString::fromUtf8(e.image), picture, x, top);
                // The caption takes a running name and the value label takes the element's own
                // name, so the page can hold it and the results reach it.
                caption = f_.label(nextLabel(), px(x - 54), px(top - 32), px(26), px(17), QString::fromUtf8(e.caption));
                value = f_.label(QString::fromUtf8(e.value), px(x - 26), px(top - 32), px(80), px(17));
            } else {
                tank_network::uprightSymbol(f_, QString::fromUtf8(e.image), picture, x, middle, bottom - top);
                dot(x, top);
                dot(x, bottom);
                caption = f_.label(nextLabel(), px(x + 18), px(middle - 20), px(30), px(17), QString::fromUtf8(e.caption));
                value = f_.label(QString::fromUtf8(e.value), px(x + 18), px(middle), px(80), px(17));
            }
            caption->setTransparent(true);
            caption->setFontBold(true);
            value->setBackColor(d.colour);
            value->setAlignment(rf::Label::Center);
            // The labels are returned in element order, which build relies on when it picks pi[0],
            // pi[1] and so on.
            labels.push_back(value);
        }

        // The load, marked R2.
        tank_network::uprightSymbol(f_, nextImage(), QString::fromUtf8(d.load), load, middle, bottom - top);
        rf::Label *r2 = f_.label(nextLabel(), px(load + 18), px(middle - 8), px(24), px(17), QStringLiteral("R2"));
        r2->setTransparent(true);
        r2->setFontBold(true);
        return labels;
    }

private:
    // Where a shunt element meets a rail.
    void dot(double x, double y)
    {
        rf::Shape *s = f_.shape(nextShape(), px(x - 3), px(y - 3), px(6), px(6), rf::Shape::Circle);
        s->setFillStyle(0);
        s->setFillColor(Qt::black);
    }

    // The counters increment before use, so the first names are Shape1, Label65 and Image29.
    QString nextShape() { return QStringLiteral("Shape%1").arg(++shapes_); }
    QString nextLabel() { return QStringLiteral("Label%1").arg(++captions_); }
    QString nextImage() { return QStringLiteral("Image%1").arg(++images_); }

    rf::Form &f_;
    rf::LineDrawing lines_;
    int shapes_ = 0;
    int captions_ = 64;   // the captions of the drawings are Label65 …
    int images_ = 28;     // the load resistors are Image29 …
};

// A panel: its frame, the captioned input boxes on the left, the result
// labels on the right.
struct PanelRow {
    const char *label, *caption, *box;
};
// The rows are stacked 26 px apart from y = 20, and the boxes are returned in the order the rows
// are given.
std::vector<rf::TextBox *> panelBoxes(rf::Form &f, rf::Frame *frame, std::initializer_list<PanelRow> rows)
{
    std::vector<rf::TextBox *> boxes;
    double top = 20;
    for (const PanelRow &r : rows) {
        boxes.push_back(tank_network::captionedBox(f, QString::fromUtf8(r.label), QString::fromUtf8(r.caption),
                                                   QString::fromUtf8(r.box), 4, top, 58, 70, frame));
        top += 26;
    }
    return boxes;
}

rf::Label *reactanceLabel(rf::Form &f, rf::Frame *frame, const char *name, int row)
{
    // The y of 23 + 26·row puts each result 3 px below the matching input row.
    return tank_network::resultLabel(f, QString::fromUtf8(name), 150, 23 + 26 * row, 160, frame);
}

// The Π and T panels read f, R1, R2 and Q, check them in that order, then
// R1 < R2 and the limit of their middle resistance, both with `limit`.
struct PanelInputs {
    double f, R1, R2, Q;
};
// The boxes are read as f, R1, R2 and Q. The same limit message serves both the R1 < R2 test and
// the reachability test. An empty result means a message has been shown and nothing should be
// written.
std::optional<PanelInputs> checkedInputs(const std::array<rf::TextBox *, 4> &boxes, const QString &qMessage,
                                         const QString &limit, bool (*reachable)(double, double, double))
{
    const PanelInputs in{rf::val(boxes[0]->text()), rf::val(boxes[1]->text()), rf::val(boxes[2]->text()),
                         rf::val(boxes[3]->text())};
    if (!rf::inputOk(in.f > 0, tank_network::kFrequencyMessage) || !rf::inputOk(in.R1 > 0, kR1Message) ||
        !rf::inputOk(in.R2 > 0, kR2Message) || !rf::inputOk(in.Q > 0, qMessage) ||
        !rf::inputOk(in.R1 < in.R2, limit) || !rf::inputOk(reachable(in.R1, in.R2, in.Q), limit))
        return std::nullopt;
    return in;
}

// Result labels written in order, each value through its mask.
struct Shown {
    rf::Label *label;
    double value;
    const char *mask;
};
// The labels are written in list order, each through its own mask.
void writeResults(std::initializer_list<Shown> results)
{
    for (const Shown &r : results)
        r.label->setCaption(rf::fmt(r.value, QString::fromUtf8(r.mask)));
}

// Each step goes on its own line, after CrLf, with its number and a tab.
QString note()
{
    const QStringList steps = {
        QStringLiteral("Υπολογίζουμε το δικτύωμα που υπάρχει και καταγράφουμε σε σχέδιο όλες τις τιμές των στοιχείων."),
        QStringLiteral("Ξανασχεδιάζουμε το ανωτέρω δικτύωμα χωρίς τις τιμές των στοιχείων."),
        QStringLiteral("Σαν τιμή στην R1 βάζουμε την αρχική τιμή της R2."),
        QStringLiteral("Σαν τιμή στην R2 βάζουμε την τιμή της R1."),
        QStringLiteral("Στο μεσαίο στοιχείο αφήνουμε την αρχική τιμή ιδία."),
        QStringLiteral("Στο ακραίο αριστερά στοιχείο δίπλα στην πηγή, δίνουμε την τιμή του ακραίου δεξιά στοιχείου."),
        QStringLiteral("Στο ακραίο δεξιά στοιχείο δίπλα στο φορτίο, δίνουμε την τιμή του ακραίου αριστερά  στοιχείου."),
    };
    QString text = QStringLiteral("ΣΗΜΕΙΩΣΗ: Μπορούμε να μετατρέψουμε μια συνδεσμολογία σε μια αντίστοιχη  χωρίς να "
                                  "κάνουμε τους υπολογισμούς από την αρχή με την  παρακάτω διαδικασία:");
    for (int i = 0; i < steps.size(); ++i)
        text += CrLf() + QStringLiteral("%1)\t ").arg(i + 1) + steps[i];
    return text;
}

} // namespace form518

// ---- the page ---------------------------------------------------------------------------------------
void Form518::build(rf::Form &f)
{
    using namespace form518;
    Ui &u = ui_;
    tank_network::setUpWindow(*this, f, QStringLiteral("3.14   Δικτυωματα προσαρμογης Γ , Τ , Π"), 1000, kClientHeight);
    // The menu holds L1 to L8, with a separator before every item but the first; coilItems[n−1] is
    // the item for Ln.
    rf::MenuItem *coils = f.menu(QStringLiteral("mnuLItem"), QStringLiteral("Υπολογισμος Πηνιων"));
    std::array<rf::MenuItem *, 8> coilItems{};
    for (int n = 1; n <= 8; ++n) {
        if (n > 1)
            coils->add(QStringLiteral("mnuTipota%1Item").arg(n), QStringLiteral("-"));
        coilItems[n - 1] = coils->add(QStringLiteral("mnuL%1Item").arg(n), QStringLiteral("L%1").arg(n));
    }

    // ---- the drawings ------------------------------------------------------------------------------
    for (const auto &[left, caption, name] :
         {std::tuple{0.0, "BΑΘΥΠΕΡΑΤΑ", "Label35"}, std::tuple{kColumnWidth, "ΥΨΗΠΕΡΑΤA", "Label36"}}) {
        rf::Label *l = f.label(QString::fromUtf8(name), px(left), px(4), px(kColumnWidth), px(17),
                               QString::fromUtf8(caption));
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setTransparent(true);
    }
    // The divider between the low-pass and high-pass columns stops 24 px above the panels.
    f.line(QStringLiteral("Line100"), px(kColumnWidth), px(4), px(kColumnWidth), px(kPanelTop - 24), Qt::gray);

    // The drawing order fixes which running numbers each unnamed part receives.
    Sketcher sketch(f);
    const double piRow = kFirstRow, tRow = kFirstRow + kRowHeight, gammaRow = kFirstRow + 2 * kRowHeight;
    const double high = kColumnWidth;
    const char *resistor = "Network_ResistorUpright.svg";
    auto pi = sketch.draw({0, piRow, kLowPassColour, resistor,
                           {{false, false, 110, "Image1", "C6=", "Label29"},
                            {true, true, 220, "Image21", "L6=", "Label30"},
                            {false, false, 330, "Image3", "C7=", "Label31"}}});
    auto piHigh = sketch.draw({high, piRow, kHighPassColour, resistor,
                               {{false, true, 110, "Image27", "L7=", "Label32"},
                                {true, false, 220, "Image4", "C8=", "Label33"},
                                {false, true, 330, "Image28", "L8=", "Label34"}}});
    auto t = sketch.draw({0, tRow, kLowPassColour, resistor,
                          {{true, true, 100, "Image6", "L3=", "Label24"},
                           {false, false, 220, "Image7", "C3=", "Label23"},
                           {true, true, 340, "Image12", "L4=", "Label25"}}});
    auto tHigh = sketch.draw({high, tRow, kHighPassColour, resistor,
                              {{true, false, 100, "Image8", "C4=", "Label27"},
                               {false, true, 220, "Image16", "L5=", "Label26"},
                               {true, false, 340, "Image9", "C5=", "Label28"}}});
    auto gamma = sketch.draw({0, gammaRow, kLowPassColour, resistor,
                              {{false, false, 110, "Image10", "C1=", "Label19"},
                               {true, true, 250, "Image2", "L1=", "Label20"}}});
    auto gammaHigh = sketch.draw({high, gammaRow, kHighPassColour, resistor,
                                  {{false, true, 110, "Image5", "L2=", "Label21"},
                                   {true, false, 250, "Image11", "C2=", "Label22"}}});
    // Each row's labels are taken in the element order of its drawing.
    u.Label29 = pi[0], u.Label30 = pi[1], u.Label31 = pi[2];
    u.Label32 = piHigh[0], u.Label33 = piHigh[1], u.Label34 = piHigh[2];
    u.Label24 = t[0], u.Label23 = t[1], u.Label25 = t[2];
    u.Label27 = tHigh[0], u.Label26 = tHigh[1], u.Label28 = tHigh[2];
    u.Label19 = gamma[0], u.Label20 = gamma[1];
    u.Label21 = gammaHigh[0], u.Label22 = gammaHigh[1];

    // ---- the panels: Π, T, Γ ----------------------------------------------------------------------------
    const double panelLeft[3] = {8, 8 + kPanelWidth + 15, 8 + 2 * (kPanelWidth + 15)};
    auto advice = [&](const char *name, int panel, const char *text) {
        rf::Label *l = f.label(QString::fromUtf8(name), px(panelLeft[panel]), px(kPanelTop - 20), px(kPanelWidth),
                               px(18), QString::fromUtf8(text));
        l->setWordWrap(true);
        l->setForeColor(rf::bgr(0x0000C0));
        l->setFontBold(true);
        return l;
    };
    u.Label40 = advice("Label40", 0, "Δικτυωμα  Π   Προσοχη   R1< R2  και   R1 , R2 >= 100 Ω");
    u.Label39 = advice("Label39", 1, "Δικτυωμα  Τ   Προσοχη   R1< R2  και   R1 , R2 <= 100 Ω");
    u.Label38 = advice("Label38", 2, "Δικτυωμα  Γ  ΠΡΟΣΟΧΗ   R1>R2");

    auto frame = [&](const char *name, int panel, const char *caption) {
        rf::Frame *fr = f.frame(QString::fromUtf8(name), px(panelLeft[panel]), px(kPanelTop), px(kPanelWidth),
                                px(kPanelHeight), QString::fromUtf8(caption));
        fr->setFontBold(true);
        return fr;
    };
    // Both buttons sit at y = kPanelTop + kPanelHeight − 34 = 546, with the clear button 156 px
    // right of the results button.
    auto buttons = [&](int panel, const char *results, const char *clear, std::function<void()> onResults,
                       std::function<void()> onClear) {
        const double top = kPanelTop + kPanelHeight - 34, left = panelLeft[panel] + 6;
        auto *r = tank_network::button(f, QString::fromUtf8(results), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), left, top, onResults);
        auto *c = tank_network::button(f, QString::fromUtf8(clear), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), left + 156, top, onClear);
        for (rf::CommandButton *b : {r, c})
            b->setHeight(px(28));
        return std::pair{r, c};
    };

    rf::Frame *piFrame = frame("Frame1", 0, "Π");
    auto piBoxes = panelBoxes(f, piFrame,
                              {{"Label1", "f(ΜΗΖ)=", "Text1"},
                               {"Label2", "R1(Ω)=", "Text2"},
                               {"Label3", "R2(Ω)=", "Text3"},
                               {"Label4", "Qπ =", "Text4"}});
    u.Text1 = piBoxes[0], u.Text2 = piBoxes[1], u.Text3 = piBoxes[2], u.Text4 = piBoxes[3];
    u.Label64 = reactanceLabel(f, piFrame, "Label64", 0);
    u.Label62 = reactanceLabel(f, piFrame, "Label62", 1);
    u.Label63 = reactanceLabel(f, piFrame, "Label63", 2);
    std::tie(u.Command1, u.Command2) = buttons(0, "Command1", "Command2", [this] { Command1_Click(); },
                                               [this] { Command2_Click(); });

    rf::Frame *tFrame = frame("Frame2", 1, "Τ");
    auto tBoxes = panelBoxes(f, tFrame,
                             {{"Label5", "f(MHZ) =", "Text5"},
                              {"Label6", "R1(Ω) =", "Text6"},
                              {"Label7", "R2(Ω)+", "Text7"},
                              {"Label8", "QT=", "Text8"}});
    u.Text5 = tBoxes[0], u.Text6 = tBoxes[1], u.Text7 = tBoxes[2], u.Text8 = tBoxes[3];
    u.Label57 = reactanceLabel(f, tFrame, "Label57", 0);
    u.Label58 = reactanceLabel(f, tFrame, "Label58", 1);
    u.Label59 = reactanceLabel(f, tFrame, "Label59", 2);
    std::tie(u.Command4, u.Command5) = buttons(1, "Command4", "Command5", [this] { Command4_Click(); },
                                               [this] { Command5_Click(); });

    rf::Frame *gammaFrame = frame("Frame3", 2, "Γ");
    auto gammaBoxes = panelBoxes(f, gammaFrame,
                                 {{"Label9", "f(ΜΗΖ) =", "Text9"},
                                  {"Label10", "R1(Ω) =", "Text10"},
                                  {"Label11", "R2(Ω) =", "Text11"}});
    u.Text9 = gammaBoxes[0], u.Text10 = gammaBoxes[1], u.Text11 = gammaBoxes[2];
    u.Label61 = reactanceLabel(f, gammaFrame, "Label61", 0);
    u.Label60 = reactanceLabel(f, gammaFrame, "Label60", 1);
    // The Γ panel has no Q input; its computed QΓ is shown where a third reactance would go.
    rf::Label *qCaption = f.label(QStringLiteral("Label42"), px(150), px(23 + 26 * 2), px(40), px(17),
                                  QStringLiteral("QΓ ="), gammaFrame);
    qCaption->setTransparent(true);
    u.Label43 = tank_network::resultLabel(f, QStringLiteral("Label43"), 192, 23 + 26 * 2, 80, gammaFrame);
    std::tie(u.Command6, u.Command7) = buttons(2, "Command6", "Command7", [this] { Command6_Click(); },
                                               [this] { Command7_Click(); });

    u.Text2->widget()->setToolTip(QStringLiteral("Δωστε R1<R2"));
    u.Text3->widget()->setToolTip(QStringLiteral("Δωστε R2>R1"));
    u.Text4->widget()->setToolTip(QStringLiteral("Δωστε Q >0"));

    // The note fills the space under the panels: top 586 and height 708 − 420 − 160 − 12 = 116.
    u.Text12 = f.multiLineText(QStringLiteral("Text12"), px(8), px(kPanelTop + kPanelHeight + 6), px(984),
                               px(kClientHeight - kPanelTop - kPanelHeight - 12), note());

    // ---- the coil links: picture, value label and menu item -------------------------------------------
    const std::array<std::pair<const char *, rf::Label *>, 8> links = {{
        {"Image2", u.Label20}, {"Image5", u.Label21}, {"Image6", u.Label24}, {"Image12", u.Label25},
        {"Image16", u.Label26}, {"Image21", u.Label30}, {"Image27", u.Label32}, {"Image28", u.Label34},
    }};
    std::array<rf::Image *, 8> pictures{};
    for (int n = 1; n <= 8; ++n) {
        // The pictures are found by the names Sketcher gave them, so this must follow the
        // drawings.
        rf::Image *picture = f.find<rf::Image>(QString::fromUtf8(links[n - 1].first));
        rf::Label *label = links[n - 1].second;
        pictures[n - 1] = picture;
        // n is captured by value, so each link keeps its own coil number.
        tank_network::connectCoilLink([this, n] { coilLink(n); }, {picture, label}, coilItems[n - 1]);
        tank_network::markCoil(picture, kCoilTip, picture->name != QStringLiteral("Image12"));
        tank_network::markCoil(label, kCoilTip, label != u.Label30);
    }
    u.Image2 = pictures[0], u.Image5 = pictures[1], u.Image6 = pictures[2], u.Image12 = pictures[3];
    u.Image16 = pictures[4], u.Image21 = pictures[5], u.Image27 = pictures[6], u.Image28 = pictures[7];
}

void Form518::Form_Load()
{
    Ui &u = ui_;
    // Each panel's example passes its own checks: Γ from 1500 to 50 Ω, T from 10 to 50 Ω with QT =
    // 10, and Π from 100 to 1000 Ω with Q = 15.
    u.Text9->setText(QStringLiteral("3.77"));
    u.Text10->setText(QStringLiteral("1500"));
    u.Text11->setText(QStringLiteral("50"));
    u.Text5->setText(QStringLiteral("3.77"));
    u.Text6->setText(QStringLiteral("10"));
    u.Text7->setText(QStringLiteral("50"));
    u.Text8->setText(QStringLiteral("10"));
    u.Text1->setText(QStringLiteral("3.77"));
    u.Text2->setText(QStringLiteral("100"));
    u.Text3->setText(QStringLiteral("1000"));
    u.Text4->setText(QStringLiteral("15"));
}

void Form518::Form_Activate()
{
    // Each activation recomputes all three panels from the current boxes. A panel whose inputs
    // fail shows its message and keeps its labels.
    ui_.Command1->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
    ui_.Command4->click();
    ui_.Command6->click();
}

void Form518::Command1_Click()
{
    using namespace form518;
    Ui &u = ui_;
    // Π uses the common Q message and tests its middle resistance with piReachable.
    const auto in = checkedInputs({u.Text1, u.Text2, u.Text3, u.Text4}, tank_network::kQMessage, kPiLimitMessage,
                                  piReachable);
    if (!in)
        return;
    const PiNetwork n = piNetwork(in->f, in->R1, in->R2, in->Q);
    writeResults({
        {u.Label64, n.Xp2, "####0.00 Ω = Xp2"},
        {u.Label62, n.Xp1, "####0.00 Ω = Xp1"},
        {u.Label63, n.Xs, "####0.00 Ω = Xs"},
        {u.Label29, n.C6, kPicoFarads},
        {u.Label30, n.L6, kMicroHenries},
        {u.Label31, n.C7, kPicoFarads},
        {u.Label32, n.L7, kMicroHenries},
        {u.Label33, n.C8, kPicoFarads},
        {u.Label34, n.L8, kMicroHenries},
    });
    // The Π coils fill slots 5 to 7 of L_, which are coils L6 to L8.
    L_[5] = n.L6, L_[6] = n.L7, L_[7] = n.L8;
}

void Form518::Command4_Click()
{
    using namespace form518;
    Ui &u = ui_;
    const auto in = checkedInputs({u.Text5, u.Text6, u.Text7, u.Text8}, QStringLiteral("Δωστε QT>0  "),
                                  kTLimitMessage, tReachable);
    if (!in)
        return;
    const TNetwork n = tNetwork(in->f, in->R1, in->R2, in->Q);
    writeResults({
        {u.Label57, n.Xs1t, "####0.00 Ω = Xs1t"},
        {u.Label58, n.Xs2t, "####0.00 Ω = Xs2t"},
        {u.Label59, n.Xpt, "####0.00 Ω = Xpt"},
        {u.Label23, n.C3, kPicoFarads},
        {u.Label24, n.L3, kMicroHenries},
        {u.Label25, n.L4, kMicroHenries},
        {u.Label26, n.L5, kMicroHenries},
        {u.Label27, n.C4, kPicoFarads},
        {u.Label28, n.C5, kPicoFarads},
    });
    // The T coils fill slots 2 to 4 of L_, which are coils L3 to L5.
    L_[2] = n.L3, L_[3] = n.L4, L_[4] = n.L5;
}

void Form518::Command6_Click()
{
    using namespace form518;
    Ui &u = ui_;
    const double f = rf::val(u.Text9->text()), R1 = rf::val(u.Text10->text()), R2 = rf::val(u.Text11->text());
    // The Γ panel does its own checks with no reachability test. The R1 > R2 test keeps
    // gammaNetwork's square root real and its Q above zero.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα fΓ > 0 ")) || !rf::inputOk(R1 > 0, kR1Message) ||
        !rf::inputOk(R2 > 0, kR2Message) ||
        !rf::inputOk(R1 > R2, QStringLiteral(" Δωστε  R1 > R2  και R1,R2 >= 100 Ω ")))
        return;
    const GammaNetwork n = gammaNetwork(f, R1, R2);
    writeResults({
        {u.Label61, n.Xp, "####0.00 Ω = Xp"},
        {u.Label60, n.Xs, "####0.00 Ω = Xs"},
        {u.Label43, n.Q, "####0.00"},
        {u.Label19, n.C1, kPicoFarads},
        {u.Label20, n.L1, kMicroHenries},
        {u.Label22, n.C2, kPicoFarads},
        {u.Label21, n.L2, kMicroHenries},
    });
    // The Γ coils fill slots 0 and 1 of L_, which are coils L1 and L2.
    L_[0] = n.L1, L_[1] = n.L2;
}

void Form518::Command2_Click()
{
    Ui &u = ui_;
    // Only the Π element labels are emptied; the reactance labels and the stored coils stay.
    tank_network::clearLabels({u.Label29, u.Label30, u.Label31, u.Label32, u.Label33, u.Label34});
}

void Form518::Command5_Click()
{
    Ui &u = ui_;
    tank_network::clearLabels({u.Label23, u.Label24, u.Label25, u.Label26, u.Label27, u.Label28});
}

void Form518::Command7_Click()
{
    Ui &u = ui_;
    // Here the QΓ label is emptied with the elements, but the Xp and Xs labels stay.
    tank_network::clearLabels({u.Label19, u.Label20, u.Label21, u.Label22, u.Label43});
}

// n runs from 1 to 8 as bound in build, so slot n−1 is coil Ln. A coil not yet computed is handed
// on as 0.
void Form518::coilLink(int n) { tank_network::handCoil(L_[n - 1]); }

RF_REGISTER_PAGE(Form518);
