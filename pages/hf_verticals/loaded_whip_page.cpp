/*
 * Builds the screen parts that the two whip pages share and turns a base match into part values.
 * `whip` draws the mast and calls `baseBox` for the box under it, and `whipWithResults` wraps both
 * and adds the result frames. `takeQChoice`, `takeMatchingChoice`, `resultButtons` and
 * `whipWithResults` store control pointers into a `CommonUi`. All four must run before
 * `connectCommon`, which dereferences those pointers to attach the page's handlers. At run time
 * `matchBase` and `matchedParts` take the page's inputs through `loaded_vertical::baseMatching`,
 * and `showMatching` picks which shunt element and result frame are visible.
 */
#include "pages/hf_verticals/loaded_whip_page.h"

#include "app/input_check.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/vertical_messages.h"

namespace loaded_whip {

namespace {
// A frame's border runs below its caption line.
constexpr double kBoxBorderTop = 270;
} // namespace

QChoice qChoice(rf::Form &f, const QString &frameName, double left, double top, double width)
{
    QChoice q{};
    // The frame is created first because all three presets and the Q box are placed inside it by
    // passing `q.frame` as their container, so their coordinates are relative to the frame.
    q.frame = f.frame(frameName, left, top, width, kQChoiceHeight, QStringLiteral("Q πηνιων"));
    q.Text7 = f.textBox(QStringLiteral("Text7"), 120, 270, 1680, 300, QStringLiteral("Text7"), q.frame);
    q.Option4 = f.option(QStringLiteral("Option4"), 1920, 240, 1500, 285, QStringLiteral("Χαμηλο"), false, q.frame);
    q.Option5 = f.option(QStringLiteral("Option5"), 1920, 540, 1500, 285, QStringLiteral("Υψηλο"), false, q.frame);
    q.Option6 = f.option(QStringLiteral("Option6"), 1920, 840, 1500, 285, QStringLiteral("Αλλο"), false, q.frame);
    return q;
}

MatchingChoice matchingChoice(rf::Form &f, const QString &frameName, double left, double top, double width)
{
    MatchingChoice m{};
    m.frame = f.frame(frameName, left, top, width, kMatchingChoiceHeight, QStringLiteral("Προσαρμογη με"));
    // Each option is 240 narrower than the frame, leaving 120 on each side, and the options step
    // down by 285, which is one option height.
    m.Option1 = f.option(QStringLiteral("Option1"), 120, 240, width - 240, 285, QStringLiteral("Πηνιο"), false, m.frame);
    m.Option2 = f.option(QStringLiteral("Option2"), 120, 525, width - 240, 285, QStringLiteral("Πυκνωτη"), false, m.frame);
    m.Option3 = f.option(QStringLiteral("Option3"), 120, 810, width - 240, 285, QStringLiteral("Τuner στην βαση"), false,
                         m.frame);
    return m;
}

BaseBox baseBox(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, double centreX, double top)
{
    BaseBox b{};
    b.Frame2 = f.frame(QStringLiteral("Frame2"), centreX - kBaseBoxWidth / 2, top, kBaseBoxWidth, kBaseBoxHeight,
                       QStringLiteral("  Tuner"));
    // The shunt element runs from the base terminal at the top of the box to
    // the ground terminal at its bottom; capacitor and coil share the place.
    const double left = (kBaseBoxWidth - 360) / 2, elementTop = kBoxBorderTop,
                 height = kBaseBoxHeight - kBoxBorderTop - 30;
    b.Image2 = f.image(QStringLiteral("Image2"), left, elementTop, 360, height, pageName + QStringLiteral("_Image2.svg"),
                       b.Frame2);
    // `Image3` is stacked exactly on `Image2`, so `showMatching` must keep at most one of them
    // visible.
    b.Image3 = f.image(QStringLiteral("Image3"), left, elementTop, 360, height, pageName + QStringLiteral("_Image3.svg"),
                       b.Frame2);

    // Ground: a lead from the box, then six lines, each shorter than the one
    // above it.
    const double bottom = top + kBaseBoxHeight;
    draw.line(centreX, bottom, centreX, bottom + 300, Qt::black, 2);
    // For i = 0 to 5 the half-width goes 600, 500 … 100 and y steps down by 90 from 300 below the
    // box. The six lines are therefore 1200 to 200 wide.
    for (int i = 0; i < 6; ++i) {
        const double half = 600 - 100 * i, y = bottom + 300 + 90 * i;
        draw.line(centreX - half, y, centreX + half, y, Qt::black, 2);
    }
    return b;
}

Whip whip(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, double x, double tipY, double coilTop,
          double baseY)
{
    Whip w{};
    const double coilBottom = coilTop + kCoilHeight;
    // When the coil sits at the tip (`coilTop` ≤ `tipY`) no upper mast segment is drawn.
    if (coilTop > tipY)
        draw.line(x, tipY, x, coilTop, Qt::black, 3);
    w.Image1 = f.image(QStringLiteral("Image1"), x - kCoilWidth / 2, coilTop, kCoilWidth, kCoilHeight,
                       pageName + QStringLiteral("_Image1.svg"));
    // The base terminal: the feed leaves it to the side, a lead goes down
    // into the box past its caption.
    draw.line(x, coilBottom, x, baseY, Qt::black, 4);
    // The feed line goes 1680 to the right of the mast at base height. The second line goes down
    // by `kBoxBorderTop` to reach the box's border under its caption.
    draw.line(x, baseY, x + 1680, baseY, Qt::black, 2);
    draw.line(x, baseY, x, baseY + kBoxBorderTop, Qt::black, 2);
    w.box = baseBox(f, draw, pageName, x, baseY);
    return w;
}

void showMatching(Matching m, const BaseBox &box, rf::Frame *coilFrame, rf::Frame *capacitorFrame)
{
    // For `Matching::Tuner` all four comparisons are false, so both shunt pictures and both result
    // frames are hidden.
    box.Image3->setVisible(m == Matching::Coil);
    box.Image2->setVisible(m == Matching::Capacitor);
    capacitorFrame->setVisible(m == Matching::Capacitor);
    coilFrame->setVisible(m == Matching::Coil);
}

std::optional<loaded_vertical::BaseMatching> matchBase(loaded_vertical::BaseMatch kind, double Rs, double X, double Q,
                                                       double Z0)
{
    std::optional<loaded_vertical::BaseMatching> m = loaded_vertical::baseMatching(kind, Rs, X, Q, Z0);
    // A missing match is reported to the user here, so callers only need to stop on `nullopt`
    // without showing anything further.
    if (!m)
        rf::inputMessage(matchingFailedMessage());
    return m;
}

std::optional<MatchedParts> matchedParts(loaded_vertical::BaseMatch kind, double Rs, double X, double Q, double Z0,
                                         double f, double pi, double share)
{
    namespace lv = loaded_vertical;
    const std::optional<lv::BaseMatching> m = matchBase(kind, Rs, X, Q, Z0);
    if (!m)
        return std::nullopt;
    MatchedParts parts;
    // `pi` comes from the caller rather than `kPi`, so each page keeps its own constant. Reactance
    // in Ω divided by ω in MHz·rad gives µH directly. For example, x = 300 Ω, share 1 and f = 7
    // MHz give ω ≈ 43.98 and L ≈ 6.82 µH.
    parts.omega = 2 * pi * f;
    // Dividing by `share` first turns the reactance the base sees back into the whole coil's
    // reactance. A zero `share` or ω raises `rf::ArithmeticFault`.
    parts.loadingCoil = lv::ratio(lv::ratio(m->x, share), parts.omega);
    parts.inputResistance = m->R;
    parts.shuntReactance = m->Xshunt;
    return parts;
}

double MatchedParts::shuntCoil() const { return loaded_vertical::ratio(shuntReactance, omega); }
// Gives C = 1e6/(ω·X) in pF. For example, X = 100 Ω at 7 MHz gives 1e6/4398 ≈ 227 pF. A zero
// reactance or zero ω faults inside `ratio`.
double MatchedParts::shuntCapacitor() const { return loaded_vertical::ratio(1e6, omega * shuntReactance); }

void matchingCoilMenu(const rf::OptionButton *coilMatching, const std::function<void()> &handOver)
{
    // `handOver` runs only when the coil-matching option is selected. Otherwise the message is
    // shown and nothing else happens.
    if (!coilMatching->value()) {
        rf::inputMessage(vertical_messages::noMatchingCoil());
        return;
    }
    handOver();
}

QString qMessage() { return QStringLiteral(" Δωστε Q πηνιων > 0  πχ (150 εως 500)"); }
QString matchingFailedMessage()
{
    return QStringLiteral(" Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε.Δοκιμαστε να "
                          "αυξησετε το Q ,ή να ελατtωσετε την αντισταση προσγειωσης Rg");
}

void setUpWindow(rf::Form &f, const QString &caption)
{
    f.setCaption(caption);
    f.setClientSize(layout::kClientWidth, layout::kClientHeight);
    f.setBackColor(QColor(0xE8, 0xF4, 0xFF));
}

void coilMenu(rf::Form &f, const CoilItem &loading, const CoilItem &matching)
{
    rf::MenuItem *coils = f.menu(QStringLiteral("mnuPiniaItem"), QStringLiteral("Υπολογισμος πηνιων"));
    // The separator item uses the caption "-" and gets no click handler.
    coils->add(loading.name, loading.caption)->Click = loading.click;
    coils->add(QStringLiteral("mnuTipota2Item"), QStringLiteral("-"));
    coils->add(matching.name, matching.caption)->Click = matching.click;
}

void takeQChoice(CommonUi &u, const QChoice &q)
{
    u.Text7 = q.Text7;
    u.Option4 = q.Option4;
    u.Option5 = q.Option5;
    u.Option6 = q.Option6;
}

void takeMatchingChoice(CommonUi &u, const MatchingChoice &m)
{
    u.Option1 = m.Option1;
    u.Option2 = m.Option2;
    u.Option3 = m.Option3;
}

void resultButtons(rf::Form &f, CommonUi &u, double top)
{
    using namespace layout;
    u.Command1 = f.button(QStringLiteral("Command1"), kInputsLeft, top, 1740, 480, QStringLiteral("Υπολογισμος"));
    u.Command2 = f.button(QStringLiteral("Command2"), kInputsLeft + 1860, top, 1740, 480, QStringLiteral("Καθαρισμος"));
}

void whipWithResults(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, CommonUi &u, double coilTop,
                     const QString &coilFrame)
{
    using namespace layout;
    const Whip w = whip(f, draw, pageName, kWhipX, kTipY, coilTop, kBaseY);
    u.Image1 = w.Image1;
    u.Frame2 = w.box.Frame2;
    u.Image2 = w.box.Image2;
    u.Image3 = w.box.Image3;
    // The arrow's y is `coilTop` + 420, which is half of `kCoilHeight` (840), so it points at the
    // coil's middle. It ends 30 short of the coil's left edge.
    draw.arrow(kBesideLeft + kBesideWidth, coilTop + 420, kWhipX - kCoilWidth / 2 - 30, coilTop + 420);

    u.Label1 = framed_fields::resultBox(f, coilFrame, QStringLiteral("Αυτεπαγωγη πηνιου φορτισης L ="),
                                       QStringLiteral("Label1"), kBesideLeft, coilTop + 90, kBesideWidth)
                   .label;
    // The coil and capacitor results are placed at the same spot, so `showMatching` must show only
    // one of them.
    const framed_fields::Result coil = framed_fields::resultBox(
        f, QStringLiteral("Frame15"), QStringLiteral("Πηνιο προσαρμογης Lπ ="), QStringLiteral("Label3"), kMatchingLeft,
        kMatchingTop, kMatchingWidth);
    const framed_fields::Result capacitor = framed_fields::resultBox(
        f, QStringLiteral("Frame14"), QStringLiteral("Πυκνωτης προσαρμογης C ="), QStringLiteral("Label7"),
        kMatchingLeft, kMatchingTop, kMatchingWidth);
    u.Frame15 = coil.frame;
    u.Label3 = coil.label;
    u.Frame14 = capacitor.frame;
    u.Label7 = capacitor.label;
}

void connectCommon(CommonUi &u, const CommonHandlers &h)
{
    // These four controls are the picture and the result label of each of the two coils. Each pair
    // is wired to the same hand-off below.
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Label1, u.Label3, u.Image1, u.Image3})
        hf_verticals::markCoilLink(c);
    u.Command1->Click = h.results;
    u.Command2->Click = h.clear;
    u.Option1->Click = h.coilMatching;
    u.Option2->Click = h.capacitorMatching;
    u.Option3->Click = h.tuner;
    u.Image1->Click = h.loadingCoil;
    u.Label1->Click = h.loadingCoil;
    u.Image3->Click = h.matchingCoil;
    u.Label3->Click = h.matchingCoil;
}

} // namespace loaded_whip
