#include "pages/dipoles/Form3105.h"

#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "pages/dipoles/wire_dipole_calc.h"
#include "platform/numbers.h"

#include <cmath>
#include <vector>

namespace {
using dipoles::kDimension;
const QColor kLeader(0x00, 0x60, 0xC0);
const QColor kFeed(0x00, 0x80, 0x00);

// A computed value on the drawing, its name as design text.
rf::Label *valueLabel(rf::Form &form, const char *name, double l, double t, double w,
                      const QColor &colour = kDimension, QWidget *in = nullptr)
{
    return dipoles::boldLabel(form, QString::fromUtf8(name), l, t, w, 255, QString::fromUtf8(name), colour, in);
}

// A wire drawn through its corner points.
void polyline(dipoles::Sketch &s, const std::vector<QPointF> &p)
{
    for (std::size_t i = 1; i < p.size(); ++i)
        s.line(p[i - 1].x(), p[i - 1].y(), p[i].x(), p[i].y(), Qt::black, 2);
}

// Mirror image of a right leg about the centre line x = cx.
std::vector<QPointF> mirrored(const std::vector<QPointF> &p, double cx)
{
    std::vector<QPointF> m;
    for (const QPointF &q : p)
        m.emplace_back(2 * cx - q.x(), q.y());
    return m;
}

// Both legs drawn to scale share these: the feed gap at the centre and the
// horizontal extent of each leg.
constexpr double kCentre = 7620, kGap = 120, kLeg = 6000;
constexpr double kInnerR = kCentre + kGap, kInnerL = kCentre - kGap;
constexpr double kTipR = kInnerR + kLeg, kTipL = kInnerL - kLeg;

// The overall span and the span of each leg dimensioned above a drawing,
// from `top` down; the extension lines reach from the tips down to
// `tipsEnd` and from the feed point down to `innerEnd`.
struct Spans {
    rf::Label *overall, *left, *right;
};
Spans spans(rf::Form &form, dipoles::Sketch &s, double top, double tipsEnd, double innerEnd, const char *overallName,
            const char *leftName, const char *rightName)
{
    s.extension(kTipL, top, kTipL, tipsEnd, kDimension);
    s.extension(kTipR, top, kTipR, tipsEnd, kDimension);
    s.extension(kInnerL, top + 360, kInnerL, innerEnd, kDimension);
    s.extension(kInnerR, top + 360, kInnerR, innerEnd, kDimension);
    s.dimH(kTipL, kTipR, top + 60, kDimension);
    Spans l{};
    l.overall = valueLabel(form, overallName, kCentre - 900, top - 240, 1800);
    s.dimH(kTipL, kInnerL, top + 435, kDimension);
    s.dimH(kInnerR, kTipR, top + 435, kDimension);
    l.left = valueLabel(form, leftName, (kTipL + kInnerL) / 2 - 900, top + 150, 1800);
    l.right = valueLabel(form, rightName, (kInnerR + kTipR) / 2 - 900, top + 150, 1800);
    return l;
}
} // namespace

void Form3105::build(rf::Form &form)
{
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.12  Κοντα διπολα σε πριονωτη μορφη  και μορφη μεανδρου"));
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });

    Ui &u = ui_;
    dipoles::Sketch s(form);

    // ---- frequency, wavelength and buttons ----------------------------------------------
    static_cast<dipoles::FrequencyPanel &>(u) = dipoles::frequencyPanel(
        form, QStringLiteral("Label23"), u.Label23, QStringLiteral("Label22"), u.Label22, QStringLiteral("Label22"));

    // ---- α) zig-zag dipole ---------------------------------------------------------------------
    // Each leg: a half segment up from the feed, five whole segments between
    // the two parallel lines, a half segment back to the centre line at the
    // tip; a segment spans kLeg / 6, so the tooth height is drawn to the
    // true proportion h / (leg span / 6) = 0.438178046 / 0.38.
    u.Label7 = form.label(QStringLiteral("Label7"), 4200, 300, 2160, 300, QStringLiteral("α) Πριονωτη"));
    u.Label7->setFontBold(true);
    u.Label7->setFontSize(10);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 6600, 120, 3600, 780, QStringLiteral("Mηκος αγωγου καθε σκελους=0.29λ"));
    u.Label11 = valueLabel(form, "Label11", 120, 360, 3360, kDimension, u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 10440, 120, 2700, 780, QStringLiteral("Στασιμα σε γραμμη 50Ω"));
    u.Label20 = valueLabel(form, "Label20", 120, 360, 2460, kFeed, u.Frame3);

    const double unit = kLeg / 6;
    const double zTop = 3300, zH = unit * 0.438178046 / 0.38, zBottom = zTop + zH, zMid = zTop + zH / 2;
    std::vector<QPointF> zig{{kInnerR, zMid}, {kInnerR + unit / 2, zTop}};
    for (int k = 1; k <= 5; ++k)
        zig.emplace_back(kInnerR + unit / 2 + k * unit, k % 2 ? zBottom : zTop);
    zig.emplace_back(kTipR, zMid);
    polyline(s, zig);
    polyline(s, mirrored(zig, kCentre));

    // Overall span and leg spans above the drawing.
    const Spans zigSpans = spans(form, s, 2640, zMid, zMid, "Label3", "Label5", "Label4");
    u.Label3 = zigSpans.overall;
    u.Label5 = zigSpans.left;
    u.Label4 = zigSpans.right;

    // Height, peak to valley, at the left end.
    const QPointF leftPeak = mirrored(zig, kCentre)[6], leftValley = mirrored(zig, kCentre)[5];
    s.extension(1140, zTop, leftPeak.x(), zTop, kDimension);
    s.extension(1140, zBottom, leftValley.x(), zBottom, kDimension);
    s.dimV(1260, zTop, zBottom, kDimension);
    u.Label6 = valueLabel(form, "Label6", 60, zMid - 128, 1140);
    u.Label6->setAlignment(rf::Label::RightJustify);

    // One segment: leaders from below to two segments of the left leg.
    const std::vector<QPointF> left = mirrored(zig, kCentre);
    const double segLabelX = (left[2].x() + left[4].x()) / 2;
    u.Label1 = valueLabel(form, "Label1", segLabelX - 700, 4900, 1400, kLeader);
    for (int k : {2, 3}) {
        const QPointF m = (left[k] + left[k + 1]) / 2;
        const double fromX = segLabelX + (m.x() - segLabelX) * 0.4;
        s.line(fromX, 4890, m.x(), m.y() + 30, kLeader);
        s.head(m.x(), m.y() + 30, m.x() - fromX, m.y() + 30 - 4890, kLeader);
    }
    // The tooth angle, inside the tooth under the outer peak of the left leg.
    u.Label24 = form.label(QStringLiteral("Label24"), left[5].x() - 500, zTop + 650, 1000, 255,
                           QStringLiteral("82 μοιρες"));
    u.Label24->setAlignment(rf::Label::Center);

    // One segment of the right leg dimensioned along itself, on the outside
    // of the tooth.
    {
        const QPointF a = zig[3], b = zig[4];   // from a peak down to a valley
        const double dx = b.x() - a.x(), dy = b.y() - a.y(), n = std::hypot(dx, dy);
        const double ox = dy / n * 220, oy = -dx / n * 220;   // up and to the right
        s.extension(a.x(), a.y(), a.x() + ox * 1.2, a.y() + oy * 1.2, kDimension);
        s.extension(b.x(), b.y(), b.x() + ox * 1.2, b.y() + oy * 1.2, kDimension);
        s.line(a.x() + ox, a.y() + oy, b.x() + ox, b.y() + oy, kDimension);
        s.head(a.x() + ox, a.y() + oy, -dx, -dy, kDimension);
        s.head(b.x() + ox, b.y() + oy, dx, dy, kDimension);
        u.Label2 = valueLabel(form, "Label2", a.x() + dx / 2 + 340, zTop + 60, 1100);
        u.Label2->setAlignment(rf::Label::LeftJustify);
    }

    // The two half segments of the right leg: one leader below the drawing
    // that rises to each of them.
    {
        const double y = 5250;
        const QPointF feedHalf = zig[0] * 0.3 + zig[1] * 0.7, tipHalf = zig[6] * 0.25 + zig[7] * 0.75;
        s.line(feedHalf.x(), y, tipHalf.x(), y, kLeader);
        s.line(feedHalf.x(), y, feedHalf.x(), feedHalf.y() + 30, kLeader);
        s.head(feedHalf.x(), feedHalf.y() + 30, 0, -1, kLeader);
        s.line(tipHalf.x(), y, tipHalf.x(), tipHalf.y() + 30, kLeader);
        s.head(tipHalf.x(), tipHalf.y() + 30, 0, -1, kLeader);
        u.Label10 = valueLabel(form, "Label10", (feedHalf.x() + tipHalf.x()) / 2 - 700, y + 45, 1400, kLeader);
    }

    // The feed point.
    s.line(kInnerL, zMid, kInnerL, zBottom, kFeed, 2);
    s.line(kInnerR, zMid, kInnerR, zBottom, kFeed, 2);
    u.Label8 = valueLabel(form, "Label8", kCentre - 360, zBottom + 60, 720, kFeed);

    // ---- β) meander dipole --------------------------------------------------------------------
    // Each leg: a half step up from the feed, then twelve runs of N along the
    // leg alternating with steps of N, and a half step back to the centre
    // line at the tip: 24·N of wire over 12·N of span.
    u.Label13 = form.label(QStringLiteral("Label13"), 4200, 5700, 2160, 300, QStringLiteral("β) Μεανδρος"));
    u.Label13->setFontBold(true);
    u.Label13->setFontSize(10);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 6600, 5520, 3600, 780, QStringLiteral("Μηκος αγωγου καθε σκελους=0.35λ"));
    u.Label18 = valueLabel(form, "Label18", 120, 360, 3360, kDimension, u.Frame4);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 10440, 5520, 2700, 780, QStringLiteral("Στασιμα σε γραμμη 50Ω"));
    u.Label21 = valueLabel(form, "Label21", 120, 360, 2460, kFeed, u.Frame5);

    const double n = kLeg / 12;
    const double mTop = 7620, mBottom = mTop + n, mMid = mTop + n / 2;
    std::vector<QPointF> meander{{kInnerR, mMid}, {kInnerR, mTop}};
    for (int k = 1; k <= 12; ++k) {
        const double y = k % 2 ? mTop : mBottom;
        meander.emplace_back(kInnerR + k * n, y);
        if (k < 12)
            meander.emplace_back(kInnerR + k * n, k % 2 ? mBottom : mTop);
    }
    meander.emplace_back(kTipR, mMid);
    polyline(s, meander);
    polyline(s, mirrored(meander, kCentre));

    const Spans meanderSpans = spans(form, s, 6660, mMid, mTop, "Label17", "Label16", "Label15");
    u.Label17 = meanderSpans.overall;
    u.Label16 = meanderSpans.left;
    u.Label15 = meanderSpans.right;

    // Height N at the left end, width N under one step of the right leg,
    // the half step at the right tip.
    s.extension(1140, mTop, kTipL + n, mTop, kDimension);
    s.extension(1140, mBottom, kTipL, mBottom, kDimension);
    // N is small beside the arrow heads: arrows from outside.
    s.line(1260, mTop - 300, 1260, mBottom + 300, kDimension);
    s.head(1260, mTop, 0, 1, kDimension);
    s.head(1260, mBottom, 0, -1, kDimension);
    u.Label12 = valueLabel(form, "Label12", 60, mMid - 128, 1140);
    u.Label12->setAlignment(rf::Label::RightJustify);

    const double stepL = kInnerR + 3 * n, stepR = kInnerR + 4 * n;   // a run along the bottom line
    s.extension(stepL, mBottom, stepL, mBottom + 330, kDimension);
    s.extension(stepR, mBottom, stepR, mBottom + 330, kDimension);
    s.dimH(stepL, stepR, mBottom + 270, kDimension);
    u.Label14 = valueLabel(form, "Label14", (stepL + stepR) / 2 - 600, mBottom + 360, 1200);

    s.extension(kTipR, mMid, kTipR + 330, mMid, kDimension);
    s.extension(kTipR, mBottom, kTipR + 330, mBottom, kDimension);
    s.line(kTipR + 270, mMid - 300, kTipR + 270, mBottom + 300, kDimension);
    s.head(kTipR + 270, mMid, 0, 1, kDimension);
    s.head(kTipR + 270, mBottom, 0, -1, kDimension);
    u.Label19 = valueLabel(form, "Label19", kTipR + 390, mMid + n / 4 - 128, 1080);
    u.Label19->setAlignment(rf::Label::LeftJustify);

    s.line(kInnerL, mMid, kInnerL, mBottom + 240, kFeed, 2);
    s.line(kInnerR, mMid, kInnerR, mBottom + 240, kFeed, 2);
    u.Label9 = valueLabel(form, "Label9", kCentre - 360, mBottom + 300, 720, kFeed);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form3105::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 3.75);
}

void Form3105::Command1_Click()
{
    Ui &u = ui_;
    if (dipoles::frequencyOk(u.Text1, f)) {   // f is kept even when refused
        const QString m3 = QStringLiteral("####0.000 m");
        const dipoles::ZigZagDipole z = dipoles::zigZagDipole(f);
        Lamda = z.lambda;
        segment = z.segment;
        height = z.height;
        u.Label1->setCaption(rf::fmt(segment, m3));
        u.Label2->setCaption(rf::fmt(segment, m3));
        u.Label3->setCaption(rf::fmt(z.span, m3));
        u.Label4->setCaption(rf::fmt(z.legSpan, m3));
        u.Label5->setCaption(rf::fmt(z.legSpan, m3));
        u.Label6->setCaption(rf::fmt(height, m3));
        u.Label10->setCaption(rf::fmt(z.halfSegment, m3));
        u.Label11->setCaption(rf::fmt(z.legWire, m3));
        u.Label8->setCaption(QStringLiteral("46Ω"));
        u.Label20->setCaption(QStringLiteral("1.10/1"));

        const dipoles::MeanderDipole m = dipoles::meanderDipole(f);
        step = m.step;
        u.Label14->setCaption(rf::fmt(step, m3));
        u.Label12->setCaption(rf::fmt(step, m3));
        u.Label19->setCaption(rf::fmt(m.halfStep, m3));
        u.Label18->setCaption(rf::fmt(m.legWire, m3));
        u.Label15->setCaption(rf::fmt(m.legSpan, m3));
        u.Label16->setCaption(rf::fmt(m.legSpan, m3));
        u.Label17->setCaption(rf::fmt(m.span, m3));
        u.Label22->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 m")));
        u.Label9->setCaption(QStringLiteral("43Ω"));
        u.Label21->setCaption(QStringLiteral("1.16/1"));
    }
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// Empties every computed label, the fixed feed-point and SWR texts too.
void Form3105::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label8, u.Label9, u.Label10,
                         u.Label11, u.Label12, u.Label14, u.Label15, u.Label16, u.Label17, u.Label18, u.Label19,
                         u.Label20, u.Label21, u.Label22})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form3105);
