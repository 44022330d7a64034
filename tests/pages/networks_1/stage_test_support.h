#pragma once
// What the tests of the network designers after a transistor stage (T1, T2,
// L1, Π1, Π2) share: their keys, stored examples, inputs typed as a user
// would, coil-panel visibility and a table runner for the designs.
#include "lib/settings.h"
#include "tests/pages/matching_methods/matching_test_support.h"

#include <map>
#include <string>
#include <vector>

namespace stage_test {

using matching_test::cap;
using matching_test::u;
using rftest::PageDriver;

inline const QStringList kKeys = {"F", "Rp", "Rk", "DP1", "DP2", "DP3", "DSP1", "DSP2", "DSP3",
                                  "Q", "Cp", "p1", "p2", "p3"};

// f / Rp / Cp / Rk / Q, as the worked examples give them.
struct Inputs {
    const char *f, *Rp, *Cp, *Rk, *Q;
};

// Stores a section in key order: the inputs, formers 2.5, wires 1 and the pitches.
inline void store(const QString &section, const Inputs &in, const char *pitch = "2")
{
    const std::vector<const char *> v = {in.f, in.Rp, in.Rk, "2.5", "2.5", "2.5", "1", "1", "1",
                                         in.Q, in.Cp, pitch, pitch, pitch};
    for (int i = 0; i < kKeys.size(); ++i)
        WriteIniValue(section, kKeys[i], u(v[size_t(i)]));
}

inline std::vector<std::string> stored(const QString &section)
{
    std::vector<std::string> v;
    for (const QString &k : kKeys)
        v.push_back(ReadIniValue(section, k).toStdString());
    return v;
}

// Types the inputs as a user would; a box whose text does not change runs no
// Change handler, so Cp is typed only when it differs.
inline void typeInputs(PageDriver &d, const Inputs &in)
{
    for (auto [box, text] : {std::pair{"Text1", in.f}, {"Text2", in.Rp}, {"Text3", in.Rk}, {"Text9", in.Q}})
        d.type(u(box), u(text));
    if (d.text(QStringLiteral("Text4")) != u(in.Cp))
        d.type(QStringLiteral("Text4"), u(in.Cp));
}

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

// Whether every control of the panel shows (true) or none does (false).
inline bool panelShown(PageDriver &d, int n)
{
    int shown = 0;
    for (const char *c : panelControls(n))
        shown += d.visible(u(c)) ? 1 : 0;
    EXPECT_TRUE(shown == 0 || shown == 18) << "panel " << n << ": " << shown << " of 18 shown";
    return shown == 18;
}

// One press of a design table. `message` empty: the press must show none.
// `unchanged`: labels that must keep the captions they had before the press.
struct Case {
    const char *name;
    Inputs in;
    const char *message;
    std::map<std::string, std::string> captions;
    std::vector<const char *> shown, hidden, unchanged;
    std::vector<int> panels;   // shown state of panels 1, 2, 3 after the press; empty: not checked
};

inline void runCases(PageDriver &d, const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rftest::messages().shown.clear();
        typeInputs(d, c.in);
        std::map<std::string, std::string> before;
        for (const char *l : c.unchanged)
            before[l] = cap(d, l);
        if (*c.message)
            matching_test::expectInputMessage(c.message);
        d.press(QStringLiteral("Command1"));
        EXPECT_TRUE(rftest::messages().expected.empty()) << "message not shown: " << c.message;
        EXPECT_EQ(rftest::messages().shown.size(), *c.message ? 1u : 0u);
        for (const auto &[label, text] : c.captions)
            EXPECT_EQ(cap(d, label.c_str()), text) << label;
        for (const char *s : c.shown)
            EXPECT_TRUE(d.visible(u(s))) << s;
        for (const char *h : c.hidden)
            EXPECT_FALSE(d.visible(u(h))) << h;
        for (const char *l : c.unchanged)
            EXPECT_EQ(cap(d, l), before[l]) << l;
        for (size_t i = 0; i < c.panels.size(); ++i)
            EXPECT_EQ(panelShown(d, int(i) + 1), c.panels[i] != 0) << "panel " << i + 1;
    }
}

// The network's result labels of a page, for the "nothing changes" checks.
inline const std::vector<const char *> kTResults = {"Label5", "Label6", "Label7", "Label16", "Label17", "Label18",
                                                    "Label25", "Label34"};

} // namespace stage_test
