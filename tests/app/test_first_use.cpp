// A new user's first visit to every page. The program as it is installed
// (the delivered settings file, nothing opened before), each page reached the
// way a user reaches it: from the contents menu, from an entry of an index
// page, or from a button or menu item of a page reached so before. At that
// first open a page shows no message and no visible text that is a control's
// design name ("Label12", "Text3", "Command1"), apart from the few cases
// listed below, where the page says so on purpose.
#include "app/Form1.h"
#include "app/catalog.h"
#include "app/index_page.h"
#include "app/page.h"
#include "platform/dispatch.h"
#include "platform/system.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

// What a first open may show, page by page.
struct Allowed {
    const char *page;
    const char *finding;   // as firstOpenFindings words it
};
const Allowed kAllowed[] = {
    // The thin bar in the result area that opens the reference-design Yagi.
    {"Form170b", "Command3 shows Command3"},
    // The small button that opens the main Yagi designer.
    {"Form25", "Command3 shows Command3"},
    // The same button, tucked outside its frame's visible area.
    {"Form28b", "Command3 shows Command3"},
    // The results button of the low-cost Yagi keeps its design caption.
    {"Form171Jyagi", "Command1 shows Command1"},
    // So does the results button of the loop-fed Yagi.
    {"Form171LFAyagi", "Command1 shows Command1"},
    // The narrow yellow button beside the results buttons.
    {"Form178", "Command3 shows Command3"},
    // The two tiny toggles of the older horn feed: the mode chart and the side view.
    {"Form212b", "Command3 shows Command3"},
    {"Form212b", "Command4 shows Command4"},
    // The narrow yellow button right of the construction details.
    {"Form3203c", "Command4 shows Command4"},
    // The five-pixel button at the right edge of the results button.
    {"Form3302a", "Command4 shows Command4"},
    // The tiny button on the transceiver picture that shows the intermediate results.
    {"Form33312", "Command3 shows Command3"},
    // The tiny button in the photo frame's corner that opens the Moxon by fixed fractions.
    {"Form3403b", "Command3 shows Command3"},
};

// One thing the user does on the way to a page.
struct Step {
    enum Kind { Contents, Entry, Button, Item } kind;
    QString page;       // Contents: the page the menu opens; else the page acted on
    QString control;    // Button: the control; Item: the menu item's name
    int index = -1;     // Entry: the position in the list; Item: the item's index
};
using Route = std::vector<Step>;

std::string describe(const Route &route)
{
    QStringList parts;
    for (const Step &s : route)
        switch (s.kind) {
        case Step::Contents: parts << QStringLiteral("contents menu → %1").arg(s.page); break;
        case Step::Entry: parts << QStringLiteral("%1 entry %2").arg(s.page).arg(s.index + 1); break;
        case Step::Button: parts << QStringLiteral("%1 %2").arg(s.page, s.control); break;
        case Step::Item: parts << QStringLiteral("%1 menu %2").arg(s.page, s.control); break;
        }
    return parts.join(QStringLiteral(", ")).toStdString();
}

rf::MenuItem *findItem(const std::vector<rf::MenuItem *> &items, const QString &name, int index)
{
    for (rf::MenuItem *m : items) {
        if (m->name == name && m->index == index)
            return m;
        if (rf::MenuItem *found = findItem(m->items(), name, index))
            return found;
    }
    return nullptr;
}

void perform(const Step &s)
{
    rf::Page *page = rf::pages().byName(s.page);
    ASSERT_NE(page, nullptr) << s.page.toStdString();
    switch (s.kind) {
    case Step::Contents:
        rf::dispatch([&s] { rf::openPage(s.page); });
        break;
    case Step::Entry:
        ASSERT_TRUE(page->isLoaded()) << s.page.toStdString();
        page->form().find<rf::ListBox>(QStringLiteral("List1"))->setListIndex(s.index);
        break;
    case Step::Button:
        ASSERT_TRUE(page->isLoaded()) << s.page.toStdString();
        if (auto *b = page->form().find<rf::CommandButton>(s.control))
            b->click();
        break;
    case Step::Item:
        ASSERT_TRUE(page->isLoaded()) << s.page.toStdString();
        if (rf::MenuItem *m = findItem(page->form().menus(), s.control, s.index))
            m->click();
        break;
    }
    QApplication::processEvents();
}

// Every page the program knows that is loaded now.
std::set<QString> loadedPages()
{
    static const QStringList names = [] {
        QStringList all = rf::pages().builtPages();
        for (const rf::PageCaption &c : rf::pageCatalog())
            all << u(c.name);
        all.removeDuplicates();
        return all;
    }();
    std::set<QString> loaded;
    for (const QString &n : names)
        if (rf::Page *p = rf::pages().byName(n); p && p->isLoaded())
            loaded.insert(n);
    return loaded;
}

// The program as a new user starts it: no page opened yet, the settings file
// as delivered, nothing said.
void freshInstall()
{
    rftest::resetPages();
    const QString settings = QDir(rf::programFolder()).filePath(QStringLiteral("tervak.ini"));
    QFile::remove(settings);
    ASSERT_TRUE(QFile::copy(QStringLiteral(RFBOOK_SOURCE_DIR "/resources/tervak.ini"), settings));
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
    rftest::messages().shown.clear();
}

// A control's design name standing as a visible text.
bool isDesignName(const QString &text)
{
    static const QRegularExpression designName(QStringLiteral(
        "^\\s*(Label|Text|Command|Option|Check|Frame|Combo|List|Picture|Image|HScroll|VScroll|Shape|Line|"
        "Timer|Form|Drive|Dir|File|Data)\\d+\\s*$"));
    return designName.match(text).hasMatch();
}

// The texts a user sees on the page: the caption, the visible menus and
// controls.
std::vector<std::pair<QString, QString>> visibleTexts(rf::Form &form)
{
    std::vector<std::pair<QString, QString>> out{{QStringLiteral("caption"), form.caption()}};
    std::function<void(const std::vector<rf::MenuItem *> &)> menus = [&](const std::vector<rf::MenuItem *> &items) {
        for (rf::MenuItem *m : items)
            if (m->visibleFlag()) {
                out.emplace_back(m->name, m->caption());
                menus(m->items());
            }
    };
    menus(form.menus());
    for (rf::Control *c : form.controls()) {
        if (dynamic_cast<rf::Line *>(c) || dynamic_cast<rf::Shape *>(c) || dynamic_cast<rf::Timer *>(c))
            continue;
        if (!c->widget()->isVisibleTo(&form))
            continue;
        const QString name = c->fullName();
        if (auto *l = dynamic_cast<rf::Label *>(c)) out.emplace_back(name, l->caption());
        else if (auto *t = dynamic_cast<rf::TextBox *>(c)) out.emplace_back(name, t->text());
        else if (auto *b = dynamic_cast<rf::CommandButton *>(c)) out.emplace_back(name, b->caption());
        else if (auto *f = dynamic_cast<rf::Frame *>(c)) out.emplace_back(name, f->caption());
        else if (auto *o = dynamic_cast<rf::OptionButton *>(c)) out.emplace_back(name, o->caption());
        else if (auto *k = dynamic_cast<rf::CheckBox *>(c)) out.emplace_back(name, k->caption());
        else if (auto *cb = dynamic_cast<rf::ComboBox *>(c)) out.emplace_back(name, cb->text());
        else if (auto *lb = dynamic_cast<rf::ListBox *>(c))
            for (int i = 0; i < lb->count(); ++i)
                out.emplace_back(name, lb->list(i));
    }
    return out;
}

// What the first open of `page` showed: each message ("message: <text>")
// and each design name on a visible control ("Label12 shows Label12").
std::set<std::string> firstOpenFindings(const QString &page, std::size_t messagesBefore)
{
    std::set<std::string> found;
    const auto &shown = rftest::messages().shown;
    for (std::size_t i = messagesBefore; i < shown.size(); ++i)
        found.insert("message: " + shown[i].text.toStdString());
    rf::Page *p = rf::pages().byName(page);
    if (p && p->isLoaded())
        for (const auto &[control, text] : visibleTexts(*p->loadedForm()))
            if (isDesignName(text))
                found.insert(control.toStdString() + " shows " + text.trimmed().toStdString());
    return found;
}

// The ways on from a page a user can take: the entries of an index page, or
// a page's buttons and menu items (its exit and print items lead nowhere).
std::vector<Step> waysOn(const QString &name)
{
    std::vector<Step> ways;
    rf::Page *page = rf::pages().byName(name);
    if (!page || !page->isLoaded())
        return ways;
    rf::Form &form = page->form();
    if (rf::findIndexPage(name)) {
        const int n = form.find<rf::ListBox>(QStringLiteral("List1"))->count();
        for (int i = 0; i < n; ++i)
            ways.push_back({Step::Entry, name, QString(), i});
        return ways;
    }
    for (rf::Control *c : form.controls())
        if (auto *b = dynamic_cast<rf::CommandButton *>(c); b && b->isVisibleTo(&form) && b->isEnabled())
            ways.push_back({Step::Button, name, c->fullName(), -1});
    std::function<void(const std::vector<rf::MenuItem *> &)> items = [&](const std::vector<rf::MenuItem *> &menu) {
        for (rf::MenuItem *m : menu) {
            if (!m->visibleFlag() || !m->enabled() || m->isSeparator())
                continue;
            if (!m->items().empty())
                items(m->items());
            else if (m->Click && m->name != QLatin1String("mnuExitItem") && m->name != QLatin1String("mnuPrintItem"))
                ways.push_back({Step::Item, name, m->name, m->index});
        }
    };
    items(form.menus());
    return ways;
}

TEST(FirstUse, EveryPageOpensReadyWithoutMessagesOrDesignNames)
{
    rftest::messages().strict = false;   // what a page says is gathered, then judged below

    // The pages the contents menu opens, in menu order.
    struct Reached {
        QString page;
        Route route;
    };
    std::vector<Reached> reached;
    std::set<QString> known;
    bool inContents = false;
    for (const MainMenuRow &row : mainMenuRows()) {
        if (row.level == 0)
            inContents = QByteArray(row.name) == "mnuIndexItem";
        if (inContents && *row.opens && known.insert(u(row.opens)).second)
            reached.push_back({u(row.opens), {{Step::Contents, u(row.opens), QString(), -1}}});
    }
    ASSERT_FALSE(reached.empty());

    // Breadth first: each page is first met on the shortest way to it.
    std::map<std::string, std::set<std::string>> findings;   // page → what its first open showed
    std::map<std::string, std::string> ways;                  // page → the way to it
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const Reached here = reached[i];
        SCOPED_TRACE(describe(here.route));
        freshInstall();
        for (std::size_t s = 0; s + 1 < here.route.size(); ++s)
            perform(here.route[s]);
        const std::size_t messagesBefore = rftest::messages().shown.size();
        perform(here.route.back());
        if (auto f = firstOpenFindings(here.page, messagesBefore); !f.empty()) {
            findings[here.page.toStdString()] = f;
            ways[here.page.toStdString()] = describe(here.route);
        }

        // The pages this one leads to.
        for (const Step &way : waysOn(here.page)) {
            const std::set<QString> loaded = loadedPages();
            perform(way);
            for (const QString &n : loadedPages())
                if (!loaded.count(n) && known.insert(n).second) {
                    Route route = here.route;
                    route.push_back(way);
                    reached.push_back({n, route});
                }
            rf::pages().unloadAll(QStringList(loaded.begin(), loaded.end()));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!rf::pages().byName(here.page)->isLoaded()) {
                freshInstall();
                for (const Step &s : here.route)
                    perform(s);
            }
        }
    }
    rftest::resetPages();

    std::map<std::string, std::set<std::string>> allowed;
    for (const Allowed &a : kAllowed)
        allowed[a.page].insert(a.finding);
    for (const auto &[page, what] : findings)
        for (const std::string &w : what)
            if (!allowed[page].count(w))
                ADD_FAILURE() << page << " (" << ways[page] << ") at its first open: " << w;
    for (const auto &[page, what] : allowed)
        for (const std::string &w : what)
            if (!findings[page].count(w))
                ADD_FAILURE() << page << " no longer shows at its first open: " << w;
    // The walk reaches the pages that only other pages open, too.
    EXPECT_GT(reached.size(), 300u);
    for (const char *page : {"Form120", "Form740", "Form171c", "Form170b", "Form170"})
        EXPECT_TRUE(known.count(u(page))) << page;
}


// The pages that remember their inputs open, at the first use, on the design
// that the delivered settings file holds for them, computed at once.
TEST(FirstUse, RememberingPagesOpenOnTheirDeliveredDesigns)
{
    struct Shown {
        const char *control, *text;   // a text box's text or a label's caption
    };
    const struct {
        const char *page;
        std::vector<Shown> shown;
    } cases[] = {
        {"Form120",
         {{"Text1", "7.05"}, {"Text2", "14.15"}, {"Text6", "0.93504"}, {"Label20", "5.09"}, {"Label21", "87.85 cm"},
          {"Label33", "82.146 pF"}, {"Label34", "1.541 μΗ"}, {"Label4", "5.18 m"}, {"Label2", "4.46 m"}}},
        {"Form170",
         {{"Text1", "144"}, {"Text2", "25.4"}, {"Text3", "25.4"}, {"Text4", "20"}, {"Label1", "104.2"},
          {"Label2", "97.4"}, {"Label18", "45.8"}, {"Label34", "50.9 cm"}}},
        {"Form740",
         {{"Text1", "14.2"}, {"Text3", "5"}, {"Label28", "390pF"}, {"Label8", "30.0 Ω"}, {"Label10", "20.0"},
          {"Label47", "2.0 /1 "}}},
        {"Form170b", {{"Text1", "2450"}, {"Text4", "5"}, {"Label1", "5.46"}, {"Label40", "2 στοιχεια"}}},
        {"Form171c", {{"Text1", "2450"}, {"Text4", "5"}, {"Label1", "5.78"}, {"Label40", "17 στοιχεια"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        freshInstall();
        rftest::PageDriver d(u(c.page));
        for (const Shown &s : c.shown) {
            rf::Control &control = d.control(u(s.control));
            const QString shown = dynamic_cast<rf::TextBox *>(&control) ? d.text(u(s.control)) : d.caption(u(s.control));
            EXPECT_EQ(shown.toStdString(), s.text) << s.control;
        }
        EXPECT_TRUE(rftest::messages().shown.empty());
    }
    rftest::resetPages();
}

// The impedance meter with no readings stored (a settings file of an older
// install): chosen from its index it comes in front, computes nothing and
// says nothing until the user gives the readings.
TEST(FirstUse, ImpedanceMeterWithoutReadingsComesInFrontQuietly)
{
    rftest::resetPages();
    rftest::PageDriver index(QStringLiteral("Form10020"));
    index.select("List1", 0);
    QApplication::processEvents();
    rf::Page *meter = rf::pages().byName(QStringLiteral("Form740"));
    ASSERT_TRUE(meter->isShown());
    EXPECT_EQ(QApplication::activeWindow(), meter->loadedForm());
    EXPECT_TRUE(rftest::messages().shown.empty());
    meter->activate();   // back from another window
    EXPECT_TRUE(rftest::messages().shown.empty());
    rftest::resetPages();
}

} // namespace
