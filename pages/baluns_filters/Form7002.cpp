/*
 * Scales two box-cavity band-pass filters, λ/4 and λ/2, from a frequency f and a box width A.
 * build shows both pictures, one result frame under each with an arrow pointing up to it, and the
 * inputs and buttons. buildResults fills slot 0 or 1 of each std::array of labels, so every result
 * member is indexed by filter type. Form_Load sets 145 MHz and 50 mm and presses ΥΠΟΛΟΓΙΣΜΟΣ.
 * Command1_Click runs both filter types, and Command3_Click opens the cylindrical page.
 */
#include "pages/baluns_filters/Form7002.h"

#include "pages/baluns_filters/Form7002b.h"
#include "pages/baluns_filters/filter_calc.h"
#include "platform/numbers.h"

namespace {
// Rows start at 330 and step by 420. The six table rows sit at 330 through 2430 and the Y row at
// 2850, ending at 3195 inside the 3360-high frame.
constexpr double kRow = 420;   // twips between result rows

// The same tooltip is attached to both pictures.
const char *const kLossTip = "Οι απωλειες του φιλτρου ειναι μεταξυ 0,1 - 0,5 db αναλογα με το ποσο κοντα ειναι οι "
                             "αγωγοι συζευξης M1 , M2";
} // namespace

void Form7002::buildResults(rf::Form &form, int i, rf::Frame *frame)
{
    Ui &u = ui_;
    // Each row points at a Ui array and names its caption and value. The loop writes the created
    // labels into slot i, so calling this with 0 and then 1 fills both filters' rows.
    const struct {
        std::array<rf::Label *, 2> *caption;
        const char *captionName, *text;
        std::array<rf::Label *, 2> *value;
        const char *valueName;
    } rows[] = {
        {&u.Label6, "Label6", "M1=M2=", &u.Label1, "Label1"}, {&u.Label7, "Label7", "M3=", &u.Label2, "Label2"},
        {&u.Label8, "Label8", "B=", &u.Label3, "Label3"},     {&u.Label9, "Label9", "a=", &u.Label4, "Label4"},
        {&u.Label10, "Label10", "b=", &u.Label5, "Label5"},   {&u.Label13, "Label13", "Cμεγ=", &u.Label14, "Label14"},
    };
    double top = 330;
    for (const auto &r : rows) {
        rf::Label *c = form.label(QString::fromUtf8(r.captionName), 120, top + 30, 1350, 285, QString::fromUtf8(r.text),
                               frame, i);
        c->setAlignment(rf::Label::RightJustify);
        rf::Label *v = form.label(QString::fromUtf8(r.valueName), 1560, top, 2040, 345, QString(), frame, i);
        v->setBorder(true);
        v->setFontBold(true);
        (*r.caption)[size_t(i)] = c;
        (*r.value)[size_t(i)] = v;
        top += kRow;
    }
    // Y is held in separate pointer members rather than arrays, so the reference picks Label15 and
    // Label16 for the λ/4 frame or Label17 and Label18 for the λ/2 frame.
    rf::Label *&yCaption = i == 0 ? u.Label15 : u.Label17;
    rf::Label *&y = i == 0 ? u.Label16 : u.Label18;
    yCaption = form.label(i == 0 ? QStringLiteral("Label15") : QStringLiteral("Label17"), 120, top + 30, 1350, 285,
                       QStringLiteral("Y="), frame);
    yCaption->setAlignment(rf::Label::RightJustify);
    y = form.label(i == 0 ? QStringLiteral("Label16") : QStringLiteral("Label18"), 1560, top, 2040, 345, QString(), frame);
    y->setBorder(true);
    y->setFontBold(true);

    // These tooltips need slot i to be filled already, so they are set after the loop.
    u.Label1[size_t(i)]->setToolTip(QStringLiteral("Η διαμετρος των αγωγων διεγερσεως ειναι >=2 mm"));
    u.Label14[size_t(i)]->setToolTip(
        i == 0 ? QStringLiteral("Πυκνωτης 10 pF μπορει να κατασκευαστει απο δυο  αγωγιμες επιφανειες, διαστασεων "
                                "20mm χ 38 mm ")
               : QStringLiteral("Πυκνωτης 10 pF μπορει να κατασκευαστει απο δυο αγωγιμες επιφανειες, διαστασεων "
                                "20mm χ 38 mm "));
}

void Form7002::build(rf::Form &form)
{
    form.setCaption(QStringLiteral(" 7.3  Ζωνοπερατο φιλτρο υψηλου Q λ/4 και λ/2 για τα Vhf+Uhf"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    u.Image1 = form.image(QStringLiteral("Image1"), 120, 120, 7350, 4500, QStringLiteral("Form7002_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), 7770, 120, 7350, 4500, QStringLiteral("Form7002_Image2.svg"));
    u.Image1->setToolTip(QString::fromUtf8(kLossTip));
    u.Image2->setToolTip(QString::fromUtf8(kLossTip));

    u.Frame1 = form.frame(QStringLiteral("Frame1"), 1950, 5280, 3720, 3360, QStringLiteral("Φιλτρο λ/4"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 9600, 5280, 3720, 3360, QStringLiteral("Φιλτρο λ/2"));
    // The index passed here decides the array slot, and it must match the frame, 0 for Frame1
    // (λ/4) and 1 for Frame2 (λ/2), because Command1_Click uses the same index to pick the
    // formula.
    buildResults(form, 0, u.Frame1);
    buildResults(form, 1, u.Frame2);

    // Each result frame points up at its picture.
    rf::LineDrawing line = filters::drawing(form);
    // Each arrow starts just above its frame's top edge at 5280, at the frame's horizontal centre
    // (1950 + 3720/2 = 3810), and points up to just below its picture.
    line.arrow(3810, 5250, 3810, 4680, rf::bgr(0xC00000), 2);
    line.arrow(11460, 5250, 11460, 4680, rf::bgr(0xC00000), 2);

    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 8820, 5400, 780);
    u.Label11 = form.label(QStringLiteral("Label11"), 120, 330, 1080, 285, QStringLiteral("f(MHZ)="), u.Frame3);
    u.Label11->setAlignment(rf::Label::RightJustify);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 1260, 300, 1260, 345, QStringLiteral("Text1"), u.Frame3);
    u.Label12 = form.label(QStringLiteral("Label12"), 2700, 330, 1080, 285, QStringLiteral("A(mm)="), u.Frame3);
    u.Label12->setAlignment(rf::Label::RightJustify);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 3840, 300, 1260, 345, QStringLiteral("Text2"), u.Frame3);

    u.Command1 = form.button(QStringLiteral("Command1"), 5760, 8940, 2160, 540, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 8040, 8940, 2160, 540, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command3 = form.button(QStringLiteral("Command3"), 10320, 8940, 2640, 540, QStringLiteral("Κυλινδρικη Σχεδιαση"));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
}

void Form7002::Form_Load()
{
    f = 145;
    A = 50;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(A));
    ui_.Command1->click();
}

// The λ/4 step and then the λ/2 step, each reading and checking the inputs
// itself; a bad frequency or box width stops both and changes no label. A
// box without width has no cross-section to scale.
void Form7002::Command1_Click()
{
    Ui &u = ui_;
    filters::PressChecks check;
    // i picks both the formula and the label slot: 0 for quarterWaveBox and Frame1, 1 for
    // halfWaveBox and Frame2.
    for (int i = 0; i < 2; ++i) {
        f = rf::val(u.Text1->text());
        A = rf::val(u.Text2->text());
        if (!check.require(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
            !check.require(A > 0, QStringLiteral(" Δωστε πλατος κουτιου A(mm) > 0 ")))
            continue;
        // Both filter types return the same BoxCavity fields, so one list of labels serves both.
        const filters::BoxCavity c = i == 0 ? filters::quarterWaveBox(f, A) : filters::halfWaveBox(f, A);
        filters::requireSoundArithmetic();
        const char *mm = "####0.00 mm";
        const size_t k = size_t(i);
        filters::showResults({{u.Label2[k], c.M3, mm},
                              {u.Label1[k], c.M1, mm},
                              {u.Label14[k], c.C, "####0.0 pF"},
                              {u.Label3[k], c.B, mm},
                              {u.Label4[k], c.a, mm},
                              {u.Label5[k], c.b, mm},
                              {i == 0 ? u.Label16 : u.Label18, c.Y, mm}});
    }
}

void Form7002::Command2_Click()
{
    Ui &u = ui_;
    // Clears the value labels of both frames, plus the two Y values; the captions stay.
    for (size_t k = 0; k < 2; ++k)
        for (rf::Label *l : {u.Label1[k], u.Label2[k], u.Label3[k], u.Label4[k], u.Label5[k], u.Label14[k]})
            l->setCaption(QString());
    u.Label16->setCaption(QString());
    u.Label18->setCaption(QString());
}

// Opens the cylindrical page without passing f or A to it.
void Form7002::Command3_Click() { rf::pages().get<Form7002b>().show(); }

RF_REGISTER_PAGE(Form7002);
