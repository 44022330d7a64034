/*
 * Builds and runs a page that computes the impedance, capacitance per cm and delay of four
 * printed-board line structures. One table, kAreas, describes every structure, and build makes
 * from it a 2×2 selection view of pictures plus one hidden calculator area per structure, laid out
 * from the box count and area width. A picture click runs openArea, which shows and raises the
 * area and presses its results button. The button runs computeArea, which reads the boxes into
 * that structure's BoardInputs, checks them, and fills the result and accuracy labels. Area index
 * s doubles as the board_lines::Structure value throughout.
 */
#include "pages/line_calculators/Form14a.h"

#include "app/input_check.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

#include <QPalette>
#include <cmath>

using namespace board_lines;
using line_impedance::kResultBack;
using rf::px;

namespace {

// One input box: its name, its frame caption, the text it gets at load, and the BoardInputs member
// its number goes into. The member pointer lets Form_Load and computeArea fill any structure's
// inputs with one loop.
struct BoxSpec {
    const char *box, *caption, *atLoad;
    double BoardInputs::*input;
};

// Everything that differs between the four structures: the names of the selection frame and
// picture, the area's name and size, its boxes, and the names and captions of its result labels
// and buttons. The entry's index is cast to Structure in computeArea, so the order of entries
// decides which formulas each area runs.
struct AreaSpec {
    const char *caption;
    const char *selectionFrame, *picture, *pictureFile;
    const char *area;
    double left, width, height;   // where a click puts the area (top 0)
    std::vector<BoxSpec> boxes;
    const char *resultsCaption;
    const char *zo, *zoAccuracy, *co, *coAccuracy, *tpd;
    const char *zoCaption, *coCaption, *tpdCaption;
    const char *results, *clear, *close;
    const char *crossSection, *formulas;   // the area's own pictures
};

// The left, width and height values here are used without px, in the same units as kRow. Entry 0,
// for example, is 9735 by 9255 and opens at left 2400.
const AreaSpec kAreas[4] = {
    {"1)  Μικρο -νησιδα", "Frame1", "Image5", "Form14a_Image5.svg", "Frame5", 2400, 9735, 9255,
     {{"Text1", "Παχος διηλεκτρικου Η(mm) =", "0.762", &BoardInputs::H},
      {"Text2", "Παχος νησιδας T(mm) =", "0.034798", &BoardInputs::T},
      {"Text3", "Πλατος νησιδος W(mm) =", "1.5", &BoardInputs::W},
      {"Text4", "Διηλεκτρικη σταθερα υλικου εr =", "4", &BoardInputs::er}},
     "Ζητουμενα :", "Label2", "Label5", "Label3", "Label6", "Label4", "Κυματικη αντιαταση Ζο(Ω) =",
     "Χωρητικοτητα C(pF/cm) =", "Χρονικη καθυστερηση Τpd(picosecond/cm) =", "Command1", "Command2", "Command3",
     "Image9", "Image2"},
    {"2) Εμβαπτισμενη  - νησιδα εντος διηλεκτικου", "Frame2", "Image3", "Form14a_Image3.svg", "Frame10", 1560,
     12135, 9735,
     {{"Text5", "Παχος διηλεκτρικου Η1 (mm) =", "1.558", &BoardInputs::H1},
      {"Text6", "Υψος απο το αγωγιμο επιπεδο H(mm) =", "0.762", &BoardInputs::H},
      {"Text7", "Παχος νησιδας T(mm) =", "0.034798", &BoardInputs::T},
      {"Text8", "Πλατος νησιδας W(mm) =", "1.5", &BoardInputs::W},
      {"Text9", "Σχετικη διηλεκτρικη σταθερα υλικου εr =", "4", &BoardInputs::er}},
     "Ζητουμενα:", "Label7", "Label10", "Label8", "Label11", "Label9", "Κυματικη αντισταση Ζο(Ω) =",
     "Χωρητικοτητα C(pF/cm) =", "Χρονικη καθυστερηση Tpd(picosecond/cm) =", "Command4", "Command5", "Command6",
     "Image10", "Image4"},
    {"3) Νησιδα στο κεντρο δυο επιπεδων αγωγιμων επιφανειων", "Frame3", "Image7", "Form14a_Image7.svg", "Frame6",
     2760, 9255, 9255,
     {{"Text10", "Αποσταση νησιδας απο αγωγιμη επιφανεια Η(mm) =", "5", &BoardInputs::H},
      {"Text11", "Παχος νησιδας Τ(mm) =", "0.034798", &BoardInputs::T},
      {"Text12", "Πλατος νησιδας W(mm) =", "1.5", &BoardInputs::W},
      {"Text13", "Σχετικη διηλεκτρικη σταθερα υλικου εr =", "4", &BoardInputs::er}},
     "Ζητουμενα:", "Label13", "Label14", "Label15", "Label16", "Label17", "Κυματικη αντισταση Ζο(Ω) =",
     "Χωρητικοτητα C(pF/cm) =", "Χρονικη καθυστερηση Tpd(pico second/cm) =", "Command7", "Command8", "Command9",
     "Image11", "Image6"},
    {"4) Δυο νησιδες μεταξυ δυο επιπεδων αγωγιμων επιφανειων", "Frame4", "Image1", "Form14a_Image1.svg", "Frame7",
     1440, 12375, 9735,
     {{"Text14", "Παχος απο αγωγιμο επιπεδο H(mm) =", "5", &BoardInputs::H},
      {"Text15", "Aποσταση μεταξυ νησιδων C(mm) =", "5", &BoardInputs::C},
      {"Text16", "Παχος νησιδων T(mm) =", "0.034798", &BoardInputs::T},
      {"Text17", "Πλατος νησιδων W(mm) =", "1.5", &BoardInputs::W},
      {"Text18", "Σχετικη διηλεκτρικη σταθερα υλικου εr =", "4", &BoardInputs::er}},
     "Ζητουμενα:", "Label18", "Label19", "Label20", "Label21", "Label22", "Κυματικη αντισταση Ζο(Ω) =",
     "Χωρητικοτητα Co(pF/cm) =", "Χρονικη καθυστερηση Tpd(pico-seconds)/cm) =", "Command10", "Command11",
     "Command12", "Image12", "Image8"},
};

// Turns the table's UTF-8 literals, which hold Greek text, into QString.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Frames of the selection view and the calculator areas: a row of the
// input or result frames, twips.
constexpr double kRow = 720, kRowFrame = 640, kPad = 120;

// Places a result label at top 270 inside one result row frame, at the row position and width the
// caller gives.
rf::Label *valueLabel(rf::Form &f, const char *name, double left, double width, QWidget *in)
{
    return line_impedance::resultLabel(f, u8(name), left, 270, width, in);
}

} // namespace

void Form14a::build(rf::Form &f)
{
    f.setCaption(QStringLiteral(
        "2.18  Υπολογισμος της κυματικης αντιστασης και της χωρητικοτητας γραμμων σε πλακετες"));
    f.setClientSize(px(928), px(650));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    // The areas' box lists grow as the window is built: a reload starts them
    // empty, or they would keep the boxes of the window destroyed before.
    ui_ = {};
    Ui &u = ui_;
    // ---- the selection view: four cross-sections to click ------------------------------------
    rf::Frame *selection[4];
    rf::Image *pictures[4];
    // The pictures sit in a 2×2 grid. Even s goes in the left column at 16 px and odd s in the
    // right at 472 px; s 0 and 1 go in the top row at 12 px and 2 and 3 below at 306 px. Each
    // lambda captures its own s, so a click opens that picture's area.
    for (int s = 0; s < 4; ++s) {
        const AreaSpec &a = kAreas[s];
        const double left = px(s % 2 == 0 ? 16 : 472), top = px(s < 2 ? 12 : 306);
        selection[s] = f.frame(u8(a.selectionFrame), left, top, px(440), px(284), u8(a.caption));
        pictures[s] = f.image(u8(a.picture), px(10), px(22), px(420), px(252), u8(a.pictureFile), selection[s]);
        pictures[s]->setCursor(Qt::PointingHandCursor);
        pictures[s]->Click = [this, s] { openArea(s); };
    }
    u.Frame1 = selection[0];
    u.Frame2 = selection[1];
    u.Frame3 = selection[2];
    u.Frame4 = selection[3];
    u.Image5 = pictures[0];
    u.Image3 = pictures[1];
    u.Image7 = pictures[2];
    u.Image1 = pictures[3];
    u.Label1 = f.label(QStringLiteral("Label1"), px(16), px(604), px(896), px(28),
                       QStringLiteral("Καντε κλικ στη διαταξη που θελετε να επιλεξετε"));
    u.Label1->setForeColor(QColor(0xFF, 0x00, 0x00));
    u.Label1->setFontBold(true);
    u.Label1->setFontSize(12);
    u.Label1->setAlignment(rf::Label::Center);

    // ---- the calculator areas, hidden until their picture is clicked ---------------------------
    for (int s = 0; s < 4; ++s) {
        const AreaSpec &a = kAreas[s];
        Area &area = u.areas[s];
        area.picture = pictures[s];
        // Each area starts at 8,8 px with its table size; openArea moves it to its table position
        // when it opens.
        area.frame = f.frame(u8(a.area), px(8), px(8), a.width, a.height, u8(a.caption));
        // The area covers the selection view while it is open.
        QPalette palette = area.frame->palette();
        // Filling the frame with the window's own background colour stops the selection view from
        // showing through the open area.
        palette.setColor(QPalette::Window, f.palette().color(QPalette::Window));
        area.frame->setPalette(palette);
        area.frame->setAutoFillBackground(true);
        // The left column takes 55% of the area width, rounded to a multiple of 15. For width
        // 9735, 5354.25 / 15 = 356.95 rounds to 357, giving 5355.
        const double leftWidth = std::round(a.width * 0.55 / 15) * 15;
        const double n = static_cast<double>(a.boxes.size());

        // The data frame grows with the box count at 720 per row plus 360, so it is 3240 high for
        // four boxes and 3960 for five.
        rf::Frame *data = f.frame(QStringLiteral("FrameData%1").arg(s + 1), kPad, 300, leftWidth,
                                  n * kRow + 360, QStringLiteral("Δεδομενα:"), area.frame);
        for (size_t i = 0; i < a.boxes.size(); ++i) {
            // Row i starts 240 + 720·i down its frame, and its box sits 270 inside the row. The
            // boxes are pushed in kAreas order, which Form_Load and computeArea rely on when they
            // pair boxes[i] with spec.boxes[i].
            rf::Frame *row = f.frame(QStringLiteral("FrameIn%1_%2").arg(s + 1).arg(i + 1), kPad, 240 + i * kRow,
                                     leftWidth - 2 * kPad, kRowFrame, u8(a.boxes[i].caption), data);
            area.boxes.push_back(f.textBox(u8(a.boxes[i].box), kPad, 270, 1800, 300, QString(), row));
        }

        // Results start 480 below the data frame; with four boxes that is 300 + 2880 + 480 = 3660.
        const double resultsTop = 300 + n * kRow + 480;
        rf::Frame *results = f.frame(QStringLiteral("FrameOut%1").arg(s + 1), kPad, resultsTop, leftWidth,
                                     3 * kRow + 360, u8(a.resultsCaption), area.frame);
        // Each result row splits into a value half and an accuracy half. With leftWidth 5355 the
        // row is 5115 wide and each half is (5115 − 360) / 2 = 2377.5.
        const double rowWidth = leftWidth - 2 * kPad, half = (rowWidth - 3 * kPad) / 2;
        const char *captions[3] = {a.zoCaption, a.coCaption, a.tpdCaption};
        rf::Frame *rows[3];
        for (int i = 0; i < 3; ++i)
            rows[i] = f.frame(QStringLiteral("FrameRes%1_%2").arg(s + 1).arg(i + 1), kPad, 240 + i * kRow,
                              rowWidth, kRowFrame, u8(captions[i]), results);
        area.zo = valueLabel(f, a.zo, kPad, half, rows[0]);
        area.zoAccuracy = valueLabel(f, a.zoAccuracy, 2 * kPad + half, half, rows[0]);
        area.co = valueLabel(f, a.co, kPad, half, rows[1]);
        area.coAccuracy = valueLabel(f, a.coAccuracy, 2 * kPad + half, half, rows[1]);
        area.tpd = valueLabel(f, a.tpd, kPad, half, rows[2]);
        for (rf::Label *accuracy : {area.zoAccuracy, area.coAccuracy})
            accuracy->setBackColor(QColor(0xE0, 0xFF, 0xE0));

        // The buttons sit 480 below the results frame, so with four boxes 3660 + 2520 + 480 =
        // 6660. Each button is a third of the row width, 5115 / 3 = 1705.
        const double buttonsTop = resultsTop + 3 * kRow + 360 + 480;
        const double buttonWidth = (leftWidth - 2 * kPad) / 3;
        area.results = f.button(u8(a.results), kPad, buttonsTop, buttonWidth, 480, QStringLiteral("Υπολογισμος"),
                                area.frame);
        area.clear = f.button(u8(a.clear), 2 * kPad + buttonWidth, buttonsTop, buttonWidth, 480,
                              QStringLiteral("Καθαρισμος"), area.frame);
        area.close = f.button(u8(a.close), 3 * kPad + 2 * buttonWidth, buttonsTop, buttonWidth, 480,
                              QStringLiteral("Εξοδος"), area.frame);

        // The structure's cross-section and its three formulas, on the right.
        const double rightLeft = kPad + leftWidth + 240, rightWidth = a.width - rightLeft - 240;
        // The right column starts 240 past the left one. For area 0, rightLeft is 5715 and
        // rightWidth is 9735 − 5715 − 240 = 3780, so the cross-section is 2268 high; it reuses the
        // selection picture's file.
        f.image(u8(a.crossSection), rightLeft, 300, rightWidth, rightWidth * 0.6, u8(a.pictureFile), area.frame);
        // The formulas picture takes its file name from its own name, Form14a_Image2.svg for area
        // 0. There it spans 2808 to 2808 + 2835 = 5643, inside the 9255 height.
        f.image(u8(a.formulas), rightLeft, 300 + rightWidth * 0.6 + 240, rightWidth, rightWidth * 0.75,
                QStringLiteral("Form14a_%1.svg").arg(u8(a.formulas)), area.frame);

        area.results->Click = [this, s] { computeArea(s); };
        area.clear->Click = [this, s] { clearArea(s); };
        // Exit only hides the area. The selection view underneath stays, and inputs_ and the boxes
        // keep their values for the next open.
        area.close->Click = [this, s] { ui_.areas[s].frame->setVisible(false); };
        // Every area starts hidden, so the page opens on the selection view.
        area.frame->setVisible(false);
    }
}

void Form14a::Form_Load()
{
    // Resetting inputs_ leaves at zero every BoardInputs member that a structure has no box for,
    // such as H1 outside structure 2 and C outside structure 4.
    inputs_ = {};
    for (int s = 0; s < 4; ++s)
        for (size_t i = 0; i < kAreas[s].boxes.size(); ++i) {
            const BoxSpec &b = kAreas[s].boxes[i];
            // Each box's default text both fills its member and is shown in the box, so inputs_
            // and the boxes agree before any click.
            inputs_[s].*b.input = rf::val(u8(b.atLoad));
            ui_.areas[s].boxes[i]->setText(u8(b.atLoad));
        }
}

void Form14a::openArea(int s)
{
    Area &area = ui_.areas[s];
    area.frame->setVisible(true);
    // Raising puts the area above the selection view and any other area. Pressing results then
    // runs computeArea(s) through the handler set in build, so results appear as soon as the area
    // opens.
    area.frame->raise();
    area.results->click();
    // The area then takes its table position and size at top 0; for area 0 that is left 2400 and
    // 9735 by 9255.
    area.frame->setBounds(kAreas[s].left, 0, kAreas[s].width, kAreas[s].height);
}

void Form14a::computeArea(int s)
{
    const AreaSpec &spec = kAreas[s];
    Area &area = ui_.areas[s];
    BoardInputs &in = inputs_[s];
    // Every box of the area is reread on each press, and inputs_ keeps those values even if a
    // check then fails.
    for (size_t i = 0; i < spec.boxes.size(); ++i)
        in.*spec.boxes[i].input = rf::val(area.boxes[i]->text());
    const Structure structure = static_cast<Structure>(s);
    // firstFailure gives the first broken rule for this structure, if there is one. Its message
    // text and a title built from the inputs are shown, nothing is written, and the previous
    // results stay.
    if (const auto failure = firstFailure(structure, in)) {
        rf::inputMessage(messageText(*failure), messageTitle(*failure, in));
        return;
    }
    const BoardResults r = compute(structure, in);
    area.zo->setCaption(rf::fmt(r.Zo, QStringLiteral("####0.00 Ω")));
    area.co->setCaption(rf::fmt(r.Co, QStringLiteral("####0.00 pF/cm")));
    area.tpd->setCaption(rf::fmt(r.Tpd, QStringLiteral("####0.00 psec/cm")));
    // The accuracy texts for Zo and Co come from the structure and its inputs; Tpd has no accuracy
    // label.
    const Accuracy acc = accuracy(structure, in);
    area.zoAccuracy->setCaption(acc.zo);
    area.coAccuracy->setCaption(acc.co);
}

void Form14a::clearArea(int s)
{
    Area &area = ui_.areas[s];
    // Only the five result labels clear; the boxes and inputs_ are left as they are.
    for (rf::Label *l : {area.zo, area.zoAccuracy, area.co, area.coAccuracy, area.tpd})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form14a);
