/*
 * Builds and drives the page that turns a cylindrical monopole into an equivalent stepped monopole
 * of N sections. build creates the controls and stores them by number in ui_. Form_Load fills in
 * defaults and checks Option7 (N = 8). An option click shows the boxes that N needs and presses
 * its calculation button. Command_Click reads and checks the inputs, writes the cylinder's
 * diameter into the section that kCounts fixes, requires falling diameters, and asks
 * stepped::SolveLastSection for the tip before showing it and the total. Text_Change echoes each
 * box into the drawing and blanks the tip when a used box changes.
 */
#include "pages/monopoles/Form100.h"

#include "app/input_check.h"
#include "pages/monopoles/stepped_monopole.h"
#include "platform/numbers.h"

#include <QApplication>
#include <QPalette>

using rf::px;

namespace form100 {

// What differs by the number of sections N: the option and button of N,
// the section whose diameter is the cylinder's (its box and drawing label),
// the label that shows the last section's length and the masks of the
// cylinder's length and diameter in the drawing. The boxes shown follow N:
// lengths of sections 1 … N − 1, diameters of sections 1 … N.
struct SectionCount {
    // Index into Option and Command for this N; both equal N − 1.
    int option, button;
    // In every row, fixedBox = diameterBox(fixedSection) and fixedLabel =
    // diameterLabel(fixedSection). For example, N = 5 gives section 3, Text9 and Label6.
    int fixedSection, fixedBox, fixedLabel;
    // Equals lengthLabel(N), the tip's length in the drawing; N = 5 gives Label9.
    int lastLabel;
    const char *lengthMask, *diameterMask;
};

const SectionCount kCounts[] = {
    {1, 1, 1, 5, 2, 3, "######.00", "######.00"},       // N = 2
    {2, 2, 2, 7, 4, 5, "######.00", "######.00"},       // N = 3
    {3, 3, 3, 9, 6, 7, "######.00", "######.0 mm"},     // N = 4
    {4, 4, 3, 9, 6, 9, "######.00", "######.00"},       // N = 5
    {5, 5, 4, 11, 8, 11, "######.00", "######.00"},     // N = 6
    {6, 6, 4, 11, 8, 13, "######.0 cm", "######.0 mm"}, // N = 7
    {7, 7, 5, 13, 10, 15, "######.00", "######.00"},    // N = 8
};
// Valid only for n from 2 to 8, because any other n indexes outside kCounts.
const SectionCount &count(int n) { return kCounts[n - 2]; }

// A section's length box and diameter box are neighbours: s = 3 gives Text8 and Text9. Lengths
// stop at section 7, so lengthBox(8) = 18 is never created.
int lengthBox(int section) { return 2 * section + 2; }     // Text4 … Text16
int diameterBox(int section) { return 2 * section + 3; }   // Text5 … Text17, Text19
// Drawing labels pair the same way: s = 3 gives Label5 and Label6.
int lengthLabel(int section) { return 2 * section - 1; }   // Label1 … Label15
int diameterLabel(int section) { return 2 * section; }     // Label2 … Label16

const QColor kBrightYellow(255, 255, 0);
const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(128, 255, 128);
const QColor kRedText(255, 15, 8);
const QColor kLightRed(255, 192, 192);
const QColor kMetal(176, 176, 184);

const char *const kValues = "######.00";
const char *const kTotal = "######.00cm";

// Defaults for L[1…7] and d[1…8]. The diameters fall by 3 mm per section, so they pass the
// decreasing check.
const double kStartLengths[] = {30, 30, 30, 30, 30, 30, 30};
const double kStartDiameters[] = {28, 25, 22, 19, 16, 13, 10, 7};

// The stepped monopole's drawing: section k from the base upwards.
constexpr int kBase = 610, kSectionHeight = 62, kAxis = 845;
// Section 1's top is 610 − 62 = 548 and section 8's is 610 − 496 = 114. Widths shrink by 4, from
// 38 down to 10.
int sectionTop(int section) { return kBase - section * kSectionHeight; }
int sectionWidth(int section) { return 38 - 4 * (section - 1); }

QString lengthCaption(int section)
{
    return QStringLiteral("Μηκος %1ου τμηματος (cm) =").arg(section);
}
QString diameterCaption(int section)
{
    return QStringLiteral("Διαμετρος %1ου τμηματος d%1(mm) =").arg(section);
}
QString lengthMessage(int section)
{
    return QStringLiteral(" Δωστε μηκος %1ου στοιχειου σε (cm) >0 ").arg(section);
}
QString diameterMessage(int section)
{
    return QStringLiteral(" Δωστε διαμετρο %1ου στοιχειου σε (mm) >0 ").arg(section);
}

// Every caption is 18 px high with a transparent background, and its position is converted through
// px.
rf::Label *caption(rf::Form &f, int number, int l, int t, int w, const QString &text, int align)
{
    rf::Label *c = f.label(QStringLiteral("Label%1").arg(number), px(l), px(t), px(w), px(18), text);
    c->setAlignment(align);
    c->setTransparent(true);
    return c;
}

rf::Label *drawingValue(rf::Form &f, int number, int l, int t, int w, const QColor &back)
{
    rf::Label *v = f.label(QStringLiteral("Label%1").arg(number), px(l), px(t), px(w), px(20));
    v->setBorder(true);
    v->setAlignment(rf::Label::Center);
    v->setBackColor(back);
    v->setFontBold(true);
    return v;
}

} // namespace form100

// Pass straight through to the stepped module.
double Form100::FNX(double k) { return stepped::FNX(k); }
double Form100::FNDELTAX(double k) { return stepped::FNDELTAX(k); }

void Form100::build(rf::Form &form)
{
    using namespace form100;
    Ui &u = ui_;
    form.setCaption(QStringLiteral("1.9.1  Μετατροπη κυλινδρικου μονοπολου σε ισοδυναμο μειουμενης διαμετρου"));
    form.setClientSize(px(1000), px(690));
    addFileMenu();
    addHelpMenu();

    // ---- inputs ------------------------------------------------------------------------------------
    const QString cylinderCaptions[] = {QStringLiteral("Συχνοτητα (ΜΗΖ): f="),
                                        QStringLiteral("Μηκος κυλινδρικου μονοπολου (cm) : ="),
                                        QStringLiteral("Διαμετρος κυλινδρικου μονοπολου (mm,) :=")};
    // The cylinder's boxes Text1…Text3 get captions Label19…21, in rows 26 px apart.
    for (int i = 0; i < 3; ++i) {
        caption(form, 19 + i, 8, 12 + 26 * i, 300, cylinderCaptions[i], rf::Label::RightJustify);
        u.Text[1 + i] = form.textBox(QStringLiteral("Text%1").arg(1 + i), px(312), px(8 + 26 * i), px(80), px(21));
    }
    caption(form, 22, 8, 92, 420, QStringLiteral("Πληθος κλιμακωτων τμηματων μονοπολου Ν :"), rf::Label::LeftJustify);
    // Option k stands for N = k + 1, with the options 66 px apart.
    for (int k = 1; k <= 7; ++k)
        u.Option[k] = form.option(QStringLiteral("Option%1").arg(k), px(8 + 66 * (k - 1)), px(114), px(62), px(20),
                                  QStringLiteral("Ν=%1").arg(k + 1));
    // Row s holds section s. It has a length box only for s ≤ 7, because the tip's length is
    // computed. Length captions are Label23…29 and diameter captions are Label33…40.
    for (int s = 1; s <= 8; ++s) {
        const int row = 146 + 26 * (s - 1);
        if (s <= 7) {
            caption(form, 22 + s, 8, row + 3, 180, lengthCaption(s), rf::Label::RightJustify);
            u.Text[lengthBox(s)] =
                form.textBox(QStringLiteral("Text%1").arg(lengthBox(s)), px(192), px(row), px(60), px(21));
        }
        caption(form, 32 + s, 258, row + 3, 220, diameterCaption(s), rf::Label::RightJustify);
        u.Text[diameterBox(s)] =
            form.textBox(QStringLiteral("Text%1").arg(diameterBox(s)), px(482), px(row), px(56), px(21));
        u.Text[diameterBox(s)]->setBackColor(kLightYellow);
    }
    // All seven buttons share one place, and Option_Click leaves only the one for the chosen N
    // visible.
    for (int k = 1; k <= 7; ++k) {
        const QString stop = k == 1 ? QStringLiteral(".") : QString();
        u.Command[k] = form.button(QStringLiteral("Command%1").arg(k), px(8), px(362), px(330), px(34),
                                   QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ %1 ΤΜΗΜΑΤΩΝ").arg(k + 1) + stop);
        u.Command[k]->setBackColor(QColor(255, 255, 128));
        u.Command[k]->setFontBold(true);
    }
    caption(form, 31, 8, 416, 300, QStringLiteral("Ολικο μηκος κλιμακωτου μονοπολου (cm) ="), rf::Label::RightJustify);
    u.Label[32] = drawingValue(form, 32, 312, 412, 120, kLightGreen);
    u.Label[46] = form.label(QStringLiteral("Label46"), px(8), px(456), px(530), px(64),
                             QStringLiteral("ΠΡΟΣΟΧΗ ") + QChar(13) + QChar(10) +
                                 QStringLiteral("Η διάμετρος του κίτρινου χρώματος τμήματος πρέπει να είναι ιδία με "
                                                "την διάμετρο  d του ομοιόμορφου μονοπόλου αριστερά.") +
                                 QChar(13) + QChar(10));
    u.Label[46]->setWordWrap(true);
    u.Label[46]->setTransparent(true);
    u.Label[46]->setForeColor(QColor(192, 0, 0));
    u.Label[46]->setFontBold(true);

    // ---- the drawing: the cylinder at the left, the stepped monopole at the right ---------------------
    u.Label[44] = caption(form, 44, 550, 12, 150, QStringLiteral("Κυλινδρικο μονοπολο (το μισο του διπολου)"),
                          rf::Label::Center);
    u.Label[44]->setHeight(px(48));
    u.Label[44]->setWordWrap(true);
    u.Label[45] = caption(form, 45, 730, 12, 260,
                          QStringLiteral("Ισοδυναμο μονοπολο μειουμενης διαμετρου (το μισο του διπολου)"),
                          rf::Label::Center);
    u.Label[45]->setHeight(px(48));
    u.Label[45]->setWordWrap(true);

    // The cylinder covers all eight section heights, from sectionTop(8) down to kBase.
    rf::Shape *cylinder = form.shape(QStringLiteral("Shape9"), px(612), px(sectionTop(8)), px(26),
                                     px(8 * kSectionHeight));
    cylinder->setFillStyle(0);
    cylinder->setFillColor(kMetal);
    u.Label[17] = drawingValue(form, 17, 548, 350, 60, Qt::white);
    u.Label[18] = drawingValue(form, 18, 585, kBase + 8, 80, kLightYellow);
    caption(form, 41, 570, kBase + 34, 110, QStringLiteral("ΔΕΔΟΜΕΝΑ"), rf::Label::Center)->setFontBold(true);
    rf::Label *equals = caption(form, 42, 690, 340, 30, QStringLiteral("="), rf::Label::Center);
    equals->setHeight(px(34));
    equals->setFontSize(20);
    equals->setFontBold(true);

    // Sections stack upward from the base, centred on kAxis, with each length label left of the
    // axis and each diameter label right of it.
    for (int s = 1; s <= 8; ++s) {
        const int w = sectionWidth(s);
        u.Shape[s] = form.shape(QStringLiteral("Shape%1").arg(s), px(kAxis - w / 2), px(sectionTop(s)), px(w),
                                px(kSectionHeight));
        u.Shape[s]->setFillStyle(0);
        u.Shape[s]->setFillColor(kMetal);
        const int mid = sectionTop(s) + kSectionHeight / 2 - 10;
        u.Label[lengthLabel(s)] = drawingValue(form, lengthLabel(s), kAxis - 30 - 70, mid, 70, Qt::white);
        u.Label[diameterLabel(s)] = drawingValue(form, diameterLabel(s), kAxis + 30, mid, 70, kLightYellow);
    }
    form.line(QStringLiteral("Line1"), px(560), px(kBase), px(700), px(kBase));
    form.line(QStringLiteral("Line2"), px(760), px(kBase), px(930), px(kBase));
    caption(form, 30, 720, kBase + 14, 240, QStringLiteral("Μηκη στοιχειων  σε (cm)= ---->"), rf::Label::LeftJustify);
    caption(form, 43, 720, kBase + 36, 240, QStringLiteral("Διαμετροι στοιχειων σε (mm)"), rf::Label::LeftJustify);

    // Reads Label1…46 back by name, which also fills the entries whose captions were created
    // without being stored.
    for (int i = 1; i <= 46; ++i)
        u.Label[i] = form.find<rf::Label>(QStringLiteral("Label%1").arg(i));
    // Entries for numbers never created, such as Text18, are skipped.
    for (int i = 1; i <= 19; ++i)
        if (rf::TextBox *t = u.Text[i])
            t->Change = [this, i] { Text_Change(i); };
    for (int k = 1; k <= 7; ++k) {
        u.Option[k]->Click = [this, k] { Option_Click(k); };
        u.Command[k]->Click = [this, k] { Command_Click(k); };
    }
}

void Form100::Form_Load()
{
    using namespace form100;
    // Default cylinder values; they are shown in Text1…Text3 below.
    f = 29.3;
    H = 244.5;
    D = 16;
    for (int s = 1; s <= 7; ++s)
        L[s] = kStartLengths[s - 1];
    for (int s = 1; s <= 8; ++s)
        d[s] = kStartDiameters[s - 1];
    ui_.Text[1]->setText(rf::numText(f));
    ui_.Text[2]->setText(rf::numText(H));
    ui_.Text[3]->setText(rf::numText(D));
    for (int s = 1; s <= 8; ++s) {
        if (s <= 7)
            ui_.Text[lengthBox(s)]->setText(rf::numText(L[s]));
        ui_.Text[diameterBox(s)]->setText(rf::numText(d[s]));
    }
    // Option7 is N = 8.
    ui_.Option[7]->setValue(true);
}

void Form100::Text_Change(int box)
{
    using namespace form100;
    // The drawing label that echoes the box, and whether the chosen N uses it.
    rf::Label *echo = nullptr;
    bool used = true;
    // Box 2 (cylinder length) echoes to Label17 and box 3 (cylinder diameter) to Label18. Box 1
    // has no echo.
    if (box == 2) {
        echo = ui_.Label[17];
    } else if (box == 3) {
        echo = ui_.Label[18];
    } else if (box >= 4 && box % 2 == 0) {
        const int s = (box - 2) / 2;
        echo = ui_.Label[lengthLabel(s)];
        used = s == 1 || N >= s + 1;
    } else if (box >= 5) {
        const int s = (box - 3) / 2;
        echo = ui_.Label[diameterLabel(s)];
        used = s <= 2 || N >= s;
    }
    if (echo)
        echo->setCaption(rf::numText(rf::val(ui_.Text[box]->text())));
    // Any change to a used input blanks the tip's length, so a shown tip always matches the boxes.
    // While N is still 0, before any option click, this step is skipped.
    if (used && N >= 2 && N <= 8)
        ui_.Label[count(N).lastLabel]->setCaption(QString());
}

void Form100::Option_Click(int k)
{
    // Hides every optional control, shows what N needs, then presses N's button so the results
    // follow at once.
    N = short(k + 1);
    HideSectionInputs();
    ShowSectionInputs();
    HideCalcButtons();
    rf::CommandButton *button = ui_.Command[form100::count(N).button];
    button->setVisible(true);
    button->click();
}

void Form100::HideSectionInputs()
{
    using namespace form100;
    // Sections 1 and 2 show for every N ≥ 2, so diameters hide from section 3 on. The length of
    // section 2 is only entered when N ≥ 3, so lengths hide from s = 2.
    for (int s = 3; s <= 8; ++s) {
        ui_.Shape[s]->setVisible(false);
        ui_.Label[lengthLabel(s)]->setVisible(false);
        ui_.Label[diameterLabel(s)]->setVisible(false);
        ui_.Label[32 + s]->setVisible(false);
        ui_.Text[diameterBox(s)]->setVisible(false);
    }
    for (int s = 2; s <= 7; ++s) {
        ui_.Label[22 + s]->setVisible(false);
        ui_.Text[lengthBox(s)]->setVisible(false);
    }
}

void Form100::ShowSectionInputs()
{
    using namespace form100;
    // Shows diameters up to N and lengths up to N − 1. For example, N = 4 brings back shapes and
    // diameters 3–4 and lengths 2–3.
    for (int s = 3; s <= N; ++s) {
        ui_.Shape[s]->setVisible(true);
        ui_.Label[lengthLabel(s)]->setVisible(true);
        ui_.Label[diameterLabel(s)]->setVisible(true);
        ui_.Label[32 + s]->setVisible(true);
        ui_.Text[diameterBox(s)]->setVisible(true);
    }
    for (int s = 2; s <= N - 1; ++s) {
        ui_.Label[22 + s]->setVisible(true);
        ui_.Text[lengthBox(s)]->setVisible(true);
    }
}

void Form100::HideCalcButtons()
{
    for (int k = 1; k <= 7; ++k)
        ui_.Command[k]->setVisible(false);
}

void Form100::UnlockDiameterBoxes()
{
    for (int s = 1; s <= 8; ++s)
        ui_.Text[form100::diameterBox(s)]->setLocked(false);
}

void Form100::ResetDiameterColours()
{
    using namespace form100;
    for (int s = 1; s <= 8; ++s) {
        ui_.Text[diameterBox(s)]->setBackColor(kLightYellow);
        ui_.Label[diameterLabel(s)]->setBackColor(kLightYellow);
    }
}

void Form100::MarkLastSectionLabel()
{
    using namespace form100;
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    for (int k = 1; k <= 7; ++k) {
        // Label 2k + 1 is lengthLabel(k + 1), the tip label for N = k + 1. The chosen option's tip
        // label turns green with red text; the others turn light red with the palette's button
        // text.
        rf::Label *l = ui_.Label[2 * k + 1];
        const bool chosen = ui_.Option[k]->value();
        l->setBackColor(chosen ? kLightGreen : kLightRed);
        l->setForeColor(chosen ? kRedText : buttonText);
    }
}

void Form100::ShowUniformCase()
{
    using namespace form100;
    // Puts one fixed marker in every length label and hides all length boxes, since there is no
    // tip to compute.
    for (int s = 1; s <= 8; ++s)
        ui_.Label[lengthLabel(s)]->setCaption(QStringLiteral("TERVAK"));
    for (int s = 1; s <= 7; ++s)
        ui_.Text[lengthBox(s)]->setVisible(false);
}

void Form100::Command_Click(int k)
{
    using namespace form100;
    const int n = k + 1;
    const SectionCount &c = count(n);
    Ui &u = ui_;
    // The cylinder's inputs are read before any check so that the fixed box can be written
    // straight away.
    f = rf::val(u.Text[1]->text());
    H = rf::val(u.Text[2]->text());
    D = rf::val(u.Text[3]->text());
    // The box's change handling runs on this write even when the box shows
    // D already: its echo and the blanking of the tip follow every press.
    const QString fixedText = rf::numText(D);
    if (u.Text[c.fixedBox]->text() == fixedText)
        Text_Change(c.fixedBox);
    else
        u.Text[c.fixedBox]->setText(fixedText);
    // These are read after the fixed box is written, so d[fixedSection] holds D as numText shows
    // it.
    for (int s = 1; s <= n; ++s) {
        if (s < n)
            L[s] = rf::val(u.Text[lengthBox(s)]->text());
        d[s] = rf::val(u.Text[diameterBox(s)]->text());
    }
    // Only this N's fixed box stays locked; the fixed box of any earlier N is unlocked here.
    UnlockDiameterBoxes();
    u.Text[c.fixedBox]->setLocked(true);
    ResetDiameterColours();
    u.Text[c.fixedBox]->setBackColor(kBrightYellow);
    u.Label[c.fixedLabel]->setBackColor(kBrightYellow);

    // Stops at the first failed check, in the order f, H, D, then section lengths and diameters.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 ")) ||
        !rf::inputOk(H > 0, QStringLiteral(" Δωστε μηκος κυλινδρικου στοιχειου σε (cm) >0 ")) ||
        !rf::inputOk(D > 0, QStringLiteral(" Δωστε διαμετρο κυλινδρικου στοιχειου σε (mm) >0 ")))
        return;
    for (int s = 1; s <= n - 1; ++s)
        if (!rf::inputOk(L[s] > 0, lengthMessage(s)) || !rf::inputOk(d[s] > 0, diameterMessage(s)))
            return;
    if (!rf::inputOk(d[n] > 0, diameterMessage(n)))
        return;

    // The first step must fall strictly and later steps may stay level: 28, 25, 25 passes, but 25,
    // 25, 22 fails.
    bool decreasing = d[1] > d[2];
    for (int s = 2; s <= n - 1; ++s)
        decreasing = decreasing && d[s] >= d[s + 1];
    // When the diameters do not fall but all equal D, the stepped monopole is the cylinder itself.
    // The total is then H and no tip is solved.
    if (!decreasing) {
        bool uniform = true;
        for (int s = 1; s <= n; ++s)
            uniform = uniform && d[s] == D;
        if (uniform) {
            u.Label[32]->setCaption(rf::fmt(H, QLatin1String(kTotal)));
            ShowUniformCase();
        } else {
            rf::inputMessage(QStringLiteral(" Οι διαμετροι των κλιμακωτων στοιχειων πρεπει να ειναι κατα φθινον "
                                            "μεγεθος (d1>d2>d3>d4>d5>d5>d6>d7>d8)"));
        }
        return;
    }

    // Brings back the length boxes that ShowUniformCase hid, for the sections this N uses.
    for (int s = 1; s <= n - 1; ++s)
        u.Text[lengthBox(s)]->setVisible(true);
    const stepped::LastSection last = stepped::SolveLastSection(f, H, D, n, L, d);
    u.Label[17]->setCaption(rf::fmt(H, QLatin1String(c.lengthMask)));
    u.Label[18]->setCaption(rf::fmt(D, QLatin1String(c.diameterMask)));
    for (int s = 1; s <= n; ++s) {
        if (s < n)
            u.Label[lengthLabel(s)]->setCaption(rf::fmt(L[s], QLatin1String(kValues)));
        u.Label[diameterLabel(s)]->setCaption(rf::fmt(d[s], QLatin1String(kValues)));
    }
    MarkLastSectionLabel();

    // A method that does not settle, or settles on a negative tip, means the
    // given lengths are already longer than the equivalent monopole: there is
    // no total to show.
    if (!last.usable()) {
        rf::inputMessage(QStringLiteral(" Αλλαξτε το ή τα μηκη των τμηματων που δωσατε μεχρι τωρα "));
        u.Label[32]->setCaption(QString());
        return;
    }
    // The solver's tip is multiplied by 2.54 to give cm (10 gives 25.4). The total adds it to the
    // given lengths 1…N − 1.
    const double tip = last.inches * 2.54;
    u.Label[c.lastLabel]->setCaption(rf::fmt(tip, QLatin1String(kValues)));
    double total = tip;
    for (int s = 1; s <= n - 1; ++s)
        total += L[s];
    u.Label[32]->setCaption(rf::fmt(total, QLatin1String(kTotal)));
}

RF_REGISTER_PAGE(Form100);
