/*
 * Builds the sloper page as two framed panels that share one drawing routine, SloperPanel. The
 * first panel takes a frequency in Text1, copies the typed text onto the drawing and gives the
 * quarter-wave wire length on Calculate. The second panel computes nothing: it draws the
 * three-band sloper with its trap and dimensions. A click on its trap label sends the trap coil to
 * the solenoid page.
 */
#include "pages/hf_verticals/Form153E.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "pages/hf_verticals/coil_link.h"
#include "platform/numbers.h"

#include <vector>

namespace form153E {

using rf::px;

// One panel's drawing, in pixels of its frame: the mast, the sloping wire
// down to the tie post, the ground.
constexpr double kMastX = 90, kMastTop = 80, kGround = 470, kEndX = 430, kEndY = 430, kPostX = 440;

// The point at fraction t of the wire from the mast top.
double wireX(double t) { return kMastX + t * (kEndX - kMastX); }
// The wire runs from (90, 80) at t = 0 to (430, 430) at t = 1, so t = 0.5 gives (260, 255).
double wireY(double t) { return kMastTop + t * (kEndY - kMastTop); }

// The drawing and the fixed notes common to both panels.
struct SloperPanel {
    rf::Form &form;
    rf::Frame *in;
    // Each call to note takes the next number from this list, and names.at throws
    // std::out_of_range once more notes are made than numbers were given.
    std::vector<int> names;   // label numbers for the fixed notes, in order
    size_t next = 0;

    rf::Label *note(const char *caption, double l, double t, double w, double h, const QColor &colour = Qt::black)
    {
        // The label is placed inside the panel frame, so its coordinates are relative to that
        // frame. It is made transparent so the drawing under it stays visible.
        rf::Label *label = form.label(QStringLiteral("Label%1").arg(names.at(next++)), px(l), px(t), px(w), px(h),
                                      QString::fromUtf8(caption), in);
        label->setTransparent(true);
        label->setForeColor(colour);
        return label;
    }

    // The nine notes below always take the first nine numbers in names, so any note a panel adds
    // must come after this call. The image made here is written through transceiver into the
    // caller's Ui field.
    void draw(rf::LineDrawing &lines, const char *connection, rf::Image *&transceiver, const char *imageName)
    {
        const QColor steel(0x50, 0x50, 0x50), wire(0xC0, 0x00, 0x00), earth(0x80, 0x40, 0x00), grey(0x80, 0x80, 0x80);
        // Mast, ground and the mast's earth.
        lines(px(kMastX), px(kMastTop - 10), px(kMastX), px(kGround), steel, 4);
        lines(px(20), px(kGround), px(480), px(kGround), earth, 2);
        // Ground hatching is drawn as a short slanted stroke every 16 px, from x = 32 up to 464.
        for (double gx = 32; gx < 480; gx += 16)
            lines(px(gx), px(kGround + 1), px(gx - 8), px(kGround + 9), earth);
        // These are the three bars of the earth symbol, 24, 16 and 8 px wide, each 5 px below the
        // last, starting 14 px under the ground line.
        for (int i = 0; i < 3; ++i)
            lines(px(kMastX - 12 + 4 * i), px(kGround + 14 + 5 * i), px(kMastX + 12 - 4 * i), px(kGround + 14 + 5 * i),
                  earth, 2);
        lines(px(kMastX), px(kGround), px(kMastX), px(kGround + 14), earth, 2);
        // The wire between its insulators, and the tie post.
        lines(px(kMastX + 4), px(kMastTop + 4), px(wireX(0.04)), px(wireY(0.04)), grey, 4);
        lines(px(wireX(0.04)), px(wireY(0.04)), px(wireX(0.96)), px(wireY(0.96)), wire, 2);
        lines(px(wireX(0.96)), px(wireY(0.96)), px(kEndX), px(kEndY), grey, 4);
        lines(px(kEndX), px(kEndY), px(kPostX), px(kEndY), grey);
        lines(px(kPostX), px(kEndY - 10), px(kPostX), px(kGround), steel, 3);
        // The coax down the mast to the transceiver; inner to the wire,
        // braid to the mast at the top.
        lines(px(kMastX + 8), px(kMastTop + 10), px(kMastX + 8), px(kGround - 28), Qt::black, 3);
        lines(px(kMastX + 8), px(kGround - 28), px(130), px(kGround - 28), Qt::black, 3);
        // This thin lead runs from the top of the coax to the start of the red wire at t = 0.04,
        // which is about (103.6, 94).
        lines(px(kMastX + 8), px(kMastTop + 10), px(wireX(0.04)), px(wireY(0.04)), Qt::black, 1);
        transceiver = form.image(QString::fromUtf8(imageName), px(130), px(kGround - 56), px(100), px(56),
                                 QStringLiteral("Transceiver.svg"), in);
        // The angle between wire and mast.
        lines.arrow(px(kMastX), px(160), px(wireX(0.22)), px(wireY(0.22)), grey);

        // These positions are worked out from the drawing constants, so the notes move with the
        // drawing if those constants change.
        note("Μονωτηρας", kMastX + 12, kMastTop - 26, 80, 17);
        note("Μονωτηρας", kEndX - 90, kEndY - 30, 80, 17);
        note("Στυλος προσδεσης", kPostX - 120, kGround - 20, 110, 17);
        note("Γειωση στυλου", kMastX + 18, kGround + 14, 100, 17);
        note("30 εως 60 μοιρες", kMastX + 18, 170, 110, 17);
        note("Μεταλλικος Στυλος ή πυργος", 8, 250, 76, 60);
        note("Ζο=50Ω τυχαιου μηκους", kMastX + 14, 300, 90, 34);
        note(connection, 20, 496, 460, 17, QColor(0x00, 0x00, 0xA0));
        note("Ο θωρακας του RG να ενωθει στο σωληνα", 20, 514, 460, 17, QColor(0x00, 0x00, 0xA0));
    }
};

} // namespace form153E

void Form153E::build(rf::Form &form)
{
    using namespace form153E;
    using rf::px;
    form.setCaption(QStringLiteral("1.1.7  Το κεκλιμενο μονοπολο λ/4 (Η κεραια Sloper)"));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();

    Ui &u = ui_;
    // ---- first panel: the wire length for a frequency --------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(6), px(6), px(496), px(664),
                          QStringLiteral("1)  Το κεκλιμενο μονοπολο λ/4 (Η κεραια Sloper)"));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(250), px(40), px(230), px(48),
                          QStringLiteral("Συχνοτητα f(MHZ) ="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(8), px(18), px(110), px(22), QString(), u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(250), px(96), px(230), px(44),
                          QStringLiteral("Μηκος συρματος οιασδηποτε διατομης="), u.Frame1);
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(20), px(120), px(17), QStringLiteral("Label1"), u.Frame3);
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(rf::bgr(0x800000));
    u.Command1 = form.button(QStringLiteral("Command1"), px(250), px(148), px(110), px(30),
                             QStringLiteral("Υπολογισμος"), u.Frame1);
    u.Command2 = form.button(QStringLiteral("Command2"), px(370), px(148), px(110), px(30),
                             QStringLiteral("Καθαρισμος"), u.Frame1);
    // The frequency label sits just right of the wire at 55 % of its span, where wireX = 277 and
    // wireY = 272.5, so the label's top-left is at about (285, 248.5).
    u.Label13 = form.label(QStringLiteral("Label13"), px(wireX(0.55) + 8), px(wireY(0.55) - 24), px(80), px(17),
                           QString(), u.Frame1);
    u.Label13->setTransparent(true);
    u.Label13->setFontBold(true);

    rf::LineDrawing first(form, 1, u.Frame1);
    // The panel has eleven numbers: nine are used by draw and two by the notes added below.
    SloperPanel one{form, u.Frame1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    one.draw(first, "Η ψυχα του RG να ενωθει με το συρμα της κεραιας", u.Image1, "Image1");
    one.note("Τα στασιμα ρυθμιζονται με αυξομειωση του μηκους του συρματος ή της γωνιας", 20, 560, 460, 34,
             QColor(0xA0, 0x00, 0x00));
    one.note("Η κεραια εχει μια ελαφρα κατευθυντικοτητα γυρω στα 3db προς την μερια της κλισης του συρματος", 20,
             600, 460, 34, QColor(0xA0, 0x00, 0x00));

    // ---- second panel: the fixed three-band sloper with its trap -------------------------------
    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(510), px(6), px(496), px(664),
                          QStringLiteral("2)  Το κεκλιμενο 3-ζωνικο  μονοπολο για τους 7ΜΗΖ + 18ΜΗΖ +24ΜΗΖ"));
    rf::LineDrawing second(form, 200, u.Frame5);
    // Number 18 is left out of this list because Label18 is made directly further down. The list
    // has room for draw's nine notes and the panel's own five.
    SloperPanel two{form, u.Frame5, {14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}};
    two.draw(second, "Η ψυχα του RG να ενωθει με το συρμα της κεραιας οιασδηποτε διατομης", u.Image2, "Image2");
    two.note("Η κεραια εχει μια ελαφρα κατευθυντικοτητα γυρω στα 3db προς την μερια της κλισης του συρματος", 20,
             600, 460, 34, QColor(0xA0, 0x00, 0x00));
    rf::Label *band = two.note("7/18/24 ΜΗΖ", 250, 40, 200, 20, QColor(0x00, 0x00, 0xA0));
    band->setFontBold(true);
    band->setFontSize(11);
    two.note("Η κεραια λειτουργει στους 7ΜΗΖ σαν λ/4 μονοπολο, και στους 18ΜΗΖ και 24ΜΗΖ σαν 3/4 λ", 250, 66, 230, 48);
    // The trap on the wire, 8.48 m from the feed and 1.48 m from the end.
    constexpr double trap = 8.48 / (8.48 + 1.48);
    rf::Shape *coil = form.shape(QStringLiteral("Shape1"), px(wireX(trap) - 9), px(wireY(trap) - 9), px(18), px(18),
                                 rf::Shape::Rectangle, u.Frame5);
    coil->setFillStyle(0);
    coil->setFillColor(QColor(0x00, 0x80, 0x00));
    // The two length notes sit beside the wire at 40 % and 90 % of its span, one on each side of
    // the trap.
    two.note("8,48 m", wireX(0.4) - 70, wireY(0.4) + 2, 60, 17)->setFontBold(true);
    two.note("1.48 m", wireX(0.9) + 10, wireY(0.9) - 24, 60, 17)->setFontBold(true);
    u.Label18 = form.label(QStringLiteral("Label18"), px(250), px(150), px(232), px(118),
                           QStringLiteral("Παγιδα συντονισμενη στους 24,5 ΜΗΖ.Αποτελειτε απο  Πηνιο 2,35μΗ (πχ 10 "
                                          "σπειρες εμαγιε  συρμα  1.6 mm τυλιγμενο σε πλαστικο σωληνα  4 cm), "
                                          "παραλληλα με πυκνωτη 18pF (πχ 20,3 cm RG-58/U)"),
                           u.Frame5);
    u.Label18->setForeColor(QColor(0x00, 0x80, 0x00));
    hf_verticals::markCoilLink(u.Label18, QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));
    // The green arrow runs from just under the trap note, which ends at y = 268, to the upper
    // right of the trap square.
    second.arrow(px(330), px(270), px(wireX(trap) + 4), px(wireY(trap) - 10), QColor(0x00, 0x80, 0x00));

    // The handlers are connected only after every control they use has been made.
    u.Text1->Change = [this] { Text1_Change(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label18->Click = [this] { Label18_Click(); };
}

// The frequency value and the text box both start at 7.08 MHz. The length label stays empty until
// Calculate is pressed.
void Form153E::Form_Load()
{
    f = 7.08;
    ui_.Text1->setText(QStringLiteral("7.08"));
}

// The typed text is copied onto the drawing exactly as entered. It is not checked or reformatted.
void Form153E::Text1_Change() { ui_.Label13->setCaption(ui_.Text1->text()); }

void Form153E::Command1_Click()
{
    // f is overwritten before the check, and if the check fails the length label keeps its
    // previous value.
    f = rf::val(ui_.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")))
        return;
    // A quarter of the free-space wavelength, shortened by 0.95.
    length = 71.25 / f;
    ui_.Label1->setCaption(rf::fmt(length, QStringLiteral("####0.00 m")));
}

// Only the length is cleared. The typed frequency and its copy on the drawing stay as they are.
void Form153E::Command2_Click() { ui_.Label1->setCaption(QString()); }

// The trap's coil as the design gives it: 2.35 µH on a 2 cm former.
void Form153E::Label18_Click() { hf_verticals::handCoilToSolenoidPage(QStringLiteral("2.35"), QStringLiteral("2")); }

RF_REGISTER_PAGE(Form153E);
