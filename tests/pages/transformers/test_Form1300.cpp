// The power-transformer designer (Form1300): the defaults, the computed
// current density of both transformer types, the lamination thickness, the
// preview while typing, the checks in their order, the rectifier check, a
// power too large for a computed J, the reference pages of the menu and the
// clear button.
#include "app/page.h"
#include "platform/dispatch.h"
#include "tests/support/captions.h"
#include "tests/support/driver.h"
#include "tests/support/page_test.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

using rftest::PageDriver;

namespace {

class Form1300Test : public rftest::PageTest {};

QString u(const char *s) { return QString::fromUtf8(s); }

void expectAttention(const char *text)
{
    rftest::expectMessage(u("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

const char *const kAreaMessage = " Δωστε διατομη του πυρηνα του Μ/Σ Α σε cm^2 , μεταξυ ( 0 και 100 cm^2 ) ";
const char *const kCurrentDensityMessage =
    " Δωστε την πυκνοτητα του ρευματος των τυλιγματων , απο 1Α/mm^2 εως 5.5Α/mm^2 ";
const char *const kNoCurrentDensity =
    " Με αυτη την ισχυ P δεν υπολογιζεται πυκνοτητα ρευματος J > 0 ,επιλεξτε Ναι και δωστε την J ";
const char *const kRectifierMessage =
    " Για να γινει ο υπολογισμος πρεπει να μεγαλωσετε την ταση δευτερευοντος U2 του Μ/Σ ή να θεωρησετε οτι οι "
    "διοδοι σας δεν εχουν καθολου πτωση τασης δηλαδη βαλτε Vd=0 ,δηλαδη πρεπeι U2-2*Vd>0 ";

const char *const kResultLabels[] = {"Label1", "Label2",  "Label3",  "Label4",  "Label5",  "Label6", "Label7",
                                     "Label8", "Label9",  "Label12", "Label13", "Label14", "Label16", "Label17"};

std::map<QString, QString> resultCaptions(PageDriver &d)
{
    std::map<QString, QString> out;
    for (const char *label : kResultLabels)
        out[QString::fromLatin1(label)] = d.caption(QString::fromLatin1(label));
    return out;
}

const caption_checks::Captions kDefaults = {
    {"Label7", "625.1  VA"}, {"Label8", "93.2 %"},   {"Label9", "2.9 %"},      {"Label1", "383.7 "},
    {"Label2", "1.22 mm"},   {"Label3", "27.5 "},    {"Label4", "4.46 mm"},    {"Label5", "2.92 A"},
    {"Label6", "39.07 A"},   {"Label12", "19.1 V"},  {"Label13", "23.68 A"},   {"Label16", "452.9 W"},
    {"Label14", "71537 μF"}, {"Label17", "23.3 V"}};

TEST_F(Form1300Test, OpeningDesignsTheDefaultTransformer)
{
    PageDriver d("Form1300");
    EXPECT_EQ(d.form().caption(), u("13.1   Υπολογισμος μετασχηματιστου τροφοδοσιας ανορθωτικης διαταξης με γεφυρα "
                                    "και πυκνωτες εξομαλυνσης"));
    const std::pair<const char *, const char *> boxes[] = {{"Text1", "30"}, {"Text2", "1"},   {"Text3", "50"},
                                                           {"Text4", "230"}, {"Text5", "16"}, {"Text6", "2.5"},
                                                           {"Text7", "5"},  {"Text8", "0.65"}};
    for (const auto &[box, text] : boxes)
        EXPECT_EQ(d.text(box), text) << box;
    caption_checks::expectCaptions(d, kDefaults);
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option5"));
    for (const char *hidden : {"Option3", "Option4", "Line31", "Line32"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_TRUE(rftest::messages().shown.empty());

    // The same figures worked by hand: the results' power constant, the
    // capacitance from the ripple of full-wave rectification, and the no-load
    // DC voltage from U2' without the diode drops.
    const double P = 30.0 * 30 * 50 * 0.01389;
    EXPECT_NEAR(P, 625.05, 1e-9);
    const double Vdc = (16 - 2 * 0.65) * 1.414 / (1 + 1.73 * 5 / 100.0);
    const double R = Vdc / (P / 16 / 1.65);
    EXPECT_NEAR(1e6 / (6.92 * 50 * R * 5 / 100), 71536.5, 0.05);
    EXPECT_NEAR(16 * (1 + 2.937475 / 100) * 1.414, 23.289, 0.001);

    // Every activation computes again and puts the focus in Text1.
    d.press("Command2");
    d.focus("Command2");
    d.activate();
    caption_checks::expectCaptions(d, kDefaults);
    EXPECT_EQ(d.focusedControl(), "Text1");
}

// Form_Load sends no event a test could watch, so the watcher hooks the
// signals of Text1 and Option1 as soon as the building page has them (the
// toolkit's events while the window is built give the chance); a hook runs
// after the page's own handler and notes the power label's caption.
class LoadWatcher final : public QObject {
public:
    QStringList powerCaptions;

    bool eventFilter(QObject *, QEvent *) override
    {
        rf::Form *form = rf::pages().byName(QStringLiteral("Form1300"))->loadedForm();
        if (!form)
            return false;
        auto note = [this, form] { powerCaptions << form->find<rf::Label>(QStringLiteral("Label7"))->caption(); };
        if (!boxHooked)
            if (auto *box = form->find<rf::TextBox>(QStringLiteral("Text1"))) {
                connect(box->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, note);
                boxHooked = true;
            }
        if (!optionHooked)
            if (auto *option = form->find<rf::OptionButton>(QStringLiteral("Option1"))) {
                connect(option, &QRadioButton::toggled, this, note);
                optionHooked = true;
            }
        return false;
    }

private:
    bool boxHooked = false, optionHooked = false;
};

TEST_F(Form1300Test, OpeningShowsThePreviewPowerBeforeTheResults)
{
    LoadWatcher watcher;
    qApp->installEventFilter(&watcher);
    PageDriver d("Form1300");
    qApp->removeEventFilter(&watcher);
    // Text1 written (the preview: 30²·50·0.01246758 = 561.04 VA), then
    // Option1 selected (its press: 625.05 VA).
    EXPECT_EQ(watcher.powerCaptions, QStringList({"561.0  VA", "625.1  VA"}));
    EXPECT_EQ(d.caption("Label7"), "625.1  VA");
}

TEST_F(Form1300Test, ComputedCurrentDensityOfBothTypes)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option6");
    EXPECT_TRUE(d.value("Option3"));
    for (const char *shown : {"Option3", "Option4", "Line31", "Line32"})
        EXPECT_TRUE(d.visible(shown)) << shown;
    EXPECT_EQ(d.text("Text6"), "1.9");
    caption_checks::expectCaptions(d, {{"Label2", "1.40 mm"}, {"Label4", "5.14 mm"}, {"Label7", "625.1  VA"}});

    d.chooseWithMouse("Option4");
    EXPECT_TRUE(d.value("Option6"));
    EXPECT_EQ(d.text("Text6"), "1.3");
    caption_checks::expectCaptions(d, {{"Label2", "1.69 mm"}, {"Label4", "6.20 mm"}});

    // "Ναι" hides the type buttons (Option4 keeps its value) and takes J as
    // it stands in the box.
    d.chooseWithMouse("Option5");
    for (const char *hidden : {"Option3", "Option4", "Line31", "Line32"})
        EXPECT_FALSE(d.visible(hidden)) << hidden;
    EXPECT_TRUE(d.value("Option4"));
    EXPECT_EQ(d.text("Text6"), "1.3");
    d.type("Text6", "2.5");
    d.press("Command1");
    caption_checks::expectCaptions(d, kDefaults);

    // Choosing "Οχι" again starts from the open type.
    d.chooseWithKeyboard("Option6");
    EXPECT_TRUE(d.value("Option3"));
    EXPECT_FALSE(d.value("Option4"));
    EXPECT_EQ(d.text("Text6"), "1.9");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form1300Test, ThickerLaminationsNeedFewerTurns)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option2");
    caption_checks::expectCaptions(d, {{"Label1", "368.0 "}, {"Label3", "26.4 "}, {"Label7", "625.1  VA"}});
    d.chooseWithMouse("Option1");
    caption_checks::expectCaptions(d, {{"Label1", "383.7 "}, {"Label3", "27.5 "}});
}

// The preview takes A from 0 to 100 and changes only the power, efficiency
// and regulation (and J with "Οχι"); the results press takes 0 < A ≤ 100.
TEST_F(Form1300Test, CrossSectionLimits)
{
    PageDriver d("Form1300");
    d.type("Text1", "100");
    caption_checks::expectCaptions(d, {{"Label7", "6233.8  VA"}, {"Label8", "95.0 %"}, {"Label9", "2.5 %"},
                                       {"Label1", "383.7 "}});
    d.press("Command1");
    caption_checks::expectCaptions(d, {{"Label7", "6945.0  VA"}, {"Label1", "115.1 "}});

    d.type("Text1", "0");   // the preview accepts it
    caption_checks::expectCaptions(d, {{"Label7", "0.0  VA"}, {"Label8", ".0 %"}, {"Label9", "30.0 %"}});
    EXPECT_TRUE(rftest::messages().shown.empty());
    const auto before = resultCaptions(d);
    expectAttention(kAreaMessage);
    d.press("Command1");
    EXPECT_EQ(resultCaptions(d), before);

    expectAttention(kAreaMessage);   // typing it: the preview refuses
    d.type("Text1", "100.01");
    expectAttention(kAreaMessage);   // and so does the press, a new action
    d.press("Command1");
    EXPECT_EQ(resultCaptions(d), before);
    EXPECT_EQ(rftest::messages().shown.size(), 3u);
}

TEST_F(Form1300Test, ChecksInTheirOrderAndTheLimitsThatAreOnlyAdvice)
{
    struct Case {
        const char *box, *value, *message;   // message nullptr: accepted
    };
    const Case cases[] = {
        {"Text2", "0", " Δωστε μαγνητικη επαγωγη του πυρηνα σε Tesla B > 0 "},
        {"Text4", "-230", " Δωστε ταση πρωτευοντος U1 > 0 "},
        {"Text5", "", " Δωστε ταση δευτερευοντος U2 > 0 "},
        {"Text6", "0", kCurrentDensityMessage},
        {"Text7", "0", " Δωστε Κυματωση συνεχους τασεως r% > 0   πχ (1% εως 10%) "},
        {"Text8", "-0.1", " Δωστε πτωση τασεως διοδου Vd απο 0 εως 1,5V "},
        {"Text8", "0", nullptr},
        {"Text8", "2", nullptr},    // above the 1.5 V the text names
        {"Text6", "9", nullptr},    // above 5.5 A/mm²
        {"Text7", "50", nullptr},   // above 10 %
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = " + c.value);
        const size_t shownBefore = rftest::messages().shown.size();
        PageDriver d("Form1300");
        d.type(c.box, u(c.value));
        const auto before = resultCaptions(d);
        if (c.message)
            expectAttention(c.message);
        d.press("Command1");
        if (c.message)
            EXPECT_EQ(resultCaptions(d), before);
        else
            EXPECT_EQ(d.caption("Label7"), "625.1  VA");
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, c.message ? 1u : 0u);
        rftest::resetPages();
    }

    // f is checked before U1: the first failure is the only message.
    const size_t shownBefore = rftest::messages().shown.size();
    PageDriver d("Form1300");
    d.type("Text4", "0");
    d.type("Text3", "-50");   // the preview (with "Ναι") only shows a negative power
    EXPECT_EQ(d.caption("Label7"), "-561.0  VA");
    expectAttention(" Δωστε συχνοτητα f > 0 ");
    d.press("Command1");
    EXPECT_EQ(rftest::messages().shown.size() - shownBefore, 1u);
}

// With U2 ≤ 2·Vd the bridge gives nothing: the press stops after it wrote
// the computed J, before any label.
TEST_F(Form1300Test, SecondaryBelowTwoDiodeDropsStopsAfterTheCurrentDensity)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option6");
    d.type("Text6", "7");
    d.type("Text5", "1.3");
    const auto before = resultCaptions(d);
    expectAttention(kRectifierMessage);
    d.press("Command1");
    EXPECT_EQ(d.text("Text6"), "1.9");
    EXPECT_EQ(resultCaptions(d), before);

    d.type("Text8", "0");   // ideal diodes: 1.3 V is enough
    d.press("Command1");
    caption_checks::expectCaptions(d, {{"Label12", "1.7 V"}, {"Label6", "480.81 A"}});
}

// A power too large for the rule of the computed J (61.2 kVA open type,
// 16.7 kVA closed type) is told once per action, before Text6 or a label.
TEST_F(Form1300Test, NoComputedCurrentDensityForAVeryLargeCore)
{
    {
        PageDriver d("Form1300");
        d.type("Text1", "100");
        d.type("Text3", "450");
        d.press("Command1");
        EXPECT_EQ(d.caption("Label7"), "62505.0  VA");
        const auto before = resultCaptions(d);
        // Option6 presses Command1 itself and through Option3_Click.
        expectAttention(kNoCurrentDensity);
        d.chooseWithMouse("Option6");
        EXPECT_EQ(rftest::messages().shown.size(), 1u);
        EXPECT_EQ(d.text("Text6"), "2.5");
        EXPECT_EQ(resultCaptions(d), before);
        EXPECT_TRUE(d.value("Option3"));
    }
    rftest::resetPages();

    struct Case {
        const char *type, *f;
    };
    for (const Case &c : {Case{"Option3", "450"}, Case{"Option4", "130"}}) {
        SCOPED_TRACE(c.type);
        const size_t shownBefore = rftest::messages().shown.size();
        PageDriver d("Form1300");
        d.chooseWithMouse("Option6");
        if (QString::fromLatin1(c.type) == "Option4")
            d.chooseWithMouse("Option4");
        d.type("Text1", "100");
        d.type("Text3", u(c.f));
        // The preview's smaller power still gives a J, which rounds to 0.0
        // in the box: check 6 refuses it.
        EXPECT_EQ(d.text("Text6"), "0.0");
        expectAttention(kCurrentDensityMessage);
        d.press("Command1");
        d.type("Text6", "2.5");
        const auto before = resultCaptions(d);
        expectAttention(kNoCurrentDensity);
        d.press("Command1");
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, 2u);
        EXPECT_EQ(d.text("Text6"), "2.5");
        EXPECT_EQ(resultCaptions(d), before);
        rftest::resetPages();
    }
}

// The preview writes J only while it is positive: at 500 Hz the preview's
// own power is past the open type's limit.
TEST_F(Form1300Test, PreviewKeepsTheBoxWhenItsCurrentDensityIsNotPositive)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option6");
    d.type("Text1", "100");
    EXPECT_EQ(d.text("Text6"), "0.9");
    d.type("Text3", "500");
    EXPECT_EQ(d.caption("Label7"), "62337.9  VA");
    EXPECT_EQ(d.text("Text6"), "0.9");

    // A zero power counts as 1E-9 VA in the logarithm: a large J, no fault.
    d.type("Text3", "0");
    EXPECT_EQ(d.caption("Label7"), "0.0  VA");
    EXPECT_EQ(d.text("Text6"), "13.0");
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form1300Test, MenuOpensTheReferencePages)
{
    PageDriver d("Form1300");
    EXPECT_EQ(d.form().findMenuItem("mnuTrasformersItem")->caption(), u("Πληροφοριες για μετασχηματιστες"));
    const std::pair<const char *, const char *> items[] = {
        {"mnuTypeItem", "Form1301"}, {"mnuMItem", "Form1302"}, {"mnuEIUIItem", "Form1303"}};
    for (const auto &[item, target] : items) {
        SCOPED_TRACE(item);
        d.menu(item);
        rf::Page &page = PageDriver::pageNamed(target);
        ASSERT_TRUE(page.isShown());
        rf::Form *window = page.loadedForm();
        d.activate();
        d.menu(item);   // already open: brought forward, not loaded again
        EXPECT_TRUE(page.isShown());
        EXPECT_EQ(page.loadedForm(), window);
    }
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(Form1300Test, ClearKeepsTheNoLoadVoltageAndTheInputs)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option6");
    d.press("Command2");
    for (const char *label : kResultLabels) {
        if (QString::fromLatin1(label) != "Label17") {
            EXPECT_EQ(d.caption(label), QString()) << label;
        }
    }
    EXPECT_EQ(d.caption("Label17"), "23.3 V");
    EXPECT_EQ(d.text("Text6"), "1.9");
    EXPECT_EQ(d.text("Text1"), "30");
    EXPECT_EQ(d.text("Text8"), "0.65");
}

TEST_F(Form1300Test, ReopeningStartsFromTheDefaults)
{
    PageDriver d("Form1300");
    d.chooseWithMouse("Option2");
    d.chooseWithMouse("Option6");
    d.type("Text1", "40");
    d.close();
    d.open();
    EXPECT_EQ(d.text("Text1"), "30");
    EXPECT_TRUE(d.value("Option1"));
    EXPECT_TRUE(d.value("Option5"));
    EXPECT_FALSE(d.visible("Option3"));
    caption_checks::expectCaptions(d, kDefaults);
}

} // namespace
