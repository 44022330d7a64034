/*
 * Builds and runs the shared hairpin-match page. drawHairpin lays out the element split at the
 * feed gap, the hairpin shorted above it, the coax below it and the dimension marks. build adds
 * the input table and result labels, and picks the Xδ label and the optional hand-off label from
 * the page's Design. Command1_Click reads the six boxes into the members and runs the common
 * checks, then the page's own Rδ test, in order. It then computes the hairpin once and writes
 * every result. Command2_Click empties the results and returns the focus to the frequency box.
 */
#include "pages/matching_methods/hairpin_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

namespace {
// The hairpin drawing (twips): the element on y = 3600 split at the feed
// gap 7380 … 7860, the hairpin rising from the two terminals to its short
// at y = 1200, the coaxial line below the gap.
constexpr double kHairpinElementY = 3600, kHairpinLeftEnd = 1200, kHairpinRightEnd = 14040;
constexpr double kHairpinLeft = 7380, kHairpinRight = 7860, kHairpinTop = 1200;

void drawHairpin(rf::Form &form, rf::LineDrawing &lines)
{
    using namespace matching_page;
    const double y = kHairpinElementY;
    lines(kHairpinLeftEnd, y, kHairpinLeft, y, kDipoleRed, 6);
    lines(kHairpinRight, y, kHairpinRightEnd, y, kDipoleRed, 6);
    // The hairpin starts 45 twips above the element line at each terminal, rises to kHairpinTop
    // and crosses the 480-twip gap, which is drawn as its spacing S.
    lines.polyline({{kHairpinLeft, y - 45}, {kHairpinLeft, kHairpinTop}, {kHairpinRight, kHairpinTop},
                    {kHairpinRight, y - 45}},
                   kRodPink, 3);
    // Coaxial line: braid to the left terminal, inner conductor to the right.
    constexpr double braidL = 7500, braidR = 7740, coaxTop = 4200, coaxBottom = 6240;
    lines(braidL, coaxTop, braidL, coaxBottom, Qt::black, 2);
    lines(braidR, coaxTop, braidR, coaxBottom, Qt::black, 2);
    lines(braidL, coaxTop, braidR, coaxTop, Qt::black, 2);
    // The inner conductor runs in grey at x = 7620, midway between the braid edges at 7500 and
    // 7740.
    lines(7620, coaxTop, 7620, coaxBottom, Qt::darkGray)->setBorderStyle(2);
    // Each conductor bends at y = 3900, between the coax top (4200) and the element (3600), and
    // ends 45 twips below the element line at its terminal.
    lines.polyline({{braidL, coaxTop}, {kHairpinLeft, 3900}, {kHairpinLeft, y + 45}}, Qt::black, 2);
    lines.polyline({{7620, coaxTop}, {kHairpinRight, 3900}, {kHairpinRight, y + 45}}, Qt::black, 2);
    mark(form, "Label6", braidR + 120, 4920, 900, QStringLiteral("Ζο"), rf::Label::LeftJustify);
    mark(form, "Label7", 5280, 3780, 2040, QStringLiteral("Rδ -j Xδ"), rf::Label::RightJustify);

    // Element length above everything.
    lengthDimension(lines, kHairpinLeftEnd, kHairpinRightEnd, y - 120, 720);
    mark(form, "Label1", 7020, 390, 1200, QStringLiteral("Α"));
    // Hairpin length on its right, spacing between its conductors.
    extension(lines, kHairpinRight + 60, kHairpinTop, 8520, kHairpinTop);
    dimension(lines, 8400, kHairpinTop, 8400, y - 90);
    mark(form, "Label2", 8520, 2250, 600, QStringLiteral("Μ"), rf::Label::LeftJustify);
    dimension(lines, kHairpinLeft, 1680, kHairpinRight, 1680);
    mark(form, "Label3", 6720, 1530, 600, QStringLiteral("S"), rf::Label::RightJustify);
    // Diameters: the element's, and a pointer at a hairpin conductor.
    diameterArrows(lines, 3000, y, 45);
    mark(form, "Label4", 3120, y + 120, 600, QStringLiteral("d1"), rf::Label::LeftJustify);
    lines.arrow(9000, 2700, kHairpinRight + 30, 2880);
    mark(form, "Label5", 9060, 2550, 600, QStringLiteral("d2"), rf::Label::LeftJustify);
}
} // namespace

void HairpinPage::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, design_.caption);
    addFileMenu();
    addHelp();

    rf::LineDrawing lines(form);
    drawHairpin(form, lines);

    Table table(form, lines, kTableTop, 6, 6);
    Ui &u = ui_;
    table.header(u);
    table.frequencyAndDiameter(u);
    u.Text3 = table.input(2, QStringLiteral("Label21"), QStringLiteral("Διαμετρος αγωγων Φουρκετας σε (mm):d2="),
                          QStringLiteral("Text3"), u.Label21);
    u.Text4 = table.input(3, QStringLiteral("Label22"), QStringLiteral("Αποσταση αγωγων Φουρκετας σε (mm) :  S="),
                          QStringLiteral("Text4"), u.Label22);
    u.Text5 = table.input(4, QStringLiteral("Label24"), QStringLiteral("Αντισταση εισοδου διπολου Rδ(Ω)="),
                          QStringLiteral("Text5"), u.Label24);
    u.Text6 = table.input(5, QStringLiteral("Label27"), QStringLiteral("¨Κυματικη αντισταση γραμμης μεταφορας Ζο(Ω)="),
                          QStringLiteral("Text6"), u.Label27);
    u.Label9 = table.result(0, QStringLiteral("Label12"), QStringLiteral("Ισοδυναμη αυτεπαγωγη  προσαρμογης : L="),
                            QStringLiteral("Label9"));
    u.Label10 = table.result(1, QStringLiteral("Label13"), QStringLiteral("Μηκος Φουρκετας προσαρμογης : Μ="),
                             QStringLiteral("Label10"));
    u.Label11 = table.result(2, QStringLiteral("Label14"), design_.aCaption, QStringLiteral("Label11"));
    u.Label23 = table.result(3, QStringLiteral("Label25"), QStringLiteral("Κυματικη αντισταση Φουρκετας (Ω)  Ζγ="),
                             QStringLiteral("Label23"));
    // Both pages put Xδ in table row 4 but bind it under a different control name. The same Design
    // flag later makes reactanceLabel() return this label. The other member stays null.
    rf::Label *xd = table.result(4, QStringLiteral("Label28"),
                                 QStringLiteral("Αεργη Χωρητικη Αντιδραση εισοδου διπολου Xδ(Ω)="),
                                 design_.ownsReactanceLabel29 ? QStringLiteral("Label29") : QStringLiteral("Label19"));
    (design_.ownsReactanceLabel29 ? u.Label29 : u.Label19) = xd;
    u.Label17 = table.result(5, QStringLiteral("Label18"), QStringLiteral("Τα στασιμα απο την προσαρμογη ειναι SWR ="),
                             QStringLiteral("Label17"));
    // Only a page with handOffLabel gets Label20, laid over the A result.
    if (design_.handOffLabel)
        u.Label20 = overlayLabel(form, QStringLiteral("Label20"), u.Label11);

    // The result labels were already bound by the table calls that returned them. This list adds
    // only their captions and the drawing marks.
    bindLabels(form, {{u.Label12, "Label12"}, {u.Label13, "Label13"}, {u.Label14, "Label14"}, {u.Label18, "Label18"},
                      {u.Label25, "Label25"}, {u.Label28, "Label28"}, {u.Label1, "Label1"}, {u.Label2, "Label2"},
                      {u.Label3, "Label3"}, {u.Label4, "Label4"}, {u.Label5, "Label5"}, {u.Label6, "Label6"},
                      {u.Label7, "Label7"}});
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

// A subclass's resistanceOk can show this as its message for Rδ outside 0 < Rδ < Z0.
QString HairpinPage::resistanceMessage()
{
    return QStringLiteral(" Δωστε το πραγματικο μερος της αντισταση εισοδου της κεραιας  μεταξυ 0 < Rδ < Zo (50 ή 75Ω) ");
}

// Only the boxes are written. The members f_ … Z0_ get these values when Command1_Click reads the
// boxes back.
void HairpinPage::setStartValues(double f, double d1, double d2, double S, double R, double Z0)
{
    Ui &u = ui_;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(d1));
    u.Text3->setText(rf::numText(d2));
    u.Text4->setText(rf::numText(S));
    u.Text5->setText(rf::numText(R));
    u.Text6->setText(rf::numText(Z0));
}

void HairpinPage::Command1_Click()
{
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    d1_ = rf::val(u.Text2->text());
    d2_ = rf::val(u.Text3->text());
    S_ = rf::val(u.Text4->text());
    R_ = rf::val(u.Text5->text());
    Z0_ = rf::val(u.Text6->text());
    // The tests run in order and stop at the first failure, so only that one message appears. S_ >
    // d2_ comes after d2_ > 0, which keeps the hairpin conductors apart for twoWireImpedance.
    // resistanceOk runs last, so a page's own test of Rδ always sees Z0 > 0.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d1_ > 0, QStringLiteral(" Δωστε διαμετρο συρματος κεραιας  > 0 ")) ||
        !rf::inputOk(d2_ > 0, QStringLiteral(" Δωστε διαμετρο αγωγου Φουρκετας > 0 ")) ||
        !rf::inputOk(S_ > d2_,
                     QStringLiteral(" Δωστε αποσταση μεταξυ αγωγων φουρκετας >διαμετρο αγωγου φουρκετας > 0 ")) ||
        !rf::inputOk(Z0_ > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης πχ 50Ω ή 75Ω κλπ ")) ||
        !resistanceOk(R_, Z0_))
        return;
    // Every input the formulas divide by, root or take the logarithm of has passed a test here.
    // The one exception is Rδ, whose range rests on the page's own resistanceOk.
    hairpin_ = matching::hairpin(design_.light, f_, d1_, d2_, S_, R_, Z0_);
    // The hairpin's inductance is also the library's coil value, shown from there.
    CoilL = hairpin_.L;
    // A is in metres, shown to the millimetre.
    u.Label11->setCaption(rf::fmt(hairpin_.A, QStringLiteral("####0.000m")));
    u.Label9->setCaption(rf::fmt(CoilL, design_.lMask));
    u.Label10->setCaption(rf::fmt(hairpin_.M, design_.mMask));
    const QString ohms = QStringLiteral("####0.00 Ω");
    u.Label23->setCaption(rf::fmt(hairpin_.Zgamma, ohms));
    // reactanceLabel() returns the same label build stored for Xδ, Label29 or Label19 as the
    // Design says.
    reactanceLabel()->setCaption(rf::fmt(hairpin_.Xd, ohms));
    u.Label17->setCaption(rf::fmt(hairpin_.swr, QStringLiteral("#0.00 /1")));
}

void HairpinPage::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11, u.Label17, u.Label23})
        l->setCaption(QString());
    // Without clearsReactance, Xδ keeps its last value after a clear while the other five results
    // are emptied.
    if (design_.clearsReactance)
        reactanceLabel()->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}
