/*
 * Lays out and computes the coaxial collinear page. build places the three-panel patent drawing,
 * the frequency and VF inputs, a note, the result label and the two variant pictures, plus a small
 * button that shows Form3203c. Form_Load sets f = 145 MHz and VF 0.66, writes them into the inputs
 * and computes at once, so the page opens with results. Command1_Click checks the inputs, derives
 * λ and the lengths A, B and C in cm, and writes them as one multi-line caption; Command2_Click
 * empties that caption.
 */
#include "pages/vhf_verticals/Form16.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/vhf_verticals/Form3203c.h"
#include "pages/vhf_verticals/collinear_page.h"
#include "pages/vhf_verticals/simple_vertical_page.h"
#include "platform/numbers.h"

void Form16::build(rf::Form &form)
{
    using rf::px;
    collinear::pageWindow(*this, form, QStringLiteral("1.2.6  Γραμμικη στοιχειοκεραια απο ομοαξονικη γραμμη "), 1000,
                          716, false);
    Ui &u = ui_;

    // ---- the patent drawing with its three panels ---------------------------------------------
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(8), px(8), px(262), px(700),
                          QStringLiteral("Το σχεδιο της πατεντας της κεραιας (27.8.1956)"));
    const char *panels[] = {"Διαστασεις", "Ρευματα", "Κατασκευη"};
    // Three panel titles, Label5 to Label7, sit 84 px apart across the top of Frame4. Their
    // pointers are not kept, since nothing changes them later.
    for (int k = 0; k < 3; ++k) {
        rf::Label *l = form.label(QStringLiteral("Label%1").arg(5 + k), px(6 + 84 * k), px(20), px(82), px(17),
                                  QString::fromUtf8(panels[k]), u.Frame4);
        l->setAlignment(rf::Label::Center);
        l->setFontBold(true);
        l->setTransparent(true);
    }
    u.Image4 = form.image(QStringLiteral("Image4"), px(6), px(40), px(250), px(654), QStringLiteral("Form16_Image4.svg"),
                          u.Frame4);

    // ---- inputs, buttons, note and the result text -----------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(278), px(8), px(338), px(84), QStringLiteral("Δεδομενα:"));
    // The returned label is dropped because its caption never changes.
    form.label(QStringLiteral("Label2"), px(12), px(24), px(80), px(17), QStringLiteral("f(MHZ) ="), u.Frame1);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(96), px(21), px(120), px(22), QString(), u.Frame1);
    form.label(QStringLiteral("Label3"), px(12), px(54), px(80), px(17), QStringLiteral("vf RG ="), u.Frame1);
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(96), px(51), px(120), px(22), QString(), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), px(278), px(98), px(165), px(32), QStringLiteral("Υπολογισμος"));
    u.Command2 = form.button(QStringLiteral("Command2"), px(451), px(98), px(165), px(32), QStringLiteral("Καθαρισμος"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Label4 = simple_verticals::mark(form, "Label4", 278, 138, 338,
                                      QStringLiteral("Η κατασκευη τοποθετειτε εντος πλαστικης σωληνας PVC.             "
                                                     "     Η στερεωση της κεραιας να γινει κατω απο το κυπελο "
                                                     "αποσυζευξης"),
                                      52, true);
    u.Label4->setForeColor(QColor(160, 0, 0));
    u.Frame2 = form.frame(QStringLiteral("Frame2"), px(278), px(196), px(338), px(252),
                          QStringLiteral("Στοιχεία υπολογισμου:"));
    u.Label1 = form.label(QStringLiteral("Label1"), px(8), px(20), px(322), px(224), QString(), u.Frame2);
    u.Label1->setFontBold(true);
    u.Label1->setForeColor(QColor(0, 0, 128));
    u.Label1->setAlignment(rf::Label::LeftJustify);

    // ---- the two variants; the "Ν" button stands beside the connector of the second ---------------
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(624), px(8), px(368), px(440),
                          QStringLiteral("1  Παραλλαγη της αρχικης ιδεας 6db"));
    u.Image1 = form.image(QStringLiteral("Image1"), px(6), px(20), px(356), px(414), QStringLiteral("Form16_Image1.svg"),
                          u.Frame3);
    u.Frame5 = form.frame(QStringLiteral("Frame5"), px(278), px(456), px(714), px(252),
                          QStringLiteral("2  Παραλλαγη της αρχικης ιδεας με κυπελλο αποσυζευηης στην βαση"));
    u.Image2 = form.image(QStringLiteral("Image2"), px(6), px(20), px(702), px(226), QStringLiteral("Form16_Image2.svg"),
                          u.Frame5);
    u.Command3 = form.button(QStringLiteral("Command3"), px(670), px(96), px(17), px(33), QStringLiteral("Ν"), u.Frame5);
    // Captures nothing: at each click it fetches the Form3203c page from the page registry and
    // shows it.
    u.Command3->Click = [] { rf::pages().get<Form3203c>().show(); };
}

void Form16::Form_Load()
{
    // The members are set first, but Command1_Click reads f and vf back from the text boxes, so
    // the defaults pass through numText and val.
    f = 145;
    vf = 0.66;
    ui_.Text1->setText(rf::numText(f));
    ui_.Text2->setText(rf::numText(vf));
    Command1_Click();
}

void Form16::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    vf = rf::val(u.Text2->text());
    // The cable factor's message also answers a factor above 1.
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα σε  ΜΗΖ f > 0 "))
        || !rf::inputOk(vf > 0 && vf <= 1, QStringLiteral(" Δωστε συντελεστη ταχυτητος καλωδιου vf > 0 ")))
        return;
    // λ in cm from f in MHz. A is a quarter wave in air; B and C are a quarter and a half wave in
    // the cable, shortened by VF. With f = 145 and VF 0.66, λ ≈ 206.9 cm, A ≈ 51.72 cm, B ≈ 34.14
    // cm and C ≈ 68.28 cm.
    lambda = 30000 / f;
    A = 0.25 * lambda;
    B = vf * 0.25 * lambda;
    C = vf * 0.5 * lambda;
    const QString cm = QStringLiteral("####0.## cm");
    // CrLf ends each line of the caption.
    const QString nl = CrLf();
    // The gain line is a fixed 6, not a computed value. C, B and A each appear twice: first under
    // their section letters, then as ½λc, ¼λc and ¼λo, the fractions of the wavelength in the
    // cable and in air.
    u.Label1->setCaption(QStringLiteral("  Συχνοτητα    f = ") + rf::numText(f) + QStringLiteral(" MHz.") + nl
                         + QStringLiteral("   Μηκος κύματος στον αερα λ = ")
                         + rf::fmt(lambda, QStringLiteral("######0.## cm")) + nl + QStringLiteral("   Απολαβη G= ")
                         + rf::fmt(6, QStringLiteral("####0.dbi")) + nl + nl + QStringLiteral("   Μήκος τμηματων C= ")
                         + rf::fmt(C, cm) + nl + QStringLiteral("   Μήκος τμηματων B=D= ") + rf::fmt(B, cm) + nl
                         + QStringLiteral("   Μήκος τμηματων A=E= ") + rf::fmt(A, cm) + nl + nl
                         + QStringLiteral("   Μήκος τμηματων 1/2*λc = ") + rf::fmt(C, cm) + nl
                         + QStringLiteral("   Μήκος τμηματων 1/4*λc= ") + rf::fmt(B, cm) + nl
                         + QStringLiteral("   Μήκος τμηματων 1/4*λo= ") + rf::fmt(A, cm));
}

void Form16::Command2_Click()
{
    // Only the result text goes; the inputs and the stored members stay. Focus returns to the
    // frequency box.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus(Qt::OtherFocusReason);
}

RF_REGISTER_PAGE(Form16);
