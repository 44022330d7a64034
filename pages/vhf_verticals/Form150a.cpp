/*
 * Builds one page with three vertical designs, each made of labelled widgets beside a line
 * drawing, and computes all their dimensions from one frequency. build lays out the input boxes,
 * the result labels and the shapes, wires the buttons and both balun labels, and then draws the
 * three sketches. Form_Load puts defaults into the fields f, d2 and d4 and into the text boxes.
 * Command1_Click reads the three boxes and checks them. It fills the λ/2 and collinear results
 * from W and the ground-plane results from M. Label11_Click passes the stored f on to the balun
 * page.
 */
#include "pages/vhf_verticals/Form150a.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

void Form150a::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::framedResult;
    using simple_verticals::inputBox;
    using simple_verticals::mark;
    using simple_verticals::value;
    simple_verticals::pageWindow(*this, form, QStringLiteral("1.2.20   Απλες κατακορυφες κεραιες λ/4  και λ/2 "), 1000,
                                 700);
    Ui &u = ui_;
    std::tie(u.Frame1, u.Text1) = inputBox(form, "Frame1", "Συχνοτητα (ΜΗΖ)", "Text1", 8, 6, 200);
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 230, 16, 140);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // The three titles share the row at y 62 and the width 320 and differ only in x; each is made
    // bold before it is returned.
    auto title = [&](const char *name, double x, const char *text) {
        rf::Label *l = mark(form, name, x, 62, 320, QString::fromUtf8(text), 20);
        l->setFontBold(true);
        return l;
    };
    const QString balunTip = QStringLiteral("Πατειστε εδω για να υπολογισετε το ΒalUn ρευματος");

    // ---- 1) the λ/4 ground plane ----------------------------------------------------------------
    u.Label6 = title("Label6", 8, "1)   Κεραια λ/4 με αντιβαρα");
    std::tie(u.Frame3, u.Text3) = inputBox(form, "Frame3", "Διαμετρος μαστιγιων (mm)=", "Text3", 8, 88, 186);
    std::tie(u.Frame5, u.Label2) = framedResult(form, "Frame5", "Υψος μαστιγιου=", "Label2", 224, 240, 120);
    std::tie(u.Frame4, u.Label3) = framedResult(form, "Frame4", "Μηκος αντιβαρων=", "Label3", 8, 486, 150);
    u.Label19 = mark(form, "Label19", 8, 372, 180, QStringLiteral("Conector τυπου PL βασεως"));
    u.Label19->setAlignment(rf::Label::RightJustify);
    u.Label13 = mark(form, "Label13", 208, 500, 80, QStringLiteral("Ζο=50Ω"));
    u.Label11 = mark(form, "Label11", 212, 552, 96, QStringLiteral("BalUun 1/1"));
    u.Label11->setFontBold(true);
    // Label11 passes false to markLink, while Label12 uses its default, but both labels still
    // route to the same Label11_Click handler.
    simple_verticals::markLink(u.Label11, balunTip, false);
    u.Label11->Click = [this] { Label11_Click(); };
    u.Label4 = mark(form, "Label4", 8, 630, 330,
                    QStringLiteral("Ρυθμιζουμε την γωνια και στα 4 αντιβαρα ωστε τα στασιμα να γινουν ελαχιστα τυπικη "
                                   "γωνια γυρω στις45- 50 μοιρες"),
                    52, true);
    u.Shape1 = simple_verticals::solid(form, "Shape1", 192, 390, 16, 16, QColor(160, 160, 160));
    u.Shape2 = simple_verticals::solid(form, "Shape2", 193, 540, 14, 40, QColor(64, 64, 64));

    // ---- 2) the λ/2 over its shorted stub ---------------------------------------------------------
    u.Label14 = title("Label14", 360, "2)   Κεραια λ/2 ");
    std::tie(u.Frame2, u.Text2) = inputBox(form, "Frame2", "Διαμετρος (mm)", "Text2", 512, 96, 150);
    u.Label1 = value(form, "Label1", 366, 326, 86);
    u.Label5 = value(form, "Label5", 518, 430, 86);
    u.Label15 = value(form, "Label15", 366, 432, 86);
    u.Label8 = value(form, "Label8", 366, 536, 86);
    u.Label7 = mark(form, "Label7", 580, 538, 64, QStringLiteral("Ζο=50Ω"));
    u.Label9 = mark(form, "Label9", 536, 572, 106, QStringLiteral("Ρυθμιση SWR πανω - κατω"), 34, true);
    u.Label12 = mark(form, "Label12", 562, 632, 80, QStringLiteral("BalUn 1/1"));
    u.Label12->setFontBold(true);
    simple_verticals::markLink(u.Label12, balunTip);
    u.Label12->Click = [this] { Label11_Click(); };
    u.Shape3 = simple_verticals::solid(form, "Shape3", 476, 526, 28, 8, QColor(192, 128, 0));
    u.Shape4 = simple_verticals::solid(form, "Shape4", 643, 620, 14, 40, QColor(64, 64, 64));

    // ---- γ) the collinear --------------------------------------------------------------------------
    u.Label18 = title("Label18", 690, "γ) Στοιχειοκεραια πολλων τμηματων λ/2");
    std::tie(u.Frame6, u.Label10) = framedResult(form, "Frame6", "Μηκος λ/2=", "Label10", 790, 140, 180);
    std::tie(u.Frame7, u.Label16) = framedResult(form, "Frame7", "Μηκος Stub λ/4=", "Label16", 850, 226, 140);
    std::tie(u.Frame8, u.Label17) = framedResult(form, "Frame8", "Αποσταση  αγωγων Stub=", "Label17", 790, 300, 190);
    u.Shape5 = simple_verticals::solid(form, "Shape5", 752, 574, 16, 16, QColor(160, 160, 160));

    // One LineDrawing on the form serves all three sketches, and every coordinate goes through px.
    rf::LineDrawing d(form);
    drawGroundPlane(d);
    drawStubFed(d);
    drawCollinear(d);
}

// The mast on its connector, four radials sloping down, the cable with its
// balun, and the pointers of the diameter box, the radial box and the note.
void Form150a::drawGroundPlane(rf::LineDrawing &d)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    // The mast spans y 150 to 390, the same span as the dimension at x 216. The radials start at
    // 398, inside the connector square Shape1 (390 to 406), and the cable leaves from its foot at
    // 406.
    d(px(200), px(150), px(200), px(390), kWire, 3);
    // The wide radials (width 2) drop 72 px over 150 px, and the thin pair (width 1) drop 58 px
    // over 50 px.
    d(px(200), px(398), px(50), px(470), kWire, 2);
    d(px(200), px(398), px(350), px(470), kWire, 2);
    d(px(200), px(398), px(150), px(456), kWire, 1);
    d(px(200), px(398), px(250), px(456), kWire, 1);
    d(px(200), px(406), px(200), px(620), kFeed, 2);
    d.dimension(px(216), px(150), px(216), px(390));
    d.arrow(px(150), px(136), px(197), px(168), kFeed);
    d.arrow(px(100), px(486), px(112), px(444), kFeed);
    d.arrow(px(320), px(628), px(320), px(462), kFeed);
}

// The long conductor (radiator and stub) and the stub's second conductor
// shorted at the foot, the tap with the cable and its balun, the SWR arrows,
// the dimensions of the whole, the stub and the tap, the spacing mark and
// the pointer of the diameter box.
void Form150a::drawStubFed(rf::LineDrawing &d)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    // The radiator and the stub's outer conductor both end at y 560, where the bar below joins
    // them. The second conductor starts at 413, so its dimension at x 512 spans 413 to 560.
    d(px(480), px(110), px(480), px(560), kWire, 3);
    d(px(500), px(413), px(500), px(560), kWire, 3);
    d(px(480), px(560), px(500), px(560), kWire, 3);
    // The cable leaves the tap at y 530, 30 px above the short, which is the span the dimension at
    // x 466 marks, and then turns down to the page foot.
    d.polyline({{px(504), px(530)}, {px(650), px(530)}, {px(650), px(690)}}, kFeed, 2);
    d.arrow(px(530), px(524), px(530), px(496), kFeed, 2);
    d.arrow(px(530), px(536), px(530), px(564), kFeed, 2);
    d.dimension(px(458), px(110), px(458), px(560));
    d.dimension(px(512), px(413), px(512), px(560));
    d.dimension(px(466), px(530), px(466), px(560));
    // The bar at y 441 between the two conductors marks the stub spacing, and the arrow from the
    // left points at it.
    d(px(480), px(441), px(500), px(441), kFeed);
    d.arrow(px(446), px(441), px(484), px(441), kFeed);
    d.arrow(px(520), px(130), px(483), px(150), kFeed);
}

// Three λ/2 sections in line joined by two folded λ/4 stubs, the feed
// connector and cable, and the dimensions of a section and a stub with the
// pointer to a stub's spacing.
void Form150a::drawCollinear(rf::LineDrawing &d)
{
    using rf::px;
    using simple_verticals::kFeed;
    using simple_verticals::kWire;
    // Sections start every 162 px and are 150 px long, which leaves 12 px gaps. Each stub loop
    // spans a gap (250 to 262 and 412 to 424) and so joins the end of one section to the start of
    // the next. Shape5 fills 574 to 590, above the cable.
    const double x = 760, stubEnd = 830;
    for (double top : {100.0, 262.0, 424.0})
        d(px(x), px(top), px(x), px(top + 150), kWire, 3);
    for (double y : {250.0, 412.0})
        d.polyline({{px(x), px(y)}, {px(stubEnd), px(y)}, {px(stubEnd), px(y + 12)}, {px(x), px(y + 12)}}, kWire, 2);
    d(px(x), px(590), px(x), px(690), kFeed, 2);
    d.dimension(px(744), px(100), px(744), px(250));
    d.dimension(px(x), px(240), px(stubEnd), px(240));
    d.arrow(px(850), px(346), px(833), px(414), kFeed);
}

void Form150a::Form_Load()
{
    // These fields stay set from here on, so the balun labels hand on 144.725 even before the
    // first run.
    f = 144.725;
    d2 = 10;
    d4 = 3;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d2));
    ui_.Text3->setText(rf::numText(d4));
}

void Form150a::Command1_Click()
{
    Ui &u = ui_;
    // The fields are overwritten before the checks, so a refused value stays in f, d2 or d4.
    f = rf::val(u.Text1->text());
    d2 = rf::val(u.Text2->text());
    d4 = rf::val(u.Text3->text());
    // The checks short-circuit: only the first failing one shows its message, and no result is
    // changed.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d2 > 0, QStringLiteral(" Δωστε διαμετρο μαστιγιου  d > 0 ")) ||
        !rf::inputOk(d4 > 0, QStringLiteral(" Δωστε διαμετρο μαστιγιου και αντιβαρων  d > 0 ")))
        return;
    // W feeds all seven λ/2 and collinear results, for example the collinear section at 0.5·W and
    // its stub at 0.25·W; d4 plays no part in them.
    W = simple_verticals::designWavelength(f, d2);
    const QString cm = QStringLiteral("####0.00 cm");
    u.Label1->setCaption(rf::fmt(0.73 * W, cm));
    u.Label5->setCaption(rf::fmt(0.239 * W, cm));
    u.Label8->setCaption(rf::fmt(0.02175 * W, cm));
    u.Label15->setCaption(rf::fmt(0.0215 * W, cm));
    u.Label10->setCaption(rf::fmt(0.5 * W, cm));
    u.Label16->setCaption(rf::fmt(0.25 * W, cm));
    u.Label17->setCaption(rf::fmt(0.0215 * W, cm));
    // The ground plane uses its own wavelength. 30000/f is the free-space wavelength in cm (207.29
    // cm at 144.725 MHz), shortened by DipoleShorteningFactor for the diameter d4.
    M = 30000 / f * DipoleShorteningFactor(f, d4);
    u.Label2->setCaption(rf::fmt(0.25 * M, cm));
    // The radials come out 5% longer than the mast: 0.2625 of M against 0.25.
    u.Label3->setCaption(rf::fmt(0.2625 * M, cm));
}

void Form150a::Command2_Click()
{
    Ui &u = ui_;
    // Only the λ/2 total, stub and tap and the ground plane's mast and radials are blanked; the
    // spacing and collinear labels keep their last values.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label5, u.Label8});
}

// Both balun labels: the frequency of the last run and a 15 cm former.
void Form150a::Label11_Click()
{
    // The former length goes over as the text "15".
    Form6005::handIn(f, QStringLiteral("15"));
}

RF_REGISTER_PAGE(Form150a);
