/*
 * Builds the controls and drawings that the top-hat vertical pages share onto an rf::Form, and
 * reads back the user's choices. Each builder lays out its part at the twip positions it is given
 * and returns a struct of control pointers, which the page keeps and later passes to chosenHat,
 * chosenPass, showHat, frameOf or capacitanceOf. The five hat frames are stacked at one place, and
 * showHat keeps only the chosen one visible. Line controls are numbered in one running sequence:
 * hatFrames starts at firstLine and hands the next free number back in nextLine, so later drawings
 * on the page keep counting from there.
 */
#include "pages/hf_verticals/tophat_page.h"

#include "pages/hf_verticals/framed_fields.h"

#include <cmath>

namespace tophat {

namespace ff = framed_fields;

namespace {
const QColor kHatWire(0x80, 0x40, 0);
const QColor kDiscFill(0xD0, 0xD0, 0xD0);

// Rows on the right half of a hat frame.
constexpr double kRowCaptionLeft = 2040, kRowCaptionWidth = 2100, kRowValueLeft = 4200, kRowValueWidth = 1200;
// Row 0 of a hat frame sits at 300 and each later row is 390 lower. Row 3, the Λ frame's
// capacitance row, lands at 1470, which leaves room for a row inside the 2280-high frame.
double hatRowTop(int row) { return 300 + 390 * row; }
} // namespace

// ---- hat shapes ------------------------------------------------------------------------------

ShapeChoice shapeChoice(rf::Form &f, double left, double top, double width, bool withoutHat)
{
    // Value-initialised, so Option11 stays nullptr unless withoutHat asks for it.
    ShapeChoice c{};
    c.Frame18 = f.frame(QStringLiteral("Frame18"), left, top, width, 1020,
                        QStringLiteral("Χωρητικοτητα κεφαλης"));
    // Three equal columns between 120-twip margins. Option i goes to column i % 3 and row i / 3.
    // For example, i = 4 ("Λ") is column 1 of row 1 at top 600, and i = 5 ("Χωρις") is column 2 of
    // that row.
    const double column = (width - 240) / 3;
    auto option = [&](const char *name, int i, const char *caption) {
        return f.option(QString::fromLatin1(name), 120 + column * (i % 3), 270 + 330 * (i / 3), column, 285,
                        QString::fromUtf8(caption), false, c.Frame18);
    };
    c.Option4 = option("Option4", 0, "Δισκος");
    c.Option5 = option("Option5", 1, "Γ");
    c.Option6 = option("Option6", 2, "Τ");
    c.Option7 = option("Option7", 3, "+");
    c.Option8 = option("Option8", 4, "Λ");
    c.Option11 = withoutHat ? option("Option11", 5, "Χωρις") : nullptr;
    return c;
}

// Options are tested in a fixed order, and the first selected one wins. "Χωρις" is never read: it
// and the no-selection state both fall through to Hat::None, so a null Option11 is never
// dereferenced here.
Hat chosenHat(const ShapeChoice &c)
{
    if (c.Option4->value())
        return Hat::Disc;
    if (c.Option5->value())
        return Hat::Gamma;
    if (c.Option6->value())
        return Hat::Tee;
    if (c.Option7->value())
        return Hat::Cross;
    if (c.Option8->value())
        return Hat::Lambda;
    return Hat::None;
}

namespace {
// The size row: a caption and a result label or an input box.
rf::Control *sizeRow(rf::Form &f, const SizeRow &r, rf::Frame *frame, int row, rf::Label **captionOut = nullptr)
{
    // The caption is always created; captionOut only lets a caller keep it, as the Τ frame does
    // with Label6.
    rf::Label *c = ff::caption(f, QString::fromLatin1(r.captionName), kRowCaptionLeft, hatRowTop(row),
                               kRowCaptionWidth, QString::fromUtf8(r.caption), frame);
    if (captionOut)
        *captionOut = c;
    const QString name = QString::fromLatin1(r.valueName);
    // SizeRow::input decides whether the hat's size is typed in or computed, and so whether the
    // row ends in a text box or a result label.
    if (r.input)
        return f.textBox(name, kRowValueLeft, hatRowTop(row), kRowValueWidth, ff::kRowHeight, name, frame);
    return ff::resultLabel(f, name, kRowValueLeft, hatRowTop(row), kRowValueWidth, frame);
}
} // namespace

HatFrames hatFrames(rf::Form &f, double left, double top, const HatSizes &sizes, int firstLine)
{
    HatFrames h{};
    auto frame = [&](const char *name, const char *caption) {
        return f.frame(QString::fromLatin1(name), left, top, kHatFrameWidth, kHatFrameHeight,
                       QString::fromUtf8(caption));
    };
    // One counter runs across all five frames, so fixed captions get consecutive names in call
    // order. The disc gets Label50, the Γ Label51–52, the Τ Label53–54, the + Label55–56 and the Λ
    // Label57–59. Reordering the calls below renames them.
    int captionNumber = 50;   // the frames' fixed captions: Label50 …
    auto fixedCaption = [&](rf::Frame *in, int row, const char *text) {
        ff::caption(f, QStringLiteral("Label%1").arg(captionNumber++), kRowCaptionLeft, hatRowTop(row),
                    kRowCaptionWidth, QString::fromUtf8(text), in);
    };
    auto diameter = [&](const char *name, rf::Frame *in, int row) {
        fixedCaption(in, row, "Διαμετρος d(mm)=");
        return f.textBox(QString::fromLatin1(name), kRowValueLeft, hatRowTop(row), kRowValueWidth, ff::kRowHeight,
                         QString::fromLatin1(name), in);
    };
    auto capacitance = [&](const char *name, rf::Frame *in, int row) {
        fixedCaption(in, row, "Ck=");
        return ff::resultLabel(f, QString::fromLatin1(name), kRowValueLeft, hatRowTop(row), kRowValueWidth, in);
    };
    // Each lambda below opens a LineDrawing at the current number and writes its nextNumber back,
    // so every Line control gets a distinct number.
    int line = firstLine;
    // The mast's top in the frame, from its bottom edge up to the hat.
    auto mastTop = [&](rf::Frame *in, double y) {
        rf::LineDrawing d(f, line, in);
        // The mast runs from the hat's height y down to the frame's bottom edge, as if it
        // continued below the frame.
        d.line(kMastInFrame, y, kMastInFrame, kHatFrameHeight, Qt::black, 4);
        line = d.nextNumber();
    };
    auto wires = [&](rf::Frame *in, std::initializer_list<std::array<double, 4>> segments) {
        rf::LineDrawing d(f, line, in);
        for (const auto &s : segments)
            d.line(s[0], s[1], s[2], s[3], kHatWire, 2);
        line = d.nextNumber();
    };
    // m is the mast's x, wireY the hat's level in the disc, Γ, Τ and + frames, and span each
    // wire's horizontal reach from the mast.
    const double m = kMastInFrame, wireY = 900, span = 840;

    // Disc: seen edge-on from a little below, an ellipse on the mast's top.
    h.Frame8 = frame("Frame8", "Δισκος");
    mastTop(h.Frame8, wireY);
    // The oval is centred on the mast's top: from m − span, 2·span wide and 300 high, so it covers
    // wireY ± 150.
    h.Shape1 = f.shape(QStringLiteral("Shape1"), m - span, wireY - 150, 2 * span, 300, rf::Shape::Oval, h.Frame8);
    h.Shape1->borderWidth = 2;
    h.Shape1->fillStyle = 0;
    h.Shape1->fillColor = kDiscFill;
    h.discSize = sizeRow(f, sizes.disc, h.Frame8, 0);
    h.Label14 = capacitance("Label14", h.Frame8, 1);

    // Γ: one wire to the side.
    h.Frame14 = frame("Frame14", "Γ");
    mastTop(h.Frame14, wireY);
    // A single wire going left from the mast's top.
    wires(h.Frame14, {{m, wireY, m - span, wireY}});
    h.gammaSize = sizeRow(f, sizes.gamma, h.Frame14, 0);
    h.Text15 = diameter("Text15", h.Frame14, 1);
    h.Label16 = capacitance("Label16", h.Frame14, 2);

    // Τ: two opposite wires.
    h.Frame16 = frame("Frame16", "Τ");
    mastTop(h.Frame16, wireY);
    wires(h.Frame16, {{m - span, wireY, m + span, wireY}});
    h.teeSize = sizeRow(f, sizes.tee, h.Frame16, 0, &h.Label6);
    h.Text16 = diameter("Text16", h.Frame16, 1);
    h.Label18 = capacitance("Label18", h.Frame16, 2);

    // +: four wires, the pair across the view drawn in perspective.
    h.Frame17 = frame("Frame17", "+");
    mastTop(h.Frame17, wireY);
    // The second pair runs diagonally through the mast's top, ±420 across and ±300 up and down,
    // which is shorter than span to show its slant into the view.
    wires(h.Frame17, {{m - span, wireY, m + span, wireY}, {m - 420, wireY + 300, m + 420, wireY - 300}});
    h.crossSize = sizeRow(f, sizes.cross, h.Frame17, 0);
    h.Text17 = diameter("Text17", h.Frame17, 1);
    h.Label20 = capacitance("Label20", h.Frame17, 2);

    // Λ: two wires sloping down from the top at φ to the horizontal.
    h.Frame19 = frame("Frame19", "Λ");
    // The Λ's apex is 300 higher than the other hats' level. Each wire drops span while it runs
    // span sideways, so the feet are at 1440.
    const double apex = 600, foot = apex + span;
    mastTop(h.Frame19, apex);
    wires(h.Frame19, {{m, apex, m - span, foot}, {m, apex, m + span, foot}});
    {
        // A gray level line from the apex, reaching 60 beyond the right wire's foot, is the
        // reference the angle φ is measured from.
        rf::LineDrawing d(f, line, h.Frame19);
        rf::Line *level = d.line(m, apex, m + span + 60, apex, Qt::gray);
        level->setBorderStyle(2);
        line = d.nextNumber();
    }
    // Label13 "φ" sits just under the level line, between it and the right-hand wire.
    h.Label13 = f.label(QStringLiteral("Label13"), m + 380, apex + 20, 240, 285, QStringLiteral("φ"), h.Frame19);
    h.Label13->setFontBold(true);
    h.lambdaSize = sizeRow(f, sizes.lambda, h.Frame19, 0);
    h.Text18 = diameter("Text18", h.Frame19, 1);
    fixedCaption(h.Frame19, 2, "Γωνια φ(μοιρες)=");
    h.Text14 = f.textBox(QStringLiteral("Text14"), kRowValueLeft, hatRowTop(2), kRowValueWidth, ff::kRowHeight,
                         QStringLiteral("Text14"), h.Frame19);
    h.Label22 = capacitance("Label22", h.Frame19, 3);

    // Handed back so the page's next drawing continues the Line numbering.
    h.nextLine = line;
    return h;
}

// Hat::None has no frame and yields nullptr.
rf::Frame *frameOf(const HatFrames &h, Hat hat)
{
    switch (hat) {
    case Hat::Disc: return h.Frame8;
    case Hat::Gamma: return h.Frame14;
    case Hat::Tee: return h.Frame16;
    case Hat::Cross: return h.Frame17;
    case Hat::Lambda: return h.Frame19;
    case Hat::None: break;
    }
    return nullptr;
}

// Same mapping as frameOf, for the capacitance result of each hat; nullptr for Hat::None.
rf::Label *capacitanceOf(const HatFrames &h, Hat hat)
{
    switch (hat) {
    case Hat::Disc: return h.Label14;
    case Hat::Gamma: return h.Label16;
    case Hat::Tee: return h.Label18;
    case Hat::Cross: return h.Label20;
    case Hat::Lambda: return h.Label22;
    case Hat::None: break;
    }
    return nullptr;
}

void showHat(const HatFrames &h, Hat hat)
{
    // For Hat::None shown is nullptr, no frame matches it, and every frame is hidden.
    rf::Frame *shown = frameOf(h, hat);
    for (rf::Frame *frame : h.frames())
        frame->setVisible(frame == shown);
}

// ---- coil Q and matching choice ----------------------------------------------------------------

QChoice qChoice(rf::Form &f, double left, double top, double width, const QChoiceTexts &texts)
{
    QChoice q{};
    // kQChoiceHeight is 1980. The matching frame inside it runs from 1200 to 1860, leaving 120
    // below it.
    q.Frame12 = f.frame(QStringLiteral("Frame12"), left, top, width, kQChoiceHeight, QString::fromUtf8(texts.caption));
    q.Text7 = f.textBox(QStringLiteral("Text7"), 120, ff::kRowTop, 1680, ff::kRowHeight, QStringLiteral("Text7"),
                        q.Frame12);
    // The presets stand to the right of the Q box, which spans 120…1800. Their width, width −
    // 2040, leaves a 120 margin on the right.
    q.Option1 = f.option(QStringLiteral("Option1"), 1920, 240, width - 2040, 285, QStringLiteral("Χαμηλο"), false,
                         q.Frame12);
    q.Option2 = f.option(QStringLiteral("Option2"), 1920, 540, width - 2040, 285, QStringLiteral("Υψηλο"), false,
                         q.Frame12);
    q.Option3 = f.option(QStringLiteral("Option3"), 1920, 840, width - 2040, 285, QStringLiteral("Αλλο"), false,
                         q.Frame12);
    q.matching = f.frame(QString::fromLatin1(texts.matchingName), 120, 1200, width - 240, 660,
                         QStringLiteral("Προσαρμογη"), q.Frame12);
    // Two equal halves inside the matching frame, whose width is width − 240, with a 120 margin on
    // each side.
    const double half = (width - 480) / 2;
    q.Option9 = f.option(QStringLiteral("Option9"), 120, 270, half, 285, QString::fromUtf8(texts.lowPass), false,
                         q.matching);
    q.Option10 = f.option(QStringLiteral("Option10"), 120 + half, 270, half, 285, QString::fromUtf8(texts.highPass),
                          false, q.matching);
    return q;
}

// Low-pass is tested first; with neither option set the result is Pass::Unchosen, and design then
// shows only X1 and X2.
Pass chosenPass(const QChoice &q)
{
    if (q.Option9->value())
        return Pass::Low;
    if (q.Option10->value())
        return Pass::High;
    return Pass::Unchosen;
}

// ---- the inputs column ------------------------------------------------------------------------

InputsColumn inputsColumn(rf::Form &f, double width, const char *frequencyCaption, const QChoiceTexts &q,
                          bool withoutHat)
{
    InputsColumn c{};
    // The frequency and ground-loss boxes are 720 apart (120 and 840), and the Q frame starts at
    // 1560.
    c.Text1 = ff::inputBox(f, QStringLiteral("Frame1"), QString::fromUtf8(frequencyCaption), QStringLiteral("Text1"),
                           120, 120, width);
    c.Text8 = ff::inputBox(f, QStringLiteral("Frame13"), QStringLiteral("Αντισταση προσγειωσης (Ω)"),
                           QStringLiteral("Text8"), 120, 840, width);
    c.q = qChoice(f, 120, 1560, width, q);
    // 120 below the 1980-high Q frame, so at 3660.
    const double shapesTop = 1560 + kQChoiceHeight + 120;
    c.shapes = shapeChoice(f, 120, shapesTop, width, withoutHat);
    // Buttons start 180 below the 1020-high shape frame. Their width splits width − 120 in two
    // with a 120 gap, so a 2520-wide column gives two 1200-wide buttons, the second at 1440.
    const double buttonsTop = shapesTop + 1020 + 180, buttonWidth = (width - 120) / 2;
    c.Command1 = f.button(QStringLiteral("Command1"), 120, buttonsTop, buttonWidth, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    c.Command2 = f.button(QStringLiteral("Command2"), 240 + buttonWidth, buttonsTop, buttonWidth, 480,
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    return c;
}

// ---- feed, ground and the matching section -----------------------------------------------------

Section feedAndSection(rf::Form &f, rf::LineDrawing &draw, const QString &pageName, const Feed &feed,
                       const SectionNames &names)
{
    // The feed wire is drawn in two pieces, leaving [seriesLeft, seriesLeft + kSeriesWidth] open
    // for the series element's picture.
    const double seriesRight = feed.seriesLeft + kSeriesWidth;
    // The feed, broken where the series element sits; the ground return.
    draw.line(feed.mastX, feed.baseY, feed.seriesLeft, feed.baseY, Qt::black, 2);
    draw.line(seriesRight, feed.baseY, feed.lineX, feed.baseY, Qt::black, 2);
    draw.line(feed.mastX, feed.groundY, feed.lineX, feed.groundY, Qt::black, 2);
    // The ground symbol under the mast, its lines shorter one by one.
    for (int i = 0; i < 5; ++i) {
        // Five lines, each 90 lower than the last, with half-widths 480, 390, 300, 210 and 120.
        const double half = 480 - 90 * i, y = feed.groundY + 90 * i;
        draw.line(feed.mastX - half, y, feed.mastX + half, y, Qt::black, 2);
    }

    auto picture = [&](const char *name, double left, double top, double width, double height) {
        const QString n = QString::fromLatin1(name);
        // Picture files are named from the page and the control, for example pageName P and name N
        // give "P_N.svg".
        return f.image(n, left, top, width, height, pageName + QLatin1Char('_') + n + QStringLiteral(".svg"));
    };
    Section s{};
    // The series coil and series capacitor share one 480-high rectangle centred on the feed, so
    // only one of them may be visible at a time.
    s.seriesCoil = picture(names.seriesCoil, feed.seriesLeft, feed.baseY - 240, kSeriesWidth, 480);
    s.seriesCapacitor = picture(names.seriesCapacitor, feed.seriesLeft, feed.baseY - 240, kSeriesWidth, 480);
    // The shunt pictures reach from the feed down to the ground return and start at the line-side
    // place. design moves them to the antenna side when Z0 < R.
    const double shuntHeight = feed.groundY - feed.baseY;
    s.shuntCapacitor = picture(names.shuntCapacitor, feed.shuntLineSide, feed.baseY, kShuntWidth, shuntHeight);
    s.shuntCoil = picture(names.shuntCoil, feed.shuntLineSide, feed.baseY, kShuntWidth, shuntHeight);

    auto elementFrame = [&](const char *name, const char *caption, double left, double top, const char *reactance,
                            const char *value, rf::Label **reactanceOut, rf::Label **valueOut) {
        rf::Frame *fr = f.frame(QString::fromLatin1(name), left, top, kElementFrameWidth, kElementFrameHeight,
                                QString::fromUtf8(caption));
        *reactanceOut = ff::resultLabel(f, QString::fromLatin1(reactance), 120, ff::kRowTop, kElementFrameWidth - 240, fr);
        *valueOut = ff::resultLabel(f, QString::fromLatin1(value), 120, ff::kRowTop + 360, kElementFrameWidth - 240, fr);
        return fr;
    };
    s.Frame5 = elementFrame("Frame5", names.frame5Caption, feed.frame5Left, feed.frame5Top, "Label35", "Label3",
                            &s.Label35, &s.Label3);
    // Frame9 sits 600 below the ground return, at its line-side place.
    s.Frame9 = elementFrame("Frame9", names.frame9Caption, feed.frame9LineSide, feed.groundY + 600, "Label34",
                            "Label7", &s.Label34, &s.Label7);
    // Both places are kept so design can move Frame9 and the shunt pictures between the line side
    // and the antenna side.
    s.frame9LineSide = feed.frame9LineSide;
    s.frame9AntennaSide = feed.frame9AntennaSide;
    s.shuntLineSide = feed.shuntLineSide;
    s.shuntAntennaSide = feed.shuntAntennaSide;
    return s;
}

// ---- results -------------------------------------------------------------------------------------

Results results(rf::Form &f, double left, double top, double width)
{
    Results r{};
    rf::Frame *radiation = f.frame(QStringLiteral("Frame15"), left, top, width, 1020,
                                   QStringLiteral("Αντισταση ακτινοβολιας Rα="));
    r.Label8 = ff::resultLabel(f, QStringLiteral("Label8"), 120, ff::kRowTop, width - 240, radiation);
    r.Label25 = ff::resultLabel(f, QStringLiteral("Label25"), 120, ff::kRowTop + 360, width - 240, radiation);
    // Frame6 starts 1140 below top, that is 120 under the 1020-high Frame15.
    r.Label4 = ff::resultBox(f, QStringLiteral("Frame6"), QStringLiteral("Bαθμος Αποδοσης κεραιας % η="),
                             QStringLiteral("Label4"), left, top + 1140, width)
                   .label;
    // Widened to width − 240 to match Label8 and Label25.
    r.Label4->setWidth(width - 240);
    return r;
}

HeightBox heightBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                    const QString &orName, const QString &orCaption, const QString &angleName, double left,
                    double top, double width)
{
    HeightBox h{};
    h.box = ff::inputBox(f, frameName, caption, boxName, left, top, width);
    // The frame inputBox just created is looked up by name so the "or" caption and the angle label
    // can be placed inside it.
    rf::Frame *frame = f.find<rf::Frame>(frameName);
    // Narrowed to 1200 so the 360-wide caption at 1440 and the angle label from 1800 fit. The
    // angle label's width − 1920 leaves a 120 margin.
    h.box->setWidth(1200);
    rf::Label *orLabel = ff::caption(f, orName, 1440, ff::kRowTop, 360, orCaption, frame);
    orLabel->setAlignment(rf::Label::Center);
    h.angle = ff::resultLabel(f, angleName, 1800, ff::kRowTop, width - 1920, frame);
    return h;
}

// ---- messages --------------------------------------------------------------------------------

QString qMessage() { return QStringLiteral(" Δωστε Q πηνιων > 0  πχ (50 εως 300)"); }
QString wireDiameterMessage() { return QStringLiteral(" Δωστε διαμετρο συρματος χωρητικοτητας κεφαλης > 0 "); }
QString angleMessage() { return QStringLiteral(" Δωστε γωνια κλισεως συρματων ως προς τον Οριζοντα <90 μοιρων "); }

QString ratioMessage(const QString &what)
{
    // The threshold is 1/4000 = 0.00025, so h/d above it is the same condition as 4000·h/d > 1.
    return QStringLiteral(" Πρεπει ο λογος = %1 > 0.00025 αλλαξτε αναλογως ").arg(what);
}

QString impedanceRatioMessage(const QString &what)
{
    // The threshold is e/4000 ≈ 2.718/4000 ≈ 0.00068, so h/d above it is the same condition as
    // impedancePositive.
    return QStringLiteral(" Πρεπει ο λογος = %1 > 0.00068 αλλαξτε αναλογως ").arg(what);
}

// 4000·h/d > e is the same as ln(4000·h/d) > 1. For h = 1 and d = 1000 the ratio is 4 > 2.718, so
// true; for d = 2000 it is 2, so false.
bool impedancePositive(double h, double d) { return 4000 * h / d > std::exp(1.0); }

} // namespace tophat
