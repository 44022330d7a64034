/*
 * Provides helpers shared by the base-matching pages: part values for a reactance, a coil hand-off
 * to Form11 and the standard input frame and result labels. The part formulas take f in MHz, which
 * is why plain 1e6 scaling yields µH and pF.
 */
#include "pages/monopoles/base_match_page.h"

#include "pages/coils/Form11.h"
#include "platform/numbers.h"

namespace base_match {

using rf::px;

// With f in MHz, L(µH) = X/(2πf). For example, X = 100 Ω at 7 MHz gives 100/43.98 ≈ 2.274 µH.
double coilFor(double X, double f) { return X / (2 * kPi * f); }

// With f in MHz, C(pF) = 10⁶/(2πfX). For example, X = 100 Ω at 7 MHz gives 10⁶/4398 ≈ 227 pF.
double capacitorFor(double X, double f) { return 1e6 / (2 * kPi * f * X); }

void handCoil(double L)
{
    // L goes over as unformatted number text, so Form11 receives it without rounding.
    Form11::CoilLink(rf::numText(L), QStringLiteral("10"), QStringLiteral("1"), Form11::CoilPitch::Spaced);
}

void inputFrame(rf::Form &form, InputControls &u, int l, int t, int w, int h, const QString &transceiverName,
                std::function<void()> results, std::function<void()> clear)
{
    // Controls stack down to y = 194 inside the frame, at 24, 58, 124 and 162, each inset 12 px on
    // both sides.
    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(l), px(t), px(w), px(h), QStringLiteral("Συχνοτητα f(MHZ)="));
    u.Frame1->setFontBold(true);
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(12), px(24), px(w - 24), px(24), QString(), u.Frame1);
    u.Text1->setBackColor(kPink);
    u.Text1->setFontBold(true);
    // The 100 px wide picture is centred horizontally in the frame by (w − 100)/2.
    u.Transceiver = form.image(transceiverName, px((w - 100) / 2), px(58), px(100), px(56),
                               QStringLiteral("TransceiverAnimated.svg"), u.Frame1);
    u.Command1 = form.button(QStringLiteral("Command1"), px(12), px(124), px(w - 24), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"), u.Frame1);
    u.Command1->setBackColor(QColor(255, 255, 0));
    u.Command1->setFontBold(true);
    // Handlers are moved in, so the page's callbacks are owned by the buttons from here on.
    u.Command1->Click = std::move(results);
    u.Command2 = form.button(QStringLiteral("Command2"), px(12), px(162), px(w - 24), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"), u.Frame1);
    u.Command2->setBackColor(QColor(255, 192, 192));
    u.Command2->setFontBold(true);
    u.Command2->Click = std::move(clear);
}

rf::Label *resultLabel(rf::Form &form, const QString &name, int l, int t, int w, const QColor &back, QWidget *in)
{
    // The caption starts as the label's own name and stays that way until the page writes a
    // result.
    rf::Label *v = form.label(name, px(l), px(t), px(w), px(21), name, in);
    v->setBorder(true);
    v->setAlignment(rf::Label::Center);
    v->setBackColor(back);
    v->setFontBold(true);
    return v;
}

} // namespace base_match
