#include "pages/hf_verticals/loaded_whip_page.h"

#include "app/input_check.h"

namespace loaded_whip {

namespace {
constexpr double kFrameHeight = 660;
// A frame's border runs below its caption line.
constexpr double kBoxBorderTop = 270;
const QColor kResultBack(0xFF, 0xFF, 0xE0);
const QColor kResultText(0x80, 0, 0);
} // namespace

rf::TextBox *inputBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                      double left, double top, double width)
{
    rf::Frame *frame = f.frame(frameName, left, top, width, kFrameHeight, caption);
    return f.textBox(boxName, 120, 270, 1680, 300, boxName, frame);
}

rf::Label *resultLabel(rf::Form &f, const QString &name, double left, double top, double width, QWidget *in)
{
    rf::Label *l = f.label(name, left, top, width, 300, name, in);
    l->setBorder(true);
    l->setFontBold(true);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(kResultBack);
    l->setForeColor(kResultText);
    return l;
}

Result resultBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                 double left, double top, double width)
{
    rf::Frame *frame = f.frame(frameName, left, top, width, kFrameHeight, caption);
    return {frame, resultLabel(f, labelName, 120, 270, 2040, frame)};
}

QChoice qChoice(rf::Form &f, const QString &frameName, double left, double top, double width)
{
    QChoice q{};
    q.frame = f.frame(frameName, left, top, width, kQChoiceHeight, QStringLiteral("Q πηνιων"));
    q.Text7 = f.textBox(QStringLiteral("Text7"), 120, 270, 1680, 300, QStringLiteral("Text7"), q.frame);
    q.Option4 = f.option(QStringLiteral("Option4"), 1920, 240, 1500, 285, QStringLiteral("Χαμηλο"), false, q.frame);
    q.Option5 = f.option(QStringLiteral("Option5"), 1920, 540, 1500, 285, QStringLiteral("Υψηλο"), false, q.frame);
    q.Option6 = f.option(QStringLiteral("Option6"), 1920, 840, 1500, 285, QStringLiteral("Αλλο"), false, q.frame);
    return q;
}

void presetQ(rf::TextBox *Text7, const QString &value, rf::CommandButton *results)
{
    Text7->setText(value);
    results->click();
}

void otherQ(rf::TextBox *Text7)
{
    Text7->setText(QString());
    Text7->setFocus(Qt::OtherFocusReason);
}

MatchingChoice matchingChoice(rf::Form &f, const QString &frameName, double left, double top, double width)
{
    MatchingChoice m{};
    m.frame = f.frame(frameName, left, top, width, kMatchingChoiceHeight, QStringLiteral("Προσαρμογη με"));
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
    b.Image3 = f.image(QStringLiteral("Image3"), left, elementTop, 360, height, pageName + QStringLiteral("_Image3.svg"),
                       b.Frame2);

    // Ground: a lead from the box, then six lines, each shorter than the one
    // above it.
    const double bottom = top + kBaseBoxHeight;
    draw.line(centreX, bottom, centreX, bottom + 300, Qt::black, 2);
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
    if (coilTop > tipY)
        draw.line(x, tipY, x, coilTop, Qt::black, 3);
    w.Image1 = f.image(QStringLiteral("Image1"), x - kCoilWidth / 2, coilTop, kCoilWidth, kCoilHeight,
                       pageName + QStringLiteral("_Image1.svg"));
    // The base terminal: the feed leaves it to the side, a lead goes down
    // into the box past its caption.
    draw.line(x, coilBottom, x, baseY, Qt::black, 4);
    draw.line(x, baseY, x + 1680, baseY, Qt::black, 2);
    draw.line(x, baseY, x, baseY + kBoxBorderTop, Qt::black, 2);
    w.box = baseBox(f, draw, pageName, x, baseY);
    return w;
}

void showMatching(Matching m, const BaseBox &box, rf::Frame *coilFrame, rf::Frame *capacitorFrame)
{
    box.Image3->setVisible(m == Matching::Coil);
    box.Image2->setVisible(m == Matching::Capacitor);
    capacitorFrame->setVisible(m == Matching::Capacitor);
    coilFrame->setVisible(m == Matching::Coil);
}

std::optional<loaded_vertical::BaseMatching> matchBase(loaded_vertical::BaseMatch kind, double Rs, double X, double Q,
                                                       double Z0)
{
    std::optional<loaded_vertical::BaseMatching> m = loaded_vertical::baseMatching(kind, Rs, X, Q, Z0);
    if (!m)
        rf::inputMessage(matchingFailedMessage());
    return m;
}

void matchingCoilMenu(const rf::OptionButton *coilMatching, const std::function<void()> &handOver)
{
    if (!coilMatching->value()) {
        rf::inputMessage(QStringLiteral(" Δεν υπαρχει πηνιο προσαρμογης "));
        return;
    }
    handOver();
}

QString frequencyMessage() { return QStringLiteral(" Δωστε συχνοτητα f > 0 "); }
QString cableMessage() { return QStringLiteral(" Δωστε κυματικη αντισταση καλωδιου Ζ0 > 0 "); }
QString qMessage() { return QStringLiteral(" Δωστε Q πηνιων > 0  πχ (150 εως 500)"); }
QString groundMessage() { return QStringLiteral(" Δωστε αντισταση γης Rg >= 0 "); }
QString matchingFailedMessage()
{
    return QStringLiteral(" Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε.Δοκιμαστε να "
                          "αυξησετε το Q ,ή να ελατtωσετε την αντισταση προσγειωσης Rg");
}

} // namespace loaded_whip
