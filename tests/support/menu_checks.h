#pragma once
// The menu bar of a page as a table: each top-level menu with its name and
// caption, and its items in order (a separator is an item with caption "-";
// a menu-bar command has no items).
//
//   rftest::expectMenus(d.form(), {{"mnuFileItem", "Αρχειο",
//       {{"mnuPrintItem", "Εκτυπωση"}, {"mnuTipotaItem", "-"}, {"mnuExitItem", "Εξοδος"}}}});

#include "platform/form.h"

#include <gtest/gtest.h>
#include <vector>

namespace rftest {

struct MenuItemCase {
    const char *name;
    const char *caption;
};
struct MenuCase {
    const char *name;
    const char *caption;
    std::vector<MenuItemCase> items;
};

inline void expectMenus(rf::Form &form, const std::vector<MenuCase> &expected)
{
    const auto &menus = form.menus();
    ASSERT_EQ(menus.size(), expected.size());
    for (size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(menus[i]->name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(menus[i]->caption(), QString::fromUtf8(expected[i].caption));
        const auto &items = menus[i]->items();
        ASSERT_EQ(items.size(), expected[i].items.size());
        for (size_t k = 0; k < items.size(); ++k) {
            EXPECT_EQ(items[k]->name, QString::fromUtf8(expected[i].items[k].name));
            EXPECT_EQ(items[k]->caption(), QString::fromUtf8(expected[i].items[k].caption));
        }
    }
}

} // namespace rftest
