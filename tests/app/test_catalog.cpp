// The page catalog: every page that an index entry or a menu item opens is
// known, and a page not built yet opens as a placeholder with its own caption.
#include "app/catalog.h"
#include "app/index_page.h"
#include "app/page.h"
#include "tests/app/index_pages_expected.h"
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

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
    for (const rf::PageCaption &c : rf::pageCatalog()) {
        EXPECT_TRUE(names.insert(u(c.name)).second) << "twice: " << c.name;
        EXPECT_FALSE(u(c.caption).trimmed().isEmpty()) << c.name;
        EXPECT_TRUE(u(c.name).startsWith(QStringLiteral("Form"))) << c.name;
    }
}

TEST(PageCatalog, EveryIndexEntryOpensAKnownPage)
{
    const auto catalog = catalogByName();
    for (const auto &e : expected_index::kEntries) {
        if (e.kind == 'D')
            continue;
        std::vector<const char *> targets{e.target};
        if (e.kind == '2')
            targets.push_back(e.extra);
        for (const char *t : targets) {
            EXPECT_TRUE(rf::isKnownPage(u(t))) << e.page << " position " << e.position << ": " << t;
            EXPECT_TRUE(catalog.count(u(t))) << "not in the catalog: " << t;
        }
    }
}

TEST(PageCatalog, EveryContentsAndHelpMenuTargetIsKnown)
{
    const auto catalog = catalogByName();
    for (const char *t : expected_index::kMenuTargets) {
        EXPECT_TRUE(rf::isKnownPage(u(t))) << t;
        // Index pages are built here; every other target has its caption listed.
        if (!rf::findIndexPage(u(t))) {
            EXPECT_TRUE(catalog.count(u(t))) << "not in the catalog: " << t;
        }
    }
    EXPECT_FALSE(rf::isKnownPage(QStringLiteral("Form99999")));
    EXPECT_EQ(rf::pages().byName(QStringLiteral("Form99999")), nullptr);
}

// Captions whose blanks are easy to lose: trailing blanks, doubled blanks,
// Latin letters among Greek ones.
TEST(PageCatalog, CaptionsKeepTheirBlanksAndLetters)
{
    struct Case {
        const char *name, *caption;
    };
    const Case cases[] = {
        {"Form721", "9.6  Υπολογισμος αυτεπαγωγης δακτυλιοειδους πηνιου με πυρηνα "},
        {"Form722", "9.7  Πηνια για VHF και UHF σε πλακετα "},
        {"Form13", "ΥΠΟΛΟΓΙΣΜΟΣ ΤΟΥ ΣΥΝΤΕΛΕΣΤΟΥ ΠΟΙΟΤΗΤΟΣ  Q ΠΗΝΙΟΥ ΑΕΡΟΣ"},
        {"Form11c", "9.5b    Υπολογισμος αυτεπαγωγης  σπειροειδους πηνιου σχεδιασμενο πανω σε πλακετα . Γνωστα τα Ν, d,p  και   Αγνωστα τα L, q "},
        {"Form6003", "6.3  Ευρυζωνος Μετασχηματιστης 50/75 Ω  Ασυμμετρος/Aσυμμετρος με δακτυλιοειδη πυρηνα"},
        {"Form7007", "7.7  Μικτης 2m/70cm  ( DIPLEXER V+U"},
        {"Form171c", "1.6.6   Υπολογισμος μακριων κεραιων Yagi-Uda   κατα  DL6WU  (για περισσοτερα απο 8 στοιχεια)"},
        {"Form5", "18.  ΧΡΩΜΑΤΙΚΟΙ ΚΩΔΙΚΕΣ ΕΞΑΡΤΗΜΑΤΩΝ"},
    };
    const auto catalog = catalogByName();
    for (const Case &c : cases) {
        ASSERT_TRUE(catalog.count(u(c.name))) << c.name;
        EXPECT_EQ(catalog.at(u(c.name)), u(c.caption)) << c.name;
    }
}

TEST(PageCatalog, PageNotBuiltYetOpensWithItsCatalogCaption)
{
    rftest::resetPages();
    const auto catalog = catalogByName();
    int opened = 0;
    for (const auto &[name, caption] : catalog) {
        if (rf::pages().isBuilt(name))
            continue;
        ASSERT_TRUE(rf::openPage(name)) << name.toStdString();
        rf::Page *p = rf::pages().byName(name);
        EXPECT_EQ(p->form().caption(), caption) << name.toStdString();
        EXPECT_TRUE(p->isShown());
        p->unload();
        if (++opened == 5)   // a few suffice: the mechanism is one
            break;
    }
    rftest::resetPages();
}

} // namespace
