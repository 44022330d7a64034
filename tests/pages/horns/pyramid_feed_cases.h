#pragma once
// What the pyramidal feed pages' tests share: captions by label, the fifteen
// result labels of the feed-horn pages and a look at the flat-pattern page
// after the menu item.
#include "tests/support/driver.h"

#include <QString>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace pyramid_feed_cases {

using Captions = std::vector<std::pair<const char *, const char *>>;

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kResults[] = {"Label1",  "Label2",  "Label3",  "Label11", "Label6",
                                       "Label27", "Label29", "Label20", "Label26", "Label25",
                                       "Label9",  "Label17", "Label7",  "Label10", "Label8"};

inline void expectCaptions(rftest::PageDriver &d, const Captions &expected)
{
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(u(label)).toStdString(), text) << label;
}

inline std::vector<QString> results(rftest::PageDriver &d)
{
    std::vector<QString> out;
    for (const char *label : kResults)
        out.push_back(d.caption(u(label)));
    return out;
}

// The flat-pattern page's nine values after the page's menu item.
inline std::vector<QString> handedPattern(rftest::PageDriver &d)
{
    d.menu(u("mnuAnaptigmaItem"));
    rftest::PageDriver pattern(u("Form205b"), false);
    std::vector<QString> out;
    for (const char *label : {"Label28", "Label29", "Label7", "Label8", "Label36", "Label3", "Label4", "Label1",
                              "Label2"})
        out.push_back(pattern.caption(u(label)));
    return out;
}

inline const QString kTooWide =
    u(" Η γωνια φωτισμου ειναι πολυ μεγαλη για χοανη (φ < 241 μοιρες, F/D >= 0.25) ");
inline const QString kTrap = u(" Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε ");
inline const QString kTitle = u("ΠΡΟΣΟΧΗ ");

} // namespace pyramid_feed_cases
