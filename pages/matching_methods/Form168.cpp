/*
 * Builds and runs the 5.7 Clemens page. build draws the element, the coax loop and its dimensions,
 * and places the two inputs and buttons. Form_Load seeds 145 MHz and 8 mm. Command1_Click turns
 * the frequency and diameter into a resonant element length and passes that to matching::clemens
 * for the three loop lengths. fromYagi locks both inputs, computes the same three lengths from the
 * caller's element length, shows them on four overlay labels above the page's own result boxes and
 * hides both buttons. The frequency lives in the page's f_.
 */
#include "pages/matching_methods/Form168.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

void Form168::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.7   Προσαρμογη ενεργου στοιχειου κεραιας Yangi-Uda  με διαταξη  Clemen's"));
    addFileMenu();
    addHelpMenu();

    Ui &u = ui_;
    // ---- the drawing -------------------------------------------------------------------
    // The element on y = 2760 from 1440 to 13800; the connection points at
    // 5820 and 9420; the coax loop A–B–Γ–Δ below, its upper side tied along
    // the element, the bared stretch at A; the feed coax from a connector at
    // the bottom up to the loop.
    rf::LineDrawing lines(form);
    constexpr double y = 2760, leftEnd = 1440, rightEnd = 13800, pointA = 5820, pointD = 9420;
    constexpr double topSide = 3060, bottomSide = 4860, bareEnd = 6540, centre = 7620;
    const QColor coax(0x30, 0x30, 0x30);
    brokenTube(lines, leftEnd, rightEnd, y);
    // One counter names every shape on the page (dots, ties and the connector) Shape1 onward in
    // creation order, so no name repeats.
    int shapes = 0;
    // The lambda takes the centre rather than the corner and offsets by half the size; the
    // connection dots are 150 square, centred at (5820, 2760) and (9420, 2760).
    auto dot = [&](double x, double yy, double w, double h, const QColor &fill) {
        rf::Shape *s = form.shape(QStringLiteral("Shape%1").arg(++shapes), x - w / 2, yy - h / 2, w, h,
                                  rf::Shape::Oval);
        s->setFillStyle(0);
        s->setFillColor(fill);
        return s;
    };
    dot(pointA, y, 150, 150, Qt::black);
    dot(pointD, y, 150, 150, Qt::black);
    // The loop: bared inner conductor from A's point down to the braid's
    // end, then the coax A–B–Γ–Δ, Δ back up to the element.
    lines(pointA, y + 60, pointA, topSide, QColor(0xC0, 0x60, 0x00), 1);
    lines(pointA, topSide, bareEnd, topSide, QColor(0xC0, 0x60, 0x00), 1);
    lines.polyline({{bareEnd, topSide}, {pointD, topSide}, {pointD, y + 60}}, coax, 4);
    // The loop A–B–Γ–Δ starts at A on the top side, the same corner (5820, 3060) the bared stretch
    // leaves from.
    lines.polyline({{pointA, topSide}, {pointA, bottomSide}, {pointD, bottomSide}, {pointD, topSide}}, coax, 4);
    // Each tie is centred at y = 2910, halfway between the element at 2760 and the coax's top side
    // at 3060, and is tall enough to span both.
    for (double x : {7200.0, 8400.0})   // plastic ties round element and coax
        dot(x, (y + topSide) / 2, 180, 480, QColor(0xF0, 0xF0, 0xF0))->setBorderWidth(2);
    u.Label3 = mark(form, "Label3", pointA - 420, topSide - 120, 360, QStringLiteral("A"));
    u.Label4 = mark(form, "Label4", pointA - 420, bottomSide - 120, 360, QStringLiteral("B"));
    u.Label5 = mark(form, "Label5", pointD + 60, bottomSide - 120, 360, QStringLiteral("Γ"));
    u.Label6 = mark(form, "Label6", pointD + 60, topSide - 120, 360, QStringLiteral("Δ"));
    u.Label10 = form.label(QStringLiteral("Label10"), 6300, 4320, 2640, 285, QStringLiteral("RG-8/C ή RG-213"));
    u.Label10->setAlignment(rf::Label::Center);
    u.Label11 = form.label(QStringLiteral("Label11"), 9900, 3540, 2100, 285, QStringLiteral("Πλαστικα δεσιματα"));
    lines.arrow(9900, 3660, 8520, 3000);
    // The feed coax from a connector at the bottom.
    lines(centre, bottomSide, centre, 6900, coax, 4);
    rf::Shape *connector = form.shape(QStringLiteral("Shape%1").arg(++shapes), centre - 180, 6900, 360, 480);
    connector->setFillStyle(0);
    connector->setFillColor(QColor(0xC0, 0xC0, 0xC0));

    // Lengths above the element: the whole, the connection points.
    lengthDimension(lines, leftEnd, rightEnd, y - 150, 600);
    lengthDimension(lines, pointA, pointD, y - 150, 1620);
    // Label2 (y = 300) carries the overall element length and Label1 (y = 1320) the distance
    // between the connection points.
    u.Label2 = valueBox(form, QStringLiteral("Label2"), 6900, 300, 1440, kResultGreen);
    u.Label1 = valueBox(form, QStringLiteral("Label1"), 6900, 1320, 1440, kResultGreen);
    // The bared stretch, and the coax length.
    dimension(lines, pointA, 3480, bareEnd, 3480);
    u.Label12 = form.label(QStringLiteral("Label12"), 2040, 3720, 3660, 285,
                           QStringLiteral("Ο εσωτερικος αγωγος χωρις το μπλενταζ"));
    u.Label12->setAlignment(rf::Label::RightJustify);
    u.Label7 = valueBox(form, QStringLiteral("Label7"), 4260, 3300, 1440, kResultGreen);
    u.Label9 = form.label(QStringLiteral("Label9"), 9900, 5160, 1800, 285, QStringLiteral("μηκος ΑΒΓΔ="));
    u.Label9->setAlignment(rf::Label::RightJustify);
    u.Label8 = valueBox(form, QStringLiteral("Label8"), 11760, 5130, 1440, kResultGreen);
    // Each overlay covers one result box: Label15 the element, Label16 the connection distance,
    // Label17 the coax and Label18 the bared length. fromYagi writes and shows them, and
    // Command1_Click never touches them.
    u.Label15 = overlayLabel(form, QStringLiteral("Label15"), u.Label2);
    u.Label16 = overlayLabel(form, QStringLiteral("Label16"), u.Label1);
    u.Label17 = overlayLabel(form, QStringLiteral("Label17"), u.Label8);
    u.Label18 = overlayLabel(form, QStringLiteral("Label18"), u.Label7);

    // ---- inputs and buttons -------------------------------------------------------------
    u.Text1 = framedInput(form, u.Frame1, QStringLiteral("Frame1"), QStringLiteral("Text1"), 240, 5100, 3240,
                          QStringLiteral("Συχνοτητα (MHZ) f="));
    u.Text2 = framedInput(form, u.Frame2, QStringLiteral("Frame2"), QStringLiteral("Text2"), 240, 4200, 3240,
                          QStringLiteral("Διαμετρος διπολου (mm)="));
    lines.arrow(1800, 4200, 1800, y + 90);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 6000, 3240, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kButtonGreen);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 240, 6600, 3240, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form168::Form_Load()
{
    // f_ is the page's own, so loading this page leaves the shared Freq alone. Each value is
    // mirrored in its box because Command1_Click reads only the boxes.
    f_ = 145;
    ui_.Text1->setText(QStringLiteral("145"));
    d_ = 8;
    ui_.Text2->setText(QStringLiteral("8"));
}

void Form168::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    // Both checks run before anything is computed, so a rejected entry leaves all four results as
    // they were.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο αγωγου κεραιας d > 0 ")))
        return;
    // The ×100 turns the element length into the cm shown. It is printed with two decimals, while
    // the derived lengths use one.
    element_ = HalfWaveElementLength(f_, d_) * 100;
    u.Label2->setCaption(rf::fmt(element_, QStringLiteral("####0.00 cm")));
    // All three loop lengths come from the element length alone, through the same function
    // fromYagi uses, so the page and the caller agree for the same element.
    const matching::Clemens c = matching::clemens(element_);
    connection_ = c.connection;
    coax_ = c.coax;
    bared_ = c.bared;
    const QString cm = QStringLiteral("####0.0 cm");
    u.Label1->setCaption(rf::fmt(connection_, cm));
    u.Label8->setCaption(rf::fmt(coax_, cm));
    u.Label7->setCaption(rf::fmt(bared_, cm));
}

void Form168::Command2_Click()
{
    Ui &u = ui_;
    // Only the page's own four result boxes are blanked; overlay labels written by fromYagi stay
    // as they are.
    for (rf::Label *l : {u.Label2, u.Label7, u.Label8, u.Label1})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form168::fromYagi(double f, double d, double drivenLength)
{
    // First use loads the page, so Form_Load's 145 MHz and 8 mm are written first and then
    // replaced by the locked values below.
    auto &page = rf::pages().get<Form168>();
    Ui &u = page.ui();
    matching_page::writeLocked(u.Text1, f);
    matching_page::writeLocked(u.Text2, d);
    // The lengths come from the caller's driven-element length, not from this page's
    // HalfWaveElementLength for f and d, so the overlays can differ from the boxes beneath them.
    const matching::Clemens c = matching::clemens(drivenLength);
    const QString cm = QStringLiteral("####0.0 cm");
    matching_page::showOverlay(u.Label15, rf::fmt(drivenLength, cm));
    matching_page::showOverlay(u.Label16, rf::fmt(c.connection, cm));
    matching_page::showOverlay(u.Label17, rf::fmt(c.coax, cm));
    matching_page::showOverlay(u.Label18, rf::fmt(c.bared, cm));
    // With both buttons hidden, the user can neither recompute nor clear the page.
    u.Command1->setVisibleFlag(false);
    u.Command2->setVisibleFlag(false);
    page.show();
}

RF_REGISTER_PAGE(Form168);
