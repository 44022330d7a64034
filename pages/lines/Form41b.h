#pragma once
// 2.24  The lossy-line study with a diagram: the normalised input resistance
// and reactance of the loaded line against its length from 0 to 1λ, with the
// line's attenuation; the pointer over the diagram reads out length and value.

#include "app/page.h"
#include "pages/lines/study_page.h"

class Form41b final : public rf::UiPage<Form41b> {
public:
    Form41b() : UiPage(QStringLiteral("Form41b")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
        rf::Label *Label1, *Label18;
        rf::CommandButton *Command1, *Command2, *Command3;
        rf::ScrollBar *hsbD;
        rf::PictureBox *Picture1;
    };

    void Initialize();
    // Draws the diagram of the load R2 + jX2 on the line (λ, α, vf, Zo);
    // w, the sweep variable, is the diagram's own.
    void Diagramma(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void hsbD_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Picture1_GotFocus();
    void Picture1_MouseMove(int button, int shift, double X, double Y);
    void draw(double lambda, double w, double alpha, double vf, double Zo, double R2, double X2);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    study_page::LossyStudy study_;   // inputs, results and the scroll factor
    bool accepted_ = false;          // the last computation took its inputs
};
