// The page catalog: every page that an index entry or a menu item opens is
// known, and every page of the catalog is built and carries its caption.
#include "app/catalog.h"
#include "app/index_page.h"
#include "app/page.h"
#include "tests/app/index_pages_expected.h"
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Converts UTF-8 text to a QString; the captions hold Greek letters, so Latin-1 would garble them.
QString u(const char *s) { return QString::fromUtf8(s); }

// Maps each catalog name to its caption for lookups by name. A repeated name keeps the caption of
// its first entry, because emplace never overwrites, so duplicates show up only in the uniqueness
// test below.
std::map<QString, QString> catalogByName()
{
    std::map<QString, QString> m;
    for (const rf::PageCaption &c : rf::pageCatalog())
        m.emplace(u(c.name), u(c.caption));
    return m;
}

TEST(PageCatalog, NamesAreUniqueAndEveryPageHasACaption)
{
    std::set<QString> names;
    // Each repeat of a name fails once, since insert reports false for a name already in the set.
    for (const rf::PageCaption &c : rf::pageCatalog()) {
        EXPECT_TRUE(names.insert(u(c.name)).second) << "twice: " << c.name;
        // Trimming first means a caption made only of blanks also counts as empty.
        EXPECT_FALSE(u(c.caption).trimmed().isEmpty()) << c.name;
        EXPECT_TRUE(u(c.name).startsWith(QStringLiteral("Form"))) << c.name;
    }
}

TEST(PageCatalog, EveryIndexEntryOpensAKnownPage)
{
    const auto catalog = catalogByName();
    for (const auto &e : expected_index::kEntries) {
        // Entries of kind 'D' are not checked for a target here.
        if (e.kind == 'D')
            continue;
        std::vector<const char *> targets{e.target};
        // An entry of kind '2' opens two pages, the second held in `extra`, and both must pass the
        // checks.
        if (e.kind == '2')
            targets.push_back(e.extra);
        for (const char *t : targets) {
            // Known-by-name and listed-in-the-catalog are separate checks, because a name can pass
            // one and fail the other.
            EXPECT_TRUE(rf::isKnownPage(u(t))) << e.page << " position " << e.position << ": " << t;
            EXPECT_TRUE(catalog.count(u(t))) << "not in the catalog: " << t;
        }
    }
}

TEST(PageCatalog, EveryContentsAndHelpMenuTargetIsKnown)
{
    const auto catalog = catalogByName();
    // The menu targets come from the expected index data, not from the catalog itself.
    for (const char *t : expected_index::kMenuTargets) {
        EXPECT_TRUE(rf::isKnownPage(u(t))) << t;
        // Index pages are built here; every other target has its caption listed.
        if (!rf::findIndexPage(u(t))) {
            EXPECT_TRUE(catalog.count(u(t))) << "not in the catalog: " << t;
        }
    }
    // Negative case: a name outside the catalog is not known, and the page registry hands back no
    // page for it.
    EXPECT_FALSE(rf::isKnownPage(QStringLiteral("Form99999")));
    EXPECT_EQ(rf::pages().byName(QStringLiteral("Form99999")), nullptr);
}

// Pages that no index entry and no contents item opens: a button, a menu
// item, a catalogue entry or a hand-off of another page does. Each must be
// known by name, so that its opener works before the page is built.
TEST(PageCatalog, EveryPageThatAnotherPageOpensIsKnown)
{
    // `openedBy` only names the opener in the failure message; the test never follows it.
    struct Target {
        const char *page;
        const char *openedBy;
    };
    const Target targets[] = {
        {"Form11", "coil hand-offs of every chapter"},
        {"Form6005", "balun hand-offs of the antenna pages"},
        {"Form6002", "loop pages"},
        {"Form12", "Form710, Form120, Form121"},
        {"Form493", "loop, catalogue and multiband pages"},
        {"Form492", "repeater-antenna pages"},
        {"Form3405", "Yagi pages"},
        {"Form162b", "Yagi and loop pages"},
        {"Form162bb", "Form162b menu"},
        {"Form162c", "Form3406"},
        {"Form165", "Yagi matching menus"},
        {"Form169", "Yagi matching menus"},
        {"Form170", "Yagi report page"},
        {"Form170b", "Yagi report and wire-beam pages"},
        {"Form171c19", "long-Yagi designers"}, {"Form171c21", "long-Yagi designers"},
        {"Form171c27", "long-Yagi designers"}, {"Form171c30", "long-Yagi designers"},
        {"Form171c34", "long-Yagi designers"}, {"Form171c39", "long-Yagi designers"},
        {"Form171c44", "long-Yagi designers"}, {"Form171c50", "long-Yagi designers"},
        {"Form130b", "Form130, catalogue Form180 entry 4"},
        {"Form6000", "broadband transformer pages"},
        {"Form7002b", "Form7002"},
        {"Form7006", "Form7007"},
        {"Form7009a", "Form7009 menu"},
        {"Form150c", "short helical vertical"},
        {"Form150D", "short helical vertical"},
        {"Form33311", "Form33311a"},
        {"Form501", "Form515"},
        {"Form502", "Form512"},
        {"Form503", "Form514, Form515"},
        {"Form512", "Form513"},
        {"Form3101", "Windom page"},
        {"Form3104T", "Form3104 menu"},
        {"Form3104VDiagramma", "Form3104 menu"},
        {"Form3301b", "Form3301 theory item"},
        {"Form3302", "simple-loops page"},
        {"Form3302b", "simple-loops page"},
        {"Form3302c", "simple-loops page"},
        {"Form3305b", "square magnetic loop"},
        {"Form33306b", "Form33306"},
        {"Form177", "three-verticals page"},
        {"Form180b", "catalogue pattern buttons"},
        {"Form180_26", "catalogue Form180 entry 27"},
        {"Form44", "catalogue Form180 entry 28"},
        {"Form181a", "catalogue Form181 entry 12"},
        {"Form181CB", "catalogue Form181 entry 13"},
        {"Form36", "catalogue Form181 entry 14"},
        {"Form182b", "catalogue Form182 entry 3"},
        {"Form3403", "Moxon page"},
        {"Form3403c", "Moxon page"},
        {"Form151b", "Form151"},
        {"Form152", "Form151, Form151b"},
        {"Form3203", "collinear pages"},
        {"Form3203b", "Form3203"},
        {"Form3203c", "collinear pages"},
        {"Form7", "Form159vum menu"},
        {"Form159Tasmir", "J-antenna page"},
        {"Form159d", "Slim Jim family"},
        {"Form103b", "tower radiator page"},
        {"Form3", "Form3b, Form3d"},
        {"Form173a", "reflector pages"},
        {"Form201", "dish page"},
        {"Form205a", "Form205"},
        {"Form205b", "Form205"},
        {"Form212b", "Form212"},
        {"Form212c", "Form212"},
        {"Form212d", "Form212"},
        {"Form200c", "conical horn pages"},
        {"Form1301", "Form1300 menu"},
        {"Form1302", "Form1300 menu"},
        {"Form1302a", "Form1302"},
        {"Form1303", "Form1300 menu"},
        {"Form1303a", "Form1303"},
        {"Form4003x2", "Form4003"},
        {"Form4003x3", "Form4003"},
        {"Form4003x4", "Form4003"},
        {"Form801", "Form800"},
        {"Form802b", "Form802"},
    };
    // Each page is checked both for being known and for having a caption, so an opener can reach
    // it before it is built.
    const auto catalog = catalogByName();
    for (const Target &t : targets) {
        EXPECT_TRUE(rf::isKnownPage(u(t.page))) << t.page << " (opened by " << t.openedBy << ")";
        EXPECT_TRUE(catalog.count(u(t.page))) << "not in the catalog: " << t.page << " (opened by " << t.openedBy << ")";
    }
}

// A built page carries the caption the catalog gives it.
TEST(PageCatalog, BuiltPagesCarryTheirCatalogCaption)
{
    // Resetting here and again at the end keeps the pages this test builds from leaking into other
    // tests.
    rftest::resetPages();
    // Building every page can raise start-up messages, which would otherwise fail the test.
    rftest::messages().strict = false;   // start-up messages are not in question here
    const auto catalog = catalogByName();
    for (const QString &name : rf::pages().builtPages()) {
        auto it = catalog.find(name);
        // Built pages without a catalog entry have no caption to compare, so they are skipped.
        if (it == catalog.end())
            continue;   // the main window and the information pages
        rf::Page *p = rf::pages().byName(name);
        // ASSERT stops the test here, so the dereference below never sees a null page.
        ASSERT_NE(p, nullptr);
        // Both sides are converted to std::string so that a failure prints readable text.
        EXPECT_EQ(p->form().caption().toStdString(), it->second.toStdString()) << name.toStdString();
        // Each page is unloaded once it is checked, so the pages are not all left loaded at the
        // same time.
        p->unload();
    }
    rftest::resetPages();
}

// Captions whose blanks are easy to lose: trailing blanks, doubled blanks,
// Latin letters among Greek ones.
TEST(PageCatalog, CaptionsKeepTheirBlanksAndLetters)
{
    struct Case {
        const char *name, *caption;
    };
    // The captions are compared character for character. For example, Form130 keeps its ten
    // trailing blanks, and Form7002 keeps its leading blank.
    const Case cases[] = {
        {"Form721", "9.6  Υπολογισμος αυτεπαγωγης δακτυλιοειδους πηνιου με πυρηνα "},
        {"Form722", "9.7  Πηνια για VHF και UHF σε πλακετα "},
        {"Form13", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ ΣΥΝΤΕΛΕΣΤΟΥ ΠΟΙΟΤΗΤΟΣ  Q ΠΗΝΙΟΥ ΑΕΡΟΣ"},
        {"Form11c", "9.5b    Υπολογισμος αυτεπαγωγης  σπειροειδους πηνιου σχεδιασμενο πανω σε πλακετα . Γνωστα τα Ν, d,p  και   Αγνωστα τα L, q "},
        {"Form6003", "6.3  Ευρυζωνος Μετασχηματιστης 50/75 Ω  Ασυμμετρος/Aσυμμετρος με δακτυλιοειδη πυρηνα "},
        {"Form7007", "7.7  Μικτης 2m/70cm  ( DIPLEXER V+U , κατα δημοσιευμενη ραδιοερασιτεχνικη σχεδιαση )"},
        {"Form130", "1.1.3  ΥΠΟΛΟΓΙΣΜΟΣ ΚΟΝΤΟΥ ΔΙΠΟΛΟΥ ME ΠΗΝΙΑ ΦΟΡΤΙΣΗΣ          "},
        {"Form7002", " 7.3  Ζωνοπερατο φιλτρο υψηλου Q λ/4 και λ/2 για τα Vhf+Uhf"},
        {"Form171c", "1.6.6   Υπολογισμος μακριων κεραιων Yagi-Uda   κατα  DL6WU  (για περισσοτερα απο 8 στοιχεια)"},
        {"Form5", "18.  ΧΡΩΜΑΤΙΚΟΙ ΚΩΔΙΚΕΣ ΕΞΑΡΤΗΜΑΤΩΝ"},
    };
    const auto catalog = catalogByName();
    for (const Case &c : cases) {
        // ASSERT here rather than EXPECT, because catalog.at() below throws for a missing name.
        ASSERT_TRUE(catalog.count(u(c.name))) << c.name;
        EXPECT_EQ(catalog.at(u(c.name)), u(c.caption)) << c.name;
    }
}

// Every page of the catalog is built: none of its names opens nothing.
TEST(PageCatalog, EveryCatalogPageIsBuilt)
{
    // The missing names are gathered so that a single failure lists all of them instead of
    // stopping at the first.
    QStringList missing;
    for (const rf::PageCaption &c : rf::pageCatalog())
        if (!rf::pages().isBuilt(u(c.name)))
            missing << u(c.name);
    EXPECT_TRUE(missing.isEmpty()) << "not built: " << missing.join(QStringLiteral(", ")).toStdString();
    // The registry's own list of unbuilt pages must also come back empty.
    EXPECT_TRUE(rf::pages().unbuiltPages().isEmpty());
}

} // namespace
