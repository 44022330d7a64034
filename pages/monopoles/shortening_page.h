#pragma once
// What the shortening-factor pages share: the λ/2 dipole and λ/4 monopole
// sketches with their length labels (Form3, Form3b), the input messages,
// and ApproximationPage, the one page type of the approximation pages
// Form3b, Form3c and Form3d. A page is a Design: its caption, wavelength
// rule, ratio, formula(s), masks, legends, warning, panels with their
// notes and pictures, clear order, focus rules and the page its tiny
// button opens.

#include "app/page.h"
#include "pages/monopoles/shortening_fits.h"
#include "platform/form.h"

#include <QColor>
#include <QString>
#include <vector>

namespace shortening {

// ---- messages ---------------------------------------------------------------------
// f > 0, then d > 0, each with its message; false at the first refusal.
bool frequencyAndDiameterOk(double f, double d);

// ---- colours ----------------------------------------------------------------------
inline const QColor kYellow(0xFF, 0xFF, 0x00);
inline const QColor kLightYellow(0xFF, 0xFF, 0xC0);
inline const QColor kLightMagenta(0xFF, 0xC0, 0xFF);
inline const QColor kWarningRed(0xFF, 0x00, 0x00);

// ---- sketches -----------------------------------------------------------------------
// The λ/2 dipole in the frame Frame1 "Διπολο λ/2" (l, t, w × h pixels):
// the two halves with h over each (Label8, Label9), 2h along the whole
// (Label10), the legend Label22; with `diameterMark` also Label5 "d" at
// the wire. Lines are numbered from `firstLine`; returns the next number.
struct DipoleLabels {
    rf::Label *Label8, *Label9, *Label10;
};
DipoleLabels dipoleSketch(rf::Form &f, double l, double t, double w, double h, const QString &legend,
                          bool diameterMark, int firstLine, int *nextLine);
// The λ/4 monopole in the frame Frame2 "Μονοπολο λ/4": the element over
// its ground plane with h (Label7) and the legend Label21 "h=λ/4  * σβ";
// with `diameterMark` also Label6 "d".
rf::Label *monopoleSketch(rf::Form &f, double l, double t, double w, double h, bool diameterMark, int firstLine);

// A result label: bordered, white, centred.
rf::Label *resultLabel(rf::Form &f, const QString &name, double l, double t, double w, QWidget *in = nullptr);
// A caption beside a box or result, right-aligned up to its right edge.
rf::Label *caption(rf::Form &f, const QString &name, double l, double t, double w, const QString &text,
                   QWidget *in = nullptr);

// ---- the approximation pages ----------------------------------------------------
// A side panel: its ratio box, buttons, factor and warning labels, the
// frames around it and the notes and pictures of its data set.
struct PanelDesign {
    const char *outerFrame, *outerCaption;   // Frame7 / Frame8
    const char *frame;                       // Frame5 / Frame9, caption kPanelCaption or its own
    const char *frameCaption;
    const char *box, *boxCaptionLabel, *boxCaption;   // Text3, Label20, "λ/d ="
    double start;                            // the box's value at load
    const char *compute, *clear, *factor;    // Command3, Command4, Label3
    const char *warning;                     // Label1, or nullptr
    Fit fit;
    const char *noteLabel, *note;            // Label30 / Label29 and its text
    const char *correlation;                 // note of the fit's correlation, or nullptr
    const char *chart, *chartPicture;        // Image1, "Form3b_Image1.svg"
    const char *formula, *formulaPicture;    // Image2, "Form3b_Image2.svg"
};

// The first (or only) panel of a page: Frame7 around Frame5, Text3 beside
// Label20, Command3, Command4, the factor Label3, the warning Label1 (when
// `warning`), the note Label30, the chart Image1 and the formula Image2.
PanelDesign firstPanel(const char *outerCaption, const char *frameCaption, const char *boxCaption, double start,
                       Fit fit, bool warning, const char *note, const char *correlation, const char *chartPicture,
                       const char *formulaPicture);

// The panel caption of the λ/d panels and the note of a dipole not held
// by end insulators (with its trailing blanks).
inline const char *const kRatioPanelCaption = "Υπολογισμος του σ.β  διπόλου k απο τον λογο λ/d";
inline const char *const kNoInsulatorNote = "Το δίπολο δεν στερεώνετε στα άκρα του με μονωτήρες στήριξης."
                                            "                                       ";

// One step of the main clear: empty a label, or hide the warning.
struct ClearStep {
    const char *label;
    bool hide;
};

struct Design {
    const char *caption;
    const char *fileMenu = "Αρχειο";         // or "Αρχείο"
    double lightSpeed = 300;                 // λ = lightSpeed / f: 300 or 299.8
    double ratioDivisor = 1;                 // X = λ·1000 / (ratioDivisor·d)
    const char *ratioFrame = "Λογος λ/d=";   // Frame6
    const char *ratioCaption = "  λ/d =";    // Label16
    const char *factorFrame = "Συντελεστης βραχυνσης  σβ =";   // Frame4
    Fit fit;                                 // main formula (Option1's on Form3c)
    const Fit *optionFit = nullptr;          // Option2's formula (Form3c)
    const char *halfMask = "####0.000 m";    // Label8, Label9
    const char *legend;                      // Label22
    bool monopole = false;                   // the λ/4 monopole drawing with Label7 (Form3b)
    const char *warning = nullptr;           // the main warning label
    const char *warningText = nullptr;
    std::vector<PanelDesign> panels;
    std::vector<ClearStep> clearOrder;
    const char *focusAfterClear;             // "Text1", "Text2" or nullptr
    bool focusText1AfterCompute;
    bool enterComputes = false;              // Enter: Text1 → Text2, Text2 → Command8 (Form3d)
    const char *opens;                       // the page of the tiny Command1
    const char *panelRatioMessage = " Δωστε λογο λ/d > 0 ";   // a panel ratio ≤ 0
    const char *extraLabel = nullptr;        // Label100 "x = λ/2d" (Form3d)
    const char *extraText = nullptr;
};

class ApproximationPage : public rf::UiPage<ApproximationPage> {
public:
    struct Ui {
        rf::TextBox *Text1, *Text2;
        rf::Label *Label13, *Label17, *Label18, *Label14, *Label23, *Label8, *Label9, *Label10;
        rf::Label *monopole;   // Label7 on Form3b
        rf::Label *warning;    // Label2 (Form3b), Label7 (Form3c), nullptr (Form3d)
        rf::OptionButton *Option1, *Option2;   // Form3c
        rf::CommandButton *Command1, *Command2, *Command8;
    };

    void Command8_Click();
    void Command2_Click();
    // The panel's compute and clear (Command3/Command4, Command5/Command6).
    void panelCompute(std::size_t panel);
    void panelClear(std::size_t panel);

protected:
    ApproximationPage(const QString &name, Design design);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void buildPanel(rf::Form &form, const PanelDesign &p, double top);

    struct PanelUi {
        rf::TextBox *box;
        rf::CommandButton *compute, *clear;
        rf::Label *factor, *warning;
    };

    Design design_;
    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    std::vector<PanelUi> panelUi_;

    // Page variables, kept for the life of the program.
    double f = 0, d = 0, ratio = 0, k = 0, h = 0;
    std::vector<double> panelRatio, panelFactor;
};

} // namespace shortening
