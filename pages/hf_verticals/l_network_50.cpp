#include "pages/hf_verticals/l_network_50.h"

#include "platform/numbers.h"

#include <cmath>

namespace hf_verticals {

LNetworkRange lNetworkRange(double Rin)
{
    if (Rin <= 49.5)
        return LNetworkRange::Below50;
    if (Rin >= 50.5)
        return LNetworkRange::Above50;
    return LNetworkRange::Matched;
}

LNetwork lNetworkTo50(double Rin, double f)
{
    // The series arm brings the smaller resistance up (or the shunt arm the
    // larger one down) so that the parallel equivalent is 50 Ω:
    //   R < 50: Xse = √(R·(50 − R)), Xsh = 50·R/Xse
    //   R > 50: Xse = √(50·(R − 50)), Xsh = 50·R/Xse
    LNetwork n;
    n.Xse = lNetworkRange(Rin) == LNetworkRange::Below50 ? std::sqrt(50 * Rin - Rin * Rin)
                                                         : std::sqrt(50 * Rin - 50.0 * 50.0);
    n.Xsh = 50 * Rin / n.Xse;
    n.Lse = 0.159 * n.Xse / f;
    n.Csh = 159000 / f / n.Xsh;
    n.Lsh = 0.159 * n.Xsh / f;
    n.Cse = 159000 / f / n.Xse;
    return n;
}

namespace {

// Positions inside a frame are planned in pixels.
using rf::px;

const QString kInductance = QStringLiteral("####0.00 μH");
const QString kCapacitance = QStringLiteral("####0.00 pF");

// The element pictures: every one carries the feed wire straight across at
// the same height, so that they join whatever their order in a frame.
const QString kSeriesCoil = QStringLiteral("Circuit_SeriesCoil.svg");
const QString kSeriesCapacitor = QStringLiteral("Circuit_SeriesCapacitor.svg");
const QString kShuntCoil = QStringLiteral("Circuit_ShuntCoil.svg");
const QString kShuntCapacitor = QStringLiteral("Circuit_ShuntCapacitor.svg");

rf::Label *valueLabel(rf::Form &form, const char *name, double l, double t, double w, rf::Frame *in)
{
    rf::Label *label = form.label(QString::fromUtf8(name), l, t, w, px(17), QString::fromUtf8(name), in);
    label->setFontBold(true);
    label->setForeColor(rf::bgr(0x800000));
    return label;
}

} // namespace

void LNetworkFrames::build(rf::Form &form, double left, double top)
{
    const auto frame = [&](const char *name, const char *caption) {
        rf::Frame *f = form.frame(QString::fromUtf8(name), left, top, kWidth, kHeight, QString::fromUtf8(caption));
        f->setVisibleFlag(false);
        return f;
    };
    // Series pictures are 110 × 30 px, shunt pictures 120 × 84 px, the wire
    // 15 px below their tops (kWireY from the frame's top).
    const double picTop = kWireY - px(15);
    const auto series = [&](const char *name, const QString &picture, double x, rf::Frame *in) {
        return form.image(QString::fromUtf8(name), px(x), picTop, px(110), px(30), picture, in);
    };
    const auto shunt = [&](const char *name, const QString &picture, double x, rf::Frame *in) {
        return form.image(QString::fromUtf8(name), px(x), picTop, px(120), px(84), picture, in);
    };

    // Below 50 Ω: the series element on the antenna side (left).
    Frame6 = frame("Frame6", "Δικτυωμα προσαρμογης βαθυπερατο");
    Image2 = series("Image2", kSeriesCoil, 6, Frame6);
    Image3 = shunt("Image3", kShuntCapacitor, 116, Frame6);
    Label5 = valueLabel(form, "Label5", px(14), px(62), px(96), Frame6);
    Label6 = valueLabel(form, "Label6", px(166), px(62), px(72), Frame6);

    Frame10 = frame("Frame10", "Δικτυωμα προσαρμογης υψηπερατο");
    Image5 = series("Image5", kSeriesCapacitor, 6, Frame10);
    Image6 = shunt("Image6", kShuntCoil, 116, Frame10);
    Label20 = valueLabel(form, "Label20", px(14), px(62), px(96), Frame10);
    Label21 = valueLabel(form, "Label21", px(166), px(62), px(72), Frame10);

    // Above 50 Ω: the shunt element on the antenna side.
    Frame16 = frame("Frame16", "βαθυπερατο");
    Image8 = series("Image8", kSeriesCoil, 126, Frame16);
    Image9 = shunt("Image9", kShuntCapacitor, 6, Frame16);
    Label26 = valueLabel(form, "Label26", px(56), px(62), px(72), Frame16);
    Label25 = valueLabel(form, "Label25", px(134), px(62), px(96), Frame16);

    Frame17 = frame("Frame17", "υψηπερατο");
    Image10 = series("Image10", kSeriesCapacitor, 126, Frame17);
    Image11 = shunt("Image11", kShuntCoil, 6, Frame17);
    Label28 = valueLabel(form, "Label28", px(56), px(62), px(72), Frame17);
    Label27 = valueLabel(form, "Label27", px(134), px(62), px(96), Frame17);
}

void LNetworkFrames::hideAll()
{
    for (rf::Frame *f : {Frame16, Frame17, Frame6, Frame10})
        f->setVisibleFlag(false);
}

void LNetworkFrames::update(double Rin, double f, bool lowPass, LNetwork &kept)
{
    const LNetworkRange range = lNetworkRange(Rin);
    if (range != LNetworkRange::Matched) {
        kept = lNetworkTo50(Rin, f);
        const bool below = range == LNetworkRange::Below50;
        (below ? Label5 : Label25)->setCaption(rf::fmt(kept.Lse, kInductance));
        (below ? Label6 : Label26)->setCaption(rf::fmt(kept.Csh, kCapacitance));
        (below ? Label21 : Label28)->setCaption(rf::fmt(kept.Lsh, kInductance));
        (below ? Label20 : Label27)->setCaption(rf::fmt(kept.Cse, kCapacitance));
    }
    Frame6->setVisibleFlag(range == LNetworkRange::Below50 && lowPass);
    Frame10->setVisibleFlag(range == LNetworkRange::Below50 && !lowPass);
    Frame16->setVisibleFlag(range == LNetworkRange::Above50 && lowPass);
    Frame17->setVisibleFlag(range == LNetworkRange::Above50 && !lowPass);
}

} // namespace hf_verticals
