#pragma once
// 7.7  A 2 m / 70 cm diplexer (one port for both bands, one for each) in
// four panels: circuit with parts list, construction, ways of use and a
// typical installation. "Οδηγιες" opens the document diplexer.doc beside
// the program; the button opens the other design, Form7006, without values.

#include "app/page.h"

class Form7007 final : public rf::UiPage<Form7007> {
public:
    Form7007() : UiPage(QStringLiteral("Form7007")) {}

    struct Ui {
        rf::Frame *Frame1, *Frame2, *Frame3, *Frame4;        // the panels, one visible at a time
        rf::Image *Image1, *Image2, *Image3, *Image4;        // one picture in each panel
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;   // parts list in Frame1
        rf::Label *Label8, *Label9, *Label10, *Label11, *Label12, *Label13, *Label14;
        rf::Label *Label15;                                  // note of thanks
        rf::CommandButton *Command1;
    };

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void mnuHlDiagrammaItem_Click();
    void mnuKataskeviItem_Click();
    void mnuDiafSyndItem_Click();
    void mnuTypEgatItem_Click();
    void mnuOdigeiesItem_Click();
    void Command1_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
};
