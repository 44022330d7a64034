// Writes resources/chokBalUn.pdf: a two-page note in Greek on choke (current)
// baluns, with line drawings, which the baluns chapter opens beside the
// program. The note is ours; rebuild it after editing the text:
//
//   g++ -std=c++20 -fPIC tools/make_chokbalun_pdf.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_chokbalun_pdf
//   QT_QPA_PLATFORM=offscreen /tmp/make_chokbalun_pdf resources/chokBalUn.pdf
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

// Page geometry in device pixels at 96 dpi: A4 is 794 × 1123.
constexpr int kDpi = 96;
// The margin on every side, in those pixels. The text and the row of drawings both start this far
// from the left edge, and page one's text starts this far from the top.
constexpr int kMargin = 64;
// 210 × 297 mm at 96 dpi is about 793.7 × 1122.5, rounded. These figures match the page only
// because main sets the writer's resolution to kDpi and its margins to zero.
constexpr int kPageWidth = 794, kPageHeight = 1123;
// 794 − 2 · 64 = 666 pixels. Both pages' text wraps at this width, and the three drawing boxes
// split it into 222 each.
constexpr int kTextWidth = kPageWidth - 2 * kMargin;

// Becomes each document's default style sheet before its HTML is set. The point sizes are
// converted to pixels at the paint device's resolution.
const char *const kStyle = R"(
  body { font-family: 'DejaVu Sans'; font-size: 10pt; }
  h1 { font-size: 16pt; margin-bottom: 2px; }
  h2 { font-size: 12pt; margin-top: 12px; margin-bottom: 4px; }
  p { margin-top: 3px; margin-bottom: 3px; }
  td, th { padding: 3px 8px; }
  th { background-color: #e8e8e8; }
)";

// Page one holds text only, laid out from the top margin. drawText never starts a new page, so
// anything laid out past the page's bottom edge stays off the page.
const char *const kPage1 = R"(
<h1>Στραγγαλιστικά πηνία (Choke BalUn, BalUn ρεύματος)</h1>
<p><i>Σύντομος οδηγός κατασκευής για ραδιοερασιτέχνες</i></p>

<h2>1. Τι κάνει ένα BalUn ρεύματος</h2>
<p>Όταν ένα συμμετρικό φορτίο, όπως το δίπολο, τροφοδοτείται με ομοαξονικό καλώδιο,
το ρεύμα του εσωτερικού αγωγού δεν βρίσκει ίσο και αντίθετο ρεύμα μόνο στην εσωτερική
επιφάνεια του μπλεντάζ. Ένα μέρος του ρέει προς τα πίσω στην <b>εξωτερική επιφάνεια</b>
του μπλεντάζ: είναι το ρεύμα κοινού τρόπου (common mode).</p>
<p>Το ρεύμα αυτό κάνει την κάθοδο μέρος της κεραίας: παραμορφώνει το διάγραμμα
ακτινοβολίας, αλλάζει τα στάσιμα με το μήκος της καθόδου, φέρνει RF στον σταθμό
(«ζεσταίνει» το μικρόφωνο), προκαλεί παρεμβολές σε τηλεοράσεις και ηχεία και μαζεύει
θόρυβο από το σπίτι κατά τη λήψη.</p>
<p>Το στραγγαλιστικό πηνίο είναι μια μεγάλη σύνθετη αντίσταση (συνήθως πάνω από
500&nbsp;Ω, καλύτερα 1000&nbsp;Ω και περισσότερο) <b>μόνο για το ρεύμα κοινού τρόπου</b>.
Το χρήσιμο σήμα, που κυκλοφορεί μέσα στο καλώδιο, δεν το «βλέπει»: το BalUn ρεύματος
δεν μετασχηματίζει αντίσταση, είναι λόγου 1:1. Τοποθετείται στο σημείο τροφοδοσίας της
κεραίας· ένα δεύτερο στην είσοδο του σταθμού βοηθά όταν η κάθοδος είναι μακριά.</p>

<h2>2. Ομοαξονικό τυλιγμένο σε τύμπανο (πηνίο αέρος)</h2>
<p>Το απλούστερο στραγγαλιστικό: τυλίγουμε την ίδια την κάθοδο σε <b>μία στρώση</b>,
σπείρα δίπλα σε σπείρα, πάνω σε πλαστικό σωλήνα (PVC) ή μπουκάλι, και τη στερεώνουμε
με ταινίες. Οι σπείρες δεν πρέπει να μαζεύονται σε κουβάρι: η χωρητικότητα ανάμεσά τους
χαμηλώνει τη συχνότητα αυτοσυντονισμού και το πηνίο χάνει την αξία του στις
ψηλές ζώνες.</p>
<p>Αρχικές τιμές για μία ζώνη (RG-58 ή RG-213· η διάμετρος του τυμπάνου είναι περίπου
μήκος / (π · σπείρες)):</p>
<table border="1" cellspacing="0">
<tr><th>Ζώνη</th><th>Συχνότητα</th><th>Μήκος καλωδίου</th><th>Σπείρες</th><th>Διάμετρος τυμπάνου</th></tr>
<tr><td>80 m</td><td>3,5 MHz</td><td>6,5 m</td><td>8</td><td>περίπου 26 cm</td></tr>
<tr><td>40 m</td><td>7 MHz</td><td>4,5 m</td><td>6</td><td>περίπου 24 cm</td></tr>
<tr><td>30 m</td><td>10 MHz</td><td>3,5 m</td><td>10</td><td>περίπου 11 cm</td></tr>
<tr><td>20 m</td><td>14 MHz</td><td>2,5 m</td><td>8</td><td>περίπου 10 cm</td></tr>
<tr><td>15 m</td><td>21 MHz</td><td>2 m</td><td>8</td><td>περίπου 8 cm</td></tr>
<tr><td>10 m</td><td>28 MHz</td><td>1,5 m</td><td>7</td><td>περίπου 7 cm</td></tr>
<tr><td>20 m έως 10 m</td><td>14–30 MHz</td><td>2,5 m</td><td>7</td><td>περίπου 11 cm</td></tr>
</table>
<p>Ένα πηνίο αέρος είναι καλό σε μία ή δύο γειτονικές ζώνες· πιο μακριά από τον
συντονισμό του η σύνθετη αντίστασή του πέφτει γρήγορα. Για πολλές ζώνες
προτιμήστε φερρίτες.</p>
)";

// Page two's text starts under the drawings at y = 280. That leaves 1123 − 64 − 280 = 779 pixels
// before the bottom margin.
const char *const kPage2 = R"(
<h2>3. Ομοαξονικό με φερρίτες</h2>
<p><b>Χάντρες (beads) πάνω στο καλώδιο.</b> Περνάμε στο καλώδιο, κοντά στο σημείο
τροφοδοσίας, 10 έως 20 χάντρες φερρίτη υλικού κατάλληλου για τα HF (π.χ. τύπου 31 ή 43)
και τις συγκρατούμε με θερμοσυστελλόμενο σωλήνα. Κάθε χάντρα δίνει μερικές δεκάδες
έως εκατό περίπου ohm· οι αντιστάσεις τους προστίθενται. Σε χοντρά καλώδια (RG-213)
χρειάζονται χάντρες με μεγάλη τρύπα.</p>
<p><b>Καλώδιο τυλιγμένο σε δακτύλιο φερρίτη.</b> Με λεπτό καλώδιο (RG-58, RG-316)
περνάμε 8 έως 12 σπείρες μέσα από μεγάλο δακτύλιο φερρίτη (εξωτερική διάμετρος
περίπου 60 mm, υλικό 31 για 1,8–30 MHz ή 43 για 7–50 MHz). Τυλίγουμε τις μισές σπείρες
στη μία πλευρά του δακτυλίου και τις άλλες μισές στην απέναντι (διασταύρωση), ώστε
η είσοδος και η έξοδος να απέχουν και η χωρητικότητα να μείνει μικρή.</p>

<h2>4. Πόσες σπείρες και πώς ελέγχουμε</h2>
<p>Η επαγωγική αντίδραση είναι X<sub>L</sub> = 2π · f · L. Για 500 Ω χρειάζονται
περίπου 23 μH στα 3,5 MHz, 11 μH στα 7 MHz, 6 μH στα 14 MHz και 3 μH στα 28 MHz·
το πηνίο όμως πρέπει να μην έχει φτάσει τον αυτοσυντονισμό του κάτω από τη ζώνη.
Οι τιμές του πίνακα είναι αφετηρία: ελέγξτε το έτοιμο πηνίο με γεννήτρια και
ανιχνευτή ή με αναλυτή κεραιών, μετρώντας ανάμεσα στα δύο άκρα του μπλεντάζ.
Ο αυτοσυντονισμός (μέγιστη σύνθετη αντίσταση) πρέπει να πέφτει μέσα στη ζώνη
ή λίγο πάνω από αυτή.</p>
<p>Στην πράξη: αν μετά την τοποθέτηση τα στάσιμα δεν αλλάζουν όταν πιάνετε
την κάθοδο με το χέρι ή αλλάζετε το μήκος της, και το RF στον σταθμό εξαφανίστηκε,
το στραγγαλιστικό κάνει τη δουλειά του.</p>
)";

// Lays an HTML fragment out to kTextWidth and paints it at the left margin, with its top at `top`.
// The save/restore pair keeps the translation from moving anything drawn afterwards.
void drawText(QPainter &p, const QString &html, int top)
{
    QTextDocument doc;
    // Measures fonts against the PDF writer rather than the screen, so the laid-out lines match
    // what is painted at 96 dpi.
    doc.documentLayout()->setPaintDevice(p.device());
    doc.setDefaultStyleSheet(QString::fromUtf8(kStyle));
    // The body wrapper lets kStyle's body rule (font and size) apply to the fragment.
    doc.setHtml(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    doc.setTextWidth(kTextWidth);
    p.save();
    p.translate(kMargin, top);
    doc.drawContents(&p);
    p.restore();
}

// Draws text centred across r, wrapped to its width, from its top. The 8 pt font stays set on the
// painter after it returns.
void caption(QPainter &p, const QRectF &r, const QString &text)
{
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

// A dipole fed by coax, the choke at the feed point.
void drawDipole(QPainter &p, QRectF box)
{
    // All coordinates are relative to the box. The wire lies 30 px below its top, with a 12 px gap
    // at the centre for the feed point.
    const double cx = box.center().x(), y = box.top() + 30;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(box.left() + 10, y), QPointF(cx - 6, y));
    p.drawLine(QPointF(cx + 6, y), QPointF(box.right() - 10, y));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(box.left() + 10, y), 3, 3);
    p.drawEllipse(QPointF(box.right() - 10, y), 3, 3);
    // Feed line with the choke (a few turns) just below the feed point.
    p.setPen(QPen(Qt::darkGray, 3));
    // The coax drops 30 px from the feed point to where the choke begins.
    p.drawLine(QPointF(cx, y), QPointF(cx, y + 30));
    p.setPen(QPen(Qt::black, 1.5));
    // Five turns drawn as 12 px high ellipses 9 px apart, so they overlap. They span y + 30 to y +
    // 30 + 4 · 9 + 12 = y + 78, which is why the coax resumes at y + 80.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QRectF(cx - 16, y + 30 + i * 9, 32, 12));
    p.setPen(QPen(Qt::darkGray, 3));
    // The coax stops 40 px above the box's bottom, clear of the 34 px caption band.
    p.drawLine(QPointF(cx, y + 80), QPointF(cx, box.bottom() - 40));
    // Common-mode current stopped at the choke.
    p.setPen(QPen(Qt::red, 1.5, Qt::DashLine));
    // A dashed arrow 24 px right of the coax rises to y + 90, just under the choke. With a 200 px
    // box it runs from top + 150 to top + 120. The two 5 px strokes at y + 90 make its head point
    // up at the choke.
    p.drawLine(QPointF(cx + 24, box.bottom() - 50), QPointF(cx + 24, y + 90));
    p.drawLine(QPointF(cx + 24, y + 90), QPointF(cx + 19, y + 100));
    p.drawLine(QPointF(cx + 24, y + 90), QPointF(cx + 29, y + 100));
    // Replaces the red dashed pen, so the caption is drawn in solid black.
    p.setPen(Qt::black);
    caption(p, QRectF(box.left(), box.bottom() - 34, box.width(), 34),
            QString::fromUtf8("Δίπολο με στραγγαλιστικό στο σημείο τροφοδοσίας"));
}

// Coax wound in one layer on a former.
void drawCoil(QPainter &p, QRectF box)
{
    // The former is inset 25 px from each side and is 80 px tall.
    const double left = box.left() + 25, right = box.right() - 25;
    const double top = box.top() + 30, bottom = box.top() + 110;
    p.setPen(QPen(Qt::black, 1));
    // The grey brush is only for the former and is cleared at once, so no shape drawn later is
    // filled.
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.setBrush(Qt::NoBrush);
    const int turns = 8;
    // In a 222 px box the former is 172 px wide. Minus 20 that leaves 152, so eight turns lie 19
    // px apart.
    const double pitch = (right - left - 20) / turns;
    p.setPen(QPen(Qt::darkGray, 4));
    for (int i = 0; i < turns; ++i) {
        const double x = left + 10 + i * pitch;
        // Each turn is a slanted stroke from 4 px above the former to 4 px below it, leaning 0.6 ·
        // 19 ≈ 11.4 px to the right.
        p.drawLine(QPointF(x, top - 4), QPointF(x + pitch * 0.6, bottom + 4));
    }
    p.drawLine(QPointF(left + 10, top - 4), QPointF(left - 15, top - 20));
    // The end point repeats the last loop turn's lower end, so this lead continues that turn.
    p.drawLine(QPointF(left + 10 + (turns - 1) * pitch + pitch * 0.6, bottom + 4), QPointF(right + 15, bottom + 20));
    // Diameter mark.
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(QPointF(right + 12, top), QPointF(right + 12, bottom));
    // The letter's baseline is 4 px below the former's middle, roughly centring it vertically. It
    // uses the 8 pt font left by the dipole's caption, because drawDipole runs first.
    p.drawText(QPointF(right - 2, (top + bottom) / 2 + 4), QStringLiteral("D"));
    p.setPen(Qt::black);
    caption(p, QRectF(box.left(), box.bottom() - 34, box.width(), 34),
            QString::fromUtf8("Ομοαξονικό σε μία στρώση πάνω σε σωλήνα PVC"));
}

// Ferrite beads slipped over the coax.
void drawBeads(QPainter &p, QRectF box)
{
    const double y = box.top() + 70;
    p.setPen(QPen(Qt::darkGray, 4));
    p.drawLine(QPointF(box.left() + 10, y), QPointF(box.right() - 10, y));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 90, 90));
    const int beads = 8;
    const double width = 16, gap = 3;
    // Eight beads of 16 px plus 3 px gaps give 152 px, so the row starts 76 px left of the centre.
    // It ends at 8 · 16 + 7 · 3 = 149 px, so it sits 1.5 px left of centre.
    const double start = box.center().x() - beads * (width + gap) / 2;
    for (int i = 0; i < beads; ++i)
        p.drawRoundedRect(QRectF(start + i * (width + gap), y - 14, width, 28), 3, 3);
    p.setBrush(Qt::NoBrush);
    caption(p, QRectF(box.left(), box.bottom() - 34, box.width(), 34),
            QString::fromUtf8("Χάντρες φερρίτη πάνω στο καλώδιο"));
}

} // namespace

// Takes the output path as its one argument. The QGuiApplication is made first because fonts and
// the PDF writer need it.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_chokbalun_pdf <out.pdf>\n");
        // Exits with 2 for a missing argument and 1 when the file cannot be written.
        return 2;
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(kDpi);
    // With zero margins the painter's origin is the page corner, so kMargin is the only margin.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QString::fromUtf8("Στραγγαλιστικά πηνία - Choke BalUn"));
    pdf.setCreator(QStringLiteral("make_chokbalun_pdf"));

    // Beginning the painter on the writer opens the file. isActive() is false when that fails.
    QPainter p(&pdf);
    if (!p.isActive()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    p.setRenderHint(QPainter::Antialiasing);
    drawText(p, QString::fromUtf8(kPage1), kMargin);

    // The active painter moves on to the new page. The drawings and text that follow land on page
    // two.
    pdf.newPage();
    // Three boxes of 222 × 200 px sit side by side across the text width.
    const double boxWidth = kTextWidth / 3.0, boxTop = kMargin, boxHeight = 200;
    drawDipole(p, QRectF(kMargin, boxTop, boxWidth, boxHeight));
    drawCoil(p, QRectF(kMargin + boxWidth, boxTop, boxWidth, boxHeight));
    drawBeads(p, QRectF(kMargin + 2 * boxWidth, boxTop, boxWidth, boxHeight));
    p.setPen(QPen(Qt::lightGray, 1));
    // A light divider 8 px below the boxes. The text starts another 8 px below it: 64 + 200 + 16 =
    // 280.
    p.drawLine(QPointF(kMargin, boxTop + boxHeight + 8), QPointF(kPageWidth - kMargin, boxTop + boxHeight + 8));
    drawText(p, QString::fromUtf8(kPage2), int(boxTop + boxHeight + 16));
    // Ending the painter finishes the PDF document.
    p.end();
    return 0;
}
