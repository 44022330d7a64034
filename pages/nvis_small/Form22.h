#pragma once
// 1.10  NVIS antennas: a small book of nine topics chosen from the menu
// "Ιδέες". Topics 1 to 4 compute wire lengths from the frequencies typed in
// the computation frame; 5 and 6 open the double loop and the horizontal
// square loop pages; 7 to 9 show figures or the explanation. Without a
// topic the page shows its explanation of NVIS. Opened from the contents
// menu; nothing is written into it.

#include "app/page.h"

class Form22 final : public rf::UiPage<Form22> {
public:
    Form22() : UiPage(QStringLiteral("Form22")) {}

    struct Ui {
        rf::Frame *Frame11;                      // computation
        rf::Label *Label2;
        rf::TextBox *Text1;                      // f (f1)
        rf::Frame *Frame12;
        rf::Label *Label3, *Label4;
        rf::TextBox *Text2, *Text3;              // f2, f3
        rf::Label *Label1;                       // the result lines
        rf::CommandButton *Command1, *Command2;
        rf::Frame *Frame5;                       // explanation
        rf::TextBox *Text4;
        rf::Image *Image10;
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame6, *Frame7, *Frame8, *Frame9, *Frame10;
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9;
    };

    // The topic last computed: 0 before any, else 1 to 4.
    int topic() const { return topic_; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void mnuPolyzonikiItem_Click();
    void mnuZupolanItem_Click();
    void mnu3dItem_Click();
    void mnuYagiItem_Click();
    void mnuLoop1Item_Click();
    void mnuQuadItem_Click();
    void mnuCarItem_Click();
    void mnuDiadItem_Click();
    void mnuLogiaItem_Click();
    // A computing topic: its figure alone, the computation frame (with the
    // f2, f3 frame or not), then the results.
    void computingTopic(int topic, rf::Frame *figure, bool threeFrequencies);
    // Figures without computing: only these figures (none for the text).
    void showFigures(std::initializer_list<rf::Frame *> figures, bool explanation);
    QString lengthLines() const;

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs, also while the page is closed.
    int topic_ = 0;
    double f = 0, f2 = 0, f3 = 0, lambda = 0, lambda2 = 0, lambda3 = 0;
    double A = 0, h = 0, A1 = 0, A2 = 0, A3 = 0, dipole = 0, reflector = 0, spacing = 0;
};
