#pragma once
// Form11, "Υπολογισμος Σωληνειδους Πηνιου": the shared solenoid page. It
// turns an inductance into the winding of a single-layer air coil (turns,
// winding length, wire length) for a former diameter, wire diameter and
// pitch, with an estimate of the coil's self-resonant frequency; its "Q"
// button hands the coil to the Q-factor page Form13b.
//
// ---- Caller interface (the CoilLink hand-off) --------------------------------
// No index entry or menu opens this page: pages that show a coil fill it and
// show it. A caller writes, in this order, then loads and shows the page:
//
//   control            what the caller writes                     required
//   Label23.Caption    L in µH, number text with a point           yes
//                      (or a copy of a result label whose leading
//                      number is L, e.g. "217.78 μΗ")
//   Text5.Text         former diameter d in cm, number text        yes
//   Text6.Text         wire diameter dσ in mm, number text         no
//   Option1.Value      True for pitch p = 1 (close-wound), or      no
//   Option2.Value      True for pitch p = 2 (one wire diameter gap)
//
// (A few callers write Text5 before Label23; neither write runs a handler,
// so the order of these two does not matter.) The caller reads nothing back.
//
//   auto &coil = rf::pages().get<Form11>();
//   coil.ui().Label23->setCaption(rf::numText(L));   // first touch loads
//   coil.ui().Text5->setText(QStringLiteral("5"));
//   coil.ui().Text6->setText(QStringLiteral("1"));
//   coil.ui().Option1->setValue(true);
//   coil.show();
//
// or the same in one call: Form11::CoilLink(rf::numText(L), "5", "1", CoilPitch::Close);
//
// What a caller may rely on:
//  - Closed page: the first write loads it; Form_Load runs before that write
//    takes effect (it sets Text6 to "1.2"; Label23, Text5 and the options
//    start from their design values "Label23", "Text5" and p = 1), so the
//    caller's values replace the defaults.
//  - Open page: nothing is reset; every control the caller does not write
//    keeps its value (the user's wire diameter and pitch, or the previous
//    caller's) and the result labels keep their text until the page
//    recomputes.
//  - Selecting an option that was not selected presses Command1 at once
//    (callers write the option last, so that calculation already uses their
//    values); showing the page activates it, and every activation presses
//    Command1: after the hand-off the page shows the winding of the values
//    now in its controls.
//  - L is read with the leading-number parse: "217.78 μΗ" reads 217.78, an
//    empty caption or "Label23" reads 0. After each successful calculation
//    the page rewrites Label23 with L rounded to three decimals.
//  - A former diameter (or wire diameter) that is not > 0 stops the
//    calculation with the page's own message; the results stay as they were.

#include "app/page.h"

#include <QString>
#include <optional>

class Form11 final : public rf::UiPage<Form11> {
public:
    Form11() : UiPage(QStringLiteral("Form11")) {}

    struct Ui {
        rf::Image *Image1;
        rf::Label *Label23, *Label1;           // inductance (µH) and its unit
        rf::TextBox *Text5, *Text6;            // former diameter (cm), wire diameter (mm)
        rf::Frame *Frame1;
        rf::OptionButton *Option1, *Option2;   // pitch p = 1, p = 2
        rf::Label *Label33, *Label36, *Label41, *Label6;   // N, length, wire length, f0
        rf::CommandButton *Command1, *Command2, *Command3;
    };

    // The pitch a CoilLink caller selects, or leaves as the page has it.
    enum class CoilPitch { Unchanged, Close, Spaced };

    // The CoilLink hand-off in its usual order: Label23, Text5, Text6 (when
    // given), the pitch option (when given), then load and show.
    static void CoilLink(const QString &inductance, const QString &formerDiameter,
                         const std::optional<QString> &wireDiameter = std::nullopt,
                         CoilPitch pitch = CoilPitch::Unchanged);

private:
    void build(rf::Form &f) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    friend UiPage;   // ui() reaches ui_
    Ui ui_{};
    // The page's own values, kept for the life of the program.
    double L = 0;    // µH
    double d = 0;    // cm, former diameter
    double ds = 0;   // mm, wire diameter
    double p = 0;    // pitch ratio, 1 or 2
    double f0 = 0;   // MHz, self-resonant frequency
};
