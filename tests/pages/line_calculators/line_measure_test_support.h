#pragma once
// What the tests of the measuring and chart pages of the line chapter share
// beyond the line-impedance tests' helpers: opening a page from an entry of
// any chapter index, and whether a page is on the screen.
#include "tests/pages/line_calculators/line_impedance_test_support.h"

namespace measure_test {

// Chooses entry `entry` (0 = the first) of a chapter index page as a user does.
inline void openFromIndex(const char *indexPage, int entry)
{
    rftest::PageDriver index(QString::fromLatin1(indexPage));
    index.select(QStringLiteral("List1"), -1);
    index.select(QStringLiteral("List1"), entry);
}

inline bool shown(const char *page)
{
    rf::Page *p = rf::pages().byName(QString::fromLatin1(page));
    return p && p->isLoaded() && p->isShown();
}

// The menu of the pages with the usual file menu: print, separator, exit.
inline void expectFileMenu(rftest::PageDriver &d)
{
    const auto &bar = d.form().menus();
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0]->name, QStringLiteral("mnuFileItem"));
    EXPECT_EQ(bar[0]->caption(), QStringLiteral("Αρχειο"));
    for (const char *item : {"mnuPrintItem", "mnuTipotaItem", "mnuExitItem"})
        EXPECT_NE(d.form().findMenuItem(QString::fromLatin1(item)), nullptr) << item;
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuAboutItem")), nullptr);
    EXPECT_EQ(d.form().findMenuItem(QStringLiteral("mnuTheoryItem")), nullptr);
}

} // namespace measure_test
