/*
 * Builds and runs the page that finds the length of short-circuited line that acts as a coil of a
 * given inductance. build reuses the shared section page and adds Label7 for XL inside the
 * inductance caption. Command1_Click reads the four boxes, computes through
 * line_sections::shortSection, and shows XL, the length in cm and the electrical length.
 * Command2_Click blanks those three labels.
 */
#include "pages/line_calculators/Form12b.h"

#include "lib/module1.h"
#include "pages/line_calculators/line_impedance.h"
#include "pages/line_calculators/line_sections.h"
#include "platform/numbers.h"

using rf::px;

void Form12b::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.22   Υπολογισμός πηνιου που κατασκευάστηκε από γραμμή "));
    f.setClientSize(px(640), px(420));

    line_sections::SectionPageText text;
    text.begins = {QStringLiteral("Αυτεπαγωγη πηνιου ( με    XL ="), QStringLiteral("Συχνοτητα λειτουργιας  πηνιου"),
                   QStringLiteral("Κυματικη αντισταση γραμμής"), QStringLiteral("Συντελεστης βραχυνσης Γραμμής")};
    text.ends = {QStringLiteral("L(μΗ)="), QStringLiteral("f (MHZ)="), QStringLiteral("Ζο(Ω)="), QStringLiteral("Vf=")};
    text.firstHint = QStringLiteral("Γραψτε την επιθυμητη  αυτεπαγωγη σε (μΗ)");
    text.end = line_sections::End::Short;
    text.cable = {QStringLiteral("Label1"), QStringLiteral("Label8"), QStringLiteral("Βραχύκυκλωμα"),
                  QStringLiteral("Label2"), QStringLiteral("Μηκος Γραμμής"), QStringLiteral("Label3")};
    Ui &u = ui_;
    // The cable entry names Label8 as its second label, and buildSectionPage hands that label back
    // as page.drawing.second; the page keeps it to show the degrees.
    const line_sections::SectionPage page = line_sections::buildSectionPage(f, text, u);
    u.Label8 = page.drawing.second;
    // XL stands inside the inductance caption, between "XL =" and ")".
    page.rows[0].begin->setWidth(px(196));
    u.Label7 = line_impedance::resultLabel(f, QStringLiteral("Label7"), px(210), px(16), px(150));
    u.Label7->setCaption(QStringLiteral("Label7"));
    f.label(QStringLiteral("Label9"), px(366), px(18), px(20), px(19), QStringLiteral(")"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form12b::Form_Load()
{
    // Defaults are 0.01098 µH at 145 MHz on a 0.66 line.
    L = 0.01098;
    f_ = 145;
    Vf = 0.66;
    line_sections::loadSectionDefaults({ui_.Text1, ui_.Text2, ui_.Text3, ui_.Text4}, L, f_, Vf);
}

void Form12b::Form_Activate() { line_sections::focusThenPress(ui_.Text1, ui_.Command1); }

void Form12b::Command1_Click()
{
    Ui &u = ui_;
    line_sections::SectionInputs in;
    const bool ok = line_sections::readSectionInputs(
        {u.Text1, u.Text2, u.Text3, u.Text4},
        {QStringLiteral(" Δωστε την επιθυμητη αυτεπαγωγη L σε μΗ >0"),
         QStringLiteral(" Δωστε την συχνοτητα λειτουργιας f>0 (MHZ)"),
         QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης Ζο>0 (πχ Ζ0=50Ω,75Ω κλπ)"),
         QStringLiteral(" Δωστε τον συντελεστη βραχυνσης της γραμμης Vf>0")},
        in);
    // As in Form12a, the fields take the read values before ok is tested, so a failed press still
    // leaves them holding the entries.
    L = in.value;
    f_ = in.f;
    Vf = in.vf;
    if (!ok)
        return;
    // Zo is the program-wide impedance. No length limit is checked here, so every entry that
    // passes readSectionInputs gets all three results shown.
    const auto s = line_sections::shortSection(L, f_, Zo, Vf);
    XL = s.XL;
    length_ = s.lengthCm;
    degrees_ = s.degrees;
    u.Label7->setCaption(rf::fmt(XL, QStringLiteral("######0.00 Ω")));
    u.Label1->setCaption(rf::fmt(length_, QStringLiteral("####0.00 cm")));
    u.Label8->setCaption(rf::fmt(degrees_, QStringLiteral("######0.00 μρς")));
}

void Form12b::Command2_Click()
{
    // Only the three results clear; the boxes keep their entries.
    for (rf::Label *l : {ui_.Label1, ui_.Label7, ui_.Label8})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form12b);
