/*
 * Calculates a toroidal coil on a core, either its turns from a wanted inductance or its
 * inductance from given turns. The core's AL factor comes either from a catalogue core (iron
 * powder in µH per 100 turns, ferrite in mH per 1000 turns) or from the core's mean diameter,
 * cross-section and permeability through AL(). The option buttons only swap which frames show.
 * Every result comes from Command1_Click or Command4_Click, which read all boxes into the page's
 * members through readAndCheck and then pick a formula from the marked options. The list and
 * option handlers re-run these calculations, so changing a choice refreshes the results shown.
 */
#include "pages/coils/Form721.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

RF_REGISTER_PAGE(Form721);

namespace {
// A box inside its own captioned frame.
rf::TextBox *boxInFrame(rf::Form &f, const QString &box, rf::Frame *frame)
{
    // Places every input box at the same offset and size inside its own frame, so the frame's
    // caption serves as the box's label.
    return f.textBox(box, 120, 300, 1680, 315, QString(), frame);
}

rf::Label *resultInFrame(rf::Form &f, const QString &name, rf::Frame *frame)
{
    // Uses the same rectangle as boxInFrame, so a result lines up with the input boxes in the
    // frames beside it; the border and white background make the label look like a box.
    rf::Label *l = f.label(name, 120, 300, 1680, 315, QString(), frame);
    l->setBorder(true);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(Qt::white);
    return l;
}

// A label of the drawing, at a point of the picture (pixels of the picture,
// whose top left corner stands at 240, 300 twips in Frame1).
rf::Label *drawingLabel(rf::Form &f, const QString &name, const QString &caption, int x, int y, rf::Frame *frame)
{
    // Converts picture pixels to twips at 15 twips per pixel and adds the picture's offset; Label5
    // at 58, 212 lands at 240 + 870 = 1110 and 300 + 3180 = 3480 twips.
    rf::Label *l = f.label(name, 240 + 15 * x, 300 + 15 * y, 360, 285, caption, frame);
    l->setTransparent(true);
    l->setFontBold(true);
    return l;
}
} // namespace

double Form721::AL(double permeability, double area, double meanDiameter) const
{
    // With the start values μ = 8, Ae = 3.58 and d = 6.32 this gives 1145.6 / 6.32 ≈ 181.3, shown
    // in Label6 as µH per 100 turns; readAndCheck rejects a diameter of zero or less before any
    // call.
    return 40 * permeability * area / meanDiameter;
}

void Form721::build(rf::Form &f)
{
    Ui &u = ui_;
    f.setCaption(QStringLiteral("9.6  Υπολογισμος αυτεπαγωγης δακτυλιοειδους πηνιου με πυρηνα "));
    f.setClientSize(12000, 8400);

    // ---- the core: drawing, what is known about it, its data -------------
    u.Frame1 = f.frame(QStringLiteral("Frame1"), 120, 120, 7440, 8160, QStringLiteral("Toroid"));
    // The picture is 3600 twips square, which is 240 pixels at the 15 twips per pixel that
    // drawingLabel assumes.
    u.Image1 = f.image(QStringLiteral("Image1"), 240, 300, 3600, 3600, QStringLiteral("Form721_Image1.svg"), u.Frame1);
    u.Label5 = drawingLabel(f, QStringLiteral("Label5"), QStringLiteral("Ν"), 58, 212, u.Frame1);
    u.Label4 = drawingLabel(f, QStringLiteral("Label4"), QStringLiteral("L"), 10, 194, u.Frame1);
    u.Label3 = drawingLabel(f, QStringLiteral("Label3"), QStringLiteral("d"), 100, 66, u.Frame1);
    u.Label7 = drawingLabel(f, QStringLiteral("Label7"), QStringLiteral("Ae"), 206, 4, u.Frame1);

    u.Frame8 = f.frame(QStringLiteral("Frame8"), 4080, 300, 3240, 1095, QStringLiteral("Επιλεξτε τi γνωριζετε;"),
                       u.Frame1);
    u.Option5 = f.option(QStringLiteral("Option5"), 120, 300, 3000, 300, QStringLiteral("Tον τυπο και το AL του Toroid"),
                         false, u.Frame8);
    u.Option6 = f.option(QStringLiteral("Option6"), 120, 660, 3000, 300,
                         QStringLiteral("Tις διαστασεις και το μ του Toroid"), false, u.Frame8);

    // Dimension mode: the core's dimensions and permeability.
    u.Frame5 = f.frame(QStringLiteral("Frame5"), 240, 4080, 7080, 2760, QStringLiteral("Στοιχεια πυρηνα:"), u.Frame1);
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 120, 300, 4200, 735, QStringLiteral("Μεση διαμετρος πυρηνα d(cm)="),
                       u.Frame5);
    u.Frame3 = f.frame(QStringLiteral("Frame3"), 120, 1140, 4200, 735, QStringLiteral("Διατομη πυρηνα Αe(cm^2)="),
                       u.Frame5);
    u.Frame4 = f.frame(QStringLiteral("Frame4"), 120, 1980, 4200, 735,
                       QStringLiteral("Μαγνητικη διαπερατοτητα υλικου μ="), u.Frame5);
    // Text1 holds the mean core diameter but is read into the member WireD, which AL() receives as
    // its diameter.
    u.Text1 = boxInFrame(f, QStringLiteral("Text1"), u.Frame2);
    u.Text2 = boxInFrame(f, QStringLiteral("Text2"), u.Frame3);
    u.Text3 = boxInFrame(f, QStringLiteral("Text3"), u.Frame4);
    u.Frame14 = f.frame(QStringLiteral("Frame14"), 240, 7020, 3000, 735, QStringLiteral("AL(μΗ/100σπειρες)="), u.Frame1);
    // Label6 shows the AL that AL() computes; its frame is visible only in dimension mode.
    u.Label6 = resultInFrame(f, QStringLiteral("Label6"), u.Frame14);

    // Type mode: the material and its core list with the AL box.
    u.Frame12 = f.frame(QStringLiteral("Frame12"), 240, 4080, 7080, 3915, QStringLiteral("Υλικο πυρηνα"), u.Frame1);
    // Frame12 takes the same rectangle as Frame5, and Option5_Click and Option6_Click show one of
    // them at a time.
    u.Option1 = f.option(QStringLiteral("Option1"), 240, 300, 2280, 300, QStringLiteral("Κοκκοι σιδηρου"), false,
                         u.Frame12);
    u.Option2 = f.option(QStringLiteral("Option2"), 2760, 300, 2280, 300, QStringLiteral("Φερριτης"), false, u.Frame12);
    u.List1 = f.listBox(QStringLiteral("List1"), 120, 720, 6840, 2160, u.Frame12);
    u.List1->setBackColor(rf::bgr(0x0000FF));
    // List1 and List2 share one rectangle, as do Frame6 and Frame11; Option1 shows the iron-powder
    // pair and Option2 the ferrite pair.
    u.List2 = f.listBox(QStringLiteral("List2"), 120, 720, 6840, 2160, u.Frame12);
    u.List2->setBackColor(rf::bgr(0x00FF00));
    u.Frame6 = f.frame(QStringLiteral("Frame6"), 120, 3000, 4200, 735,
                       QStringLiteral("Συντελεστης πυρηνα  ΑL (μH/100σπειρες) ="), u.Frame12);
    u.Text5 = boxInFrame(f, QStringLiteral("Text5"), u.Frame6);
    u.Frame11 = f.frame(QStringLiteral("Frame11"), 120, 3000, 4200, 735,
                        QStringLiteral("Συντελεστης πυρηνα AL (mH/1000σπειρες) "), u.Frame12);
    u.Text6 = boxInFrame(f, QStringLiteral("Text6"), u.Frame11);

    // ---- the winding: what is known, and the two calculations -------------
    u.Frame7 = f.frame(QStringLiteral("Frame7"), 7680, 120, 4200, 1575, QStringLiteral("Επιλεξτε τi γνωριζετε;"));
    u.Frame10 = f.frame(QStringLiteral("Frame10"), 120, 240, 3960, 1215, QString(), u.Frame7);
    u.Option3 = f.option(QStringLiteral("Option3"), 120, 240, 3600, 300, QStringLiteral("την αυτεπαγωγη L(μΗ)"), false,
                         u.Frame10);
    u.Option4 = f.option(QStringLiteral("Option4"), 120, 660, 3600, 300, QStringLiteral("τις σπειρες Ν"), false,
                         u.Frame10);

    // The two frames share one place; the winding option shows one of them.
    u.Frame9 = f.frame(QStringLiteral("Frame9"), 7680, 1920, 4200, 2640, QStringLiteral("Δωστε την αυτεπαγωγη L"));
    u.Frame13 = f.frame(QStringLiteral("Frame13"), 240, 300, 3720, 735, QStringLiteral("Αυτεπαγωγη  L(μΗ)="), u.Frame9);
    u.Text7 = boxInFrame(f, QStringLiteral("Text7"), u.Frame13);
    u.Frame15 = f.frame(QStringLiteral("Frame15"), 240, 1140, 3720, 735, QStringLiteral("Σπειρες Ν="), u.Frame9);
    u.Label1 = resultInFrame(f, QStringLiteral("Label1"), u.Frame15);
    u.Command1 = f.button(QStringLiteral("Command1"), 240, 1995, 3720, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame9);

    u.Frame16 = f.frame(QStringLiteral("Frame16"), 7680, 1920, 4200, 2640, QStringLiteral("Δωστε τις σπειρες Ν"));
    u.Frame18 = f.frame(QStringLiteral("Frame18"), 240, 300, 3720, 735, QStringLiteral("Σπειρες Ν="), u.Frame16);
    u.Text8 = boxInFrame(f, QStringLiteral("Text8"), u.Frame18);
    u.Frame17 = f.frame(QStringLiteral("Frame17"), 240, 1140, 3720, 735, QStringLiteral("Αυτεπαγωγη  L="), u.Frame16);
    u.Label2 = resultInFrame(f, QStringLiteral("Label2"), u.Frame17);
    u.Command4 = f.button(QStringLiteral("Command4"), 240, 1995, 3720, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame16);

    u.Command2 = f.button(QStringLiteral("Command2"), 7680, 4800, 2040, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command3 = f.button(QStringLiteral("Command3"), 9840, 4800, 2040, 495, QStringLiteral("ΚΛΕΙΣΙΜΟ"));

    addFileMenu();

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.List1->Click = [this] { List1_Click(); };
    u.List2->Click = [this] { List2_Click(); };
    u.Option1->Click = [this] { Option1_Click(); };
    u.Option2->Click = [this] { Option2_Click(); };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Option6->Click = [this] { Option6_Click(); };
}

// ---- start-up and activation -------------------------------------------------
void Form721::Form_Load()
{
    Ui &u = ui_;
    // Row i of each list is entry i of its table, which List1_Click and List2_Click rely on to
    // find the AL for a selected row.
    for (const Core &c : kIronPowderCores)
        u.List1->addItem(c.text);
    for (const Core &c : kFerriteCores)
        u.List2->addItem(c.text);

    // Start values of one consistent coil: by the iron-powder formula 100·√(1.2 / 120) = 10 turns,
    // and 10 turns give back (10/100)²·120 = 1.2 µH.
    WireD = 6.32;
    Ae = 3.58;
    mu = 8;
    ALi = 120;
    ALf = 1240;
    L = 1.2;
    N = 10;
    u.Text1->setText(rf::numText(WireD));
    u.Text2->setText(rf::numText(Ae));
    u.Text3->setText(rf::numText(mu));
    u.Text5->setText(rf::numText(ALi));
    u.Text6->setText(rf::numText(ALf));
    u.Text7->setText(rf::numText(L));
    u.Text8->setText(rf::numText(N));

    // T-200-2 and FT-82-43; each choice fills its AL box. No result shows
    // yet: no core-knowledge option is marked until the last step.
    u.List1->setListIndex(5);
    u.List2->setListIndex(5);
    u.Option1->setValue(true);
    u.Option3->setValue(true);
    u.Option5->setValue(true);
}

void Form721::Form_Activate()
{
    Ui &u = ui_;
    // Computes the turns once on activation; the last step then copies the selected iron-powder AL
    // again and recomputes both directions.
    u.Command1->click();
    // The inductance box is hidden while the turns are given: then the
    // cursor goes to the first input box that shows.
    rf::Form &window = form();
    rf::TextBox *focus = nullptr;
    if (u.Text7->isVisibleTo(&window)) {
        focus = u.Text7;
    } else {
        // Text7 appears again in this list but is never picked here, since its visibility was
        // already tested above.
        for (rf::TextBox *t : {u.Text1, u.Text2, u.Text3, u.Text5, u.Text6, u.Text7, u.Text8})
            if (t->isVisibleTo(&window)) {
                focus = t;
                break;
            }
    }
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    List1_Click();
}

// ---- calculations ------------------------------------------------------------------
bool Form721::readAndCheck(bool inductanceKnown)
{
    Ui &u = ui_;
    // Every box is read on every call, so the core members match the boxes; of L and N only the
    // one being given is read, and the other keeps its last value.
    WireD = rf::val(u.Text1->text());
    Ae = rf::val(u.Text2->text());
    mu = rf::val(u.Text3->text());
    ALi = rf::val(u.Text5->text());
    ALf = rf::val(u.Text6->text());
    if (inductanceKnown)
        L = rf::val(u.Text7->text());
    else
        N = rf::val(u.Text8->text());

    // Every condition holds in every mode, also for boxes that are hidden.
    struct Check { double value; const char *message; };
    // The checks run in order and the first failing condition ends the read with its message, so
    // AL() never divides by zero and the square roots never see a value of zero or less.
    const Check checks[] = {
        {WireD, " Δωστε μεση διαμετρο πυρηνα d  > 0 "},
        {Ae, " Δωστε επιφανεια πυρηνα Αe > 0 "},
        {mu, " Δωστε μ  > 0 "},
        {ALi, " Δωστε ΑLi  > 0 "},
        {ALf, " Δωστε ΑLf  > 0 "},
        inductanceKnown ? Check{L, " Δωστε L  > 0 "} : Check{N, " Δωστε N  > 0 "},
    };
    for (const Check &c : checks)
        if (!rf::inputOk(c.value > 0, QString::fromUtf8(c.message)))
            return false;
    return true;
}

// Turns from the inductance.
void Form721::Command1_Click()
{
    Ui &u = ui_;
    if (!readAndCheck(true))
        return;
    // Type mode: iron powder uses AL per 100 turns; ferrite turns the µH into mH and uses AL per
    // 1000 turns. For example, L = 1.2 µH and ALf = 1240 give 1000·√(0.0012 / 1240) ≈ 0.98 turns.
    if (u.Option5->value() && u.Option3->value()) {
        if (u.Option1->value())
            N = 100 * std::sqrt(L / ALi);               // AL in µH per 100 turns
        else
            N = 1000 * std::sqrt((L / 1000) / ALf);     // AL in mH per 1000 turns, L in mH
        u.Label1->setCaption(rf::fmt(N, QStringLiteral("####0.00")));
    }
    if (u.Option6->value()) {
        // Dimension mode overwrites the member ALi with the computed value while Text5 keeps its
        // own; the next readAndCheck restores ALi from the box.
        ALi = AL(mu, Ae, WireD);
        u.Label6->setCaption(rf::fmt(ALi, QStringLiteral("####0.0")));
        if (u.Option3->value()) {
            N = 100 * std::sqrt(L / ALi);
            u.Label1->setCaption(rf::fmt(N, QStringLiteral("####0.00")));
        }
    }
}

// Inductance from the turns.
void Form721::Command4_Click()
{
    Ui &u = ui_;
    if (!readAndCheck(false))
        return;
    if (u.Option5->value() && u.Option4->value()) {
        if (u.Option1->value()) {
            // The inverse of Command1: 10 turns with ALi = 120 give 0.1²·120 = 1.2 µH, and with
            // ALf = 1240 they give 0.01²·1240 = 0.124 mH.
            L = (N / 100) * (N / 100) * ALi;
            u.Label2->setCaption(rf::fmt(L, QStringLiteral("####0.0 μH")));
        } else {
            L = (N / 1000) * (N / 1000) * ALf;          // mH
            u.Label2->setCaption(rf::fmt(L, QStringLiteral("####0.000 mH")));
        }
    }
    if (u.Option6->value()) {
        ALi = AL(mu, Ae, WireD);
        u.Label6->setCaption(rf::fmt(ALi, QStringLiteral("####0.0")));
        if (u.Option4->value()) {
            L = (N / 100) * (N / 100) * ALi;
            u.Label2->setCaption(rf::fmt(L, QStringLiteral("####0.0 μH")));
        }
    }
}

void Form721::Command2_Click()
{
    // Clears only the result labels; the input boxes and the members keep their values.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
    ui_.Label6->setCaption(QString());
}

void Form721::Command3_Click() { unload(); }

// ---- the core lists --------------------------------------------------------------
void Form721::List1_Click()
{
    Ui &u = ui_;
    const int row = u.List1->listIndex();
    // A row of -1 (nothing selected) or a row beyond the table leaves Text5 unchanged, and both
    // calculations then run on whatever the box holds.
    if (row >= 0 && row < int(kIronPowderCores.size()))
        u.Text5->setText(rf::numText(kIronPowderCores[size_t(row)].al));
    u.Command1->click();
    u.Command4->click();
}

void Form721::List2_Click()
{
    Ui &u = ui_;
    const int row = u.List2->listIndex();
    // Same guard as List1_Click, for the ferrite table and Text6.
    if (row >= 0 && row < int(kFerriteCores.size()))
        u.Text6->setText(rf::numText(kFerriteCores[size_t(row)].al));
    u.Command1->click();
    u.Command4->click();
}

// ---- the three choices ---------------------------------------------------------------
void Form721::Option1_Click()
{
    Ui &u = ui_;
    u.Frame6->setVisible(true);
    u.List1->setVisible(true);
    u.Frame11->setVisible(false);
    u.List2->setVisible(false);
    // Copies the list's AL into the box that now shows and computes both directions; the turns are
    // then computed once more.
    List1_Click();
    u.Command1->click();
}

void Form721::Option2_Click()
{
    Ui &u = ui_;
    u.Frame11->setVisible(true);
    u.List2->setVisible(true);
    u.Frame6->setVisible(false);
    u.List1->setVisible(false);
    List2_Click();
    u.Command1->click();
}

void Form721::Option3_Click()
{
    // Recomputes the turns before Frame9 is shown, so its result matches the current inputs.
    ui_.Command1->click();
    ui_.Frame9->setVisible(true);
    ui_.Frame16->setVisible(false);
}

void Form721::Option4_Click()
{
    // Recomputes the inductance before Frame16 is shown.
    ui_.Command4->click();
    ui_.Frame16->setVisible(true);
    ui_.Frame9->setVisible(false);
}

// Type mode recomputes nothing: the results stay until the next calculation.
void Form721::Option5_Click()
{
    ui_.Frame12->setVisible(true);
    // Hiding Frame14 also hides the AL computed from the dimensions.
    ui_.Frame5->setVisible(false);
    ui_.Frame14->setVisible(false);
}

void Form721::Option6_Click()
{
    Ui &u = ui_;
    u.Frame5->setVisible(true);
    u.Frame12->setVisible(false);
    u.Frame14->setVisible(true);
    // Recomputes both directions, so Label6 and whichever result frame is showing use the AL from
    // the dimensions.
    u.Command1->click();
    u.Command4->click();
}
