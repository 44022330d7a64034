#pragma once
// What the divider, evolved Γ and tapped-tank pages (Form516, Form517,
// Form519, Form520) share: the window with its file menu and its results and
// clear buttons, the input and result boxes in their frames, the limit
// messages titled by the limit itself, the coil links into the solenoid page
// Form11 (several triggers, one handler, the stored L), the drawing pieces
// (the network symbols, wires, ground) and the tapped coil with its supply
// point, turn sections and tap positions; TappedTankPage is what the two
// tapped tanks (Form519, Form520) share as pages. Positions are pixels.

#include "app/page.h"
#include "pages/networks_2/tank_network_calc.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace rf {
class LineDrawing;
}

namespace tank_network {

// The checks the pages have in common, as they word them.
inline const QString kFrequencyMessage = QStringLiteral(" Δωστε συχνοτητα f > 0 ");
inline const QString kQMessage = QStringLiteral("Δωστε Q>0  ");

// A design limit: when `ok` is false, `text` under the information icon with
// the limit through `mask` as the title ("####0.00 =k1"); returns `ok`.
bool limitOk(bool ok, double limit, const QString &mask, const QString &text);

// The window: caption, client size, the "Αρχειο" menu (print, separator
// `separator`, exit).
void setUpWindow(rf::Page &page, rf::Form &f, const QString &caption, double width, double height,
                 const QString &separator = QStringLiteral("mnuTipota1Item"));

// A caption and the box after it on one row (the caption right-aligned to
// the box), in `in` or on the page.
rf::TextBox *captionedBox(rf::Form &f, const QString &labelName, const QString &caption, const QString &boxName,
                          double left, double top, double captionWidth, double boxWidth = 70,
                          QWidget *in = nullptr, rf::Label **label = nullptr);
// Frame1 of the pages: the frequency box Text1 and the Q box Text2 after
// their captions.
struct FrequencyAndQ {
    rf::Frame *frame;
    rf::Label *fCaption, *qCaption;
    rf::TextBox *f, *q;
};
FrequencyAndQ frequencyAndQ(rf::Form &f, const char *fLabel, const char *fCaption, const char *qLabel,
                            double left, double top, double width);
// The tap-ratio frame of the tapped tanks: the ratio's caption and box, then
// "L=" and the coil result.
struct TapFrame {
    rf::Frame *frame;
    rf::Label *ratioCaption;
    rf::TextBox *ratio;
    rf::Label *lCaption, *L;
};
TapFrame tapFrame(rf::Form &f, const char *frame, const char *ratioLabel, const char *ratioCaption,
                  const char *lLabel, const char *resultName, double left, double top);
// A page value and the box it is typed in.
struct Input {
    double &value;
    rf::TextBox *box;
};
// Start-up: each value set to its start value and written into its box as
// number text, in order.
struct StartInput {
    double &value;
    rf::TextBox *box;
    double start;
};
void startInputs(std::initializer_list<StartInput> inputs);
// A results press: every box read into its value (leading-number parse), in
// order, before any check, so that a refused value stays stored.
void readInputs(std::initializer_list<Input> inputs);

// A frame whose caption names the box inside it.
rf::TextBox *framedBox(rf::Form &f, const QString &frameName, const QString &caption, const QString &boxName,
                       double left, double top, double width, rf::Frame **frame = nullptr);
// A frame whose caption names the result label inside it (bold, dark red).
rf::Label *framedResult(rf::Form &f, const QString &frameName, const QString &caption, const QString &labelName,
                        double left, double top, double width, rf::Frame **frame = nullptr);
// A result label on a row (bold, dark red), in `in` or on the page.
rf::Label *resultLabel(rf::Form &f, const QString &name, double left, double top, double width,
                       QWidget *in = nullptr);
// A results or clear button (`Command1` "ΥΠΟΛΟΓΙΣΜΟΣ", `Command2` "ΚΑΘΑΡΙΣΜΟΣ", …).
rf::CommandButton *button(rf::Form &f, const QString &name, const QString &caption, double left, double top,
                          const std::function<void()> &click);

// Empties the captions of the labels.
void clearLabels(std::initializer_list<rf::Label *> labels);

// ---- coil links -------------------------------------------------------------
// Every trigger (pictures, labels, a menu item) runs `handler`.
void connectCoilLink(const std::function<void()> &handler, std::initializer_list<rf::Control *> triggers,
                     rf::MenuItem *menuItem = nullptr);
// The hint and, where `pointer`, the pointing hand of a clickable coil.
void markCoil(rf::Control *control, const QString &tip, bool pointer = true);
// Form11 gets the coil `L` (µH, plain number text), the former `former` cm,
// a 1 mm wire and close winding (p = 1), and is shown.
void handCoil(double L, const QString &former = QStringLiteral("5"));

// ---- drawing ----------------------------------------------------------------------
// A network symbol (networks::symbols) centred on (cx, cy), `length` along
// its leads; upright pictures run top to bottom, lying ones left to right.
rf::Image *uprightSymbol(rf::Form &f, const QString &name, const QString &picture, double cx, double cy,
                         double length = 70);
rf::Image *lyingSymbol(rf::Form &f, const QString &name, const QString &picture, double cx, double cy,
                       double length = 80);
// A wire of the drawing (pixels), 2 px black.
void wire(rf::LineDrawing &draw, double x1, double y1, double x2, double y2);
// A ground under (x, y): a lead and four shortening bars.
void ground(rf::LineDrawing &draw, double x, double y);

// The tapped coil of the tank pages: the coil picture from `top` to `bottom`
// on x, the supply point (a small circle and "Vdc") above it, the turn
// sections N1 (top to tap) and N2 (tap to bottom) on its right, and the three
// tap positions on its left (top end, middle, bottom end). The names are the
// page's own.
struct TappedCoilNames {
    const char *coil, *supply, *vdc, *n1, *n2, *topMark, *middleMark, *bottomMark;
    const char *topText, *middleText, *bottomText;
};
struct TappedCoil {
    rf::Image *coil;
    rf::Shape *supply;
    rf::Label *vdc, *n1, *n2, *topMark, *middleMark, *bottomMark;
};
TappedCoil tappedCoil(rf::Form &f, const TappedCoilNames &names, double x, double top, double bottom, double tap);
// R1 at the tap: a wire from the coil's tap at `tap` out to x, the resistor
// picture below it and its lead down to `rail`.
rf::Image *tapBranch(rf::Form &f, rf::LineDrawing &draw, const QString &resistor, double coilX, double tap,
                     double x, double rail);

// ---- the tapped tanks (Form519, Form520) ------------------------------------------
// Their common controls: the window's coil menu item, Frame1 (f, Q), the
// tap-ratio frame with the coil result, the tapped coil, the two buttons. A
// page's Ui derives from it.
struct TankControls {
    FrequencyAndQ fq;
    TapFrame tap;
    TappedCoil coil;
    rf::CommandButton *Command1, *Command2;
    rf::MenuItem *mnuPinioItem;
};

// What differs in those controls between the two pages.
struct TappedTankSpec {
    const char *caption;
    const char *coilMenu;            // "Πηνιο L"
    const char *coilTip;             // on the coil and its result; empty: none
    const char *tapFrame, *ratioLabel, *ratioCaption, *lLabel, *lResult;
    TappedCoilNames coil;
};

// The page of a tapped tank: its values, the common controls, the clear
// button (the coil result and the page's two capacitor results), the coil
// link's triggers (picture, result and menu item, all running the page's
// handler, which hands over the L of the last completed press) and the
// results written C1, C2, L. The page builds the rest and does its own
// checks and design in Command1_Click.
class TappedTankPage : public rf::Page {
public:
    TappedTankPage(const QString &name, const TappedTankSpec &spec) : Page(name), spec_(spec) {}

    // The coil of the last completed press (µH), as the coil link hands it over.
    double coil() const { return L; }

    // Where the common pieces stand (pixels): the coil's ends and tap, the buttons.
    static constexpr double kCoilX = 360, kCoilTop = 150, kCoilBottom = 410, kTap = 230;

protected:
    // The window, its menus and Frame1 first; the tap frame with the coil
    // where the page's tab order has the ratio box; the buttons last, with
    // the page's capacitor results (cleared, and written by showResults).
    void buildWindowAndInputs(rf::Form &form, TankControls &c);
    void buildTapAndCoil(rf::Form &form, TankControls &c, const std::function<void()> &coilLink);
    void buildButtons(rf::Form &form, TankControls &c, rf::Label *C1Result, rf::Label *C2Result);

    virtual void Command1_Click() = 0;
    void Command2_Click();
    // A completed press: the results stored, then C1, C2 and L written.
    void showResults(double inductance, double c1, double c2);

    double f = 0, Q = 0, ratio = 0, R1 = 0, R2 = 0;   // as last read
    double L = 0, C1 = 0, C2 = 0;                       // the last completed press

private:
    const TappedTankSpec &spec_;
    TankControls *controls_ = nullptr;
    rf::Label *c1Result_ = nullptr, *c2Result_ = nullptr;
};

} // namespace tank_network
