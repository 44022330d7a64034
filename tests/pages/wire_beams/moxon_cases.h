#pragma once
// What the tests of the Moxon rectangle pages add to the wire-beam test
// pieces (wire_beam_cases.h): their diameter and thickness messages, a
// result text's expected lines, and computing with another button.
#include "tests/pages/wire_beams/wire_beam_cases.h"

#include <initializer_list>

namespace moxon_cases {

using namespace wire_beam_cases;

inline const char *const kCurveDiameterMessage = " Δωστε διαμετρο βραχιονων  d > 0 και οπωσδηποτε d<λ/100";
inline const char *const kDiameterMessage = " Δωστε διαμετρο βραχιονων  d > 0 ";
inline const char *const kThicknessMessage =
    " Οι υπολογισμοι ειναι εσφαλμενοι πρεπει η διαμετρος των αγωγων να ειναι d<λ/100";

inline QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList l;
    for (const char *t : texts)
        l << u(t);
    return l;
}

// Types the boxes (a null leaves a box as it is) and presses `button`.
inline void computeWith(rftest::PageDriver &d, const char *button, const char *f, const char *dia)
{
    if (f)
        d.type("Text1", u(f));
    if (dia)
        d.type("Text2", u(dia));
    d.press(u(button));
}

} // namespace moxon_cases
