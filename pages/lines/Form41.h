#pragma once
// 2.1  A lossy line fed by a Thevenin source and ended in an antenna: the 23
// numbered results of the study, with the circuit and its input and output
// equivalents; a scroll bar steps the line length and recomputes.

#include "app/page.h"
#include "pages/lines/study_page.h"

class Form41 final : public rf::UiPage<Form41> {
public:
    Form41() : UiPage(QStringLiteral("Form41")) {}

    struct Ui {
        rf::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
        rf::Label *Label1;
        rf::CommandButton *Command1, *Command2;
        rf::ScrollBar *hsbD;
    };
    const study_page::LossyStudy &lossyStudy() const { return study_; }

    void Initialize();

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void hsbD_Change();
    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    study_page::LossyStudy study_;   // inputs, results and the scroll factor
};
