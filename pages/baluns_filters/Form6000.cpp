/*
 * Lays out the broadband transformer designer and computes it. build places the inputs, the two
 * core lists and AL boxes that overlap, the results and the pictures, and wires each click to a
 * handler. Form_Load fills the lists and the default inputs. Picking a material or a list entry
 * copies that core's constants into the core fields, writes its AL into the matching box and
 * clicks Command1. Command1 reads every box back, checks each one and passes the values to
 * transformer_calc: the turns use the typed AL of the marked material, and the power uses the core
 * applied last.
 */
#include "pages/baluns_filters/Form6000.h"

#include "app/input_check.h"
#include "pages/baluns_filters/transformer_calc.h"
#include "platform/numbers.h"

namespace {
// Material constants of the power formula.
constexpr double kIronPowderMu = 10, kIronPowderB = 14;
constexpr double kFerriteMu = 850, kFerriteB = 1.7;

// Returns true only for v strictly above zero; zero, negatives and NaN (where v > 0 is false)
// report message, and chained with || only the first failing input is reported.
bool positiveOrSay(double v, const QString &message)
{
    if (v > 0)
        return true;
    rf::inputMessage(message);
    return false;
}
} // namespace

void Form6000::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("6.  ΥΠΟΛΟΓΙΣΜΟΣ ΜΕΤΑΣΧΗΜΑΤΙΣΤΩΝ ΕΥΡΕΙΑΣ ΖΩΝΗΣ"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // ---- inputs: each box in its captioned frame ------------------------------
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 5520, 5160, QStringLiteral("Δεδομενα"));
    // Input frames differ only in top, stepping by 780 from 300, and every box sits at the same
    // place inside its frame.
    auto inputFrame = [&](const char *name, double top, const char *caption) {
        return f.frame(QString::fromUtf8(name), 120, top, 5280, 720, QString::fromUtf8(caption), u.Frame1);
    };
    // Text7 is placed at 480 so it starts where Label6 (120 + 360) ends.
    auto inputBox = [&](const char *name, rf::Frame *in, double left = 120) {
        return f.textBox(QString::fromUtf8(name), left, 300, 1440, 330, QString(), in);
    };
    u.Frame2 = inputFrame("Frame2", 300, "Xαμηλoτερη συχνοτητα αποκοπης f1MHZ)=");
    u.Text1 = inputBox("Text1", u.Frame2);
    u.Frame3 = inputFrame("Frame3", 1080, "Υψηλοτερη συχνοτητα αποκοπης f2(MHZ)=");
    u.Text2 = inputBox("Text2", u.Frame3);
    u.Frame4 = inputFrame("Frame4", 1860, "Αντισταση πηγης Rs (Ω)=");
    u.Text3 = inputBox("Text3", u.Frame4);
    u.Frame5 = inputFrame("Frame5", 2640, "Αντισταση φορτιου RL (Ω)=");
    u.Text4 = inputBox("Text4", u.Frame5);
    // The two AL frames share one place: only the marked material's shows.
    u.Frame6 = inputFrame("Frame6", 3420, "Συντελεστης πυρηνα  ΑL (μH/100σπειρες) =");
    u.Text5 = inputBox("Text5", u.Frame6);
    u.Frame13 = inputFrame("Frame13", 3420, "Συντελεστης πυρηνα AL (mH/1000σπειρες) ");
    u.Text6 = inputBox("Text6", u.Frame13);
    u.Frame14 = inputFrame("Frame14", 4200, "Για XL=k*Rs");
    u.Label6 = f.label(QStringLiteral("Label6"), 120, 330, 360, 300, QStringLiteral("k="), u.Frame14);
    u.Text7 = inputBox("Text7", u.Frame14, 480);
    u.Text7->setToolTip(QStringLiteral("Επιλεγουμε  k= 1.5 ή 5 ή  10"));

    // ---- core material and the two core lists ----------------------------------
    u.Frame12 = f.frame(QStringLiteral("Frame12"), 120, 5400, 5520, 2760, QStringLiteral("Υλικο πυρηνα"));
    u.Option1 = f.option(QStringLiteral("Option1"), 240, 300, 2400, 300, QStringLiteral("Κοκκοι σιδηρου"), false,
                         u.Frame12);
    u.Option2 = f.option(QStringLiteral("Option2"), 2880, 300, 2400, 300, QStringLiteral("Φερριτης"), false, u.Frame12);
    // List1 and List2 share one rectangle, so showMaterial must hide one of them.
    u.List1 = f.listBox(QStringLiteral("List1"), 240, 720, 5040, 1860, u.Frame12);
    u.List2 = f.listBox(QStringLiteral("List2"), 240, 720, 5040, 1860, u.Frame12);

    u.Command1 = f.button(QStringLiteral("Command1"), 120, 8280, 1800, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 1980, 8280, 1800, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command3 = f.button(QStringLiteral("Command3"), 3840, 8280, 1800, 480, QStringLiteral("ΚΛΕΙΣΙΜΟ"));

    // ---- results ------------------------------------------------------------------
    u.Frame7 = f.frame(QStringLiteral("Frame7"), 5880, 120, 4200, 4560, QStringLiteral("Ζητουμενα"));
    // frame and result are references to Ui pointers, so each call stores straight into ui_; tops
    // step by 840 from 300.
    auto resultFrame = [&](const char *frameName, const char *caption, const char *labelName, double top,
                           rf::Frame *&frame, rf::Label *&result) {
        frame = f.frame(QString::fromUtf8(frameName), 120, top, 3960, 780, QString::fromUtf8(caption), u.Frame7);
        result = f.label(QString::fromUtf8(labelName), 120, 300, 2400, 345, QString(), frame);
        result->setBorder(true);
        result->setFontBold(true);
    };
    resultFrame("Frame8", "Αυτεπαγωγη καθε τυλιγματος L=", "Label4", 300, u.Frame8, u.Label4);
    resultFrame("Frame9", "Σπειρες Ν=", "Label1", 1140, u.Frame9, u.Label1);
    resultFrame("Frame10", "Μηκος γραμμης =", "Label2", 1980, u.Frame10, u.Label2);
    resultFrame("Frame11", "Κυματικη αντισταση γραμμης Ζο=", "Label3", 2820, u.Frame11, u.Label3);
    resultFrame("Frame15", "Μεγιστη Ισχυς πυρηνα P(W)=", "Label5", 3660, u.Frame15, u.Label5);

    // ---- pictures: circuit, response, a built balun --------------------------------
    u.Image2 = f.image(QStringLiteral("Image2"), 10320, 240, 4800, 2880, QStringLiteral("Form6000_Image2.svg"));
    u.Image1 = f.image(QStringLiteral("Image1"), 10320, 3360, 4800, 3200, QStringLiteral("Form6000_Image1.svg"));
    u.Image3 = f.image(QStringLiteral("Image3"), 5880, 4920, 4200, 3840, QStringLiteral("Form6000_Image3.svg"));

    // Tab order: Text1..Text4, the buttons, the materials, Text5, Text6,
    // the lists, Text7.
    const std::array<QWidget *, 14> order = {u.Text1,   u.Text2,   u.Text3, u.Text4, u.Command1, u.Command2, u.Command3,
                                             u.Option1, u.Option2, u.Text5, u.Text6, u.List1,    u.List2,    u.Text7};
    // Starts at 1 so order[i - 1] exists: 14 widgets give 13 links.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.List1->Click = [this] { List1_Click(); };
    u.List2->Click = [this] { List2_Click(); };
}

void Form6000::Form_Load()
{
    Ui &u = ui_;
    for (const IronPowderCore &c : ironPowderCores)
        u.List1->addItem(QString::fromUtf8(c.text));
    for (const FerriteCore &c : ferriteCores)
        u.List2->addItem(QString::fromUtf8(c.text));
    // Each input goes into both its field and its box before the list and option selections,
    // because those compute and read the boxes.
    f1_ = 1.8;
    u.Text1->setText(QStringLiteral("1.8"));
    f2_ = 30;
    u.Text2->setText(QStringLiteral("30"));
    sourceR_ = 50;
    u.Text3->setText(QStringLiteral("50"));
    loadR_ = 50;
    u.Text4->setText(QStringLiteral("50"));
    alIron_ = 120;
    u.Text5->setText(QStringLiteral("120"));
    alFerrite_ = 1240;
    u.Text6->setText(QStringLiteral("1240"));
    k_ = 5;
    u.Text7->setText(QStringLiteral("5"));
    u.List1->setListIndex(5);   // T-200-2, applied and computed
    u.List2->setListIndex(5);   // FT-240-43, applied and computed
    u.Option1->setValue(true);  // iron powder: T-200-2 again, and the computation shown
}

// Applies the marked material's core again (its AL replaces a typed one),
// computes and puts the focus on Text1. The core is applied before the one
// computation, so a bad input is reported once per activation.
void Form6000::Form_Activate()
{
    if (ui_.Option1->value())
        applyIronPowderCore();
    else if (ui_.Option2->value())
        applyFerriteCore();
    ui_.Command1->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form6000::Command1_Click()
{
    Ui &u = ui_;
    // Fields take the typed values before any check, so they keep them even when a check stops the
    // computation.
    f1_ = rf::val(u.Text1->text());
    f2_ = rf::val(u.Text2->text());
    sourceR_ = rf::val(u.Text3->text());
    loadR_ = rf::val(u.Text4->text());
    alIron_ = rf::val(u.Text5->text());
    alFerrite_ = rf::val(u.Text6->text());
    k_ = rf::val(u.Text7->text());
    // Both AL boxes are checked, whichever material is marked.
    if (!positiveOrSay(f1_, QStringLiteral(" Δωστε συχνοτητα αποκοπης f1 > 0 ")) ||
        !positiveOrSay(f2_, QStringLiteral(" Δωστε συχνοτητα αποκοπης f2 > 0 ")) ||
        !positiveOrSay(sourceR_, QStringLiteral(" Δωστε Rs > 0 ")) ||
        !positiveOrSay(loadR_, QStringLiteral(" Δωστε RL > 0 ")) ||
        !positiveOrSay(alIron_, QStringLiteral(" Δωστε ΑLi  > 0 ")) ||
        !positiveOrSay(alFerrite_, QStringLiteral(" Δωστε ΑLf  > 0 ")) ||
        !positiveOrSay(k_, QStringLiteral(" Δωστε k  > 0  k=1.5 για 10% απωλειες ,k=5 για 1% απωλειες k=10 για 0,1% "
                                          "απωλειες ,,")))
        return;

    namespace tc = transformer_calc;
    // Option2 marked means ferrite turns from alFerrite_; otherwise iron-powder turns from
    // alIron_, both from the same inductance.
    inductance_ = tc::windingInductance(k_, sourceR_, f1_);
    turns_ = u.Option2->value() ? tc::ferriteTurns(inductance_, alFerrite_) : tc::ironPowderTurns(inductance_, alIron_);
    // The power uses coreB_, coreVe_ and coreMu_ of the core applied last, not the typed AL.
    power_ = tc::corePower(coreB_, coreVe_, f2_, coreMu_);
    lineZ_ = tc::lineImpedance(sourceR_, loadR_);
    lineLength_ = tc::lineLength(f2_);
    u.Label1->setCaption(rf::fmt(turns_, QStringLiteral("####0.0 σπειρες")));
    u.Label2->setCaption(rf::fmt(lineLength_, QStringLiteral("####0.0 cm")));
    u.Label3->setCaption(rf::fmt(lineZ_, QStringLiteral("####0.0 Ω")));
    u.Label4->setCaption(rf::fmt(inductance_, QStringLiteral("####0.0 μΗ")));
    u.Label5->setCaption(rf::fmt(power_, QStringLiteral("####0 W")));
}

void Form6000::Command2_Click()
{
    // Only the results are cleared; the inputs and fields stay.
    for (rf::Label *l : {ui_.Label1, ui_.Label2, ui_.Label3, ui_.Label4, ui_.Label5})
        l->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form6000::Command3_Click() { unload(); }

void Form6000::Option1_Click() { showMaterial(true); }
void Form6000::Option2_Click() { showMaterial(false); }

// Only the marked material's AL frame and list show; a change of material
// applies the selected core of its list and computes once.
void Form6000::showMaterial(bool ironPowder)
{
    Ui &u = ui_;
    // Frame6 goes with List1 and Frame13 with List2, so each visible box sits above the list of
    // the same material.
    u.Frame6->setVisible(ironPowder);
    u.List1->setVisible(ironPowder);
    u.Frame13->setVisible(!ironPowder);
    u.List2->setVisible(!ironPowder);
    if (ironPowder)
        applyIronPowderCore();
    else
        applyFerriteCore();
    u.Command1->click();
}

void Form6000::List1_Click()
{
    applyIronPowderCore();
    ui_.Command1->click();
}

void Form6000::List2_Click()
{
    applyFerriteCore();
    ui_.Command1->click();
}

void Form6000::applyIronPowderCore()
{
    const int i = ui_.List1->listIndex();
    // No selection (-1) or an index past the table leaves the core fields and Text5 untouched.
    if (i < 0 || i >= int(ironPowderCores.size()))
        return;
    const IronPowderCore &c = ironPowderCores[size_t(i)];
    coreAl_ = c.al;
    coreArea_ = c.area;
    corePath_ = c.path;
    // Volume is derived here, e.g. 2 cm² over a 10 cm path gives 20 cm³; ferrite entries give it
    // directly.
    coreVe_ = c.area * c.path;
    coreMu_ = kIronPowderMu;
    coreB_ = kIronPowderB;
    // The list's AL replaces any typed AL, and Command1_Click reads it back as alIron_.
    ui_.Text5->setText(rf::numText(coreAl_));
}

void Form6000::applyFerriteCore()
{
    const int i = ui_.List2->listIndex();
    if (i < 0 || i >= int(ferriteCores.size()))
        return;
    const FerriteCore &c = ferriteCores[size_t(i)];
    // A ferrite entry sets no area or path, so coreArea_ and corePath_ keep their last iron-powder
    // values.
    coreAl_ = c.al;
    coreVe_ = c.ve;
    coreMu_ = kFerriteMu;
    coreB_ = kFerriteB;
    ui_.Text6->setText(rf::numText(coreAl_));
}

RF_REGISTER_PAGE(Form6000);
