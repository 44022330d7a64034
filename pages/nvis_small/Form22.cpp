/*
 * Builds and drives the NVIS antenna page: an "Ideas" menu of nine topics, a computation frame,
 * nine figure frames and an explanation frame that all share the client area. Menu topics 1 to 4
 * set topic_, show the computation frame with one figure, and press Command1. Command1_Click reads
 * f, and for topic 3 also f2 and f3, then writes the topic's lengths into Label1. Other topics
 * hide the computation frame and show a set of figures, the explanation, or another page. The
 * wavelength λ = 300/f in metres (f in MHz) underlies every computed length.
 */
#include "pages/nvis_small/Form22.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/hentennas_quads/Form19_2.h"
#include "pages/loops/Form3303.h"
#include "pages/nvis_small/small_antenna_page.h"
#include "platform/numbers.h"

#include <algorithm>
#include <tuple>

namespace form22 {

// Up to two decimals with at least one integer digit. For example, 40.76 prints as "40.76 m".
const QString kLength = QStringLiteral("####0.## m");

QString length(double v) { return rf::fmt(v, kLength); }
QString frequency(double v) { return rf::numText(v); }

// The explanation beside the field station.
const char *const kExplanation =
    "Κεραίες NVIS  (Near Vertical Incident Skywave)\r\n"
    "\r\n"
    "Στις επαφές NVIS το σήμα φεύγει από την κεραία σχεδόν κατακόρυφα, με γωνία από 70 έως 90 μοίρες "
    "ως προς το έδαφος, φτάνει στην ιονόσφαιρα, ανακλάται στα στρώματα F, F1 και F2 και επιστρέφει "
    "με τον ίδιο τρόπο, σχεδόν κατακόρυφα, στην περιοχή γύρω από τον πομπό.\r\n"
    "\r\n"
    "Η μέθοδος χρησιμοποιήθηκε πρώτη φορά στον πόλεμο, για επαφές στα βραχέα μέχρι 200 km, και "
    "χρησιμοποιείται ακόμη από τους στρατούς.\r\n"
    "\r\n"
    "Στους ραδιοερασιτέχνες δίνει αξιόπιστες τοπικές επαφές στα βραχέα και επαφές έκτακτης ανάγκης, "
    "κυρίως στις ζώνες 1.8 - 3.5 MHz και 7 MHz, σε ακτίνα περίπου 300 km.\r\n"
    "\r\n"
    "Οι κεραίες κρέμονται χαμηλά, από 1/20 έως 1/8 του λ πάνω από το έδαφος, γι' αυτό η αντίσταση "
    "εισόδου τους είναι μικρή. Συνιστάται αυτόματος προσαρμογέας (tuner) με πνίκτες RF στην πλευρά "
    "του ομοαξονικού και στην πλευρά της τροφοδοσίας της κεραίας.\r\n"
    "\r\n"
    "Πλεονεκτήματα:\r\n"
    "1. Δεν χρειάζονται ακριβές κεραίες.\r\n"
    "2. Αξιόπιστη επαφή ακόμη και μέσα στη νεκρή ζώνη (skip zone) και εκεί όπου το κύμα εδάφους "
    "έχει πια σβήσει.\r\n"
    "3. Χαμηλός θόρυβος.\r\n"
    "4. Δεν χρειάζονται ενισχυτές: αρκούν 100 W ή λιγότερα, ενώ 500 - 1000 W μόνο ζημιά κάνουν.\r\n"
    "5. Ύψος κεραίας από 30 cm έως 3 m.\r\n"
    "\r\n"
    "Εκτιμήσεις για 100 W στα 40 m: ένα δίπολο λ/2 σε ύψος λ/4 δίνει S9+20 dB στον άλλο σταθμό, "
    "σε ύψος 1.8 m δίνει S9+16 dB και σε ύψος 27 cm δίνει S9. Και οι δύο σταθμοί πρέπει να έχουν "
    "κεραίες NVIS.\r\n"
    "\r\n"
    "Ευχαριστούμε τον φίλο ραδιοερασιτέχνη που πρότεινε το θέμα. Περισσότερα θα βρείτε στο "
    "δημοσιευμένο άρθρο του για τις κεραίες NVIS.";

} // namespace form22

// Every figure frame and the explanation frame are created over the same area, so which one is
// seen depends only on the visibility set later by showFigures.
void Form22::build(rf::Form &form)
{
    using namespace form22;
    using rf::px;
    small_antennas::pageWindow(*this, form,
                               QStringLiteral("1.10  Κεραίες για επαφές σε μικρές αποστάσεις μέχρι 300 Κm "
                                              "(κεραίες  NVIS)"),
                               1000, 660, QStringLiteral("Αρχείο"));

    rf::MenuItem *ideas = form.menu(QStringLiteral("mnuIdeesItem"), QStringLiteral("Ιδέες"));
    // separatorBefore puts a separator above items 7, 8 and 9, which sets the vehicle, propagation
    // and explanation topics apart from the computed ones.
    const struct {
        const char *name, *caption;
        void (Form22::*handler)();
        bool separatorBefore;
    } topics[9] = {
        {"mnuPolyzonikiItem", "1. Πολυζωνική κεραία λ/2 ", &Form22::mnuPolyzonikiItem_Click, false},
        {"mnuZupolanItem", "2. Η κεραία Zupolan", &Form22::mnuZupolanItem_Click, false},
        {"mnu3dItem", "3 δίπολα παράλληλα με κοινή κάθοδο", &Form22::mnu3dItem_Click, false},
        {"mnuYagiItem", "4. Yagi δύο στοιχείων", &Form22::mnuYagiItem_Click, false},
        {"mnuLoop1Item", "5. Ασύμμετρη διπλή βροχοκεραία", &Form22::mnuLoop1Item_Click, false},
        {"mnuQuadItem", "6. Tετραγωνικο πλαίσιο παραλληλο στο εδαφος", &Form22::mnuQuadItem_Click, false},
        {"mnuCarItem", "7. Κεραίες οχημάτων", &Form22::mnuCarItem_Click, true},
        {"mnuDiadItem", "8. Τρόπος διάδοσης", &Form22::mnuDiadItem_Click, true},
        {"mnuLogiaItem", "9. Λιγα λόγια για τις κεραίες NVIS", &Form22::mnuLogiaItem_Click, true},
    };
    int separators = 0;
    for (const auto &t : topics) {
        if (t.separatorBefore)
            ideas->add(QStringLiteral("mnuTipota%1Item").arg(++separators + 1), QStringLiteral("-"));
        rf::MenuItem *item = ideas->add(QString::fromUtf8(t.name), QString::fromUtf8(t.caption));
        const auto handler = t.handler;
        // The member pointer is captured by value, because `t` lives only for the loop.
        item->Click = [this, handler] { (this->*handler)(); };
    }

    Ui &u = ui_;
    // ---- the computation frame ---------------------------------------------------------
    u.Frame11 = form.frame(QStringLiteral("Frame11"), px(8), px(8), px(412), px(392), QStringLiteral("Υπολογισμοί"));
    u.Label2 = form.label(QStringLiteral("Label2"), px(12), px(28), px(160), px(17),
                          QStringLiteral("Συχνότητα f(MHZ) ="), u.Frame11);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(176), px(24), px(90), px(22), QString(), u.Frame11);
    // f2 and f3 sit in a borderless frame of their own, so one visibility call shows or hides both
    // for topic 3.
    u.Frame12 = form.frame(QStringLiteral("Frame12"), px(6), px(52), px(300), px(64), QString(), u.Frame11);
    u.Frame12->setBorderless(true);
    u.Label3 = form.label(QStringLiteral("Label3"), px(6), px(6), px(160), px(17),
                          QStringLiteral("Συχνότητα f2(MHZ) ="), u.Frame12);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(170), px(2), px(90), px(22), QString(), u.Frame12);
    u.Label4 = form.label(QStringLiteral("Label4"), px(6), px(36), px(160), px(17),
                          QStringLiteral("Συχνότητα f3(MHZ) ="), u.Frame12);
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(170), px(32), px(90), px(22), QString(), u.Frame12);
    // The results box fills the frame between the inputs and the buttons and word-wraps the
    // multi-line text from Command1_Click.
    u.Label1 = form.label(QStringLiteral("Label1"), px(10), px(124), px(392), px(212), QString(), u.Frame11);
    u.Label1->setBorder(true);
    u.Label1->setBackColor(rf::bgr(0xC0FFFF));
    u.Label1->setFontBold(true);
    u.Label1->setWordWrap(true);
    u.Command1 = form.button(QStringLiteral("Command1"), px(10), px(346), px(190), px(34),
                             QStringLiteral("Υπολογισμός"), u.Frame11);
    u.Command2 = form.button(QStringLiteral("Command2"), px(212), px(346), px(190), px(34),
                             QStringLiteral("Καθαρισμός"), u.Frame11);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // ---- the figures: one frame each, those of a topic side by side ---------------------
    auto figure = [&](const char *frame, const char *caption, const char *image, double x, double y, double w,
                      double hgt) {
        rf::Frame *fr = form.frame(QString::fromUtf8(frame), px(x), px(y), px(w), px(hgt), QString::fromUtf8(caption));
        // The picture is inset 8 px at the sides and 20 px below the caption, and loaded from
        // Form22_<image>.svg.
        rf::Image *im = form.image(QString::fromUtf8(image), px(8), px(20), px(w - 16), px(hgt - 28),
                                   QStringLiteral("Form22_%1.svg").arg(QString::fromUtf8(image)), fr);
        return std::pair{fr, im};
    };
    // Figures 1, 2, 7 and 3 share the right-hand area beside the computation frame. The topic
    // pairs 4 and 6, and 8, 9 and 10, tile the whole area, so their menu handlers hide the
    // computation frame.
    std::tie(u.Frame1, u.Image1) = figure("Frame1", "Σχήμα 1", "Image1", 428, 8, 564, 644);
    std::tie(u.Frame2, u.Image2) = figure("Frame2", "Σχήμα 2", "Image2", 428, 8, 564, 644);
    std::tie(u.Frame7, u.Image6) = figure("Frame7", "Σχήμα 7", "Image6", 428, 8, 564, 644);
    std::tie(u.Frame3, u.Image3) = figure("Frame3", "Σχήμα 3", "Image3", 428, 8, 564, 644);
    std::tie(u.Frame4, u.Image4) = figure("Frame4", "Σχήμα 4", "Image4", 8, 8, 488, 400);
    std::tie(u.Frame6, u.Image5) = figure("Frame6", "Σχήμα 6", "Image5", 504, 8, 488, 400);
    std::tie(u.Frame8, u.Image7) = figure("Frame8", "Σχήμα 8", "Image7", 8, 8, 488, 320);
    std::tie(u.Frame9, u.Image8) = figure("Frame9", "Σχήμα 9", "Image8", 504, 8, 488, 320);
    std::tie(u.Frame10, u.Image9) = figure("Frame10", "Σχήμα 10", "Image9", 8, 336, 488, 316);

    // ---- the explanation ----------------------------------------------------------------
    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(8), px(8), px(984), px(644));
    u.Text4 = form.multiLineText(QStringLiteral("Text4"), px(10), px(14), px(560), px(620),
                                 QString::fromUtf8(kExplanation), u.Frame5);
    u.Text4->setScrollBars(2);
    u.Image10 = form.image(QStringLiteral("Image10"), px(580), px(14), px(394), px(420),
                           QStringLiteral("Form22_Image10.svg"), u.Frame5);
}

void Form22::Form_Load()
{
    Ui &u = ui_;
    // The start values are set before the boxes are filled, so the boxes show them as number text.
    f = 1.84;
    f2 = 3.7;
    f3 = 7.1;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(f2));
    u.Text3->setText(rf::numText(f3));
    // The page opens on the explanation, with every figure and the computation frame hidden.
    showFigures({}, true);
    u.Frame11->setVisible(false);
    // Runs with whatever topic_ holds at that point. For any value outside 1 to 4, the switch
    // returns without writing Label1.
    Command1_Click();
}

void Form22::showFigures(std::initializer_list<rf::Frame *> figures, bool explanation)
{
    Ui &u = ui_;
    // Each of the nine figure frames is shown only if it is in `figures`. Frame11 and Frame12 are
    // left as they are.
    for (rf::Frame *fr : {u.Frame1, u.Frame2, u.Frame3, u.Frame4, u.Frame6, u.Frame7, u.Frame8, u.Frame9, u.Frame10})
        fr->setVisible(std::find(figures.begin(), figures.end(), fr) != figures.end());
    u.Frame5->setVisible(explanation);
}

void Form22::computingTopic(int topic, rf::Frame *figure, bool threeFrequencies)
{
    // Set before the press, so Command1_Click picks this topic's case.
    topic_ = topic;
    ui_.Frame11->setVisible(true);
    ui_.Frame12->setVisible(threeFrequencies);
    showFigures({figure}, false);
    // Goes through the button rather than calling Command1_Click directly.
    ui_.Command1->click();
}

void Form22::mnuPolyzonikiItem_Click() { computingTopic(1, ui_.Frame1, false); }
void Form22::mnuZupolanItem_Click() { computingTopic(2, ui_.Frame2, false); }
// Topic 3 is the only one that shows the f2 and f3 boxes, matching the three dipoles it computes.
void Form22::mnu3dItem_Click() { computingTopic(3, ui_.Frame7, true); }
void Form22::mnuYagiItem_Click() { computingTopic(4, ui_.Frame3, false); }

void Form22::mnuLoop1Item_Click()
{
    // The figures and explanation stay as they were; only the computation frame is hidden.
    rf::pages().get<Form19_2>().show();
    ui_.Frame11->setVisible(false);
}

void Form22::mnuQuadItem_Click()
{
    rf::pages().get<Form3303>().show();
    ui_.Frame11->setVisible(false);
}

void Form22::mnuCarItem_Click()
{
    ui_.Frame11->setVisible(false);
    showFigures({ui_.Frame4, ui_.Frame6}, false);
}

void Form22::mnuDiadItem_Click()
{
    ui_.Frame11->setVisible(false);
    showFigures({ui_.Frame8, ui_.Frame9, ui_.Frame10}, false);
}

void Form22::mnuLogiaItem_Click()
{
    ui_.Frame11->setVisible(false);
    showFigures({}, true);
}

// Only the text is emptied. The stored frequencies and lengths remain.
void Form22::Command2_Click() { ui_.Label1->setCaption(QString()); }

// The first four lines of topics 1, 2 and 4: f, λ, λ/2, λ/4.
QString Form22::lengthLines() const
{
    using namespace form22;
    const QString nl = CrLf();
    // Example: f 7.1 gives λ ≈ 42.25 m, λ/2 ≈ 21.13 m and λ/4 ≈ 10.56 m.
    return QStringLiteral("   f = ") + frequency(f) + QStringLiteral(" MHz.") + nl + QStringLiteral("   λ = ") +
           length(lambda) + nl + QStringLiteral("   Μήκος λ/2  = ") + length(lambda / 2) + nl +
           QStringLiteral("   Μήκος λ/4  = ") + length(lambda / 4) + nl;
}

void Form22::Command1_Click()
{
    using namespace form22;
    Ui &u = ui_;
    // A refused f stops the press before any length is computed, so Label1 keeps its previous
    // text.
    if (!small_antennas::frequencyOk(u.Text1, f, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    lambda = 300 / f;
    const QString nl = CrLf();
    QString text;
    switch (topic_) {
    case 1:
        // Example: f 1.84 gives λ ≈ 163.04, so A ≈ 40.76 m and h ≈ 8.15 m. The h line is written
        // as an upper bound.
        A = 0.25 * lambda;
        h = lambda / 20;
        text = lengthLines() + QStringLiteral("   Μήκος κάθε πλευρας διπόλου A  = ") + length(A) + nl +
               QStringLiteral("   Ύψος κεραίας απο το έδαφος h <= ") + length(h);
        break;
    case 2:
        A = 0.25 * lambda;
        h = lambda / 20;
        text = lengthLines() + QStringLiteral("   Μήκος κάθε πλευρας διπόλου A  = ") + length(A) + nl +
               QStringLiteral("   Μήκος γραμμής τροφοδοσίας τυχαίο") + nl +
               QStringLiteral("   Ύψος κεραίας απο το έδαφος h ως στο σχήμα");
        break;
    case 3: {
        // Shown again here because Command1 can be pressed while another topic left Frame12
        // hidden.
        u.Frame12->setVisible(true);
        lambda = 300 / f;
        A1 = 0.96 * lambda / 4;
        f2 = rf::val(u.Text2->text());
        // A non-positive f2 gives a message but does not stop the press. lambda2 and A2 keep their
        // previous values, and the order check below then fails as well, since f > 0.
        if (f2 > 0) {
            lambda2 = 300 / f2;
            A2 = 0.25 * lambda2;
        } else {
            rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα f2 > 0 "));
        }
        f3 = rf::val(u.Text3->text());
        if (f3 > 0) {
            lambda3 = 300 / f3;
            // Example with the start values 1.84, 3.7 and 7.1: A1 = 0.96 · 163.04/4 ≈ 39.13 m, A2
            // = 81.08/4 ≈ 20.27 m and A3 = 1.01 · 42.25/4 ≈ 10.67 m.
            A3 = 1.01 * lambda3 / 4;
        } else {
            rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα f3 > 0 "));
        }
        h = lambda / 20;
        // The order check runs after both reads, so a refused order returns with f2 and f3 already
        // stored.
        if (!rf::inputOk(f < f2 && f2 < f3, QStringLiteral(" Πρέπει οι συχνότητες να είναι f1<f2<f3 > 0 ")))
            return;
        text = QStringLiteral("   f1 = ") + frequency(f) + QStringLiteral(" MHz.") + nl +
               QStringLiteral("   λ1 = ") + length(lambda) + nl + QStringLiteral("   f2 = ") + frequency(f2) +
               QStringLiteral(" MHz.") + nl + QStringLiteral("   λ2 = ") + length(lambda2) + nl +
               QStringLiteral("   f3 = ") + frequency(f3) + QStringLiteral(" MHz.") + nl +
               QStringLiteral("   λ3 = ") + length(lambda3) + nl +
               QStringLiteral("   Μήκος κάθε πλευρας Ανω διπόλου A1  = ") + length(A1) + nl +
               QStringLiteral("   Μήκος κάθε πλευρας Κεντρικου διπόλου A2  = ") + length(A2) + nl +
               QStringLiteral("   Μήκος κάθε πλευρας Κατω διπόλου A3  = ") + length(A3) + nl +
               QStringLiteral("   Ύψος κεραίας απο το έδαφος h <= ") + length(h);
        break;
    }
    case 4:
        // Example: at 7.1 MHz the dipole is 0.475 · 42.25 ≈ 20.07 m, the reflector 5% longer at ≈
        // 21.08 m, and the spacing 0.12λ ≈ 5.07 m.
        dipole = 0.95 * lambda / 2;
        reflector = 1.05 * dipole;
        spacing = 0.12 * lambda;
        text = lengthLines() + QStringLiteral("   Μήκος διπόλου = ") + length(dipole) + nl +
               QStringLiteral("   Μήκος ανακλαστηρα = ") + length(reflector) + nl +
               QStringLiteral("   Απόσταση μεταξύ διπόλου ανακλαστήρα = ") + length(spacing) + nl +
               QStringLiteral("   Ύψος κεραίας απο το έδαφος =  2-3 m");
        break;
    default:
        // Outside topics 1 to 4, Label1 is left unchanged.
        return;
    }
    u.Label1->setCaption(QString());
    u.Label1->setCaption(text);
}

// Makes the page known to rf::pages() under its type, which is how other pages reach it, as this
// page reaches Form19_2 and Form3303.
RF_REGISTER_PAGE(Form22);
