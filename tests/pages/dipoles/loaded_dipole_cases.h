#pragma once
// What the tests of the three loaded-dipole pages share: the fixture, the
// messages of the checks they have in common, their eight results, and the
// steps of a case (typing a row of inputs, computing, a refused press).
#include "tests/pages/dipoles/dipole_page_cases.h"

#include <array>
#include <cstddef>

namespace loaded_dipole_cases {

using dipole_cases::eachCase;
using dipole_cases::expectBalunHandOff;
using dipole_cases::kTitle;
using dipole_cases::u;

// The single-band pages' checks of f, A and B, and the checks of the pages
// over ground.
inline const char *const kFrequencyMessage = " Δωσε Συχνοτητα > 0 ";
inline const char *const kQuarterMessage = " Δωσε Α < λ/4 ";
inline const char *const kBBelowAMessage = " Δωσε Β < Α ";
inline const char *const kBPositiveMessage = " Δωσε Β > 0 ";
inline const char *const kWireMessage = " Δωσε διαμετρο συρματος κεραιας > 0 ";
inline const char *const kHeightMessage = " Δωσε Υψος κεραιας > 0 ";
inline const char *const kGroundFormerMessage = " Δωσε διαμετρο πηνιων > 0 ";
inline const char *const kCoilWireMessage = " Δωσε διαμετρο συρματος πηνιου > 0 ";

// Each test from program start, with typed access to the page.
template <class Page> class LoadedPageTest : public dipole_cases::PageTest {
protected:
    Page &page() { return rf::pages().template get<Page>(); }
};

// L, N, coil length, wire length, radiation resistance, input resistance,
// VSWR, efficiency: Label29 to Label36.
using Results = std::array<const char *, 8>;

inline void expectResults(rftest::PageDriver &d, const Results &r)
{
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.caption(QStringLiteral("Label%1").arg(29 + i)).toStdString(), r[size_t(i)]) << "Label" << 29 + i;
}

// The inputs typed into the boxes named (Text1, Text2, … when none are),
// in their order.
template <std::size_t N>
void typeInputs(rftest::PageDriver &d, const std::array<const char *, N> &in, const char *const *boxes = nullptr)
{
    for (std::size_t i = 0; i < N; ++i)
        d.type(boxes ? u(boxes[i]) : QStringLiteral("Text%1").arg(1 + i), u(in[i]));
}

// A worked example: with inputs (the first not null) they are typed and
// computed; `spaced` then chooses p = 2, which computes at once.
template <std::size_t N>
void compute(rftest::PageDriver &d, const std::array<const char *, N> &in, bool spaced,
             const char *const *boxes = nullptr)
{
    if (in[0]) {
        typeInputs(d, in, boxes);
        d.press("Command1");
    }
    if (spaced)
        d.choose("Option2");
}

// A refused press: the inputs typed and the message that stops it.
template <std::size_t N> struct MessageCase {
    const char *what;
    std::array<const char *, N> inputs;
    const char *message;
};

// Presses the results button: the input message `message` comes, alone.
inline void pressRefused(rftest::PageDriver &d, const char *message)
{
    const std::size_t before = rftest::messages().shown.size();
    rftest::expectMessage(u(kTitle), u(message), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size(), before + 1);
}

// The inputs typed, then a press that `message` refuses.
template <std::size_t N>
void refuse(rftest::PageDriver &d, const std::array<const char *, N> &in, const char *message,
            const char *const *boxes = nullptr)
{
    typeInputs(d, in, boxes);
    pressRefused(d, message);
}

// Before the balun hand-off: a frequency typed into Text1 (when given),
// computed (when asked).
inline void typeAndPress(rftest::PageDriver &d, const char *typed, bool press)
{
    if (typed)
        d.type("Text1", u(typed));
    if (press)
        d.press("Command1");
}

} // namespace loaded_dipole_cases
