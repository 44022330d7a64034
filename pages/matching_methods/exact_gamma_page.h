#pragma once
// The exact gamma-match page as two pages have it: the dipole page of
// chapter 5 (Form162) and the fishbone antenna's driven element (Form162c).
// Both take the same seven boxes and compute the rod and the capacitor the
// same way; each page gives its own start-up values, wavelength constant,
// dipole length and the few captions and focus rules that differ.

#include "app/page.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"

class ExactGammaPage : public rf::UiPage<ExactGammaPage> {
public:
    // The seven boxes with their captions and the two buttons come from the
    // shared table (Text1 … Text7, Label8, Label15 …, Command1, Command2).
    struct Ui : matching_page::ExactTableUi {
        rf::Label *Label11, *Label10, *Label9, *Label17;            // A, B, C, VSWR
        rf::Label *Label14, *Label13, *Label12, *Label18;           // their captions
        rf::Label *Label28, *Label29;                               // R and X at the rod's feed end
        rf::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label26;   // drawing marks
    };

    // The values of the last press (its inputs and what it computed).
    struct Inputs {
        double f = 0, d1 = 0, d2 = 0, S = 0, R = 0, X = 0, Z0 = 0;
    };
    const Inputs &inputs() const { return in_; }
    const matching::RodBesideDipole &rod() const { return rod_; }
    const matching::ExactGamma &gamma() const { return gamma_; }

protected:
    struct Design {
        QString caption;
        double light;            // λ = light / f, metres
        QString lineCaption;     // Label27, beside Z0
        bool clearFocusesText1;  // the clear button puts the focus in Text1
    };
    ExactGammaPage(const QString &name, Design design) : UiPage(name), design_(std::move(design)) {}

    // Step 3 of the press: the dipole length A into Label11, with the page's
    // own formula and mask.
    virtual void writeElementLength() = 0;

    // The start-up values: the page variables and their boxes.
    void setInputs(const Inputs &v);

    void Command1_Click();
    void Command2_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    Inputs in_;
    double lambda_ = 0;   // m
    double A_ = 0;        // the dipole length as the page shows it

private:
    void build(rf::Form &f) override;

    Design design_;
    matching::RodBesideDipole rod_;
    matching::ExactGamma gamma_;
};
