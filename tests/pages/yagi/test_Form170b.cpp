// The main Yagi designer: worked examples through the page, the checks and
// what a refused press leaves, the rows of each count, the mounting
// pictures, clearing, the remembered inputs in the settings file (also when
// the program ends with the page open), and the way to the page of the
// reference designs.
#include "lib/module1.h"
#include "lib/settings.h"
#include "pages/yagi/Form170b.h"
#include "platform/dispatch.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"
#include "tests/pages/yagi/yagi_designer_cases.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using rftest::PageDriver;

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }
std::string cap(PageDriver &d, const QString &label) { return d.caption(label).toStdString(); }
std::string cap(PageDriver &d, const char *label) { return cap(d, u(label)); }

const QString kSection = QStringLiteral("ATFormas170bYagiUda");
const char *const kDminMessage = " Δωστε διαμετρο στοιχειων σε (mm) dmin <= dmax ";

void expectInput(const char *text)
{
    rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u(text), rf::MsgResult::OK, rf::MsgIcon::Information);
}

// The settings file with the page's section as given (none: no file).
void storeSettings(const std::optional<QByteArray> &section)
{
    yagi_designer_cases::storeSettings("ATFormas170bYagiUda", section);
}

QString stored(const char *key) { return ReadIniValue(kSection, u(key)); }

void expectStored(const char *f, const char *dmax, const char *dmin, const char *dboom)
{
    EXPECT_EQ(stored("f"), u(f));
    EXPECT_EQ(stored("dmax"), u(dmax));
    EXPECT_EQ(stored("dmin"), u(dmin));
    EXPECT_EQ(stored("dboom"), u(dboom));
}

QString labelName(int n) { return QStringLiteral("Label%1").arg(n); }
QString lineName(int n) { return QStringLiteral("Line%1").arg(n); }

class Form170bTest : public yagi_designer_cases::FreshProgram {
protected:
    static void typeInputs(PageDriver &d, const char *f, const char *dmax, const char *dmin, const char *dboom)
    {
        d.type("Text1", u(f));
        d.type("Text2", u(dmax));
        d.type("Text3", u(dmin));
        d.type("Text4", u(dboom));
    }
    static Form170b &page() { return rf::pages().get<Form170b>(); }
};

// ---- the design through the page -------------------------------------------------------

TEST_F(Form170bTest, WorkedExamples)
{
    struct Case {
        const char *what;
        const char *f, *dmax, *dmin, *dboom;
        std::vector<const char *> choices;   // options chosen in this order
        const char *band, *tolerance, *c;
        std::vector<const char *> lengths;   // Label1, Label2, Label3
        const char *spacing;                 // Label18 … every spacing of the design
        const char *boom, *n, *gain, *phiE, *phiH;
        bool faults = false;   // the press ends at an arithmetic fault, with one message
    };
    const Case cases[] = {
        {"start-up", nullptr, nullptr, nullptr, nullptr, {}, "24.5 MHZ", "0.37 mm", "0.00 cm",
         {"5.46", "5.30", "5.06"}, "2.69", "2.69cm", "2 στοιχεια", "4.5 dbd", "86.6 μοιρες", "101.6 μοιρες"},
        {"N 3, through in contact", "2450", "2", "2", "5", {"Option1", "Option28"}, "24.5 MHZ", "0.37 mm",
         "0.32 cm", {"5.78", "5.62", "5.38"}, "2.45", "4.89cm", "3 στοιχεια", "6.7 dbd", "66.9 μοιρες",
         "78.4 μοιρες"},
        {"N 3, on the boom or on rings", "2450", "2", "2", "5", {"Option1", "Option9"}, "24.5 MHZ", "0.37 mm",
         "0.16 cm", {"5.62"}, "2.45", "4.89cm", "3 στοιχεια", "6.7 dbd", "66.9 μοιρες", "78.4 μοιρες"},
        {"boom 20, through in contact: capped", "2450", "2", "2", "20", {"Option1", "Option28"}, "24.5 MHZ",
         "0.37 mm", "1.33 cm", {"6.80"}, "2.45", "4.89cm", "3 στοιχεια", "6.7 dbd", "66.9 μοιρες", "78.4 μοιρες"},
        {"boom 20, on the boom: half the cap", "2450", "2", "2", "20", {"Option1", "Option9"}, "24.5 MHZ", "0.37 mm",
         "0.67 cm", {}, "2.45", "4.89cm", "3 στοιχεια", "6.7 dbd", "66.9 μοιρες", "78.4 μοιρες"},
        {"tapered", "144.3", "6", "4", "20", {"Option2", "Option9"}, "1.4 MHZ", "6.23 mm", "0.27 cm",
         {"102.49", "99.48", "95.00"}, "41.55", "166.21cm", "5 στοιχεια", "9.2 dbd", "50.4 μοιρες",
         "58.8 μοιρες"},
        // The correction overflows: the band and the tolerance written before
        // it show the new design, the correction and everything after it
        // still the start-up one.
        {"boom 1e200, through in contact: the correction overflows", "1000", "2", "2", "1e200", {"Option28"},
         "10.0 MHZ", "0.90 mm", "0.00 cm", {"5.46", "5.30", "5.06"}, "2.69", "2.69cm", "2 στοιχεια", "4.5 dbd",
         "86.6 μοιρες", "101.6 μοιρες", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        PageDriver d("Form170b");
        if (c.f)
            typeInputs(d, c.f, c.dmax, c.dmin, c.dboom);
        if (c.faults)
            rftest::expectMessage(u(rf::kFaultTitle), u(rf::kFaultText));
        const std::size_t shownBefore = rftest::messages().shown.size();
        for (const char *o : c.choices)
            d.choose(u(o));
        EXPECT_EQ(rftest::messages().shown.size() - shownBefore, c.faults ? 1u : 0u);
        EXPECT_EQ(cap(d, "Label60"), c.band);
        EXPECT_EQ(cap(d, "Label61"), c.tolerance);
        EXPECT_EQ(cap(d, "Label51"), c.c);
        for (std::size_t k = 0; k < c.lengths.size(); ++k)
            EXPECT_EQ(cap(d, labelName(int(k) + 1)), c.lengths[k]);
        const int n = page().design().n;
        for (int j = 1; j < n; ++j)
            EXPECT_EQ(cap(d, labelName(17 + j)), c.spacing) << "spacing " << j;
        EXPECT_EQ(cap(d, "Label34"), c.boom);
        EXPECT_EQ(cap(d, "Label40"), c.n);
        EXPECT_EQ(cap(d, "Label43"), c.gain);
        EXPECT_EQ(cap(d, "Label59"), c.phiE);
        EXPECT_EQ(cap(d, "Label64"), c.phiH);
        EXPECT_DOUBLE_EQ(Freq, rf::val(d.text("Text1")));
        EXPECT_DOUBLE_EQ(Lamda, 29980 / rf::val(d.text("Text1")));   // centimetres
        // Every one of the 33 row labels is written, whatever the count.
        for (int k = 1; k <= 33; ++k)
            EXPECT_FALSE(d.caption(labelName(k)).isEmpty()) << k;
    }
}

// What the next page of the chain receives: the values of the last design.
TEST_F(Form170bTest, DesignValuesForTheHandOffs)
{
    PageDriver d("Form170b");
    typeInputs(d, "144.3", "6", "4", "20");
    d.choose("Option2");
    d.choose("Option9");
    const dl6wu::MainDesign &r = page().design();
    EXPECT_DOUBLE_EQ(r.d, 5);
    EXPECT_EQ(rf::fmt(r.lengths[1], "####0.00"), QStringLiteral("99.48"));
    EXPECT_DOUBLE_EQ(r.feedResistance, 19);
    EXPECT_EQ(rf::fmt(r.boom, "####0.00"), QStringLiteral("166.21"));
    EXPECT_NEAR(r.c, 0.2655, 5e-5);
    EXPECT_EQ(rf::fmt(r.phiE, "####0.0"), QStringLiteral("50.4"));
    EXPECT_EQ(rf::fmt(r.phiH, "####0.0"), QStringLiteral("58.8"));
    EXPECT_DOUBLE_EQ(page().remembered().f, 144.3);
    EXPECT_DOUBLE_EQ(page().remembered().dboom, 20);
}

// Each check stops the press with its message; the results of the last
// design stay, Freq already holds the frequency read. dmin = dmax passes.
TEST_F(Form170bTest, ChecksInOrder)
{
    const struct {
        const char *f, *dmax, *dmin, *dboom;
        const char *message;
        double freq;
    } cases[] = {
        {"", "2", "2", "5", " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ", 0},
        {"-3", "0", "0", "0", " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ", -3},
        {"144", "0", "2", "5", " Δωστε διαμετρο στοιχειων σε (mm) dmax>0 ", 144},
        {"144", "2", "0", "5", kDminMessage, 144},
        {"144", "2", "3", "5", kDminMessage, 144},
        {"144", "2", "2", "0", " Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 ", 144},
    };
    PageDriver d("Form170b");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        Lamda = 7;
        typeInputs(d, c.f, c.dmax, c.dmin, c.dboom);
        expectInput(c.message);
        d.press("Command1");
        EXPECT_DOUBLE_EQ(Freq, c.freq);
        EXPECT_EQ(Lamda, 7);   // λ only after the checks
        EXPECT_EQ(cap(d, "Label60"), "24.5 MHZ");
        EXPECT_EQ(cap(d, "Label1"), "5.46");
        EXPECT_EQ(cap(d, "Label34"), "2.69cm");
    }
    typeInputs(d, "2450", "3", "3", "5");
    d.press("Command1");
    EXPECT_DOUBLE_EQ(page().design().taper, 1.0);
    EXPECT_EQ(cap(d, "Label2"), "5.17");
}

// ---- rows, pictures, clearing ----------------------------------------------------------------

TEST_F(Form170bTest, RowsOfEachCount)
{
    PageDriver d("Form170b");
    auto expectRows = [&](int n) {
        SCOPED_TRACE(n);
        for (int k = 1; k <= 17; ++k) {
            EXPECT_EQ(d.visible(labelName(k)), k <= n) << "length " << k;
            EXPECT_EQ(d.visible(lineName(k + 1)), k <= n) << "bar " << k;
        }
        for (int j = 1; j <= 16; ++j)
            EXPECT_EQ(d.visible(labelName(17 + j)), j < n) << "spacing " << j;
        EXPECT_EQ(cap(d, "Label40"), std::to_string(n) + " στοιχεια");
    };
    expectRows(2);   // Label1, Label2, Label18, Line2, Line3
    const std::pair<const char *, int> counts[] = {{"Option1", 3},  {"Option11", 4}, {"Option2", 5},
                                                   {"Option3", 6},  {"Option4", 12}, {"Option21", 15},
                                                   {"Option5", 17}, {"Option10", 2}};
    for (const auto &[option, n] : counts) {
        d.choose(u(option));
        expectRows(n);
    }
    // 17, then 3: the hidden spacing labels keep the 17-element design's values.
    d.choose("Option5");
    d.choose("Option1");
    expectRows(3);
    EXPECT_EQ(cap(d, "Label18"), "2.45");
    EXPECT_EQ(cap(d, "Label19"), "2.45");
    for (int j = 3; j <= 16; ++j)
        EXPECT_EQ(cap(d, labelName(17 + j)), "2.45") << "spacing " << j;
    // The fifteen-element design writes its own longer spacings over them.
    d.choose("Option21");
    d.choose("Option1");
    EXPECT_EQ(cap(d, "Label20"), "3.77");
    EXPECT_EQ(cap(d, "Label33"), "2.45");   // spacing 16 is still the 17-element one
}

TEST_F(Form170bTest, MountingUncoversItsPicture)
{
    PageDriver d("Form170b");
    const struct {
        const char *option;
        bool frame3, frame4, frame5;
    } cases[] = {
        {"Option9", true, true, false},
        {"Option28", true, false, true},
        {"Option7", false, true, true},
    };
    EXPECT_FALSE(d.visible("Frame3"));   // start-up chose Option7
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        d.choose(u(c.option));
        EXPECT_EQ(d.visible("Frame3"), c.frame3);
        EXPECT_EQ(d.visible("Frame4"), c.frame4);
        EXPECT_EQ(d.visible("Frame5"), c.frame5);
    }
    // A shown cover lies over its drawing, labels included; a hidden one
    // lets them show.
    const std::pair<const char *, const char *> labels[] = {
        {"Label45", "Frame3"}, {"Label54", "Frame3"}, {"Label46", "Frame4"}, {"Label56", "Frame4"},
        {"Label50", "Frame4"}, {"Label47", "Frame5"}, {"Label44", "Frame5"}, {"Label57", "Frame5"},
        {"Label52", "Frame5"}};
    for (const auto &[label, frame] : labels) {
        QWidget *w = d.control(u(label)).widget();
        QWidget *cover = d.control(u(frame)).widget();
        QWidget *top = w->parentWidget()->childAt(w->geometry().center());
        EXPECT_EQ(top, cover->isHidden() ? w : cover) << label;
    }
}

// A refused press shows what happened before it: a mounting choice keeps
// the last results, a count choice has emptied them first.
TEST_F(Form170bTest, CountChoiceClearsMountingChoiceDoesNot)
{
    PageDriver d("Form170b");
    d.type("Text1", "");
    expectInput(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ");
    d.choose("Option28");
    EXPECT_TRUE(d.visible("Frame3"));
    EXPECT_FALSE(d.visible("Frame4"));
    EXPECT_EQ(cap(d, "Label1"), "5.46");
    EXPECT_EQ(cap(d, "Label43"), "4.5 dbd");
    expectInput(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ");
    d.choose("Option1");
    EXPECT_EQ(cap(d, "Label1"), "");
    EXPECT_EQ(cap(d, "Label43"), "");
    EXPECT_EQ(cap(d, "Label64"), "101.6 μοιρες");
}

TEST_F(Form170bTest, ClearKeepsPhiHAndTheRows)
{
    PageDriver d("Form170b");
    d.choose("Option3");
    d.press("Command2");
    for (int k = 1; k <= 33; ++k)
        EXPECT_EQ(cap(d, labelName(k)), "") << k;
    for (const char *l : {"Label34", "Label40", "Label43", "Label51", "Label59", "Label61", "Label60"})
        EXPECT_EQ(cap(d, l), "") << l;
    EXPECT_EQ(cap(d, "Label64"), "50.6 μοιρες");
    for (int k = 1; k <= 6; ++k)
        EXPECT_TRUE(d.visible(labelName(k))) << k;
    EXPECT_TRUE(d.visible("Label22"));
    EXPECT_FALSE(d.visible("Label7"));
}

// ---- the controls as designed ----------------------------------------------------------------------

TEST_F(Form170bTest, CaptionsAndTooltips)
{
    PageDriver d("Form170b");
    EXPECT_EQ(d.form().caption(), QStringLiteral("1.4.1b  Υπολογισμος κεραιων Yagi-Uda  "));
    const std::pair<const char *, const char *> captions[] = {
        {"Option10", "N=2"},
        {"Option11", "Ν=4"},
        {"Option21", "N=15"},
        {"Option7", "Mονωμενα πανω απο την  δοκο"},
        {"Option9", "Σε επαφη πανω απο κυκλικη δοκο   , ή Περαστα μονωμενα "},
        {"Option28", "Περαστα σε επαφη με την δοκο "},
        {"Frame1", "Ολικο πληθος στοιχειων κεραιας Ν"},
        {"Frame6", "Προσαυξηση="},
        {"Command1", "ΥΠΟΛΟΓΙΣΜΟΣ"},
        {"Command2", "ΚΑΘΑΡΙΣΜΟΣ "},
        {"Command3", "Command3"},
        {"Label35", "Συχνοτητα λειτουργιας σε (ΜΗΖ) :  f=                                                    (+/-)"},
        {"Label37", "Διαμετρος κυκλικης ή πλευρα τετραγωνικης, διατομης δοκου σε (mm): dδ="},
        {"Label41", "Μηκος δοκου στηριξεως στοιχειων  σε (cm): ="},
        {"Label62", "Tα μηκη των στοιχειων να κοπουν με ακριβεια :  +/-"},
        {"Label49", "Προσοχη : Ολες  οι διαστασεις ειναι σε cm"},
        {"Label44", "Mονωτικο υλικο"},
        {"Label45", "Παχος μονωτικου >= dmax"},
    };
    for (const auto &[control, caption] : captions)
        EXPECT_EQ(cap(d, control), caption) << control;
    EXPECT_EQ(QString(u("Ν=4")).front().unicode(), 0x039D);   // a Greek capital Nu
    // The menu bar: "Αρχειο" with print, a separator and exit, then the
    // matching menu and the stacking command (their own tests).
    ASSERT_EQ(d.form().menus().size(), 3u);
    EXPECT_EQ(d.form().menus()[1]->name, u("mnuMatchItem"));
    EXPECT_EQ(d.form().menus()[2]->name, u("mnuStackingItem"));
    const rf::MenuItem *file = d.form().menus().front();
    EXPECT_EQ(file->caption(), u("Αρχειο"));
    QStringList items;
    for (const rf::MenuItem *item : file->items())
        items << item->name + "=" + item->caption();
    EXPECT_EQ(items, QStringList({u("mnuPrintItem=Εκτυπωση"), u("mnuTipota1Item=-"), u("mnuExitItem=Εξοδος")}));
    const std::pair<const char *, const char *> tips[] = {
        {"Option4", "Αφορα κεραια 12 στοιχειων"},
        {"Option10", "Αφορα κεραια 2 στοιχειων"},
        {"Option28", ""},
        {"Text1", " "},
        {"Label2", "Ενεργο Διπολο "},
        {"Label7", "5ος Κατευθυντηρας"},
        {"Label8", "6ος  Κατευθυντηρας"},
        {"Command2", "Πατειστε εδω για να καθαρισεται τα προηγουμενα υπολογισθεντα στοιχεια."},
    };
    for (const auto &[control, tip] : tips)
        EXPECT_EQ(d.control(u(control)).widget()->toolTip(), u(tip)) << control;
    EXPECT_TRUE(d.control("Text4").widget()->toolTip().startsWith(u("Δωστε την διαμετρο ή την πλευρα")));
    EXPECT_TRUE(d.control("Option7").widget()->toolTip().endsWith(u("ΟΥΔΕΜΙΑ ΠΡΟΣΑΥΞΗΣΗ")));
    EXPECT_TRUE(d.control("Option9").widget()->toolTip().endsWith(u("ΜΙΚΡΗ ΠΡΟΣΑΥΞΗΣΗ")));
    // The element bars: reflector green, driven element red, directors blue, 840 twips apart.
    auto *reflector = d.form().find<rf::Line>("Line2");
    auto *driven = d.form().find<rf::Line>("Line3");
    auto *director = d.form().find<rf::Line>("Line18");
    ASSERT_TRUE(reflector && driven && director);
    EXPECT_EQ(driven->x1 - reflector->x1, 840);
    EXPECT_EQ(director->x1 - reflector->x1, 16 * 840);
    EXPECT_GT(reflector->borderColor.green(), 128);
    EXPECT_EQ(driven->borderColor, QColor(255, 0, 0));
    EXPECT_EQ(director->borderColor, QColor(0, 0, 255));
    // Odd elements' lengths above their bar, even ones below.
    EXPECT_LT(d.control("Label3").topTw(), reflector->y1);
    EXPECT_GT(d.control("Label4").topTw(), reflector->y2);
}

// Command3: a narrow bar that nothing covers, the only way to the page of
// the reference designs; it opens that page and writes nothing into it.
TEST_F(Form170bTest, Command3OpensTheReferenceDesignPage)
{
    PageDriver d("Form170b");
    rf::Control &button = d.control("Command3");
    EXPECT_EQ(button.leftTw(), 10860);
    EXPECT_EQ(button.topTw(), 4680);
    EXPECT_EQ(button.widthTw(), 75);
    EXPECT_EQ(button.heightTw(), 495);
    QWidget *w = button.widget();
    EXPECT_EQ(w->parentWidget()->childAt(w->geometry().center()), w);
    // The page opened computes from its own remembered inputs; its messages
    // are its own business.
    rftest::messages().strict = false;
    d.click("Command3");
    rf::Page *reference = rf::pages().byName("Form170");
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->isShown());
    EXPECT_TRUE(page().isShown());
}

// ---- remembered inputs ------------------------------------------------------------------------

TEST_F(Form170bTest, StartUpWithoutSettingsFile)
{
    PageDriver d("Form170b");
    EXPECT_EQ(d.text("Text1"), "2450");
    EXPECT_EQ(d.text("Text2"), "2");
    EXPECT_EQ(d.text("Text3"), "2");
    EXPECT_EQ(d.text("Text4"), "5");
    EXPECT_TRUE(d.value("Option10"));
    EXPECT_TRUE(d.value("Option7"));
    EXPECT_FALSE(d.visible("Frame3"));
    EXPECT_TRUE(d.visible("Frame4"));
    EXPECT_TRUE(d.visible("Frame5"));
    EXPECT_EQ(cap(d, "Label1"), "5.46");
    d.close();
    expectStored("2450", "2", "2", "5");
}

// One stored value that is 0 or missing and all four take their defaults.
TEST_F(Form170bTest, StoredValuesAtStartUp)
{
    const struct {
        const char *what;
        QByteArray section;
        const char *f, *dmax, *dmin, *dboom;
    } cases[] = {
        {"all four", "f=433\r\ndmax=10\r\ndmin=8\r\ndboom=12\r\n", "433", "10", "8", "12"},
        {"dboom 0", "f=433\r\ndmax=10\r\ndmin=8\r\ndboom=0\r\n", "2450", "2", "2", "5"},
        {"dmax missing", "f=433\r\ndmin=8\r\ndboom=12\r\n", "2450", "2", "2", "5"},
        {"f negative", "f=-433\r\ndmax=10\r\ndmin=8\r\ndboom=12\r\n", "2450", "2", "2", "5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        rftest::resetPages();
        storeSettings(c.section);
        PageDriver d("Form170b");
        EXPECT_EQ(d.text("Text1"), u(c.f));
        EXPECT_EQ(d.text("Text2"), u(c.dmax));
        EXPECT_EQ(d.text("Text3"), u(c.dmin));
        EXPECT_EQ(d.text("Text4"), u(c.dboom));
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(c.f)));
    }
}

TEST_F(Form170bTest, TypedButNotPressedIsNotStored)
{
    PageDriver d("Form170b");
    typeInputs(d, "144.3", "6", "4", "20");
    d.press("Command1");
    typeInputs(d, "432", "8", "6", "25");
    d.close();
    expectStored("144.3", "6", "4", "20");
}

// A refused press changes neither what closing stores nor what the hand-offs
// pass on; Freq still takes the frequency read.
TEST_F(Form170bTest, RefusedPressKeepsTheLastValidSet)
{
    PageDriver d("Form170b");
    typeInputs(d, "144.3", "6", "4", "20");
    d.press("Command1");
    const struct {
        const char *f, *dmax, *dmin, *dboom, *message;
    } refused[] = {
        {"", "6", "4", "20", " Δωστε συχνοτητα σε (MHZ)    f >0 MhZ "},
        {"432", "6", "8", "20", kDminMessage},
        {"432", "6", "4", "", " Δωστε διαμετρο δοκου στηριξης σε (mm) dδ > 0 "},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        typeInputs(d, r.f, r.dmax, r.dmin, r.dboom);
        expectInput(r.message);
        d.press("Command1");
        EXPECT_DOUBLE_EQ(Freq, rf::val(u(r.f)));
        EXPECT_DOUBLE_EQ(page().remembered().f, 144.3);
        EXPECT_DOUBLE_EQ(page().remembered().dboom, 20);
        EXPECT_DOUBLE_EQ(page().design().in.f, 144.3);
    }
    d.close();
    expectStored("144.3", "6", "4", "20");
    // The next opening computes from them without a message.
    PageDriver again("Form170b");
    EXPECT_EQ(again.text("Text1"), "144.3");
    EXPECT_EQ(cap(again, "Label34"), "45.71cm");
}

// A stored set that fails a check (only a hand-edited file holds one) shows
// its message once while the page opens, although start-up presses three
// times; it is still the set that closing stores.
TEST_F(Form170bTest, FailingStoredSetShowsItsMessageOnce)
{
    storeSettings(QByteArray("f=2450\r\ndmax=2\r\ndmin=3\r\ndboom=5\r\n"));
    expectInput(kDminMessage);
    PageDriver d("Form170b");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(cap(d, "Label1"), "");   // the count choice cleared, no design followed
    d.close();
    expectStored("2450", "2", "3", "5");
}

// Each settings-file message appears once per opening and once per closing.
TEST_F(Form170bTest, SettingsMessagesOncePerOpeningAndClosing)
{
    storeSettings(QByteArray("f=\r\ndmax=\r\ndmin=\r\ndboom=\r\n"));
    yagi_designer_cases::expectEmptyValueMessage();
    PageDriver d("Form170b");
    EXPECT_EQ(rftest::messages().shown.size(), 1u);
    EXPECT_EQ(d.text("Text1"), "2450");

    yagi_designer_cases::UnwritableSettings nowhere;
    yagi_designer_cases::expectUnwritableMessage();
    d.close();
    EXPECT_EQ(rftest::messages().shown.size(), 2u);
}

// The main window's exit unloads the open pages first: the page stores its
// last valid set.
TEST_F(Form170bTest, EndingTheProgramStoresTheValues)
{
    yagi_designer_cases::MainWindowExit program;
    PageDriver d("Form170b");
    typeInputs(d, "50.1", "12", "10", "30");
    d.press("Command1");
    typeInputs(d, "", "12", "10", "30");
    expectInput(" Δωστε συχνοτητα σε (MHZ)    f >0 MhZ ");
    d.press("Command1");
    program.exit();
    EXPECT_EQ(program.ends(), 1);
    EXPECT_FALSE(page().isLoaded());
    expectStored("50.1", "12", "10", "30");
}

} // namespace
