/*
 * Builds the page that finds a line's Vf and Zo from three measured values, and computes them.
 * build lays out three captioned boxes in Frame1, a bordered answer label and two buttons.
 * Form_Load writes M = 2.65, fz = 19 and R = 330 into the boxes and presses the computation once,
 * so the page opens with an answer. Command1_Click reads the boxes into the members, refuses
 * values that are not above zero, and takes Vf and Zo from line_measure. Command2_Click blanks the
 * boxes and the answer but leaves the members as they were.
 */
#include "pages/line_calculators/Form42.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "pages/line_calculators/line_measure.h"
#include "platform/fault_steps.h"
#include "platform/numbers.h"

using rf::px;

void Form42::build(rf::Form &f)
{
    f.setCaption(QStringLiteral("2.23)   Ευρεση του συντελεστη ταχυτητας Vf και της χαρακτηριστικης αντιστασης Ζο "
                                "αγνωστης γραμμης"));
    f.setClientSize(px(1000), px(680));
    addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));

    Ui &u = ui_;
    u.Picture3 = f.pictureBox(QStringLiteral("Picture3"), px(8), px(8), px(560), px(400),
                              QStringLiteral("Form42_Picture3.svg"));
    u.Picture1 = f.pictureBox(QStringLiteral("Picture1"), px(578), px(8), px(414), px(300),
                              QStringLiteral("Form42_Picture1.svg"));
    u.Picture2 = f.pictureBox(QStringLiteral("Picture2"), px(578), px(316), px(414), px(92),
                              QStringLiteral("Form42_Picture2.svg"));

    u.Frame1 = f.frame(QStringLiteral("Frame1"), px(8), px(418), px(560), px(124),
                       QStringLiteral("Απο τις μετρησεις εχουμε δεδομενα:"));
    // Row i pairs caption i with box Text(i+1), 32 px lower per row. Command1_Click reads Text1
    // into M, Text2 into fz and Text3 into R, so the captions, the boxes and that order must stay
    // aligned.
    const char *captions[] = {"Επιλεξαμε μηκος αγνωστης γραμμης Μ(μετρα)  =",
                              "Μετρησαμε συχνοτητα ,για μηδενικα Ω  f(MHZ) =",
                              "Μετρησαμε αντισταση, για SWR 1/1,  R(Ω) ="};
    rf::TextBox **boxes[] = {&u.Text1, &u.Text2, &u.Text3};
    for (int i = 0; i < 3; ++i) {
        rf::Label *c = f.label(QStringLiteral("Label%1").arg(i + 2), px(10), px(26 + 32 * i), px(360), px(19),
                               QString::fromUtf8(captions[i]), u.Frame1);
        c->setAlignment(rf::Label::RightJustify);
        *boxes[i] = f.textBox(QStringLiteral("Text%1").arg(i + 1), px(380), px(24 + 32 * i), px(160), px(22),
                              QString(), u.Frame1);
    }

    rf::Label *answer = f.label(QStringLiteral("Label5"), px(8), px(550), px(150), px(20), QStringLiteral("ΑΠΑΝΤΗΣΗ:"));
    answer->setFontBold(true);
    u.Label1 = f.label(QStringLiteral("Label1"), px(8), px(572), px(984), px(48), QStringLiteral("Label1"));
    u.Label1->setBorder(true);
    u.Label1->setFontBold(true);
    u.Label1->setBackColor(QColor(0xFF, 0xFF, 0xC0));

    u.Command1 = f.button(QStringLiteral("Command1"), px(600), px(440), px(180), px(40),
                          QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command2 = f.button(QStringLiteral("Command2"), px(800), px(440), px(180), px(40),
                          QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
}

void Form42::Form_Load()
{
    // These reach the screen only through numText. Command1_Click then reads them back from the
    // boxes, so the first answer comes from the box text, not from these doubles directly.
    M = 2.65;
    fz = 19;
    R = 330;
    ui_.Text1->setText(rf::numText(M));
    ui_.Text2->setText(rf::numText(fz));
    ui_.Text3->setText(rf::numText(R));
    Command1_Click();
}

void Form42::Command1_Click()
{
    Ui &u = ui_;
    // A value no double holds, or a product that overflows, is reported
    // once and ends the press: the answer keeps what it showed rather than
    // presenting an earlier Vf or Zo as the result of these boxes.
    rf::FaultSteps steps(QStringLiteral(" Σε καποια απο τα δεδομενα δοθηκαν μη αποδεκτες τιμες,αλλαξτε τες "));
    // The || chain stops at the first failing step. Boxes after it are not read, and their members
    // keep their earlier values.
    if (!steps.run([&] { steps.store(M, rf::val(u.Text1->text())); })
        || !steps.run([&] { steps.store(fz, rf::val(u.Text2->text())); })
        || !steps.run([&] { steps.store(R, rf::val(u.Text3->text())); }))
        return;
    // M, fz and R already hold the new values here. A refused press therefore leaves them changed
    // while the answer still shows the previous result.
    if (!rf::inputOk(M > 0, QStringLiteral(" Δωστε  Το μηκος της προς μετρηση γραμμης πχ 2,7 μετρα, διαφορο του 0  "))
        || !rf::inputOk(fz > 0, QStringLiteral(" Δωστε  την συχνοτητα f σε MHZγια την οποια διαβαζετε ενδειξη 0 ωμ "
                                              "περιπου, διαφορο του 0  "))
        || !rf::inputOk(R > 0, QStringLiteral(" Δωστε  την τιμη της αντιστασης του ποτενσιομετρου R σε Ω που "
                                              "μετρησατε με το ωμομετρο , διαφορο του 0  ")))
        return;
    // Vf and Zo are separate steps, so an overflow in either one ends the press before Label1 is
    // touched. Zo depends on R alone; Vf uses M and fz.
    if (!steps.run([&] { steps.store(Vf, line_measure::quarterWaveVelocityFactor(M, fz)); })
        || !steps.run([&] { steps.store(Zo, line_measure::quarterWaveLineImpedance(R)); }))
        return;
    // Building the caption is a step as well, so a failure while formatting is reported with the
    // same message as a bad input.
    steps.run([&] {
        u.Label1->setCaption(
            QStringLiteral("1)  Ο συντελεστης ταχυτητας της αγνωστης γραμμης ειναι Vf = ")
            + rf::fmt(Vf, QStringLiteral("######0.## ")) + CrLf()
            + QStringLiteral("2)  H χαρακτηρηστικη αντισταση της αγνωστης γραμμης ειναι Ζο = ")
            + rf::fmt(Zo, QStringLiteral("######0.# Ω ")));
    });
}

// Clearing leaves M, fz, R, Vf and Zo untouched. The next press reads the now empty boxes through
// rf::val.
void Form42::Command2_Click()
{
    ui_.Label1->setCaption(QString());
    ui_.Text1->setText(QString());
    ui_.Text2->setText(QString());
    ui_.Text3->setText(QString());
}

RF_REGISTER_PAGE(Form42);
