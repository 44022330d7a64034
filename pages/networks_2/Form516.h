#pragma once
// 3.12  Capacitive-divider matching network: a parallel tuned circuit whose
// capacitance is split into C1 over C2, R1 at the tap between them, R2
// across the whole circuit. Two designs for the same inputs (the main one
// and "Μια αλλη λυση"); the coil of the last design goes to the solenoid
// page Form11 (CoilLink: L unformatted, 5 cm former, 1 mm wire, p = 1).

#include "app/page.h"
#include "pages/networks_2/tank_network.h"

class Form516 final : public rf::UiPage<Form516> {
public:
    Form516() : UiPage(QStringLiteral("Form516")) {}

    struct Ui {
        tank_network::FrequencyAndQ fq;               // Frame1: Label5 "f(MHZ)=", Text1, Label7 "Q=", Text2
        rf::Frame *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
        rf::Label *Label6;                            // "Δf(MHZ)=f2-f1="
        rf::TextBox *Text3, *Text4;                   // R1, R2
        rf::Label *Label1, *Label2, *Label3, *Label4; // L, C1, C2, Δf
        rf::Image *Image1, *Image2, *Image3, *Image4, *Image5;   // R1, R2, C2, C1, L
        rf::CommandButton *Command1, *Command3, *Command2;
        rf::MenuItem *mnuLItem;
    };

    // The coil of the last design (µH), as the coil link hands it over.
    double coil() const { return L; }

private:
    void build(rf::Form &form) override;
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Image5_Click();
    bool inputsOk();
    void showDesign(const tank_network::DividerDesign &d);
    void drawCircuit(rf::Form &form);

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // Kept while the program runs.
    double f = 0, Q = 0, R1 = 0, R2 = 0, df = 0;
    double L = 0, C1 = 0, C2 = 0;
};
