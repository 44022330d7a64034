/*
 * Computes the characteristic impedance of a conductor d1 inside a square tube d2, and of a w×t
 * strip inside an a×b rectangle. Both lines take their permittivity from the one Text3 box between
 * the halves. The square line has two formulas: Command1 and Command5 pass squareLineApprox or
 * squareLineAccurate to computeSquareLine, which reads and checks the boxes through
 * readSquareLine. Form_Load writes defaults, Form_Activate presses both results buttons, and
 * openForSplitter hands over a target impedance from another page.
 */
#include "pages/line_calculators/Form494.h"

#include "app/input_check.h"
#include "pages/line_calculators/line_impedance.h"
#include "platform/numbers.h"

using namespace line_impedance;
using rf::px;

void Form494::build(rf::Form &f)
{
    f.setCaption(QStringLiteral(
        "2.13    Yπολογισμος της κυματικης αντιστασης   Zo  γραμμων μεταφορας Ορθογωνικης διατομης "));
    f.setClientSize(px(860), px(392));
    addStandardItem(StandardItem::Print, nullptr);

    Ui &u = ui_;
    // ---- square line (left half) ------------------------------------------------------
    u.Label2 = heading(f, QStringLiteral("Label2"), QStringLiteral("ΤΕΤΡΑΓΩΝΙΚΗ  ΓΡΑΜΜΗ"), px(8), px(6), px(412));
    u.Image1 = f.image(QStringLiteral("Image1"), px(8), px(30), px(200), px(200),
                       QStringLiteral("Form494_Image1.svg"));
    u.Text1 = framedBox(f, QStringLiteral("Frame1"), QStringLiteral("d1(mm)="), QStringLiteral("Text1"), px(216),
                        px(30), px(204));
    u.Text2 = framedBox(f, QStringLiteral("Frame2"), QStringLiteral("d2(mm)="), QStringLiteral("Text2"), px(216),
                        px(78), px(204));
    u.Label8 = framedResult(f, QStringLiteral("Frame4"), QStringLiteral("Λογος d2/d1="), QStringLiteral("Label8"),
                           px(216), px(126), px(204));
    u.Label1 = framedResult(f, QStringLiteral("Frame5"), QStringLiteral("Zτετραγωνικης διατομης ="),
                           QStringLiteral("Label1"), px(216), px(174), px(204));
    u.Command1 = f.button(QStringLiteral("Command1"), px(8), px(238), px(180), px(30), QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command5 = f.button(QStringLiteral("Command5"), px(192), px(238), px(24), px(30), QStringLiteral("I"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(224), px(238), px(196), px(30), QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    // Frame9 and Label7 are kept in Ui so that openForSplitter can show the target impedance
    // beside the square-line result.
    const SplitterFrame splitter = splitterFrame(f, QStringLiteral("Frame9"), QStringLiteral("Label7"), px(8),
                                                 px(276), px(412));
    u.Frame9 = splitter.frame;
    u.Label7 = splitter.label;

    // ---- the permittivity of both lines, between the halves -----------------------------
    u.Text3 = framedBox(f, QStringLiteral("Frame3"), QStringLiteral(" Διηλεκτρικη σταθερα Μονωτικου Υλικου εr="),
                        QStringLiteral("Text3"), px(300), px(334), px(260));

    // ---- rectangular line (right half) -----------------------------------------------------
    u.Label3 = heading(f, QStringLiteral("Label3"), QStringLiteral("ΟΡΘΟΓΩΝΙΚΗ ΓΡΑΜΜΗ "), px(440), px(6), px(412));
    u.Image2 = f.image(QStringLiteral("Image2"), px(440), px(30), px(220), px(200),
                       QStringLiteral("Form494_Image2.svg"));
    u.Text5 = framedBox(f, QStringLiteral("Frame6"), QStringLiteral("a(mm)="), QStringLiteral("Text5"), px(668),
                        px(30), px(184));
    u.Text4 = framedBox(f, QStringLiteral("Frame7"), QStringLiteral("b (mm)"), QStringLiteral("Text4"), px(668),
                        px(78), px(184));
    u.Text6 = framedBox(f, QStringLiteral("Frame8"), QStringLiteral("w(mm)="), QStringLiteral("Text6"), px(668),
                        px(126), px(184));
    u.Text7 = framedBox(f, QStringLiteral("Frame10"), QStringLiteral("t(mm)="), QStringLiteral("Text7"), px(668),
                        px(174), px(184));
    u.Command3 = f.button(QStringLiteral("Command3"), px(440), px(238), px(202), px(30),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command4 = f.button(QStringLiteral("Command4"), px(650), px(238), px(202), px(30),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Label4 = framedResult(f, QStringLiteral("Frame11"), QStringLiteral("Zορθογωνικης διατομης ="),
                           QStringLiteral("Label4"), px(440), px(276), px(412));

    tabOrder({u.Text1, u.Text2, u.Text3, u.Command1, u.Text4, u.Text5, u.Text6, u.Text7, u.Command3, u.Command4,
              u.Command2, u.Command5});

    u.Command1->Click = [this] { Command1_Click(); };
    u.Command5->Click = [this] { Command5_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    u.Command3->Click = [this] { Command3_Click(); };
    u.Command4->Click = [this] { Command4_Click(); };
}

// The defaults pass every check: d2/d1 = 50/5 = 10.00, w = 10 < a = 100 and t = 5 < b = 50.
void Form494::Form_Load()
{
    d1_ = 5;
    d2_ = 50;
    er_ = 1;
    b_ = 50;
    a_ = 100;
    w_ = 10;
    t_ = 5;
    Ui &u = ui_;
    u.Text1->setText(rf::numText(d1_));
    u.Text2->setText(rf::numText(d2_));
    u.Text3->setText(rf::numText(er_));
    u.Text4->setText(rf::numText(b_));
    u.Text5->setText(rf::numText(a_));
    u.Text6->setText(rf::numText(w_));
    u.Text7->setText(rf::numText(t_));
}

// Both lines are recomputed at every activation, the square one with the
// approximate formula.
void Form494::Form_Activate()
{
    ui_.Command1->click();
    ui_.Command3->click();
    ui_.Text1->setFocus();
}

// Reads the three square-line boxes into the working fields and returns false at the first refused
// value, so no later check runs. er_ is shared with the rectangular line and holds whatever Text3
// held at the last read by either half.
bool Form494::readSquareLine()
{
    Ui &u = ui_;
    d1_ = rf::val(u.Text1->text());
    d2_ = rf::val(u.Text2->text());
    er_ = rf::val(u.Text3->text());
    // The conductor must fit inside the tube: both formulas give a number
    // (even a negative one) for d2 ≤ d1, which is no line at all.
    return rf::inputOk(d1_ > 0, QStringLiteral(" Δωστε d1 > 0 ")) &&
           rf::inputOk(d2_ > 0, QStringLiteral(" Δωστε d2 > 0 ")) &&
           rf::inputOk(d2_ > d1_, QStringLiteral(" Δωστε d2 > d1 ")) &&
           rf::inputOk(er_ > 0, QStringLiteral(" Δωστε εr > 0 "));
}

void Form494::Command1_Click() { computeSquareLine(squareLineApprox); }

void Form494::Command5_Click() { computeSquareLine(squareLineAccurate); }

// Both square-line buttons share this path, so the ratio and the checks are the same and only the
// impedance formula differs. A refused input leaves Label8 and Label1 as they were.
void Form494::computeSquareLine(double (*formula)(double d1, double d2, double er))
{
    if (!readSquareLine())
        return;
    x_ = d2_ / d1_;
    ui_.Label8->setCaption(rf::fmt(x_, QStringLiteral("####0.00")));
    zo_ = formula(d1_, d2_, er_);
    ui_.Label1->setCaption(rf::fmt(zo_, QStringLiteral("####0.00 Ω")));
}

// Clears only the impedance. The d2/d1 ratio in Label8 and the splitter target in Label7 stay
// shown.
void Form494::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus();
}

// Reads Text3 again itself instead of relying on er_ from the square line, so each half uses the
// permittivity currently in the box.
void Form494::Command3_Click()
{
    Ui &u = ui_;
    b_ = rf::val(u.Text4->text());
    a_ = rf::val(u.Text5->text());
    w_ = rf::val(u.Text6->text());
    t_ = rf::val(u.Text7->text());
    er_ = rf::val(u.Text3->text());
    // The strip must fit inside the tube: w + t above a + b would give a
    // negative impedance.
    if (!rf::inputOk(b_ > 0, QStringLiteral(" Δωστε b > 0 ")) ||
        !rf::inputOk(a_ > 0, QStringLiteral(" Δωστε a > 0 ")) ||
        !rf::inputOk(w_ > 0, QStringLiteral(" Δωστε w > 0 ")) ||
        !rf::inputOk(t_ > 0, QStringLiteral(" Δωστε t > 0 ")) ||
        !rf::inputOk(er_ > 0, QStringLiteral(" Δωστε εr > 0 ")) ||
        !rf::inputOk(w_ < a_, QStringLiteral(" Δωστε w < a ")) ||
        !rf::inputOk(t_ < b_, QStringLiteral(" Δωστε t < b ")))
        return;
    zo2_ = rectangularLineImpedance(a_, b_, w_, t_, er_);
    u.Label4->setCaption(rf::fmt(zo2_, QStringLiteral("####0.00 Ω")));
}

// Clears the rectangular result and puts focus on b (Text4), the first box of this half in the tab
// order.
void Form494::Command4_Click()
{
    ui_.Label4->setCaption(QString());
    ui_.Text4->setFocus();
}

// Here Text3 holds the permittivity, so "1" sets air for both halves. show() activates the page,
// which recomputes both lines with it, and the user then changes d1 and d2 until Label1 matches
// Label7.
void Form494::openForSplitter(const QString &impedance)
{
    auto &page = rf::pages().get<Form494>();
    Ui &u = page.ui();   // first touch loads a closed page
    u.Label7->setCaption(impedance);
    u.Frame9->setVisible(true);
    u.Text3->setText(QStringLiteral("1"));
    page.show();
}

RF_REGISTER_PAGE(Form494);
