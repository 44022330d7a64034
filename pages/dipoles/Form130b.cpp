#include "pages/dipoles/Form130b.h"

#include "app/input_check.h"
#include "pages/coils/Form11.h"
#include "pages/dipoles/dipole_calc.h"
#include "platform/numbers.h"

void Form130b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("1.1.3b  Υπολογισμος κοντου διπολου με πηνια φορτισης (κατα ARRL)"));
    form.setClientSize(15240, 10080);
    form.setBackColor(rf::bgr(0xFFFFFF));
    addFileMenu();
    form.menuCommand(QStringLiteral("mnuLItem"), QStringLiteral("Υπολογισμος L"))->Click = [this] { mnuLItem_Click(); };

    Ui &u = ui_;
    // ---- inputs ------------------------------------------------------------------------------
    u.Frame1 = form.frame(QStringLiteral("Frame1"), 120, 120, 5400, 840, QStringLiteral("Συχνοτητα λειτουργιας MHZ)="));
    u.Text1 = form.textBox(QStringLiteral("Text1"), 240, 360, 1800, 345, QString(), u.Frame1);
    u.Frame2 = form.frame(QStringLiteral("Frame2"), 120, 1080, 5400, 3120,
                          QStringLiteral("Mηκος διπολου Α% ( ως προς το πληρες διπολο) ="));
    u.List1 = form.listBox(QStringLiteral("List1"), 240, 360, 1560, 2640, u.Frame2);   // all 13 entries
    u.Frame3 = form.frame(QStringLiteral("Frame3"), 120, 4320, 5400, 2760,
                          QStringLiteral("Θεση πηνιου Β% (ως προς το μηκος Α/2)="));
    u.List2 = form.listBox(QStringLiteral("List2"), 240, 360, 1560, 2220, u.Frame3);

    u.Command1 = form.button(QStringLiteral("Command1"), 120, 7320, 1740, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = form.button(QStringLiteral("Command2"), 1950, 7320, 1740, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command3 = form.button(QStringLiteral("Command3"), 3780, 7320, 1740, 495, QStringLiteral("ΚΛΕΙΣΙΜΟ"));

    // ---- the dipole and the results -------------------------------------------------------
    u.Image1 = form.image(QStringLiteral("Image1"), 5760, 120, 9360, 3960, QStringLiteral("Form130b_Image1.svg"));

    auto result = [&](const char *frameName, const char *caption, const char *labelName, double l, double t,
                      rf::Frame *&frame) {
        frame = form.frame(QString::fromUtf8(frameName), l, t, 4560, 840, QString::fromUtf8(caption));
        rf::Label *r = form.label(QString::fromUtf8(labelName), 240, 360, 2400, 345, QString(), frame);
        r->setBorder(true);
        r->setFontBold(true);
        return r;
    };
    u.Label1 = result("Frame4", "Μηκος διπολου  Α(m) =", "Label1", 5760, 4320, u.Frame4);
    u.Label2 = result("Frame5", "Θεση καθε  πηνιου Β(m)=", "Label2", 10560, 4320, u.Frame5);
    u.Label3 = result("Frame6", "Αντιδραση καθε  πηνιου  XL(Ω)  =", "Label3", 5760, 5400, u.Frame6);
    u.Label4 = result("Frame7", "Αυτεπαγωγη καθε πηνιου L(μΗ)=", "Label4", 10560, 5400, u.Frame7);
    u.Label2->setCursor(Qt::PointingHandCursor);
    u.Label4->setCursor(Qt::PointingHandCursor);
    u.Label4->setForeColor(rf::bgr(0xC00000));
    u.Label4->setToolTip(QStringLiteral("Πατειστε εδω για να υπολογισετε το πηνιο"));

    u.List1->Click = [this] { List1_Click(); };
    u.List2->Click = [this] { List2_Click(); };
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Label4->Click = [this] { Label4_Click(); };
}

void Form130b::Form_Load()
{
    Ui &u = ui_;
    for (int a : dipoles::kLengthPercents)
        u.List1->addItem(QStringLiteral("%1%").arg(a));
    for (int b : dipoles::kPositionPercents)
        u.List2->addItem(QStringLiteral("%1%").arg(b));
    f = 3.69;
    u.Text1->setText(rf::numText(f));
    // Each selection runs its lookup and computes, as a user's click does.
    u.List1->setListIndex(5);    // "50%"
    u.List2->setListIndex(10);   // "50%"
}

// Every activation recomputes from the box and the two selections; the
// lookup presses the results button a second time.
void Form130b::Form_Activate()
{
    ui_.Command1->click();
    ui_.Text1->setFocus(Qt::OtherFocusReason);
    List1_Click();
}

// The table lookup for the chosen length and coil position.
void Form130b::List1_Click()
{
    Ui &u = ui_;
    const int a = u.List1->listIndex();
    if (a >= 0 && a < int(dipoles::kLengthPercents.size())) {
        aPercent = dipoles::kLengthPercents[size_t(a)];
        const int b = u.List2->listIndex();
        if (aPercent == 100) {
            // A full-size dipole has no coils, wherever they were asked for.
            bPercent = 0;
            XL = 0;
            hasReactance = true;
        } else if (b >= 0 && b < int(dipoles::kPositionPercents.size())) {
            bPercent = dipoles::kPositionPercents[size_t(b)];
            if (const auto x = dipoles::loadingReactance(int(aPercent), int(bPercent))) {
                XL = *x;
                hasReactance = true;
            } else {
                // XL keeps the last value found, but it belongs to another
                // pair: nothing of it is shown or handed on for this one.
                rf::inputMessage(QStringLiteral(" Δεν διδονται στοιχεια για υπολογισμο "));
                hasReactance = false;
            }
        }
    }
    u.Command1->click();
}

void Form130b::List2_Click()
{
    const int b = ui_.List2->listIndex();
    if (b >= 0 && b < int(dipoles::kPositionPercents.size()))
        bPercent = dipoles::kPositionPercents[size_t(b)];
    List1_Click();
}

void Form130b::Command1_Click()
{
    Ui &u = ui_;
    f = rf::val(u.Text1->text());
    if (!rf::inputOk(f > 0, QStringLiteral(" Δωστε συχνοτητα αποκοπης f > 0 ")))
        return;
    const dipoles::ShortLoadedDipole d = dipoles::shortLoadedDipole(f, aPercent, bPercent, XL);
    fullSize = d.fullSize;
    A = d.length;
    B = d.coilPosition;
    u.Label1->setCaption(rf::fmt(A, QStringLiteral("####0.00 m")));
    u.Label2->setCaption(rf::fmt(B, QStringLiteral("####0.00 m")));
    if (!hasReactance) {
        // A pair without data: no reactance and no coil until one with data is chosen.
        u.Label3->setCaption(QString());
        u.Label4->setCaption(QString());
        return;
    }
    L = d.inductance;
    u.Label3->setCaption(rf::fmt(XL, QStringLiteral("####0 Ω")));
    u.Label4->setCaption(rf::fmt(L, QStringLiteral("####0.00 μΗ")));
}

void Form130b::Command2_Click()
{
    Ui &u = ui_;
    for (rf::Label *l : {u.Label1, u.Label2, u.Label3, u.Label4})
        l->setCaption(QString());
    u.Text1->setFocus(Qt::OtherFocusReason);
}

void Form130b::Command3_Click() { unload(); }

// The coil of the last computation, unformatted, on a 5 cm former with 1 mm
// wire wound close; nothing while the chosen pair has no data.
void Form130b::Label4_Click()
{
    if (!hasReactance)
        return;
    Form11::CoilLink(rf::numText(L), QStringLiteral("5"), QStringLiteral("1"), Form11::CoilPitch::Close);
}

RF_REGISTER_PAGE(Form130b);
