/*
 * Computes a five-element Π low-pass filter from fc, R and QL. build draws the circuit picture, a
 * sketched response with an "fc" mark, three labelled input boxes and three result rows. Form_Load
 * fills the boxes with 29.3 MHz, 50 Ω and 0.1 and presses ΥΠΟΛΟΓΙΣΜΟΣ. Command1_Click checks the
 * three inputs, shows L, C1 and C2, and keeps them as L1 = L2, C1 = C3 and C2. Three click
 * handlers pass the stored L1 to the coil page.
 */
#include "pages/baluns_filters/Form7001.h"

#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

void Form7001::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("7.2  Υπολογισμος βαθυπερατων φιλτρων"));
    f.setClientSize(15240, 10080);
    f.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Image1 = f.image(QStringLiteral("Image1"), 120, 120, 7800, 2250, QStringLiteral("Form7001_Image1.svg"));

    // Low-pass response beside the filter: flat up to fc, falling above it.
    rf::LineDrawing line = filters::drawing(f);
    filters::sketch(line, 8400, 300, 2700, 1800, {{0.02, 0.2}, {0.5, 0.2}, {0.62, 0.35}, {0.8, 0.95}});
    u.Label10 = f.label(QStringLiteral("Label10"), 9600, 2160, 600, 255, QStringLiteral("fc"));
    u.Label10->setAlignment(rf::Label::Center);
    u.Label10->setFontBold(true);

    // Places a right-justified caption to the left of a text box, with the caption 45 lower so
    // that the text lines up. Each box starts with its own name as its text until Form_Load
    // replaces it.
    auto input = [&](const char *captionName, const char *caption, const char *boxName, double top,
                     rf::Label *&captionLabel, rf::TextBox *&box) {
        captionLabel = f.label(QString::fromUtf8(captionName), 120, top + 45, 2280, 285, QString::fromUtf8(caption));
        captionLabel->setAlignment(rf::Label::RightJustify);
        box = f.textBox(QString::fromUtf8(boxName), 2520, top, 1500, 345, QString::fromUtf8(boxName));
    };
    input("Label1", "fc(MHZ)=", "Text1", 2700, u.Label1, u.Text1);
    input("Label2", "Rin(Ω)=Rout(Ω)=", "Text2", 3180, u.Label2, u.Text2);
    input("Label9", "QL=", "Text3", 3660, u.Label9, u.Text3);
    u.Command1 = f.button(QStringLiteral("Command1"), 120, 4320, 1890, 480, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 2130, 4320, 1890, 480, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));

    // Adds a caption and a bordered bold value label in a second column. It is placed at the same
    // tops as the inputs (2700, 3180, 3660), so each result sits level with an input row.
    auto result = [&](const char *captionName, const char *caption, const char *valueName, double top,
                      rf::Label *&captionLabel, rf::Label *&value) {
        captionLabel = f.label(QString::fromUtf8(captionName), 4560, top + 45, 1200, 285, QString::fromUtf8(caption));
        captionLabel->setAlignment(rf::Label::RightJustify);
        value = f.label(QString::fromUtf8(valueName), 5880, top, 2400, 345, QString());
        value->setBorder(true);
        value->setFontBold(true);
    };
    result("Label3", " L1=L2=   ", "Label4", 2700, u.Label3, u.Label4);
    result("Label5", "C1=C3=", "Label6", 3180, u.Label5, u.Label6);
    result("Label7", "C2=", "Label8", 3660, u.Label7, u.Label8);
    // Only the coil value gets the hand cursor, although Label1 and Label3 also respond to clicks.
    u.Label4->setCursor(Qt::PointingHandCursor);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label1->Click = [this] { Label1_Click(); };
    u.Label3->Click = [this] { Label3_Click(); };
    u.Label4->Click = [this] { Label4_Click(); };
}

void Form7001::Form_Load()
{
    fc = 29.3;
    R = 50;
    QL = 0.1;
    ui_.Text1->setText(rf::numText(fc));
    ui_.Text2->setText(rf::numText(R));
    ui_.Text3->setText(rf::numText(QL));
    ui_.Command1->click();
}

void Form7001::Command1_Click()
{
    Ui &u = ui_;
    fc = rf::val(u.Text1->text());
    R = rf::val(u.Text2->text());
    QL = rf::val(u.Text3->text());
    filters::PressChecks check;
    // The || chain runs the checks in order and stops at the first that fails, so a bad fc skips
    // the R and QL checks. Any failure returns before a label or stored value changes.
    if (!check.require(fc > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !check.require(R > 0, QStringLiteral(" Δωστε Rin=Rout=50Ω ή 75Ω ")) ||
        !check.require(QL > 0, QStringLiteral(" Δωστε Q > 0 ")))
        return;
    const filters::PiLowPass p = filters::piLowPass(fc, R, QL);
    filters::requireSoundArithmetic();
    filters::showResults({{u.Label4, p.L, filters::kMicroHenry4},
                          {u.Label6, p.C1, filters::kPicoFarad4},
                          {u.Label8, p.C2, filters::kPicoFarad4}});
    // Both series coils share one value, and so do both shunt end capacitors; only the middle
    // capacitor C2 is separate.
    L1 = L2 = p.L;
    C1 = C3 = p.C1;
    C2 = p.C2;
}

void Form7001::Command2_Click()
{
    // Clears the three value labels only. The stored L1 stays, so the coil link still passes the
    // last computed value.
    for (rf::Label *l : {ui_.Label4, ui_.Label6, ui_.Label8})
        l->setCaption(QString());
}

// All three handlers pass L1, which always equals L2 after a successful computation.
void Form7001::Label1_Click() { filters::coilLink(L1, QStringLiteral("1")); }

void Form7001::Label3_Click() { filters::coilLink(L1, QStringLiteral("1")); }

void Form7001::Label4_Click() { filters::coilLink(L1, QStringLiteral("1")); }

RF_REGISTER_PAGE(Form7001);
