/*
 * Builds and runs the page that finds the length of open-ended coaxial cable that acts as a
 * capacitor of a given value. build lays out the shared section page and wires the two buttons.
 * Form_Load puts the defaults into the four boxes. Command1_Click reads the boxes, computes the
 * section through line_sections::openSection, checks the length against a limit and shows it in
 * Label1; Command2_Click blanks Label1.
 */
#include "pages/line_calculators/Form12a.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_sections.h"
#include "platform/numbers.h"

using rf::px;

void Form12a::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.10  ΥΠΟΛΟΓΙΣΜΟΣ ΠΥΚΝΩΤΗ ΑΠΟ ΟΜΟΑΞΟΝΙΚΟ ΚΑΛΩΔΙΟ (Ακριβης μεθοδος)"));
    f.setClientSize(px(640), px(400));
    addFileMenu();

    // The four begins/ends pairs caption the C, f, Zo and Vf rows in that order, the same order in
    // which readSectionInputs later gets the boxes and their messages.
    line_sections::SectionPageText text;
    text.begins = {QStringLiteral("Χωρητικοτητα απαιτουμενου Πυκνωτη"), QStringLiteral("Συχνοτητα λειτουργιας  πυκνωτη"),
                   QStringLiteral("Κυματικη αντισταση καλωδιου"),
                   QStringLiteral("Συντελεστης βραχυνσης Ομοαξονικου καλωδιου")};
    text.ends = {QStringLiteral("C(pF)="), QStringLiteral("f (MHZ)="), QStringLiteral("Ζο(Ω)="), QStringLiteral("Vf=")};
    text.firstHint = QStringLiteral("Γραψτε την επιθυμητη χωρητικοτητα (pF)");
    text.end = line_sections::End::Open;
    text.cable = {QStringLiteral("Label1"), {}, QStringLiteral("Aνοιχτο κυκλωμα"), QStringLiteral("Label2"),
                  QStringLiteral("Μηκος Καλωδιου"), QStringLiteral("Label3")};
    Ui &u = ui_;
    line_sections::buildSectionPage(f, text, u);
    u.Label1->setToolTip(QStringLiteral("Μηκος γραμμης για να επιτευχθει η επιθυμητη χωρητικοτητα σε (cm)"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form12a::Form_Load()
{
    // Defaults are 47 pF at 29.3 MHz on a 0.66 cable; Zo is not a member of this page but the
    // program-wide value.
    C = 47;
    f_ = 29.3;
    Vf = 0.66;
    line_sections::loadSectionDefaults({ui_.Text1, ui_.Text2, ui_.Text3, ui_.Text4}, C, f_, Vf);
}

void Form12a::Form_Activate() { line_sections::focusThenPress(ui_.Text1, ui_.Command1); }

void Form12a::Command1_Click()
{
    Ui &u = ui_;
    line_sections::SectionInputs in;
    const bool ok = line_sections::readSectionInputs(
        {u.Text1, u.Text2, u.Text3, u.Text4},
        {QStringLiteral(" Δωστε την επιθυμητη χωρητικοτητα σε pF"),
         QStringLiteral(" Δωστε την συχνοτητα λειτουργιας f (MHZ)"),
         QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης Ζο (πχ Ζ0=50Ω,75Ω κλπ)"),
         QStringLiteral(" Δωστε τον συντελεστη βραχυνσης της γραμμης Vf")},
        in);
    // The fields take what was read even when a box fails its check, so after a failed press they
    // hold the rejected entry, not the last good one.
    C = in.value;
    f_ = in.f;
    Vf = in.vf;
    if (!ok)
        return;
    // The section result gives Xc, k and the length in cm, and all three are kept in fields.
    const auto s = line_sections::openSection(C, f_, Zo, Vf);
    Xc = s.Xc;
    k = s.k;
    length_ = s.lengthCm;
    // The limit is a quarter wave on a 0.66 cable, also for a faster cable.
    if (!rf::inputOk(length_ < line_sections::openSectionLimitCm(f_),
                     QStringLiteral(" δεν μπορει να κατασκευαστει τοσο μεγαλος πυκνωτης με ενα Coaxial συνδεστε "
                                    "παραλληλα 2 ή παρισσοτερα (χωρητικοτητας εκαστου = Ολικη χωρητικοτητα / "
                                    "πλήθος παραλληλων καλωδιων )")))
        return;
    // Label1 is written only when the length passes the limit, so a too-long result leaves the
    // previous caption showing.
    u.Label1->setCaption(rf::fmt(length_, QStringLiteral("####0.0 cm")));
}

// Only the length is cleared; the boxes keep their entries.
void Form12a::Command2_Click() { ui_.Label1->setCaption(QString()); }

RF_REGISTER_PAGE(Form12a);
