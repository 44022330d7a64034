#pragma once
// The hairpin-match page as two pages have it: the Yagi driven element
// (Form165, filled by the Yagi designers) and the plain dipole of chapter 5
// (Form165b). The element is made short of resonance, so that its input is
// Rδ − jXδ with Rδ below the line's Z0, and a hairpin - a two-wire line
// shorted at its far end, across the feed point - supplies the shunt
// inductance that brings the input to Z0. Both take the same six boxes and
// formulas; each page gives its wavelength constant, masks, the label of Xδ,
// its own checks of Rδ and its captions.

#include "app/page.h"
#include "pages/matching_methods/matching_calc.h"
#include "pages/matching_methods/matching_page.h"

class HairpinPage : public rf::UiPage<HairpinPage> {
public:
    // Text1 f, Text2 d1, their captions, "ΔΕΔΟΜΕΝΑ" and the buttons come
    // from the shared table.
    struct Ui : matching_page::TableUi {
        rf::TextBox *Text3 = nullptr, *Text4 = nullptr;   // hairpin conductor d2 and spacing S, mm
        rf::TextBox *Text5 = nullptr, *Text6 = nullptr;   // Rδ and Z0, Ω
        rf::Label *Label21 = nullptr, *Label22 = nullptr, *Label24 = nullptr, *Label27 = nullptr;   // their captions
        rf::Label *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;   // L, M, A
        rf::Label *Label17 = nullptr, *Label23 = nullptr;                      // SWR, Zγ
        rf::Label *Label29 = nullptr;   // Xδ on Form165 (null on Form165b)
        rf::Label *Label19 = nullptr;   // Xδ on Form165b (null on Form165)
        rf::Label *Label20 = nullptr;   // Form165's hand-off label over A (null on Form165b)
        rf::Label *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr;  // captions of L, M, A
        rf::Label *Label18 = nullptr, *Label25 = nullptr, *Label28 = nullptr;  // captions of SWR, Zγ, Xδ
        rf::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;   // drawing marks
        rf::Label *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    };

    // What the last press computed.
    const matching::Hairpin &hairpin() const { return hairpin_; }

protected:
    struct Design {
        QString caption;
        double light;          // λ = light / f, metres
        QString aCaption;      // caption of the element length
        QString lMask, mMask;  // masks of L and M
        bool ownsReactanceLabel29;   // Xδ in Label29 (else Label19)
        bool clearsReactance;        // the clear button empties Xδ too
        bool handOffLabel;           // Label20 over A
    };
    HairpinPage(const QString &name, Design design) : UiPage(name), design_(std::move(design)) {}

    // The page's own test of Rδ after the five common ones; false after its
    // message.
    virtual bool resistanceOk(double R, double Z0) = 0;
    // The help menu, in the page's own order.
    virtual void addHelp() = 0;

    void setStartValues(double f, double d1, double d2, double S, double R, double Z0);
    // The message for an antenna resistance outside 0 < Rδ < Z0.
    static QString resistanceMessage();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};

private:
    void build(rf::Form &f) override;
    void Command1_Click();
    void Command2_Click();
    rf::Label *reactanceLabel() { return design_.ownsReactanceLabel29 ? ui_.Label29 : ui_.Label19; }

    Design design_;
    double f_ = 0, d1_ = 0, d2_ = 0, S_ = 0, R_ = 0, Z0_ = 0;
    matching::Hairpin hairpin_;
};
