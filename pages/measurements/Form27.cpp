/*
 * Finds an antenna's impedance Z = R + jX from three voltmeter readings taken with a 50 Ω
 * reference. From Z it derives the wavelength, the series L or C that would cancel X, and the SWR
 * on a 50 Ω line. build places the controls over a background drawing, converting the drawing's
 * pixels to twips with twipsX and twipsY, and draws three red leads from the voltmeter to the
 * probe points. Clicking or focusing an input box calls showPoint, which picks the lead for that
 * reading and copies the reading to the meter display, Label5. Every activation presses Command1,
 * which reads the four boxes, computes, and fills the result labels and the report in Label6.
 */
#include "pages/measurements/Form27.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

namespace form27 {
// The drawing (the page's background picture): where its circuit starts
// (twips) and, in the circuit's own pixels, each
// probe's "+" terminal, where the leads end.
constexpr double kPictureLeft = 120, kPictureTop = 420;
// Each probe's x, one per reading E1, E2, E3, in that order; both the leads and the input boxes
// are placed from it.
constexpr double kProbeX[] = {170, 330, 490};
constexpr double kProbeTerminalY = 263;

// 15 twips per pixel, counted from the picture's corner: twipsX(330) = 120 + 330·15 = 5070.
double twipsX(double px) { return kPictureLeft + px * 15; }
double twipsY(double px) { return kPictureTop + px * 15; }

const char *const kNote[] = {
    "Προσοχή : Η μέθοδος αυτή δεν μπορεί να μας δώσει το πρόσημο της άεργης αντίστασης Χ αλλά μόνο το μέτρο ( την "
    "τιμή) |Χ|.",
    "Για να βρούμε το πρόσημο ακλουθούμε την παρακάτω μέθοδο:",
    "1ος τρόπος με πηνιο :Αφού μετρήσουμε το μετρό της αντίστασης |Χ| συνδέουμε εν σειρά στο ένα ακροδέκτη της "
    "γραμμής τροφοδοσίας και στην κεραίας  ένα τυχαίο πηνίο L και ξαναεπαναλαμβανουμε την μετρηση.Αν η νέα μέτρηση "
    "μας δώσει ένα |Χ| μεγαλύτερο από το αρχικό |Χ| τότε βάζουμε πρόσημο +.Αν η νέα μέτρηση μας δώσει ένα |Χ| "
    "μικρότερο από το αρχικό |Χ| τότε βάζουμε πρόσημο -.",
    "2ος τρόπος με πυκνωτη: Αφού μετρήσουμε το μέτρο της αντίστασης |Χ| συνδέουμε εν σειρά στο ένα ακροδέκτη της "
    "γραμμής τροφοδοσίας και στην κεραίας  ένα τυχαίο πυκνωτή C και ξαναεπαναλαμβανουμε την μετρηση.Αν η νέα "
    "μέτρηση μας δώσει ένα |Χ| μεγαλύτερο από το αρχικό |Χ| τότε βάζουμε πρόσημο -.Αν η νέα μέτρηση μας δώσει ένα "
    "|Χ| μικρότερο από το αρχικο |Χ| τότε βάζουμε πρόσημο  +."};

const QString kNoRandX =
    QStringLiteral(" Με τις μετρησεις που παρθηκαν αδυνατουμε να υπολογισουμε την R και την Χ");
} // namespace form27

void Form27::build(rf::Form &form)
{
    using namespace form27;
    form.setCaption(
        QStringLiteral("10.12       Μέτρηση της σύνθετης αντίστασης κεραίας Z=R+jX  με 3 βολτομετρήσεις "));
    form.setClientSize(15240, 9600);
    form.setBackColor(Qt::white);
    addFileMenu();
    Ui &u = ui_;

    // ---- the drawing, the voltmeter and its leads -------------------------------------------
    form.setPicture(QStringLiteral("Form27_Picture.svg"));   // behind the leads and every control
    // The resistor caption and the voltmeter frame are positioned in drawing pixels so that they
    // sit on their parts of the picture.
    rf::Label *resistor = form.label(QStringLiteral("Label12"), twipsX(190), twipsY(0), 3600, 540,
                                     QStringLiteral("Τρεις αντιστασεις ανθρακος 150Ω/2W  συνδεδεμενες παραλληλα"));
    resistor->setWordWrap(true);
    resistor->setAlignment(rf::Label::Center);
    rf::Frame *meter = form.frame(QStringLiteral("Frame3"), twipsX(230), twipsY(290), 3000, 780,
                                  QStringLiteral("ΨΗΦΙΑΚΟ ΒΟΛΤΟΜΕΤΡΟ"));
    meter->setFontBold(true);
    u.Label5 = form.label(QStringLiteral("Label5"), 240, 270, 2520, 420, QString(), meter);
    u.Label5->setBorder(true);
    u.Label5->setAlignment(rf::Label::Center);
    u.Label5->setFontSize(12);
    u.Label5->setFontBold(true);
    u.Label5->setBackColor(QColor(0xD0, 0xF0, 0xD0));
    leads_.lines.clear();   // a new window: its own lines
    // The three leads share one start point at the meter, (330, 290), and each ends 38 px left of
    // its probe's x at the terminal height. They are pushed in reading order, so index i of leads_
    // is the lead of E(i+1).
    for (int i = 0; i < 3; ++i) {
        rf::Line *l = form.line(QStringLiteral("Line%1").arg(66 + i), twipsX(330), twipsY(290),
                                twipsX(kProbeX[i] - 38), twipsY(kProbeTerminalY), Qt::red);
        l->setBorderWidth(2);
        leads_.lines.push_back(l);
    }

    // ---- inputs -----------------------------------------------------------------------------
    u.Text1 = voltmeter_impedance::readingBox(
        form, QStringLiteral("Label1"), QStringLiteral("f(MHz)="), QStringLiteral("Text1"), 9360, 5700,
        QStringLiteral("Δώστε την συχνότητα σε ΜΗΖ και ρυθμίστε την ισχύ ώστε η τάση Ε1 να γίνει γύρω στα 5 με 10V"));
    const QString tips[] = {
        QStringLiteral("Ρυθμίστε την ισχύ ώστε η τάση στην θέση 1 να είναι γύρω στα 5 με 10V και πατήστε Enter"),
        QStringLiteral("Διαβάστε την ένδειξη του βολτομέτρου στην θέση 2 και πατήστε Enter"),
        QStringLiteral("Διαβάστε την ένδειξη του βολτομέτρου στην θέση 3 και πατήστε Enter")};
    rf::TextBox **boxes[] = {&u.Text2, &u.Text3, &u.Text4};
    // Each E box sits 1020 twips left of its probe: for E1 that is twipsX(170) − 1020 = 1650.
    for (int i = 0; i < 3; ++i)
        *boxes[i] = voltmeter_impedance::readingBox(form, QStringLiteral("Label%1").arg(2 + i),
                                                    QStringLiteral("E%1(V)=").arg(i + 1),
                                                    QStringLiteral("Text%1").arg(2 + i), twipsX(kProbeX[i]) - 1020,
                                                    5700, tips[i]);
    // The frequency box has no probe of its own, so it shows lead 0 with E1's reading, just as
    // Text2 does.
    const struct {
        rf::TextBox *box;
        std::size_t lead;
        rf::TextBox *reading;
    } rules[] = {{u.Text1, 0, u.Text2}, {u.Text2, 0, u.Text2}, {u.Text3, 1, u.Text3}, {u.Text4, 2, u.Text4}};
    for (const auto &r : rules) {
        // r is captured by value because the loop variable no longer exists when the handler later
        // runs.
        r.box->Click = [this, r] { showPoint(r.lead, r.reading); };
        r.box->GotFocus = [this, r] { showPoint(r.lead, r.reading); };
    }
    // Typing in an E box updates the meter display at once; the frequency box has no such handler.
    for (rf::TextBox *t : {u.Text2, u.Text3, u.Text4})
        t->Change = [this, t] { ui_.Label5->setCaption(t->text()); };

    const auto b = voltmeter_impedance::buttons(form, 9360, 6240);
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- results ----------------------------------------------------------------------------
    const auto antenna = voltmeter_impedance::antennaFrame(form, 9360, 420, 3600, QStringLiteral("R ="),
                                                           QStringLiteral("|X| ="), 1800);
    u.Label8 = antenna.Label8;
    u.Label10 = antenna.Label10;
    u.Label47 = antenna.Label47;
    rf::Frame *report = form.frame(QStringLiteral("Frame2"), 9120, 1980, 6000, 3600, QStringLiteral("Κεραια"));
    u.Label6 = form.label(QStringLiteral("Label6"), 60, 240, 5880, 3300, QString(), report);
    u.Label6->setWordWrap(true);
    u.Label6->setFontSize(7.5);
    u.Label6->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QString note;
    // Each note paragraph is followed by a CR LF, the last one included.
    for (const char *line : kNote)
        note += QString::fromUtf8(line) + CrLf();
    u.Label11 = form.label(QStringLiteral("Label11"), 120, 6900, 15000, 2580, note);
    u.Label11->setWordWrap(true);
    u.Label11->QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    u.Label11->setForeColor(QColor(0x80, 0, 0));
}

void Form27::Form_Load()
{
    // These example readings give c ≈ 0.800, R ≈ 48.0 Ω and |X| ≈ 36.0 Ω at 29.3 MHz.
    f = 29.3, E1 = 10, E2 = 4.789, E3 = 5.747;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(E1));
    u.Text3->setText(rf::numText(E2));
    u.Text4->setText(rf::numText(E3));
    // The meter starts out showing the E1 lead and its reading.
    showPoint(0, u.Text2);
}

// Every activation recomputes from whatever the boxes hold at that moment.
void Form27::Form_Activate() { ui_.Command1->click(); }

void Form27::showPoint(std::size_t lead, rf::TextBox *reading)
{
    leads_.show(lead);
    ui_.Label5->setCaption(reading->text());
}

void Form27::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    E1 = rf::val(u.Text2->text());
    E2 = rf::val(u.Text3->text());
    E3 = rf::val(u.Text4->text());
    // The first check that fails ends the click, leaving the previous results in place.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε την συχνοτητα f>0 σε ΜΗΖ ")) ||
        !rf::inputOk(E1 > 0, QStringLiteral(" Δωστε την ταση Ε1>0 ")) ||
        !rf::inputOk(E2 > 0, QStringLiteral(" Δωστε την ταση Ε2>0 ")) ||
        !rf::inputOk(E3 > 0, QStringLiteral(" Δωστε την ταση Ε3>0 ")))
        return;
    // Wavelength in metres for f in MHz: 300/29.3 ≈ 10.24 m.
    lamda = 300 / f;
    // By the law of cosines on the three voltages, c is the cosine of Z's angle. With the example,
    // (100 − 22.934 − 33.028)/(2·4.789·5.747) ≈ 44.04/55.05 ≈ 0.800.
    const double c = (E1 * E1 - E2 * E2 - E3 * E3) / (2 * E2 * E3);
    // Beyond 1 (E1 > E2 + E3) no angle has this cosine either.
    if (!rf::inputOk(c >= 0 && c <= 1, form27::kNoRandX))
        return;
    // Keeping c within [0, 1] keeps 1 − c² non-negative, and a c below 0 would make R negative.
    // With c = 0.8, s = 0.6.
    const double s = std::pow(1 - c * c, 0.5);
    // |Z| is 50 Ω scaled by E3/E2, split into R = |Z|·c and |X| = |Z|·s. Here 5.747/4.789 ≈ 1.2,
    // giving R ≈ 48 Ω and |X| ≈ 36 Ω.
    R = E3 / E2 * c * 50;
    X = E3 / E2 * s * 50;
    const double twoPi = 6.28318530717958;
    // With f in MHz, X/(2πf) comes out in μH: 36/(6.2832·29.3) ≈ 0.196 μH. Likewise 10⁶/(2πf·X) is
    // in pF, here about 151 pF.
    L = X / (f * twoPi);
    // A purely resistive antenna (|X| = 0) needs no capacitor: C has no value.
    const bool noCapacitor = X == 0;
    C = noCapacitor ? 0 : 1e6 / (f * twoPi * X);
    // swr50 may return no value. An empty result, or a value of 0 or less, stops the click before
    // any result label is written, so this click's R and |X| are not shown either.
    const auto swr = voltmeter_impedance::swr50(R, X);
    if (!rf::inputOk(swr && *swr > 0,
                     QStringLiteral(" Με τις μετρησεις που παρθηκαν αδυνατουμε να υπολογισουμε τα στασιμα SWR")))
        return;
    SWR = *swr;

    u.Label8->setCaption(rf::fmt(R, QStringLiteral("####0.0 Ω")));
    u.Label10->setCaption(rf::fmt(X, QStringLiteral("####0.0 Ω")));
    u.Label47->setCaption(rf::fmt(SWR, QStringLiteral("###0.00 /1 ")));
    // The report lines; the empty strings become blank lines between entries.
    const QString lines[] = {
        QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz."),
        QStringLiteral("   Μηκος κύματος       λ = ") + rf::fmt(lamda, QStringLiteral("######0.## m")),
        QString(),
        QStringLiteral("   Πραγματικο μερος της αντιστασης εισοδου R = ") + rf::fmt(R, QStringLiteral("####0.## Ω")),
        QString(),
        QStringLiteral("   Πραγματικο μερος της αντιστασης εισοδου |Χ| = ") + rf::fmt(X, QStringLiteral("####0.## Ω")),
        QString(),
        QStringLiteral("  Πηνιο που πρεπει να συνδεθει εν σειρα για να μηδενισtει το αεργο μερος της αντιστασης "
                       "εισοδου L = ") +
            rf::fmt(L, QStringLiteral("####0.## μΗ αν το προσημο ειναι -")),
        QString(),
        QStringLiteral("  Πυκνωτης που πρεπει να συνδεθει εν σειρα για να μηδενισtει το αεργο μερος της αντιστασης "
                       "εισοδου C = ") +
            (noCapacitor ? QStringLiteral("—") : rf::fmt(C, QStringLiteral("####0.## pF αν το προσημο ειναι +"))),
        QString(),
        QStringLiteral("   Στασιμα σε γραμμη 50Ω SWR = ") + rf::fmt(SWR, QStringLiteral("####0.## /1"))};
    QString text;
    for (std::size_t i = 0; i < std::size(lines); ++i)
        text += (i ? CrLf() : QString()) + lines[i];
    u.Label6->setCaption(text);
}

void Form27::Command2_Click()
{
    Ui &u = ui_;
    // Empties the four inputs, the three antenna results and the report; the note and the meter
    // label are not set here.
    for (rf::TextBox *t : {u.Text1, u.Text2, u.Text3, u.Text4})
        t->setText(QString());
    for (rf::Label *l : {u.Label8, u.Label10, u.Label47, u.Label6})
        l->setCaption(QString());
}

RF_REGISTER_PAGE(Form27);
