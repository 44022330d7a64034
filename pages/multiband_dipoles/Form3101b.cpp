/*
 * Shows fixed designs for a wire fed away from its middle. Four of the five band options put
 * stored leg lengths and colours into one drawing, and the fifth shows the analysis page Form3101.
 * Each design click empties the length captions and sets the members total, firstShort and
 * firstLong, plus secondShort and secondLong where the design has them. It then shows or hides the
 * second legs and runs the hidden Command1, the one place those members reach the captions. The
 * balun options change only the line impedance shown, and each activation writes the stored
 * lengths again.
 */
#include "pages/multiband_dipoles/Form3101b.h"

#include "app/Form2.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/multiband_dipoles/Form3101.h"
#include "platform/numbers.h"

namespace form3101b {
const QColor kOrange(255, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 192, 0);
const QColor kMagenta(255, 0, 255);
const QColor kLengthGround(128, 255, 128);

// A leg's length in its frame.
rf::Label *length(rf::Form &form, const QString &name, QWidget *frame, double w)
{
    // The label is inset 120 from both sides of its frame, so w is the frame's width and the label
    // is w − 240 wide.
    rf::Label *l = form.label(name, 120, 270, w - 240, 285, QString(), frame);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(kLengthGround);
    return l;
}

// A fixed value in its frame.
rf::Label *fixedValue(rf::Form &form, const QString &name, QWidget *frame, double w, const QString &text)
{
    // Same inset as length(), but 30 lower, in bold and on the frame's own ground.
    rf::Label *l = form.label(name, 120, 300, w - 240, 285, text, frame);
    l->setAlignment(rf::Label::Center);
    l->setFontBold(true);
    return l;
}

// The drawing: the first legs along one line, the feed point between them.
constexpr double kWireLeft = 600, kWireRight = 11100, kFeed = 4100, kGap = 60, kWireY = 3960;
} // namespace form3101b

void Form3101b::build(rf::Form &form)
{
    using namespace form3101b;
    dipoles::pageWindow(
        *this, form, QStringLiteral("1.1.5 b    Πολυζωνικη  Κεραια με  τροφοδοσια οχι στο μεσο της   (Κεραιες Windom)"),
        9420);
    // The help menu gets one more item, which shows Form2.
    rf::MenuItem *help = addHelpMenu();
    help->add(QStringLiteral("mnuThenksItem"), QStringLiteral("Ευχαριστιες"))->Click = [] {
        rf::pages().get<Form2>().show();
    };

    Ui &u = ui_;

    // ---- the choices ------------------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 120, 4800, 2160,
                          QStringLiteral("Συχνοτητες λειτουργιας (ΜΗΖ)="));
    // Design options are stacked 360 apart in Frame2, each on the colour its legs are later drawn
    // in. The pink last option draws nothing.
    const auto design = [&](const char *name, int row, const char *caption, const QColor &ground) {
        rf::OptionButton *o = form.option(QString::fromLatin1(name), 120, 270 + row * 360, 4560, 315,
                                          QString::fromUtf8(caption), false, u.Frame2);
        o->setBackColor(ground);
        return o;
    };
    u.Option3 = design("Option3", 0, "3.5 / 7 / 14 / 28", kOrange);
    u.Option4 = design("Option4", 1, "3.5 / 7 / 14  / 21 / 28", kYellow);
    u.Option5 = design("Option5", 2, "3.5 / 7 / 10 / 14 / 18 / 21 / 24 / 28", kGreen);
    u.Option6 = design("Option6", 3, "1.8  / 3.5 / 7 / 10 / 14 / 18 / 21 / 24 / 28", kMagenta);
    u.Option7 = design("Option7", 4, "Αλλη (Θεωρητικη αναλυση υπο ερευνα)", QColor(255, 192, 192));

    // Line type, wire cross-section and height are fixed captions; only Label1 changes, with the
    // balun.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 5160, 120, 1920, 720, QStringLiteral("Γραμμη RG..."));
    u.Label1 = fixedValue(form, QStringLiteral("Label1"), u.Frame3, 1920, QString());
    u.Label1->setBackColor(QColor(255, 255, 128));
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 7320, 120, 2520, 720, QStringLiteral("Διατομη αγωγων (mm^2)="));
    u.Label2 = fixedValue(form, QStringLiteral("Label2"), u.Frame4, 2520, QStringLiteral("1.5  ή 2.5 "));
    u.Frame9 = form.frame(QStringLiteral("Frame9"), 10080, 120, 1800, 720, QStringLiteral("Yψος H>="));
    u.Label8 = fixedValue(form, QStringLiteral("Label8"), u.Frame9, 1800, QStringLiteral("8 μετρα"));

    u.Command2 = form.button(QStringLiteral("Command2"), 12600, 240, 2160, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setBackColor(QColor(255, 192, 255));
    // Command1 stays hidden, so it runs only when code clicks it: from each design and from
    // Form_Activate.
    u.Command1 = form.button(QStringLiteral("Command1"), 12600, 840, 2160, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setVisible(false);

    // ---- the first legs with their lengths over them ----------------------------------------------
    rf::LineDrawing dims(form, 30);
    // Extension lines rise from just above the wire (kWireY − 120) to 2640, and the whole length's
    // dimension runs between them at 2760.
    dims.line(kWireLeft, kWireY - 120, kWireLeft, 2640);
    dims.line(kWireRight, kWireY - 120, kWireRight, 2640);
    dims.dimension(kWireLeft, 2760, kWireRight, 2760);
    // (600 + 11100) / 2 − 900 = 4950, so Label5 spans 4950 to 6750 around the middle at 5850, 142
    // above the dimension line.
    u.Label5 = form.label(QStringLiteral("Label5"), (kWireLeft + kWireRight) / 2 - 900, 2618, 1800, 285);
    u.Label5->setAlignment(rf::Label::Center);
    u.Label5->setBackColor(kLengthGround);

    // Each 2400-wide leg frame is centred on its leg, for example (600 + 4100) / 2 − 1200 = 1150.
    // kFeed splits the drawn wire 3500 to 7000, close to the 13.8 : 27.7 of the designs.
    u.Frame7 = form.frame(QStringLiteral("Frame7"), (kWireLeft + kFeed) / 2 - 1200, 3060, 2400, 660,
                          QStringLiteral("1ον Κοντο σκελος"));
    u.Label4 = length(form, QStringLiteral("Label4"), u.Frame7, 2400);
    u.Frame8 = form.frame(QStringLiteral("Frame8"), (kFeed + kWireRight) / 2 - 1200, 3060, 2400, 660,
                          QStringLiteral("1ον Μακρυ σκελος"));
    u.Label6 = length(form, QStringLiteral("Label6"), u.Frame8, 2400);

    // Line2 and Line5 are kept in Ui because each design recolours them.
    u.Line2 = form.line(QStringLiteral("Line2"), kWireLeft, kWireY, kFeed - kGap, kWireY);
    u.Line5 = form.line(QStringLiteral("Line5"), kFeed + kGap, kWireY, kWireRight, kWireY);
    for (rf::Line *l : {u.Line2, u.Line5})
        l->setBorderWidth(4);
    // Point A, which the note at the bottom refers to, is marked just right of the feed, on the
    // long leg's side.
    u.Label10 = form.label(QStringLiteral("Label10"), kFeed + 120, kWireY - 330, 240, 285, QStringLiteral("A"));
    u.Label10->setFontBold(true);

    // ---- the balun under the feed point and the line down from it ------------------------------
    const double balunTop = kWireY + 420;
    // The balun frame hangs 420 below the wire, at 4380. The feed verticals reach its top, and
    // Line1 runs from its bottom at 5040 down to 6600.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), kFeed - 720, balunTop, 1440, 660, QStringLiteral("Bal-Un"));
    u.Option1 = form.option(QStringLiteral("Option1"), 90, 270, 630, 285, QStringLiteral("6/1"), false, u.Frame1);
    u.Option2 = form.option(QStringLiteral("Option2"), 750, 270, 630, 285, QStringLiteral("4/1"), false, u.Frame1);
    form.line(QStringLiteral("Line3"), kFeed - kGap, kWireY, kFeed - kGap, balunTop);
    form.line(QStringLiteral("Line4"), kFeed + kGap, kWireY, kFeed + kGap, balunTop);
    form.line(QStringLiteral("Line1"), kFeed, balunTop + 660, kFeed, 6600)->setBorderWidth(3);

    // ---- the second legs, hanging from the feed point -------------------------------------------
    const double endY = 5640, shortEnd = 1200, longEnd = 7800;
    // The second legs slope from the two sides of the feed gap down to endY, the short one to the
    // left. The ovals are centred on their ends.
    u.Line23 = form.line(QStringLiteral("Line23"), kFeed - kGap, kWireY, shortEnd, endY);
    u.Line24 = form.line(QStringLiteral("Line24"), kFeed + kGap, kWireY, longEnd, endY);
    for (rf::Line *l : {u.Line23, u.Line24})
        l->setBorderWidth(2);
    u.Shape6 = form.shape(QStringLiteral("Shape6"), shortEnd - 120, endY - 60, 240, 120, rf::Shape::Oval);
    u.Shape7 = form.shape(QStringLiteral("Shape7"), longEnd - 120, endY - 60, 240, 120, rf::Shape::Oval);
    for (rf::Shape *s : {u.Shape6, u.Shape7})
        s->setShapeBackColor(Qt::white);
    // Line22 continues 1080 past the long end in border style 3, and is hidden and shown with the
    // second legs.
    u.Line22 = form.line(QStringLiteral("Line22"), longEnd + 120, endY, longEnd + 1200, endY);
    u.Line22->setBorderStyle(3);
    // The second legs' frames sit 240 below their ends: Frame5 at the left edge, Frame6 centred on
    // the long end.
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 120, endY + 240, 2400, 660,
                          QStringLiteral("2oν  Κοντο σκελος"));
    u.Label3 = length(form, QStringLiteral("Label3"), u.Frame5, 2400);
    u.Frame6 = form.frame(QStringLiteral("Frame6"), longEnd - 1200, endY + 240, 2400, 660,
                          QStringLiteral("2ον Μακρυ σκελος"));
    u.Label7 = length(form, QStringLiteral("Label7"), u.Frame6, 2400);

    // ---- the notes ---------------------------------------------------------------------------
    u.Text1 = form.multiLineText(QStringLiteral("Text1"), 11520, 3240, 3600, 2460);
    u.Text1->setBackColor(QColor(255, 192, 128));
    u.Text1->setText(QStringList{QStringLiteral("Σημειωση :Η κεραια μπορει να "),
                                 QStringLiteral("τοποθετηθει και σε σχημα Λ με "),
                                 QStringLiteral("γωνια μεταξυ σκελων > των 100 "),
                                 QStringLiteral("μοιρων.                          "),
                                 QStringLiteral("Το 2ον κοντο σκελος και το 2ον "),
                                 QStringLiteral("μακρυ σκελος να ειναι κατω ή "),
                                 QStringLiteral("διπλα απο τα μακρυτερα.              "),
                                 QStringLiteral("Τα στασιμα σε ολες τις "),
                                 QStringLiteral("σχεδον τις ζωνες ειναι   <1,5/1.")}
                         .join(CrLf()));
    u.Label11 = form.label(QStringLiteral("Label11"), 9240, 6720, 5880, 1140,
                           QStringList{QStringLiteral("Ας έχουμε κατά νου ότι με μεταβολή του ύψους h πιθανόν να "
                                                      "χρειαστεί αλλαγή του BalUn ως κατωτέρω:"),
                                       QStringLiteral("h=5~10m       4/1 BalUn"), QStringLiteral("h=10~15m     5/1 BalUn"),
                                       QStringLiteral("h=15~20m     6/1 BalUn")}
                               .join(CrLf()));
    u.Label11->setWordWrap(true);
    u.Label9 = form.label(QStringLiteral("Label9"), 120, 8100, 15000, 900,
                          QStringList{QStringLiteral("Προκειμένου να βελτιωθούν τα στάσιμα στην ζώνη των 80 μέτρων,"),
                                      QStringLiteral("οι πειραματιστές προτείνουν την σύνδεση εν σειρά με το 1ο μακρύ "
                                                     "σκέλος της κεραίας και στην αρχή αυτής σημείο Α ,ενός πυκνωτή "
                                                     "100pF ή 1 μέτρου καλωδίου RG58. ")}
                              .join(CrLf()));
    u.Label9->setWordWrap(true);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // The 6/1 balun shows a 50 Ω line and the 4/1 a 75 Ω line; neither click touches the lengths.
    u.Option1->Click = [this] { ui_.Label1->setCaption(QStringLiteral("50 Ω")); };
    u.Option2->Click = [this] { ui_.Label1->setCaption(QStringLiteral("75 Ω")); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
    // The analysis page is shown with nothing written into it.
    u.Option7->Click = [] { rf::pages().get<Form3101>().show(); };
}

void Form3101b::Form_Load()
{
    // Loading picks the 6/1 balun and the eight-band design, whose clicks fill Label1 and the
    // stored lengths.
    ui_.Option1->setValue(true);
    ui_.Option5->setValue(true);
}

// Each activation writes the stored lengths again, so captions emptied by Command2 come back when
// the page is activated.
void Form3101b::Form_Activate() { ui_.Command1->click(); }

void Form3101b::Command1_Click()
{
    Ui &u = ui_;
    const QString m = QStringLiteral("###0.00 m");
    // The second-leg lengths are written even for a design without them. They land in Frame5 and
    // Frame6, which that design hides, and hold the values of the last design that set them.
    u.Label5->setCaption(rf::fmt(total, m));
    u.Label4->setCaption(rf::fmt(firstShort, m));
    u.Label6->setCaption(rf::fmt(firstLong, m));
    u.Label3->setCaption(rf::fmt(secondShort, m));
    u.Label7->setCaption(rf::fmt(secondLong, m));
}

void Form3101b::Command2_Click()
{
    Ui &u = ui_;
    // Only the five length captions are cleared. The stored lengths, the colours and the line
    // caption stay, so Command1 or an activation shows them again.
    for (rf::Label *l : {u.Label4, u.Label5, u.Label6, u.Label3, u.Label7})
        l->setCaption(QString());
}

void Form3101b::setSecondLegsVisible(bool v)
{
    Ui &u = ui_;
    // The list covers both second-leg frames, the end ovals, the two sloping lines and Line22.
    for (rf::Control *c : std::initializer_list<rf::Control *>{u.Frame5, u.Frame6, u.Shape6, u.Shape7, u.Line23,
                                                               u.Line24, u.Line22})
        c->setVisibleFlag(v);
}

void Form3101b::HideSecondLegs() { setSecondLegsVisible(false); }

void Form3101b::ShowSecondLegs() { setSecondLegsVisible(true); }

void Form3101b::setFirstLegs(double shortLeg, double longLeg, double sum)
{
    firstShort = shortLeg;
    firstLong = longLeg;
    total = sum;
}

void Form3101b::setSecondLegs(double shortLeg, double longLeg)
{
    secondShort = shortLeg;
    secondLong = longLeg;
}

void Form3101b::colourFirstLegs(const QColor &c)
{
    ui_.Line2->setBorderColor(c);
    ui_.Line5->setBorderColor(c);
}

void Form3101b::colourSecondLegs(const QColor &c)
{
    ui_.Line23->setBorderColor(c);
    ui_.Line24->setBorderColor(c);
}

// 3.5 / 7 / 14 / 28: the first legs alone.
void Form3101b::Option3_Click()
{
    ui_.Command2->click();
    // 13.8 + 27.7 = 41.5 m. The hidden second legs keep their stored lengths and the colour of the
    // last design that had them.
    setFirstLegs(13.8, 27.7, 41.5);
    HideSecondLegs();
    ui_.Command1->click();
    colourFirstLegs(form3101b::kOrange);
}

// The designs with the 41.5 m wire and second legs of their own.
void Form3101b::secondLegsDesign(double shortLeg, double longLeg, const QColor &colour)
{
    // The order matters: the captions are cleared first, then the lengths are stored, shown and
    // written, so no caption is left from the design before. The colours come last and touch only
    // the lines.
    ui_.Command2->click();
    setFirstLegs(13.8, 27.7, 41.5);
    setSecondLegs(shortLeg, longLeg);
    ShowSecondLegs();
    ui_.Command1->click();
    colourFirstLegs(form3101b::kOrange);
    colourSecondLegs(colour);
}

// 3.5 / 7 / 14 / 21 / 28
void Form3101b::Option4_Click() { secondLegsDesign(4.5, 2.25, form3101b::kYellow); }

// 3.5 / 7 / 10 / 14 / 18 / 21 / 24 / 28
void Form3101b::Option5_Click() { secondLegsDesign(4.69, 9.38, form3101b::kGreen); }

// 1.8 … 28: the second legs keep the colour of the design shown before.
void Form3101b::Option6_Click()
{
    ShowSecondLegs();
    ui_.Command2->click();
    // The longer wire is 25.88 + 51.77 = 77.65 m, with the same second legs, 4.69 and 9.38 m, as
    // the eight-band design.
    setFirstLegs(25.88, 51.77, 77.65);
    setSecondLegs(4.69, 9.38);
    ShowSecondLegs();
    ui_.Command1->click();
    colourFirstLegs(form3101b::kMagenta);
}

RF_REGISTER_PAGE(Form3101b);
