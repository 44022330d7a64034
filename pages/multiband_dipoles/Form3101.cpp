/*
 * Builds and runs the analysis of a wire fed away from its middle. build lays out the line, balun
 * and ratio inputs, draws the wire with its dimensions, and makes a table with kResonances columns
 * whose cells are reached through fRow, swrpRow and swrkRow. Form_Load fills the boxes first and
 * then sets options whose clicks look up the cable loss and compute, so its order of steps
 * matters. Command1_Click reads every box into the members and the ocf::Analysis a, finds the feed
 * point and the legs, and then has the ocf functions fill a for each resonance. The option clicks
 * only change a choice and start Command1.
 */
#include "pages/multiband_dipoles/Form3101.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/dipoles/dipole_page.h"
#include "pages/multiband_dipoles/Form3101b.h"
#include "platform/numbers.h"

#include <cmath>

namespace form3101 {
const QColor kLengthGround(128, 255, 128);
const QColor kWire(255, 0, 0);

// A value on the drawing or in the table: centred, with its own ground.
rf::Label *value(rf::Form &form, const QString &name, double l, double t, double w, const QColor &ground,
                 QWidget *in = nullptr)
{
    // Every value is 285 high and starts with an empty caption; Command1_Click writes each one
    // that is placed on the wire or under the line.
    rf::Label *v = form.label(name, l, t, w, 285, QString(), in);
    v->setAlignment(rf::Label::Center);
    v->setBackColor(ground);
    return v;
}

rf::Label *rightJustified(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                          QWidget *in)
{
    rf::Label *c = form.label(name, l, t, w, 285, text, in);
    c->setAlignment(rf::Label::RightJustify);
    return c;
}

// The drawing: wire span, feed point, and the resonance table's columns.
constexpr double kWireLeft = 600, kWireRight = 10200, kFeed = 3960, kGap = 60, kWireY = 2400;
// kFeed lies 3360 from the left end and 6240 from the right. kGap opens a 120-wide feed gap. Table
// column n starts at kColumn0 + (n − 1) × kColumnWidth.
constexpr double kHeadWidth = 960, kColumn0 = 1080, kColumnWidth = 860, kRowHeight = 420, kFirstRow = 660;
} // namespace form3101

void Form3101::build(rf::Form &form)
{
    using namespace form3101;
    dipoles::pageWindow(*this, form,
                        QStringLiteral("1.1.5  Κεραια με  τροφοδοσια οχι στο μεσο της   (Κεραια Windom)  Θεωρητικη "
                                       "αναλυση ,Προσοχη ειναι υπο ερευνα"),
                        8520);
    addHelpMenu();

    Ui &u = ui_;

    // ---- the resonance table, with the design frequency at its top ----------------------
    u.Frame4 = form.frame(QStringLiteral("Frame4"), 120, 5760, 15000, 2640,
                          QStringLiteral("Συχνοτητες λειτουργιας (ΜΗΖ)"));
    // The frequency box sits in Frame4's top strip, above the grid, which begins at kFirstRow
    // (660), below the box's bottom at 585.
    u.Label7 = rightJustified(form, QStringLiteral("Label7"), 120, 300, 2640,
                              QStringLiteral("Συχνοτητα σχεδιασμου (MHZ):"), u.Frame4);
    // The text boxes start empty; Form_Load writes their first values.
    u.Text1 = form.textBox(QStringLiteral("Text1"), 2820, 270, 1200, 315, QString(), u.Frame4);

    // ---- the coaxial line -------------------------------------------------------------
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 10920, 120, 4200, 3360, QStringLiteral("Ομοαξονικη Γραμμη"));
    u.Label1 = rightJustified(form, QStringLiteral("Label1"), 120, 330, 2340, QStringLiteral("Ζο (Ω)="), u.Frame2);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 2580, 300, 1440, 315, QString(), u.Frame2);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 720, 3960, 615, QStringLiteral("Τυπος καλωδιου"), u.Frame2);
    u.Option3 = form.option(QStringLiteral("Option3"), 120, 255, 1080, 285, QStringLiteral("RG58"), false, u.Frame3);
    u.Option4 = form.option(QStringLiteral("Option4"), 1320, 255, 1200, 285, QStringLiteral("RG213"), false, u.Frame3);
    u.Option5 = form.option(QStringLiteral("Option5"), 2640, 255, 1200, 285, QStringLiteral("Αλλο"), false, u.Frame3);
    u.Label2 = rightJustified(form, QStringLiteral("Label2"), 120, 1500, 2400, QStringLiteral("Απωλειες γραμμης (db/m) ="),
                              u.Frame2);
    u.Text3 = form.textBox(QStringLiteral("Text3"), 2580, 1470, 1440, 315, QString(), u.Frame2);
    u.Label3 = rightJustified(form, QStringLiteral("Label3"), 120, 1920, 2400, QStringLiteral("Μηκος (m) ="), u.Frame2);
    u.Text4 = form.textBox(QStringLiteral("Text4"), 2580, 1890, 1440, 315, QString(), u.Frame2);
    u.Label23 = rightJustified(form, QStringLiteral("Label23"), 120, 2430, 2400, QStringLiteral("Απωλειες γραμμης"),
                               u.Frame2);
    u.Label22 = value(form, QStringLiteral("Label22"), 2580, 2400, 1440, QColor(0, 255, 0), u.Frame2);
    u.Label66 = rightJustified(form, QStringLiteral("Label66"), 120, 2850, 2400,
                               QStringLiteral("Συνολικες (Balun+γραμμη)"), u.Frame2);
    u.Label25 = value(form, QStringLiteral("Label25"), 2580, 2820, 1440, QColor(255, 192, 192), u.Frame2);

    // ---- the balun under the feed point ---------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), kFeed - 1500, 2700, 3000, 1080, QStringLiteral("Bal-Un"));
    // Option1 sets b = 4 and Option2 sets b = 6, as wired at the end of build. The frame is
    // centred under kFeed, 3000 wide from kFeed − 1500.
    u.Option1 = form.option(QStringLiteral("Option1"), 240, 270, 1080, 285, QStringLiteral("4/1"), false, u.Frame1);
    u.Option2 = form.option(QStringLiteral("Option2"), 1560, 270, 1080, 285, QStringLiteral("6/1"), false, u.Frame1);
    u.Label24 = form.label(QStringLiteral("Label24"), 120, 660, 1740, 285, QStringLiteral("Απωλειες Balun (db)"),
                           u.Frame1);
    u.Text5 = form.textBox(QStringLiteral("Text5"), 1920, 630, 960, 315, QString(), u.Frame1);

    // ---- the allowed ratio at the transmitter, under the line ---------------------------------
    u.Frame6 = form.frame(QStringLiteral("Frame6"), kFeed - 900, 4440, 1800, 720, QStringLiteral("SWRπ"));
    u.Text6 = form.textBox(QStringLiteral("Text6"), 240, 300, 1320, 315, QString(), u.Frame6);
    u.Text6->setBackColor(QColor(255, 192, 255));

    // ---- the ratio at the antenna, above the feed gap ------------------------------------------
    u.Frame5 = form.frame(QStringLiteral("Frame5"), kFeed - 900, 1500, 1800, 690, QStringLiteral("SWRk"));
    u.Label20 = value(form, QStringLiteral("Label20"), 120, 300, 1560, Qt::white, u.Frame5);

    // ---- the wire and its dimensions ---------------------------------------------------------
    rf::LineDrawing s(form);
    // Each leg stops kGap short of kFeed so the feed gap shows. The two short verticals then take
    // the gap down to the balun frame's top at 2700.
    s.line(kWireLeft, kWireY, kFeed - kGap, kWireY, kWire, 3);    // left leg
    s.line(kFeed + kGap, kWireY, kWireRight, kWireY, kWire, 3);   // right leg
    s.line(kFeed - kGap, kWireY, kFeed - kGap, 2700);            // to the balun
    s.line(kFeed + kGap, kWireY, kFeed + kGap, 2700);
    // The coax runs from the balun frame's bottom (2700 + 1080 = 3780) to Frame6's top at 4440.
    // The arrow runs from Frame6's bottom (4440 + 720 = 5160) to Frame4's top at 5760.
    s.line(kFeed - 30, 3780, kFeed - 30, 4440);                  // the coaxial line
    s.line(kFeed + 30, 3780, kFeed + 30, 4440);
    s.arrow(kFeed, 5160, kFeed, 5760);                           // to the table
    // Whole length above, the legs under it; extension lines from the ends
    // and from the feed point.
    s.line(kWireLeft, kWireY - 120, kWireLeft, 480);
    s.line(kWireRight, kWireY - 120, kWireRight, 480);
    s.line(kFeed, 1500, kFeed, 1080);
    // The whole length is dimensioned at 600 and the legs at 1200. Each length label sits 142
    // above its line and is centred on its span by taking off half of its 1800 width.
    s.dimension(kWireLeft, 600, kWireRight, 600);
    s.dimension(kWireLeft, 1200, kFeed, 1200);
    s.dimension(kFeed, 1200, kWireRight, 1200);
    // Example: (600 + 10200) / 2 − 900 = 4500, so Label5 covers 4500 to 6300 around the wire's
    // middle at 5400.
    u.Label5 = value(form, QStringLiteral("Label5"), (kWireLeft + kWireRight) / 2 - 900, 458, 1800, kLengthGround);
    u.Label4 = value(form, QStringLiteral("Label4"), (kWireLeft + kFeed) / 2 - 900, 1058, 1800, kLengthGround);
    u.Label6 = value(form, QStringLiteral("Label6"), (kFeed + kWireRight) / 2 - 900, 1058, 1800, kLengthGround);

    // ---- the resonance table --------------------------------------------------------------------
    const auto rowTop = [](int row) { return kFirstRow + row * kRowHeight; };
    const auto columnLeft = [](int n) { return kColumn0 + (n - 1) * kColumnWidth; };
    // The head column plus one column per resonance ends at columnLeft(kResonances + 1). With the
    // sixteen names in fNames, that is 1080 + 16 × 860 = 14840, inside Frame4's width of 15000.
    const double tableRight = columnLeft(ocf::kResonances + 1);
    rf::LineDrawing grid(form, s.nextNumber(), u.Frame4);
    // Five horizontal lines at 660, 1080, 1500, 1920 and 2340 bound the four rows N, f, SWRπ and
    // SWRk.
    for (int row = 0; row <= 4; ++row)
        grid.line(120, rowTop(row), tableRight, rowTop(row), Qt::gray);
    grid.line(120, rowTop(0), 120, rowTop(4), Qt::gray);
    // The verticals at columnLeft(1) up to columnLeft(kResonances + 1) close the resonance
    // columns, and the line at 120 closes the head column.
    for (int n = 1; n <= ocf::kResonances + 1; ++n)
        grid.line(columnLeft(n), rowTop(0), columnLeft(n), rowTop(4), Qt::gray);

    const auto head = [&](const char *name, int row, const char *text) {
        // Heads and cells sit 68 below their row's top line, inside a row 420 high.
        rf::Label *h = form.label(QString::fromLatin1(name), 180, rowTop(row) + 68, kHeadWidth - 180, 285,
                                  QString::fromUtf8(text), u.Frame4);
        h->setFontBold(true);
        return h;
    };
    u.Label8 = head("Label8", 0, "N");
    u.Label10 = head("Label10", 1, "f(MHZ)");
    u.Label9 = head("Label9", 2, "SWRπ");
    u.Label49 = head("Label49", 3, "SWRk");
    // Only the first two columns carry an option in row N, since the design rests on the first or
    // the second resonance.
    u.Option6 = form.option(QStringLiteral("Option6"), columnLeft(1) + 90, rowTop(0) + 68, kColumnWidth - 120, 285,
                            QStringLiteral("N=1"), false, u.Frame4);
    u.Option7 = form.option(QStringLiteral("Option7"), columnLeft(2) + 90, rowTop(0) + 68, kColumnWidth - 120, 285,
                            QStringLiteral("N=2"), false, u.Frame4);
    // The f and SWRπ names alternate up to Label19 and Label18, then continue from Label27 and
    // Label26. They jump past Label20 to Label25, several of which this page gives to other
    // labels. The SWRk cells take Label50 onward.
    static const int fNames[] = {11, 13, 15, 17, 19, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47};
    static const int swrpNames[] = {12, 14, 16, 18, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48};
    for (int i = 0; i < ocf::kResonances; ++i) {
        // Cells are inset 30 on each side of their column.
        const double l = columnLeft(i + 1) + 30, w = kColumnWidth - 60;
        const auto cell = [&](int number, int row) {
            rf::Label *c = form.label(QStringLiteral("Label%1").arg(number), l, rowTop(row) + 68, w, 285, QString(),
                                      u.Frame4);
            c->setAlignment(rf::Label::Center);
            return c;
        };
        u.fRow[i] = cell(fNames[i], 1);
        u.swrpRow[i] = cell(swrpNames[i], 2);
        u.swrkRow[i] = cell(50 + i, 3);
    }
    // The colours are reset once here, so the empty table starts unmarked.
    ocf::ResetResonanceColours(u.fRow);

    // ---- buttons ------------------------------------------------------------------------------
    u.Command1 = form.button(QStringLiteral("Command1"), 10920, 3660, 2040, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(QColor(128, 255, 128));
    u.Command2 = form.button(QStringLiteral("Command2"), 13080, 3660, 2040, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setBackColor(QColor(255, 192, 255));
    u.Command3 = form.button(QStringLiteral("Command3"), 12000, 4320, 2040, 495, QStringLiteral("ΕΞΟΔΟΣ"));
    u.Command3->setBackColor(QColor(255, 0, 0));

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    // A balun choice sets b and computes at once, so the results follow the new ratio straight
    // away.
    u.Option1->Click = [this] {
        b = 4;
        ui_.Command1->click();
    };
    u.Option2->Click = [this] {
        b = 6;
        ui_.Command1->click();
    };
    u.Option3->Click = [this] { Option3_Click(); };
    u.Option4->Click = [this] { Option4_Click(); };
    u.Option5->Click = [this] { Option5_Click(); };
    // N=1 and N=2 only set the resonance and its R0 (73 or 94 Ω). New results come from the mouse
    // release added by pressOnRelease; a choice made with the keys leaves the old results showing.
    u.Option6->Click = [this] {
        N = 1;
        R0 = 73;
    };
    u.Option7->Click = [this] {
        N = 2;
        R0 = 94;
    };
    // Option5 gets no release handler. Choosing another cable therefore only empties Text3 for a
    // typed loss and waits for Command1.
    for (rf::OptionButton *o : {u.Option3, u.Option4, u.Option6, u.Option7})
        pressOnRelease(o);
}

// A mouse release over the option computes again; a choice made with the
// keys only runs the option's click.
void Form3101::pressOnRelease(rf::OptionButton *option)
{
    option->MouseUp = [this](int, int, double, double) { ui_.Command1->click(); };
}

void Form3101::Form_Load()
{
    Ui &u = ui_;
    // The values are set before any option, because the option clicks that follow use f for the
    // cable look-up and Command1 reads these boxes.
    f = 7.05;
    a.Z0 = 50;
    a.lossPerMetre = 0.0015;
    a.lineLength = 35;
    a.balunLoss = 0.1;
    S = 1.97;
    u.Text1->setText(rf::numText(f));
    u.Text2->setText(rf::numText(a.Z0));
    u.Text3->setText(rf::numText(a.lossPerMetre));
    u.Text4->setText(rf::numText(a.lineLength));
    u.Text5->setText(rf::numText(a.balunLoss));
    u.Text6->setText(rf::numText(S));
    u.Option4->setValue(true);   // looks RG213 up at 7.05 MHz
    // Option7 comes before Option2 so that N = 2 and R0 = 94 are already in place when Option2's
    // click sets b = 6 and computes.
    u.Option7->setValue(true);
    u.Option2->setValue(true);   // computes
}

void Form3101::Form_Activate() { ui_.Text4->setFocus(Qt::OtherFocusReason); }

void Form3101::Command1_Click()
{
    Ui &u = ui_;
    // All six inputs are read again on every run, so the members hold what the boxes showed at the
    // last compute.
    f = rf::val(u.Text1->text());
    a.Z0 = rf::val(u.Text2->text());
    a.lossPerMetre = rf::val(u.Text3->text());
    a.lineLength = rf::val(u.Text4->text());
    a.balunLoss = rf::val(u.Text5->text());
    S = rf::val(u.Text6->text());
    // One message serves both the S check and, when N = 1, the later check on the reflection after
    // the losses.
    const QString sMessage = QStringLiteral(" Δωστε  Στασιμα στον πομπο μεταξυ 1.25 και 2 ");
    // Negative losses would give a loss factor below 1 and ratios below
    // zero at the transmitter.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(a.Z0 > 0, QStringLiteral(" Δωστε κυματικη αντισταση καλωδιου Ζο > 0 ")) ||
        !rf::inputOk(a.lineLength > 0, QStringLiteral(" Δωστε  μηκος γραμμης >0 ")) || !rf::inputOk(S >= 1, sMessage) ||
        !rf::inputOk(a.balunLoss >= 0, QStringLiteral(" Δωστε απωλειες Balun >= 0 ")) ||
        !rf::inputOk(a.cable != ocf::Cable::Other || a.lossPerMetre >= 0,
                     QStringLiteral(" Δωστε απωλειες γραμμης (db/m) >= 0 ")))
        return;

    // The loss per metre is looked up for the chosen cable at f and written back to Text3 before
    // the losses are summed. For a typed cable only the check above guards it.
    ocf::lookUpCableLoss(a, f);
    u.Text3->setText(rf::numText(a.lossPerMetre));
    // Example: 35 m at 0.0015 dB/m is 0.0525 dB; adding 0.1 dB for the balun gives a totalLoss of
    // 0.1525 dB.
    lineLoss = a.lineLength * a.lossPerMetre;
    totalLoss = lineLoss + a.balunLoss;

    // The wire and the quarter wave g at f, on the first or second resonance.
    if (N == 1) {
        // With N = 1, g is exactly half of L. Example at 7.05 MHz with N = 2: L = 1.95 × 149.9616
        // / 7.05 ≈ 41.48 m and g = 74.95032 / 7.05 ≈ 10.63 m.
        L = 146.6 / f;
        CoilL = 73.3 / f;
    } else {
        L = (2 - 0.05) * 149.9616 / f;
        CoilL = 74.95032 / f;
    }
    const double g = CoilL;

    // The reflection at the antenna that gives S at the transmitter through
    // the losses, and the feed resistance that the balun makes of it.
    K = std::pow(10.0, totalLoss / 10);
    gamma = (S - 1) / (S + 1) * K;
    // gamma above 1 means no reflection at the antenna can give S through these losses. With N = 2
    // the message asks for less loss or a shorter line; otherwise it asks for another S.
    if (gamma < 0 || gamma > 1) {
        rf::inputMessage(N == 2 ? QStringLiteral(" Μειωστε τις απωλειες (db/m) ή το μηκος της γραμμης ") : sMessage);
        return;
    }
    SWRa = (1 + gamma) / (1 - gamma);
    // Rf is the feed resistance that the balun of ratio b makes of Z0 / SWRa: 6 × 50 / 1.97 ≈
    // 152.3 Ω in the example. d is computed before the check but is used only after Rf > R0 holds,
    // which keeps d below 1 for the arccos.
    Rf = b * a.Z0 / SWRa;
    d = std::sqrt(R0 / Rf);
    if (!rf::inputOk(Rf > R0, QStringLiteral(" Αλλαξτε το Βalun απο 4/1 σε 6/1 ")))
        return;

    // The feed M from a current maximum, where R0 / cos²(2π M / 4g) = Rf.
    M = Arccos(d) * 2 * g / 3.14159265358979;
    // With N = 1, g is half the wire, so left = L/2 − M. With N = 2 in the example: 41.48 / 2 −
    // 10.63 + 4.51 ≈ 14.62 m, leaving right ≈ 26.86 m.
    left = N == 1 ? g - M : L / 2 - g + M;
    right = L - left;

    // The colours are reset before the new frequencies go in, so marks from the last run are not
    // left on them.
    ocf::ResetResonanceColours(u.fRow);
    // a.f is filled from the whole length L, and the captions are read from a.f only after this
    // call.
    ocf::resonanceFrequencies(a, L);
    for (int i = 0; i < ocf::kResonances; ++i)
        u.fRow[i]->setCaption(rf::fmt(a.f[i], QStringLiteral("###0.000")));
    ocf::MarkAmateurBands(u.fRow, a.f);

    const QString ratio = QStringLiteral("###0.00 /1"), loss = QStringLiteral("####0.000 db"),
                  metres = QStringLiteral("###0.00 m");
    u.Label20->setCaption(rf::fmt(SWRa, ratio));
    u.Label22->setCaption(rf::fmt(lineLoss, loss));
    u.Label25->setCaption(rf::fmt(totalLoss, loss));
    u.Label5->setCaption(rf::fmt(L, metres));
    u.Label4->setCaption(rf::fmt(left, metres));
    u.Label6->setCaption(rf::fmt(right, metres));

    // Each resonance n is analysed with this design's legs and balun ratio, and its two ratios are
    // read back from a.swrp and a.swrk at index n − 1.
    for (int n = 1; n <= ocf::kResonances; ++n) {
        ocf::analyseResonance(a, n, left, right, b);
        u.swrpRow[n - 1]->setCaption(rf::fmt(a.swrp[n - 1], ratio));
        u.swrkRow[n - 1]->setCaption(rf::fmt(a.swrk[n - 1], ratio));
    }
}

// Empties the design's lengths, its ratio at the antenna and the
// frequencies; the ratio rows and the losses stay.
void Form3101::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label4, u.Label5, u.Label6, u.Label20})
        l->setCaption(QString());
    for (rf::Label *l : u.fRow)
        l->setCaption(QString());
    ocf::ResetResonanceColours(u.fRow);
    // Focus goes back to the design frequency box for a new entry.
    u.Text1->setFocus(Qt::OtherFocusReason);
}

// Back to the fixed designs on the four-band design; a closed designs page
// is loaded for it but not shown.
void Form3101::Command3_Click()
{
    rf::pages().get<Form3101b>().ui().Option3->setValue(true);
    unload();
}

// The cable's loss at the frequency of the last computation.
void Form3101::Option3_Click()
{
    // Only the cable and its loss in a change here. Text3 shows the looked-up value after the next
    // compute, which the mouse release on this option starts.
    a.cable = ocf::Cable::RG58;
    ocf::CableLossRG58(a, f);
}

void Form3101::Option4_Click()
{
    a.cable = ocf::Cable::RG213;
    ocf::CableLossRG213(a, f);
}

void Form3101::Option5_Click()
{
    // With the cable marked Other, Command1's check for a loss >= 0 applies to whatever is typed
    // into the emptied box.
    a.cable = ocf::Cable::Other;
    ui_.Text3->setText(QString());
    ui_.Text3->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form3101);
