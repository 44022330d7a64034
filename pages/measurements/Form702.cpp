/*
 * Fills a sixteen-row S-meter table from two inputs: the meter's calibration k in dB per S unit
 * and the S9 level in μV. PinakasS reads and checks both inputs and derives the voltage factor F =
 * 10^(k/20) per S unit and the power ratio P = 10^(k/10). It then gets each row's μV level from
 * rowLevel and converts it to dBμV and dBm, before writing all three columns and the two factors.
 * The S9 row holds the input box instead of a μV label, so that slot of microvolts stays null and
 * every loop that writes to it skips it. Form_Load enters 6 dB per S unit and 50 μV and fills the
 * table at once through Command1.
 */
#include "pages/measurements/Form702.h"

#include "app/input_check.h"
#include "app/line_drawing.h"
#include "lib/module1.h"
#include "pages/measurements/solve_for.h"
#include "platform/numbers.h"

#include <cmath>

double Form702::rowLevel(int row, double s9, double F)
{
    // Above S9 the rows step by 10 dB whatever k is. Row 10 gives s9·10^0.5 = 3.16·s9, and row 15
    // gives s9·10^3, i.e. 50 mV for s9 = 50 μV.
    if (row > 9)
        return s9 * std::pow(10.0, (row - 9) / 2.0);
    // Below S9 the level is divided by F once per S unit. With F = 1.995 (k = 6), row 0 is s9/F^9
    // = 50/501 ≈ 0.0998 μV; row 9 returns s9 unchanged.
    double l = s9;
    for (int i = 9; i > row; --i)
        l /= F;
    return l;
}

void Form702::build(rf::Form &form)
{
    using rf::px;
    meter_pages::pageWindow(*this, form,
                            QStringLiteral("10.7   Αντιστοιχια μοναδων S  με  μV στην εισοδο  ερασιτεχνικου δεκτου ως  "
                                           "και dbμV και dbm"),
                            1000, 712);
    Ui &u = ui_;

    u.Frame1 = meter_pages::captionFrame(form, QStringLiteral("Frame1"), 8, 2, 470, 46,
                                         QStringLiteral("Βαθμονομηση οργανου δεκτη σε db/μοναδα S="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(10), px(20), px(100), px(22), QString(), u.Frame1);
    u.Text1->setToolTip(QStringLiteral(
        "Δωστε την βαθμονομηση του οργανου του δεκτη σας σε db/S πχ (1, 2, 3, 4, 5, 6, 7,...db"));

    static const char *const kRowCaptions[kRows] = {"S0=", "S1=", "S2=", "S3=", "S4=", "S5=", "S6=", "S7=",
                                                     "S8=", "S9=", "S9+10db=", "S9+20db=", "S9+30db=",
                                                     "S9+40db=", "S9+50db=", "S9+60db="};
    const double rowTop = 50, rowH = 41, rowW = 470, cellW = 140;
    auto cell = [&](int number, int col, rf::Frame *in) {
        // Each row frame holds three cells side by side, column c at 12 + c·152. The colour tells
        // the μV, dBμV and dBm columns apart.
        rf::Label *l = form.label(QStringLiteral("Label%1").arg(number), px(12 + col * (cellW + 12)), px(18),
                                  px(cellW), px(19), QString(), in);
        l->setBorder(true);
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setBackColor(rf::bgr(0xFFFFFF));
        l->setForeColor(col == 0 ? rf::bgr(0x800000) : col == 1 ? rf::bgr(0x008000) : rf::bgr(0x000080));
        return l;
    };
    for (int i = 0; i < kRows; ++i) {
        // Every row frame gets the same name and is told apart by index i. Captions of the rows
        // above S9 are drawn in a different colour.
        rf::Frame *row = form.frame(QStringLiteral("FrameS"), px(8), px(rowTop + i * rowH), px(rowW), px(rowH - 2),
                                    QString::fromUtf8(kRowCaptions[i]), nullptr, i);
        row->setForeColor(i > 9 ? rf::bgr(0x0000FF) : rf::bgr(0x000000));
        u.FrameS[size_t(i)] = row;
        // Row S9 takes the S9 input Text2 in its μV column. That is why microvolts[9] is null and
        // there is no Label10.
        if (i == 9) {
            u.microvolts[9] = nullptr;
            u.Text2 = form.textBox(QStringLiteral("Text2"), px(12), px(16), px(cellW), px(22), QString(), row);
            u.Text2->setToolTip(QStringLiteral(
                "Δωστε  σταθμη S9  > 0  πχ 50 μv για τα HF,  5 μV για τα VHF ή οτι αλλο "));
        } else {
            u.microvolts[size_t(i)] = cell(i + 1, 0, row);
        }
        // The dBμV labels are Label20 … Label35 and the dBm labels Label40 … Label55, one per row.
        u.dbMicrovolts[size_t(i)] = cell(20 + i, 1, row);
        u.dbm[size_t(i)] = cell(40 + i, 2, row);
    }

    // The factor frame with the power frame inside it, and the receiver.
    u.Frame2 = meter_pages::captionFrame(
        form, QStringLiteral("Frame2"), 540, 300, 452, 300,
        QStringLiteral("Καθε επομενη σταθμη σε μV προκυπτει απο την προηγουμενη επι ="));
    u.Label18 = form.label(QStringLiteral("Label18"), px(150), px(26), px(20), px(19), QStringLiteral("X"), u.Frame2);
    u.Label18->setFontBold(true);
    u.Label17 = meter_pages::resultLabel(form, QStringLiteral("Label17"), 172, 24, 110, u.Frame2);
    u.Frame3 = meter_pages::captionFrame(
        form, QStringLiteral("Frame3"), 8, 56, 436, 54,
        QStringLiteral("Για να αυξηθει το σημα κατα 1S πρεπει να αυξηθει η ισχυς επι="), u.Frame2);
    u.Label19 = meter_pages::resultLabel(form, QStringLiteral("Label19"), 164, 22, 110, u.Frame3);
    u.Image2 = form.image(QStringLiteral("Image2"), px(66), px(120), px(320), px(170),
                          QStringLiteral("Form702_Image2.svg"), u.Frame2);

    // The S-meter scale at the upper right.
    u.Image1 = form.image(QStringLiteral("Image1"), px(600), px(10), px(380), px(200),
                          QStringLiteral("Form702_Image1.svg"));

    u.Command1 = form.button(QStringLiteral("Command1"), px(560), px(640), px(180), px(40),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(790), px(640), px(180), px(40),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // The leader from the calibration frame to the scale, and the two arrows
    // between the rows S7/S8 and the factor frame.
    rf::LineDrawing d(form);
    const QColor blue = rf::bgr(0xFF0000);
    d(px(478), px(28), px(560), px(28), blue, 1);
    d(px(560), px(28), px(600), px(110), blue, 1);
    // These are the vertical centres, 27 px into the S7 and S8 row frames (364 and 405). The
    // arrows run from them to the left edge of the factor frame at x = 540, and back.
    const double y7 = rowTop + 7 * rowH + 27, y8 = rowTop + 8 * rowH + 27;
    d(px(478), px(y7), px(510), px(y7), blue, 2);
    d.arrow(px(510), px(y7), px(540), px(336), blue, 2);
    d(px(540), px(380), px(510), px(y8), blue, 2);
    d.arrow(px(510), px(y8), px(480), px(y8), blue, 2);
}

void Form702::Form_Load()
{
    ui_.Text1->setText(rf::numText(6));
    ui_.Text2->setText(rf::numText(50));
    // Fills the table at load through Command1's Click handler, which runs PinakasS with these
    // values.
    ui_.Command1->click();
}

void Form702::Command1_Click()
{
    PinakasS();
}

void Form702::PinakasS()
{
    Ui &u = ui_;
    k = rf::val(u.Text1->text());
    S9 = rf::val(u.Text2->text());
    // The second check runs only when k is valid. On either failure nothing is recomputed, and the
    // table keeps its earlier values.
    if (!rf::inputOk(k > 0, QStringLiteral(" Δωστε  την βαθμονομηση του οργανου του δεκτη σε db/μοναδα S > 0 ")) ||
        !rf::inputOk(S9 > 0, QStringLiteral(
                                 " Δωστε  σταθμη S9  > 0  πχ 50 μv για τα HF,  5 μV για τα VHF ή οτι αλλο ")))
        return;
    // k = 6 gives F = 10^0.3 = 2.00 in voltage and P = 10^0.6 = 3.98 in power per S unit.
    F = std::pow(10.0, k / 20);
    P = std::pow(10.0, k / 10);
    for (int i = 0; i < kRows; ++i) {
        level[size_t(i)] = rowLevel(i, S9, F);
        double x = level[size_t(i)];
        // Log10V is applied to the μV level: 50 μV gives 20·log10(50) = 33.98 dBμV.
        dbuv[size_t(i)] = 20 * Log10V(x);
        // A fixed 106.9897 dB offset turns dBμV into dBm: 33.98 − 106.9897 = −73.01 dBm for 50 μV.
        dbmv[size_t(i)] = dbuv[size_t(i)] - 106.9897;
    }
    // The null check skips row S9, whose level is the user's own entry in Text2.
    for (int i = 0; i < kRows; ++i)
        if (u.microvolts[size_t(i)])
            u.microvolts[size_t(i)]->setCaption(rf::fmt(level[size_t(i)], QStringLiteral("####0.00 μV")));
    u.Label17->setCaption(rf::fmt(F, QStringLiteral("####0.00")));
    u.Label19->setCaption(rf::fmt(P, QStringLiteral("####0.00")));
    for (int i = 0; i < kRows; ++i)
        u.dbMicrovolts[size_t(i)]->setCaption(rf::fmt(dbuv[size_t(i)], QStringLiteral("####0.00 dbμV")));
    for (int i = 0; i < kRows; ++i)
        u.dbm[size_t(i)]->setCaption(rf::fmt(dbmv[size_t(i)], QStringLiteral("####0.00 dbm")));
}

void Form702::Command2_Click()
{
    Ui &u = ui_;
    for (int i = 0; i < kRows; ++i) {
        // Clearing keeps k and S9 in their boxes; only the computed cells and the two factors are
        // blanked.
        if (u.microvolts[size_t(i)])
            u.microvolts[size_t(i)]->setCaption(QString());
        u.dbMicrovolts[size_t(i)]->setCaption(QString());
        u.dbm[size_t(i)]->setCaption(QString());
    }
    u.Label17->setCaption(QString());
    u.Label19->setCaption(QString());
}

RF_REGISTER_PAGE(Form702);
