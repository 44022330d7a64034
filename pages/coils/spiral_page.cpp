/*
 * Builds the window shared by the three spiral pages and the handlers that do not depend on which
 * quantities are given. buildLayout places the frames at fixed positions, then uses known_ to
 * choose which frames receive the three text boxes and the two result labels, so Text1–3 and
 * Label1–2 stand for different quantities on each page. loadExample and readInputs pair the boxes
 * with the subclass's inputs() in the same order and write through its pointers into the page's
 * quantities. Command1_Click is left to each subclass.
 */
#include "pages/coils/spiral_page.h"

#include "app/input_check.h"
#include "platform/numbers.h"


namespace {
const QString kTitle = QStringLiteral("ΠΡΟΣΟΧΗ ");

// A result field: a bordered label inside its captioned frame.
rf::Label *resultLabel(rf::Form &f, const QString &name, rf::Frame *in)
{
    // The same geometry as the text boxes, so a result sits inside its frame exactly where a box
    // would.
    rf::Label *l = f.label(name, 120, 300, 1680, 315, QString(), in);
    l->setBorder(true);
    l->setAlignment(rf::Label::Center);
    l->setBackColor(Qt::white);
    return l;
}
} // namespace

void SpiralPage::buildLayout(rf::Form &f, const QString &caption, const QString &picture)
{
    Ui &u = ui_;
    f.setCaption(caption);
    f.setClientSize(11250, 7500);

    // The spiral, with its dimension marks for d (above), q (upper left)
    // and p (lower right); each mark stands beside the frame of its value.
    u.Image1 = f.image(QStringLiteral("Image1"), 2520, 600, 4500, 4500, picture);

    u.Frame1 = f.frame(QStringLiteral("Frame1"), 7320, 480, 1920, 735, QStringLiteral("d(mm)="));
    u.Frame4 = f.frame(QStringLiteral("Frame4"), 360, 1080, 1920, 735, QStringLiteral("q(mm)="));
    u.Frame2 = f.frame(QStringLiteral("Frame2"), 7320, 3960, 1920, 735, QStringLiteral("p(mm)="));
    u.Frame6 = f.frame(QStringLiteral("Frame6"), 3480, 5400, 1920, 735, QStringLiteral("Πληθος σπειρων Ν="));
    u.Frame5 = f.frame(QStringLiteral("Frame5"), 5520, 5400, 1920, 735, QStringLiteral("Αυτεπαγωγη L(μΗ)="));

    // Which frame holds which box or result, in the boxes' tab order.
    rf::Frame *frameOfText[3]{};
    rf::Frame *frameOfLabel[2]{};
    switch (known_) {
    case Known::TurnsTrackGap:        // N, p, q → L, d
        // The order must match the subclass's inputs(); on Form11c (TurnsOuterTrack) Text2 lands
        // in d's frame and Text3 in p's, as in the header table.
        frameOfText[0] = u.Frame6, frameOfText[1] = u.Frame2, frameOfText[2] = u.Frame4;
        frameOfLabel[0] = u.Frame5, frameOfLabel[1] = u.Frame1;
        break;
    case Known::TurnsOuterTrack:      // N, d, p → L, q
        frameOfText[0] = u.Frame6, frameOfText[1] = u.Frame1, frameOfText[2] = u.Frame2;
        frameOfLabel[0] = u.Frame5, frameOfLabel[1] = u.Frame4;
        break;
    case Known::InductanceTrackGap:   // L, p, q → N, d
        frameOfText[0] = u.Frame5, frameOfText[1] = u.Frame2, frameOfText[2] = u.Frame4;
        frameOfLabel[0] = u.Frame6, frameOfLabel[1] = u.Frame1;
        break;
    }
    u.Text1 = f.textBox(QStringLiteral("Text1"), 120, 300, 1680, 315, QString(), frameOfText[0]);
    u.Text2 = f.textBox(QStringLiteral("Text2"), 120, 300, 1680, 315, QString(), frameOfText[1]);
    u.Text3 = f.textBox(QStringLiteral("Text3"), 120, 300, 1680, 315, QString(), frameOfText[2]);
    u.Label1 = resultLabel(f, QStringLiteral("Label1"), frameOfLabel[0]);
    u.Label2 = resultLabel(f, QStringLiteral("Label2"), frameOfLabel[1]);

    u.Frame3 = f.frame(QStringLiteral("Frame3"), 120, 5160, 3240, 1335, QStringLiteral("Γνωστα:"));
    u.Option1 = f.option(QStringLiteral("Option1"), 120, 270, 3000, 300,
                         QStringLiteral("Τα Ν, p, q  --> Αγνωστα τα L, d "), false, u.Frame3);
    u.Option2 = f.option(QStringLiteral("Option2"), 120, 615, 3000, 300,
                         QStringLiteral("Τα N, d, p --> Αγνωστα τα L, q "), false, u.Frame3);
    u.Option3 = f.option(QStringLiteral("Option3"), 120, 960, 3000, 300,
                         QStringLiteral("Τα L, p, q  --> Αγνωστα τα N, d "), false, u.Frame3);

    u.Command1 = f.button(QStringLiteral("Command1"), 9480, 2280, 1575, 495, QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), 9480, 3000, 1575, 495, QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    // The lambdas capture this, so Command1 reaches the subclass's override through the virtual
    // call.
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };

    addFileMenu();
}

void SpiralPage::Command2_Click()
{
    // Only the results are cleared; the boxes and the stored quantities keep their values.
    ui_.Label1->setCaption(QString());
    ui_.Label2->setCaption(QString());
}

void SpiralPage::loadExample(const std::array<double, 3> &example)
{
    // The pointers refer to the page's own members, so each example value lands in the quantity
    // its box stands for.
    const std::array<Input, 3> in = inputs();
    rf::TextBox *boxes[3] = {ui_.Text1, ui_.Text2, ui_.Text3};
    for (std::size_t i = 0; i < 3; ++i) {
        *in[i].value = example[i];
        boxes[i]->setText(rf::numText(example[i]));
    }
}

bool SpiralPage::readInputs()
{
    const std::array<Input, 3> in = inputs();
    rf::TextBox *boxes[3] = {ui_.Text1, ui_.Text2, ui_.Text3};
    // All three boxes are read before any check, so every quantity holds its box's value even when
    // a check fails.
    for (std::size_t i = 0; i < 3; ++i)
        *in[i].value = rf::val(boxes[i]->text());
    for (const Input &i : in)
        if (!(*i.value > 0)) {
            rf::inputMessage(QString::fromUtf8(i.message));
            return false;
        }
    return true;
}

// Built afresh on each call, with the page's caution title and the text asking for other values.
rf::FaultSteps SpiralPage::calculationSteps() { return rf::FaultSteps(QStringLiteral(" Αλλαξτε τις τιμες "), kTitle); }
