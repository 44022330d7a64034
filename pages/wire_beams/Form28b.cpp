/*
 * Scales a fixed reduced-width three-element wire beam, cut for 14.2 MHz and 1 mm wire, to the
 * frequency and diameter typed in. Command1 reads both boxes and refuses non-positive values and
 * diameters the scaling cannot take. It then scales the dipole, reflector and director through L2,
 * derives the bent-back ends, spacings and cane length, and writes three texts. Command2 empties
 * the texts. Enter steps from frequency to diameter and then computes, and the off-frame Command3
 * opens Form170b.
 */
#include "pages/wire_beams/Form28b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

#include <cmath>

namespace form28b {
// One message serves every diameter refusal: a non-positive diameter, a wire too thick for the
// divisor, or ends that come out non-positive.
const QString kDiameterMessage =
    QStringLiteral(" Δωστε διαμετρο στοιχειων σε (mm) d >0 και < απο την διαμετρο της δοκου dδ");

// 430.3·x − 320 at x = log10(599600 / f0 / d): the divisor of the scaling.
// Not above 0 once the wire is some 7.6 m thick, whatever f is.
double divisor(double logRatio) { return 430.3 * logRatio - 320; }

QString line(const char *text, double value, const char *mask)
{
    return QString::fromUtf8(text) + rf::fmt(value, QString::fromUtf8(mask));
}
} // namespace form28b

// Computed as ln x / ln 10. x must be positive, which holds in Command1 because f0_ is fixed at
// 14.2 and d is checked above 0 before any call.
double Form28b::Log10(double x) const { return std::log(x) / std::log(10.0); }

double Form28b::L2(double f0, double f, double d0, double d, double lRef)
{
    using form28b::divisor;
    // At d = d0 both divisors are equal, so w becomes lRef and l = lRef·f0/f. At the reference
    // every length is therefore its reference and Σ.Κ = 1; for example, ld0 = 10.301 m becomes
    // 5.1505 m at 28.4 MHz with 1 mm wire, giving Σ.Κ = 0.5.
    const double x0 = Log10(599600 / f0 / d0);
    // k is the reference's deviation from a half wave at f0: −0.0242 for the dipole, +0.0308 for
    // the reflector and −0.0924 for the director.
    const double k = 2 * lRef * f0 / 299.8 - 1;
    const double p = k * divisor(x0);
    const double x1 = Log10(599600 / f0 / d);
    // The deviation p is divided by the new wire's divisor, so a thicker wire, which has a smaller
    // divisor, widens the deviation from a half wave at f0.
    const double w = (149.9 / f0) * (1 + p / divisor(x1));
    const double l = (f0 / f) * w;
    sk_ = l / lRef;
    return l;
}

void Form28b::build(rf::Form &form)
{
    using wire_beams::caption;
    wire_beams::pageWindow(*this, form, QStringLiteral("1.4.16b    Μειωμενου πλάτους  συρματινη κεραια 3 στοιχειων"),
                           15120, 9840, rf::bgr(0xE0E0E0), QStringLiteral("mnuTipotaItem"),
                           QStringLiteral("Αρχείο"));

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 5400, 4680, QStringLiteral("Διδονται"));
    u.Frame1->setFontBold(true);
    // The diameter box comes first in the tab order.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 240, 1080, 4920, 720,
                          QStringLiteral("Διαμετρος αγωγου  d(mm) ="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 120, 270, 2400, 345, QString(), u.Frame3);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 240, 300, 4920, 720, QStringLiteral("Συχνοτητα f(MHZ) ="),
                          u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 120, 270, 2400, 345, QString(), u.Frame2);
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Frame2, u.Frame3, u.Text1, u.Text2})
        c->setFontBold(true);
    u.Label7 = caption(form, QStringLiteral("Label7"), 240, 1920, 4920, 600,
                       QStringLiteral("ΠΡΟΣΟΧΗ :Στην γραφή των δεκαδικών αριθμών βάζουμε . τελεία και όχι , κόμμα"),
                       u.Frame1, QColor(0xFF, 0x00, 0x00));
    u.Label7->setWordWrap(true);
    // An arrow from the inputs down to the buttons.
    rf::LineDrawing arrow(form, 1, u.Frame1);
    // The first two strokes are the shaft and the last two the head at (2280, 3600), just left of
    // the buttons' frame at 2400.
    arrow.line(840, 2640, 840, 3600, QColor(0x00, 0x00, 0x80), 2);
    arrow.line(840, 3600, 2280, 3600, QColor(0x00, 0x00, 0x80), 2);
    arrow.line(2280, 3600, 2100, 3480, QColor(0x00, 0x00, 0x80), 2);
    arrow.line(2280, 3600, 2100, 3720, QColor(0x00, 0x00, 0x80), 2);

    u.Frame12 = form.frame(QStringLiteral("Frame12"), 2400, 3060, 2295, 1095, QString(), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 180, 2055, 375, QStringLiteral("Υπολογισμος"), u.Frame12);
    u.Command2 = form.button(QStringLiteral("Command2"), 120, 600, 2055, 375, QStringLiteral("Καθαρισμος"), u.Frame12);
    // Beyond the frame's visible area: no mouse reaches it, the keyboard does.
    u.Command3 = form.button(QStringLiteral("Command3"), 3120, 1320, 135, 195, QStringLiteral("Command3"), u.Frame12);
    u.Command1->setFontBold(true);
    u.Command2->setFontBold(true);
    u.Command1->setBackColor(rf::bgr(0x00FFFF));
    u.Command2->setBackColor(rf::bgr(0x8080FF));
    // The full chain is diameter, frequency, calculate, clear, then the off-frame Command3.
    QWidget::setTabOrder(u.Text2, u.Text1);
    QWidget::setTabOrder(u.Text1, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command2);
    QWidget::setTabOrder(u.Command2, u.Command3);

    u.Frame4 = form.frame(QStringLiteral("Frame4"), 5760, 120, 5940, 4680, QString());
    u.Frame4->setBackColor(rf::bgr(0x00C000));
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 120, 5700, 4455, QStringLiteral("Form28b_Image1.svg"),
                          u.Frame4);

    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, 4920, 14880, 4800, QStringLiteral("Ζητουνται :"));
    u.Frame5->setFontBold(true);
    const QColor yellow = rf::bgr(0xC0FFFF), white = rf::bgr(0xFFFFFF);
    // Each entry gives a result text's slot, name, left edge and background: results and
    // dimensions on yellow, notes on white, all the same size.
    const struct {
        rf::Label **label;
        const char *name;
        double left;
        QColor back;
    } texts[] = {{&u.Label1, "Label1", 120, yellow}, {&u.Label2, "Label2", 5040, yellow},
                 {&u.Label3, "Label3", 9960, white}};
    for (const auto &t : texts) {
        rf::Label *l = form.label(QString::fromLatin1(t.name), t.left, 300, 4695, 4380, QString(), u.Frame5);
        l->setBackColor(t.back);
        l->setAlignment(rf::Label::LeftJustify);
        l->setWordWrap(true);
        l->setBorder(true);
        *t.label = l;
    }

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Text1->KeyPress = [this](int &k) { Text1_KeyPress(k); };
    u.Text2->KeyPress = [this](int &k) { Text2_KeyPress(k); };
}

void Form28b::Form_Load()
{
    // Reference and entered values start equal and the page computes once at load, so it opens
    // with the reference design and Σ.Κ = 1.
    f0_ = 14.2;
    f_ = 14.2;
    d0_ = 1;
    d_ = 1;
    ui_.Text1->setText(rf::numText(f_));
    ui_.Text2->setText(rf::numText(d_));
    ui_.Command1->click();
}

void Form28b::Command1_Click()
{
    using namespace form28b;
    Ui &u = ui_;
    // f_ and d_ keep what was typed even when it is refused; the shown code sets f0_ and d0_ only
    // at load.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε συχνοτητα σε (MHZ)    f >0 ")) ||
        !rf::inputOk(d_ > 0, kDiameterMessage))
        return;
    // A wire so thick that the scaling's divisor is not above 0 would give
    // no lengths or lengths of the wrong sign: refused like a bad diameter.
    if (!rf::inputOk(divisor(Log10(599600 / f0_ / d_)) > 0, kDiameterMessage))
        return;

    // The design is filled locally and copied into design_ only after every check passes, so a
    // refusal leaves the last complete design in place.
    Design n;
    n.lambda0 = 299.8 / f0_;
    n.lambda = 299.8 / f_;
    // h, a quarter wave at the entered frequency, is written as the height above ground.
    const double h = n.lambda * 0.25;
    n.swr = 1.2;
    n.gain = 9.5;
    // The spacings are quarter waves at f0 (5.278 m at 14.2 MHz) and later scale with f alone, not
    // with the wire.
    n.da0 = n.lambda0 * 0.25;
    n.dk0 = n.lambda0 * 0.25;
    n.dak0 = n.dk0 + n.da0;
    // Σ.Κ before this press, restored if the ends come out non-positive, so a refusal leaves the
    // factor as it was.
    const double skBefore = sk_;
    n.ld0 = n.lambda0 * 0.487905928;
    n.ld = L2(f0_, f_, d0_, d_, n.ld0);
    // A, the straight middle width shared by all three elements, is taken from the dipole; each
    // element's ends are half of its excess over A. At the reference this gives A = 7.281, C =
    // 1.510, E = 1.800 and B = 1.150 m.
    n.A = n.ld * 0.70682457;
    n.C = (n.ld - n.A) * 0.5;
    n.la0 = n.lambda0 * 0.5153775758;
    n.la = L2(f0_, f_, d0_, d_, n.la0);
    n.E = (n.la - n.A) * 0.5;
    n.lk0 = n.lambda0 * 0.45380319286;
    n.lk = L2(f0_, f_, d0_, d_, n.lk0);   // the director last: Σ.Κ is its factor
    n.B = (n.lk - n.A) * 0.5;
    // From some 767 mm on the director's ends come out negative.
    if (!rf::inputOk(n.B > 0 && n.C > 0 && n.E > 0, kDiameterMessage)) {
        sk_ = skBefore;
        return;
    }
    n.da = f0_ * n.da0 / f_;
    n.dk = f0_ * n.dk0 / f_;
    n.dak = f0_ * n.dak0 / f_;
    // R runs from the centre to a corner, A/2 across and DA along: at the reference √(3.6405² +
    // 5.278²) ≈ 6.412 m.
    n.R = std::sqrt((n.A / 2) * (n.A / 2) + n.da * n.da);
    // 2E + A equals la, so each wire length is its scaled element length again, and the total is
    // la + ld + lk.
    n.wireA = 2 * n.E + n.A;
    n.wireD = 2 * n.C + n.A;
    n.wireK = 2 * n.B + n.A;
    n.total = n.wireD + n.wireA + n.wireK;
    design_ = n;
    // CoilN and ShowValue2 are set before the texts, which read them back.
    CoilN = 3;
    ShowValue2 = h;

    const QStringList main = {
        QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f_) + QStringLiteral(" MHz."),
        line("   Μηκος κύματος       λ = ", n.lambda, "######0.## m"),
        line("   Πληθος στοιχειων Ν = ", CoilN, "####"),
        line("   Απολαβη G =~ ", n.gain, "####0.## dbi"),
        QStringLiteral("   Αντισταση εισοδου κεραιας Zin =~ 45 Ω"),
        line("   Λογος στασιμων SWR =~ ", n.swr, "####0.## /1"),
        line("   Υψος κεραιας απο το εδαφος h =~ ", ShowValue2, "####0.## m"),
        QStringLiteral("   Σχεδιαση κατα tervak"),
        line("   Σ.Κ = ", sk_, "####0.###"),
    };
    const char *const m = "####0.### m";
    const QString gap = QStringLiteral("    ");
    const QStringList dimensions = {
        QStringLiteral("  Διαστασεις "),
        line("   Διασταση Α = ", n.A, m),
        line("   Διασταση Α/2 = ", n.A / 2, m),
        gap,
        line("   Διασταση E = ", n.E, m),
        gap,
        line("   Διασταση C = ", n.C, m),
        gap,
        line("   Διασταση B = ", n.B, m),
        gap,
        line("   Διασταση DA = ", n.da, m),
        line("   Διασταση DK = ", n.dk, m),
        line("   Διασταση DAK = ", n.dak, m),
        gap,
        line("   Μηκος καθε καλαμιου απο το κεντρο R = ", n.R, m),
        gap,
        line("   Μηκος συρματος ανακλαστηρα Lα = ", n.wireA, m),
        line("   Μηκος συρματος διπολου Lδ = ", n.wireD, m),
        line("   Μηκος συρματος κατευθυντηρα Lκ = ", n.wireK, m),
        gap,
        line("   Ολικο μηκος συρματος κεραιας  = ", n.total, m),
    };
    QStringList notes = {
        QStringLiteral("  "),
        QStringLiteral("Σημείωση:  "),
        QStringLiteral(" Η κεραία στερεώνετε σε 4 καλάμια τουλαχιστον μήκους R.  "),
        QStringLiteral(" Ο αγωγός της κεραίας μπορεί να είναι από χάλκινο σύρμα διαμέτρου d από 1 ή 2 mm ,αναλογα με "
                       "την ισχυ εκπομπης.   "),
        QStringLiteral(" Για το συντονισμό της κεραίας μεταβαλουμε το μηκος C των ακρων του διπόλου. "),
        QStringLiteral(" Η τροφοδότηση της κεραιας γινετε στο μεσο του διπολου με γραμμη 50Ω, Η χρηση chok balun "
                       "ειναι επιβεβλημενη.  "),
        QStringLiteral(" Προβλέψτε περίσσια στα μήκη των  καλωδίων κάθε στοιχείου για ασφάλεια !  "),
    };
    for (int i = 0; i < 8; ++i)
        notes << QStringLiteral("   ");
    u.Label1->setCaption(main.join(CrLf()));
    u.Label2->setCaption(dimensions.join(CrLf()));
    u.Label3->setCaption(notes.join(CrLf()));
}

void Form28b::Command2_Click()
{
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3})
        l->setCaption(QString());
}

void Form28b::Command3_Click() { rf::openPage(QStringLiteral("Form170b")); }

void Form28b::Text1_KeyPress(int &keyAscii)
{
    // Only Enter (13) acts; other keys pass through unchanged.
    if (keyAscii != 13)
        return;
    ui_.Text2->setFocus(Qt::OtherFocusReason);
    keyAscii = 0;
}

void Form28b::Text2_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    // Focus moves to the calculate button before computing, as if it had been pressed.
    ui_.Command1->setFocus(Qt::OtherFocusReason);
    Command1_Click();
    keyAscii = 0;
}

RF_REGISTER_PAGE(Form28b);
