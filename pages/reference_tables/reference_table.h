#pragma once
// The reference-table pages of chapter 12 (wire and toroid-core tables):
// pictures of the tables at their own size, thin red rules ruled over them
// under the headings, a yellow button to the companion table, and the file
// menu whose separator is named mnuTipotaItem.

#include "app/picture_page.h"

namespace reference_tables {

constexpr unsigned kRuleRed = 0x0000FF;     // BGR: pure red
constexpr int kYellowFace = 0x00FFFF;       // BGR: pure yellow

// A one-pixel red rule from x1 to x2 at height y, in front of the pictures.
inline rf::pictures::LineItem rule(const char *name, double x1, double x2, double y)
{
    return {x1, y, x2, y, kRuleRed, 1, 1, nullptr, true, name};
}

// A table page's window: caption, client size when restored, white
// background, "Αρχειο" with print, mnuTipotaItem and exit.
inline rf::pictures::PictureSpec tableSpec(const char *caption, double width, double height)
{
    rf::pictures::PictureSpec s{caption, width, height};
    s.separator = "mnuTipotaItem";
    return s;
}

// The yellow button that opens the companion table.
inline rf::pictures::ButtonItem companionButton(double x, double y, double w, double h, const char *caption,
                                                const char *opens)
{
    return {"Command1", x, y, w, h, caption, opens, nullptr, kYellowFace};
}

} // namespace reference_tables
