/*
 * Builds the controls and drawings that the open-line multiband dipole pages share: the picture
 * window, yellow value labels, the pair of result buttons, the long-wire radiation pictures, the
 * flat top with its open line, balun, coax and tuner, and the line-type frame with its options.
 * Most helpers take pixel positions and pass them through px before they reach the Form or the
 * Sketch. radiationPictures and lineTypeFrame are the exceptions: they take their outer position
 * and size already in form units. lineTypeFrame must run before lineTypeOptions, which fills its
 * options array. The page's velocity factor is shared with the option handlers by reference.
 */
#include "pages/multiband_dipoles/open_line_page.h"

#include "platform/numbers.h"

namespace openline {

using rf::px;

// w and h go to setClientSize without px, so they are in form units, not pixels; the file menu
// comes from the page, not the form.
void pictureWindow(rf::Page &page, rf::Form &f, const QString &caption, double w, double h)
{
    f.setCaption(caption);
    f.setClientSize(w, h);
    f.setBackColor(kWhite);
    page.addFileMenu();
}

// All four geometry values go through px here, and the label starts empty. `in` makes the position
// relative to a parent such as a frame.
rf::Label *valueLabel(rf::Form &f, const char *name, double l, double t, double w, double h, QWidget *in)
{
    rf::Label *r = f.label(QString::fromUtf8(name), px(l), px(t), px(w), px(h), QString(), in);
    r->setAlignment(rf::Label::Center);
    r->setBackColor(kYellow);
    return r;
}

// The second button starts one width plus the gap to the right of the first: with l = 10, w = 100
// and gap = 20 it is at 130 pixels. Both buttons share t and the size.
ResultButtons resultButtons(rf::Form &f, double l, double t, double w, double h, double gap)
{
    ResultButtons r{};
    r.Command1 = f.button(QStringLiteral("Command1"), px(l), px(t), px(w), px(h), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    r.Command1->setBackColor(kYellow);
    r.Command2 = f.button(QStringLiteral("Command2"), px(l + w + gap), px(t), px(w), px(h), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    r.Command2->setBackColor(QColor(0xFF, 0xC0, 0xFF));
    return r;
}

// Each half and each rope stops 8 pixels short of an insulator position, which leaves room for the
// insulator drawn there. For example, with left = 360 and centre = 670 the left half runs from 368
// to 662.
void centreFedWire(dipoles::Sketch &s, double left, double centre, double right, double y, const QColor &colour,
                   int widthPx, double ropeLeft, double ropeRight)
{
    s.line(px(left + 8), px(y), px(centre - 8), px(y), colour, widthPx);
    s.line(px(centre + 8), px(y), px(right - 8), px(y), colour, widthPx);
    s.line(px(ropeLeft), px(y), px(left - 8), px(y), Qt::black, 1, 3);
    s.line(px(right + 8), px(y), px(ropeRight), px(y), Qt::black, 1, 3);
    for (double x : {left, centre, right})
        s.insulator(px(x), px(y));
}

// The heads point outward, (−1, 0) at x1 and (1, 0) at x2, so the arrows face away from each other
// only when x1 < x2.
void dottedDimensionH(dipoles::Sketch &s, double x1, double x2, double y)
{
    s.line(px(x1), px(y), px(x2), px(y), Qt::black, 1, 3);
    s.head(px(x1), px(y), -1, 0, Qt::black);
    s.head(px(x2), px(y), 1, 0, Qt::black);
}

// The same rule applies vertically: the head at y1 points up (0, −1), so y1 should be the upper
// end.
void dottedDimensionV(dipoles::Sketch &s, double x, double y1, double y2)
{
    s.line(px(x), px(y1), px(x), px(y2), Qt::black, 1, 3);
    s.head(px(x), px(y1), 0, -1, Qt::black);
    s.head(px(x), px(y2), 0, 1, Qt::black);
}

// left and top are used unconverted for the title and pictures, while the offsets inside are
// pixels added through px. The labels take the names Label<firstLabel + k> for k = 0 … 3. For
// example, firstLabel = 20 gives Label20 … Label23.
RadiationPictures radiationPictures(rf::Form &f, double left, double top, const QString &titleName, int firstImage,
                                    int firstLabel)
{
    // k gives both the name's offset and, by call order, which caption or patch this is. Every
    // label made here is white.
    auto label = [&](int k, double l, double t, double w, double h, const QString &text) {
        rf::Label *r = f.label(QStringLiteral("Label%1").arg(firstLabel + k), left + px(l), top + px(t), px(w), px(h),
                               text);
        r->setBackColor(kWhite);
        return r;
    };
    RadiationPictures r{};
    r.title = f.label(titleName, left, top, kRadiationWidth, px(42),
                      QStringLiteral("Απολαβη κεραιας σε db,Ως και γωνια σε μοιρες πρωτευοντος λοβου ως προς τον "
                                     "αγωγο της κεραιας"));
    r.title->setWordWrap(true);
    r.title->setAlignment(rf::Label::Center);
    r.title->setBackColor(kWhite);
    // The graph spans 46 to 272 pixels below top and the patterns 274 to 424. 424 is the height
    // that kRadiationHeight holds.
    r.graph = f.image(QStringLiteral("Image%1").arg(firstImage), left, top + px(46), px(310), px(226),
                      QStringLiteral("LongWire_GainAngle.svg"));
    r.patterns = f.image(QStringLiteral("Image%1").arg(firstImage + 1), left, top + px(274), px(310), px(150),
                         QStringLiteral("LongWire_Patterns.svg"));
    // Both captions sit at y = 390, inside the patterns picture (274 … 424).
    r.halfWave = label(0, 60, 390, 36, 17, QStringLiteral("λ/2"));
    r.tenWaves = label(1, 208, 390, 36, 17, QStringLiteral("10λ"));
    for (rf::Label *l : {r.halfWave, r.tenWaves}) {
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
    }
    // Blank patches over the picture's corners.
    r.blank1 = label(2, 0, 394, 40, 30, QString());
    // blank1 reaches from 394 to 424, the bottom edge. blank2 runs from x = 296 to 310, the right
    // edge, starting at the patterns' top.
    r.blank2 = label(3, 296, 274, 14, 30, QString());
    return r;
}

// The wire ends 360 and 980 are each 310 pixels from kCentre = 670, so the drawing is symmetric. P
// is only px, shortened for the many coordinates.
FlatTopDrawing flatTopDrawing(rf::Form &f, dipoles::Sketch &s, const FlatTopTexts &texts, int firstImage)
{
    using namespace flat_top;
    const QColor red(0xFF, 0, 0), dark(0x40, 0x40, 0x40);
    const double xl = 360, xr = 980;
    auto P = [](double v) { return px(v); };

    // Flat top: two wires between three insulators, ropes at the ends.
    centreFedWire(s, xl, kCentre, xr, kWireY, red, 3, 334, 1008);

    // Dimension lines: the whole length, then each half.
    for (double x : {xl, xr})
        s.line(P(x), P(34), P(x), P(kWireY - 8), Qt::black, 1, 3);
    // The centre extension starts at 64, below the whole-length dimension at y = 40, so it meets
    // only the two half dimensions at 70 and does not cross the total line.
    s.line(P(kCentre), P(64), P(kCentre), P(kWireY - 8), Qt::black, 1, 3);
    dottedDimensionH(s, xl, xr, 40);
    dottedDimensionH(s, xl, kCentre, 70);
    dottedDimensionH(s, kCentre, xr, 70);

    FlatTopDrawing d{};
    // The labels are centred on their dimension lines: Label1 is 90 wide at kCentre − 45. The half
    // labels are 80 wide at the midpoints 515 and 825, minus 40.
    d.Label1 = valueLabel(f, "Label1", kCentre - 45, 32, 90, 17);
    d.Label3 = valueLabel(f, "Label3", (xl + kCentre) / 2 - 40, 62, 80, 17);
    d.Label2 = valueLabel(f, "Label2", (kCentre + xr) / 2 - 40, 62, 80, 17);

    // The wire cross-section, pointed at each half.
    d.Label6 = f.label(QStringLiteral("Label6"), P(410), P(118), P(100), P(17), QString::fromUtf8(texts.wireSize));
    d.Label7 = f.label(QStringLiteral("Label7"), P(850), P(118), P(100), P(17), QString::fromUtf8(texts.wireSize));
    for (rf::Label *l : {d.Label6, d.Label7})
        l->setBackColor(kWhite);
    // Each pointer runs from under its label to 3 pixels below the wire. The head's direction (16,
    // −19) is the line's own vector, for example (466 − 450, 99 − 118).
    s.line(P(450), P(118), P(466), P(kWireY + 3));
    s.head(P(466), P(kWireY + 3), 16, -19, Qt::black);
    s.line(P(890), P(118), P(906), P(kWireY + 3));
    s.head(P(906), P(kWireY + 3), 16, -19, Qt::black);

    // The open line with five spreaders and its dotted dimension line.
    s.line(P(kCentre - 6), P(kLineTop), P(kCentre - 6), P(kBalunTop), dark, 3);
    // The two conductors are 12 pixels apart. The spreaders sit at y = 140, 195, 250, 305 and 360,
    // so the last one ends at 366, above kBalunTop = 382.
    s.line(P(kCentre + 6), P(kLineTop), P(kCentre + 6), P(kBalunTop), dark, 3);
    for (int k = 0; k < 5; ++k)
        s.box(P(kCentre - 13), P(140 + 55 * k), P(26), P(6), QColor(0xE0, 0xE0, 0xE0));
    dottedDimensionV(s, kCentre + 30, kLineTop, kBalunTop);

    // The balun at the line's end, the coax to the tuner, the transceiver.
    d.Frame4 = f.frame(QStringLiteral("Frame4"), P(kCentre - 56), P(kBalunTop), P(112), P(48),
                       QString::fromUtf8(texts.balunCaption));
    // The balun label's coordinates are relative to Frame4 because the frame is its parent.
    d.balunLabel = f.label(QString::fromUtf8(texts.balunLabelName), P(4), P(20), P(104), P(20),
                           QString::fromUtf8(texts.balunLabel), d.Frame4);
    d.balunLabel->setAlignment(rf::Label::Center);
    // The coax starts at the balun frame's bottom, 382 + 48 = 430, and ends at the tuner's top,
    // 494.
    s.line(P(kCentre), P(kBalunTop + 48), P(kCentre), P(kTunerTop), Qt::black, 4);
    d.Label5 = f.label(QStringLiteral("Label5"), P(kCentre - 68), P(kBalunTop + 58), P(60), P(17),
                       QStringLiteral("Ζο=50Ω"));
    d.Label5->setAlignment(rf::Label::RightJustify);
    d.Label5->setToolTip(QStringLiteral("Γραμμη 50Ω τυχαιου μηκους"));
    d.Frame5 = f.frame(QStringLiteral("Frame5"), P(kCentre - 50), P(kTunerTop), P(100), P(42), QStringLiteral("TUNER"));
    d.Frame5->setToolTip(QStringLiteral("Επειδη αυτη η κεραια μαζi με την καθοδο εργαζονται με στασιμα πρεπει "
                                        "απαραιτητα να γινει χρηση TUNER"));
    // This short lead joins the transceiver's right edge, 670 − 180 + 100 = 590, to the tuner's
    // left edge at 620. It sits at y = 516, about mid-height of the 42-pixel tuner.
    s.line(P(kCentre - 80), P(kTunerTop + 22), P(kCentre - 50), P(kTunerTop + 22), Qt::black, 2);
    d.transceiver = f.image(QStringLiteral("Image%1").arg(firstImage), P(kCentre - 180), P(kTunerTop - 6), P(100),
                            P(56), QStringLiteral("Transceiver.svg"));
    return d;
}

// l, t, w and h are form units, used as they come. The inner Frame3 is inset 8 pixels left and
// right (w − px(16)) and starts 50 pixels down with 8 left below it (h − px(58)). The options
// array stays empty until lineTypeOptions fills it.
LineTypes lineTypeFrame(rf::Form &f, double l, double t, double w, double h, const QString &captionName)
{
    LineTypes r{};
    r.frame = f.frame(QStringLiteral("Frame2"), l, t, w, h, QStringLiteral("Ανοιχτη γραμμη προσαρμογης"));
    r.caption = f.label(captionName, px(8), px(24), px(120), px(17), QStringLiteral("Συντελ.Βραχυνσης="), r.frame);
    r.Text2 = f.textBox(QStringLiteral("Text2"), px(130), px(20), px(80), px(22), QString(), r.frame);
    r.types = f.frame(QStringLiteral("Frame3"), px(8), px(50), w - px(16), h - px(58), QString(), r.frame);
    return r;
}

void lineTypeOptions(rf::Form &f, LineTypes &types, const std::array<double, 4> &factors, double &vf,
                     rf::CommandButton *compute)
{
    const char *const captions[5] = {"300Ω απλη", "300Ω με παραθυρα", "450Ω με παραθυρα", "Αερος σκαλα", "Αλλη"};
    // The five options are stacked 28 pixels apart, at y = 12, 40, 68, 96 and 124 inside Frame3.
    for (int i = 0; i < 5; ++i)
        types.options[i] = f.option(QStringLiteral("Option%1").arg(i + 1), px(8), px(12 + 28 * i), px(140), px(24),
                                    QString::fromUtf8(captions[i]), false, types.types);
    rf::TextBox *box = types.Text2;
    for (int i = 0; i < 4; ++i) {
        const double factor = factors[i];
        // factor and box are captured by value, but vf by reference. Each Click therefore writes
        // the page's own variable, which must outlive the options.
        types.options[i]->Click = [&vf, box, factor] {
            vf = factor;
            box->setText(rf::numText(vf));
        };
        // Only MouseUp presses compute, so an option chosen any other way sets vf and Text2
        // without starting a calculation.
        types.options[i]->MouseUp = [compute](int, int, double, double) { compute->click(); };
    }
    // Option5 leaves vf at whatever factor was last chosen; it only clears the box.
    types.options[4]->Click = [box] { box->setText(QString()); };
}

} // namespace openline
