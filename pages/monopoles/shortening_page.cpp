/*
 * Builds and runs a page that finds a dipole's shortening factor, entirely from a Design record.
 * build lays out the inputs, result labels, sketches, an optional warning and one side panel per
 * PanelDesign. Form_Load writes start values, and Form_Activate clicks every compute button so the
 * page opens with results. Command8_Click clears through Command2, then derives λ, the ratio, k
 * and h. Each panel evaluates its own fit from its typed ratio. panelUi_, panelRatio and
 * panelFactor are indexed in the same order as design_.panels, and Command2_Click looks labels up
 * by the names in clearOrder, so those names must match controls that build created.
 */
#include "pages/monopoles/shortening_page.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <utility>

namespace shortening {

using rf::px;

// The && short-circuits: the diameter check is reached only when the frequency check returns true.
bool frequencyAndDiameterOk(double f, double d)
{
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")) &&
           rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο aγωγου  d(mm) > 0 "));
}

// Unlike the base-matching version, this label is always white and starts empty.
rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in)
{
    rf::Label *r = f.label(name, px(l), px(t), px(w), px(21), QString(), in);
    r->setBorder(true);
    r->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    r->setAlignment(rf::Label::Center);
    r->setFontBold(true);
    return r;
}

// Right-justified so the text ends next to the box or result it names.
rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, const QString &text, QWidget *in)
{
    rf::Label *c = f.label(name, px(l), px(t), px(w), px(17), text, in);
    c->setAlignment(rf::Label::RightJustify);
    c->setTransparent(true);
    return c;
}

// Draws the λ/2 dipole as two thick halves around a 16-unit centre gap, with a dimension line over
// each half and one under the whole. It returns the labels for h, h and 2h. nextLine receives the
// drawing's next line number so the monopole sketch continues the numbering.
DipoleLabels dipoleSketch(rf::Form &f, double l, double t, double w, double h, const QString &legend,
                          bool diameterMark, int firstLine, int *nextLine)
{
    rf::Frame *frame = f.frame(QStringLiteral("Frame1"), px(l), px(t), px(w), px(h), QStringLiteral("Διπολο λ/2"));
    rf::LineDrawing draw(f, firstLine, frame);
    const QColor wire(0x00, 0x00, 0xA0);
    // For w = 480 this gives left = 30, right = 450 and mid = 240.
    const double y = 0.45 * h, left = 30, right = w - 30, mid = w / 2;
    draw(px(left), px(y), px(mid - 8), px(y), wire, 3);
    draw(px(mid + 8), px(y), px(right), px(y), wire, 3);
    // the feed line from the centre gap
    draw(px(mid - 8), px(y), px(mid - 3), px(y + 34));
    draw(px(mid + 8), px(y), px(mid + 3), px(y + 34));
    // h over each half, 2h under the whole
    draw.dimension(px(left), px(y - 12), px(mid - 8), px(y - 12));
    draw.dimension(px(mid + 8), px(y - 12), px(right), px(y - 12));
    draw.dimension(px(left), px(y + 44), px(right), px(y + 44));
    if (nextLine)
        *nextLine = draw.nextNumber();

    DipoleLabels out{};
    // Length of one drawn half: with w = 480 it is 240 − 8 − 30 = 202. Label8 is therefore centred
    // at 30 + 101 = 131.
    const double half = (mid - 8 - left);
    out.Label8 = f.label(QStringLiteral("Label8"), px(left + half / 2 - 60), px(y - 34), px(120), px(19), QString(), frame);
    out.Label9 = f.label(QStringLiteral("Label9"), px(mid + 8 + half / 2 - 60), px(y - 34), px(120), px(19), QString(), frame);
    // It is placed just below the overall dimension line at y + 44, right of the centre.
    out.Label10 = f.label(QStringLiteral("Label10"), px(mid + 20), px(y + 48), px(130), px(19), QString(), frame);
    for (rf::Label *lb : {out.Label8, out.Label9, out.Label10}) {
        lb->setAlignment(rf::Label::Center);
        lb->setFontBold(true);
        lb->setTransparent(true);
    }
    rf::Label *legendLabel = f.label(QStringLiteral("Label22"), px(mid - 200), px(h - 26), px(180), px(18), legend, frame);
    legendLabel->setTransparent(true);
    legendLabel->setForeColor(wire);
    legendLabel->setFontBold(true);
    // build passes false here, so the page itself never adds these d marks.
    if (diameterMark) {
        rf::Label *dm = f.label(QStringLiteral("Label5"), px(left - 16), px(y - 8), px(12), px(17), QStringLiteral("d"), frame);
        dm->setTransparent(true);
        dm->setFontBold(true);
    }
    return out;
}

rf::Label *monopoleSketch(rf::Form &f, double l, double t, double w, double h, bool diameterMark, int firstLine)
{
    rf::Frame *frame = f.frame(QStringLiteral("Frame2"), px(l), px(t), px(w), px(h), QStringLiteral("Μονοπολο λ/4"));
    rf::LineDrawing draw(f, firstLine, frame);
    const QColor wire(0x00, 0x00, 0xA0);
    const double x = w / 2, top = 34, ground = h - 28;
    draw(px(x), px(top), px(x), px(ground - 6), wire, 3);
    draw(px(x - 110), px(ground), px(x + 110), px(ground), Qt::black, 2);
    // Each stroke slants 8 left over 8 down. The strokes run from x − 104 to x + 96, staying
    // inside the ground line's ±110.
    for (int i = 0; i < 11; ++i)   // hatching under the ground plane
        draw(px(x - 104 + 20 * i), px(ground + 2), px(x - 112 + 20 * i), px(ground + 10));
    draw.dimension(px(x - 24), px(top), px(x - 24), px(ground));

    // It sits left of the dimension line, vertically centred between the top and the ground.
    rf::Label *h7 = f.label(QStringLiteral("Label7"), px(x - 160), px((top + ground) / 2 - 10), px(130), px(19),
                            QString(), frame);
    h7->setAlignment(rf::Label::RightJustify);
    h7->setFontBold(true);
    h7->setTransparent(true);
    rf::Label *legend = f.label(QStringLiteral("Label21"), px(x + 16), px(top + 10), px(150), px(18),
                                QStringLiteral("h=λ/4  * σβ"), frame);
    legend->setTransparent(true);
    legend->setForeColor(wire);
    legend->setFontBold(true);
    if (diameterMark) {
        rf::Label *dm = f.label(QStringLiteral("Label6"), px(x + 8), px(ground - 30), px(12), px(17), QStringLiteral("d"), frame);
        dm->setTransparent(true);
        dm->setFontBold(true);
    }
    return h7;
}

// Fixes the control names of the first panel (Frame7, Text3, Command3, Label3 …). A second panel
// must use names of its own. warning = false leaves the panel with no warning label.
PanelDesign firstPanel(const char *outerCaption, const char *frameCaption, const char *boxCaption, double start,
                       Fit fit, bool warning, const char *note, const char *correlation, const char *chartPicture,
                       const char *formulaPicture)
{
    return {
        .outerFrame = "Frame7",
        .outerCaption = outerCaption,
        .frame = "Frame5",
        .frameCaption = frameCaption,
        .box = "Text3",
        .boxCaptionLabel = "Label20",
        .boxCaption = boxCaption,
        .start = start,
        .compute = "Command3",
        .clear = "Command4",
        .factor = "Label3",
        .warning = warning ? "Label1" : nullptr,
        .fit = fit,
        .noteLabel = "Label30",
        .note = note,
        .correlation = correlation,
        .chart = "Image1",
        .chartPicture = chartPicture,
        .formula = "Image2",
        .formulaPicture = formulaPicture,
    };
}

// ---- ApproximationPage -------------------------------------------------------------------

ApproximationPage::ApproximationPage(const QString &name, Design design)
    : UiPage(name), design_(std::move(design)), panelRatio(design_.panels.size()), panelFactor(design_.panels.size())
{
}

void ApproximationPage::build(rf::Form &form)
{
    const Design &g = design_;
    // Reset so that Option1, Option2, monopole and warning stay null unless this design creates
    // them; later code tests those pointers.
    ui_ = {};
    panelUi_.clear();   // the controls of an earlier load are gone
    Ui &u = ui_;
    form.setCaption(QString::fromUtf8(g.caption));
    form.setClientSize(px(1000), px(584));
    addFileMenu(QString::fromUtf8(g.fileMenu), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    // ---- inputs and the wavelength, top left --------------------------------------------------------
    caption(form, QStringLiteral("Label11"), 10, 14, 150, QStringLiteral("Συχνοτητα f (ΜΗΖ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(165), px(10), px(90), px(21));
    caption(form, QStringLiteral("Label12"), 10, 42, 150, QStringLiteral("Διαμετρος d(mm)="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(165), px(38), px(90), px(21));
    caption(form, QStringLiteral("Label15"), 10, 72, 150, QStringLiteral("Μηκος κυματος λ="));
    u.Label13 = resultLabel(form, QStringLiteral("Label13"), 165, 68, 110);
    caption(form, QStringLiteral("Label4"), 10, 98, 150, QStringLiteral("λ/2 ="));
    u.Label17 = resultLabel(form, QStringLiteral("Label17"), 165, 94, 110);
    caption(form, QStringLiteral("Label19"), 10, 124, 150, QStringLiteral("λ/4  ="));
    u.Label18 = resultLabel(form, QStringLiteral("Label18"), 165, 120, 110);

    // The ratio and factor frame captions come from the design, which lets Form3d show x = λ/2d
    // instead of λ/d.
    rf::Frame *ratioBox = form.frame(QStringLiteral("Frame6"), px(290), px(4), px(200), px(48), QString::fromUtf8(g.ratioFrame));
    caption(form, QStringLiteral("Label16"), 4, 22, 82, QString::fromUtf8(g.ratioCaption), ratioBox);
    u.Label14 = resultLabel(form, QStringLiteral("Label14"), 90, 18, 100, ratioBox);
    rf::Frame *factor = form.frame(QStringLiteral("Frame4"), px(290), px(56), px(200), px(48), QString::fromUtf8(g.factorFrame));
    u.Label23 = resultLabel(form, QStringLiteral("Label23"), 50, 18, 100, factor);

    u.Command8 = form.button(QStringLiteral("Command8"), px(290), px(112), px(95), px(30), QStringLiteral("Υπολογισμος"));
    u.Command8->setBackColor(kLightYellow);
    u.Command2 = form.button(QStringLiteral("Command2"), px(395), px(112), px(95), px(30), QStringLiteral("Καθαρισμος"));
    u.Command2->setBackColor(kLightMagenta);
    // Command1 is the plain square that opens design_.opens.
    u.Command1 = form.button(QStringLiteral("Command1"), 0, 0, 135, 135, QString());
    u.Command1->moveTo(px(479), px(148));
    u.Command1->setBackColor(QColor(0xFF, 0xFF, 0xFF));

    // ---- the way the dipole is held (Form3c) -----------------------------------------------------
    double top = 150;
    // Only a design with optionFit gets the mounting options. They push the drawings down from 150
    // to 202.
    if (g.optionFit) {
        rf::Frame *held = form.frame(QStringLiteral("Frame2"), px(10), px(150), px(460), px(46),
                                  QStringLiteral("Τρόπος στήριξης διπόλου"));
        u.Option1 = form.option(QStringLiteral("Option1"), px(10), px(19), px(215), px(20),
                             QStringLiteral("Χωρίς μονωτήρες άκρων"), false, held);
        u.Option2 = form.option(QStringLiteral("Option2"), px(235), px(19), px(215), px(20),
                             QStringLiteral("Με μονωτήρες άκρων"), false, held);
        // Either option re-runs the main computation, so the result switches fit at once.
        u.Option1->Click = [this] { ui_.Command8->click(); };
        u.Option2->Click = [this] { ui_.Command8->click(); };
        top = 202;
    }

    // ---- drawings -----------------------------------------------------------------------------------------
    int next = 1;
    // The monopole sketch starts numbering where the dipole sketch stopped. The +176 is the
    // sketch's 170 height plus a 6 gap.
    const DipoleLabels dl = dipoleSketch(form, 10, top, 480, 170, QString::fromUtf8(g.legend), false, 1, &next);
    u.Label8 = dl.Label8;
    u.Label9 = dl.Label9;
    u.Label10 = dl.Label10;
    top += 176;
    if (g.monopole) {
        u.monopole = monopoleSketch(form, 10, top, 480, 150, false, next);
        top += 156;
    }
    // The warning goes below the last sketch, at 482 when the monopole is present (150 + 176 +
    // 156), and starts hidden.
    if (g.warning) {
        u.warning = form.label(QString::fromUtf8(g.warning), px(10), px(top), px(480), px(48), QString::fromUtf8(g.warningText));
        u.warning->setForeColor(kWarningRed);
        u.warning->setWordWrap(true);
        u.warning->setTransparent(true);
        u.warning->setVisibleFlag(false);
    }

    // ---- the side panels, right -----------------------------------------------------------------------------
    double panelTop = 4;
    // Panels are 282 high with a 6 gap, so the second starts at 292 and ends at 574, inside the
    // 584 client height.
    for (const PanelDesign &p : g.panels) {
        buildPanel(form, p, panelTop);
        panelTop += 288;
    }

    u.Command8->Click = [this] { Command8_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command1->Click = [this] { rf::openPage(QString::fromUtf8(design_.opens)); };
    // Enter (13) in Text1 moves to Text2, and Enter in Text2 computes. Setting key to 0 swallows
    // the keystroke so it is not processed further.
    if (g.enterComputes) {
        u.Text1->KeyPress = [this](int &key) {
            if (key != 13)
                return;
            ui_.Text2->setFocus(Qt::OtherFocusReason);
            key = 0;
        };
        u.Text2->KeyPress = [this](int &key) {
            if (key != 13)
                return;
            key = 0;
            Command8_Click();
        };
    }
}

void ApproximationPage::buildPanel(rf::Form &form, const PanelDesign &p, double top)
{
    // The index is taken before push_back, so the lambdas capture the slot this panel will occupy.
    const std::size_t index = panelUi_.size();
    rf::Frame *outer = form.frame(QString::fromUtf8(p.outerFrame), px(505), px(top), px(485), px(282),
                               QString::fromUtf8(p.outerCaption));
    rf::Frame *panel = form.frame(QString::fromUtf8(p.frame), px(8), px(18), px(469), px(96), QString::fromUtf8(p.frameCaption),
                               outer);
    PanelUi pu{};
    caption(form, QString::fromUtf8(p.boxCaptionLabel), 4, 24, 78, QString::fromUtf8(p.boxCaption), panel);
    pu.box = form.textBox(QString::fromUtf8(p.box), px(86), px(20), px(70), px(21), QString(), panel);
    pu.compute = form.button(QString::fromUtf8(p.compute), px(170), px(17), px(140), px(27), QStringLiteral("Υπολογισμος"), panel);
    pu.clear = form.button(QString::fromUtf8(p.clear), px(318), px(17), px(140), px(27), QStringLiteral("Καθαρισμος"), panel);
    for (rf::CommandButton *b : {pu.compute, pu.clear})
        b->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    // The "_k" and "_r" suffixes derive unique names for labels that the design does not name.
    caption(form, QStringLiteral("%1_k").arg(QString::fromUtf8(p.factor)), 4, 56, 78, QStringLiteral("k ="), panel);
    pu.factor = resultLabel(form, QString::fromUtf8(p.factor), 86, 52, 80, panel);
    if (p.warning) {
        // A panel's warning reuses the page-wide warningText, so both of Form3c's panels show the
        // same range text.
        pu.warning = form.label(QString::fromUtf8(p.warning), px(172), px(48), px(292), px(46),
                             QString::fromUtf8(design_.warningText), panel);
        pu.warning->setForeColor(kWarningRed);
        pu.warning->setWordWrap(true);
        pu.warning->setVisibleFlag(false);
    }

    rf::Image *chart = form.image(QString::fromUtf8(p.chart), px(8), px(122), px(240), px(152),
                               QString::fromUtf8(p.chartPicture), outer);
    chart->setStretch(true);
    rf::Image *formula = form.image(QString::fromUtf8(p.formula), px(256), px(122), px(221), px(60),
                                 QString::fromUtf8(p.formulaPicture), outer);
    formula->setStretch(true);
    rf::Label *note = form.label(QString::fromUtf8(p.noteLabel), px(256), px(188), px(221), px(48), QString::fromUtf8(p.note),
                              outer);
    note->setWordWrap(true);
    if (p.correlation)
        form.label(QStringLiteral("%1_r").arg(QString::fromUtf8(p.noteLabel)), px(256), px(238), px(221), px(18),
                QString::fromUtf8(p.correlation), outer);
    // This label shares the y = 238 slot with the correlation line.
    if (design_.extraLabel) {
        rf::Label *extra = form.label(QString::fromUtf8(design_.extraLabel), px(256), px(238), px(221), px(18),
                                   QString::fromUtf8(design_.extraText), outer);
        extra->setFontBold(true);
    }

    pu.compute->Click = [this, index] { panelCompute(index); };
    pu.clear->Click = [this, index] { panelClear(index); };
    panelUi_.push_back(pu);
}

void ApproximationPage::Form_Load()
{
    Ui &u = ui_;
    // These are the start values: f = 144 MHz and d = 2 mm.
    f = 144;
    d = 2;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(d));
    // The panel boxes take their start values as they stand; nothing shared
    // is written on the way (the coil pages' winding pitch stays theirs).
    for (std::size_t i = 0; i < panelUi_.size(); ++i)
        panelUi_[i].box->setText(rf::numText(design_.panels[i].start));
    // Checking Option1 makes the first computation use design_.fit.
    if (u.Option1)
        u.Option1->setValue(true);
}

void ApproximationPage::Form_Activate()
{
    // Clicking runs the computation for the values now in the boxes. Each panelCompute ends by
    // focusing its own box, so focus ends on the last panel's box rather than Text1.
    ui_.Command8->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
    for (PanelUi &p : panelUi_)
        p.compute->click();
}

void ApproximationPage::Command2_Click()
{
    // Entries with hide set are warning labels and are hidden; all others are emptied. ctl
    // resolves each name at click time.
    for (const ClearStep &s : design_.clearOrder) {
        rf::Label *l = ctl<rf::Label>(QString::fromUtf8(s.label));
        if (s.hide)
            l->setVisibleFlag(false);
        else
            l->setCaption(QString());
    }
    if (design_.focusAfterClear)
        ctl<rf::TextBox>(QString::fromUtf8(design_.focusAfterClear))->setFocus(Qt::OtherFocusReason);
}

void ApproximationPage::Command8_Click()
{
    const Design &g = design_;
    Ui &u = ui_;
    // Clearing first means that rejected input leaves the result fields empty.
    u.Command2->click();
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (frequencyAndDiameterOk(f, d)) {
        // Form3d (λ = 299.8/f) shows a trace: f = 144 gives λ = 2.0819 m.
        Lamda = g.lightSpeed / f;
        const QString m = QStringLiteral("####0.000 m");
        u.Label13->setCaption(rf::fmt(Lamda, m));
        u.Label17->setCaption(rf::fmt(Lamda / 2, m));
        u.Label18->setCaption(rf::fmt(Lamda / 4, m));
        // λ is converted to mm to match d. With ratioDivisor 2 and d = 2 mm, the ratio is 2081.9/4
        // ≈ 520.
        ratio = Lamda * 1000 / (g.ratioDivisor * d);
        u.Label14->setCaption(rf::fmt(ratio, QStringLiteral("############0")));
        // Option2 is read only when optionFit is set; without optionFit, Option2 is never created.
        const Fit &fit = (g.optionFit && u.Option2->value()) ? *g.optionFit : g.fit;
        k = fit.k(ratio);
        u.Label23->setCaption(rf::fmt(k, QStringLiteral("#0.0000")));
        // λk/4 is the monopole height and each dipole half. Label10 gets 2h, the whole dipole. For
        // example, 2.0819 × 0.9613 / 4 ≈ 0.500 m.
        h = Lamda * k / 4;
        if (u.monopole)
            u.monopole->setCaption(rf::fmt(h, QStringLiteral("####0.000 m=h")));
        u.Label8->setCaption(rf::fmt(h, QString::fromUtf8(g.halfMask)));
        u.Label9->setCaption(rf::fmt(h, QString::fromUtf8(g.halfMask)));
        u.Label10->setCaption(rf::fmt(2 * h, m));
        if (u.warning)
            u.warning->setVisibleFlag(fit.outside(ratio));
    }
    if (g.focusText1AfterCompute)
        u.Text1->setFocus(Qt::OtherFocusReason);
}

void ApproximationPage::panelClear(std::size_t panel)
{
    // panel is an index into panelUi_ as captured in buildPanel.
    PanelUi &p = panelUi_[panel];
    p.factor->setCaption(QString());
    if (p.warning)
        p.warning->setVisibleFlag(false);
    p.box->setFocus(Qt::OtherFocusReason);
}

void ApproximationPage::panelCompute(std::size_t panel)
{
    PanelUi &p = panelUi_[panel];
    const Fit &fit = design_.panels[panel].fit;
    // The panel is cleared first, so a rejected ratio leaves k empty and the warning hidden.
    p.clear->click();
    const double x = rf::val(p.box->text());
    // The typed ratio is stored even when it is then rejected.
    panelRatio[panel] = x;
    // A ratio ≤ 0 has no power, root or logarithm to take.
    if (rf::inputOk(x > 0, QString::fromUtf8(design_.panelRatioMessage))) {
        // For example, kArrlFit at x = 20 gives 0.981158 − 0.203231/3.8498 ≈ 0.9284.
        panelFactor[panel] = fit.k(x);
        p.factor->setCaption(rf::fmt(panelFactor[panel], QStringLiteral("#0.0000")));
        if (p.warning)
            p.warning->setVisibleFlag(fit.outside(x));
    }
    p.box->setFocus(Qt::OtherFocusReason);
}

} // namespace shortening
