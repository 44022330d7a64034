/*
 * Holds the shared body of the two magnetic-loop pages. buildLayout lays out the frames and wires
 * the buttons to the page's virtual handlers. The results handler is expected to call readInputs,
 * then calculationSteps, storeWavelength, withinLimit, the page's geometrySteps and
 * electricalSteps, in that order. The state they share is v_: readInputs fills f, P, size and d,
 * withinLimit sets length, and the steps fill the rest. λ lives in the shared Lamda.
 */
#include "pages/loops/magnetic_loop_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/loops/simple_loop_page.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"

#include <cmath>

namespace magnetic_loop {

using rf::px;

namespace {
// This is the message each FaultSteps made by calculationSteps shows when one of its steps faults.
const QString kFaultText = QStringLiteral(" Αλλαξτε τις τιμες ");
const double kPi = 4 * std::atan(1.0);

// The page's own copy of the defaults: 14.2 MHz, 100 W, 1 m, 15 mm.
constexpr double kDefaults[4] = {14.2, 100, 1, 15};

// Every frame starts at x = 480 and is 470 wide, right of the drawing. Captions are 250 wide and
// right-justified, so they end just before the values at 270.
constexpr double kColumn = 480;   // left edge of the frames
constexpr double kColumnWidth = 470;
constexpr double kCaptionWidth = 250;
constexpr double kValueLeft = 270;
constexpr double kValueWidth = 110;

// A caption and its box or result on one row of a frame.
rf::Label *rowCaption(rf::Form &f, const QString &name, const QString &text, double top, rf::Frame *in)
{
    // The caption sits 2 pixels lower than its 21-pixel box, so the 17-pixel text lines up with
    // the box's text.
    rf::Label *l = f.label(name, px(10), px(top + 2), px(kCaptionWidth), px(17), text, in);
    l->setAlignment(rf::Label::RightJustify);
    return l;
}

rf::TextBox *inputRow(rf::Form &f, const QString &captionName, const QString &caption, const QString &box,
                      double top, rf::Frame *in)
{
    rowCaption(f, captionName, caption, top, in);
    return f.textBox(box, px(kValueLeft), px(top), px(kValueWidth), px(21), QString(), in);
}

rf::Label *resultRow(rf::Form &f, const QString &captionName, const QString &caption, const QString &result,
                     double top, rf::Frame *in, double captionWidth = kCaptionWidth, double valueLeft = kValueLeft)
{
    rf::Label *c = rowCaption(f, captionName, caption, top, in);
    c->setWidth(px(captionWidth));
    // A result is 30 pixels wider than an input box, 140 in all, to leave room for the unit in its
    // text.
    return resultLabel(f, result, valueLeft, top, kValueWidth + 30, in);
}
} // namespace

rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in)
{
    rf::Label *r = f.label(name, px(l), px(t), px(w), px(21), QString(), in);
    r->setBorder(true);
    r->setFontBold(true);
    r->setAlignment(rf::Label::Center);
    r->setBackColor(rf::bgr(0xFFFFFF));
    r->setForeColor(rf::bgr(0x800000));   // navy
    return r;
}

void MagneticLoopPage::buildLayout(rf::Form &f, const LayoutText &text)
{
    Controls &u = controls();
    simple_loops::loopWindow(*this, f, QString::fromUtf8(text.caption), 960, text.height,
                             QString::fromUtf8(text.drawing), QStringLiteral("mnuTipota1Item"));

    // Frame tops are 6, 90, 202, 256 and 470. Each one starts 6 pixels below the end of the one
    // above it.
    rf::Frame *sender = f.frame(QStringLiteral("Frame1"), px(kColumn), px(6), px(kColumnWidth), px(78),
                                QStringLiteral("Πομπος"));
    u.Text1 = inputRow(f, QStringLiteral("Label4"), QStringLiteral("Συχνοτητα f(MHZ)="), QStringLiteral("Text1"), 20,
                       sender);
    u.Text2 = inputRow(f, QStringLiteral("Label5"), QStringLiteral("Ισχυς Ρ(W)="), QStringLiteral("Text2"), 48, sender);

    rf::Frame *tube = f.frame(QStringLiteral("Frame2"), px(kColumn), px(90), px(kColumnWidth), px(106),
                              QStringLiteral("Χαλκοσωληνα"));
    u.Text3 = inputRow(f, QStringLiteral("Label6"), QString::fromUtf8(text.sizeCaption), QStringLiteral("Text3"), 20,
                       tube);
    u.Text4 = inputRow(f, QStringLiteral("Label7"), QString::fromUtf8(text.tubeCaption), QStringLiteral("Text4"), 48,
                       tube);
    u.Label24 = resultRow(f, QStringLiteral("Label8"), QString::fromUtf8(text.lengthCaption),
                          QStringLiteral("Label24"), 76, tube);

    rf::Frame *type = f.frame(QStringLiteral("Frame3"), px(kColumn), px(202), px(kColumnWidth), px(48),
                              QStringLiteral("Τυπος βροχοκεραιας"));
    u.Option1 = f.option(QStringLiteral("Option1"), px(12), px(20), px(220), px(20),
                         QStringLiteral("Τετραγωνικη πλευρας αχα"), false, type);
    u.Option2 = f.option(QStringLiteral("Option2"), px(250), px(20), px(210), px(20),
                         QStringLiteral("Κυκλικη διαμετρου D"), false, type);

    rf::Frame *other = f.frame(QStringLiteral("Frame4"), px(kColumn), px(256), px(kColumnWidth), px(208),
                               QStringLiteral("Αλλες παραμετροι της κεραιας"));
    struct Row {
        const char *captionName, *caption;
        // A pointer to a member of Controls, so one loop can fill seven different fields through
        // u.*r.result.
        rf::Label *Controls::*result;
        const char *resultName;
    };
    const Row rows[] = {
        {"Label10", "Αντισταση ακτινοβολειας Rακ=", &Controls::Label13, "Label13"},
        {"Label14", "Αντισταση απωλειων Rαπ=", &Controls::Label15, "Label15"},
        {"Label19", "Αποδοση κεραιας η%", &Controls::Label16, "Label16"},
        {"Label20", "Αυτεπαγωγη κεραιας L=", &Controls::Label17, "Label17"},
        {"Label21", "Συντελεστης ποιοτητας  Q=", &Controls::Label9, "Label9"},
        {"Label22", "Ευρος ζωνης κεραιας Δf=", &Controls::Label18, "Label18"},
        {"Label23", "Ρευμα στον χαλκοσωληνα Ι=", &Controls::current, text.currentName},
    };
    double top = 20;
    for (const Row &r : rows) {
        u.*r.result = resultRow(f, QString::fromUtf8(r.captionName), QString::fromUtf8(r.caption),
                                QString::fromUtf8(r.resultName), top, other);
        // Rows are 26 pixels apart, from 20 to 176. The last one ends at 197, inside the 208-pixel
        // frame.
        top += 26;
    }

    rf::Frame *capacitor = f.frame(QStringLiteral("Frame5"), px(kColumn), px(470), px(230), px(78),
                                   QStringLiteral("Πυκνωτης"));
    // The capacitor frame is only 230 wide, so its captions are 60 wide and their values start at
    // 76.
    u.Label2 = resultRow(f, QStringLiteral("Label25"), QStringLiteral("C="), QStringLiteral("Label2"), 20, capacitor,
                         60, 76);
    u.Label3 = resultRow(f, QStringLiteral("Label27"), QStringLiteral("Umax="), QStringLiteral("Label3"), 48,
                         capacitor, 60, 76);

    // The buttons sit at x = 760 beside the 230-wide capacitor frame, 170 wide, at 474 and 515.
    const simple_loops::Buttons b = simple_loops::resultButtons(f, kColumn + 280, 474, 170);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    // The lambdas call the pure virtual handlers, so each click reaches the concrete page's
    // override.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // The two pictures both pages show: the coupling loop bent from coaxial
    // cable and the switching circuit of the tuning motor.
    u.Image1 = f.image(QStringLiteral("Image1"), px(70), px(480), px(150), px(150),
                       QStringLiteral("Form3305_Image1.svg"));
    u.Image2 = f.image(QStringLiteral("Image2"), px(250), px(480), px(150), px(150),
                       QStringLiteral("Form3305_Image2.svg"));

    for (rf::TextBox *box : {u.Text1, u.Text2, u.Text3, u.Text4})
        box->setAlignment(2);
}

void MagneticLoopPage::writeDefaults()
{
    Controls &u = controls();
    rf::TextBox *boxes[] = {u.Text1, u.Text2, u.Text3, u.Text4};
    // The boxes and kDefaults share one order: f, P, size, d.
    for (int i = 0; i < 4; ++i)
        boxes[i]->setText(rf::numText(kDefaults[i]));
}

bool MagneticLoopPage::readInputs(const QString &sizeMessage)
{
    Controls &u = controls();
    v_.f = rf::val(u.Text1->text());
    v_.P = rf::val(u.Text2->text());
    v_.size = rf::val(u.Text3->text());
    v_.d = rf::val(u.Text4->text());
    // All four boxes are read before any check. A failed check still leaves the read values in v_.
    // The && chain stops at the first failure, so only one message appears.
    return rf::inputOk(v_.f > 0, QStringLiteral(" Δωστε f>0")) && rf::inputOk(v_.P > 0, QStringLiteral(" Δωστε P>0")) &&
           rf::inputOk(v_.size > 0, sizeMessage) && rf::inputOk(v_.d > 0, QStringLiteral(" Δωστε d>0"));
}

void MagneticLoopPage::storeWavelength(rf::FaultSteps &steps)
{
    // For example, f = 14.2 MHz gives λ = 21.127 m. Lamda is read later by withinLimit, by the
    // gamma strap and by Rr.
    steps.run([&] { steps.store(Lamda, 300 / v_.f); });
}

bool MagneticLoopPage::withinLimit(const std::function<double()> &length, const QString &text,
                                   const std::function<double()> &largest, const QString &mask)
{
    double l = 0;
    // The length is computed with faults suppressed. A fault, NaN or infinity leaves finite false,
    // so the limit message is shown.
    const bool finite = rf::runQuietly([&] { l = length(); }) && std::isfinite(l);
    // Written as "not above" so that a length of exactly λ/3 still passes.
    if (finite && !(Lamda / 3 < l)) {
        v_.length = l;
        return true;
    }
    rf::inputMessage(text, rf::fmt(largest(), mask));
    return false;
}

void MagneticLoopPage::geometryStep(rf::FaultSteps &steps, rf::Label *label, double &target,
                                    const std::function<double()> &value)
{
    // The value and its label change inside the same step. A fault while computing leaves both as
    // they were.
    steps.run([&] {
        steps.store(target, value());
        label->setCaption(rf::fmt(target, QStringLiteral("####0.00 m")));
    });
}

void MagneticLoopPage::electricalSteps(rf::FaultSteps &steps, double area, const std::function<double()> &inductance)
{
    Controls &u = controls();
    Values &v = v_;
    auto step = [&](double &target, const std::function<double()> &value, rf::Label *label, const char *mask) {
        steps.run([&] {
            steps.store(target, value());
            label->setCaption(rf::fmt(target, QString::fromUtf8(mask)));
        });
    };
    // Rr = 320π⁴(A/λ²)². For A = 0.7854 m² and λ = 21.127 m: A/λ² = 0.00176, so Rr = 31171·3.10e-6
    // = 0.0965 Ω.
    step(v.Rr, [&] { return 320 * std::pow(kPi, 4) * std::pow(area / (Lamda * Lamda), 2); }, u.Label13, "####0.000 Ω");
    // Rl = 0.08377·√f·length/d, with length in m and d in mm. For 14.2 MHz, 3.14 m and 15 mm:
    // 0.3157·0.2094 = 0.0661 Ω.
    step(v.Rl, [&] { return 0.08377 * std::sqrt(v.f) * (v.length / v.d); }, u.Label15, "####0.000 Ω");
    // This step needs Rr and Rl first; with the numbers above, η = 0.0965/0.1626 = 0.593.
    step(v.eta, [&] { return v.Rr / (v.Rr + v.Rl); }, u.Label16, "####0.00%");
    step(v.L, inductance, u.Label17, "####0.00 μΗ");
    // X and Q are stored in one step and only Q gets a label. With L = 2.69 μΗ: X = 2π·14.2·2.69 =
    // 240 Ω and Q = 240/0.1626 ≈ 1476.
    steps.run([&] {
        steps.store(v.X, 2 * kPi * v.f * v.L);
        steps.store(v.Q, v.X / (v.Rr + v.Rl));
        u.Label9->setCaption(rf::fmt(v.Q, QStringLiteral("####0")));
    });
    // These steps depend on Q and X, so they must follow the step above. Δf = 14200/1476 = 9.62
    // kHz, Umax = √(100·240·1476) ≈ 5952 V, C = 500000/(π·14.2·240) ≈ 46.7 pF and I =
    // 10·√(1476/240) ≈ 24.8 A.
    step(v.df, [&] { return 1000 * v.f / v.Q; }, u.Label18, "####0.00 KHZ");
    step(v.U, [&] { return std::sqrt(v.P * v.X * v.Q); }, u.Label3, "####0 V");
    step(v.C, [&] { return 500000 / (kPi * v.f * v.X); }, u.Label2, "####0 pF");
    step(v.I, [&] { return std::sqrt(v.P) * std::sqrt(v.Q / v.X); }, u.current, "####0.00 A");
}

// A new FaultSteps for each press, carrying the shared fault text.
rf::FaultSteps MagneticLoopPage::calculationSteps() { return rf::FaultSteps(kFaultText); }

void MagneticLoopPage::clear(std::initializer_list<rf::Label *> labels)
{
    // Only the captions are emptied; the values in v_ stay as last computed.
    for (rf::Label *l : labels)
        l->setCaption(QString());
}

} // namespace magnetic_loop
