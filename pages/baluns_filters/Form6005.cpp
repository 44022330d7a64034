/*
 * Lays out the current-balun page and computes a coax choke wound on a pipe. The inputs are the
 * frequency, the pipe diameter in cm and a cable type that sets cableD_ in mm; three presets fill
 * and lock these inputs for RG213. Command1_Click checks the pipe against the cable, calls
 * chokeEquation and chokeWinding and shows turns, coil length and cable length. LineMaker draws
 * the two sketches, and handIn lets another page open this one with its own values.
 */
#include "pages/baluns_filters/Form6005.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/baluns_filters/transformer_calc.h"
#include "platform/numbers.h"
#include "platform/quiet_step.h"
#include "platform/system.h"

namespace {
// Outer diameters of the two cable families, mm.
constexpr double kRG213 = 10.28;
constexpr double kRG58 = 4.953;

// Lines of the drawings are numbered in the order they are made.
class LineMaker {
public:
    // One LineMaker serves both drawings, so n_ counts across them and the call order in build
    // fixes each Line name; each arrow takes three numbers.
    explicit LineMaker(rf::Form &f) : f_(f) {}
    rf::Line *operator()(double x1, double y1, double x2, double y2, const QColor &c = Qt::black, int widthPx = 1)
    {
        rf::Line *l = f_.line(QStringLiteral("Line%1").arg(++n_), x1, y1, x2, y2, c);
        l->setBorderWidth(widthPx);
        return l;
    }
    // A vertical arrow from y1 to y2 with its head at y2.
    void arrowV(double x, double y1, double y2, const QColor &c)
    {
        // Barbs start 120 back from the tip and 75 to each side: arrowV(6300, 1020, 2160) draws
        // barbs from (6225, 2040) and (6375, 2040) to (6300, 2160).
        const double head = y2 > y1 ? -120 : 120;
        (*this)(x, y1, x, y2, c, 2);
        (*this)(x - 75, y2 + head, x, y2, c, 2);
        (*this)(x + 75, y2 + head, x, y2, c, 2);
    }
    // A horizontal arrow from x1 to x2 with its head at x2.
    void arrowH(double x1, double x2, double y, const QColor &c)
    {
        // Same rule, 90 back and 60 aside: arrowH(7020, 6360, 4200) points left, so head is +90
        // and the barbs run from (6450, 4140) and (6450, 4260).
        const double head = x2 > x1 ? -90 : 90;
        (*this)(x1, y, x2, y, c);
        (*this)(x2 + head, y - 60, x2, y, c);
        (*this)(x2 + head, y + 60, x2, y, c);
    }

private:
    rf::Form &f_;
    int n_ = 0;
};

// "Αρχη λειτουργιας": the feed line from the transceiver up to the antenna
// through the coil, with the current on the outside of the braid.
void buildPrinciple(rf::Form &f, Form6005::Ui &u, LineMaker &line)
{
    u.Label7 = f.label(QStringLiteral("Label7"), 5520, 120, 4560, 315, QStringLiteral("Αρχη λειτουργιας"));
    u.Label7->setAlignment(rf::Label::Center);
    u.Label7->setFontBold(true);

    // Antenna at the top, the coaxial cable (two lines) down to the rig.
    line(5640, 720, 6540, 720, Qt::black, 2);
    line(6660, 720, 7560, 720, Qt::black, 2);
    line(6540, 720, 6540, 2400);
    line(6660, 720, 6660, 2400);
    // The coil picture fills the gap in the cable from y 2400 to 3840.
    u.Image2 = f.image(QStringLiteral("Image2"), 6240, 2400, 720, 1440, QStringLiteral("Form6005_Image2.svg"));
    line(6540, 3840, 6540, 5400);
    line(6660, 3840, 6660, 5400);
    u.Image3 = f.image(QStringLiteral("Image3"), 5880, 5400, 1440, 1080, QStringLiteral("Form6005_Image3.svg"));

    u.Label8 = f.label(QStringLiteral("Label8"), 7080, 2970, 1500, 300, QStringLiteral("XL=500Ω"));
    u.Label8->setFontBold(true);

    // Current on the braid above the coil, and below it with and without the coil.
    const QColor current = Qt::red;
    line.arrowV(6300, 1020, 2160, current);
    u.Label9 = f.label(QStringLiteral("Label9"), 5880, 1440, 360, 300, QStringLiteral("Ικ"));
    u.Label9->setForeColor(current);
    u.Label9->setFontBold(true);
    line.arrowV(6300, 4080, 5160, current);
    u.Label10 = f.label(QStringLiteral("Label10"), 7080, 4020, 2940, 510,
                        QStringLiteral("ρευμα χωρις το πηνιο= ΜΕΓΑΛΟ (100%)*Ικ"));
    u.Label11 = f.label(QStringLiteral("Label11"), 7080, 4620, 2940, 510, QStringLiteral("ρευμα με πηνιο= ΜΙΚΡΟ ~(10%)*Ικ"));
    u.Label10->setForeColor(current);
    u.Label11->setForeColor(current);
    // These two arrows run from the labels' left edge at x 7020 to the braid, one for each label
    // row.
    line.arrowH(7020, 6360, 4200, current);
    line.arrowH(7020, 6360, 4800, current);
}

// "Διπολο": the cable wound into the choke on the pipe just below the
// dipole's feed point.
void buildDipole(rf::Form &f, Form6005::Ui &u, LineMaker &line)
{
    u.Label12 = f.label(QStringLiteral("Label12"), 10320, 120, 4800, 315, QStringLiteral("Διπολο"));
    u.Label12->setAlignment(rf::Label::Center);
    u.Label12->setFontBold(true);

    // Dipole arms with their end insulators.
    line(10500, 720, 12660, 720, Qt::black, 2);
    line(12780, 720, 14940, 720, Qt::black, 2);
    f.shape(QStringLiteral("Shape1"), 10380, 660, 120, 120)->setFillStyle(0);
    f.shape(QStringLiteral("Shape2"), 14940, 660, 120, 120)->setFillStyle(0);
    // Shortest possible piece of cable from the feed point to the choke.
    line(12660, 720, 12660, 1560);
    line(12780, 720, 12780, 1560);
    // Three short lines form a length mark beside the cable from y 780 to 1500, which Label13
    // names.
    line(12900, 780, 13020, 780);
    line(12960, 780, 12960, 1500);
    line(12900, 1500, 13020, 1500);
    u.Label13 = f.label(QStringLiteral("Label13"), 13080, 900, 2040, 510, QStringLiteral("Μηκος ,το μικροτερο δυνατο"));
    u.Image1 = f.image(QStringLiteral("Image1"), 12000, 1560, 1440, 2640, QStringLiteral("Form6005_Image1.svg"));
    // Cable of any length below the choke, with its diameter marked.
    line(12660, 4200, 12660, 6720);
    line(12780, 4200, 12780, 6720);
    u.Label14 = f.label(QStringLiteral("Label14"), 12960, 4800, 1920, 300, QStringLiteral("τυχαιου μηκους"));
    // Two blue arrows point inward at the cable from both sides and mark the diameter that Label16
    // shows.
    line.arrowH(12300, 12660, 5880, Qt::blue);
    line.arrowH(13140, 12780, 5880, Qt::blue);
    // Label16 shows its own name until Command1_Click writes the diameter.
    u.Label16 = f.label(QStringLiteral("Label16"), 13200, 5730, 1560, 300, QStringLiteral("Label16"));
    u.Label16->setForeColor(Qt::blue);
    u.Label16->setFontBold(true);
}
} // namespace

void Form6005::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.5  BalUn ρευματος απο ομοαξονικη γραμμη 1:1"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // ---- inputs --------------------------------------------------------------
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 5160, 2280, QStringLiteral("Συχνοτητα f(ΜΗΖ)="));
    u.Text1 = f.textBox(QStringLiteral("Text1"), 240, 300, 1560, 345, QString(), u.Frame1);
    u.Option3 = f.option(QStringLiteral("Option3"), 240, 760, 4800, 300,
                         QStringLiteral("3.5 - 30 MHZ κατα ARRL"), false, u.Frame1);
    u.Option4 = f.option(QStringLiteral("Option4"), 240, 1090, 4800, 300,
                         QStringLiteral("3.5 - 10 MHZ  κατα ARRL"), false, u.Frame1);
    u.Option5 = f.option(QStringLiteral("Option5"), 240, 1420, 4800, 300,
                         QStringLiteral("14 - 30 MHZ  κατα ARRL"), false, u.Frame1);
    u.Option6 = f.option(QStringLiteral("Option6"), 240, 1750, 4800, 300, QStringLiteral("Αλλη"), false, u.Frame1);

    u.Frame4 = f.frame(QStringLiteral("Frame4"), 120, 2520, 5160, 780,
                       QStringLiteral("Διαμετρος σωληνα PVC σε (cm)="));
    u.Text2 = f.textBox(QStringLiteral("Text2"), 240, 300, 1560, 345, QString(), u.Frame4);
    u.Text2->setToolTip(QStringLiteral("H διαμετρος για το RG213 πρεπει να ειναι μεγαλυτερη απο 12.336 cm και "
                                       "μεγαλυτερη απο τα 6 cm για το RG58."));

    u.Frame2 = f.frame(QStringLiteral("Frame2"), 120, 3420, 5160, 720, QStringLiteral("Τυπος καλωδιου"));
    u.Option1 = f.option(QStringLiteral("Option1"), 240, 300, 2400, 300, QStringLiteral("RG213 , RG8"), false, u.Frame2);
    u.Option2 = f.option(QStringLiteral("Option2"), 2880, 300, 2040, 300, QStringLiteral("RG58"), false, u.Frame2);

    // Frame5 has no caption; applyPreset shows it and Option6_Click hides it.
    u.Frame5 = f.frame(QStringLiteral("Frame5"), 120, 4260, 5160, 780);
    u.Label15 = f.label(QStringLiteral("Label15"), 120, 180, 4920, 540,
                        QStringLiteral("Τυπος καλωδιου     ειτε RG213            ειτε RG58 κλπ   τυχαιου μηκους"),
                        u.Frame5);
    u.Label15->setFontBold(true);

    u.Command1 = f.button(QStringLiteral("Command1"), 120, 5160, 2520, 480, QStringLiteral("YΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2760, 5160, 2520, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // ---- results ---------------------------------------------------------------
    u.Frame3 = f.frame(QStringLiteral("Frame3"), 120, 5760, 5160, 1680, QStringLiteral("Πηνιο απο RG"));
    // The result label sits 30 higher and is 45 taller than its caption, so the two line up; until
    // the first computation it shows its own name.
    auto resultRow = [&](const char *captionName, const char *caption, const char *resultName, double top,
                         rf::Label *&captionLabel, rf::Label *&result) {
        captionLabel = f.label(QString::fromUtf8(captionName), 240, top, 2280, 300, QString::fromUtf8(caption), u.Frame3);
        captionLabel->setAlignment(rf::Label::RightJustify);
        result = f.label(QString::fromUtf8(resultName), 2640, top - 30, 2280, 345, QString::fromUtf8(resultName),
                         u.Frame3);
        result->setBorder(true);
        result->setFontBold(true);
    };
    resultRow("Label3", "Σπειρες Ν=", "Label1", 360, u.Label3, u.Label1);
    resultRow("Label4", "Μηκος καλωδιου=", "Label2", 780, u.Label4, u.Label2);
    resultRow("Label6", "Mηκος πηνιου=", "Label5", 1200, u.Label6, u.Label5);

    u.Command3 = f.button(QStringLiteral("Command3"), 120, 7560, 5160, 480, QStringLiteral("Chokes με χρηση Φερριτών"));
    u.Command3->setToolTip(QStringLiteral("Πατειστε εδω για να κατασκευασετε Chokes  με Φερρίτες"));
    u.Command3->setCursor(Qt::PointingHandCursor);

    // Building the principle first gives its lines the lower numbers.
    LineMaker line(f);
    buildPrinciple(f, u, line);
    buildDipole(f, u, line);

    // ---- notes -------------------------------------------------------------------
    u.Label17 = f.label(
        QStringLiteral("Label17"), 5520, 7320, 9600, 1260,
        QStringLiteral("Χωρις BalUn ρευματα στην εξωτερικη επιφανεια του μπλενταζ του ομοαξονικου καλωδιου (ή ανισα "
                       "ρευματα στους δυο αγωγους μιας δισυρματης γραμμης) κανουν τη γραμμη τροφοδοσιας να "
                       "ακτινοβολει: το διαγραμμα ακτινοβολιας της κεραιας παραμορφωνεται, οι ηλεκτρονικες "
                       "συσκευες του σπιτιου διαταρασσονται, RF επιστρεφει στον εξοπλισμο του σταθμου και οι "
                       "ενδειξεις του SWR δεν ειναι αληθινες."));
    u.Label18 = f.label(
        QStringLiteral("Label18"), 5520, 8700, 9600, 900,
        QStringLiteral("Πειραματιστες διαπιστωσαν οτι σε σωληνα διαμετρου περιπου 10 cm ο αριθμος των σπειρων δεν "
                       "εχει μεγαλη σημασια: περιπου 6.5 m καλωδιου τυλιγμενα πανω του κανουν choke απο τα 160 m "
                       "εως τα 10 m."));
    u.Label18->setForeColor(rf::bgr(0x800000));

    // Tab order: Text2, Text1, Command1, Command2, then the rest.
    QWidget::setTabOrder(u.Text2, u.Text1);
    QWidget::setTabOrder(u.Text1, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command2);
    QWidget::setTabOrder(u.Command2, u.Option1);
    QWidget::setTabOrder(u.Option1, u.Option2);
    QWidget::setTabOrder(u.Option2, u.Option3);
    QWidget::setTabOrder(u.Option3, u.Option4);
    QWidget::setTabOrder(u.Option4, u.Option5);
    QWidget::setTabOrder(u.Option5, u.Option6);
    QWidget::setTabOrder(u.Option6, u.Command3);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    // Each preset passes the pipe in cm, then the frequency in MHz; e.g. Option3 gives a 14 cm
    // pipe at 12 MHz.
    u.Option3->Click = [this] { applyPreset(14, 12); };
    u.Option4->Click = [this] { applyPreset(17.5, 5); };
    u.Option5->Click = [this] { applyPreset(11, 18); };
    u.Option6->Click = [this] { Option6_Click(); };
}

void Form6005::Form_Load()
{
    Ui &u = ui_;
    // The values are set before the options are marked, because marking Option1 computes; pitch_
    // is set only here.
    Freq = 1.83;
    u.Text1->setText(QStringLiteral("1.83"));
    pipeD_ = 30;
    u.Text2->setText(QStringLiteral("30"));
    cableD_ = kRG213;
    pitch_ = 1;
    // Option6 first, so the page opens with Text1 shown, Text2 unlocked and Frame5 hidden.
    u.Option6->setValue(true);
    u.Option1->setValue(true);   // its action computes once
}

void Form6005::Form_Activate()
{
    // Computes on every activation from whatever the boxes hold at that moment.
    ui_.Command1->click();
    // Text2 also leads the tab order.
    ui_.Text2->setFocus(Qt::OtherFocusReason);
}

void Form6005::Command1_Click()
{
    Ui &u = ui_;
    // Freq takes the typed value before the check, while freq_ is set only after a full
    // computation.
    const double f = rf::val(u.Text1->text());
    Freq = f;
    pipeD_ = rf::val(u.Text2->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f  > 0 ")))
        return;
    // The diameter is written before the pipe check, so it follows the cable even when the pipe is
    // refused.
    u.Label16->setCaption(rf::fmt(cableD_, QStringLiteral("####0.000 mm")));
    // The pipe must be at least 6 cable diameters across.
    if (pipeD_ * 10 / cableD_ < 6) {
        // pipeD_ is in cm and cableD_ in mm, hence the factor 10: for RG213 a 6 cm pipe gives
        // 60/10.28 ≈ 5.84 and is refused; 7 cm gives ≈ 6.81 and passes.
        rf::inputMessage(QStringLiteral(" Δωστε διαμετρο πηνιου dp  > 6 cm για RG58 και > 12.4 cm για το RG213 "
                                        "(δηλαδη dπηνιου=12*dkαλωδιου ) "));
        return;
    }
    const transformer_calc::ChokeEquation e = transformer_calc::chokeEquation(f, pipeD_, cableD_, pitch_);
    rf::requireSoundArithmetic();
    // From the root on an overflow (a pipe wider than any real one) ends the
    // computation without a message; the results stay as they were.
    transformer_calc::ChokeWinding w{};
    QString turns, coil, cable;
    if (!rf::runQuietly([&] {
            w = transformer_calc::chokeWinding(e, cableD_, pitch_);
            turns = rf::fmt(w.turns, QStringLiteral("####0"));
            coil = rf::fmt(w.coilLength, QStringLiteral("####0.0 cm"));
            cable = rf::fmt(w.cableLength, QStringLiteral("####0.000 m"));
        }))
        return;
    // Fields and labels are written only after the quiet step returns true, so all of them come
    // from one computation.
    freq_ = f;
    turns_ = w.turns;
    coilLength_ = w.coilLength;
    cableLength_ = w.cableLength;
    u.Label1->setCaption(turns);
    u.Label5->setCaption(coil);
    u.Label2->setCaption(cable);
}

void Form6005::Command2_Click()
{
    // Label16 and the inputs stay.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
    ui_.Label5->setCaption(QString());
    ui_.Text2->setFocus(Qt::OtherFocusReason);
}

// Passes the path of chokBalUn.pdf in the program folder to ShellOpen.
void Form6005::Command3_Click() { ShellOpen(rf::programFolder() + QStringLiteral("\\chokBalUn.pdf")); }

void Form6005::Option1_Click()
{
    // Each cable option sets the diameter used by the pipe check and the choke functions, then
    // computes.
    cableD_ = kRG213;
    ui_.Command1->click();
}

void Form6005::Option2_Click()
{
    cableD_ = kRG58;
    ui_.Command1->click();
}

void Form6005::Option6_Click()
{
    // Undoes what applyPreset hides and locks, without computing.
    ui_.Text1->setVisible(true);
    ui_.Text2->setLocked(false);
    ui_.Frame5->setVisible(false);
}

void Form6005::applyPreset(double pipe, double freq)
{
    Ui &u = ui_;
    // The box is what Command1_Click reads, so it gets the value too.
    pipeD_ = pipe;
    u.Text2->setText(rf::numText(pipe));
    cableD_ = kRG213;
    Freq = freq;
    u.Text1->setText(rf::numText(freq));
    // Text1 is hidden and Text2 locked until Option6 is marked, so the preset values cannot be
    // edited.
    u.Text1->setVisible(false);
    u.Text2->setLocked(true);
    u.Frame5->setVisible(true);
    // The presets are laid out for RG213: mark it, so that the page never
    // shows RG58 while it computes with the RG213 diameter. Marking it runs
    // its action, which computes; otherwise compute here.
    if (!u.Option1->value())
        u.Option1->setValue(true);
    else
        u.Command1->click();
}

void Form6005::handIn(double f, const QString &pipe, bool rg58)
{
    // Writes into the registry's Form6005, not into this object. The pipe text goes in unchanged.
    // The cable changes only when rg58 is true: marking Option2 sets the RG58 diameter and
    // computes. Otherwise the cable marked before stays.
    Form6005 &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f));
    balun.ui().Text2->setText(pipe);
    if (rg58)
        balun.ui().Option2->setValue(true);
    balun.show();
}

RF_REGISTER_PAGE(Form6005);
