/*
 * Gathers what the vertical-monopole pages share: the window, the input frames and buttons, the
 * label styles, and the computation driven by each page's result plan. A page's build calls
 * buildInputs, which keeps a pointer to that page's ArrayControls and wires the two buttons, then
 * hands setResults the labels to fill. Form_Load, Command1 and Command2 all work through that
 * pointer, so buildInputs must run before any of them. Command1 reads f and d, derives λ and the
 * quarter-wave height h, and writes each planned label from λ, h or d.
 */
#include "pages/phased_arrays/vertical_array_page.h"

#include "app/input_check.h"
#include "lib/module1.h"
#include "platform/numbers.h"

#include <algorithm>

namespace phased_arrays {

namespace {
const QColor kDrawnValue(0x00, 0x00, 0x80);
const QColor kComputeButton(0xFF, 0xFF, 0x80);
const QColor kClearButton(0xFF, 0xC0, 0xFF);
} // namespace

VerticalArrayPage::VerticalArrayPage(QString name, double f0, double d0)
    : Page(std::move(name)), f0_(f0), d0_(d0)
{
}

void pageWindow(rf::Page &page, rf::Form &form, const QString &caption, const QString &picture)
{
    using rf::px;
    form.setCaption(caption);
    form.setClientSize(px(1016), px(690));
    form.setBackColor(rf::bgr(0xFFFFFF));
    form.setPicture(picture);
    page.addFileMenu(QStringLiteral("Αρχειο"), QStringLiteral("mnuFileItem"), QStringLiteral("mnuTipotaItem"));
}

double VerticalArrayPage::buildInputs(rf::Form &form, ArrayControls &u, const QString &caption,
                                      const QString &picture)
{
    using rf::px;
    // The pointer is stored before anything is built, since Form_Load and both click handlers
    // dereference it.
    controls_ = &u;
    pageWindow(*this, form, caption, picture);

    u.Frame1 = form.frame(QStringLiteral("Frame1"), px(12), px(12), px(230), px(54),
                          QStringLiteral("Συχνοτητα Υπολογισμου MHZ"));
    // The text boxes take positions relative to their frames, so each sits at 16, 22 inside its
    // own frame.
    u.Text1 = form.textBox(QStringLiteral("Text1"), px(16), px(22), px(120), px(23), QString(), u.Frame1);
    u.Frame3 = form.frame(QStringLiteral("Frame3"), px(12), px(74), px(230), px(54),
                          QStringLiteral("Διαμετρος μονοπολων d(mm)="));
    u.Text2 = form.textBox(QStringLiteral("Text2"), px(16), px(22), px(120), px(23), QString(), u.Frame3);
    u.Frame4 = form.frame(QStringLiteral("Frame4"), px(12), px(136), px(230), px(54),
                          QStringLiteral("Μηκος κυματος λ(m)="));
    u.Label4 = form.label(QStringLiteral("Label4"), px(16), px(22), px(160), px(23), QString(), u.Frame4);
    u.Label4->setBorder(true);
    u.Label4->setFontBold(true);
    u.Label4->setAlignment(rf::Label::Center);

    u.Command1 = form.button(QStringLiteral("Command1"), px(12), px(200), px(112), px(32),
                             QStringLiteral("ΥΠΟΛΟΓΙΣΜΟΣ"));
    u.Command1->setBackColor(kComputeButton);
    u.Command2 = form.button(QStringLiteral("Command2"), px(130), px(200), px(112), px(32),
                             QStringLiteral("ΚΑΘΑΡΙΣΜΟΣ"));
    u.Command2->setBackColor(kClearButton);
    u.Command1->Click = [this] { Command1_Click(); };
    u.Command2->Click = [this] { Command2_Click(); };
    // 246 is the first free top under the buttons: 200 + 32 plus a 14-pixel gap. Pages stack their
    // frames from there.
    return 246;
}

rf::Label *framedResult(rf::Form &form, rf::Frame *&frame, const QString &frameName, const QString &caption,
                        const QString &labelName, double l, double t, double w)
{
    using rf::px;
    frame = form.frame(frameName, px(l), px(t), px(w), px(54), caption);
    // The label is no wider than 160 and no wider than the frame less 28. A 128-wide frame gets a
    // 100-wide label; a 230-wide frame gets 160.
    rf::Label *label = form.label(labelName, px(16), px(22), px(std::min(160.0, w - 28)), px(23), QString(), frame);
    label->setBorder(true);
    label->setFontBold(true);
    label->setAlignment(rf::Label::Center);
    return label;
}

rf::Label *drawnResult(rf::Form &form, const QString &name, double l, double t, double w)
{
    using rf::px;
    rf::Label *label = form.label(name, px(l), px(t), px(w), px(18));
    label->setFontBold(true);
    label->setForeColor(kDrawnValue);
    label->setAlignment(rf::Label::Center);
    return label;
}

rf::Label *drawnText(rf::Form &form, const QString &name, double l, double t, double w, const QString &text,
                     int lines)
{
    using rf::px;
    // The height is 16 pixels per line plus 2, so one line is 18 and three lines are 50. Only
    // texts of more than one line wrap.
    rf::Label *label = form.label(name, px(l), px(t), px(w), px(16 * lines + 2), text);
    label->setTransparent(true);
    label->setWordWrap(lines > 1);
    return label;
}

TunerAndRig tunerAndRig(rf::Form &form)
{
    using rf::px;
    // Value-initialised so that any pointer not set below stays null. The struct is returned by
    // value for the caller to copy into its own TunerAndRig part.
    TunerAndRig t{};
    t.Frame2 = form.frame(QStringLiteral("Frame2"), px(590), px(575), px(100), px(44), QStringLiteral("Tuner"));
    t.Label10 = drawnText(form, QStringLiteral("Label10"), 512, 578, 70, QStringLiteral("Rg213"));
    t.Label10->setAlignment(rf::Label::Center);
    t.Image3 =
        form.image(QStringLiteral("Image3"), px(400), px(569), px(100), px(56), QStringLiteral("Transceiver.svg"));
    return t;
}

void VerticalArrayPage::Form_Load()
{
    // Every load puts the page's example f0_ and d0_ back into the members and the text boxes,
    // replacing whatever was typed there.
    f_ = f0_;
    d_ = d0_;
    controls_->Text1->setText(rf::numText(f_));
    controls_->Text2->setText(rf::numText(d_));
}

void VerticalArrayPage::write(const std::vector<Written> &results)
{
    for (const Written &r : results) {
        // Each entry picks λ, h or d, scales it by times / over and formats it through its mask;
        // for example, {Height, 1, 35} writes h / 35. Any source other than Wavelength or Height
        // reads d_.
        const double value = r.from == From::Wavelength ? lambda_ : r.from == From::Height ? h_ : d_;
        r.label->setCaption(rf::fmt(value * r.times / r.over, r.mask));
    }
}

void VerticalArrayPage::Command1_Click()
{
    ArrayControls &u = *controls_;
    // f_ and d_ are overwritten before the checks, so after a refused input they hold the refused
    // values while the labels keep their earlier results.
    f_ = rf::val(u.Text1->text());
    d_ = rf::val(u.Text2->text());
    // The diameter check runs only if the frequency check passes.
    if (!rf::inputOk(f_ > 0, QStringLiteral(" Δωστε f>0 ")) || !rf::inputOk(d_ > 0, QStringLiteral(" Δωστε d >0 ")))
        return;
    lambda_ = 300 / f_;
    u.Label4->setCaption(rf::fmt(lambda_, kMetres));
    // The spacings need only λ, so they are written before h exists. The other results may use h,
    // so they come after it.
    write(plan_.spacing);
    // h is half of what HalfWaveElementLength gives for f and d, which is the quarter-wave
    // monopole height.
    h_ = HalfWaveElementLength(f_, d_) * 0.5;
    for (rf::Label *label : plan_.heights)
        label->setCaption(rf::fmt(h_, kMetres));
    write(plan_.others);
}

void VerticalArrayPage::Command2_Click()
{
    // Only the plan's cleared labels are emptied. f_, d_, λ and h keep their values, and the fixed
    // texts stay.
    for (rf::Label *label : plan_.cleared)
        label->setCaption(QString());
    controls_->Text1->setFocus(Qt::OtherFocusReason);
}

} // namespace phased_arrays
