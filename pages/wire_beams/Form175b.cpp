/*
 * Builds and drives the Hentenna array page: one frequency box, a λ result, and two framed
 * designs, each with its drawing and one bordered text per element. Calculate reads the frequency
 * and, once it is accepted, writes λ and the element texts, all fixed multiples of λ rounded to
 * centimetres; clear empties them. The menu item reaches the one-element page through the page
 * registry and passes it the frequency last read.
 */
#include "pages/wire_beams/Form175b.h"

#include "lib/module1.h"
#include "pages/hentennas_quads/Form3301.h"
#include "pages/wire_beams/wire_beam_page.h"
#include "platform/numbers.h"

namespace form175b {
// A dimension as the page keeps it: rounded to centimetres.
double cm(double metres) { return rf::val(rf::fmt(metres, QStringLiteral("####0.00"))); }

// The text of element i: "a1 = 5.12 m ", "b1 = 1.71 m ", "c1 = 2.4 m" and,
// where the element has a spacing to the next one, "d1 = 2 m".
QString element(int i, double a, double b, double c, double d = -1)
{
    QStringList lines = {QStringLiteral("a%1 = %2 m ").arg(i).arg(rf::numText(a)),
                         QStringLiteral("b%1 = %2 m ").arg(i).arg(rf::numText(b)),
                         QStringLiteral("c%1 = %2 m").arg(i).arg(rf::numText(c))};
    // Any negative d, such as the default −1, leaves the spacing line out; a spacing of 0 would
    // still be written.
    if (d >= 0)
        lines << QStringLiteral("d%1 = %2 m").arg(i).arg(rf::numText(d));
    return lines.join(CrLf());
}

rf::Label *resultText(rf::Form &form, const char *name, double l, double t, double w, QWidget *in)
{
    // At 1260 high the label has room for the four lines of an element that has a spacing.
    rf::Label *r = form.label(QString::fromLatin1(name), l, t, w, 1260, QString(), in);
    r->setAlignment(rf::Label::LeftJustify);
    r->setBackColor(rf::bgr(0xC0FFFF));
    r->setBorder(true);
    r->setFontBold(true);
    return r;
}
// A design's frame with its drawing (Form175b_<image>.svg) at the top.
rf::Frame *design(rf::Form &form, const char *name, double l, double w, const char *caption, const char *image,
                  rf::Image *&picture)
{
    // Every design frame shares the same top and height, and only its left edge and width vary;
    // the picture sits at the same place inside each.
    rf::Frame *fr = form.frame(QString::fromLatin1(name), l, 1080, w, 7920, QString::fromUtf8(caption));
    fr->setFontBold(true);
    picture = form.image(QString::fromLatin1(image), 120, 300, 7080, 5580,
                         QStringLiteral("Form175b_%1.svg").arg(QLatin1String(image)), fr);
    return fr;
}
} // namespace form175b

void Form175b::build(rf::Form &form)
{
    using namespace form175b;
    wire_beams::pageWindow(*this, form, QStringLiteral("1.4.10b   Κατευθυνομενες (Hentennas)"), 15120, 9120,
                           rf::bgr(0xFFFFFF));
    form.menuCommand(QStringLiteral("mnu1elItem"), QStringLiteral("Hentenna 1 στοιχειου"))->Click = [this] {
        mnu1elItem_Click();
    };

    Ui &u = ui_;
    u.Text1 = wire_beams::inputBox(form, QStringLiteral("Frame5"), QStringLiteral("Συχνοτητα f(MHZ)="),
                                   QStringLiteral("Text1"), 120, 120, 2880, nullptr, &u.Frame5);
    u.Label32 = wire_beams::caption(form, QStringLiteral("Label32"), 3240, 420, 360, 285, QStringLiteral("λ="));
    u.Label31 = wire_beams::resultLabel(form, QStringLiteral("Label31"), 3600, 375, 1800, 345);
    const wire_beams::Buttons b = wire_beams::buttons(form, 5700, 270, 1680, QStringLiteral("Υπολογισμος"),
                                                      QStringLiteral("Καθαρισμος"));
    u.Command1 = b.Command1;
    u.Command2 = b.Command2;
    u.Label25 = form.label(QStringLiteral("Label25"), 9360, 240, 5640, 600,
                           QStringLiteral("Για τις κεραιες μπορει να χρησιμοποιηθει οτι αγωγος ειναι διαθεσιμος "));
    u.Label25->setWordWrap(true);
    u.Label25->setFontBold(true);
    u.Label25->setForeColor(rf::bgr(0x0000C0));

    u.Frame2 = design(form, "Frame2", 120, 7320, "α). Hentenna 2 στοιχειων,Aπολαβης= 6.11dbi", "Image1", u.Image1);
    // Element 2 lies left of element 1 in this frame: Label20 is at 1200 and Label19 at 3840.
    u.Label20 = resultText(form, "Label20", 1200, 6360, 2280, u.Frame2);
    u.Label19 = resultText(form, "Label19", 3840, 6360, 2280, u.Frame2);

    u.Frame3 = design(form, "Frame3", 7560, 7440, "β).  Hentenna 3 στοιχειων,Aπολαβης =8.0 dbi", "Image2", u.Image2);
    // In the three-element frame the elements run 3, 2, 1 from left to right.
    u.Label15 = resultText(form, "Label15", 120, 6360, 2280, u.Frame3);
    u.Label14 = resultText(form, "Label14", 2520, 6360, 2280, u.Frame3);
    u.Label13 = resultText(form, "Label13", 4920, 6360, 2280, u.Frame3);

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form175b::Form_Load()
{
    // The page opens with 29.3 MHz in the box and shows no results until calculate is pressed.
    f_ = 29.3;
    ui_.Text1->setText(rf::numText(f_));
}

void Form175b::Command1_Click()
{
    using namespace form175b;
    Ui &u = ui_;
    f_ = rf::val(u.Text1->text());
    if (!wire_beams::frequencyOk(f_))
        return;
    Lamda = 300 / f_;
    u.Label31->setCaption(rf::fmt(Lamda, QStringLiteral("####0.00 m")));

    // The same dimensions in both designs, each rounded to centimetres.
    const double a = cm(Lamda / 2), b = cm(Lamda / 6);
    // For the default 29.3 MHz, λ = 10.2389 m, which gives a = 5.12, b = 1.71, c1 = 2.40, d1 =
    // 2.00, c2 = 1.30, c3 = 1.20 and d2 = 2.50.
    const double c1 = cm(0.2346 * Lamda), c2 = cm(0.127 * Lamda), c3 = cm(0.1173 * Lamda);
    const double d1 = cm(0.1955 * Lamda), d2 = cm(0.244379 * Lamda);
    // Element 1 is the same in both designs; element 2 carries the spacing d2 only where a third
    // element follows it.
    u.Label19->setCaption(element(1, a, b, c1, d1));
    u.Label20->setCaption(element(2, a, b, c2));
    u.Label13->setCaption(element(1, a, b, c1, d1));
    u.Label14->setCaption(element(2, a, b, c2, d2));
    u.Label15->setCaption(element(3, a, b, c3));
}

void Form175b::Command2_Click()
{
    // λ is cleared along with the element texts, while the frequency box keeps its value.
    for (rf::Label *l : {ui_.Label13, ui_.Label14, ui_.Label15, ui_.Label31, ui_.Label19, ui_.Label20})
        l->setCaption(QString());
}

void Form175b::mnu1elItem_Click()
{
    // The page is fetched from the registry and its input box is filled before it is shown, so it
    // opens with this frequency.
    auto &hentenna = rf::pages().get<Form3301>();
    hentenna.ui().Text1->setText(rf::numText(f_));
    hentenna.show();
}

RF_REGISTER_PAGE(Form175b);
