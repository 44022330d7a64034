/*
 * Sizes a G5RV flat-top fed by open line for one design frequency and lists the bands it works on.
 * `build` lays out the input frame, the line-type frame with its four velocity factors, a drawing
 * from the `openline` helpers, two notes, and the buttons. Command3 opens Form493, Command4 opens
 * Form23, and clicking the balun parts opens the choke page. `Form_Load` sets f = 14.15 and vf =
 * 0.943 and selects the matching line-type option. `Command1_Click` checks both values, looks f up
 * in `kBands`, and from 150/f derives the flat-top, its halves, the line and λ. `Command2_Click`
 * empties those results.
 */
#include "pages/multiband_dipoles/Form3104.h"

#include "app/input_check.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/dipoles/dipole_sketch.h"
#include "platform/numbers.h"

namespace form3104 {

using rf::px;

// The bands a G5RV cut for f works on: the first row holding f, both ends
// included.
struct BandRow {
    // The range is closed at both ends and in MHz. Frequencies between rows, such as 5 or 12 MHz,
    // match no row.
    double from, to;
    const char *bands;
};
const BandRow kBands[] = {
    {1.8, 2, " δουλευει στα : 160/80/40/30/20/17/15/12/10 μετρα"},
    {3.5, 3.8, " δουλευει στα : 160/80/40/30/20/17/15/12/10 μετρα"},
    {7, 7.2, " δουλευει στα : 160/80/40/30/20/17/15/12/10 μετρα"},
    {10, 10.15, " δουλευει στα : 80/40/30/20/17/15/12/10 μετρα"},
    {14, 14.4, " δουλευει στα : 80/40/30/20/17/15/12/10 μετρα"},
    {18, 18.2, " δουλευει στα : 40/30/20/17/15/12/10 μετρα"},
    {21, 21.45, " δουλευει στα : 40/30/17/15/12/10 μετρα"},
    {24.8, 25, " δουλευει στα : 40/30/17/15/12/10 μετρα"},
    {28, 29.7, " δουλευει στα : 30/17/15/12/10 μετρα"},
};

// This is a linear search in table order, so if rows ever overlapped the first one would win. For
// example, 14.15 returns the 14–14.4 row, and 14.5 returns nullptr.
const BandRow *bandsAt(double f)
{
    for (const BandRow &r : kBands)
        if (f >= r.from && f <= r.to)
            return &r;
    return nullptr;
}

// The line note: its lines in order, λ/2 shown by Label14 in the gap after
// "λ/2=" on line kHalfWaveLine.
const char *const kLineNote =
    "Για γραμμη προσαρμογης προτιμηστε\n"
    "ανοιχτη γραμμη τυπου σκαλας, γιατι\n"
    "εχει τις μικροτερες απωλειες. Η γραμμη\n"
    "εργαζεται παντα με στασιμα κυματα,\n"
    "γι' αυτο η ακριβης αντισταση της δεν\n"
    "εχει σημασια· μετραει μονο ο συντελε-\n"
    "στης βραχυνσης της: φυσικο μηκος =\n"
    "λ/2 x συντελεστη βραχυνσης. Χωρις\n"
    "μετρημενο συντελεστη ξεκινηστε με\n"
    "λ/2=                                    και\n"
    "κοβετε μικρα κομματια ελεγχοντας τα\n"
    "στασιμα στη συχνοτητα σχεδιασμου,\n"
    "ωσπου να γινουν τα ελαχιστα.\n"
    "Σκαλα χαμηλων απωλειων φτιαχνεται\n"
    "απο γυμνους χαλκινους αγωγους με\n"
    "καλους μονωτικους αποστατες.";
// Counting from zero, this is the line starting "λ/2=". If lines are added or removed above it,
// this number must change or Label14 will land on the wrong line.
constexpr int kHalfWaveLine = 9;
constexpr double kNoteLine = 13;   // pixels between lines of the note

const char *const kBalunNote =
    "Προσοχη: αποφυγετε τα BalUn με πυρηνα φεριτη ή σιδηροσκονης. Απο την πλευρα της ανοιχτης "
    "γραμμης το BalUn βλεπει σε καποιες συχνοτητες φορτιο εντονα επαγωγικο, και με μεγαλη ισχυ ο "
    "πυρηνας του υπερθερμαινεται. BalUn με πυρηνα αποφευγονται οταν τα στασιμα ξεπερνουν το 2:1 "
    "και το φορτιο δεν ειναι καθαρα ωμικο. Προτιμηστε το HF Coaxial Choke, BalUn ρευματος απο "
    "ομοαξονικο καλωδιο τυλιγμενο σε πηνιο.";

} // namespace form3104

void Form3104::build(rf::Form &form)
{
    using namespace form3104;
    dipoles::pageWindow(*this, form, QStringLiteral("1.1.9   Πολυζωνικη κεραια του  G5RV  "));
    dipoles::balunMenu(*this, form, [this] { mnuCurrentBalUnItem_Click(); });
    Ui &u = ui_;
    dipoles::Sketch s(form);
    auto result = [&](const char *name, double l, double t, double w, QWidget *in = nullptr) {
        return openline::valueLabel(form, name, l, t, w, 18, in);
    };

    // Inputs and buttons first: the tab order starts Text1, Text2, Command1, Command2.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(336), px(150), px(200), px(52),
                          QStringLiteral("Συχνοτητα Υπολογισμου MHZ"));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(22), px(110), px(22), QString(), u.Frame1);
    u.Text1->setToolTip(QStringLiteral("Δωστε την συχνοτητα υπολογισμου η οποια αντιστοιχει σε 3 λ/2 λειτουργια "));
    u.lineTypes = openline::lineTypeFrame(form, px(780), px(144), px(230), px(250), QStringLiteral("Label17"));
    // The returned struct carries the two standard buttons, which are wired to this page's
    // handlers at the end of build.
    const openline::ResultButtons buttons = openline::resultButtons(form, 336, 208, 112, 30, 6);
    u.Command1 = buttons.Command1;
    u.Command2 = buttons.Command2;
    // The list order matters: index 2 is 0.943, which is the option Form_Load selects to agree
    // with its default vf.
    openline::lineTypeOptions(form, u.lineTypes, {0.82, 0.9, 0.943, 0.977}, vf, u.Command1);
    u.Command3 = form.button(QStringLiteral("Command3"), px(8), px(150), px(120), px(30),
                             QStringLiteral("Υπολογισμός"), u.lineTypes.types);
    u.Command3->setBackColor(openline::kYellow);
    u.Command3->setToolTip(QStringLiteral("Πατειστε εδώ για να υπολογίσετε την ανοιχτή γραμμή"));
    u.Command4 = form.button(QStringLiteral("Command4"), px(336), px(372), px(270), px(30),
                             QStringLiteral("Βελτιστοποιημενη κεραια ZS6BKW"));

    // Results beside their frames.
    u.Frame6 = form.frame(QStringLiteral("Frame6"), px(336), px(244), px(200), px(50),
                          QStringLiteral("Μηκος κυματος λ(m)="));
    u.Label11 = result("Label11", 10, 22, 110, u.Frame6);
    u.Frame7 = form.frame(QStringLiteral("Frame7"), px(336), px(300), px(292), px(64),
                          QStringLiteral("Ζωνες λειτουργιας σε μετρα λ (m)"));
    u.Label8 = form.label(QStringLiteral("Label8"), px(8), px(20), px(276), px(38), QString(), u.Frame7);
    u.Label8->setWordWrap(true);
    u.Label8->setBackColor(QColor(0xFF, 0x80, 0xFF));

    // The drawing with its values.
    u.radiation = openline::radiationPictures(form, px(6), px(6), QStringLiteral("Label9"), 1, 18);
    u.drawing = openline::flatTopDrawing(
        form, s, {"d=2.5 mm2", "Balun Ρευματος", "Label15", " HF Coaxial Choke "}, 3);
    u.Label1 = u.drawing.Label1;
    u.Label2 = u.drawing.Label2;
    u.Label3 = u.drawing.Label3;
    u.Label4 = result("Label4", openline::flat_top::kCentre + 36, 232, 70);
    u.Label4->setBackColor(QColor(0, 0xFF, 0));
    u.Label16 = result("Label16", 520, openline::flat_top::kBalunTop + 32, 86);
    u.Label10 = form.label(QStringLiteral("Label10"), px(openline::flat_top::kCentre - 168),
                           px(openline::flat_top::kBalunTop + 76), px(160), px(17),
                           QStringLiteral("Cοax Τυχαιου μηκους"));
    u.Label10->setAlignment(rf::Label::RightJustify);
    // These two widgets get the hand cursor because their Click handlers, set below, open the
    // choke page.
    for (QWidget *w : std::initializer_list<QWidget *>{u.drawing.Frame4, u.drawing.balunLabel})
        w->setCursor(Qt::PointingHandCursor);

    // Pointer from the line types to the line.
    s.line(px(780), px(300), px(openline::flat_top::kCentre + 10), px(330));
    s.head(px(openline::flat_top::kCentre + 10), px(330), -1, 0.45, Qt::black);

    // The two notes.
    u.Label12 = form.label(QStringLiteral("Label12"), px(6), px(436), px(310), px(230), QString::fromUtf8(kBalunNote));
    u.Label12->setWordWrap(true);
    u.Label12->setBorder(true);
    u.Label13 = form.label(QStringLiteral("Label13"), px(780), px(402), px(230), px(264),
                           QString::fromUtf8(kLineNote));
    u.Label13->setBackColor(openline::kWhite);
    u.Label13->setForeColor(QColor(0xFF, 0, 0));
    u.Label13->setBorder(true);
    // Label14 lands in the blank after "λ/2=". Its y is the note's top plus 3, plus 9 lines of 13
    // px: 402 + 3 + 117 = 522.
    u.Label14 = result("Label14", 780 + 30, 402 + 3 + kHalfWaveLine * kNoteLine, 80);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [] { rf::openPage(QStringLiteral("Form493")); };
    u.Command4->Click = [] { rf::openPage(QStringLiteral("Form23")); };
    u.drawing.Frame4->Click = [this] { mnuCurrentBalUnItem_Click(); };
    u.drawing.balunLabel->Click = [this] { mnuCurrentBalUnItem_Click(); };
}

void Form3104::Form_Load()
{
    Ui &u = ui_;
    f = 14.15;
    vf = 0.943;
    // Option index 2 is the 0.943 line type, matching vf set just above.
    u.lineTypes.options[2]->setValue(true);
    u.Text1->setText(rf::numText(f));
    u.lineTypes.Text2->setText(rf::numText(vf));
}

void Form3104::Command1_Click()
{
    using namespace form3104;
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    // vf comes from the line-type frame's own box, which the options fill, not from a box on this
    // page.
    vf = rf::val(u.lineTypes.Text2->text());
    // vf must lie in (0, 1]. As with f, the first failing check returns before any result changes.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(vf > 0 && vf <= 1, QStringLiteral(" Δωστε τον συντελεστη βραχυνσης του καλωδιου (πχ 0.66) ")))
        return;
    lambda = 300 / f;
    // Out of the amateur bands: a warning, the lengths are still given.
    const BandRow *bands = bandsAt(f);
    // When f is in no row, Label8 is left untouched and may still show the bands of an earlier
    // frequency. bands is dereferenced only on the true branch, so nullptr is never read.
    if (rf::inputOk(bands != nullptr, QStringLiteral(" Η συχνοτητα σχεδιασμου που δωσατε δεν ανοικει σε "
                                                     "ερασιτεχνικη περιοχη ,Παρακαλω αλλαξτε την ")))
        u.Label8->setCaption(QString::fromUtf8(bands->bands));
    // 150/f is λ/2 in metres, since λ = 300/f. For f = 14.15 it is 10.60, giving a flat-top of
    // 10.60 × 2.93112 ≈ 31.07 m, with halves of 15.54 m.
    flatTop = 150 / f * 2.93112;
    // The physical line is λ/2 times the velocity factor. For f = 14.15 and vf = 0.943 this gives
    // 10.60 × 0.943 ≈ 10.00 m.
    line = 150 / f * vf;
    const QString m = QStringLiteral("####0.00 m");
    u.Label1->setCaption(rf::fmt(flatTop, m));
    u.Label2->setCaption(rf::fmt(flatTop / 2, m));
    u.Label3->setCaption(rf::fmt(flatTop / 2, m));
    u.Label4->setCaption(rf::fmt(line, m));
    u.Label11->setCaption(rf::fmt(lambda, m));
    // Label14 always shows the free-space λ/2, with no velocity factor, because it is the starting
    // length named in the note.
    u.Label14->setCaption(rf::fmt(lambda / 2, m));
    u.Label16->setCaption(rf::fmt(f, QStringLiteral("##0.00MHZ")));
}

// Empties the lengths and the frequency; the bands and the boxes stay.
void Form3104::Command2_Click()
{
    Ui &u = ui_;
    // Label8 (bands) is left alone, and so are the boxes and the line-type choice.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label11, u.Label14, u.Label16})
        l->setCaption(QString());
}

// The choke for 3.5 MHz on a 15 cm pipe, whatever the design frequency.
void Form3104::mnuCurrentBalUnItem_Click()
{
    // The choke is sized for 3.5 MHz, not for f, so it does not change with the design frequency.
    dipoles::balunOnPipe(3.5);
}

RF_REGISTER_PAGE(Form3104);
