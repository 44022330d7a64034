#pragma once
// What the tests of the loaded-vertical pages (mobile whips, top-hat
// verticals) share: the messages, a label snapshot to show what a stopped
// run left alone, and the check that the solenoid page shows the winding of
// a coil handed over.

#include "pages/coils/Form11.h"
#include "platform/dispatch.h"
#include "platform/numbers.h"
#include "tests/support/driver.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vertical_test {

inline QString u(const char *s) { return QString::fromUtf8(s); }

inline const char *const kTitle = "ΠΡΟΣΟΧΗ ";
inline const char *const kFrequencyMessage = " Δωστε συχνοτητα f > 0 ";
inline const char *const kCableMessage = " Δωστε κυματικη αντισταση καλωδιου Ζ0 > 0 ";
inline const char *const kQMessage = " Δωστε Q πηνιων > 0  πχ (150 εως 500)";
inline const char *const kGroundMessage = " Δωστε αντισταση γης Rg >= 0 ";
inline const char *const kNoMatchingCoil = " Δεν υπαρχει πηνιο προσαρμογης ";
inline const char *const kMatchingFailed =
    " Με τα δεδομενα που δοθηκαν κατι δεν πηγε καλα,Παρακληση να τα  αλλαξετε.Δοκιμαστε να αυξησετε το Q ,ή να "
    "ελατtωσετε την αντισταση προσγειωσης Rg";

// Captions of the named labels, to compare before and after a stopped run.
inline std::map<QString, QString> captions(rftest::PageDriver &d, const std::vector<const char *> &labels)
{
    std::map<QString, QString> out;
    for (const char *l : labels)
        out[u(l)] = d.caption(u(l));
    return out;
}

// Form11 is shown with the winding of the inductance handed over (µH,
// rewritten to three decimals), on a former of `former` cm with 1 mm wire,
// close wound, and a number of turns.
inline void expectWinding(double inductance, const char *former)
{
    rftest::PageDriver coil("Form11", false);
    EXPECT_TRUE(coil.page().isShown());
    EXPECT_EQ(coil.caption("Label23"), rf::fmt(inductance, QStringLiteral("####0.000")));
    EXPECT_EQ(coil.text("Text5").toStdString(), former);
    EXPECT_EQ(coil.text("Text6").toStdString(), "1");
    EXPECT_TRUE(coil.value("Option1"));
    EXPECT_NE(coil.caption("Label33").toStdString(), "Label33");
    EXPECT_FALSE(coil.caption("Label33").isEmpty());
}

// The same for a result caption handed over as shown ("217.78 μΗ"), whose
// leading number the solenoid page reads; the whips' 5 cm former.
inline void expectWindingOf(const QString &shown) { expectWinding(rf::val(shown), "5"); }

// The labels and pictures that hand a coil over look clickable.
inline void expectCoilLinks(rftest::PageDriver &d, const std::vector<const char *> &controls)
{
    for (const char *c : controls) {
        QWidget *w = d.control(u(c)).widget();
        EXPECT_EQ(w->toolTip().toStdString(), "Πατηστε εδω για να υπολογισετε το πηνιο") << c;
        EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor) << c;
    }
}

// Leaves the solenoid page open as a user left it after another coil: 3 cm
// former, 2 mm wire, spaced winding.
inline void openSolenoidPageWithOwnValues()
{
    rf::dispatch([] { Form11::CoilLink(QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("2")); });
    rftest::PageDriver coil("Form11", false);
    coil.choose("Option2");
}

} // namespace vertical_test
