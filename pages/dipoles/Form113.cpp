#include "pages/dipoles/Form113.h"

#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

namespace {
using dipoles::kDimension;
const QColor kFeed(0x00, 0x80, 0x00);

// A computed length over a leg, its name as design text.
rf::Label *valueLabel(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    return dipoles::boldLabel(form, QString::fromUtf8(name), l, t, w, 285, QString::fromUtf8(name), kDimension, in);
}

// A fixed text of the drawing (feed-point resistance, SWR).
rf::Label *fixedLabel(rf::Form &form, const char *name, double l, double t, double w, const char *caption,
                      QWidget *in = nullptr)
{
    return dipoles::boldLabel(form, QString::fromUtf8(name), l, t, w, 255, QString::fromUtf8(caption), kFeed, in);
}

// Drawing of the three dipoles: centre line, the feed ovals' half width and
// the leg of the plain dipole; the shortened legs are drawn to their true
// fraction of it.
constexpr double kCentre = 8400, kOval = 550, kFullLeg = 3300, kWireStep = 240;
} // namespace

void Form113::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.11  Κοντα διπολα   ή μονοπολα με γραμμικα πηνια φορτισης "));
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });

    Ui &u = ui_;
    dipoles::Sketch s(form);

    // ---- frequency, buttons, wire spacing and cross-section ---------------------------------
    static_cast<dipoles::FrequencyPanel &>(u) = dipoles::frequencyPanel(form, QStringLiteral("Συχνοτητα (ΜΗΖ)="));
    u.Label5 = form.label(QStringLiteral("Label5"), 120, 2160, 3720, 285, QStringLiteral("Αποσταση αγωγων=λ/100"));
    u.Label5->setFontBold(true);
    u.Label10 = form.label(QStringLiteral("Label10"), 120, 2460, 2400, 345, QStringLiteral("Label10"));
    u.Label10->setBorder(true);
    u.Label10->setFontBold(true);
    u.Label10->setForeColor(kDimension);
    u.Frame11 = form.frame(QStringLiteral("Frame11"), 120, 3060, 3720, 780, QStringLiteral("Διατομη αγωγων="));
    u.Label15 = form.label(QStringLiteral("Label15"), 120, 360, 3480, 285, QStringLiteral(" 1.5 mm^2 ή 2.5 mm^2"),
                           u.Frame11);
    u.Label15->setFontBold(true);

    // ---- the three dipoles, one above the other -----------------------------------------------
    struct Antenna {
        double fraction;   // leg length against the plain dipole's
        int wires;         // parallel wires in each leg
        const char *legCaptionL, *legCaptionR, *feed, *swr;
        const char *frameL, *frameR, *labelL, *labelR, *feedLabel, *swrFrame, *swrLabel;
    };
    const Antenna antennas[] = {
        {1.0, 1, "Hd=", "Hd=", "R=72Ω", "1.44/1", "Frame2", "Frame3", "Label1", "Label2", "Label3", "Frame8", "Label4"},
        {0.7, 2, "H2=(0.66~0.7) Hd", "H2=(0.66~0.7)Hd", "R2=35Ω", "1.43/1", "Frame4", "Frame5", "Label6", "Label7",
         "Label8", "Frame9", "Label9"},
        {0.6, 3, "H3=(0.55~0.60)Hd", "H3=(0.55~0.60)Hd", "R3=26Ω", "2/1", "Frame6", "Frame7", "Label11", "Label12",
         "Label13", "Frame10", "Label14"},
    };
    rf::Frame *legFrames[6] = {};
    rf::Label *legLabels[6] = {};
    rf::Label *feedLabels[3] = {};
    rf::Frame *swrFrames[3] = {};
    rf::Label *swrLabels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const Antenna &a = antennas[i];
        const double top = 240 + i * 3200, dimY = top + 840, wireY = top + 1200;
        const double leg = kFullLeg * a.fraction;
        const double innerL = kCentre - kOval, innerR = kCentre + kOval;
        const double tipL = innerL - leg, tipR = innerR + leg;

        // Leg lengths over each leg.
        for (int side = 0; side < 2; ++side) {
            const double from = side ? innerR : tipL, to = side ? tipR : innerL;
            s.extension(from, dimY - 60, from, wireY - 60, kDimension);
            s.extension(to, dimY - 60, to, wireY - 60, kDimension);
            s.dimH(from, to, dimY, kDimension);
            const double mid = (from + to) / 2;
            rf::Frame *fr = form.frame(QString::fromUtf8(side ? a.frameR : a.frameL), mid - 1200, top, 2400, 720,
                                       QString::fromUtf8(side ? a.legCaptionR : a.legCaptionL));
            legFrames[2 * i + side] = fr;
            legLabels[2 * i + side] = valueLabel(form, side ? a.labelR : a.labelL, 120, 330, 2160, fr);
        }

        // Each leg runs out along the first wire, then back and out again
        // along the others, λ/100 apart; the last wire ends open.
        for (int side = 0; side < 2; ++side) {
            const double sign = side ? 1 : -1;
            const double inner = kCentre + sign * kOval, tip = kCentre + sign * (kOval + leg);
            const double back = kCentre + sign * (kOval + 120);
            for (int w = 0; w < a.wires; ++w) {
                const double y = wireY + w * kWireStep;
                const double from = w == 0 ? inner : (w % 2 ? tip : back);
                const double to = w % 2 ? back : tip;
                s.line(from, y, to, y, Qt::black, 2);
                if (w + 1 < a.wires)
                    s.line(to, y, to, y + kWireStep, Qt::black, 2);
            }
            // Strain insulator and rope at the tip.
            const double ropeY = wireY + (a.wires - 1) * kWireStep / 2;
            s.line(tip, wireY, tip + sign * 180, ropeY, Qt::black);
            if (a.wires > 1)
                s.line(tip, wireY + (a.wires - 1) * kWireStep, tip + sign * 180, ropeY, Qt::black);
            s.insulator(tip + sign * 300, ropeY);
            s.line(tip + sign * 420, ropeY, tip + sign * 660, ropeY, QColor(0x8B, 0x5A, 0x2B), 1, 2);
        }

        // The feed point in its oval, with the feed line below it.
        rf::Shape *oval = s.box(kCentre - kOval, wireY - 210, 2 * kOval, 420, Qt::white);
        oval->setShape(rf::Shape::Oval);
        oval->setBorderColor(kFeed);
        const double feedBottom = wireY + 210 + (a.wires - 1) * kWireStep + 360;
        s.line(kCentre - 45, wireY + 210, kCentre - 45, feedBottom, kFeed, 2);
        s.line(kCentre + 45, wireY + 210, kCentre + 45, feedBottom, kFeed, 2);
        feedLabels[i] = fixedLabel(form, a.feedLabel, kCentre - kOval + 60, wireY - 128, 2 * kOval - 120, a.feed);

        swrFrames[i] = form.frame(QString::fromUtf8(a.swrFrame), 12960, top + 720, 2160, 780,
                                  QStringLiteral("Στασιμα σε γραμμη 50Ω"));
        swrLabels[i] = fixedLabel(form, a.swrLabel, 120, 360, 1920, a.swr, swrFrames[i]);
    }
    u.Frame2 = legFrames[0];
    u.Frame3 = legFrames[1];
    u.Frame4 = legFrames[2];
    u.Frame5 = legFrames[3];
    u.Frame6 = legFrames[4];
    u.Frame7 = legFrames[5];
    u.Label1 = legLabels[0];
    u.Label2 = legLabels[1];
    u.Label6 = legLabels[2];
    u.Label7 = legLabels[3];
    u.Label11 = legLabels[4];
    u.Label12 = legLabels[5];
    u.Label3 = feedLabels[0];
    u.Label8 = feedLabels[1];
    u.Label13 = feedLabels[2];
    u.Frame8 = swrFrames[0];
    u.Frame9 = swrFrames[1];
    u.Frame10 = swrFrames[2];
    u.Label4 = swrLabels[0];
    u.Label9 = swrLabels[1];
    u.Label14 = swrLabels[2];

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form113::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 3.77);
}

void Form113::Command1_Click()
{
    Ui &u = ui_;
    if (!dipoles::frequencyOk(u.Text1, f))   // f is kept even when refused
        return;
    const dipoles::LinearLoadedDipole d = dipoles::linearLoadedDipole(f);
    // A frequency just above 0 can overflow λ while the legs stay finite:
    // stop before anything is kept or shown.
    rf::requireSoundArithmetic();
    Lamda = d.lambda;
    Hd = d.fullLeg;
    H2 = d.twoWireLeg;
    H3 = d.threeWireLeg;
    spacing = Lamda / 100;
    const QString m2 = QStringLiteral("####0.00 m");
    u.Label1->setCaption(rf::fmt(Hd, m2));
    u.Label2->setCaption(rf::fmt(Hd, m2));
    u.Label6->setCaption(rf::fmt(H2, m2));
    u.Label7->setCaption(rf::fmt(H2, m2));
    u.Label11->setCaption(rf::fmt(H3, m2));
    u.Label12->setCaption(rf::fmt(H3, m2));
    u.Label10->setCaption(rf::fmt(spacing, m2));
}

// Empties the computed lengths; the fixed feed-point and SWR texts stay and
// the focus does not move.
void Form113::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label6, u.Label7, u.Label10, u.Label11, u.Label12})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form113);
