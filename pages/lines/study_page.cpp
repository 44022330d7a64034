#include "pages/lines/study_page.h"

#include "platform/fault_steps.h"
#include "platform/numbers.h"

#include <cmath>

namespace study_page {

namespace {
// The d row's caption starts where the scroll bar beside it ends (a little
// wider than the old layout gave it, so that the caption shows whole).
constexpr double kLengthCaptionLeft = 3780;

struct RowText {
    const char *caption, *tooltip;
};
const RowText kRows[10] = {
    {"Συχνότητα f(MHZ) =", "Δωστε την συχνοτητα σε ΜΗΖ"},
    {"Μήκος γραμμής  d(m) =", "Δωστε το μηκος της γραμμης σε μετρα"},
    {"Χαρακτηρiστική αντίσταση γραμ Ζo(Ω) =",
     "Δωστε την χαρακτηριστική αντίσταση της γραμμής Ζο=50Ω,75Ω,300Ω,450Ω,600Ω κλπ"},
    {"Συντελεστής ταχύτητας γραμμής vf =",
     "Δωστε τον συντελεστη ταχυτητας του καλωδιου πχ  για  RG58 kai  RG 213 ειναι  Vf =2/3=0.667"},
    {"Απώλειες γραμμής απο καταλόγους  α(db/100m) =",
     "Δωστε την εξασθενηση της γραμμης σε db/100 μετρα.      Για μετατροπη ισχυει α(db /100μετρα) =α(db /100 ποδια ) X 3,281"},
    {"Πραγματικό μέρος αντιστασης κεραίας R2(Ω) =", "Δωστε το πραγματικο μερος της αντιστασης της κεραιας  σε Ω"},
    {"Φανταστικό μέρος αντιστασης κεραίας X2(Ω) =",
     "Δώστε το άεργο μέρος της αντίστασης της κεραίας:  (+)  αν είναι επαγωγικό, (-)  αν είναι χωρητικό, πχ 40 ή -40"},
    {"Πραγματικό μέρος αντιστασης Πηγης Rg(Ω) =", "Δωστε το πραγματικο μερος της αντιστασης του πομπου  σε Ω συνηθως 50Ω"},
    {"Φανταστικό μέρος αντιστασης Πηγης Xg(Ω )=", "Δωστε το φανταστικο  μερος της αντιστασης του πομπου  σε Ω συνηθως 0 Ω"},
    {"Ταση κορυφης πηγης Vg(Vpeak) |__o μ = ",
     "Δωστε την ταση κορυφης της πηγης.      Σε ενα πομπο με Zg = 50Ω +J 0 ο οποιος δινει μεση  ισχυ  100W σε ενα "
     "φορτιο 50Ω  εχει ταση κορυφης πηγης   200 V peak και γωνια φασεωσ 0 μοιρες."},
};
} // namespace

InputFrame inputFrame(rf::Form &form, double left, double top, const std::array<LabelName, 10> &labels)
{
    InputFrame in;
    in.frame = form.frame(QStringLiteral("Frame1"), left, top, 6975, 3855, QStringLiteral("Δίδονται:"), nullptr, 0);
    in.frame->setBackColor(QColor(255, 255, 0));
    for (int i = 0; i < 10; ++i) {
        const double rowTop = 240 + 360 * i;
        const bool lengthRow = i == 1;   // narrowed for the scroll bar beside it
        rf::Label *l = form.label(QString::fromUtf8(labels[i].name), lengthRow ? kLengthCaptionLeft : 120, rowTop,
                                  lengthRow ? 5775 - kLengthCaptionLeft : 5655, 255, QString::fromUtf8(kRows[i].caption), in.frame,
                                  labels[i].index);
        l->setAlignment(rf::Label::RightJustify);
        l->setBackColor(Qt::white);
        in.labels[i] = l;
    }
    for (int i = 0; i < 10; ++i) {
        rf::TextBox *t = form.textBox(QStringLiteral("Text%1").arg(i + 1), 5880, 240 + 360 * i, 975, 285, QString(),
                                      in.frame);
        t->widget()->setToolTip(QString::fromUtf8(kRows[i].tooltip));
        in.boxes[i] = t;
    }
    return in;
}

rf::Label *resultFrame(rf::Form &form, const QString &labelName, double left, double top, double width, double height,
                       int frameIndex)
{
    rf::Frame *fr = form.frame(QStringLiteral("Frame1"), left, top, width, height, QStringLiteral("Ζητούνται:"), nullptr,
                               frameIndex);
    fr->setBackColor(QColor(192, 255, 192));
    rf::Label *l = form.label(labelName, 120, 240, width - 240, height - 360, QString(), fr);
    l->setBackColor(Qt::white);
    l->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void LossyStudy::attach(const std::array<rf::TextBox *, 10> &boxes, rf::Label *results, rf::ScrollBar *hsbD)
{
    boxes_ = boxes;
    results_ = results;
    hsbD_ = hsbD;
    hsbD_->setMin(0);
    hsbD_->setMax(32767);
    hsbD_->setSmallChange(1);
    hsbD_->setLargeChange(100);
}

void LossyStudy::writeDefaults()
{
    in = lossy_study::defaults();
    const double values[10] = {in.f, in.d, in.Zo, in.vf, in.alpha, in.R2, in.X2, in.Rg, in.Xg, in.Vg};
    for (int i = 0; i < 10; ++i)
        boxes_[i]->setText(rf::numText(values[i]));
    scrollFactor = 100;
}

void LossyStudy::Initialize() { hsbD_->setValue(rf::cint(rf::val(boxes_[1]->text()) * scrollFactor)); }

void LossyStudy::barMoved() { boxes_[1]->setText(rf::numText(double(hsbD_->value()) / scrollFactor)); }

bool LossyStudy::compute()
{
    // Any fault of the arithmetic (a box beyond a double, e^(2αd) of a very
    // long lossy line, squares of huge impedances) ends the study at once
    // with one message; what the page shows stays as it was.
    rf::FaultSteps steps(lossy_study::faultText());
    lossy_study::Inputs read = in;
    if (!steps.run([&] {
            double v[10];
            for (int i = 0; i < 10; ++i)
                v[i] = rf::val(boxes_[i]->text());
            read = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
        }))
        return false;
    in = read;
    if (!lossy_study::inputsOk(in))
        return false;

    lossy_study::Study s;
    QString text;
    if (!steps.run([&] {
            s = lossy_study::study(in);
            if (!s.finite)
                throw rf::ArithmeticFault();
            text = lossy_study::resultsText(in, s);
        }))
        return false;
    study = s;
    results_->setCaption(text);

    // The bar follows the length. Beyond 327.67 m it counts tenths of a
    // metre; beyond its last position (3276.7 m) it stays where it is.
    if (in.d > 327.67)
        scrollFactor = 10;
    const double position = std::nearbyint(scrollFactor * in.d);   // halves to even
    if (position <= hsbD_->maximum())
        hsbD_->setValue(int(position));   // a move recomputes from the rounded length
    return true;
}

} // namespace study_page
