/*
 * Builds and runs the hentenna page. build draws, once and from fixed coordinates, the λ/6 by λ/2
 * frame with its adjustable bar, the feed cable, the corner letters and four dimension arrows,
 * with an empty label beside each arrow. Command1_Click reads f, stops if the shared frequency
 * check refuses it, and fills those labels and the λ label from λ = 300/f. Command2_Click empties
 * them. The menus hand the last read f to the balun page and open the theory page Form3301b.
 */
#include "pages/hentennas_quads/Form3301.h"

#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/hentennas_quads/hentenna_quad_page.h"
#include "platform/numbers.h"

namespace form3301 {
// The frame drawn λ/6 by λ/2, the bar at λ/10 above the lower side.
constexpr double kLeft = 6000, kRight = 8400, kTop = 720, kBottom = 7920;
// The frame is 7200 high for λ/2, so a fifth of it is λ/10: kBar = 7920 − 1440 = 6480. The feed
// sits midway at 7200, and the 2400 width keeps the 1:3 ratio of λ/6 to λ/2.
constexpr double kBar = kBottom - (kBottom - kTop) / 5, kFeed = (kLeft + kRight) / 2;
const QColor kDimension(0x00, 0x00, 0xC0);

// A bold, transparent, centred label for letters and values on the drawing; the default width of
// 300 fits one letter, and the values get wider labels.
rf::Label *mark(rf::Form &form, const char *name, double l, double t, const char *text, double w = 300)
{
    rf::Label *m = form.label(QString::fromUtf8(name), l, t, w, 285, QString::fromUtf8(text));
    m->setFontBold(true);
    m->setTransparent(true);
    m->setAlignment(rf::Label::Center);
    return m;
}

// A word-wrapped label for the blocks of explanatory text.
rf::Label *note(rf::Form &form, const char *name, double l, double t, double w, double h, const char *text)
{
    rf::Label *n = form.label(QString::fromUtf8(name), l, t, w, h, QString::fromUtf8(text));
    n->setWordWrap(true);
    return n;
}
} // namespace form3301

void Form3301::build(rf::Form &form)
{
    using namespace form3301;
    hentenna_quad::pageWindow(*this, form,
                              QStringLiteral("1.3.1    (HENTENNA)  Η Θαυμαστη κεραια των Ιαπωνων ερασιτεχνων.   "
                                             "Απολαβης 5dbi (=3dbd)"),
                              15240, 9600);
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };
    addHelpMenu();
    form.findMenuItem(QStringLiteral("mnuTheoryItem"))->Click = [this] { mnuTheoryItem_Click(); };

    Ui &u = ui_;
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 3600, 1380,
                          QStringLiteral("Συχνοτητα λειτουργιας f (ΜΗΖ)"));
    u.Frame1->setFontBold(true);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 120, 300, 1800, 345, QStringLiteral("Text1"), u.Frame1);
    u.Label10 = form.label(QStringLiteral("Label10"), 120, 870, 420, 285, QStringLiteral("λ="), u.Frame1);
    u.Label10->setFontBold(true);
    u.Label11 = form.label(QStringLiteral("Label11"), 540, 840, 2400, 345, QString(), u.Frame1);
    u.Label11->setBorder(true);
    u.Label11->setFontBold(true);
    const hentenna_quad::Buttons b = hentenna_quad::buttons(form, 120, 1620, 1680, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"),
                                                            QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;

    // ---- the frame, its bar, the feed and the four dimensions -------------------
    rf::LineDrawing s(form);
    s.polyline({{kLeft, kTop}, {kRight, kTop}, {kRight, kBottom}, {kLeft, kBottom}, {kLeft, kTop}}, Qt::black, 3);
    // The bar is drawn in two pieces with a 120 gap at the feed. The two cable lines start 60
    // either side of kFeed and run 900 below the frame.
    s.line(kLeft, kBar, kFeed - 60, kBar, Qt::black, 3);
    s.line(kFeed + 60, kBar, kRight, kBar, Qt::black, 3);
    s.line(kFeed - 60, kBar, kFeed - 60, kBottom + 900, QColor(0x60, 0x60, 0x60), 2);   // the cable
    s.line(kFeed + 60, kBar, kFeed + 60, kBottom + 900, QColor(0x60, 0x60, 0x60), 2);
    // The upper corners are Δ and Γ, the lower Ζ and Ε, and the bar ends Α and Β, matching the
    // loop names ΑΒΓΔ and ΑΒΕΖ used in the notes.
    u.Label19 = mark(form, "Label19", kLeft - 360, kTop - 330, "Δ");
    u.Label18 = mark(form, "Label18", kRight + 60, kTop - 330, "Γ");
    u.Label21 = mark(form, "Label21", kLeft - 360, kBottom + 30, "Ζ");
    u.Label20 = mark(form, "Label20", kRight + 60, kBottom + 30, "Ε");
    u.Label12 = mark(form, "Label12", kLeft - 360, kBar - 300, "Α");
    u.Label13 = mark(form, "Label13", kRight + 60, kBar - 300, "Β");
    u.Label1 = mark(form, "Label1", kFeed + 120, kBar + 60, "50Ω", 600);
    u.Label1->setForeColor(QColor(0xC0, 0x00, 0x00));

    // λ/2 along the left side.
    s.line(kLeft - 1000, kTop, kLeft - 120, kTop, kDimension);
    s.line(kLeft - 1000, kBottom, kLeft - 120, kBottom, kDimension);
    s.dimension(kLeft - 840, kTop, kLeft - 840, kBottom);
    u.Label14 = mark(form, "Label14", kLeft - 2280, 3960, "λ/2=", 1380);
    // Label4 stays empty until the results button writes λ/2 into it.
    u.Label4 = mark(form, "Label4", kLeft - 2280, 4260, "", 1380);
    // λ/6 across the bottom, the value to the right of it.
    s.line(kLeft, kBottom + 120, kLeft, kBottom + 600, kDimension);
    s.line(kRight, kBottom + 120, kRight, kBottom + 600, kDimension);
    s.dimension(kLeft, kBottom + 480, kRight, kBottom + 480);
    u.Label16 = mark(form, "Label16", kRight + 240, kBottom + 345, "λ/6=", 540);
    u.Label3 = mark(form, "Label3", kRight + 780, kBottom + 345, "", 1380);
    u.Label3->setAlignment(rf::Label::LeftJustify);
    // S from the bar down to ΖΕ.
    s.line(kRight + 120, kBar, kRight + 600, kBar, kDimension);
    s.line(kRight + 120, kBottom, kRight + 600, kBottom, kDimension);
    s.dimension(kRight + 480, kBar, kRight + 480, kBottom);
    u.Label15 = mark(form, "Label15", kRight + 600, (kBar + kBottom) / 2 - 140, "S=", 360);
    u.Label5 = mark(form, "Label5", kRight + 960, (kBar + kBottom) / 2 - 140, "", 1380);
    u.Label5->setAlignment(rf::Label::LeftJustify);
    // λ/12 from the left side to the feed point, just above the bar.
    s.line(kFeed, kBar - 420, kFeed, kBar - 120, kDimension);
    // This arrow spans from the left side to the feed, half the λ/6 width, and Label6 above it
    // receives λ/12.
    s.dimension(kLeft, kBar - 300, kFeed, kBar - 300);
    u.Label6 = mark(form, "Label6", kLeft - 300, kBar - 630, "", 2400);

    // ---- the frame turned by 90° for vertical polarisation ---------------------
    u.Label9 = mark(form, "Label9", 10560, 180, "κατακορυφη πολωση", 4440);
    u.Image1 = form.image(QStringLiteral("Image1"), 11040, 540, 3600, 1200, QStringLiteral("Form3301_Image1.svg"));

    // ---- notes ------------------------------------------------------------------------
    u.Label17 = note(form, "Label17", 120, 2340, 3600, 4320,
                     "Λιγα λογια για την κεραια:.\n"
                     "- Η περιμετρος ΖΕΓΔ ειναι 1 1/3 λ.\n"
                     "- Ο πανω βροχος ΑΒΓΔ εργαζεται σαν βροχοκεραια μηκους λ.\n"
                     "- Ο κατω βροχος ΑΒΕΖ εργαζεται σαν βροχος προσαρμογης της αντιστασης.\n"
                     "- Βροχος λ/2 x λ/6 (εμβαδον λ²/12) εχει μεγαλυτερη απολαβη και μικροτερη αντισταση "
                     "απο τετραγωνο βροχο λ/4 x λ/4 (εμβαδον λ²/16).\n"
                     "- Η αντισταση εισοδου ειναι 50Ω.");
    u.Label7 = note(form, "Label7", 120, 6840, 3600, 660,
                    "Μπορει να χρησιμοποιηθει οποιοσδηποτε διαθεσιμος αγωγος, πχ 2.5 mm².");
    u.Label8 = note(form, "Label8", 10560, 2040, 4560, 1320,
                    "Στη θεση που σχεδιαζεται η πολωση ειναι οριζοντια. Με στροφη της κεραιας κατα 90 μοιρες, "
                    "ωστε οι μικρες πλευρες να γινουν καθετες στο εδαφος, η πολωση γινεται κατακορυφη.");
    u.Label2 = note(form, "Label2", 10560, 3600, 4560, 2400,
                    "Μετακινωντας την ρυθμιστικη ραβδο ΑΒ προς τα πανω ή προς τα κατω συντονιζουμε για "
                    "ελαχιστα στασιμα: προς τα πανω για υψηλοτερη συχνοτητα, προς τα κατω για χαμηλοτερη.\n"
                    "Το υψος προσαρμογης S βρισκεται καπου αναμεσα σε λ/10 και λ/6 (προτεινεται λ/7.874).");

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form3301::Form_Load()
{
    // The page opens at 50.1 MHz without computing, so the labels stay empty, but the balun menu
    // already has a frequency.
    f = 50.1;
    ui_.Text1->setText(rf::numText(f));
}

void Form3301::Command1_Click()
{
    Ui &u = ui_;
    // f is stored before the check, so the balun menu hands on whatever was last typed, even a
    // refused value.
    f = rf::val(u.Text1->text());
    if (!hentenna_quad::frequencyOk(f))
        return;
    // At 50.1 MHz, λ ≈ 5.988 m, λ/6 ≈ 0.998 m, λ/2 ≈ 2.994 m, S ≈ 0.599 m and λ/12 ≈ 0.499 m.
    Lamda = 300 / f;
    const QString m = QStringLiteral("####0.000 m");
    u.Label3->setCaption(rf::fmt(Lamda / 6, m));
    u.Label4->setCaption(rf::fmt(Lamda / 2, m));
    u.Label5->setCaption(rf::fmt(0.1 * Lamda, m));
    u.Label6->setCaption(rf::fmt(Lamda / 6 / 2, QStringLiteral("####0.000 m=λ/12")));
    u.Label11->setCaption(rf::fmt(Lamda, m));
}

void Form3301::Command2_Click()
{
    // Only the computed values are cleared. The letters and notes keep their fixed text, and f
    // stays as last read.
    for (rf::Label *l : {ui_.Label3, ui_.Label4, ui_.Label5, ui_.Label6, ui_.Label11})
        l->setCaption(QString());
}

// Passes the last read f and the former size as the text "15".
void Form3301::mnuCurrentBalUnItem_Click() { Form6005::handIn(f, QStringLiteral("15")); }

// Opens the theory page by its registered name.
void Form3301::mnuTheoryItem_Click() { rf::openPage(QStringLiteral("Form3301b")); }

RF_REGISTER_PAGE(Form3301);
