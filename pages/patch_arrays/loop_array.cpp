/*
 * Shared code for the loop-array pages: the common right-hand column of inputs and results, the
 * loop-length curve, the validation, and the writers for the results. A page's build calls
 * buildCommon on the Ui returned by common(), then wireIntermediates, so that Command3 shows the
 * three intermediate labels and Command4 hides them. On Command1 the page checks its inputs with
 * inputsOk, gets K through Quad, and passes it to methodOne. methodOne writes the loop sizes, the
 * spacing and the fixed figures. Form_Activate then runs the calculation and hides the
 * intermediates.
 */
#include "pages/patch_arrays/loop_array.h"

#include "app/input_check.h"
#include "pages/loops/simple_loop_page.h"
#include "pages/patch_arrays/microwave_page.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <array>

namespace loop_arrays {

// The loop-length curve, x against K in feet·MHz.
constexpr std::array<double, 8> kQuadX{0.00013, 0.00027, 0.00055, 0.00095, 0.0015, 0.00205, 0.00305, 0.0032};
// K rises with x across the eight points. An x below the first point or above the last is handled
// by quadK, not by readCurve.
constexpr std::array<double, 8> kQuadK{1003, 1005, 1010, 1015, 1020, 1025, 1028, 1028.8};

// x is proportional to both inputs. For example, 2 at 144 gives 288 / 299796.2 ≈ 0.000961.
double relativeDiameter(double f, double d) { return d * f / 299796.2; }

double quadK(double x)
{
    // The ends are clamped here, so an x outside the table gets the first or last K instead of
    // whatever readCurve returns beyond its range.
    if (x <= kQuadX.front())
        return kQuadK.front();
    if (x >= kQuadX.back())
        return kQuadK.back();
    // Between points: x ≈ 0.000961 lies between 0.00095 (1015) and 0.0015 (1020), so K ≈ 1015.1.
    return small_antennas::readCurve(kQuadX, kQuadK, x);
}

// A caption and a bordered result on one row of a frame.
rf::Label *row(rf::Form &f, rf::Frame *in, const QString &name, const QString &caption, double t, double captionW,
               double w)
{
    f.label(name + QStringLiteral("Caption"), rf::px(8), rf::px(t + 2), rf::px(captionW), rf::px(17), caption, in);
    return microwave_pages::resultLabel(f, name, 12 + captionW, t, w - captionW - 20, in);
}

// Returns the circular reflector's label only when layout.circularReflector is set, and nullptr
// otherwise, so callers must check it before writing to it.
rf::Label *buildCommon(rf::Form &f, LoopArrayUi &u, const LoopArrayLayout &layout)
{
    using simple_loops::framedResult;
    const double L = 700, W = 300;
    u.Text1 = simple_loops::framedInput(f, QStringLiteral("Frame1"), QStringLiteral("Συχνοτητα f(MHZ)="),
                                        QStringLiteral("Text1"), L, 8, W);

    u.Frame2 = f.frame(QStringLiteral("Frame2"), rf::px(L), rf::px(84), rf::px(W), rf::px(104), layout.loopFrame);
    f.label(QStringLiteral("Text2Caption"), rf::px(8), rf::px(22), rf::px(170), rf::px(17), layout.diameterCaption, u.Frame2);
    u.Text2 = f.textBox(QStringLiteral("Text2"), rf::px(182), rf::px(19), rf::px(W - 190), rf::px(21), QString(), u.Frame2);
    u.Label6 = row(f, u.Frame2, QStringLiteral("Label6"), QStringLiteral("Πλευρα  c ="), 48, 120, W);
    u.Label8 = row(f, u.Frame2, QStringLiteral("Label8"), QStringLiteral("Ολικο μηκος 4c="), 75, 120, W);

    u.Label3 = framedResult(f, QStringLiteral("Frame3"), QStringLiteral("Αποσταση πλαισιων απο την ανακλαστικη επιφανεια="),
                            QStringLiteral("Label3"), L, 194, W);

    // The circular row adds 28 px to the reflector frame and pushes the rectangle sub-frame from
    // 18 to 46. Every frame placed below follows from figures, which comes out at 352 or 380.
    const double reflectorH = layout.circularReflector ? 128 : 100;
    rf::Frame *reflector = f.frame(QStringLiteral("Frame4"), rf::px(L), rf::px(246), rf::px(W), rf::px(reflectorH),
                                   QStringLiteral("Ανακλαστικη επιφανεια :"));
    rf::Label *circle = nullptr;
    double top = 18;
    if (layout.circularReflector) {
        circle = row(f, reflector, QStringLiteral("Label9"), QStringLiteral("Κυκλικη διαμετρου d="), 20, 140, W);
        top = 46;
    }
    rf::Frame *rect = f.frame(QStringLiteral("Frame5"), rf::px(8), rf::px(top), rf::px(W - 16), rf::px(76),
                              QStringLiteral("Oρθογωνια a χ b:"), reflector);
    u.Label19 = row(f, rect, QStringLiteral("Label19"), QStringLiteral("Πλευρας a="), 20, 80, W - 16);
    u.Label20 = row(f, rect, QStringLiteral("Label20"), QStringLiteral("Πλευρας b="), 47, 80, W - 16);

    const double figures = 246 + reflectorH + 6;
    rf::Frame *gain = f.frame(QStringLiteral("Frame6"), rf::px(L), rf::px(figures), rf::px(W), rf::px(46),
                              QStringLiteral("Απολαβη κεραιας="));
    u.Label10 = microwave_pages::resultLabel(f, QStringLiteral("Label10"), 8, 18, 126, gain);
    f.label(QStringLiteral("Label14Caption"), rf::px(142), rf::px(20), rf::px(16), rf::px(17), QStringLiteral("ή"), gain);
    u.Label14 = microwave_pages::resultLabel(f, QStringLiteral("Label14"), 162, 18, 126, gain);
    u.Label21 = framedResult(f, QStringLiteral("Frame7"), QStringLiteral("Γωνια μισης ισχυος BW="), QStringLiteral("Label21"),
                             L, figures + 52, 148);
    u.Label22 = framedResult(f, QStringLiteral("Frame8"), QStringLiteral("Εμπροσθεν/Οπισθεν=F/B"), QStringLiteral("Label22"),
                             L + 152, figures + 52, 148);
    u.Label23 = framedResult(f, QStringLiteral("Frame9"), QStringLiteral("SWR στα 50Ω"), QStringLiteral("Label23"), L,
                             figures + 104, 148);
    u.Command1 = f.button(QStringLiteral("Command1"), rf::px(L + 152), rf::px(figures + 104), rf::px(148), rf::px(24),
                          QStringLiteral("Υπολογισμος"));
    u.Command2 = f.button(QStringLiteral("Command2"), rf::px(L + 152), rf::px(figures + 128), rf::px(148), rf::px(24),
                          QStringLiteral("Καθαρισμος"));

    // The intermediate values, with their small show and hide buttons beside them.
    const double mid = figures + 160;
    u.Command3 = f.button(QStringLiteral("Command3"), rf::px(L), rf::px(mid), rf::px(14), rf::px(14), QString());
    u.Command4 = f.button(QStringLiteral("Command4"), rf::px(L + 16), rf::px(mid), rf::px(14), rf::px(14), QString());
    u.Label11 = f.label(QStringLiteral("Label11"), rf::px(L + 36), rf::px(mid - 2), rf::px(W - 36), rf::px(17));
    u.Label12 = f.label(QStringLiteral("Label12"), rf::px(L + 36), rf::px(mid + 16), rf::px(W - 36), rf::px(17));
    u.Label13 = f.label(QStringLiteral("Label13"), rf::px(L + 36), rf::px(mid + 34), rf::px(W - 36), rf::px(17));
    for (rf::Label *l : {u.Label11, u.Label12, u.Label13})
        l->setTransparent(true);
    // The intermediates start hidden, and the page reveals them only through Command3.
    showIntermediates(u, false);

    // The two notes.
    u.Text3 = f.multiLineText(QStringLiteral("Text3"), rf::px(480), rf::px(8), rf::px(200), rf::px(130),
                              QStringLiteral("ΠΑΡΑΤΗΡΗΣΗ:\r\nΑν η κεραια  εναι στην \r\nθεση που φαινεται  η πολωση \r\n"
                                             "ειναι κατακορυφη.\r\nΑν στραφει κατα 90 \r\nμοιρες προκυπτει πολωση \r\n"
                                             "οριζοντια."));
    u.Text4 = f.multiLineText(QStringLiteral("Text4"), rf::px(480), rf::px(146), rf::px(200), rf::px(80),
                              QStringLiteral("Με αυξομειωση της αποστασης των πλαισιων απο την ανακλαστικη επιφανεια "
                                             "μπορουμε να ρυθμισουμε τα στασιμα"));
    return circle;
}

void showIntermediates(LoopArrayUi &u, bool shown)
{
    for (rf::Label *l : {u.Label11, u.Label12, u.Label13})
        l->setVisibleFlag(shown);
}

bool inputsOk(double f, double d, const QString &diameterMessage)
{
    // The && stops at the first failed check, so only one message appears per press.
    return rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) && rf::inputOk(d > 0, diameterMessage);
}

void writeLoop(LoopArrayUi &u, double L, double lambda, double g, const QString &lengthMask)
{
    const QString m = QStringLiteral("####0.0000 m");
    u.Label8->setCaption(rf::fmt(L, lengthMask));
    u.Label6->setCaption(rf::fmt(L / 4, lengthMask));
    // The spacing from the reflector is kSpacing wavelengths, in metres, because lambda comes in
    // as 300/f with f in MHz.
    u.Label3->setCaption(rf::fmt(kSpacing * lambda, m));
    u.Label13->setCaption(rf::fmt(g, QStringLiteral("####0.0000 m =διαγωνιος")));
}

void writeFigures(LoopArrayUi &u, const Figures &fig)
{
    u.Label10->setCaption(rf::fmt(fig.gain, QStringLiteral("####0.00 dbi")));
    // The dBd value is the dBi gain less 2.14, so both show the same figure on different
    // references.
    u.Label14->setCaption(rf::fmt(fig.gain - 2.14, QStringLiteral("####0.00 dbd")));
    u.Label21->setCaption(rf::fmt(fig.beamwidth, QStringLiteral("####0.00 μοιρες")));
    u.Label22->setCaption(rf::fmt(fig.frontToBack, QStringLiteral("####0.00 db")));
    u.Label23->setCaption(rf::fmt(fig.swr, QStringLiteral("####0.0 /1")));
}

double methodOne(LoopArrayUi &u, double f, double x, double K, const Figures &fig)
{
    // The intermediate x is shown scaled by 100000, so x ≈ 0.000961 appears as 96.1.
    u.Label11->setCaption(rf::fmt(100000 * x, QStringLiteral("####0.0=u =>")));
    u.Label12->setCaption(rf::fmt(K, QStringLiteral("####0.00 =kn (feet-MHZ)")));
    // K is in feet·MHz, so K·0.3048/f is the total loop length in metres. With K ≈ 1015.1 at 144
    // MHz, L ≈ 2.149 m.
    const double L = K * 0.3048 / f;
    // A square of side L/4 has a diagonal of (L/4)·√2 = L/2√2, which is L/2.828. At L ≈ 2.149 m, g
    // ≈ 0.760 m; this is also the value methodOne returns.
    const double g = L / 2.828;
    writeLoop(u, L, 300 / f, g, QStringLiteral("####0.0000 m"));
    writeFigures(u, fig);
    return g;
}

void clear(std::initializer_list<rf::Label *> labels)
{
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

double LoopArrayPage::Quad(double mhz, double mm)
{
    // x is stored in the member as well as used, so it is still there after the call.
    x = relativeDiameter(mhz, mm);
    return quadK(x);
}

void LoopArrayPage::Form_Activate()
{
    LoopArrayUi &u = common();
    // The order matters: the calculation runs first, then Command4 hides the intermediates it just
    // wrote. Both rely on the handlers set in the page's build and in wireIntermediates.
    u.Command1->click();
    u.Command4->click();
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void LoopArrayPage::wireIntermediates()
{
    LoopArrayUi &u = common();
    // Each handler calls common() again when clicked rather than holding a reference to the Ui.
    u.Command3->Click = [this] { showIntermediates(common(), true); };
    u.Command4->Click = [this] { showIntermediates(common(), false); };
}

} // namespace loop_arrays
