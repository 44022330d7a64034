#pragma once
// What the tests of the slotted-waveguide pages share: their messages, the
// label tables, the checks of the guide and probe every page makes in the
// same order, and clear-then-activate.
#include "lib/module1.h"
#include "platform/fault_trap.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace slot_guide_cases {

inline QString u(const char *s) { return QString::fromUtf8(s); }
using Captions = std::vector<std::pair<const char *, const char *>>;

inline const char *const kFault =
    " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ";
inline const char *const kFrequency = " Δωστε συχνοτητα f > 0 ";
inline const char *const kBroad = " Δωστε μεγαλη πλευρα <<a>> κυματοδηγου μεταξυ: ( λ/2 < a < λ και  a>=b ) ";
inline const char *const kBroadTitle = "6.22 cm = λ/2 ... ΠΡΟΣΟΧΗ ...";   // at 2412 MHz
inline const char *const kNarrow = " Δωστε μικρη πλευρα  κυματοδηγου b<=a και μεγαλυτερη απο λ/4 για να χωραει το "
                                   "μονοπολο  διεγερσης(επιθυμιτο να ισχυει: b= περιπου a/2 )  ";
inline const char *const kProbe = " Δωστε διαμετρο μονοπολου διεγερσεως d(mm) > 0 ";
inline const char *const kAtLeastTwo = " Δωστε  πληθος σχισμων  N>=2 ";
inline const char *const kEven = " Δωστε αρτιο πληθος σχισμων  N= (2,4,6,8,10,12,14,16... ";
inline const char *const kSlotFit = " μεγαλωστε την πλευρα α ";

// λ at the default 2412 MHz, cm.
inline const double kLamda = 30000.0 / 2412;

// The exact double as the user would type it.
inline QString typed(double v) { return QString::number(v, 'g', 17); }

// The next message: information icon, OK.
inline void expectInfo(const char *text, const char *title = "ΠΡΟΣΟΧΗ ")
{
    rftest::expectMessage(u(title), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

inline void expectCaptions(rftest::PageDriver &d, const Captions &expected)
{
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}

inline void expectEmpty(rftest::PageDriver &d, const Captions &labels)
{
    for (const auto &[label, text] : labels)
        EXPECT_TRUE(d.caption(u(label)).isEmpty()) << label;
}

// The boxes typed, Command2, then Command1: exactly `message` is shown
// (nothing when null); the labels the press does not reach are empty.
inline void typeClearAndPress(rftest::PageDriver &d, std::initializer_list<std::pair<const char *, QString>> boxes,
                              const char *message, const char *title = "ΠΡΟΣΟΧΗ ")
{
    for (const auto &[box, text] : boxes)
        d.type(u(box), text);
    d.press(u("Command2"));
    if (message)
        expectInfo(message, title);
    rftest::messages().shown.clear();
    d.press(u("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty());
    EXPECT_EQ(rftest::messages().shown.size(), message ? 1u : 0u);
}

// The guide's results at the defaults (2412 MHz, a = 10 cm, d = 2 mm).
inline const Captions kGuideDefaults = {{"Label12", "12.44 cm"}, {"Label14", "15.88 cm"}, {"Label33", "1500.0 MHZ"},
                                        {"Label34", "20.00 cm"}, {"Label16", "2.70 cm"}};
// The start-up boxes of the pages with a typed narrow side.
inline const Captions kBroadWallBoxes = {
    {"Text1", "2412"}, {"Text2", "8"}, {"Text3", "10"}, {"Text4", "4"}, {"Text5", "2"}};

inline Captions joined(Captions a, const Captions &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each value of a press is there and close to its unrounded figure.
inline void expectUnrounded(const std::vector<std::pair<rf::Quantity, double>> &values)
{
    for (const auto &[value, expected] : values) {
        ASSERT_TRUE(value.has_value()) << expected;
        EXPECT_NEAR(*value, expected, 5e-6) << expected;
    }
}

// The page opens from its entry of the chapter 1.6 index and shows `label`.
inline void expectOpensFromIndex(const char *page, int position, const char *label, const char *text)
{
    rftest::PageDriver index("Form1006");
    index.select(u("List1"), position);
    ASSERT_TRUE(rftest::PageDriver::pageNamed(u(page)).isShown());
    rftest::PageDriver d(u(page), false);
    EXPECT_EQ(d.caption(u(label)).toStdString(), text);
}

// The checks of f, a, d and N's range that every page makes, each on the
// defaults with one box changed: the message, then λ already new (after
// the frequency check) and `laterLabel` left as Command2 left it.
struct GuideCheck {
    const char *what, *box;
    QString text;
    const char *title, *message;   // no message when null
};
inline std::vector<GuideCheck> guideChecks()
{
    return {
        {"f = 0", "Text1", u("0"), "ΠΡΟΣΟΧΗ ", kFrequency},
        {"f empty", "Text1", u(""), "ΠΡΟΣΟΧΗ ", kFrequency},
        {"a = λ/2", "Text3", typed(kLamda / 2), kBroadTitle, kBroad},
        {"a = λ", "Text3", typed(kLamda), kBroadTitle, kBroad},
        {"a = 0", "Text3", u("0"), kBroadTitle, kBroad},
        {"d = 0", "Text5", u("0"), "ΠΡΟΣΟΧΗ ", kProbe},
        {"N beyond 16 bits", "Text2", u("32767.5"), "ΠΡΟΣΟΧΗ ", kFault},
        {"N below 16 bits", "Text2", u("-32769"), "ΠΡΟΣΟΧΗ ", kFault},
    };
}

inline void expectGuideChecks(const char *page, const char *laterLabel)
{
    for (const GuideCheck &c : guideChecks()) {
        SCOPED_TRACE(c.what);
        rftest::PageDriver d(u(page));
        typeClearAndPress(d, {{c.box, c.text}}, c.message, c.title);
        const bool lamdaShown = std::string(c.box) != "Text1" && std::string(c.box) != "Text2";
        EXPECT_EQ(d.caption(u("Label12")).isEmpty(), !(lamdaShown || !c.message));
        EXPECT_EQ(d.caption(u(laterLabel)).isEmpty(), c.message != nullptr);
        rftest::resetPages();
    }
}

// Command2 empties every result label and keeps the inputs; the next
// activation fills the labels again and puts the focus in Text1.
inline void expectClearAndRefill(const char *page, const Captions &defaults, const Captions &boxes)
{
    rftest::PageDriver d(u(page));
    d.focus(u("Command2"));
    d.press(u("Command2"));
    expectEmpty(d, defaults);
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(u(box)).toStdString(), text) << box;
    EXPECT_EQ(d.focusedControl(), u("Text1"));
    d.focus(u("Command2"));
    d.activate();
    expectCaptions(d, defaults);
    EXPECT_EQ(d.focusedControl(), u("Text1"));
}

} // namespace slot_guide_cases
