/*
 * Builds the 2.1 study page: the circuit pictures, ten input boxes, a result label, a length
 * scroll bar and two buttons. All of these are handed to the shared LossyStudy, which holds the
 * inputs and the results. Moving the bar and clicking Command1 both end in study_.compute(), so
 * each recomputation goes through the study.
 */
#include "pages/lines/Form41.h"

#include "app/line_drawing.h"

using rf::px;

void Form41::build(rf::Form &form)
{
    form.setCaption(QStringLiteral("2.1  Μελετη μεγεθων σε γραμμη με απωλειες"));
    form.setClientSize(px(1016), px(712));
    form.setBackColor(Qt::white);
    addFileMenu();
    Ui &u = ui_;

    // The circuit and its two equivalents across the top.
    form.image(QStringLiteral("Image1"), px(0), px(0), px(490), px(216), QStringLiteral("Form41_Image1.svg"));
    form.image(QStringLiteral("Image9"), px(496), px(4), px(256), px(172), QStringLiteral("Form41_Image9.svg"));
    form.image(QStringLiteral("Image8"), px(758), px(4), px(256), px(172), QStringLiteral("Form41_Image8.svg"));
    rf::Label *note = form.label(QStringLiteral("Label8"), px(520), px(182), px(470), px(33),
                                 QStringLiteral("Πάντα ισχύει  1<= VSWR1<=VSWR2          και VSWR1---> 1 όταν d--> oo  ή "
                                                "db/m -->oo"),
                                 nullptr, 1);
    note->setForeColor(Qt::red);
    note->setBackColor(Qt::white);
    note->setWordWrap(true);

    const study_page::InputFrame in = study_page::inputFrame(
        form, px(8), px(232),
        {{{"Label2"}, {"Label3"}, {"Label4"}, {"Label5"}, {"Label9"}, {"Label6"}, {"Label7"}, {"Label8", 0},
          {"Label13"}, {"Label10"}}});
    // The input frame returns its boxes in row order, and this table copies them into the Ui
    // fields so that Text1 is the first row and Text10 the last.
    rf::TextBox **boxes[] = {&u.Text1, &u.Text2, &u.Text3, &u.Text4, &u.Text5,
                             &u.Text6, &u.Text7, &u.Text8, &u.Text9, &u.Text10};
    for (int i = 0; i < 10; ++i)
        *boxes[i] = in.boxes[i];

    u.Label1 = study_page::resultFrame(form, QStringLiteral("Label1"), px(484), px(224), px(528), px(484), 1);

    // Between the frames: the arrow from the data to the results, and the
    // two buttons.
    rf::Frame *f2 = form.frame(QStringLiteral("Frame2"), px(8) + 6975 - 1455, px(232) + 3855 + px(8), 1455, 1935);
    f2->setBackColor(Qt::white);
    f2->setBorderless(true);
    // The arrow is a shaft with a head at its right end and a chevron behind its left end; both
    // point right, from the inputs to the results.
    rf::LineDrawing arrow(form, 1, f2);
    arrow(240, 360, 1320, 360, Qt::black, 3);
    arrow.polyline({{1080, 240}, {1320, 360}, {1080, 480}}, Qt::black, 3);
    arrow.polyline({{120, 240}, {240, 360}, {120, 480}}, Qt::black, 3);
    u.Command1 = form.button(QStringLiteral("Command1"), 120, 720, 1215, 375, QStringLiteral("Υπολογισμός"), f2);
    u.Command2 = form.button(QStringLiteral("Command2"), 120, 1200, 1215, 375, QStringLiteral("Καθαρισμός"), f2);
    for (rf::CommandButton *b : {u.Command1, u.Command2})
        b->setBackColor(QColor(255, 255, 128));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    // The length bar over the d row, after the buttons in the tab order.
    u.hsbD = form.hScroll(QStringLiteral("hsbD"), px(8) + 240, px(232) + 600, study_page::kLengthBarWidth, 255);
    u.hsbD->Change = [this] { hsbD_Change(); };
    study_.attach({u.Text1, u.Text2, u.Text3, u.Text4, u.Text5, u.Text6, u.Text7, u.Text8, u.Text9, u.Text10},
                  u.Label1, u.hsbD);
}

void Form41::Form_Load()
{
    study_.writeDefaults();
    // The order is defaults into the boxes, then Initialize, then one computation, so the page
    // opens with results already shown.
    Initialize();
    ui_.Command1->click();
}

void Form41::Initialize() { study_.Initialize(); }

void Form41::hsbD_Change()
{
    // barMoved runs before the click, so the recomputation comes after the study has taken the
    // bar's move.
    study_.barMoved();
    ui_.Command1->click();
}

void Form41::Command1_Click() { study_.compute(); }

void Form41::Command2_Click()
{
    // Only the results are cleared; the inputs stay, and focus returns to the first box.
    ui_.Label1->setCaption(QString());
    ui_.Text1->setFocus();
}

RF_REGISTER_PAGE(Form41);
