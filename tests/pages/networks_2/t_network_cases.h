#pragma once
// What the tests of the two T pages (Form513, Form512) share: a table row
// of typed inputs, an option chosen, and what the page then shows; the arms'
// controls; the coil hand-off to Form11.
#include "pages/coils/Form11.h"
#include "pages/networks_2/t_network_calc.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <complex>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace t_network_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

// The controls of arm n's element (name and value labels, coil and
// capacitor pictures), its own wire and its reactance label.
inline std::vector<const char *> armElement(int n)
{
    if (n == 1)
        return {"Label5", "Label2", "Image9", "Image1"};
    if (n == 2)
        return {"Label6", "Label3", "Image10", "Image2"};
    return {"Label7", "Label4", "Image3", "Image11"};
}

// Two lists of controls as one.
inline std::vector<const char *> concat(std::vector<const char *> a, const std::vector<const char *> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row: boxes typed (in order), then an option chosen with the mouse
// (its click presses Command1) or, with none, Command1 pressed; the
// messages that come, then what the page shows.
struct Row {
    const char *name;
    std::vector<std::pair<const char *, const char *>> typed;
    const char *option = nullptr;
    std::vector<const char *> messages = {};
    std::map<std::string, std::string> captions = {};
    std::vector<const char *> shown = {};
    std::vector<const char *> hidden = {};
    const char *title = "ΠΡΟΣΟΧΗ ";
};

inline void expectShows(rftest::PageDriver &d, const Row &r)
{
    for (const auto &[control, caption] : r.captions)
        EXPECT_EQ(d.caption(u(control.c_str())).toStdString(), caption) << control;
    for (const char *c : r.shown)
        EXPECT_TRUE(d.visible(u(c))) << c << " shown";
    for (const char *c : r.hidden)
        EXPECT_FALSE(d.visible(u(c))) << c << " hidden";
}

// Each row on a freshly opened page (start values computed).
inline void runRows(const char *page, const std::vector<Row> &rows)
{
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        for (const auto &[box, text] : r.typed)
            d.type(u(box), u(text));
        for (const char *m : r.messages)
            rftest::expectMessage(u(r.title), u(m), rf::MsgResult::OK, rf::MsgIcon::Information);
        if (r.option)
            d.chooseWithMouse(u(r.option));
        else
            d.press(QStringLiteral("Command1"));
        expectShows(d, r);
    }
}

// Form11 open with other values, so that a hand-off must replace them.
inline void openForm11WithOtherValues()
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Label23->setCaption(QStringLiteral("7"));
    coil.ui().Text5->setText(QStringLiteral("3"));
    coil.ui().Text6->setText(QStringLiteral("2"));
    coil.ui().Option2->setValue(true);
    coil.show();
}

// Form11 shown with L (as it rewrites it, three decimals), former 5 cm,
// wire 1 mm, close winding.
inline void expectCoil(const char *inductance)
{
    rf::Page &coil = rftest::PageDriver::pageNamed(QStringLiteral("Form11"));
    ASSERT_TRUE(coil.isShown());
    auto &ui = static_cast<Form11 &>(coil).ui();
    EXPECT_EQ(ui.Label23->caption().toStdString(), inductance);
    EXPECT_EQ(ui.Text5->text().toStdString(), "5");
    EXPECT_EQ(ui.Text6->text().toStdString(), "1");
    EXPECT_TRUE(ui.Option1->value());
    EXPECT_FALSE(ui.Option2->value());
}

// The start-up's boxes Text1 … Text5, the "~" and the menu.
inline void expectStartUp(rftest::PageDriver &d, const std::vector<const char *> &boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QString box = QStringLiteral("Text%1").arg(i + 1);
        EXPECT_EQ(d.text(box).toStdString(), boxes[i]) << box.toStdString();
    }
    EXPECT_EQ(d.caption(QStringLiteral("Label1")).toStdString(), "~");
    const std::pair<const char *, const char *> menu[] = {
        {"mnuFileItem", "Αρχειο"}, {"mnuPrintItem", "Εκτυπωση"}, {"mnuExitItem", "Εξοδος"}};
    for (const auto &[item, caption] : menu)
        EXPECT_EQ(d.form().findMenuItem(u(item))->caption().toStdString(), caption) << item;
}

// The T of arms x into an antenna Rk + jXk: the impedance at its input, and
// the antenna current over the input current.
struct TResponse {
    std::complex<double> input, currentRatio;
};
inline TResponse tResponse(const t_network::Arms &x, double Rk, double Xk)
{
    using C = std::complex<double>;
    const C load(Rk, Xk + x.X2), shunt(0, x.X3);
    return {C(0, x.X1) + shunt * load / (shunt + load), shunt / (shunt + load)};
}

// A coil picture clicked after an option chosen (none: the start design),
// with Form11 closed or already open with other values.
struct CoilCase {
    const char *name;
    bool form11Open;
    const char *option, *picture, *inductance;
};

inline void runCoilCases(const char *page, const std::vector<CoilCase> &cases)
{
    for (const CoilCase &c : cases) {
        SCOPED_TRACE(c.name);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        if (c.option)
            d.chooseWithMouse(u(c.option));
        if (c.form11Open)
            openForm11WithOtherValues();
        d.click(u(c.picture));
        expectCoil(c.inductance);
    }
}

} // namespace t_network_test
