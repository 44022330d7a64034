/*
 * Supplies helpers for the slotted-waveguide pages. Two free functions size a slot. Layout
 * builders place a fixed column at x = 712 holding frequency, slot count, broad and narrow side,
 * probe, beam angles and the two buttons. A chain of calculation steps shows each value in its
 * label through an rf::FaultTrap. buildGuideFrames stores the controls pointer c_, so it must
 * precede loadDefaults, readDesign and every step. readDesign fills a Design from the boxes.
 * guideAndProbe then checks f, a and, when typed, b, and shows λ, the TE10 cutoff, λg, λg/4 and
 * the probe height.
 */
#include "pages/slot_arrays/slotted_guide.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/form.h"
#include "platform/numbers.h"

#include <cmath>

namespace slot_arrays {

const char *const kFaultText = " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ";

// The length is λ times a fourth-degree polynomial in 1/N. For N = 8, x = 0.125 and the factor is
// about 0.4882. For N = 1 it is about 0.5163, and for large N it tends to 0.48253.
double slotLength(int N, double lamda)
{
    const double x = 1.0 / N;
    return (0.210324 * std::pow(x, 4) - 0.338065 * std::pow(x, 3) + 0.12712 * x * x + 0.034433 * x + 0.48253) *
           lamda;
}

// The width follows the broad side a alone. For a = 10 cm it is about 0.694 cm.
double slotWidth(double a) { return a * 0.0625 / 0.9; }

namespace guide_layout {
using rf::px;
const QColor kResultBack(0xFF, 0xFF, 0xC0);
// The column is 292 px wide and holds two 143 px half frames. The right-hand one starts at 712 +
// 292 − 143 = 861, leaving the 6 px of kGap between them.
constexpr double kColumn = 712, kColumnW = 292, kHalfW = 143, kGap = 6;
} // namespace guide_layout

// ---- the window -------------------------------------------------------------

void SlottedGuidePage::buildWindow(rf::Form &form, const char *caption, const char *printName,
                                   const char *separatorName)
{
    using rf::px;
    form.setCaption(QString::fromUtf8(caption));
    form.setClientSize(px(1010), px(690));
    form.setBackColor(QColor(0xFF, 0xFF, 0xFF));
    rf::MenuItem *file = form.menu(QStringLiteral("mnuFileItem"), QStringLiteral("Αρχειο"));
    addStandardItem(StandardItem::Print, file, QString::fromLatin1(printName));
    file->add(QString::fromLatin1(separatorName), QStringLiteral("-"));
    addStandardItem(StandardItem::Exit, file);
}

rf::TextBox *SlottedGuidePage::framedBox(rf::Form &form, const char *frameName, const char *caption,
                                         const char *box, double l, double t, double w)
{
    using rf::px;
    rf::Frame *f = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(48), QString::fromUtf8(caption));
    // The box is held to 110 px or to the frame width less 16, whichever is smaller. For the 143
    // px half frames, it is 110.
    return form.textBox(QString::fromLatin1(box), px(8), px(18), px(std::min(w - 16, 110.0)), px(22), QString(), f);
}

rf::Label *SlottedGuidePage::framedValue(rf::Form &form, const char *frameName, const char *caption,
                                         const char *label, double l, double t, double w)
{
    using rf::px;
    rf::Frame *f = form.frame(QString::fromLatin1(frameName), px(l), px(t), px(w), px(48), QString::fromUtf8(caption));
    rf::Label *value = form.label(QString::fromLatin1(label), px(8), px(20), px(w - 16), px(18), QString(), f);
    value->setBackColor(guide_layout::kResultBack);
    value->setFontBold(true);
    return value;
}

// The prompt starts at l, drawn 1 px lower to line up with the value, and the value label begins
// right after it at l + promptW. Only the value label gets a name and the pale result background.
rf::Label *SlottedGuidePage::prompted(rf::Form &form, QWidget *in, const char *prompt, const char *label, double l,
                                      double t, double promptW, double valueW)
{
    using rf::px;
    rf::Label *p = form.label(QString(), px(l), px(t + 1), px(promptW), px(18), QString::fromUtf8(prompt), in);
    p->setTransparent(true);
    rf::Label *value = form.label(QString::fromLatin1(label), px(l + promptW), px(t), px(valueW), px(18), QString(), in);
    value->setBackColor(guide_layout::kResultBack);
    value->setFontBold(true);
    return value;
}

rf::Label *SlottedGuidePage::drawingValue(rf::Form &form, const char *label, double l, double t, double w)
{
    using rf::px;
    rf::Label *value = form.label(QString::fromLatin1(label), px(l), px(t), px(w), px(18));
    value->setTransparent(true);
    value->setFontBold(true);
    value->setForeColor(QColor(0x00, 0x00, 0xC0));
    return value;
}

rf::Label *SlottedGuidePage::drawingText(rf::Form &form, const char *text, double l, double t, double w, double h)
{
    using rf::px;
    rf::Label *label = form.label(QString(), px(l), px(t), px(w), px(h), QString::fromUtf8(text));
    label->setTransparent(true);
    // Only a label taller than one 18 px line wraps its text.
    label->setWordWrap(h > 18);
    return label;
}

void SlottedGuidePage::guideCaptions(rf::Form &form, double l, double w, double top, double guide, double bottom,
                                     double open)
{
    drawingText(form, "Κλειστος απο πανω πατος", l, top, w);
    drawingText(form, "Ορθογωνικος κυματοδηγος", l, guide, w);
    drawingText(form, "κλειστος με πατο", l, bottom, w);
    drawingText(form, "ανοιχτος απο κατω", l, open, w);
}

// Returns 212, the y just below the a/b row (160 + 48 = 208, plus 4). In buildBroadWallColumn,
// this places the probe frame at 216 and the angle frame at 272, with the buttons at 328.
double SlottedGuidePage::buildGuideFrames(rf::Form &form, GuideControls &c, const char *gainLabel, rf::Label *&gain)
{
    using namespace guide_layout;
    // Every later helper reads the boxes and labels through this pointer.
    c_ = &c;
    rf::Frame *f = form.frame(QStringLiteral("Frame1"), px(kColumn), px(4), px(kColumnW), px(100),
                              QStringLiteral("Συχνοτητα f(MHZ)="));
    c.Text1 = form.textBox(QStringLiteral("Text1"), px(8), px(18), px(110), px(22), QString(), f);
    c.Label12 = prompted(form, f, "λ=", "Label12", 8, 48, 56, 76);
    c.Label14 = prompted(form, f, "λg=", "Label14", 148, 48, 56, 84);
    c.Label33 = prompted(form, f, "fcTE10=", "Label33", 8, 74, 56, 76);
    c.Label34 = prompted(form, f, "λcTE10", "Label34", 148, 74, 56, 84);
    c.Text2 = framedBox(form, "Frame2", "Πληθος σχισμων Ν=", "Text2", kColumn, 108, kHalfW);
    gain = framedValue(form, "Frame3", "Απολαβη=", gainLabel, kColumn + kColumnW - kHalfW, 108, kHalfW);
    c.Text3 = framedBox(form, "Frame4", "Μεγαλη πλευρα a(cm)=", "Text3", kColumn, 160, kHalfW);
    c.Text3->setToolTip(QStringLiteral("Δωστε το εσωτερικο μηκος της μεγαλης πλευρας σε cm"));
    return 212;
}

rf::Frame *SlottedGuidePage::buildProbeFrame(rf::Form &form, GuideControls &c, double top, int extraRows)
{
    using namespace guide_layout;
    // Each extra row adds 26 px to the 50 px frame. buildBroadWallColumn passes 0, so its probe
    // frame ends at 266, above the angles at 272.
    rf::Frame *f = form.frame(QStringLiteral("Frame6"), px(kColumn), px(top), px(kColumnW), px(50 + 26 * extraRows),
                              QStringLiteral("Μονοπολο διεγερσεως"));
    rf::Label *p = form.label(QString(), px(8), px(21), px(50), px(18), QStringLiteral("d(mm)="), f);
    p->setTransparent(true);
    c.Text5 = form.textBox(QStringLiteral("Text5"), px(58), px(18), px(70), px(22), QString(), f);
    c.Label16 = prompted(form, f, "υψος h=", "Label16", 148, 20, 56, 84);
    return f;
}

void SlottedGuidePage::buildAnglesAndButtons(rf::Form &form, GuideControls &c, double top)
{
    using namespace guide_layout;
    rf::Frame *f = form.frame(QStringLiteral("Frame7"), px(kColumn), px(top), px(kColumnW), px(48),
                              QStringLiteral("Γωνιες λοβου ακτιν.(-3db)="));
    c.Label28 = prompted(form, f, "οριζοντια=", "Label28", 8, 20, 66, 64);
    c.Label29 = prompted(form, f, "κατακορυφη=", "Label29", 144, 20, 76, 64);
    c.Command1 = form.button(QStringLiteral("Command1"), px(kColumn), px(top + 56), px(kHalfW), px(34),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    c.Command2 = form.button(QStringLiteral("Command2"), px(kColumn + kColumnW - kHalfW), px(top + 56), px(kHalfW),
                             px(34), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
}

rf::TextBox *SlottedGuidePage::buildBroadWallColumn(rf::Form &form, GuideControls &c, rf::Label *&gain)
{
    using namespace guide_layout;
    const double top = buildGuideFrames(form, c, "Label19", gain);
    // The b box takes the right half of the same row as a, the mirror of the gain frame's place on
    // the row above.
    rf::TextBox *b = framedBox(form, "Frame5", "Μικρη πλευρα b(cm)=", "Text4", kColumn + kColumnW - kHalfW, 160, kHalfW);
    b->setToolTip(QStringLiteral("Δωστε το εσωτερικο μηκος της μικρης πλευρας σε cm"));
    buildProbeFrame(form, c, top + 4, 0);
    buildAnglesAndButtons(form, c, top + 60);
    return b;
}

void SlottedGuidePage::countToolTip(GuideControls &c)
{
    // The tooltip asks for an even count, but readCount accepts any number the trap step lets
    // through.
    c.Text2->setToolTip(QStringLiteral("\" Δωστε αρτιο πληθος σχισμων  N= (2,4,6,8,10,12,14,16... \""));
}

void SlottedGuidePage::placeValues(rf::Form &form, std::initializer_list<ValuePlace> places)
{
    for (const ValuePlace &p : places) {
        *p.label = drawingValue(form, p.name, p.left, p.top, p.width);
        // An align of 0 keeps the label's default alignment.
        if (p.align)
            (*p.label)->setAlignment(p.align);
    }
}

// ---- load and the results handler ----------------------------------------------

void SlottedGuidePage::loadDefaults(rf::TextBox *bBox)
{
    // These defaults pass every check: at 2412 MHz, λ ≈ 12.44 cm, so a = 10 lies between λ/2 ≈
    // 6.22 and λ. b = 4 also lies between λ/4 ≈ 3.11 and a.
    LengthA = 10;
    c_->Text1->setText(rf::numText(2412));
    c_->Text2->setText(rf::numText(8));
    c_->Text3->setText(rf::numText(LengthA));
    // Pages without a narrow-side box pass null, and LengthB is then left as it was.
    if (bBox) {
        LengthB = 4;
        bBox->setText(rf::numText(LengthB));
    }
    c_->Text5->setText(rf::numText(2));
}

bool SlottedGuidePage::readDesign(rf::FaultTrap &trap, Design &g, rf::TextBox *bBox)
{
    g.f = rf::val(c_->Text1->text());
    // The count is read before a, b and d. When its trap step fails, the function returns with
    // only g.f filled.
    const std::optional<int16_t> count = readCount(trap);
    if (!count)
        return false;
    g.N = *count;
    g.a = rf::val(c_->Text3->text());
    if (bBox)
        g.b = rf::val(bBox->text());
    g.d = rf::val(c_->Text5->text());
    return true;
}

bool SlottedGuidePage::guideAndProbe(rf::FaultTrap &trap, Design &g, bool typedB, rf::Label *quarter)
{
    const std::optional<double> lamda = frequencyAndBroadSide(trap, g.f, g.a);
    // f and a are checked before b, and b only when the page has a b box. g.lamda is written only
    // after all of these pass.
    if (!lamda || (typedB && !narrowSideOk(g.a, g.b, *lamda)))
        return false;
    g.lamda = *lamda;
    g.lg = guideWavelength(trap, g.a, g.lamda, quarter);
    return probe(trap, g.f, g.d, g.h);
}

std::optional<int16_t> SlottedGuidePage::readCount(rf::FaultTrap &trap)
{
    int16_t n = 0;
    const rf::Quantity read = trap.step({}, [&] {
        n = rf::cint(rf::val(c_->Text2->text()));
        return double(n);
    });
    // A failed step yields nullopt, which readDesign turns into false.
    return read ? std::optional<int16_t>(n) : std::nullopt;
}

std::optional<double> SlottedGuidePage::frequencyAndBroadSide(rf::FaultTrap &trap, double f, double a)
{
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return std::nullopt;
    const rf::Quantity lamda = trap.show(c_->Label12, kCm, {}, [&] { return 30000 / f; });
    if (!lamda)
        return std::nullopt;
    // For the default 2412 MHz, a must lie strictly between about 6.22 and 12.44 cm. The message
    // also names a ≥ b, but only narrowSideOk tests b.
    if (a <= 0 || a <= *lamda / 2 || a >= *lamda) {
        rf::inputMessage(QStringLiteral(" Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: ( λ/2 < a < λ και  a>=b ) "),
                         rf::fmt(*lamda / 2, QStringLiteral("####0.00 cm = λ/2 ... ΠΡΟΣΟΧΗ ...")));
        return std::nullopt;
    }
    return lamda;
}

bool SlottedGuidePage::narrowSideOk(double a, double b, double lamda)
{
    // b must lie in (λ/4, a]. At 2412 MHz with a = 10, that means above about 3.11 cm and at most
    // 10 cm.
    return rf::inputOk(!(b <= 0 || b > a || b <= lamda / 4),
                       QStringLiteral(" Δωστε μικρη πλευρα  κυματοδηγου b<=a και μεγαλυτερη απο λ/4 για να χωραει "
                                      "το μονοπολο  διεγερσης(επιθυμιτο να ισχυει: b= περιπου a/2 )  "),
                       QStringLiteral(" Προσοχη "));
}

rf::Quantity SlottedGuidePage::guideWavelength(rf::FaultTrap &trap, double a, double lamda, rf::Label *quarter)
{
    // The TE10 cutoff wavelength is 2a, and the cutoff frequency is derived from it in the next
    // line. For a = 10 cm, these are 20 cm and 1500 MHz.
    const rf::Quantity lc = trap.show(c_->Label34, kCm, {}, [&] { return 2 * a; });
    trap.show(c_->Label33, QStringLiteral("####0.0 MHZ"), {lc}, [&] { return 30000 / *lc; });
    // λg = λ / √(1 − (λ/2a)²). At 2412 MHz with a = 10 cm, r ≈ 0.622, λg ≈ 15.88 cm and the
    // quarter label shows about 3.97 cm.
    const rf::Quantity lg = trap.show(c_->Label14, kCm, {}, [&] {
        const double r = lamda / (2 * a);
        return lamda / std::sqrt(1 - r * r);
    });
    trap.show(quarter, QStringLiteral("#####0.00 cm=λg/4"), {lg}, [&] { return *lg * 0.25; });
    return lg;
}

bool SlottedGuidePage::probe(rf::FaultTrap &trap, double f, double d, rf::Quantity &h)
{
    if (!rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο μονοπολου διεγερσεως d(mm) > 0 ")))
        return false;
    // The probe height is half of HalfWaveElementLength(f, d), multiplied by 100 before it is
    // shown in the cm format.
    h = trap.show(c_->Label16, kCm, {}, [&] { return HalfWaveElementLength(f, d) * 0.5 * 100; });
    return true;
}

rf::Quantity SlottedGuidePage::width(rf::FaultTrap &trap, double a, rf::Label *label)
{
    // The width is kept in cm for the caller and shown ten times larger in mm. For a = 10 cm, the
    // label reads about 6.94 mm.
    const rf::Quantity w = trap.step({}, [&] { return slotWidth(a); });
    trap.show(label, kMm, {w}, [&] { return *w * 10; });
    return w;
}

void SlottedGuidePage::extension(rf::Label *label) { label->setCaption(rf::fmt(kExtension, kCm)); }

// The horizontal beam angle is a fixed 90, whatever the inputs.
void SlottedGuidePage::horizontalAngle() { c_->Label28->setCaption(rf::fmt(90, QStringLiteral("####0 μρς"))); }

void SlottedGuidePage::clear(std::initializer_list<rf::Label *> labels)
{
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

} // namespace slot_arrays
