/*
 * Builds the coax trap-capacitor page and computes the length of an open-ended cable from C in
 * Label3 and Cκ in Text1. Options 1 to 4 write their pF/cm into Text1 and press Command1; Option5
 * clears the boxes for a manual Cκ. Activation also presses Command1. Command1_Click rewrites
 * Label3 in place, so that caption serves both as the caller's input and as the displayed C. The
 * fields C, perCm_ and length_ hold the last run's values.
 */
#include "pages/line_calculators/Form12.h"

#include "app/input_check.h"
#include "pages/line_calculators/line_impedance.h"
#include "pages/line_calculators/line_sections.h"
#include "platform/numbers.h"

using rf::px;

void Form12::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ ΠΥΚΝΩΤΗ ΑΠΟ ΟΜΟΑΞΟΝΙΚΟ ΚΑΛΩΔΙΟ"));
    f.setClientSize(px(600), px(400));
    addFileMenu();

    Ui &u = ui_;
    f.label(QStringLiteral("Label4"), px(12), px(18), px(330), px(19),
            QStringLiteral("Χωρητικοτητα απαιτουμενου Πυκνωτη                       C="));
    u.Label3 = line_impedance::resultLabel(f, QStringLiteral("Label3"), px(350), px(16), px(170));
    u.Label3->setCaption(QStringLiteral("Label3"));

    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(12), px(48), px(330), px(142),
                       QStringLiteral("Τυπος  Ομοαξονικου Καλωδιου  Παγιδας:"));
    const char *cables[] = {"RG58-RG58A-RG58B", "RG58C/U", "RG59 ", "RG213", "Αλλο"};
    rf::OptionButton **options[] = {&u.Option1, &u.Option2, &u.Option3, &u.Option4, &u.Option5};
    for (int i = 0; i < 5; ++i)
        *options[i] = f.option(QStringLiteral("Option%1").arg(i + 1), px(16), px(22 + 23 * i), px(300), px(21),
                               QString::fromUtf8(cables[i]), false, u.Frame1);

    f.label(QStringLiteral("Label5"), px(12), px(204), px(330), px(19),
            QStringLiteral("    Χωρητικοτητα καλωδιου σε pF/cm    : Cκ="))
        ->setAlignment(rf::Label::RightJustify);
    u.Text1 = f.textBox(QStringLiteral("Text1"), px(350), px(202), px(120), px(21));
    u.Text1->setToolTip(QStringLiteral("Γραψτε την χωρητικοτητα του Coaxial  ή αλλου καλωδιου σε pF/cm"));
    u.Command1 = line_sections::resultsButton(f, px(12), px(238), px(576));

    line_sections::CableText text;
    text.lengthName = QStringLiteral("Label1");
    text.endCaption = QStringLiteral("Ανοιχτο κυκλωμα");
    text.endCaptionName = QStringLiteral("Label2");
    const auto drawing = line_sections::cableDrawing(f, px(110), px(470), px(340), line_sections::End::Open, text);
    u.Label1 = drawing.length;
    u.Label1->setCaption(QStringLiteral("Label1"));
    u.Label2 = drawing.endCaption;

    // RG58C/U and RG213 have the same capacitance per cm.
    const double perCm[] = {0.93504, 1.0105, 0.68897, 1.0105};
    // Each handler captures its own value by copy. Option5 has no entry in perCm and gets its own
    // handler below.
    for (int i = 0; i < 4; ++i)
        (*options[i])->Click = [this, c = perCm[i]] { cableChosen(c); };
    u.Option5->Click = [this] { Option5_Click(); };
    u.Command1->Click = [this] { Command1_Click(); };
}

// Activation computes from what the caller left, without moving the focus.
void Form12::Form_Activate() { ui_.Command1->click(); }

void Form12::cableChosen(double perCm)
{
    perCm_ = perCm;
    ui_.Text1->setText(rf::numText(perCm_));
    // Pressing Command1 here updates the length at once, using whatever Label3 holds at that
    // moment.
    ui_.Command1->click();
}

void Form12::Option5_Click()
{
    ui_.Text1->setText(QString());
    ui_.Label1->setCaption(QString());
}

void Form12::Command1_Click()
{
    Ui &u = ui_;
    // C is the caller's plain number or the page's own "… pF" text: its
    // leading number either way, unchecked.
    C = rf::val(u.Label3->caption());
    // The rewritten "47.500 pF" still starts with its number, so a later press reads the same C
    // back.
    u.Label3->setCaption(rf::fmt(C, QStringLiteral("####0.000 pF")));
    // The length is cleared before the Cκ check, so a refused Cκ leaves no stale length on screen.
    u.Label1->setCaption(QString());
    perCm_ = rf::val(u.Text1->text());
    if (!rf::inputOk(perCm_ > 0, QStringLiteral(" Δωστε την χωρητικοτητα του καλωδιου Cκ > 0 σε pF/cm ")))
        return;
    // The length is C divided by Cκ: C = 47.5 on Option1 (0.93504 pF/cm) gives 50.8 cm.
    length_ = line_sections::cableLengthCm(C, perCm_);
    u.Label1->setCaption(rf::fmt(length_, QStringLiteral("####0.0 cm")));
}

RF_REGISTER_PAGE(Form12);
