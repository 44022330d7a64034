/*
 * Builds the Yagi report page and computes its report. Pressing Command1 reads f, d and the boom
 * diameter and checks them (the boom only for a metal mounting). It then takes the boom correction
 * cb from bco scaled by the mounting's share and runs the design procedure whose boom value equals
 * b, passing cb in cm. Combo1 and Combo2 set N and b and then press Command1, and so does a change
 * of mounting. Every design procedure calls report, which composes the texts through yagi_report
 * and then fills Label1 … Label3 and the page's N, lambda and boom.
 */
#include "pages/yagi/Form25.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/yagi/yagi_report.h"
#include "platform/numbers.h"

#include <cmath>

namespace {
// The boom value (λ) that belongs to each element count 2 … 17.
constexpr double kBoomOfCount[] = {0.2, 0.4, 0.65, 0.8, 1.2, 1.58, 1.89, 2.16,
                                   2.6, 3.05, 2.2, 3.93, 4.38, 4.2, 5.43, 3.2};

// The boom-length list and the element count of each entry.
struct BoomEntry {
    // The text is what Combo2 shows and what Combo2_Click compares against; N is the count it
    // stores with that boom.
    const char *text;
    int16_t N;
};
// Form_Load adds these texts to Combo2 in this order and shows entry 4, so "1.2" must stay fifth.
// The counts do not follow the list order: "1.44" gives 9 and "4.2" gives 15.
constexpr BoomEntry kBoomEntries[] = {{"0.2", 2}, {"0.4", 3},  {"0.65", 4}, {"0.8", 5}, {"1.2", 6},
                                      {"1.44", 9}, {"2.2", 12}, {"3.2", 17}, {"4.2", 15}};

// The design procedure of each boom value, tried in this order.
struct DesignChoice {
    // Boom value in λ that b must equal, within 1e-9, for this procedure to run.
    double b;
    void (Form25::*procedure)(double, double, double);
};
// Command1_Click runs the first entry whose b matches. If b matches none, no procedure runs: the
// three report labels keep their old text and only Label12 changes.
const DesignChoice kDesignChoices[] = {
    {0.2, &Form25::y02},
    {0.4, &Form25::y04},
    {0.65, &Form25::y065},
    {0.8, &Form25::y08},
    {1.2, &Form25::y12},
    {1.58, &Form25::yn7},
    {1.89, &Form25::yn8},
    {2.16, &Form25::yn9},
    {2.6, &Form25::yn10},
    {3.05, &Form25::yn11},
    {2.2, &Form25::y22},
    {3.93, &Form25::yn13},
    {4.38, &Form25::yn14},
    {4.2, &Form25::y42},
    {5.43, &Form25::yn16},
    {3.2, &Form25::y32},
    // The boom entry 1.44 stands for the seven-element design, whose boom
    // line names that length.
    {1.44, &Form25::yn7},
};

// Must equal Combo3's first entry exactly, because both mountingFactor and Command1_Click compare
// the mounting text against it.
const QString kInsulatingBoom = QStringLiteral("Μονωτικη δοκος");

// Share of the through-the-boom correction that each mounting takes:
// insulated from the boom none, on the boom in contact and through it
// insulated half, through it in contact all of it.
double mountingFactor(const QString &mounting)
{
    // The mounting is matched by Combo3's exact text. Any text not listed here, including "C",
    // gets the full correction.
    if (mounting == kInsulatingBoom || mounting == QLatin1String("A"))
        return 0;
    if (mounting == QLatin1String("B") || mounting == QLatin1String("D"))
        return 0.5;
    return 1;
}

// These hex values are given blue byte first, which is why 0x800000 is the dark blue noted beside
// it.
const QColor kMetal = rf::bgr(0xC0C0C0);
const QColor kElement = rf::bgr(0x800000);      // dark blue
const QColor kInsulator = rf::bgr(0x80FFFF);    // light yellow
} // namespace

// These three forward unchanged to yagi_report, so the page and the report compute the same
// values.
double Form25::L2(double f0, double f, double d0, double d, double L0) { return yagi_report::L2(f0, f, d0, d, L0); }
double Form25::kBrenquil(double w) { return yagi_report::kBrenquil(w); }
double Form25::bco(double f, double dBoom) { return yagi_report::bco(f, dBoom); }

// Each procedure only passes its own name to report, which looks up the reference design by that
// name.
void Form25::y02(double f, double d, double c) { report("y02", f, d, c); }
void Form25::y04(double f, double d, double c) { report("y04", f, d, c); }
void Form25::y065(double f, double d, double c) { report("y065", f, d, c); }
void Form25::y08(double f, double d, double c) { report("y08", f, d, c); }
void Form25::y12(double f, double d, double c) { report("y12", f, d, c); }
void Form25::yn7(double f, double d, double c) { report("yn7", f, d, c); }
void Form25::yn8(double f, double d, double c) { report("yn8", f, d, c); }
void Form25::yn9(double f, double d, double c) { report("yn9", f, d, c); }
void Form25::yn10(double f, double d, double c) { report("yn10", f, d, c); }
void Form25::yn11(double f, double d, double c) { report("yn11", f, d, c); }
void Form25::y22(double f, double d, double c) { report("y22", f, d, c); }
void Form25::yn13(double f, double d, double c) { report("yn13", f, d, c); }
void Form25::yn14(double f, double d, double c) { report("yn14", f, d, c); }
void Form25::y42(double f, double d, double c) { report("y42", f, d, c); }
void Form25::yn16(double f, double d, double c) { report("yn16", f, d, c); }
void Form25::y32(double f, double d, double c) { report("y32", f, d, c); }

void Form25::report(const char *design, double f, double d, double c)
{
    // Everything is computed and formatted first: a fault stops here and
    // the labels keep the previous report.
    const yagi_report::Report r = yagi_report::compose(*yagi_report::design(design), f, d, c);
    // N is replaced by the report's own count. A count set by Combo2, such as 9 for "1.44", holds
    // only until a report succeeds.
    N = static_cast<int16_t>(r.N);
    lambda = r.lambda;
    boom = r.boom;
    ui_.Label1->setCaption(r.summary);
    ui_.Label2->setCaption(r.positionsText);
    ui_.Label3->setCaption(r.lengthsText);
}

// Lays out the three areas (inputs, mountings, report) and wires the handlers last, after every
// control they touch exists.
void Form25::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.4.1   Κεραίες Yagi - Uda "));
    form.setClientSize(15120, 10080);
    Ui &u = ui_;
    u.mnuFileItem = addFileMenu();
    u.ProsarmogesItem = form.menuCommand(QStringLiteral("ProsarmogesItem"), QStringLiteral("Προσαρμογες"));
    u.mnuStackingItem = form.menuCommand(QStringLiteral("mnuStackingItem"), QStringLiteral("Κεραιες σε φαση"));

    // ---- what is given ---------------------------------------------------------------------
    auto caption = [&](const char *name, double l, double t, double w, double h, const char *text, rf::Frame *in) {
        rf::Label *label = form.label(QString::fromUtf8(name), l, t, w, h, QString::fromUtf8(text), in);
        label->setAlignment(rf::Label::RightJustify);
        label->setWordWrap(true);
        return label;
    };
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 60, 7320, 4920, QStringLiteral("Διδονται :"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 240, 7080, 1440,
                          QStringLiteral("Συχνοτητα/Πληθος στοιχειων κεραιας"), u.Frame1);
    u.Label5 = caption("Label5", 120, 315, 4860, 255, "Συχνοτητα f(MHZ) =", u.Frame2);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 5040, 270, 1200, 315, QString(), u.Frame2);
    u.Label22 = caption("Label22", 120, 705, 4860, 255, "Ολικο πληθος στοιχειων κεραιας  (απο 2 εως 17) Ν=", u.Frame2);
    u.Combo1 = form.comboBox(QStringLiteral("Combo1"), 5040, 660, 1200, 315, 2, u.Frame2);
    u.Label4 = caption("Label4", 120, 1095, 4860, 255, "Μηκος δοκου στερεωσης κεραιας  σε (λ) : ", u.Frame2);
    u.Combo2 = form.comboBox(QStringLiteral("Combo2"), 5040, 1050, 1200, 315, 2, u.Frame2);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 1740, 7080, 720, QStringLiteral("Διαμετρος στοιχειων"),
                          u.Frame1);
    u.Label14 = caption("Label14", 120, 315, 4860, 255, "Δωστε την διαμετρο των στοιχειων d(mm) =", u.Frame3);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 5040, 270, 1200, 315, QString(), u.Frame3);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 2520, 7080, 1440,
                          QStringLiteral("Μεταλλική δοκος στηριξης κεραιας"), u.Frame1);
    u.Label33 = caption("Label33", 120, 240, 4860, 450, "Τροπος στερεωσης στοιχειων στην  δοκο (βλεπε A,B,C,D διπλα) ",
                        u.Frame4);
    u.Combo3 = form.comboBox(QStringLiteral("Combo3"), 5040, 300, 1920, 315, 2, u.Frame4);
    u.Label6 = caption("Label6", 120, 810, 4860, 450, "Διαμετρος κυκλικης ή πλευρα τετραγωνικης, δοκου σε (mm): dδ=",
                       u.Frame4);
    u.Text3 = form.textBox(QStringLiteral("Text3"), 5040, 870, 1200, 315, QString(), u.Frame4);

    u.Command1 = form.button(QStringLiteral("Command1"), 120, 4140, 1800, 435, QStringLiteral("Υπολογισμος"), u.Frame1);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 2040, 4140, 1800, 435, QStringLiteral("Καθαρισμος"), u.Frame1);
    u.Label11 = caption("Label11", 3900, 4230, 1800, 255, "Προσαυξηση στοιχ.=", u.Frame1);
    u.Label12 = form.label(QStringLiteral("Label12"), 5760, 4185, 1200, 315, QString(), u.Frame1);
    u.Label12->setBorder(true);
    u.Label12->setFontBold(true);
    u.Label12->setBackColor(rf::bgr(0xFFFFFF));
    // The small button to the main Yagi designer, in the frame's corner.
    u.Command3 = form.button(QStringLiteral("Command3"), 7080, 4680, 135, 195, QStringLiteral("Command3"), u.Frame1);

    // ---- the mountings -------------------------------------------------------------------------
    buildMountings(form);

    // ---- what is asked: the report --------------------------------------------------------------
    u.Frame6 = form.frame(QStringLiteral("Frame6"), 120, 5100, 11760, 4860, QStringLiteral("Ζητουνται :"));
    // The three report labels share top 270 and height 4470 and differ only in left edge and
    // width.
    auto reportLabel = [&](const char *name, double l, double w) {
        rf::Label *label = form.label(QString::fromUtf8(name), l, 270, w, 4470, QString(), u.Frame6);
        label->setBackColor(rf::bgr(0xFFFFFF));
        label->setBorder(true);
        return label;
    };
    u.Label1 = reportLabel("Label1", 120, 4200);
    u.Label2 = reportLabel("Label2", 4380, 3480);
    u.Label3 = reportLabel("Label3", 7920, 3720);
    // The qualified call reaches the QLabel version so the multi-line reports start at the top
    // left.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3})
        l->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);

    u.Frame7 = form.frame(QStringLiteral("Frame7"), 12000, 5100, 3000, 4860, QStringLiteral("Διαταξη στοιχειων"));
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 270, 2760, 4470, QStringLiteral("Form25_Image1.svg"), u.Frame7);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Combo1->Click = [this] { Combo1_Click(); };
    u.Combo2->Click = [this] { Combo2_Click(); };
    u.Combo3->Click = [this] { Combo3_Click(); };
    u.ProsarmogesItem->Click = [this] { ProsarmogesItem_Click(); };
    u.mnuStackingItem->Click = [this] { mnuStackingItem_Click(); };
}

// Four cross-sections of an element (seen end-on, diameter d) on a metal
// boom (seen from the side): A on an insulating block at least d thick, B
// resting on the boom, C through the boom in contact, D through the boom in
// an insulating sleeve.
void Form25::buildMountings(rf::Form &form)
{
    Ui &u = ui_;
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 7560, 60, 7440, 4920, QStringLiteral("Τροποι στερεωσης στοιχειων"));
    rf::LineDrawing lines(form, 1, u.Frame5);
    // Labels are named from Label41 upward because labels starts at 40 and is raised before use,
    // so they never reuse the names Label1 … Label33. Shapes are named Shape1, Shape2 and on.
    int shapes = 0, labels = 40;
    auto shape = [&](double l, double t, double w, double h, int kind, const QColor &fill) {
        rf::Shape *s = form.shape(QStringLiteral("Shape%1").arg(++shapes), l, t, w, h, kind, u.Frame5);
        s->setFillStyle(0);
        s->setFillColor(fill);
        return s;
    };
    auto text = [&](double l, double t, double w, const QString &caption, bool mark = false) {
        rf::Label *label = form.label(QStringLiteral("Label%1").arg(++labels), l, t, w, mark ? 360 : 255, caption,
                                      u.Frame5);
        label->setTransparent(true);
        if (mark) {
            label->setFontBold(true);
            label->setFontSize(12);
        }
        return label;
    };
    // The element of diameter 300 with its centre at (x, y), marked d.
    auto element = [&](double x, double y) {
        // The arrows start 540 out and stop at 165, just outside the circle's radius of 150, one
        // pointing in from each side.
        shape(x - 150, y - 150, 300, 300, rf::Shape::Circle, kElement);
        lines.arrow(x - 540, y, x - 165, y);
        lines.arrow(x + 540, y, x + 165, y);
        text(x - 690, y - 300, 200, QStringLiteral("d"));
    };

    struct Cell {
        const char *caption, *mark;
        double x, y;   // top-left corner of the cell in the frame
    };
    const Cell cells[] = {
        {"A) Μονωμενα απο την μεταλλικη δοκο", "Α", 120, 240},
        {"B) Σε επαφη με την μεταλλικη δοκο", "Β", 3780, 240},
        {"C) Περαστα σε επαφη με δοκο", "C", 120, 2580},
        {"D) Περαστα μονωμενα", "D", 3780, 2580},
    };
    for (int i = 0; i < 4; ++i) {
        const Cell &c = cells[i];
        text(c.x, c.y, 3540, QString::fromUtf8(c.caption));
        text(c.x + 60, c.y + 480, 360, QString::fromUtf8(c.mark), true);
        // The boom, 420 thick, across the cell.
        const double boomTop = c.y + 1260, boomLeft = c.x + 600, boomWidth = 2760, mid = c.x + 1980;
        shape(boomLeft, boomTop, boomWidth, 420, rf::Shape::Rectangle, kMetal);
        switch (i) {
        case 0: {   // on an insulating block 450 thick (≥ d)
            // The block is 450 tall, and the element's centre at boomTop − 600 puts its bottom
            // edge (150 below the centre) exactly on the block's top. The dimension line at mid +
            // 720 spans the block's thickness.
            shape(mid - 300, boomTop - 450, 600, 450, rf::Shape::Rectangle, kInsulator);
            element(mid, boomTop - 600);
            lines.dimension(mid + 720, boomTop - 450, mid + 720, boomTop);
            lines(mid + 300, boomTop - 450, mid + 840, boomTop - 450);
            text(c.x + 600, boomTop + 480, 2760, QStringLiteral("Παχος μονωτικου >= d"));
            break;
        }
        case 1:   // resting on the boom
            // The centre at boomTop − 150 makes the circle's bottom touch the boom's top edge.
            element(mid, boomTop - 150);
            break;
        case 2:   // through the boom, in contact
            // The centre at boomTop + 210 sits halfway through the boom's 420 thickness.
            element(mid, boomTop + 210);
            break;
        case 3: {   // through the boom in an insulating sleeve
            // The sleeve has the boom's own thickness (420) as its diameter and shares the
            // element's centre.
            shape(mid - 210, boomTop, 420, 420, rf::Shape::Circle, kInsulator);
            element(mid, boomTop + 210);
            text(c.x + 600, boomTop + 480, 1500, QStringLiteral("Mονωτικο υλικο"));
            lines.arrow(c.x + 1860, boomTop + 600, mid + 90, boomTop + 390);
            break;
        }
        }
    }
}

void Form25::Form_Load()
{
    Ui &u = ui_;
    f_ = 144.3;
    d_ = 5;
    dBoom_ = 25.4;
    u.Text1->setText(rf::numText(f_));
    u.Text2->setText(rf::numText(d_));
    u.Text3->setText(rf::numText(dBoom_));
    // Filling a list and showing its entry runs none of its handlers.
    for (int n = 2; n <= 17; ++n)
        u.Combo1->addItem(QString::number(n));
    // showEntry runs no handler, so N is set by hand here, and b and cb likewise.
    u.Combo1->showEntry(0);
    N = 2;
    for (const BoomEntry &e : kBoomEntries)
        u.Combo2->addItem(QString::fromUtf8(e.text));
    u.Combo2->showEntry(4);   // "1.2"
    b = 1.2;
    for (const QString &m : {kInsulatingBoom, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")})
        u.Combo3->addItem(m);
    u.Combo3->showEntry(1);   // "A"
    cb = 0;
    // Combo1_Click sets N and b from the shown count "2", so b becomes 0.2 (overriding the 1.2
    // above) and it presses Command1 itself. The click that follows computes once more with the
    // same values.
    Combo1_Click();
    u.Command1->click();
}

void Form25::Combo1_Click()
{
    // Only an exact match of "2" … "17" changes anything. For example, "7" gives N = 7 and b =
    // kBoomOfCount[5] = 1.58, which is yn7's value.
    const QString picked = ui_.Combo1->text();
    for (int n = 2; n <= 17; ++n)
        if (picked == QString::number(n)) {
            N = static_cast<int16_t>(n);
            b = kBoomOfCount[n - 2];
        }
    ui_.Command1->click();
}

void Form25::Combo2_Click()
{
    const QString picked = ui_.Combo2->text();
    for (const BoomEntry &e : kBoomEntries)
        if (picked == QString::fromUtf8(e.text)) {
            // b is parsed from the entry's text, so the 1e-9 tolerance in Command1_Click absorbs
            // any rounding of that parse.
            b = rf::val(picked);
            N = e.N;
        }
    ui_.Command1->click();
}

// A change of mounting needs only a recompute, because Command1_Click reads Combo3 itself.
void Form25::Combo3_Click() { ui_.Command1->click(); }

void Form25::Command1_Click()
{
    Ui &u = ui_;
    // The three fields take the new text before the checks, so a refused press still leaves them
    // holding the rejected values.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    dBoom_ = rf::val(u.Text3->text());
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) d >0 και < απο την διαμετρο της δοκου dδ")))
        return;
    const QString mounting = u.Combo3->text();
    if (mounting != kInsulatingBoom) {
        // A metal boom thicker than 0.055 λ is beyond the correction's curve.
        const double dMax = 299.8 / f_ * 0.055 * 1000;
        if (!rf::inputOk(dBoom_ <= dMax && dBoom_ > d_,
                         QStringLiteral(" Δωστε την διαμετρο της μεταλλικης δοκου στηριξης dδ(mm) >        d "
                                        "στοιχειων και dδ(mm)<= 0,055λ(mm) "),
                         rf::fmt(16489 / f_, QStringLiteral("####0.00 mm >= dδ ΠΡΟΣΟΧΗ "))))
            return;
    }
    // On an insulating boom there is nothing to correct.
    cb = mounting == kInsulatingBoom ? 0 : bco(f_, dBoom_) * mountingFactor(mounting);
    for (const DesignChoice &choice : kDesignChoices)
        if (std::abs(b - choice.b) < 1e-9) {
            (this->*choice.procedure)(f_, d_, cb / 10);
            break;
        }
    // Label12 shows the correction in mm even when no design matched.
    u.Label12->setCaption(rf::fmt(cb, QStringLiteral("######0.## mm")));
}

void Form25::Command2_Click()
{
    // Only the captions are cleared; N, b and cb keep their values for the next press.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label12})
        l->setCaption(QString());
}

// Each of these only opens another page by name and passes it nothing.
void Form25::Command3_Click() { rf::openPage(QStringLiteral("Form170b")); }
void Form25::ProsarmogesItem_Click() { rf::openPage(QStringLiteral("Form10015")); }
void Form25::mnuStackingItem_Click() { rf::openPage(QStringLiteral("Form3405")); }

RF_REGISTER_PAGE(Form25);
