/*
 * Builds and computes the beta-match page. build draws the split element, the two hanging tubes,
 * the collar and the inner coax. It places yellow result boxes on the drawing, with orange
 * hand-off overlays above the three lengths, and frames the six inputs beside the parts they
 * describe. Form_Load seeds all six boxes and their values. Command1 reads and checks them, chains
 * wavelength, stub impedance and shunt reactance into the collar distance, and adds the library's
 * element length. fromYagi is the static entry point for the Yagi designers.
 */
#include "pages/matching_methods/Form163.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"
#include "platform/numbers.h"

namespace {
const QColor kElementGreen(0x00, 0xA0, 0x00);
} // namespace

void Form163::build(rf::Form &form)
{
    using namespace matching_page;
    setUpWindow(form, QStringLiteral("5.6  Προσαρμογη ενεργου στοιχειου κεραιας Yangi-Uda  με διαταξη    b"));
    addFileMenu();
    addHelpMenu(QStringLiteral("Βοηθεια"), QStringLiteral("mnuHelpItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    // ---- the drawing -------------------------------------------------------------------
    // The element halves on y = 2400 from 1440 to 6960 and 8280 to 13800;
    // the tubes hang from their inner ends down to y = 7200, the collar at
    // y = 6000; the feed coax runs inside the right tube.
    rf::LineDrawing lines(form);
    // The gap between tubeL and tubeR is the feed point; the tubes hang from these inner ends of
    // the two halves.
    constexpr double y = 2400, leftEnd = 1440, rightEnd = 13800, tubeL = 6960, tubeR = 8280;
    constexpr double tubeBottom = 7200, collarY = 6000;
    lines(leftEnd, y, tubeL, y, kElementGreen, 7);
    lines(tubeR, y, rightEnd, y, kElementGreen, 7);
    for (double x : {tubeL, tubeR}) {
        // Each tube is two walls 120 apart (x ± 60), starting just below the element and closed by
        // a cap at tubeBottom.
        lines(x - 60, y + 60, x - 60, tubeBottom);
        lines(x + 60, y + 60, x + 60, tubeBottom);
        lines(x - 60, tubeBottom, x + 60, tubeBottom);
    }
    // The collar reaches 150 beyond each tube's centre line, past both outer walls.
    lines(tubeL - 150, collarY, tubeR + 150, collarY, QColor(0x60, 0x60, 0x60), 6);
    // The coax is dashed down the right tube's centre and continues past tubeBottom to 8400, where
    // the Z0 arrow points.
    lines(tubeR, y + 90, tubeR, 8400, Qt::darkGray, 2)->setBorderStyle(2);   // the coax inside the tube
    u.Label5 = form.label(QStringLiteral("Label5"), 8700, 6300, 2700, 285, QStringLiteral("Κολαρο βραχυκυκλωματος"));
    lines.arrow(8700, 6400, tubeR + 180, collarY + 30);

    // Lengths above the element: the whole, then each half.
    lengthDimension(lines, leftEnd, rightEnd, y - 120, 840);
    extension(lines, tubeL, y - 120, tubeL, 1440);
    extension(lines, tubeR, y - 120, tubeR, 1440);
    dimension(lines, leftEnd, 1560, tubeL, 1560);
    dimension(lines, tubeR, 1560, rightEnd, 1560);
    // Label2 holds the whole element and Label3 and Label4 the left and right halves, matching the
    // three dimensions above.
    u.Label2 = valueBox(form, QStringLiteral("Label2"), 6900, 540, 1440, kYellow);
    u.Label3 = valueBox(form, QStringLiteral("Label3"), 3480, 1260, 1440, kYellow);
    u.Label4 = valueBox(form, QStringLiteral("Label4"), 10320, 1260, 1440, kYellow);
    // Collar distance on the left of the stub, the stub impedance between the tubes.
    extension(lines, 6120, collarY, tubeL - 180, collarY);
    // The collar distance is measured from just below the element (y + 90) down to the collar.
    dimension(lines, 6240, y + 90, 6240, collarY);
    u.Label1 = valueBox(form, QStringLiteral("Label1"), 4680, 4050, 1440, kYellow);
    // The label spans tubeL + 60 to tubeR − 60, the facing walls of the two tubes, so the stub
    // impedance sits between them; being transparent, it leaves the drawing visible.
    u.Label6 = form.label(QStringLiteral("Label6"), tubeL + 60, 4200, tubeR - tubeL - 120, 285);
    u.Label6->setAlignment(rf::Label::Center);
    u.Label6->setFontBold(true);
    u.Label6->setTransparent(true);
    // The hand-off labels lie over the element lengths.
    u.Label9 = overlayLabel(form, QStringLiteral("Label9"), u.Label2);
    u.Label10 = overlayLabel(form, QStringLiteral("Label10"), u.Label3);
    u.Label11 = overlayLabel(form, QStringLiteral("Label11"), u.Label4);
    for (rf::Label *l : {u.Label9, u.Label10, u.Label11})
        l->setBackColor(kOrange);

    // ---- inputs in frames beside what they describe, and the buttons ----------------
    auto framed = [&](rf::Frame *&frame, const char *name, const char *box, double left, double top,
                      const char *caption) {
        // Every input frame is 2880 wide; the frame pointer is filled through the reference and
        // the box is returned.
        return framedInput(form, frame, QString::fromUtf8(name), QString::fromUtf8(box), left, top, 2880,
                           QString::fromUtf8(caption));
    };
    // Created in the order of the boxes, which is their tab order.
    u.Text1 = framed(u.Frame1, "Frame1", "Text1", 240, 3000, "Συχνοτητα (ΜΗΖ)=");
    u.Text2 = framed(u.Frame2, "Frame2", "Text2", 9600, 3000, "Διαμετρος σωληνα (mm)=");
    lines.arrow(9600, 3360, tubeR + 90, 3360);
    u.Text3 = framed(u.Frame3, "Frame3", "Text3", 9600, 3960, "Αποσταση (mm)=");
    // This dimension runs between the tube centres, the spacing typed into Text3; the slanted line
    // leads from it to that frame.
    dimension(lines, tubeL, 4800, tubeR, 4800);
    lines(tubeR, 4800, 9600, 4320);
    u.Text4 = framed(u.Frame5, "Frame5", "Text4", 240, 3840, "Διαμετρος διπολου (mm)=");
    u.Text5 = framed(u.Frame4, "Frame4", "Text5", 240, 4680, "Αντισταση εισοδου Rk(Ω)=");
    u.Text6 = framed(u.Frame6, "Frame6", "Text6", 9600, 7560, "Zo RG...(Ω)=");
    lines.arrow(9600, 7920, tubeR + 30, 7920);
    u.Command1 = form.button(QStringLiteral("Command1"), 240, 5760, 2880, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kButtonGreen);
    u.Command1->setFontBold(true);
    u.Command2 = form.button(QStringLiteral("Command2"), 240, 6360, 2880, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setBackColor(kOrange);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form163::Form_Load()
{
    Ui &u = ui_;
    Freq = 14.2;
    u.Text1->setText(QStringLiteral("14.2"));
    dt_ = 10;
    u.Text2->setText(QStringLiteral("10"));
    S_ = 100;
    u.Text3->setText(QStringLiteral("100"));
    d_ = 30;
    u.Text4->setText(QStringLiteral("30"));
    Rk_ = 20;
    u.Text5->setText(QStringLiteral("20"));
    Z0_ = 50;
    u.Text6->setText(QStringLiteral("50"));
}

void Form163::Command1_Click()
{
    Ui &u = ui_;
    // All six are read before any check, so the shared Freq and the members change even when a
    // check rejects the press.
    Freq = rf::val(u.Text1->text());
    dt_ = rf::val(u.Text2->text());
    S_ = rf::val(u.Text3->text());
    d_ = rf::val(u.Text4->text());
    Rk_ = rf::val(u.Text5->text());
    Z0_ = rf::val(u.Text6->text());
    // The checks short-circuit in this order, so only the first failure raises its message. S must
    // exceed dt, and Rk must lie strictly between 0 and Z0, so Rk ≥ Z0 never reaches
    // shuntReactance.
    if (!rf::inputOk(Freq > 0, QStringLiteral(" Δωστε συχνοτητα f > 0 ")) ||
        !rf::inputOk(dt_ > 0, QStringLiteral(" Δωστε διαμετρο σωληνα  > 0 ")) ||
        !rf::inputOk(S_ > dt_, QStringLiteral(" Δωστε αποσταση μεταξυ σωληνων>διαμετρο σωληνα > 0 ")) ||
        !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε διαμετρο αγωγου κεραιας > 0 ")) ||
        !rf::inputOk(Z0_ > 0, QStringLiteral(" Δωστε την κυματικη αντισταση της γραμμης πχ 50Ω ή 75Ω κλπ ")) ||
        !rf::inputOk(Rk_ > 0 && Rk_ < Z0_, QStringLiteral(" Δωστε το πραγματικο μερος της αντισταση εισοδου της "
                                                          "κεραιας  μεταξυ 0 < Rk < Zo (50 ή 75Ω) ")))
        return;
    // The order matters: shortedStubLength needs λ, Xp and the stub's own Zs, so all three are
    // computed first.
    lambda_ = matching::wavelength(matching::kLightExact, Freq);
    Zs_ = matching::twoWireImpedance(S_, dt_);
    Xp_ = matching::shuntReactance(Z0_, Rk_);
    // The collar closes the stub where its reactance is the shunt reactance.
    l_ = matching::shortedStubLength(lambda_, Xp_, Zs_);
    // The element length uses the element diameter d, not the tube diameter dt, and does not
    // depend on Z0, Rk or the stub.
    L_ = HalfWaveElementLength(Freq, d_);
    const QString metres = QStringLiteral("####0.000 m");
    u.Label2->setCaption(rf::fmt(L_, QStringLiteral("####0.000m")));
    u.Label1->setCaption(rf::fmt(l_, metres));
    // Each half is plain L/2: for L = 10.000 m, both read "5.000 m".
    u.Label3->setCaption(rf::fmt(L_ / 2, metres));
    u.Label4->setCaption(rf::fmt(L_ / 2, metres));
    u.Label6->setCaption(rf::fmt(Zs_, QStringLiteral("####0.00 Ω")));
}

void Form163::Command2_Click()
{
    Ui &u = ui_;
    // Only the five results are cleared; the orange hand-off labels and every box keep their text.
    for (rf::Label *l : {u.Label2, u.Label3, u.Label4, u.Label1, u.Label6})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form163::fromYagi(double f, double d, double R, double length, double half)
{
    auto &page = rf::pages().get<Form163>();
    Ui &u = page.ui();
    // writeLocked writes the number and locks the box, for f and for the mean element diameter;
    // Text5 is written plainly, so the user may still change R.
    matching_page::writeLocked(u.Text1, f);
    matching_page::writeLocked(u.Text4, d);
    u.Text5->setText(rf::numText(R));
    const QString cm = QStringLiteral("####0.0 cm");
    // Each length gets one decimal and is shown over its base label, and the two halves get the
    // same text: a half of 515.24 becomes "515.2 cm".
    matching_page::showOverlay(u.Label9, rf::fmt(length, cm));
    matching_page::showOverlay(u.Label10, rf::fmt(half, cm));
    matching_page::showOverlay(u.Label11, rf::fmt(half, cm));
    // Only Clear is hidden; Command1 stays, so the user can recompute after changing the tubes,
    // the spacing, R or Z0.
    u.Command2->setVisibleFlag(false);
    // Showing activates the page, which computes from the handed frequency, diameter and
    // resistance.
    page.show();
}

RF_REGISTER_PAGE(Form163);
