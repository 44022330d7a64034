#include "pages/lines/Form41b.h"

#include "app/line_drawing.h"
#include "platform/fault_steps.h"
#include "platform/numbers.h"

#include <cfloat>
#include <cmath>

using rf::px;

namespace {
// A centred label of the diagram's axes, on white.
rf::Label *axisLabel(rf::Form &form, int number, double left, double top, double width, const QString &text,
                     QWidget *in, const QColor &colour = Qt::black)
{
    rf::Label *l = form.label(QStringLiteral("Label%1").arg(number), left, top, width, 255, text, in);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(Qt::white);
    l->setForeColor(colour);
    return l;
}

// A value of the curves as the picture plots it: single precision; beyond
// it there is nothing to plot and the drawing ends.
double plotValue(double v)
{
    if (!std::isfinite(v) || std::abs(v) > FLT_MAX)
        throw rf::ArithmeticFault("beyond single precision");
    return double(float(v));
}
} // namespace

void Form41b::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("2.24   Μεταβολη Κανονικοποιημενης αντισταση εισοδου Z1/Zo σε γραμμη μηκους d(λ) "
                                   "για λ απο 0 εως 1λ"));
    form.setClientSize(px(1016), px(712));
    form.setBackColor(Qt::white);
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
    Ui &u = ui_;

    const study_page::InputFrame in = study_page::inputFrame(
        form, px(8), px(8),
        {{{"Label2", 0}, {"Label4"}, {"Label5"}, {"Label6"}, {"Label24"}, {"Label7"}, {"Label23"}, {"Label8", 0},
          {"Label3"}, {"Label25"}}});
    rf::TextBox **boxes[] = {&u.Text1, &u.Text2, &u.Text3, &u.Text4, &u.Text5,
                             &u.Text6, &u.Text7, &u.Text8, &u.Text9, &u.Text10};
    for (int i = 0; i < 10; ++i)
        *boxes[i] = in.boxes[i];

    // Results, with the two buttons over the label's lower right corner.
    const double resultW = px(470), resultH = px(436);
    u.Label18 = study_page::resultFrame(form, QStringLiteral("Label18"), px(8), px(272), resultW, resultH, 2);
    rf::Frame *f3 = form.frame(QStringLiteral("Frame3"), resultW - 1455 - 120, resultH - 1215 - 120, 1455, 1215,
                               QString(), u.Label18->parentWidget());
    f3->setBackColor(Qt::white);
    f3->setBorderless(true);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 240, 1215, 375, QStringLiteral("Υπολογισμός"), f3);
    u.Command2 = form.button(QStringLiteral("Command2"), 120, 720, 1215, 375, QStringLiteral("Καθαρισμός"), f3);
    for (rf::CommandButton *b : {u.Command1, u.Command2})
        b->setBackColor(QColor(128, 255, 128));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // The line and what the diagram shows of it.
    rf::Frame *f2 = form.frame(QStringLiteral("Frame2"), px(486), px(4), 7695, px(236), QStringLiteral("Γραμμη "));
    f2->setBackColor(Qt::white);
    form.image(QStringLiteral("Image1"), 480, 300, 6735, px(236) - 420, QStringLiteral("Form41b_Image1.svg"), f2);

    // The diagram.
    rf::Frame *f1 = form.frame(QStringLiteral("Frame1"), px(486), px(246), 7695, 6255,
                               QStringLiteral("Μεταβολη Κανονικοποιημενης αντισταση εισοδου Z1/Zo σε γραμμη μηκους d(λ) "
                                              "για λ απο 0 εως 1λ"),
                               nullptr, 1);
    f1->setBackColor(QColor(255, 255, 192));
    u.Label1 = form.label(QStringLiteral("Label1"), 2760, 240, 2055, 255, QString(), f1);
    u.Label1->setAlignment(rf::Label::Center);
    u.Label1->setBackColor(Qt::white);
    int n = 26;
    axisLabel(form, n++, 360, 600, 495, QStringLiteral("Rin/Zo"), f1, Qt::blue);
    axisLabel(form, n++, 480, 1800, 255, QStringLiteral("+"), f1);
    axisLabel(form, n++, 480, 2880, 255, QStringLiteral("0"), f1);
    axisLabel(form, n++, 480, 3960, 255, QStringLiteral("-"), f1);
    axisLabel(form, n++, 6600, 600, 495, QStringLiteral("Xin/Zo"), f1, Qt::red);
    axisLabel(form, n++, 6720, 1800, 255, QStringLiteral("+"), f1);
    axisLabel(form, n++, 6720, 2880, 255, QStringLiteral("0"), f1);
    axisLabel(form, n++, 6720, 4080, 255, QStringLiteral("-"), f1);
    // The lengths, each centred under its vertical grid line (the narrow
    // ones widened about their centre so the text is whole).
    const struct {
        double left, width;
        const char *text;
    } lengths[] = {{840, 255, "0"},     {1440, 495, "0,125λ"}, {2160, 375, "0.25λ"},
                   {2760, 615, "0,375λ"}, {3600, 375, "0,50λ"},  {4200, 615, "0,625λ"},
                   {4920, 375, "0,75λ"},  {5520, 615, "0,875λ"}, {6360, 255, "1λ"}};
    for (const auto &l : lengths) {
        const double width = l.width < 495 && l.width > 255 ? 615 : l.width;
        axisLabel(form, n++, l.left + (l.width - width) / 2, 5520, width, QString::fromUtf8(l.text), f1);
    }
    rf::Label *title = form.label(QStringLiteral("Label8"), 2280, 5760, 3495, 255,
                                  QStringLiteral("Ηλεκτρικο μηκος γραμμης d(λ) απο 0 εως 1λ"), f1, 1);
    title->setBackColor(Qt::white);
    title->setAlignment(rf::Label::Center);
    // Arrows marking the positive and negative sides of each scale.
    rf::LineDrawing arrows(form, 6, f1);
    for (const auto &a : {std::pair{600.0, QColor(Qt::blue)}, std::pair{6840.0, QColor(Qt::red)}}) {
        const double x = a.first;
        const double downTip = x < 1000 ? 5040 : 5160;
        arrows(x, 2640, x, 960, a.second);
        arrows.polyline({{x - 120, 1200}, {x, 960}, {x + 120, 1200}}, a.second);
        arrows(x, 3360, x, downTip, a.second);
        arrows.polyline({{x - 120, downTip - 240}, {x, downTip}, {x + 120, downTip - 240}}, a.second);
    }
    u.Command3 = form.button(QStringLiteral("Command3"), 6120, 5760, 1215, 375, QStringLiteral("Σχεδιαση"), f1);
    u.Command3->setBackColor(QColor(255, 255, 128));
    u.Command3->Click = [this] { Command3_Click(); };

    // The length bar in the d row, then the picture, last in the tab order.
    u.hsbD = form.hScroll(QStringLiteral("hsbD"), 120, 600, study_page::kLengthBarWidth, 255, in.frame);
    u.hsbD->Change = [this] { hsbD_Change(); };
    u.Picture1 = form.pictureBox(QStringLiteral("Picture1"), 960, 600, 5535, 4815, QString(), f1);
    u.Picture1->setBackColor(Qt::white);
    u.Picture1->GotFocus = [this] { Picture1_GotFocus(); };
    u.Picture1->MouseMove = [this](int button, int shift, double x, double y) { Picture1_MouseMove(button, shift, x, y); };

    study_.attach({u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.Text7, u.Text8, u.Text9, u.Text10},
                  u.Label18, u.hsbD);
}

void Form41b::Form_Load()
{
    study_.writeDefaults();
    Initialize();
    ui_.Command1->click();
    ui_.Command3->click();
}

void Form41b::Initialize() { study_.Initialize(); }

void Form41b::hsbD_Change()
{
    study_.barMoved();
    ui_.Command1->click();
}

void Form41b::Command1_Click() { accepted_ = study_.compute(); }

void Form41b::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Label18->setCaption(QString());
    ui_.Picture1->cls();
}

void Form41b::Command3_Click()
{
    ui_.Command1->click();
    if (!accepted_)
        return;
    const lossy_study::Inputs &in = study_.in;
    Diagramma(study_.study.lambda, 0, in.alpha, in.vf, in.Zo, in.R2, in.X2);
}

void Form41b::Diagramma(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    // A value beyond what the picture can plot ends the drawing where it
    // arose; what is drawn stays and the message comes once.
    rf::FaultSteps steps(lossy_study::faultText());
    steps.run([&] { draw(lambda, w, alpha, vf, Zo, R2, X2); });
}

void Form41b::draw(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2)
{
    const double pi = 4 * std::atan(1.0);
    rf::PictureBox *pic = ui_.Picture1;
    pic->cls();
    pic->scale(0, 10, 2 * pi, -10);
    pic->drawWidth = 1;
    // Grid: one line per unit of the value, one per eighth of a wavelength.
    for (int y = -10; y <= 10; ++y)
        pic->line(0, y, 2 * pi, y, QColor(255, 255, 0));
    for (double x = 0; x <= 2 * pi; x += 2 * pi / 8)
        pic->line(x, -10, x, 10, QColor(0, 255, 0));
    for (double x : {pi / 2, pi, 3 * pi / 2})
        pic->line(x, -10, x, 10);

    // The curves, one point per milliradian of electrical length.
    // Both parts come from one computation of the input impedance.
    const lossy_study::InputAlongLine line(lambda, alpha, vf, Zo, R2, X2);
    for (w = 0; w <= 2 * pi; w += 0.001) {
        pic->drawWidth = 2;
        const lossy_study::NormalisedInput z = line.at(w);
        pic->pset(w, plotValue(z.r), QColor(0, 0, 255));
        pic->pset(w, plotValue(z.x), QColor(255, 0, 0));
    }

    // Ticks on both edges; each number is written level with its own line.
    for (int i = 10; i >= -10; --i) {
        pic->line(0, i, 0.1, i);
        pic->currentY += 1.5;
        pic->print(QString::number(i + 1));
        pic->line(2 * pi - 0.1, i, 2 * pi, i);
        pic->currentY = i + 1.5;
        pic->currentX = 2 * pi - 0.3;
        pic->print(QString::number(i + 1));
    }
}

void Form41b::Picture1_GotFocus() { Command3_Click(); }

void Form41b::Picture1_MouseMove(int, int, double X, double Y)
{
    ui_.Label1->setCaption(QStringLiteral("d(λ)=") + rf::fmt(X / 6.28318530717958, QStringLiteral("####0.###")) +
                           QStringLiteral("   ,   z(Ω)=") + rf::fmt(Y, QStringLiteral("####0.###")));
}

RF_REGISTER_PAGE(Form41b);
