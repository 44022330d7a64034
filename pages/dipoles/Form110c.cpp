#include "pages/dipoles/Form110c.h"

#include "app/input_check.h"
#include "pages/baluns_filters/Form6005.h"
#include "pages/dipoles/dipole_calc.h"
#include "pages/dipoles/dipole_page.h"
#include "platform/numbers.h"

namespace {
// Wire dipoles end at 30 MHz; above it the element supports itself.
constexpr double kWireDipoleLimit = 30;   // MHz
// A self-supporting element thicker than λ/30 is outside the factor's range.
constexpr double kLowestRatio = 30;
} // namespace

void Form110c::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.1 Υπολογισμος μηκων \" οριζοντιου διπολου \", \" διπολου μορφης  Λ  και Π\""));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));

    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    form.menuCommand(QStringLiteral("mnuCurrentBalUnItem"), QStringLiteral("Υπολογισμος BalUn"))->Click = [this] {
        mnuCurrentBalUnItem_Click();
    };

    Ui &u = ui_;
    // ---- inputs, results and buttons, in one frame on the left -------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 4920, 6720);

    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 240, 4680, 840, QStringLiteral("Συχνοτητα λειτουργιας f(ΜΗΖ)="),
                          u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 2040, 345, QString(), u.Frame2);
    u.Text1->setToolTip(QStringLiteral("Δωστε συχνοτητα σε ΜΗΖ"));

    u.Command1 = form.button(QStringLiteral("Command1"), 240, 1200, 2160, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame1);
    u.Command2 = form.button(QStringLiteral("Command2"), 2520, 1200, 2160, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);

    // The diameter with the two values that follow from it, under the
    // results; shown only for the self-supporting element above 30 MHz.
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 4920, 4680, 1620,
                          QStringLiteral("Διαμετρος αγωγου  κεραίας d (mm) ="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), 240, 360, 2040, 345, QString(), u.Frame3);
    u.Text2->setToolTip(QStringLiteral("Δωστε διαμετρο αγωγου σε mm"));

    auto captionLabel = [&](const char *name, double left, double top, const char *text, QWidget *in) {
        rf::Label *l = form.label(QString::fromUtf8(name), left, top, 1080, 285, QString::fromUtf8(text), in);
        l->setAlignment(rf::Label::RightJustify);
        return l;
    };
    auto resultLabel = [&](const char *name, double left, double top, double width, QWidget *in) {
        rf::Label *l = form.label(QString::fromUtf8(name), left, top, width, 345, QString(), in);
        l->setBorder(true);
        l->setFontBold(true);
        l->setBackColor(rf::bgr(0xFFFFFF));
        return l;
    };
    u.Label12 = captionLabel("Label12", 240, 855, "λ/d =", u.Frame3);
    u.Label10 = resultLabel("Label10", 1440, 825, 2040, u.Frame3);
    u.Label13 = captionLabel("Label13", 240, 1245, "k =", u.Frame3);
    u.Label11 = resultLabel("Label11", 1440, 1215, 2040, u.Frame3);

    // Results, top to bottom: A first, since it is what one cuts.
    u.Label5 = captionLabel("Label5", 240, 1950, "Α =", u.Frame1);
    u.Label4 = resultLabel("Label4", 1440, 1920, 3120, u.Frame1);
    u.Label4->setForeColor(rf::bgr(0xC00000));
    u.Label6 = captionLabel("Label6", 240, 2430, "λ =-", u.Frame1);
    u.Label1 = resultLabel("Label1", 1440, 2400, 3120, u.Frame1);
    u.Label7 = captionLabel("Label7", 240, 2910, "λ/2 =", u.Frame1);
    u.Label2 = resultLabel("Label2", 1440, 2880, 3120, u.Frame1);
    u.Label8 = captionLabel("Label8", 240, 3390, "λ/4 =", u.Frame1);
    u.Label3 = resultLabel("Label3", 1440, 3360, 3120, u.Frame1);
    for (rf::Label *l : {u.Label5, u.Label6, u.Label7, u.Label8})
        l->setFontBold(true);

    u.Label14 = form.label(QStringLiteral("Label14"), 240, 3900, 4440, 840, QString(), u.Frame1);
    u.Label14->setBorder(true);
    u.Label14->setWordWrap(true);
    u.Label14->setBackColor(rf::bgr(0xE0FFFF));

    // ---- the pictures --------------------------------------------------------------------
    u.Image5 = form.image(QStringLiteral("Image5"), 120, 6960, 4920, 2880, QStringLiteral("Form110c_Image5.svg"));
    u.Image1 = form.image(QStringLiteral("Image1"), 5160, 120, 9960, 4200, QStringLiteral("Form110c_Image1.svg"));
    u.Image2 = form.image(QStringLiteral("Image2"), 5160, 4440, 4920, 5520, QStringLiteral("Form110c_Image2.svg"));
    u.Image3 = form.image(QStringLiteral("Image3"), 10200, 4440, 4920, 5520, QStringLiteral("Form110c_Image3.svg"));

    // The choke balun sits on the feed line just below the centre insulator
    // of the horizontal dipole; a click on it computes the choke.
    u.Label9 = form.label(QStringLiteral("Label9"), 9690, 2370, 900, 360, QStringLiteral("BalUn"));
    u.Label9->setAlignment(rf::Label::Center);
    u.Label9->setBorder(true);
    u.Label9->setFontBold(true);
    u.Label9->setForeColor(rf::bgr(0xC00000));
    u.Label9->setBackColor(rf::bgr(0x80FFFF));
    u.Label9->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το Chock BalUn"));
    u.Label9->setCursor(Qt::PointingHandCursor);

    QWidget::setTabOrder(u.Text1, u.Text2);
    QWidget::setTabOrder(u.Text2, u.Command1);
    QWidget::setTabOrder(u.Command1, u.Command2);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label9->Click = [this] { Label9_Click(); };
}

void Form110c::Form_Load()
{
    dipoles::openAt(ui_.Text1, f, 5.36);
}

void Form110c::Command1_Click()
{
    Ui &u = ui_;
    // Both are kept before any check: a rejected value replaces the last one.
    f = rf::val(u.Text1->text());
    d = rf::val(u.Text2->text());
    if (f <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε συχνοτητα f > 0 "));
        return;
    }
    lambda = dipoles::wavelength(f);
    lambda2 = 0.5 * lambda;
    lambda4 = 0.25 * lambda;
    u.Label1->setCaption(rf::fmt(lambda, QStringLiteral("####0.000 m")));
    u.Label2->setCaption(rf::fmt(lambda2, QStringLiteral("####0.000 m")));
    u.Label3->setCaption(rf::fmt(lambda4, QStringLiteral("####0.000 m")));

    if (f <= kWireDipoleLimit) {
        // Wire dipole: the diameter does not matter and is not asked for.
        u.Frame3->setVisibleFlag(false);
        A = dipoles::wireDipoleHalf(lambda);
        u.Label4->setCaption(rf::fmt(A, QStringLiteral("####0.00 m")));
        u.Label14->setCaption(QStringLiteral("Διπολο με μονωτηρες στα ακρα και αγωγους διατομης 1,5 mm^2 ή 2,5 mm^2 κλπ"));
        return;
    }

    // Self-supporting element: the shortening depends on its thickness.
    u.Frame3->setVisibleFlag(true);
    if (d <= 0) {
        rf::inputMessage(QStringLiteral(" Δωστε διαμετρο αγωγου d > 0 σε mm"));
    } else {
        ratio = lambda * 1000 / d;   // both in mm
        if (ratio < kLowestRatio) {
            rf::inputMessage(QStringLiteral(" Μικρυνατε την  διαμετρο του αγωγου d(σε mm)"));
        } else {
            k = dipoles::selfSupportingFactor(ratio);
            A = lambda4 * k;
            // All three are formatted before any is shown: a ratio that
            // overflows (a diameter of almost nothing) stops here and leaves
            // no A computed from it on the page.
            const QString aText = rf::fmt(A, QStringLiteral("####0.000 m"));
            const QString ratioText = rf::fmt(ratio, QStringLiteral("##########0"));
            const QString kText = rf::fmt(k, QStringLiteral("####0.000"));
            u.Label4->setCaption(aText);
            u.Label10->setCaption(ratioText);
            u.Label11->setCaption(kText);
            u.Label14->setCaption(QStringLiteral("Διπολο χωρις μονωτηρες στα ακρα αυτοστηριζομενο"));
        }
    }
    u.Text2->setFocus(Qt::OtherFocusReason);
}

void Form110c::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4, u.Label10, u.Label11, u.Label14})
        l->setCaption(QString());
}

// The choke for this dipole's frequency (the one last computed, not what the
// box shows now) on a 15 cm PVC pipe.
void Form110c::mnuCurrentBalUnItem_Click()
{
    auto &balun = rf::pages().get<Form6005>();
    balun.ui().Text1->setText(rf::numText(f));   // first touch loads the balun page
    balun.ui().Text2->setText(QStringLiteral("15"));
    balun.load();
    balun.show();
}

RF_REGISTER_PAGE(Form110c);
