/*
 * Builds and runs the 6 dBd coaxial collinear page. build() lays out a warning, three inputs,
 * three buttons and two drawings: α is a whip over two quarter-wave and seven half-wave cable
 * sections with four radials, and β is a foot with a stub instead of radials. Form_Load fills the
 * inputs from the defaults kept in in. Command1_Click reads them back through
 * collinear::readDesign, derives the whip, quarter-wave, half-wave and total lengths, stores them
 * in members and writes them into the labels of both drawings. Command2_Click blanks most of those
 * labels, and Command3 opens Form3203b.
 */
#include "pages/vhf_verticals/Form3203.h"

#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/vhf_verticals/Form3203b.h"
#include "pages/vhf_verticals/collinear_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

#include <tuple>

namespace form3203 {
// The stack of drawing α: x of the cable, top of the whip, the sections.
constexpr double kX = 600, kWhipTop = 24, kStackTop = 96;
// kQuarter and kHalf are the drawn heights of a quarter-wave and a half-wave section. build() and
// drawStackAlpha() both place things from these values, so the value labels stay beside their
// sections when a value changes.
constexpr double kQuarter = 36, kHalf = 60;
} // namespace form3203

void Form3203::build(rf::Form &form)
{
    using rf::px;
    using simple_verticals::mark;
    using simple_verticals::value;
    collinear::pageWindow(*this, form,
                          QStringLiteral("1.2.4  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη απολαβης 6 dbd  (για "
                                         "να γινουν 9 τα dbd πρεπει τα στοιχεια λ/2  να γινουν 14 \"πρασινο χρωμα\")"),
                          1000, 716, true);
    Ui &u = ui_;

    // ---- the warning, the inputs and the buttons ------------------------------------------------
    rf::Label *warning = mark(form, "Label17", 10, 6, 330, QStringLiteral("ΠΡΟΣΟΧΗ"));
    warning->setFontBold(true);
    warning->setForeColor(QColor(200, 0, 0));
    mark(form, "Label18", 10, 24, 330,
         QStringLiteral("Μην συνδεσετε το μπλενταζ με το μαστιγιο στην ενωση μαστιγιου και του πρωτου τμηματος λ/4: "
                        "ειναι λαθος. Χωρις αυτη τη συνδεση η κεραια δουλευει με ελαχιστα στασιμα."),
         66, true);
    // inputBox returns a frame and a box; only the box is kept, because this page does nothing
    // more with the frame.
    u.Text1 = simple_verticals::inputBox(form, "Frame1", "Συχνοτητα λειτουργιας (ΜΗΖ)", "Text1", 10, 100, 330).second;
    u.Text2 = collinear::captionedBox(form, QStringLiteral("Frame2"), QStringLiteral("RG8U ή RG213 ή RG58 κλπ"),
                                      QStringLiteral("Label11"), QStringLiteral("Συντ.βραχυνσης="),
                                      QStringLiteral("Text2"), 10, 156, 330, 110);
    u.Text3 = simple_verticals::inputBox(form, "Frame3", "Διαμετρος μαστιγιου και των 4 Αντιβαρων (mm)", "Text3", 10,
                                         212, 330).second;
    std::tie(u.Command1, u.Command2) = simple_verticals::buttons(form, 10, 270, 161);
    u.Command3 = form.button(QStringLiteral("Command3"), px(10), px(308), px(330), px(34),
                             QStringLiteral("Λεπτομερειες Κατασκευης κεραιας ως και μια αλλη ιδεα"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Command3 only shows the construction page; no value is handed to it.
    u.Command3->Click = [] { rf::pages().get<Form3203b>().show(); };

    // ---- drawing α: the values beside the stack -------------------------------------------------
    using namespace form3203;
    // The bottom of the stack is 96 + 2·36 + 7·60 = 588; the labels of the lowest section and of
    // the total are placed from this.
    const double stack = kStackTop + 2 * kQuarter + 7 * kHalf;
    // Each value label is centred on its section by taking the section's middle and lifting it 9
    // px; the whip's label sits at (24 + 96)/2 − 9 = 51.
    u.Label1 = value(form, "Label1", kX + 20, (kWhipTop + kStackTop) / 2 - 9, 180);
    u.Label2 = value(form, "Label2", kX + 20, kStackTop + kQuarter / 2 - 9, 180);
    // Pointers to the seven half-wave fields let one loop create Label3…Label9 and store each in
    // its own field.
    rf::Label **halves[] = {&u.Label3, &u.Label4, &u.Label5, &u.Label6, &u.Label7, &u.Label8, &u.Label9};
    for (int k = 0; k < 7; ++k) {
        // For k = 0 the name is Label3 and its top is 96 + 36 + 0.5·60 − 9 = 153; each following
        // label is 60 px lower.
        const QByteArray name = QStringLiteral("Label%1").arg(k + 3).toUtf8();
        *halves[k] = value(form, name.constData(), kX + 20, kStackTop + kQuarter + (k + 0.5) * kHalf - 9, 180);
    }
    // Label10 is centred on the bottom quarter-wave section: 588 − 18 − 9 = 561.
    u.Label10 = value(form, "Label10", kX + 20, stack - kQuarter / 2 - 9, 180);
    // The total sits right of the dimension line at x 830, halfway between the whip top and the
    // stack bottom: (24 + 588)/2 − 9 = 297.
    u.Label14 = value(form, "Label14", 842, (kWhipTop + stack) / 2 - 9, 120);
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9,
                         u.Label10})
        l->setAlignment(rf::Label::LeftJustify);
    // The "A" is level with y 552, where the bottom quarter-wave section starts, and sits left of
    // the cable.
    mark(form, "Label19", kX - 22, stack - kQuarter - 9, 14, QStringLiteral("A"))->setFontBold(true);
    mark(form, "Label20", 352, 604, 150,
         QStringLiteral("Ρυθμιζοντας την κλιση των 4 αντιβαρων προς τα κατω φερνουμε τα SWR 1/1"), 68, true);
    mark(form, "Label21", kX + 10, 664, 80, QStringLiteral("Zο=50Ω"));
    // Frame4 holds Label12, which Command1_Click fills with the same length Lw as the whip.
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(730), px(612), px(230), px(46),
                          QStringLiteral("4 Αντιβαρα μηκους"));
    u.Label12 = form.label(QStringLiteral("Label12"), px(8), px(19), px(214), px(20), QString(), u.Frame4);
    u.Label12->setFontBold(true);
    u.Label12->setForeColor(simple_verticals::kValue);
    u.Label12->setAlignment(rf::Label::Center);
    mark(form, "Label22", 500, 694, 300, QStringLiteral("α) Λυση με 4 αντιβαρα λ/4"))->setFontBold(true);
    drawStackAlpha(form);

    // ---- drawing β: the foot without radials ----------------------------------------------------
    u.Label15 = value(form, "Label15", 186, 424, 120);
    u.Label16 = value(form, "Label16", 186, 534, 120);
    u.Label15->setAlignment(rf::Label::LeftJustify);
    u.Label16->setAlignment(rf::Label::LeftJustify);
    mark(form, "Label23", 160, 366, 14, QStringLiteral("A"))->setFontBold(true);
    mark(form, "Label24", 186, 444, 120, QStringLiteral("Stub"));
    mark(form, "Label25", 186, 554, 120, QStringLiteral("λ/4"));
    mark(form, "Label26", 186, 630, 80, QStringLiteral("Ζο=50Ω"));
    mark(form, "Label27", 10, 680, 330, QStringLiteral("β) Λυση χωρις αντιβαρα ,αλλα με Stub λ/4"))->setFontBold(true);
    drawFootBeta(form);
}

// The whip, the stack with its crossed joints, the radials and the feed;
// the total beside it; the warning's pointer to the whip joint and the
// olive pointers from the cable's frame to the sections.
void Form3203::drawStackAlpha(rf::Form &form)
{
    using namespace form3203;
    using rf::px;
    rf::LineDrawing d(form);
    d(px(kX), px(kWhipTop), px(kX), px(kStackTop - 2), collinear::kBraid, 2);
    // Section heights from top to bottom are 36, then seven times 60, then 36, giving nine
    // sections in all.
    std::vector<double> heights{kQuarter};
    heights.insert(heights.end(), 7, kHalf);
    heights.push_back(kQuarter);
    // mid.back() is taken as the foot, and entries 0, 4 and 8 serve as pointer targets below. The
    // labels in build() are placed for a foot at 588, so these heights and the namespace constants
    // must change together.
    const std::vector<double> mid = collinear::drawStack(form, d, kX, kStackTop, heights, 1, 8, 1);
    const double foot = mid.back();
    // Four radials sloping down, two of them seen foreshortened.
    d(px(kX), px(foot), px(kX - 110), px(foot + 62), collinear::kBraid, 2);
    // Each radial slopes out by 110 px and down by 62 px from the foot.
    d(px(kX), px(foot), px(kX + 110), px(foot + 62), collinear::kBraid, 2);
    d(px(kX), px(foot), px(kX - 44), px(foot + 46), collinear::kBraid, 2);
    d(px(kX), px(foot), px(kX + 44), px(foot + 46), collinear::kBraid, 2);
    // The feed cable.
    d(px(kX), px(foot + 2), px(kX), px(700), collinear::kBraid, 1);
    // Total length.
    d.dimension(px(830), px(kWhipTop), px(830), px(foot));
    // Grey extension lines carry the whip top and the foot across to the dimension at x 830.
    d(px(kX + 6), px(kWhipTop), px(836), px(kWhipTop), QColor(128, 128, 128), 1);
    d(px(kX + 6), px(foot), px(836), px(foot), QColor(128, 128, 128), 1);
    // The warning points at the joint of whip and top section.
    d.arrow(px(300), px(88), px(kX - 6), px(kStackTop), QColor(200, 0, 0), 1);
    // The cable's factor applies to the sections.
    for (double y : {mid[0], mid[4], mid[8]})
        d(px(340), px(180), px(kX - 6), px(y), collinear::kPointer, 1);
}

// From the point A down: the cable stub, the λ/4 element and the feed.
void Form3203::drawFootBeta(rf::Form &form)
{
    using rf::px;
    rf::LineDrawing d(form, 100);
    // x 170 is the cable's axis. The stub's two conductors run 3 px either side of it from 386 to
    // 494. The inner conductor alone then runs from 498 to 600 as the λ/4 element, while the right
    // braid line goes on down to 668 as the feed.
    const double x = 170;
    d(px(x - 3), px(386), px(x - 3), px(494), collinear::kBraid, 2);
    d(px(x + 3), px(386), px(x + 3), px(494), collinear::kBraid, 2);
    d(px(x), px(498), px(x), px(600), collinear::kInner, 3);
    d(px(x + 3), px(494), px(x + 3), px(668), collinear::kBraid, 1);
    // A short bar closes the stub's top at point A, whose letter is marked at y 366.
    d(px(x - 16), px(386), px(x + 16), px(386), collinear::kBraid, 1);
    // The two dimensions at x 146 span the stub and the element, beside Label15 at 424 and Label16
    // at 534.
    d.dimension(px(x - 24), px(386), px(x - 24), px(496));
    d.dimension(px(x - 24), px(498), px(x - 24), px(600));
}

void Form3203::Form_Load()
{
    in = {144.725, 0.66, 2};
    collinear::showInputs(ui_.Text1, ui_.Text2, ui_.Text3, in);
}

void Form3203::Command1_Click()
{
    Ui &u = ui_;
    // readDesign fills in from the three boxes. When it returns false the method stops, so the
    // stored lengths and the labels keep the last good run.
    if (!collinear::readDesign(u.Text1, u.Text2, u.Text3, in,
                               QStringLiteral(" Δωστε διαμετρο μαστιγιου και αντιβαρων  d > 0 ")))
        return;
    const double f = in.f, vf = in.vf, d = in.d;
    // 75/f is λ/4 in metres for f in MHz. The whip uses the dipole factor K from f and d, while
    // the cable sections use the cable's factor vf.
    const double K = DipoleShorteningFactor(f, d);
    Lw = 75 / f * K;
    Lq = 75 / f * vf;
    Lh = 150 / f * vf;
    // With the defaults, Lq = 0.5182·0.66 = 0.342 m and Lh = 1.0364·0.66 = 0.684 m, so Ltot =
    // 7·0.684 + 2·0.342 + Lw = 5.472 m + Lw.
    Ltot = 7 * Lh + 2 * Lq + Lw;
    const QString half = rf::fmt(Lh, QStringLiteral("####0.000 m = vf.λ/2"));
    for (rf::Label *l : {u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8, u.Label9})
        l->setCaption(half);
    u.Label1->setCaption(rf::fmt(Lw, QStringLiteral("####0.000 m = σβ.λ/4")));
    // The radials' frame shows the same Lw as the whip.
    u.Label12->setCaption(rf::fmt(Lw, QStringLiteral("####0.000 m = σβ.λ/4")));
    u.Label2->setCaption(rf::fmt(Lq, QStringLiteral("####0.000 m = vf.λ/4")));
    u.Label10->setCaption(rf::fmt(Lq, QStringLiteral("####0.000 m = vf.λ/4")));
    u.Label14->setCaption(rf::fmt(Ltot, QStringLiteral("####0.000 m")));
    // Drawing β reuses the values: the element gets Lw and the stub gets the cable's quarter wave
    // Lq.
    u.Label16->setCaption(rf::fmt(Lw, QStringLiteral("####0.000 m")));
    u.Label15->setCaption(rf::fmt(Lq, QStringLiteral("####0.000 m")));
}

void Form3203::Command2_Click()
{
    Ui &u = ui_;
    // Label10 and Label14 are not in this list and keep their captions; the stored lengths are
    // left as they are.
    simple_verticals::clear({u.Label1, u.Label2, u.Label3, u.Label4, u.Label5, u.Label6, u.Label7, u.Label8,
                             u.Label9, u.Label12, u.Label15, u.Label16});
}

RF_REGISTER_PAGE(Form3203);
