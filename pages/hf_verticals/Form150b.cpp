/*
 * Lays out the short helical vertical page, with a top-hat disc, radials and an L-network match.
 * It draws the tube, winding, ground and network wiring, and fills in defaults on load. The
 * calculate button checks f, the tube diameter d and the line impedance Z0, then gets every result
 * at once from hf_verticals::helicalVertical. Those results fill nine labels, including C1, C2 and
 * L of the network. The result is kept in `last`, and its L in `Lm`, which the coil link hands to
 * the solenoid page. Two further buttons bring up the 80 m page (Form150c) and the variable-pitch
 * page (Form150D).
 */
#include "pages/hf_verticals/Form150b.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/hf_verticals/Form150D.h"
#include "pages/hf_verticals/Form150c.h"
#include "pages/hf_verticals/coil_link.h"
#include "pages/hf_verticals/framed_fields.h"
#include "platform/numbers.h"

namespace form150b {

// The drawing (pixels): the tube, its winding, the ground and the network.
constexpr double kTubeL = 232, kTubeR = 264, kTubeTop = 150, kTubeFoot = 462, kGroundY = 522;
// The points Α and Β and the network sit on the feed line at y = 492, between the tube foot (462)
// and the ground (522).
constexpr double kFeedY = 492;

} // namespace form150b

void Form150b::build(rf::Form &form)
{
    using namespace form150b;
    using rf::px;
    form.setCaption(QStringLiteral("1.2.21   Κοντη καθετη ελικοειδης κεραια για τα HF        "));
    form.setClientSize(px(1012), px(676));
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    // This menu item runs the same coil handler as the L image and the L result label.
    form.menuCommand(QStringLiteral("mnuLItem"), QStringLiteral("Πηνιο L"))->Click = [this] { Image2_Click(); };

    Ui &u = ui_;
    using framed_fields::note;
    // A result label inside the frame whose caption names it.
    const auto result = [&](rf::Frame *&frame, const char *frameName, const char *caption, rf::Label *&label,
                            const char *labelName, double l, double t, double w) {
        frame = form.frame(QString::fromUtf8(frameName), px(l), px(t), px(w), px(42), QString::fromUtf8(caption));
        label = form.label(QString::fromUtf8(labelName), px(8), px(18), px(w - 16), px(17),
                           QString::fromUtf8(labelName), frame);
        label->setFontBold(true);
        label->setForeColor(rf::bgr(0x800000));
    };

    // ---- inputs, in tab order ----------------------------------------------------------------
    u.Label4 = note(form, "Label4", px(560), px(16), px(70), px(17), "f(ΜΗΖ)=");
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(632), px(12), px(90), px(22));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(556), px(42), px(200), px(48),
                          QStringLiteral("Διαμετρος σωληνα PVC d(mm)="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(8), px(18), px(90), px(22), QString(), u.Frame2);
    u.Label5 = note(form, "Label5", px(560), px(104), px(70), px(17), "Zo(Ω)=");
    u.Text3 = form.textBox(QStringLiteral("Text3"), px(632), px(100), px(90), px(22));

    // ---- results beside the inputs --------------------------------------------------------------
    result(u.Frame4, "Frame4", "Μηκος συρματος=", u.Label11, "Label11", 556, 134, 200);
    result(u.Frame5, "Frame5", "Πληθος σπειρων Ν=", u.Label10, "Label10", 556, 180, 200);
    result(u.Frame6, "Frame6", "Ελαχιστο Μηκος  καθενα απο τα 4 αντιβαρα=", u.Label3, "Label3", 556, 226, 260);

    u.Text4 = form.multiLineText(QStringLiteral("Text4"), px(770), px(12), px(232), px(200));
    u.Text4->setLocked(true);
    u.Text4->setText(QStringList{QStringLiteral("ΣΥΝΤΟΝΙΣΜΟΣ ΚΕΡΑΙΑΣ:                                  "),
                                 QStringLiteral("1) Βραχυκυκλωνουμε τα σημεια ΑΒ.              "),
                                 QStringLiteral("2) Με συζευξη στις κατω πρωτες "),
                                 QStringLiteral("σπειρες τις κεραιας  του ταλαντωτη "),
                                 QStringLiteral("ευρεσης της συχνοτητος συντονισμου,            "),
                                 QStringLiteral("ρυθμιζουμε στην επιθυμητη "),
                                 QStringLiteral("συχνοτητα λειτουργιας την κεραια μας ."),
                                 QStringLiteral("3) Αφαιρουμε το βραχυκυκλωμα ΑΒ και με το δικτυωμα προσαρμογης "
                                                "ελαχιστοποιουμε τα στασιμα.")}
                         .join(CrLf()));
    u.Label16 = note(form, "Label16", px(556), px(290), px(446), px(48),
                     "Αντι δισκου μπορει να χρησιμοποιηθει μαστιγιο υψους οση η διαμετρος του δισκου. Σκοπος "
                     "αμφοτερων ειναι η ελαττωση του Q της κεραιας και η αυξηση του ευρους ζωνης λειτουργιας και "
                     "της αποδοσης.");
    u.Label16->setForeColor(rf::bgr(0x800000));

    u.Command1 = form.button(QStringLiteral("Command1"), px(556), px(600), px(140), px(30),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(556), px(636), px(140), px(30),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command3 = form.button(QStringLiteral("Command3"), px(706), px(600), px(296), px(30),
                             QStringLiteral("Κεραια για τα 80m"));
    u.Command4 = form.button(QStringLiteral("Command4"), px(706), px(636), px(296), px(30),
                             QStringLiteral("Υπολογισμος ελικοειδους με μεταβλητο βημα τυλιγματος"));

    // ---- the antenna ---------------------------------------------------------------------------
    result(u.Frame7, "Frame7", "Διαμετρος χωρητικοτητας κεφαλης=", u.Label9, "Label9", 120, 40, 250);
    result(u.Frame1, "Frame1", "Υψος=", u.Label1, "Label1", 30, 290, 140);
    result(u.Frame3, "Frame3", "Βημα σπειρων=", u.Label2, "Label2", 330, 270, 140);
    // The unfilled oval above the tube is the top-hat disc; its dimension mark spans the oval's
    // width from x = 170 to 326.
    u.Shape1 = form.shape(QStringLiteral("Shape1"), px(170), px(118), px(156), px(24), rf::Shape::Oval);
    u.Shape1->setFillStyle(0);
    u.Shape1->setFillColor(rf::bgr(0xC0C0C0));
    u.Label12 = note(form, "Label12", px(330), px(200), px(140), px(17), "αγωγος 1,5  mm^2");
    // Α and Β stand on either side of the 20 px gap in the feed line. The winding's lead ends at
    // kTubeR + 14, and the network's wire starts at kTubeR + 34.
    u.Label13 = note(form, "Label13", px(kTubeR + 2 - 30), px(kFeedY - 22), px(14), px(17), "Α");
    u.Label14 = note(form, "Label14", px(kTubeR + 30), px(kFeedY - 22), px(14), px(17), "Β");
    for (rf::Label *l : {u.Label13, u.Label14}) {
        l->setFontBold(true);
        l->setForeColor(rf::bgr(0x0000C0));
    }

    // ---- the matching network ----------------------------------------------------------------------
    u.Label15 = note(form, "Label15", px(300), px(404), px(240), px(17), "Δικτυωμα προσαρμογης αντιστασεων");
    u.Label15->setFontBold(true);
    u.Image1 = form.image(QStringLiteral("Image1"), px(300), px(kFeedY - 15), px(110), px(30),
                          QStringLiteral("Circuit_SeriesCapacitor.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(410), px(kFeedY - 15), px(110), px(30),
                          QStringLiteral("Circuit_SeriesCoil.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), px(520), px(kFeedY - 15), px(120), px(84),
                          QStringLiteral("Circuit_ShuntCapacitor.svg"));
    result(u.Frame8, "Frame8", "C1=", u.Label7, "Label7", 306, 428, 98);
    result(u.Frame9, "Frame9", "L=", u.Label8, "Label8", 416, 428, 98);
    result(u.Frame10, "Frame10", "C2=", u.Label6, "Label6", 572, 526, 98);
    u.Label8->setForeColor(rf::bgr(0xC00000));
    // Both the L result and the coil image carry this hint, and their clicks open the coil
    // calculation.
    hf_verticals::markCoilLink(u.Label8, QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));
    hf_verticals::markCoilLink(u.Image2, QStringLiteral("Πατειστε εδω για να τπολογισετε το πηνιο"));

    drawAntenna(form);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
    u.Image2->Click = [this] { Image2_Click(); };
    u.Label8->Click = [this] { Image2_Click(); };
}

// The PVC tube with the winding in red, the top hat on it, the dimension
// marks for the height, the pitch and the disc, the radials with the ground
// symbol, the points Α and Β, and the wiring of the network to the input.
void Form150b::drawAntenna(rf::Form &form)
{
    using namespace form150b;
    using rf::px;
    rf::LineDrawing draw(form);
    const QColor red = rf::bgr(0x0000FF), grey(0x80, 0x80, 0x80), earth = rf::bgr(0x004080);

    // Tube and winding.
    draw(px(kTubeL), px(kTubeTop), px(kTubeL), px(kTubeFoot), grey, 2);
    draw(px(kTubeR), px(kTubeTop), px(kTubeR), px(kTubeFoot), grey, 2);
    draw(px(kTubeL), px(kTubeFoot), px(kTubeR), px(kTubeFoot), grey, 2);
    // A red slanted turn is drawn every 10 px from y = 158 while one still fits above the foot,
    // giving 30 strokes.
    for (double y = kTubeTop + 8; y + 10 <= kTubeFoot; y += 10)
        draw(px(kTubeL), px(y), px(kTubeR), px(y + 6), red, 2);
    draw(px((kTubeL + kTubeR) / 2), px(130), px((kTubeL + kTubeR) / 2), px(kTubeTop), Qt::black, 2);   // hat stem
    // The winding's foot (Α) and the network's end (Β), open in use.
    draw(px(kTubeR), px(kTubeFoot - 6), px(kTubeR + 4), px(kFeedY), red, 2);
    draw(px(kTubeR + 4), px(kFeedY), px(kTubeR + 14), px(kFeedY), red, 2);
    draw(px(kTubeR + 34), px(kFeedY), px(300), px(kFeedY), Qt::black, 2);

    // Height, pitch and disc marks.
    draw.dimension(px(196), px(kTubeTop), px(196), px(kTubeFoot));
    draw(px(190), px(kTubeTop), px(kTubeL - 4), px(kTubeTop), grey);
    draw(px(190), px(kTubeFoot), px(kTubeL - 4), px(kTubeFoot), grey);
    // The pitch mark spans one 10 px winding step, level with the pitch frame beside it.
    draw.dimension(px(300), px(288), px(300), px(298));
    draw(px(kTubeR + 2), px(288), px(306), px(288), grey);
    draw(px(kTubeR + 2), px(298), px(306), px(298), grey);
    draw.dimension(px(170), px(108), px(326), px(108));
    // The arrow points from the wire-size note to the winding.
    draw.arrow(px(336), px(208), px(kTubeR + 2), px(226));

    // Ground, radials and the ground symbol at the foot.
    const double footX = (kTubeL + kTubeR) / 2;
    draw(px(20), px(kGroundY), px(290), px(kGroundY), earth, 2);
    draw(px(footX), px(kTubeFoot), px(footX), px(kGroundY), Qt::black, 2);
    // Four dashed radials, two to each side, fan down from the foot at ground level.
    for (double end : {40.0, 120.0, 370.0, 450.0})
        draw(px(footX), px(kGroundY), px(end), px(kGroundY + 50), earth)->setBorderStyle(2);
    for (int i = 0; i < 3; ++i)
        draw(px(footX - 12 + 4 * i), px(kGroundY + 8 + 5 * i), px(footX + 12 - 4 * i), px(kGroundY + 8 + 5 * i),
             earth, 2);

    // The coaxial input beyond C2.
    draw(px(640), px(kFeedY), px(700), px(kFeedY), Qt::black, 2);
    draw(px(700), px(kFeedY - 6), px(700), px(kFeedY + 6), Qt::black, 2);
}

void Form150b::Form_Load()
{
    // The defaults are 7.05 MHz, a 50 mm tube and a 50 Ω line. Here λ/d = 42 553 mm / 50 ≈ 851,
    // which passes the λ/d ≥ 400 check.
    f = 7.05;
    d = 50;
    Z0 = 50;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(d));
    ui_.Text3->setText(rf::numText(Z0));
}

void Form150b::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    Z0 = rf::val(u.Text3->text());
    // The network assumes 5 Ω at the antenna's foot: a line of 5 Ω or less
    // cannot be matched by it.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(d > 0, QStringLiteral(" Δωστε διαμετρο του σωληνα  d > 0 ")) ||
        !rf::inputOk(Z0 > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο (πχ Ζο=50Ω) ")) ||
        !rf::inputOk(Z0 > 5,
                     QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης μεταφορας Ζο > 5Ω (πχ Ζο=50Ω) ")) ||
        !rf::inputOk(!(1000 * (300 / f) / d < 400),
                     QStringLiteral(" Μικρυνατε την διαμετρο του σωληνα d ωστε λ/d>=400 ")))
        return;

    // Every result is computed before any is shown.
    const hf_verticals::HelicalVertical h = hf_verticals::helicalVertical(f, d, Z0);
    // texts[i] belongs to labels[i]: height, pitch, wire length, turns, radial length, disc
    // diameter (100·Dt shown in cm), C1, C2 and L. Reordering either list needs the other to
    // follow.
    const QString texts[] = {
        rf::fmt(h.H, QStringLiteral("####0.00 m")),          rf::fmt(h.p, QStringLiteral("####0.00 mm")),
        rf::fmt(h.Lw, QStringLiteral("####0.00 m")),         rf::fmt(h.N, QStringLiteral("####0.0")),
        rf::fmt(h.Lr, QStringLiteral("####0.00 m τουλαχιστον")), rf::fmt(100 * h.Dt, QStringLiteral("####0.0 cm")),
        rf::fmt(h.C1, QStringLiteral("####0.0 pF")),         rf::fmt(h.C2, QStringLiteral("####0.0 pF")),
        rf::fmt(h.Lm, QStringLiteral("####0.00 μΗ")),
    };
    // Image2_Click reads Lm, so it always carries the L of the latest accepted calculation.
    last = h;
    Lm = h.Lm;
    rf::Label *labels[] = {u.Label1, u.Label2, u.Label11, u.Label10, u.Label3, u.Label9, u.Label7, u.Label6, u.Label8};
    for (size_t i = 0; i < std::size(labels); ++i)
        labels[i]->setCaption(texts[i]);
}

void Form150b::Command2_Click()
{
    Ui &u = ui_;
    // These are the same nine labels the calculation fills. Inputs, `last` and Lm stay unchanged,
    // so the coil link still sends the previous L after a clear.
    for (rf::Label *l : {u.Label1, u.Label2, u.Label11, u.Label10, u.Label3, u.Label9, u.Label7, u.Label6, u.Label8})
        l->setCaption(QString());
}

// Each button fetches its page from rf::pages() and shows it; no values pass between the pages.
void Form150b::Command3_Click() { rf::pages().get<Form150c>().show(); }
void Form150b::Command4_Click() { rf::pages().get<Form150D>().show(); }

// The matching coil of the last results on a 5 cm former with 1 mm wire.
void Form150b::Image2_Click() { hf_verticals::handCoilToSolenoidPage(rf::numText(Lm), QStringLiteral("5")); }

RF_REGISTER_PAGE(Form150b);
