#pragma once
// What the tests of the L and Π pages (Form515, Form514) share: the controls
// of a position, and the checks of the clear button and of the antenna
// reactance's picture, which behave alike on both.
#include "tests/pages/networks_2/t_network_cases.h"

#include <vector>

namespace l_pi_test {

using t_network_test::u;

// Every control of position n: element, wire and reactance label.
inline std::vector<const char *> position(int n)
{
    if (n == 1)
        return {"Label5", "Label2", "Image9", "Image1", "Line5", "Label10"};
    if (n == 2)
        return {"Label6", "Label3", "Image10", "Image2", "Line9", "Label11"};
    return {"Label7", "Label4", "Image3", "Image11", "Line12", "Label12"};
}

inline std::vector<const char *> plus(std::vector<const char *> a, const std::vector<const char *> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The clear button on the start-up design: values, reactances and the "~"
// emptied, names, Q and pictures kept; a press writes the values (C1 then
// `c1`) but not the "~", which comes back with a new load.
inline void expectClearBlanksTheTildeUntilReload(const char *page, const char *c1)
{
    rftest::PageDriver d(u(page));
    const QString q = d.caption(QStringLiteral("Label9"));
    d.press(QStringLiteral("Command2"));
    for (const char *l : {"Label1", "Label2", "Label3", "Label4", "Label10", "Label11", "Label12"})
        EXPECT_EQ(d.caption(u(l)), QString()) << l;
    EXPECT_EQ(d.caption(QStringLiteral("Label5")), u("C1="));
    EXPECT_EQ(d.caption(QStringLiteral("Label9")), q);
    EXPECT_TRUE(d.visible(QStringLiteral("Image1")));
    EXPECT_TRUE(d.visible(QStringLiteral("Image3")));

    d.press(QStringLiteral("Command1"));
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), u(c1));
    EXPECT_EQ(d.caption(QStringLiteral("Label1")), QString());

    d.close();
    rftest::PageDriver again(u(page));
    EXPECT_EQ(again.caption(QStringLiteral("Label1")), u("~"));
}

// The antenna reactance's picture follows Text4 as it is typed: a lone minus
// sign is still 0, a decimal comma reads as a point.
inline void expectAntennaPictureFollowsText4(const char *page)
{
    rftest::PageDriver d(u(page));
    auto pictures = [&](bool capacitor, bool coil) {
        EXPECT_EQ(d.visible(QStringLiteral("Image4")), capacitor) << d.text(QStringLiteral("Text4")).toStdString();
        EXPECT_EQ(d.visible(QStringLiteral("Image5")), coil) << d.text(QStringLiteral("Text4")).toStdString();
    };
    d.type(QStringLiteral("Text4"), QString());
    d.type(QStringLiteral("Text4"), QStringLiteral("-"));
    pictures(false, false);
    d.type(QStringLiteral("Text4"), QStringLiteral("-5"));
    pictures(true, false);
    d.type(QStringLiteral("Text4"), QStringLiteral("7,5"));
    pictures(false, true);
    d.type(QStringLiteral("Text4"), QStringLiteral("0"));
    pictures(false, false);
}

// Chapter 3's index entry opens the page, computed at start-up, quietly.
inline void expectOpensFromChapter3Index(int entry, const char *page, const char *caption, const char *c1)
{
    rftest::PageDriver index(QStringLiteral("Form10011"));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
    rf::Page &opened = rftest::PageDriver::pageNamed(u(page));
    ASSERT_TRUE(opened.isShown());
    EXPECT_EQ(opened.form().caption(), u(caption));
    rftest::PageDriver d(u(page), false);
    EXPECT_EQ(d.caption(QStringLiteral("Label2")), u(c1));
    EXPECT_TRUE(rftest::messages().shown.empty());
}

} // namespace l_pi_test
