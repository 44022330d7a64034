#pragma once
// What the tests of the three-panel network designers share: the controls of
// a coil panel, whether a panel shows, the settings keys of the T and Π pages.
#include "lib/settings.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <QDir>
#include <QStringList>
#include <string>
#include <vector>

namespace network_test {

using matching_test::u;

// The keys of the T and Π pages, in key order.
inline const QStringList kThreePanelKeys = {"F",    "Rp",   "Rk",   "Xk", "DP1", "DP2", "DP3",
                                            "DSP1", "DSP2", "DSP3", "Q",  "p1",  "p2",  "p3"};

// Controls of coil panel n (the row captions are not among them).
inline std::vector<const char *> panelControls(int n)
{
    if (n == 1)
        return {"Label22", "Label23", "Text5", "Label27", "Text6", "Label30", "Frame1", "Option1", "Option2",
                "Label33", "Label36", "Label41", "Line26", "Line27", "Line28", "Line29", "Line30", "Line31"};
    if (n == 2)
        return {"Label24", "Label25", "Text7", "Label28", "Text8", "Label31", "Frame2", "Option3", "Option4",
                "Label34", "Label38", "Label43", "Line32", "Line33", "Line34", "Line35", "Line36", "Line37"};
    return {"Label39", "Label42", "Text10", "Label44", "Text11", "Label45", "Frame3", "Option5", "Option6",
            "Label46", "Label47", "Label48", "Line38", "Line39", "Line40", "Line41", "Line42", "Line43"};
}

// Whether every control of the panel shows (true), none does (false); fails on a mixture.
inline bool panelShown(rftest::PageDriver &d, int n)
{
    int shown = 0;
    for (const char *c : panelControls(n))
        shown += d.visible(u(c)) ? 1 : 0;
    EXPECT_TRUE(shown == 0 || shown == 18) << "panel " << n << ": " << shown << " of 18 shown";
    return shown == 18;
}

inline QString inFolder(const QString &name) { return QDir(rftest::tempProgramFolder()).filePath(name); }

// The tab stops from Text1 on; a pitch group is one stop, named after its frame.
inline std::vector<std::string> tabStops(rftest::PageDriver &d, int stops)
{
    d.focus("Text1");
    auto stop = [&] {
        const QString c = d.focusedControl();
        for (int n = 1; n <= 3; ++n)
            if (c == QStringLiteral("Option%1").arg(2 * n - 1) || c == QStringLiteral("Option%1").arg(2 * n))
                return QStringLiteral("Frame%1").arg(n).toStdString();
        return c.toStdString();
    };
    std::vector<std::string> order{stop()};
    for (int i = 1; i < stops; ++i) {
        d.tab();
        order.push_back(stop());
    }
    return order;
}

// The page's settings section holding `values` in key order, and what the
// section holds now.
inline void storeThreePanel(const QString &section, const std::vector<const char *> &values)
{
    for (size_t i = 0; i < values.size(); ++i)
        WriteIniValue(section, kThreePanelKeys[int(i)], u(values[i]));
}
inline std::vector<std::string> storedThreePanel(const QString &section)
{
    std::vector<std::string> v;
    for (const QString &k : kThreePanelKeys)
        v.push_back(ReadIniValue(section, k).toStdString());
    return v;
}

// The four boxes a design of the T and Π pages turns on.
struct Inputs {
    const char *Rp, *Rk, *Xk, *Q;
};
inline void typeInputs(rftest::PageDriver &d, const Inputs &in)
{
    for (auto [box, text] : {std::pair{"Text2", in.Rp}, {"Text3", in.Rk}, {"Text4", in.Xk}, {"Text9", in.Q}})
        d.type(u(box), u(text));
}

} // namespace network_test
