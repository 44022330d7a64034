#pragma once
// What the tests of the divider, evolved Γ and tapped-tank pages share: a
// table of presses on a freshly opened page, and the coil links into the
// solenoid page Form11, closed and open.
#include "pages/coils/Form11.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include <vector>

namespace tank_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";

using Typed = std::vector<std::pair<const char *, const char *>>;   // box, text
using Shown = std::vector<std::pair<const char *, const char *>>;   // label, caption

// One press on the page as it opens (start values computed): the boxes
// typed, the button, the message it must give (title empty: none) and the
// captions afterwards.
struct Case {
    const char *name;
    Typed typed;
    const char *button;
    const char *title;
    const char *message;
    Shown shown;
};

inline void runCases(const char *page, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rftest::resetPages();
        rftest::PageDriver d(u(page));
        for (const auto &[box, text] : c.typed)
            d.type(u(box), u(text));
        if (*c.title)
            rftest::expectMessage(u(c.title), u(c.message));
        d.press(u(c.button));
        EXPECT_TRUE(rftest::messages().expected.empty()) << "message not shown: " << c.message;
        rftest::messages().expected.clear();
        for (const auto &[label, caption] : c.shown)
            EXPECT_EQ(d.caption(u(label)).toStdString(), caption) << label;
    }
}

// Form11 shown with the winding of the coil handed over: Label23 is the
// inductance rewritten to three decimals, on a `former` cm former, 1 mm
// wire, close wound.
inline void expectCoilOnForm11(const char *inductance, const char *former)
{
    rftest::PageDriver coil("Form11", false);
    ASSERT_TRUE(coil.page().isShown());
    EXPECT_EQ(coil.caption("Label23").toStdString(), inductance);
    EXPECT_EQ(coil.text("Text5").toStdString(), former);
    EXPECT_EQ(coil.text("Text6").toStdString(), "1");
    EXPECT_TRUE(coil.value("Option1"));
    EXPECT_FALSE(coil.value("Option2"));
    EXPECT_FALSE(coil.caption("Label33").isEmpty());
}

// Form11 open as a user left it after another coil (3 cm, 2 mm, spaced);
// returns its window, which a hand-off must keep (no reload).
inline rf::Form *openForm11WithOtherValues()
{
    auto &coil = rf::pages().get<Form11>();
    rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("2"),
                                       Form11::CoilPitch::Spaced); });
    QApplication::processEvents();   // its window's activation arrives now
    return coil.loadedForm();
}

// Every trigger of one coil link (pictures and labels clicked, the menu
// item chosen), with Form11 closed and open, hands over the same coil.
// `before` runs on the page just before the trigger (clears, refusals).
struct CoilLink {
    const char *page;
    std::vector<const char *> clicked;
    const char *menuItem;     // null: no menu item
    const char *inductance;   // as Form11 shows it
    const char *former;
};

inline void checkCoilLink(const CoilLink &link, const std::function<void(rftest::PageDriver &)> &before = {})
{
    std::vector<std::pair<const char *, bool>> triggers;
    for (const char *c : link.clicked)
        triggers.push_back({c, false});
    if (link.menuItem)
        triggers.push_back({link.menuItem, true});
    for (bool form11Open : {false, true}) {
        for (const auto &[trigger, isMenu] : triggers) {
            SCOPED_TRACE(std::string(trigger) + (form11Open ? ", Form11 open" : ", Form11 closed"));
            rftest::resetPages();
            // Form11 left open by another coil, then the page opened.
            rf::Form *open = form11Open ? openForm11WithOtherValues() : nullptr;
            rftest::PageDriver d(u(link.page));
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), &d.form());
            if (before)
                before(d);
            if (isMenu)
                d.menu(u(trigger));
            else
                d.click(u(trigger));
            expectCoilOnForm11(link.inductance, link.former);
            if (open) {
                EXPECT_EQ(rf::pages().get<Form11>().loadedForm(), open) << "Form11 was loaded again";
            }
        }
    }
}

// The captions of `labels` now.
inline std::vector<std::string> captions(rftest::PageDriver &d, const std::vector<const char *> &labels)
{
    std::vector<std::string> out;
    for (const char *l : labels)
        out.push_back(d.caption(u(l)).toStdString());
    return out;
}

} // namespace tank_test
