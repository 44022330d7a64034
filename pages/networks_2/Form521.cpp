/*
 * Builds the two-panel amplifier-load page and computes both load resistances from the typed
 * values. build lays out the transistor panel (Vcc and Pout boxes, Command1, result Label1) and
 * the tube panel (Va and Ia boxes, four class options, Command2, result Label2), draws each stage
 * beside its inputs and connects the click handlers. Form_Load writes the default inputs into the
 * boxes, and Form_Activate then presses both buttons after selecting class A. Each handler reads
 * its boxes into the members, refuses a value that is not above zero through rf::inputOk, and
 * passes the rest to the load_section formulas.
 */
#include "pages/networks_2/Form521.h"

#include "app/input_check.h"
#include "pages/networks_2/load_and_section_calc.h"
#include "platform/numbers.h"

namespace form521 {
// A box with its caption frame above it, as both panels show their inputs.
rf::TextBox *framedBox(rf::Form &f, const char *frame, const char *box, double top, const QString &caption,
                       rf::Frame *&framed, QWidget *panel)
{
    // The frame sits at left 240 with the given top and is 720 twips tall. The box is a child of
    // that frame, so its 240/300 position is measured inside the frame. The frame is also handed
    // back through the reference so the caller's Ui keeps it.
    framed = f.frame(QString::fromUtf8(frame), 240, top, 4320, 720, caption, panel);
    return f.textBox(QString::fromUtf8(box), 240, 300, 1560, 315, QString(), framed);
}

// Every diagram line is black on the given panel. The width is 2 unless a caller asks for a
// heavier stroke.
rf::Line *wire(rf::Form &f, const char *name, double x1, double y1, double x2, double y2, QWidget *panel,
               int width = 2)
{
    rf::Line *l = f.line(QString::fromUtf8(name), x1, y1, x2, y2, Qt::black, panel);
    l->setBorderWidth(width);
    return l;
}

rf::Label *resultLabel(rf::Form &f, const char *name, double l, double t, double w, QWidget *in)
{
    // The caption stays empty until a button press writes the formatted result.
    rf::Label *r = f.label(QString::fromUtf8(name), l, t, w, 345, QString(), in);
    r->setBorder(true);
    r->setFontBold(true);
    r->setBackColor(Qt::white);
    r->setAlignment(rf::Label::Center);
    return r;
}
} // namespace form521

void Form521::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("3.17  Υπολογισμος αντιστασεων φορτιου τρανζιστορ και λυχνιας"));
    form.setClientSize(15240, 6720);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"), QStringLiteral("mnuExit"));

    using form521::framedBox;
    using form521::wire;
    Ui &u = ui_;

    // ---- transistor panel ----------------------------------------------------------------
    u.Frame7 = form.frame(QStringLiteral("Frame7"), 120, 120, 7440, 6480,
                          QStringLiteral("Αντισταση φορτιου συλλεκτη σε τρανζιστορ ταξης C βρισκεται παρακατω Rc(Ω):"));
    // The two input frames start at tops 480 and 1440. With frames 720 tall, this leaves 240 twips
    // between them.
    u.Text1 = framedBox(form, "Frame8", "Text1", 480, QStringLiteral("Ταση τροφοδοσιας τρανζιστορ Vcc(V)="), u.Frame8,
                        u.Frame7);
    u.Text2 = framedBox(form, "Frame9", "Text2", 1440, QStringLiteral("Ισχυς εξοδου τρανζιστορ  Pout(W)="), u.Frame9,
                        u.Frame7);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 2520, 2400, 495, QStringLiteral("Υπολογισμος Rc"),
                             u.Frame7);
    u.Label15 = form.label(QStringLiteral("Label15"), 240, 3480, 2280, 285, QStringLiteral("Rc(Ω)=Vcc^2/2Pout="),
                           u.Frame7);
    u.Label15->setFontBold(true);
    // The top is 30 twips above Label15's, and the height is 345 against 285, so the bordered
    // result sits level with its formula caption.
    u.Label1 = form521::resultLabel(form, "Label1", 2520, 3450, 2040, u.Frame7);

    // The transistor: base bar, collector and emitter with its arrow, the
    // collector load above it.
    u.Image6 = form.image(QStringLiteral("Image6"), 6000, 600, 480, 1440, QStringLiteral("Form521_Resistor.svg"),
                          u.Frame7);
    wire(form, "Line1", 4920, 4320, 5640, 4320, u.Frame7);
    wire(form, "Line12", 5640, 3840, 5640, 4800, u.Frame7, 3);
    wire(form, "Line13", 5640, 4080, 6240, 3600, u.Frame7);
    wire(form, "Line14", 5640, 4560, 6240, 5040, u.Frame7);
    wire(form, "Line15", 6240, 5040, 6000, 5010, u.Frame7);
    wire(form, "Line16", 6240, 5040, 6150, 4815, u.Frame7);
    // Line17 joins the resistor's lower end to the collector's end at 6240,3600. Line18 continues
    // the emitter downward.
    wire(form, "Line17", 6240, 2040, 6240, 3600, u.Frame7);
    wire(form, "Line18", 6240, 5040, 6240, 6000, u.Frame7);

    // ---- tube panel ----------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 7680, 120, 7440, 6480,
                          QStringLiteral("Αντισταση φορτιου ανοδου λυχνιας Ra(Ω)="));
    u.Text3 = framedBox(form, "Frame2", "Text3", 480, QStringLiteral("Ταση τροφοδοσιας ανοδου Vdc(V)="), u.Frame2,
                        u.Frame1);
    u.Text4 = framedBox(form, "Frame3", "Text4", 1440, QStringLiteral("Ρευμα ανοδου Idc(mA)="), u.Frame3, u.Frame1);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), 240, 2400, 4320, 1200, QStringLiteral("Τροπος λειτουργιας λυχνιας"),
                          u.Frame1);
    // All four options start unselected. Until one is set, Command2_Click finds no class and keeps
    // the previous K.
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 300, 1800, 285, QStringLiteral("Ταξη Α"), false, u.Frame5);
    u.Option2 = form.option(QStringLiteral("Option2"), 2280, 300, 1800, 285, QStringLiteral("Ταξη Β"), false, u.Frame5);
    u.Option3 = form.option(QStringLiteral("Option3"), 240, 720, 1800, 285, QStringLiteral("Ταξη ΑΒ"), false, u.Frame5);
    u.Option4 = form.option(QStringLiteral("Option4"), 2280, 720, 1800, 285, QStringLiteral("Ταξη C"), false, u.Frame5);
    u.Command2 = form.button(QStringLiteral("Command2"), 240, 3840, 2400, 495, QStringLiteral("Υπολογισμος Ra"),
                             u.Frame1);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 240, 4560, 4320, 840, QStringLiteral("Αντισταση φορτιου Ra(Ω)="),
                          u.Frame1);
    u.Label2 = form521::resultLabel(form, "Label2", 240, 330, 2400, u.Frame4);

    // The tube: envelope, anode with its load above, grid, cathode to ground.
    u.Image1 = form.image(QStringLiteral("Image1"), 6000, 600, 480, 1440, QStringLiteral("Form521_Resistor.svg"),
                          u.Frame1);
    // The circle covers x 5520–6960 and y 3120–4560, so its centre line is x 6240, the same x as
    // the anode and cathode leads.
    u.Shape1 = form.shape(QStringLiteral("Shape1"), 5520, 3120, 1440, 1440, rf::Shape::Circle, u.Frame1);
    u.Shape1->setBorderWidth(2);
    // The anode plate sits at y 3360, and Line3 drops to it from the resistor's lower end at 2040.
    wire(form, "Line2", 5940, 3360, 6540, 3360, u.Frame1, 3);
    wire(form, "Line3", 6240, 2040, 6240, 3360, u.Frame1);
    // The grid is dashed (border style 2), and Line5 brings its lead in from x 4920.
    wire(form, "Line4", 5820, 3840, 6660, 3840, u.Frame1)->setBorderStyle(2);
    wire(form, "Line5", 4920, 3840, 5820, 3840, u.Frame1);
    // The cathode sits at y 4320. Line7 runs from it down to the short ground bar Line8 at 5640.
    wire(form, "Line6", 5940, 4320, 6540, 4320, u.Frame1, 3);
    wire(form, "Line7", 6240, 4320, 6240, 5640, u.Frame1);
    wire(form, "Line8", 6000, 5640, 6480, 5640, u.Frame1);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Choosing a class presses Command2, so Ra is recomputed at once from the current boxes, with
    // the same input checks.
    for (rf::OptionButton *o : {u.Option1, u.Option2, u.Option3, u.Option4})
        o->Click = [this] { ui_.Command2->click(); };
}

void Form521::Form_Load()
{
    // These defaults give Rc = 13.8² / 2 / 10 = 9.522, shown as "9.52 Ω", and, in class A, Ra =
    // 1000·1000 / (1.3·150) ≈ 5128 Ω.
    Vcc = 13.8;
    Pout = 10;
    ui_.Text1->setText(rf::numText(Vcc));
    ui_.Text2->setText(rf::numText(Pout));
    Va = 1000;
    Ia = 150;
    ui_.Text3->setText(rf::numText(Va));
    ui_.Text4->setText(rf::numText(Ia));
}

// Both loads from the boxes as they stand, the tube in class A.
void Form521::Form_Activate()
{
    // Rc is computed first. Class A is selected before Command2 is pressed, so the loop in
    // Command2_Click finds Option1.
    ui_.Command1->click();
    ui_.Option1->setValue(true);
    ui_.Command2->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

void Form521::Command1_Click()
{
    // The members take the parsed values before the check, so a refused value still replaces the
    // previous one.
    Vcc = rf::val(ui_.Text1->text());
    Pout = rf::val(ui_.Text2->text());
    // The || short-circuits, so Pout is checked only once Vcc has passed and at most one message
    // appears. On refusal, Rc and Label1 keep their previous values.
    if (!rf::inputOk(Vcc > 0, QStringLiteral("Δωστε Vcc>0  ")) || !rf::inputOk(Pout > 0, QStringLiteral(" Δωστε Pout > 0 ")))
        return;
    Rc = load_section::collectorLoad(Vcc, Pout);
    ui_.Label1->setCaption(rf::fmt(Rc, QStringLiteral("####0.00 Ω")));
}

void Form521::Command2_Click()
{
    Ui &u = ui_;
    Va = rf::val(u.Text3->text());
    Ia = rf::val(u.Text4->text());
    if (!rf::inputOk(Va > 0, QStringLiteral("Δωστε Va>0  ")) || !rf::inputOk(Ia > 0, QStringLiteral(" Δωστε Ia > 0 ")))
        return;
    // This array follows the order of kClassFactor {1.3, 1.5, 1.8, 2.0}. The first selected option
    // sets K, and with none selected K stays as it was.
    const rf::OptionButton *classes[] = {u.Option1, u.Option2, u.Option3, u.Option4};
    for (int i = 0; i < 4; ++i)
        if (classes[i]->value()) {
            K = load_section::kClassFactor[i];
            break;
        }
    // Ia is in mA, and anodeLoad scales Va by 1000 for that. For example, Va 1000 and Ia 150 in
    // class C give 1e6 / (2.0·150) ≈ 3333 Ω.
    Ra = load_section::anodeLoad(Va, Ia, K);
    // Ra is shown without decimals, while Rc above keeps two.
    u.Label2->setCaption(rf::fmt(Ra, QStringLiteral("####0 Ω")));
}

RF_REGISTER_PAGE(Form521);
