/*
 * Builds the shared layout, texts and checks of the line-loss and SWR page family. Geometry is
 * given in pixels and passed through rf::px when each control is created. inputFrame creates one
 * text box per InputRow in list order, and readFeed and measuredLayout depend on that order to map
 * boxes to fields and names. Checks chain rf::inputOk with &&, so only the first failing message
 * appears. Result lines from feedHead, feedTail and lossLines are joined by resultText into the
 * result frame's label.
 */
#include "pages/line_calculators/line_loss_page.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/line_calculators/lossy_line.h"
#include "platform/numbers.h"

#include <algorithm>

namespace line_loss_page {

using rf::px;

const char *const kZoCaption = "Χαρακτηρiστική αντίσταση γραμ Ζo(Ω) =";
const char *const kZoToolTip = "Δωστε την χαρακτηριστική αντίσταση της γραμμής Ζο=50Ω,75Ω,300Ω,450Ω,600Ω κλπ";
const char *const kZgCaption = "Εσωτερική αντίσταση πομπού Zg(Ω) =";
const char *const kZgMessage = " Δωστε την αντίσταση της πηγης/πομπου Zg(Ω) πχ 50Ω  ";
const char *const kMatchedLossMessage =
    " Ελλατωστε το μήκος d ή τις απώλειες της γραμμής db/m,  πρέπει d*(db/m) <=1540  ";
const char *const kMatchedLossLine = "   Aπώλειες γραμμής σε προσαρμογή Lm = ";
const char *const kAddedLossLine = "   Πρόσθετες απώλειες γραμμής σε αποπροσαρμογή Lad = ";
const char *const kTotalLossLine = "   Συνολικές απώλειες γραμμής Lt = ";
const char *const kPowerLine = "   H Ισχύς στην κεραία Ρ2 = ";

namespace {
// The top pad leaves room for the frame caption above the first row; the gap separates each
// caption from its box.
constexpr double kFrameTopPadPx = 22, kCaptionGapPx = 8;
constexpr double kButtonWidthPx = 130, kButtonHeightPx = 32;
} // namespace

void setUpWindow(rf::Form &f, const QString &caption)
{
    f.setCaption(caption);
    f.setClientSize(kClientWidth, kClientHeight);
    f.setBackColor(rf::bgr(0xE0FFFF));
}

// Row 0 starts at 22 px, row 2 at 22 + 2·26 = 74 px.
double rowTopPx(int row) { return kFrameTopPadPx + row * kRowHeightPx; }
// The box ends 10 px inside the frame's right edge: a 470 px frame puts boxes at 470 − 116 − 10 =
// 344.
double boxLeftPx(double frameWidthPx) { return frameWidthPx - kBoxWidthPx - 10; }

InputFrame inputFrame(rf::Form &f, double leftPx, double topPx, double widthPx, const std::vector<InputRow> &rows)
{
    InputFrame in;
    // The height is the top of the row after the last plus 6 px: five rows give 22 + 130 + 6 = 158
    // px.
    const double height = rowTopPx(int(rows.size())) + 6;
    // Index 0 of the Frame1 control array; resultFrame creates index 1 under the same name.
    in.frame = f.frame(QStringLiteral("Frame1"), px(leftPx), px(topPx), px(widthPx), px(height),
                       QStringLiteral("Δίδονται:"), nullptr, 0);
    const double boxLeft = boxLeftPx(widthPx);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double top = rowTopPx(int(i));
        // The caption ends 8 px before the box and sits 3 px lower, inside the box's 22 px height;
        // its array index is the row number.
        rf::Label *caption = f.label(QStringLiteral("Label2"), px(8), px(top + 3), px(boxLeft - 8 - kCaptionGapPx),
                                     px(18), QString::fromUtf8(rows[i].caption), in.frame, int(i));
        caption->setAlignment(rf::Label::RightJustify);
        caption->setWordWrap(false);
        rf::TextBox *box = f.textBox(QString::fromUtf8(rows[i].box), px(boxLeft), px(top), px(kBoxWidthPx),
                                     px(kRowHeightPx - 4), QString(), in.frame);
        // A null toolTip leaves the box without a tip.
        if (rows[i].toolTip)
            box->setToolTip(QString::fromUtf8(rows[i].toolTip));
        in.boxes.push_back(box);
    }
    return in;
}

rf::Label *resultFrame(rf::Form &f, double leftPx, double topPx, double widthPx, double heightPx)
{
    rf::Frame *frame = f.frame(QStringLiteral("Frame1"), px(leftPx), px(topPx), px(widthPx), px(heightPx),
                               QStringLiteral("Ζητούνται:"), nullptr, 1);
    // The label is inset 8 px at the sides and starts below the caption pad; heightPx − 30 leaves
    // 8 px at the bottom.
    rf::Label *result =
        f.label(QStringLiteral("Label1"), px(8), px(kFrameTopPadPx), px(widthPx - 16), px(heightPx - 30), {}, frame);
    result->setWordWrap(false);
    result->setBackColor(Qt::white);
    result->setForeColor(rf::bgr(0x800000));
    result->setBorder(true);
    return result;
}

void frameArrow(rf::Form &f, double x1Px, double x2Px, double yPx)
{
    rf::LineDrawing lines(f);
    lines.setHeadSpread(0.6);
    const QColor red = rf::bgr(0x0000C0);
    // Both ends share yPx, so the arrow is horizontal.
    lines.arrow(px(x1Px), px(yPx), px(x2Px), px(yPx), red, 3);
}

rf::Label *note(rf::Form &f, double leftPx, double topPx, int index)
{
    rf::Label *n = f.label(QStringLiteral("Label8"), px(leftPx), px(topPx), px(700), px(20),
                           QStringLiteral("Πάντα ισχύει  1<= VSWR1<=VSWR2          και VSWR1---> 1 όταν d--> oo  ή "
                                          "db/m -->oo"),
                           nullptr, index);
    n->setForeColor(rf::bgr(0x0000FF));
    n->setFontBold(true);
    n->setTransparent(true);
    n->setWordWrap(false);
    return n;
}

Buttons buttons(rf::Form &f, const QString &resultsName, double leftPx, double topPx)
{
    Buttons b;
    b.results = f.button(resultsName, px(leftPx), px(topPx), px(kButtonWidthPx), px(kButtonHeightPx),
                         QStringLiteral("Υπολογισμός"));
    // The clear button starts 16 px right of the results button.
    b.clear = f.button(QStringLiteral("Command2"), px(leftPx + kButtonWidthPx + 16), px(topPx), px(kButtonWidthPx),
                       px(kButtonHeightPx), QStringLiteral("Καθαρισμός"));
    b.results->setFontBold(true);
    return b;
}

rf::Image *circuit(rf::Form &f, const QString &picture, double leftPx, double topPx, double widthPx,
                   double heightPx)
{
    rf::Image *image = f.image(QStringLiteral("Image1"), px(leftPx), px(topPx), px(widthPx), px(heightPx), picture);
    image->setBorder(true);
    return image;
}

QString resultText(const QStringList &lines, int singleBreaks)
{
    QString text;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += i <= singleBreaks ? CrLf() : CrLf() + CrLf();
        text += lines[i];
    }
    return text;
}

bool matchedLossOk(double Lm)
{
    // The bound is lossy_line::kMaxMatchedLoss; inputOk shows the message when the condition is
    // false.
    return rf::inputOk(Lm <= lossy_line::kMaxMatchedLoss, QString::fromUtf8(kMatchedLossMessage));
}

std::vector<InputRow> feedRows()
{
    return {
        {"Text1", "Συχνότητα f(MHZ) ="},
        {"Text2", "Μήκος γραμμής  d(m) ="},
        {"Text3", kZoCaption, kZoToolTip},
        {"Text4", "Συντελεστής ταχύτητας γραμμής vf ="},
        {"Text5", "Απώλειες γραμμής απο καταλόγους db/100 m="},
        {"Text6", "Πραγματικό μέρος αντιστασης κεραίας R2(Ω) ="},
        {"Text7", "Φανταστικό μέρος αντιστασης κεραίας X2(Ω = j",
         "Δώστε το άεργο μέρος της αντίστασης της κεραίας:  (+)  αν είναι επαγωγικό, (-)  αν είναι χωρητικό, πχ 40 ή "
         "-40"},
        {"Text8", kZgCaption},
    };
}

FeedInputs readFeed(const std::vector<rf::TextBox *> &boxes)
{
    FeedInputs in;
    // The field order follows the boxes: feedRows' eight rows, then the page's source box. Fields
    // without a box stay 0, and boxes after the ninth are ignored.
    double *fields[] = {&in.f, &in.d, &in.Zo, &in.vf, &in.a100, &in.R2, &in.X2, &in.Zg, &in.source};
    for (size_t i = 0; i < 9 && i < boxes.size(); ++i)
        *fields[i] = rf::val(boxes[i]->text());
    return in;
}

QStringList feedHead(double f, double lambda, const QString &lambdaMask, double degrees, double VSWR2, double VSWR1)
{
    // Ratios are shown as "N /1", up to three decimals.
    const QString ratio = QStringLiteral("####0.### /1");
    return {
        QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral("   Μηκος κύματος       λ = ") + rf::fmt(lambda, lambdaMask),
        QStringLiteral("   Μήκος γραμμής σε μοίρες  dηλ = ") + rf::fmt(degrees, QStringLiteral("####0.## μοίρες")),
        QStringLiteral("   Στασιμα στην κεραία VSWR2 = ") + rf::fmt(VSWR2, ratio),
        QStringLiteral("   Στασιμα στην αρχη της γραμμης VSWR1 = ") + rf::fmt(VSWR1, ratio),
    };
}

QStringList feedTail(double R1, double X1, const QString &mask)
{
    return {QStringLiteral("   Το πραγματικό μέρος της Z1 στην αρχή της γραμμής R1 = ") + rf::fmt(R1, mask),
            QStringLiteral("   Το φανταστικό μέρος της Z1 στην αρχή της γραμμής Χ1 = j ") + rf::fmt(X1, mask)};
}

bool feedInputsOk(const FeedInputs &in, const FeedChecks &page)
{
    using rf::inputOk;
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    // No check on X2: an antenna may be inductive or capacitive.
    return inputOk(in.f > 0, u(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 ")) && inputOk(page.lengthOk, u(page.lengthMessage)) &&
           inputOk(in.Zo > 0, u(" Δωστε αντισταση γραμμής Z0=50Ω ή 75Ω > 0 ")) &&
           inputOk(in.vf > 0 && in.vf <= 1, u(" Δωστε  τον συντελεστη ταχυτητας γραμμης προσαρμογης   vf<=1")) &&
           inputOk(in.a100 >= 0, u(page.lossMessage)) &&
           inputOk(in.R2 > 0, u(" Δωστε πραγματικό μέρος  της  αντίστασης της κεραίας R2(Ω)>0  ")) &&
           inputOk(in.Zg > 0, u(kZgMessage)) && inputOk(in.source > 0, u(page.sourceMessage));
}

std::vector<rf::TextBox *> measuredLayout(rf::Form &f, const std::vector<InputRow> &ownRows, MeasuredUi &u)
{
    std::vector<InputRow> rows = {
        {"Text1", kZgCaption},
        {"Text2", kZoCaption, kZoToolTip},
        {"Text3", "Ισχύς που δινει ο πομπος στην γραμμή  P1(W) ="},
    };
    // The page's own rows follow the three shared rows, so they become Text4, Text5 and any boxes
    // after them.
    rows.insert(rows.end(), ownRows.begin(), ownRows.end());
    circuit(f, QStringLiteral("Circuit_LossyLine.svg"), 8, 8, 700, 212);
    constexpr double kTop = 236;
    const std::vector<rf::TextBox *> boxes = inputFrame(f, 8, kTop, 470, rows).boxes;
    // Exactly five boxes are named, so ownRows needs at least two rows, or boxes.at throws
    // std::out_of_range.
    rf::TextBox **named[] = {&u.Text1, &u.Text2, &u.Text3, &u.Text4, &u.Text5};
    for (size_t i = 0; i < 5; ++i)
        *named[i] = boxes.at(i);
    // Zg is not editable; measuredDefaults fills it with 50.
    u.Text1->setLocked(true);
    // With two own rows: 236 + 22 + 5·26 + 6 = 394 px, so the buttons sit at 408 px.
    const double framesBottom = kTop + rowTopPx(int(rows.size())) + 6;
    const Buttons b = buttons(f, QStringLiteral("Command1"), 8, framesBottom + 14);
    u.Command1 = b.results;
    u.Command2 = b.clear;
    // The arrow spans the gap between the input frame's right edge (8 + 470 = 478 px) and the
    // result frame at 520 px.
    frameArrow(f, 484, 516, kTop + 80);
    u.Label1 = resultFrame(f, 520, kTop, 488, 200);
    // The note goes 64 px below whichever frame ends lower; the result frame ends at 436 px, so
    // two own rows give 500 px.
    u.Label8 = note(f, 8, std::max(framesBottom, kTop + 200) + 64);
    return boxes;
}

void measuredDefaults(MeasuredUi &u)
{
    u.Text1->setText(QStringLiteral("50"));
    u.Text2->setText(QStringLiteral("50"));
    u.Text3->setText(QStringLiteral("100"));
}

void clearMeasured(MeasuredUi &u)
{
    u.Label1->setCaption(QString());
    // Focus returns to the first box.
    u.Text1->setFocus();
}

bool measuredInputsOk(double Zg, double Zo, double P1, const char *zoMessage)
{
    // Order is Zg, Zo, P1; only the Zo message comes from the page.
    return rf::inputOk(Zg > 0, QString::fromUtf8(kZgMessage)) && rf::inputOk(Zo > 0, QString::fromUtf8(zoMessage)) &&
           rf::inputOk(P1 > 0, QStringLiteral(" Δωστε την ισχύ στην είσοδο της γραμμής Ρ1(W) > 0 "));
}

QStringList lossLines(double Lm, double Lad, double Lt, double P2)
{
    // Losses are shown with up to two decimals and power with up to three.
    const QString db = QStringLiteral("####0.## db");
    return {QString::fromUtf8(kMatchedLossLine) + rf::fmt(Lm, db), QString::fromUtf8(kAddedLossLine) + rf::fmt(Lad, db),
            QString::fromUtf8(kTotalLossLine) + rf::fmt(Lt, db),
            QString::fromUtf8(kPowerLine) + rf::fmt(P2, QStringLiteral("####0.### Watt"))};
}

} // namespace line_loss_page
