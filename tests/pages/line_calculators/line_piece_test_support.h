#pragma once
// What the tests of the stub-matching pages and the line-made capacitor and
// coil pages add to the line-page test helpers: any index page's entry
// chosen as a user does, and the captions of a page's menu bar.
#include "tests/pages/line_calculators/line_impedance_test_support.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace piece_test {

using namespace line_test;

// Chooses entry `entry` (0 = the first) of an index page as a user would.
inline void openFromIndex(const char *indexPage, int entry)
{
    rftest::PageDriver index(u(indexPage));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

// The captions on a page's menu bar, left to right.
inline std::vector<std::string> menuCaptions(rftest::PageDriver &d)
{
    std::vector<std::string> out;
    for (rf::MenuItem *m : d.form().menus())
        out.push_back(m->caption().toStdString());
    return out;
}

// A refused input: the box, what is typed, the message.
struct Refusal {
    const char *box, *text, *message;
};
// Each refusal on its own: the text typed, the button pressed, the message
// expected, `unchanged` checked, the box's text put back.
inline void expectRefusals(rftest::PageDriver &d, std::initializer_list<Refusal> cases,
                           const std::function<void()> &unchanged, const char *button = "Command1")
{
    for (const Refusal &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.text + "\"");
        const QString kept = d.text(u(c.box));
        d.type(u(c.box), u(c.text));
        expectInputMessage(c.message);
        d.press(u(button));
        unchanged();
        d.type(u(c.box), kept);
    }
}

} // namespace piece_test
