/*
 * Computes the characteristic impedance of a coaxial line on the left and of a two-conductor line
 * on the right. Each half has its own boxes, results and clear button. Form_Load fills the boxes
 * with defaults, and Form_Activate presses both results buttons so the page opens with computed
 * values. In each half the insulation exists as a velocity factor and as a permittivity: the
 * selected option decides which box is read, locks the other box and overwrites it with the
 * derived value, and the impedance is always computed from the velocity factor. Three static
 * openers load this page, write the values another page hands over, and show it.
 */
#include "pages/line_calculators/Form493.h"

#include "app/input_check.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

void Form493::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.11  Yπολογισμος της κυματικης αντιστασης γραμμων μεταφορας Ζο"));
    f.setClientSize(px(900), px(520));
    addFileMenu();
    addHelpMenu();

    Ui &u = ui_;
    // Only the coaxial velocity-factor box gets this hint; the two-wire box gets its own hint
    // below.
    const QString vfHint = QStringLiteral("Συντ.βραχ.( αερα=1 , Rg58=0.66=RG213 , RG8=0.85 , RG11=0.78 κλπ )");

    // ---- coaxial line (left half) -------------------------------------------------------
    u.Label2 = heading(f, QStringLiteral("Label2"), QStringLiteral("ΟΜΟΑΞΟΝΙΚΗ ΓΡΑΜΜΗ"), px(8), px(6), px(438));
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(30), px(200), px(230),
                       QStringLiteral("Form493_Image1.svg"));
    u.Text1 = framedBox(f, QStringLiteral("Frame1"), QStringLiteral("d1(mm)="), QStringLiteral("Text1"), px(216),
                        px(30), px(230));
    u.Text2 = framedBox(f, QStringLiteral("Frame2"), QStringLiteral("d2(mm)="), QStringLiteral("Text2"), px(216),
                        px(78), px(230));
    u.Label8 = framedResult(f, QStringLiteral("Frame5"), QStringLiteral("Λογος=d2/d1"), QStringLiteral("Label8"),
                           px(216), px(150), px(230));
    u.Label9 = framedResult(f, QStringLiteral("Frame6"), QStringLiteral("Ρυθμου TEM συχνοτητα αποκοπης fc ="),
                           QStringLiteral("Label9"), px(216), px(198), px(230));

    // The options and boxes created with this frame as parent are placed by coordinates inside the
    // frame, not on the form.
    rf::Frame *coaxInsulation = f.frame(QStringLiteral("Frame3"), px(8), px(266), px(438), px(56),
                                        QStringLiteral(" Μονωτικο Υλικο"));
    u.Option1 = f.option(QStringLiteral("Option1"), px(8), px(22), px(150), px(20),
                         QStringLiteral("Συντελεστης βραχυνσης="), false, coaxInsulation);
    u.Text3 = f.textBox(QStringLiteral("Text3"), px(158), px(20), px(56), px(21), QString(), coaxInsulation);
    u.Text3->setToolTip(vfHint);
    u.Option2 = f.option(QStringLiteral("Option2"), px(226), px(22), px(148), px(20),
                         QStringLiteral("Διηλεκτρικη.σταθερα="), false, coaxInsulation);
    u.Text8 = f.textBox(QStringLiteral("Text8"), px(374), px(20), px(56), px(21), QString(), coaxInsulation);

    u.Command1 = f.button(QStringLiteral("Command1"), px(8), px(330), px(215), px(30), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(231), px(330), px(215), px(30), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label1 = framedResult(f, QStringLiteral("Frame4"), QStringLiteral("Zομοαξονικης γραμμης="),
                           QStringLiteral("Label1"), px(8), px(368), px(438));
    // Frame10 and Label7 are kept in Ui so that openForSplitter can show the frame and write the
    // target impedance, and so that Command2 can blank Label7.
    const SplitterFrame splitter = splitterFrame(f, QStringLiteral("Frame10"), QStringLiteral("Label7"), px(8),
                                                 px(420), px(438));
    u.Frame10 = splitter.frame;
    u.Label7 = splitter.label;

    // ---- two-wire line (right half) ------------------------------------------------------
    u.Label3 = heading(f, QStringLiteral("Label3"), QStringLiteral("ΓΡΑΜΜΗ ΠΑΡΑΛΛΗΛΩΝ ΑΓΩΓΩΝ"), px(462), px(6),
                       px(430));
    u.Image2 = f.image(QStringLiteral("Image2"), px(462), px(30), px(180), px(230),
                       QStringLiteral("Form493_Image2.svg"));
    u.Text6 = framedBox(f, QStringLiteral("Frame7"), QStringLiteral("d1(mm)="), QStringLiteral("Text6"), px(650),
                        px(30), px(242));
    u.Text6->setToolTip(
        QStringLiteral("Στις περισσοτερες πρακτικες εφαρμογες ειναι d1=d2 . Στο Γ match ειναι d1=/= d2"));
    u.Text5 = framedBox(f, QStringLiteral("Frame8"), QStringLiteral("d2(mm)="), QStringLiteral("Text5"), px(650),
                        px(78), px(242));
    u.Text5->setToolTip(
        QStringLiteral("Στις περισσοτερες πρακτικες εφαρμογες ειναι d2=d1 . Στο Γ match ειναι d2=/= d1"));
    u.Text4 = framedBox(f, QStringLiteral("Frame9"), QStringLiteral("Αποσταση αγωγων S(mm) ="),
                        QStringLiteral("Text4"), px(650), px(126), px(242));
    rf::Frame *diameters = f.frame(QStringLiteral("Frame11"), px(650), px(176), px(242), px(66),
                                   QStringLiteral("Διαμετροι αγωγων"));
    u.Option5 = f.option(QStringLiteral("Option5"), px(8), px(18), px(226), px(20), QStringLiteral(" ιδιες d1 = d2"),
                         false, diameters);
    u.Option6 = f.option(QStringLiteral("Option6"), px(8), px(40), px(226), px(20),
                         QStringLiteral("Διαφορετικες    d1 =/= d2"), false, diameters);

    rf::Frame *wireInsulation = f.frame(QStringLiteral("Frame12"), px(462), px(266), px(430), px(56),
                                        QStringLiteral("Μονωτικο υλικο γραμμης"));
    u.Option3 = f.option(QStringLiteral("Option3"), px(8), px(22), px(142), px(20),
                         QStringLiteral("Συντελ. βραχυνσης="), false, wireInsulation);
    u.Text7 = f.textBox(QStringLiteral("Text7"), px(150), px(20), px(56), px(21), QString(), wireInsulation);
    u.Text7->setToolTip(QStringLiteral("Αν κατασκευασετε σκαλα δωστε Συντελεστη βραχυνσης =0.977"));
    u.Option4 = f.option(QStringLiteral("Option4"), px(218), px(22), px(148), px(20),
                         QStringLiteral("Διηλεκτρικη σταθερα="), false, wireInsulation);
    u.Text9 = f.textBox(QStringLiteral("Text9"), px(366), px(20), px(56), px(21), QString(), wireInsulation);

    u.Command3 = f.button(QStringLiteral("Command3"), px(462), px(330), px(211), px(30),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command4 = f.button(QStringLiteral("Command4"), px(681), px(330), px(211), px(30),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label4 = framedResult(f, QStringLiteral("Frame14"), QStringLiteral("Zπαραλληλων αγωγων="),
                           QStringLiteral("Label4"), px(462), px(368), px(211));
    // framedResult returns only the label, so the frame that holds Label10 is looked up by name.
    // Option6 hides that frame and Option5 shows it again.
    u.Label10 = framedResult(f, QStringLiteral("Frame13"), QStringLiteral("Λόγος S/d ="), QStringLiteral("Label10"),
                            px(681), px(368), px(211));
    u.Frame13 = f.find<rf::Frame>(QStringLiteral("Frame13"));

    // ---- the impedance a matching page asks for ----------------------------------------
    u.Label5 = f.label(QStringLiteral("Label5"), px(8), px(484), px(620), px(24));
    u.Label6 = f.label(QStringLiteral("Label6"), px(636), px(484), px(200), px(24));
    for (rf::Label *l : {u.Label5, u.Label6}) {
        l->setFontBold(true);
        l->setForeColor(QColor(0xC0, 0x00, 0x00));
        l->setVisible(false);
    }
    u.Label5->setAlignment(rf::Label::RightJustify);
    u.Label6->setBorder(true);
    u.Label6->setBackColor(kResultBack);
    u.Label6->setAlignment(rf::Label::Center);

    // ---- tab order and events --------------------------------------------------------------
    tabOrder({u.Text8, u.Text1, u.Text2, u.Text3, u.Command1, u.Text6, u.Text5, u.Text4, u.Text7, u.Command3,
              u.Text9, u.Command2, u.Command4, u.Option1, u.Option2, u.Option3, u.Option4, u.Option5, u.Option6});

    // Option clicks switch which insulation box is typed into and then recompute. The two Change
    // handlers keep the diameters equal while Option5 is set.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
    u.Text5->Change = [this] { Text5_Change(); };
    u.Text6->Change = [this] { Text6_Change(); };
}

// Only the boxes and their working fields are set here, and no option is selected. The defaults
// give d2/d1 = 3.6/1 = 3.60 and S/d = 142/1.91 = 74.35.
void Form493::Form_Load()
{
    d1_ = 1;
    d2_ = 3.6;
    vf_ = 0.66;
    er_ = 2.3;
    s_ = 142;
    da_ = 1.91;
    db_ = 1.91;
    vf2_ = 1;
    er2_ = 1;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(d1_));
    u.Text2->setText(rf::numText(d2_));
    u.Text3->setText(rf::numText(vf_));
    u.Text8->setText(rf::numText(er_));
    u.Text4->setText(rf::numText(s_));
    u.Text5->setText(rf::numText(da_));
    u.Text6->setText(rf::numText(db_));
    u.Text7->setText(rf::numText(vf2_));
    u.Text9->setText(rf::numText(er2_));
}

// Every activation recomputes both lines and returns both halves to the
// velocity factor and the diameters to equal.
void Form493::Form_Activate()
{
    Ui &u = ui_;
    // The presses come before the options are set. If no option is set yet, Command1 and Command3
    // skip both insulation blocks, take the velocity factor straight from Text3 and Text7, and
    // leave Label9 unchanged.
    u.Command1->click();
    u.Command3->click();
    u.Option1->setValue(true);
    u.Option3->setValue(true);
    u.Option5->setValue(true);
    u.Text1->setFocus();
}

// All four coaxial boxes are read before any check, so a refused press still leaves d1_, d2_, vf_
// and er_ holding what was typed. The checks stop at the first failure: d1 = 3.6 with d2 = 1
// passes the first two checks and is refused by d2 > d1.
void Form493::Command1_Click()
{
    Ui &u = ui_;
    d1_ = rf::val(u.Text1->text());
    d2_ = rf::val(u.Text2->text());
    vf_ = rf::val(u.Text3->text());
    er_ = rf::val(u.Text8->text());
    if (!rf::inputOk(d1_ > 0, QStringLiteral(" Δωστε d1 > 0 ")) ||
        !rf::inputOk(d2_ > 0, QStringLiteral(" Δωστε d2 > 0 ")) ||
        !rf::inputOk(d2_ > d1_, QStringLiteral(" Δωστε d2>d1 > 0 ")))
        return;
    // A refused insulation value ends here too: a Zo from a velocity factor
    // the page has just rejected would be shown as a valid result.
    if (u.Option1->value()) {
        // A velocity factor of exactly 1 (air) is accepted. The derived permittivity replaces
        // whatever Text8 held, and the cut-off fc is computed from that permittivity.
        if (!rf::inputOk(vf_ > 0 && vf_ <= 1, QStringLiteral(" Δωστε vf μονωτικου coaxial  >0 και <1 ")))
            return;
        er_ = permittivityFromVelocity(vf_);
        u.Text8->setText(rf::fmt(er_, QStringLiteral("####0.000")));
        fc_ = coaxCutoffGHz(d1_, d2_, er_);
        u.Label9->setCaption(rf::fmt(fc_, QStringLiteral("####0.00 GHZ")));
    }
    if (u.Option2->value()) {
        // In this block the permittivity is the input. It must be at least 1, and Text3 is
        // overwritten with the velocity factor derived from it.
        if (!rf::inputOk(er_ >= 1,
                         QStringLiteral(" Δωστε την διηλεκτρικη σταθερα μονωτικου coacial εr >= 1 ")))
            return;
        vf_ = velocityFromPermittivity(er_);
        u.Text3->setText(rf::fmt(vf_, QStringLiteral("####0.000")));
        fc_ = coaxCutoffGHz(d1_, d2_, er_);
        u.Label9->setCaption(rf::fmt(fc_, QStringLiteral("####0.00 GHZ")));
    }
    // Zo is computed from vf_ whichever option is set, so under Option2 it rests on the derived
    // velocity factor and not directly on er_.
    zo_ = coaxImpedance(d1_, d2_, vf_);
    ratio_ = d2_ / d1_;
    u.Label1->setCaption(rf::fmt(zo_, QStringLiteral("####0.00 Ω")));
    u.Label8->setCaption(rf::fmt(ratio_, QStringLiteral("####0.00")));
}

// Blanks the coaxial results, including the splitter target in Label7. Every input box and working
// field keeps its value.
void Form493::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label7, u.Label8, u.Label9})
        l->setCaption(QString());
    u.Text1->setFocus();
}

// Follows the same order as Command1 for the two-wire line: read every box, check, derive the
// other insulation value, compute. The spacing check needs the centre distance to exceed the sum
// of the radii; with the defaults, 1.91/2 + 1.91/2 = 1.91 < 142.
void Form493::Command3_Click()
{
    Ui &u = ui_;
    da_ = rf::val(u.Text5->text());
    db_ = rf::val(u.Text6->text());
    s_ = rf::val(u.Text4->text());
    vf2_ = rf::val(u.Text7->text());
    er2_ = rf::val(u.Text9->text());
    if (!rf::inputOk(da_ > 0, QStringLiteral(" Δωστε d1 > 0 ")) ||
        !rf::inputOk(db_ > 0, QStringLiteral(" Δωστε d2 > 0 ")) ||
        !rf::inputOk(da_ / 2 + db_ / 2 < s_, QStringLiteral(" Δωστε s>(d1/2 +d2/2) > 0 ")))
        return;
    if (u.Option3->value()) {
        if (!rf::inputOk(vf2_ > 0 && vf2_ <= 1, QStringLiteral(" Δωστε vf μονωτικου  >0 και <=1 ")))
            return;
        er2_ = permittivityFromVelocity(vf2_);
        u.Text9->setText(rf::fmt(er2_, QStringLiteral("####0.000")));
    }
    if (u.Option4->value()) {
        if (!rf::inputOk(er2_ >= 1,
                         QStringLiteral(" Δωστε την διηλεκτρικη σταθερα μονωτικου coacial εr >= 1 ")))
            return;
        vf2_ = velocityFromPermittivity(er2_);
        u.Text7->setText(rf::fmt(vf2_, QStringLiteral("####0.000")));
    }
    // Unlike the coaxial half, no cut-off frequency is computed for this line.
    zo2_ = twoWireImpedance(da_, db_, s_, vf2_);
    u.Label4->setCaption(rf::fmt(zo2_, QStringLiteral("####0.00 Ω")));
    // S/d uses only the Text5 diameter, which is why Frame13 is hidden when the diameters differ.
    // For the feed-line hand-off, 120 / 1.5 = 80.00.
    u.Label10->setCaption(rf::fmt(s_ / da_, QStringLiteral("####0.00")));
}

// Blanks only the two-wire results; all boxes keep their values.
void Form493::Command4_Click()
{
    Ui &u = ui_;
    u.Label10->setCaption(QString());
    u.Label4->setCaption(QString());
    u.Text6->setFocus();
}

// The insulation is typed into one box; the other shows what follows from it.
void Form493::Option1_Click()
{
    // The derived box is locked so it cannot be typed into, and the press refills it at once from
    // the box just unlocked.
    ui_.Text8->setLocked(true);
    ui_.Text3->setLocked(false);
    ui_.Command1->click();
}

void Form493::Option2_Click()
{
    ui_.Text3->setLocked(true);
    ui_.Text8->setLocked(false);
    ui_.Command1->click();
}

void Form493::Option3_Click()
{
    // The two-wire insulation follows the same pattern: here Text9 (εr) becomes the derived box.
    ui_.Text9->setLocked(true);
    ui_.Text7->setLocked(false);
    ui_.Command3->click();
}

void Form493::Option4_Click()
{
    ui_.Text7->setLocked(true);
    ui_.Text9->setLocked(false);
    ui_.Command3->click();
}

void Form493::Option5_Click()
{
    // Text5 is copied into Text6 before the press, so Command3 reads equal diameters even if
    // Option6 had let them differ.
    ui_.Text6->setText(ui_.Text5->text());
    ui_.Command3->click();
    ui_.Frame13->setVisible(true);
}

void Form493::Option6_Click()
{
    // Hides the S/d frame, whose value uses only Text5, then recomputes with the two diameters as
    // typed.
    ui_.Frame13->setVisible(false);
    ui_.Command3->click();
}

// With equal diameters the two boxes follow each other while the user types.
void Form493::Text5_Change()
{
    if (ui_.Option5->value())
        ui_.Text6->setText(ui_.Text5->text());
}

void Form493::Text6_Change()
{
    if (ui_.Option5->value())
        ui_.Text5->setText(ui_.Text6->text());
}

// The page loads before these writes, so its defaults do not overwrite them. show() activates the
// page, whose Command3 press then computes with these values; the insulation boxes keep whatever
// they held.
void Form493::openFeedLine()
{
    auto &page = rf::pages().get<Form493>();
    page.ui().Text5->setText(QStringLiteral("1.5"));   // first touch loads a closed page
    page.ui().Text6->setText(QStringLiteral("1.5"));
    page.ui().Text4->setText(QStringLiteral("120"));
    page.show();
}

// Label5 and Label6 are never read by the page's calculations, and no method other than build
// touches them. The requested impedance therefore stays shown while the user computes a line to
// match it.
void Form493::openToBuild(const QString &prompt, const QString &impedance)
{
    auto &page = rf::pages().get<Form493>();
    Ui &u = page.ui();   // first touch loads a closed page
    u.Label5->setVisible(true);
    u.Label6->setVisible(true);
    u.Label5->setCaption(prompt);
    u.Label6->setCaption(impedance);
    page.show();
}

// Text3 is set to a velocity factor of 1 before show(), so the activation's Command1 press
// computes an air-insulated line. The user can then change d1 and d2 until Label1 equals the
// impedance in Label7.
void Form493::openForSplitter(const QString &impedance)
{
    auto &page = rf::pages().get<Form493>();
    Ui &u = page.ui();   // first touch loads a closed page
    u.Frame10->setVisible(true);
    u.Label7->setCaption(impedance);
    u.Text3->setText(QStringLiteral("1"));
    page.show();
}

RF_REGISTER_PAGE(Form493);
