/*
 * Builds a page of eleven small RF power-level calculators laid out in four columns of frames.
 * Each calculator reads numbered text boxes through in() and writes numbered result labels through
 * put(). Boxes and result labels sit in the Text and Label arrays at the number in their name, and
 * build, the click table, Form_Load, computeAll and Command2_Click all address them by that
 * number. Form_Load fills every box with a sample value and runs computeAll, Command1 runs it
 * again, and clicking a result label reruns only the calculator behind it. The reflection
 * calculator goes through kp and NewReflectionFactorG2, which also leave their results in the
 * page's members.
 */
#include "pages/maths/Form34.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <cmath>

using rf::px;

namespace form34 {
// Tooltip given to most result labels on the page.
constexpr const char *kTip = "Πατειστε εδω για τον υπολογισμο";

// A small captioned frame holding one box or one result label.
rf::Frame *cellFrame(rf::Form &form, QWidget *in, int &frames, int left, int top, int width, const char *caption)
{
    // Pre-increments the counter that build shares with every frame it makes, so each frame gets
    // the next free FrameN name. Cells are 44 px tall, and the 48 px step the callers use leaves 4
    // px between them.
    return form.frame(QStringLiteral("Frame%1").arg(++frames), px(left), px(top), px(width), px(44),
                      QString::fromUtf8(caption), in);
}
} // namespace form34

// Runs complex_polar::kp and stores its magnitude and angle in modulus and angle, so every call
// overwrites what the previous one left.
complex_polar::Polar Form34::kp(double x, double y)
{
    const complex_polar::Polar p = complex_polar::kp(x, y);
    modulus = p.mag;
    angle = p.ang;
    return p;
}

complex_polar::Polar Form34::NewReflectionFactorG2(double R2, double X2, double R1)
{
    // kp overwrites modulus and angle, so the numerator (R2 − R1) + jX2 is saved before the
    // denominator (R2 + R1) + jX2 is converted. The quotient divides the moduli and subtracts the
    // angles. For example, R1 = 50, R2 = 75 and X2 = 0 give 25/125 = 0.2.
    kp(R2 - R1, X2);
    const double numMag = modulus, numAng = angle;
    kp(R2 + R1, X2);
    G2mag = numMag / modulus;
    G2ang = numAng - angle;
    return {G2mag, G2ang};
}

void Form34::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("11.3     Μετατροπες στις σταθμες ισχυος "));
    form.setClientSize(px(1016), px(690));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;
    int frames = 0;
    // cellW leaves 9 px on each side of a column, (250 − 232)/2, which matches the x = 9 that
    // every cell frame uses.
    constexpr int colW = 250, cellW = 232;

    // A calculator frame at (column, top) with its cells from top to bottom:
    // a box ("TextN") or a result label ("LabelN").
    struct CellSpec {
        const char *caption;
        // A nonzero text makes the cell an input box with that number; otherwise label gives the
        // number of a result label.
        int text, label;
    };
    // Stacks the cells 48 px apart from y = 18 and sizes the frame to fit them: 22 + 48 per cell,
    // so three cells give 166 px. It returns the top for the next frame in the same column, 6 px
    // below this one.
    auto calculator = [&](int column, int top, const char *caption, std::initializer_list<CellSpec> cells) {
        const int h = 22 + int(cells.size()) * 48;
        // Column x is 4 + column·252, so the columns start at 4, 256, 508 and 760.
        rf::Frame *f = form.frame(QStringLiteral("Frame%1").arg(++frames), px(4 + column * (colW + 2)), px(top),
                                  px(colW), px(h), QString::fromUtf8(caption));
        f->setFontSize(7);
        int y = 18;
        for (const CellSpec &c : cells) {
            rf::Frame *cf = form34::cellFrame(form, f, frames, 9, y, cellW, c.caption);
            if (c.text)
                u.Text[std::size_t(c.text)] =
                    form.textBox(QStringLiteral("Text%1").arg(c.text), px(8), px(17), px(cellW - 16), px(22), QString(), cf);
            else
                u.Label[std::size_t(c.label)] = complex_polar::resultLabel(
                    form, cf, QStringLiteral("Label%1").arg(c.label).toUtf8().constData(), 8, 18, cellW - 16, form34::kTip);
            y += 48;
        }
        return top + h + 6;
    };

    // Column 0 holds four calculators stacked by the returned tops; the last return value is not
    // needed.
    int y = 4;
    y = calculator(0, y, "11.3.1 Υπογισμος απωλειων διαδοσης σε ελευθερο χωρο",
                   {{"Συχνοτητα f(MHZ)=", 1, 0}, {"Αποσταση Α(Κm) =", 2, 0}, {"Απωλειες διαδοσης db = - ", 0, 1}});
    y = calculator(0, y, "11.3.2  Μετατροπη Watt σε dbm και dbW",
                   {{"Ισχύς σε Watt =", 3, 0}, {"Τα αντιστοιχα dbm =", 0, 2}, {"Τα αντιστοιχα dbW =", 0, 3}});
    y = calculator(0, y, "11.3.3  Μετατροπη dbm σε  Watt", {{"dbm =", 4, 0}, {"Watt =", 0, 4}});
    calculator(0, y, "11.3.4  Μετατροπη  μV  σε dbm (στα 50Ω)", {{"μV=", 5, 0}, {"dbm =", 0, 5}});

    y = 4;
    y = calculator(1, y, "11.3.5  Μετατροπη   dbm  σε  μV  (στα 50Ω)", {{"dbm =", 6, 0}, {"μV =", 0, 6}});
    y = calculator(1, y, "11.3.6  Μετατροπη   dbW  σε  μV  (στα 50Ω)", {{"dbW =", 7, 0}, {"μV =", 0, 7}});
    y = calculator(1, y, "11.3.7  Μετατροπη   dbμV  σε  dbm", {{"dbμV =", 8, 0}, {"dbm =", 0, 8}});
    {
        // The Calculate and Clear buttons sit in their own frame below 11.3.7 in column 1.
        rf::Frame *f = form.frame(QStringLiteral("Frame%1").arg(++frames), px(4 + colW + 2), px(y), px(colW), px(96));
        u.Command1 = form.button(QStringLiteral("Command1"), px(40), px(14), px(166), px(30), QStringLiteral("Υπολογισμος"), f);
        u.Command2 = form.button(QStringLiteral("Command2"), px(40), px(54), px(166), px(30), QStringLiteral("Καθαρισμος"), f);
    }

    y = 4;
    y = calculator(2, y, "11.3.8   Μετατροπη db σε Np και Np σε db ",
                   {{"Τα =", 9, 0}, {"db αντιστοιχουν με Np =", 0, 9}, {"Np αντιστοιχουν με db =", 0, 10}});
    {
        const int x = 4 + 2 * (colW + 2);
        rf::Frame *f = form.frame(QStringLiteral("Frame%1").arg(++frames), px(x), px(y), px(colW), px(446),
                                  QStringLiteral("11.3.9  Στασιμα VSWR και απωλειες αποπροσαρμογης ML"));
        f->setFontSize(7);
        // Inner frame for the three 11.3.9 inputs: source resistance R1 in Text10 and the load R2
        // + jX2 in Text11 and Text12.
        rf::Frame *g = form.frame(QStringLiteral("Frame%1").arg(++frames), px(9), px(18), px(cellW), px(96), QString(), f);
        form.label(QStringLiteral("Label11"), px(6), px(14), px(150), px(18), QStringLiteral("Αντισταση πηγης R1(Ω) ="), g);
        u.Text[10] = form.textBox(QStringLiteral("Text10"), px(158), px(12), px(62), px(22), QString(), g);
        form.label(QStringLiteral("Label12"), px(6), px(42), px(200), px(18), QStringLiteral("Αντισταση κεραιας Ζ2(Ω)="), g);
        u.Text[11] = form.textBox(QStringLiteral("Text11"), px(30), px(64), px(76), px(22), QString(), g);
        form.label(QStringLiteral("Label13"), px(112), px(66), px(16), px(18), QStringLiteral("j"), g);
        u.Text[12] = form.textBox(QStringLiteral("Text12"), px(130), px(64), px(76), px(22), QString(), g);
        form.line(QStringLiteral("Line1"), px(6), px(38), px(cellW - 6), px(38), Qt::gray, g);
        complex_polar::setTip(u.Text[10], "Δωστε αντισταση πηγης >0 π.χ 50Ω");
        complex_polar::setTip(u.Text[11], "Δωστε αντισταση κεραιας >0 π.χ 10Ω");
        complex_polar::setTip(u.Text[12], "Δωστε αεργη αντισταση  κεραιας  π.χ  -20Ω αν ειναι χωρητικη ή 20 Ω αν ειναι "
                                          "επαγωγικη");
        // Result cells start below the 96 px input frame at 18 + 96 + 6 = 120 and step 48 px like
        // the calculator cells.
        int cy = 120;
        const struct {
            const char *caption;
            int label;
            const char *tip;
        } results[] = {
            {"Μετρο Ζ2(Ω) =", 14, form34::kTip},
            {"Στασιμα VSWR =", 15, form34::kTip},
            {"Απωλειες επιστροφης RL(db) =", 16,
             "Πατειστε εδω για τον υπολογισμο. Οι απωλειες επιστροφης ειναι μια αλλη εκφραση των στασιμων σε db.  "},
            {"Απωλειες αποπροσαρμογης ML(db) =", 17,
             "Πατειστε εδω για τον υπολογισμο.  Oi συνολικες απωλειες υπολογιζονται με προσθεση των απωλειων καλωδιου  + "
             "απωλειων συνδετηρων + τις απωλεις λογω αποπροσαρμογης"},
        };
        for (const auto &r : results) {
            rf::Frame *cf = form34::cellFrame(form, f, frames, 9, cy, cellW, r.caption);
            u.Label[std::size_t(r.label)] = complex_polar::resultLabel(
                form, cf, QStringLiteral("Label%1").arg(r.label).toUtf8().constData(), 8, 18, cellW - 16, r.tip);
            cy += 48;
        }
        // Γ has two results, magnitude and angle, so it gets a 70 px frame instead of a 44 px
        // cell.
        rf::Frame *gf = form.frame(QStringLiteral("Frame%1").arg(++frames), px(9), px(cy), px(cellW), px(70),
                                   QStringLiteral("Συντελεστης ανακλασης Γ ="), f);
        u.Label[18] = complex_polar::resultLabel(form, gf, "Label18", 8, 18, cellW - 16, form34::kTip);
        form.label(QStringLiteral("Label23"), px(8), px(44), px(110), px(18), QStringLiteral("Γωνια σε μοιρες ="), gf);
        u.Label[22] = complex_polar::resultLabel(form, gf, "Label22", 120, 42, cellW - 128);
    }

    {
        // Column 3 holds only the EIRP calculator, built by hand because its captions wrap onto
        // two lines.
        const int x = 4 + 3 * (colW + 2);
        rf::Frame *f = form.frame(QStringLiteral("Frame%1").arg(++frames), px(x), px(4), px(colW), px(220),
                                  QStringLiteral("11,3,10  Ισοδυναμη ισοτροπικα ακτινοβολουμενη ισχυ EIRP"));
        f->setFontSize(7);
        rf::Frame *g = form.frame(QStringLiteral("Frame%1").arg(++frames), px(9), px(18), px(cellW), px(136), QString(), f);
        rf::Label *l19 = form.label(QStringLiteral("Label19"), px(6), px(10), px(cellW - 12), px(32),
                                    QStringLiteral("Ισχυς στην εισοδο της  κεραιας σε Watt="), g);
        l19->setWordWrap(true);
        u.Text[13] = form.textBox(QStringLiteral("Text13"), px(6), px(42), px(cellW - 12), px(22), QString(), g);
        rf::Label *l20 = form.label(QStringLiteral("Label20"), px(6), px(70), px(cellW - 12), px(32),
                                    QStringLiteral("Απολαβη κεραιας σε dbi (=dbd+2.15 ) ="), g);
        l20->setWordWrap(true);
        u.Text[14] = form.textBox(QStringLiteral("Text14"), px(6), px(104), px(cellW - 12), px(22), QString(), g);
        complex_polar::setTip(u.Text[13], "Δωστε την ισχυ που φθανει στην εισοδο της κεραιας σε Watt");
        rf::Frame *ef = form34::cellFrame(form, f, frames, 9, 162, cellW, "EIRP (Watt) =");
        u.Label[21] = complex_polar::resultLabel(form, ef, "Label21", 8, 18, cellW - 16, form34::kTip);
        // Three empty frames fill the rest of column 3 at tops 232, 352 and 472.
        for (int i = 0; i < 3; ++i)
            form.frame(QStringLiteral("Frame%1").arg(++frames), px(x), px(232 + i * 120), px(colW), px(112));
    }

    u.Command1->Click = [this] { computeAll(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // Maps each result label to the calculator that fills it. All six 11.3.9 labels map to
    // reflection, and labels 2 and 3 both map to wattsToLevels.
    const std::pair<int, void (Form34::*)()> clicks[] = {
        {1, &Form34::pathLoss},         {2, &Form34::wattsToLevels},    {3, &Form34::wattsToLevels},
        {4, &Form34::dbmToWatts},       {5, &Form34::microvoltsToDbm},  {6, &Form34::dbmToMicrovolts},
        {7, &Form34::dbwToMicrovolts},  {8, &Form34::dbuvToDbm},        {9, &Form34::decibelsToNepers},
        {10, &Form34::nepersToDecibels}, {14, &Form34::reflection},     {15, &Form34::reflection},
        {16, &Form34::reflection},      {17, &Form34::reflection},      {18, &Form34::reflection},
        {22, &Form34::reflection},      {21, &Form34::eirp},
    };
    // A structured binding cannot be captured by a lambda before C++20, so handler goes into an
    // init-capture, and the lambda calls it as a member function through this.
    for (const auto &[label, handler] : clicks)
        u.Label[std::size_t(label)]->Click = [this, handler = handler] { (this->*handler)(); };
}

void Form34::Form_Load()
{
    // starts[i − 1] fills Text i, so the list must follow the box numbers 1 to 14.
    const char *starts[] = {"1296", "10", "5", "10", "10", "-100", "-100", "30", "10", "50", "75", "0", "0.1", "30"};
    for (int i = 1; i <= 14; ++i)
        ui_.Text[std::size_t(i)]->setText(QString::fromUtf8(starts[i - 1]));
    computeAll();
}

// Reads box number box through rf::val; the number must lie in 1..14, the indices build fills.
double Form34::in(int box) const { return rf::val(ui_.Text[std::size_t(box)]->text()); }

void Form34::put(int label, double value) { ui_.Label[std::size_t(label)]->setCaption(rf::numText(value)); }

void Form34::computeAll()
{
    // Runs every calculator in column order. A calculator whose input check fails returns on its
    // own, and the rest still run.
    pathLoss();
    wattsToLevels();
    dbmToWatts();
    microvoltsToDbm();
    dbmToMicrovolts();
    dbwToMicrovolts();
    dbuvToDbm();
    decibelsToNepers();
    nepersToDecibels();
    reflection();
    eirp();
}

void Form34::Command2_Click()
{
    // Clears results only, and the boxes keep their text. The list names the same result labels as
    // the click table.
    for (int l : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 21, 22})
        ui_.Label[std::size_t(l)]->setCaption(QString());
}

void Form34::pathLoss()
{
    double f = in(1), A = in(2);
    // Both inputs must be positive. On a failed check the method returns and Label1 keeps its
    // previous text.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα f(MHZ) > 0 ")) ||
        !rf::inputOk(A > 0, QStringLiteral(" Δωστε Αποσταση σημειων που ελεγχουμε την αποσβεση διαδοσης  A(Km) > 0 ")))
        return;
    // Free-space loss with f in MHz and distance in km: 20 log f + 20 log d + 32.45. The minus
    // sign is part of the cell caption.
    put(1, 20 * Log10V(f) + 32.45 + 20 * Log10V(A));
}

void Form34::wattsToLevels()
{
    double P = in(3);
    if (!rf::inputOk(P >= 0, QStringLiteral(" Δωστε την ισχυ σε Watt >= 0 ")))
        return;
    // One logarithm feeds both results, since dBm is dBW + 30.
    const double l = Log10V(P);
    put(2, 30 + 10 * l);
    put(3, 10 * l);
}

// There is no input check here. For example, 10 dBm gives 10^1/1000 = 0.01 W.
void Form34::dbmToWatts() { put(4, std::pow(10.0, in(4) / 10) / 1000); }

void Form34::microvoltsToDbm()
{
    // Converts µV to V, then takes P = V²/50 in watts. For example, 10 µV gives 1e-10/50 = 2e-12 W
    // before the dBm step.
    const double V = in(5) * 1e-6;
    double P = V * V / 50;
    put(5, 30 + 10 * Log10V(P));
}

// V² in µV² is P·50·1e12 with P = 10^((dBm − 30)/10) W. The code folds the 1e12 and the −30 into
// 10^((dBm + 30)/10)·1e6. For example, −100 dBm gives √5 ≈ 2.236 µV.
void Form34::dbmToMicrovolts() { put(6, std::sqrt(std::pow(10.0, (in(6) + 30) / 10) * 1000000 * 50)); }

// For example, −100 dBW gives √(1e12·1e-10·50) = √5000 ≈ 70.71 µV.
void Form34::dbwToMicrovolts() { put(7, std::sqrt(1e12 * std::pow(10.0, in(7) / 10) * 50)); }

void Form34::dbuvToDbm() { put(8, in(8) - 106.9897); }

// Both 11.3.8 results read Text9, once as dB and once as Np. For example, 10 gives 10·ln 10/20 ≈
// 1.151 Np here and 10·20/ln 10 ≈ 86.86 dB in nepersToDecibels.
void Form34::decibelsToNepers() { put(9, in(9) * std::log(10.0) / 20); }

void Form34::nepersToDecibels() { put(10, in(9) * 20 / std::log(10.0)); }

void Form34::reflection()
{
    const double R1 = in(10), R2 = in(11), X2 = in(12);
    // Only the resistances are checked; X2 may take any sign or be zero.
    if (!rf::inputOk(R1 > 0 && R2 > 0,
                     QStringLiteral(" Δωστε αντισταση πηγης R1 >0 και αντισταση κεραιας  R2 >0  ")))
        return;
    // |Z2| = √(R2² + X2²); the sample 75 + j0 gives 75.
    put(14, std::pow(R2 * R2 + X2 * X2, 0.5));
    const complex_polar::Polar g = NewReflectionFactorG2(R2, X2, R1);
    put(18, g.mag);
    put(22, g.ang);
    // VSWR comes from |Γ| alone. With the sample inputs, |Γ| = 0.2 gives 1.2/0.8 = 1.5.
    put(15, (1 + g.mag) / (1 - g.mag));
    double g2 = g.mag * g.mag;
    // Return loss is −10 log |Γ|² and mismatch loss is −10 log (1 − |Γ|²). For |Γ| = 0.2 these
    // take 0.04 and 0.96.
    put(16, 0.0 - 10 * Log10V(g2));
    double m = 1 - g.mag * g.mag;
    put(17, 0.0 - 10 * Log10V(m));
}

void Form34::eirp()
{
    const double P = in(13), G = in(14);
    // Power must be non-negative and gain positive. The samples 0.1 W and 30 dBi give 0.1·10^3 =
    // 100 W.
    if (!rf::inputOk(P >= 0 && G > 0, QStringLiteral(" Δωστε την ισχυ που φθανει στην κεραια σε Watt >= 0 και την "
                                                     "απολαβη της κεραιας  σε dbi >0 (Ισχυει dbi=dbd+2.15 ) ")))
        return;
    put(21, P * std::pow(10.0, G / 10));
}

RF_REGISTER_PAGE(Form34);
