// Which pages depart from the common page behaviours, and how. Held as data
// so that a page's own code states nothing of it.
#include "app/page_traits.h"

namespace rf::traits {
namespace {
// One rule gives the caption and the menu-bar flag of one standard item on each listed page.
// standardCaption scans the rules in order, so where an item and a page match more than one rule,
// the first matching rule decides.
struct CaptionRule {
    const char *item;
    const char *caption;
    // Copied unchanged into StandardCaption::onMenuBar.
    bool onMenuBar;
    // Matched with QStringList::contains, which is case-sensitive by default, so a page's name
    // must be given exactly.
    QStringList pages;
};

// The pages for which opensAtDesignSize is true. A name that is not listed, including one
// differing only in case, gives false.
const QStringList kDesignSize = {"Form8", "Form9", "Form10", "Form2", "Form11", "Form12", "Form12a", "Form12b", "Form13", "Form13b", "Form750r", "Form750x", "Form171c19", "Form171c21", "Form171c27", "Form171c30", "Form171c34", "Form171c39", "Form171c44", "Form171c50", "Form180b"};
const QStringList kFixedBorder = {"Form8", "Form9", "Form11", "Form13", "Form12b", "Form180b"};
// Listed as exceptions: hasMaxButton negates membership, so any page not listed here, even an
// unknown name, gets the button.
const QStringList kNoMaxButton = {"Form8", "Form9", "Form11", "Form13", "Form2", "Form12a", "Form12b", "Form180b"};
// Also negated, by hasMinButton. This list is separate from kNoMaxButton: Form182 keeps its
// maximise button but loses the minimise button, while Form12a loses only the maximise button.
const QStringList kNoMinButton = {"Form8", "Form9", "Form11", "Form13", "Form2", "Form180b", "Form182", "Form182b"};
// Pages whose activation presses Command1 and focuses Text1, as the header states.
// hasCommonActivation and hasOwnActivation are separate lookups, and a page on neither list gets
// false from both.
const QStringList kCommonActivation = {"Form512", "Form513", "Form514", "Form515", "Form163", "Form164", "Form165", "Form167", "Form3201", "Form162b", "Form3301", "Form3401", "Form111", "Form3302", "Form3103", "Form3203", "Form3204", "Form3104", "Form3402", "Form3303", "Form490", "Form491", "Form112", "Form3405", "Form3105", "Form113", "Form3406", "Form162c", "Form168", "Form200", "Form201", "Form11b", "Form701", "Form156", "Form6000", "Form165b", "Form6006", "Form102", "Form103", "Form3202Hat1", "Form516", "Form158", "Form159", "Form159a", "Form159b", "Form722", "Form3302a", "Form150a", "Form150b", "Form517", "Form496", "Form202", "Form519", "Form520", "Form150D", "Form132", "Form1300", "Form205", "Form205a", "Form172", "Form173", "Form173a", "Form6008", "Form33307", "Form206", "Form723", "Form115", "Form33308", "Form33309", "Form208", "Form209", "Form210", "Form211", "Form212", "Form212b", "Form212c", "Form212d", "Form213c", "Form213d", "Form33310", "Form116", "Form117", "Form33312", "Form3", "Form33313", "Form4", "Form122", "Form33314", "Form3203c", "Form3202New", "Form153E", "Form176", "Form162bb", "Form3106", "Form177", "Form178", "Form179", "Form3202NewBaseLoading", "Form703", "Form704", "Form601", "Form33315", "Form130b", "Form175b", "Form181a", "Form6007b", "Form6", "Form180_26", "Form159cc", "Form3403b", "Form17", "Form18", "Form19_1", "Form3403c", "Form19_2", "Form44a", "Form20", "Form110c", "Form45"};
// Pages that activate by their own code and are read by hasOwnActivation.
const QStringList kOwnActivation = {"Form11", "Form12", "Form720", "Form13", "Form162", "Form166", "Form730", "Form740", "Form166b", "Form3101", "Form12a", "Form3403", "Form3404", "Form492", "Form493", "Form101", "Form3101b", "Form6005", "Form750r", "Form3202Hat2", "Form13b", "Form4003x2", "Form4003x3", "Form4003x4", "Form721", "Form494", "Form495", "Form410b", "Form3302b", "Form518", "Form521", "Form742b", "Form522b", "Form200c", "Form203", "Form204", "Form171c19", "Form171c21", "Form171c27", "Form171c30", "Form171c34", "Form171c39", "Form171c44", "Form171c50", "Form169", "Form497", "Form200e", "Form200Yastro", "Form1400b", "Form1500", "Form207", "Form481", "Form14", "Form14a", "Form3104U", "Form1602a", "Form14b", "Form3b", "Form12b", "Form3c", "Form27", "Form3d"};
// Order matters, because standardCaption returns the first rule whose item and page both match. A
// page not covered by any rule for an item falls through to that item's default caption.
const std::vector<CaptionRule> kCaptionRules = {
    {"mnuPrintItem", "Εκτύπωση", false, {"Form8000a", "Form8000CAttenuatorsL", "Form742b", "Form180", "Form181", "Form182", "Form1602b", "Form1001", "Form1002", "Form1003", "Form1005", "Form1006", "Form10010", "Form215", "Form1009", "Form214b", "Form10011", "Form10015", "Form10017", "Form10020", "Form10022", "Form150VVU", "Form150mobileVU", "Form150PubAntA", "Form150PubAntB", "Form131a", "Form159d", "Form2000", "Form150V_U", "Form17000", "Form17001", "Form159VUJ", "Form3a", "Form171Jyagi", "Form405", "Form404", "Form406", "Form402", "Form171LFAyagi", "Form60010", "Form3302c", "Form44a", "Form21", "Form22", "Form30", "Form28b", "Form3d"}},
    {"mnuPrintItem", "Εκτυπωση", true, {"Form152", "Form494", "Form1302", "Form1302a", "Form1303", "Form1303a", "Form171c19", "Form171c21", "Form171c27", "Form171c30", "Form171c34", "Form169", "Form497"}},
    {"mnuPrintItem", "Eκτυπωση", false, {"Form730", "Form3105", "Form700", "Form6000", "Form131", "Form750x", "Form7000", "Form33306b", "Form115", "Form33309", "Form7007"}},
    {"mnuPrintItem", "&Eκτυπωση", false, {"Form501", "Form502", "Form503"}},
    {"mnuPrintItem", "Εκτυπωσης", false, {"Form490", "Form6008"}},
    {"mnuPrintItem", "Eκτυπωση", true, {"Form171c39", "Form171c50"}},
    {"mnuPrintItem", "Ekτυπωση", false, {"Form140"}},
    {"mnuExitItem", "Έξοδος", false, {"Form1001", "Form10010", "Form17000", "Form17001", "Form3a", "Form406", "Form44a", "Form21", "Form3d"}},
    {"mnuExitItem", "Eξοδος", false, {"Form501", "Form120", "Form7"}},
    {"mnuExitItem", "E&xoδος", false, {"Form502", "Form503"}},
    {"mnuExitItem", "Εχοδος", false, {"Form504", "Form508"}},
    {"mnuExitItem", "Εξοσσδος", false, {"Form179"}},
    {"mnuExitItem", "Εξοδοε", false, {"Form24"}},
    {"mnuTheoryItem", "Ολιγη Θεωρια για την Εφαρμογη", false, {"Form502", "Form505", "Form506", "Form507", "Form508", "Form510", "Form511", "Form120", "Form740"}},
    {"mnuTheoryItem", "Ολιγη θεωρια για την εφαρμογη", false, {"Form501", "Form170", "Form3404", "Form168", "Form165b"}},
    {"mnuTheoryItem", "Ολιγη θεωρια για την Εφαρμογη", false, {"Form503", "Form504"}},
    {"mnuTheoryItem", "Ολιγη Θεωρια", false, {"Form3201", "Form493"}},
    {"mnuTheoryItem", "Ολιγη θεωρια ", false, {"Form200", "Form11b"}},
    {"mnuTheoryItem", "Oλιγη Θεωρια για την Εφαρμογη", false, {"Form509"}},
    {"mnuTheoryItem", "Αρχη λειτουργιας Hentennas ", false, {"Form3301"}},
    {"mnuTheoryItem", "Oλιγη θεωρια ", false, {"Form111"}},
    {"mnuTheoryItem", "Oλιγη θεωρια", false, {"Form3405"}},
    {"mnuTheoryItem", "Ολιγη Θεωρια ", false, {"Form151"}},
    {"mnuAboutItem", "Περι του Προγραμματος", false, {"Form501", "Form502", "Form503", "Form504", "Form506", "Form507", "Form508", "Form509", "Form510", "Form511", "Form120", "Form3201", "Form162c", "Form3101b", "Form165b"}},
    {"mnuAboutItem", "Περι του προγραμματos", false, {"Form710"}},
    {"mnuAboutItem", " Περι του προγραμματος", false, {"Form11b"}},
};
// For each page, the single-line boxes in which Enter does not move the focus. enterMovesFocus
// consults this table only for boxes that are neither multi-line nor locked.
const std::map<QString, QStringList> kNoEnterMove = {
    {"Form14", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36", "Text37"}},
    {"Form1400b", {"Text1", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20"}},
    {"Form14a", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18"}},
    {"Form14b", {"Text7", "Text8"}},
    {"Form1500", {"Text5", "Text6", "Text7"}},
    {"Form150b", {"Text3"}},
    {"Form158", {"Text2"}},
    {"Form162", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}},
    {"Form165", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
    {"Form166", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}},
    {"Form166b", {"Text1", "Text2"}},
    {"Form169", {"Text1"}},
    {"Form170", {"Text4"}},
    {"Form200", {"Text5", "Text6"}},
    {"Form206", {"Text3"}},
    {"Form209", {"Text6"}},
    {"Form210", {"Text6"}},
    {"Form213c", {"Text2", "Text3", "Text7"}},
    {"Form213d", {"Text2", "Text3"}},
    {"Form3103", {"Text5", "Text6", "Text7"}},
    {"Form3202Hat1", {"Text14", "Text15", "Text16", "Text17", "Text18"}},
    {"Form3202Hat2", {"Text14", "Text15", "Text16", "Text17", "Text18"}},
    {"Form3203", {"Text3"}},
    {"Form33308", {"Text2", "Text3"}},
    {"Form34", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"}},
    {"Form3b", {"Text3"}},
    {"Form3c", {"Text3", "Text4"}},
    {"Form3d", {"Text3"}},
    {"Form40", {"Text1", "Text2", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14"}},
    {"Form44a", {"Text3"}},
    {"Form492", {"Text7", "Text8", "Text9"}},
    {"Form493", {"Text7", "Text8", "Text9"}},
    {"Form497", {"Text1"}},
    {"Form510", {"Text3", "Text6"}},
    {"Form517", {"Text4"}},
    {"Form518", {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"}},
    {"Form6000", {"Text7"}},
    {"Form7004", {"Text3"}},
    {"Form701", {"Text4"}},
    {"Form7200", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33"}},
    {"Form721", {"Text7", "Text8"}},
    {"Form730", {"Text1", "Text2", "Text3", "Text4", "Text5"}},
    {"Form742b", {"Text5", "Text6"}},
    {"Form8000D", {"Text1", "Text2", "Text3"}},
};

// No start-up centring: pages that start without it, and pages without a
// start-up at all.
const QStringList kNoCentring = {"Form750r", "Form173a", "Form175b", "Form25", "Form32", "Form33", "Form28b",
                                 "Form174", "Form17004", "Form3302c", "Form23", "Form35", "Form36", "Form44b",
                                 "Form44"};

// Pages whose window is placed at the centre of the screen when it is
// created, although they have no start-up code that centres them.
const QStringList kCentredByStartPosition = {"Form174", "Form175b"};

// Pages that handle no mouse event on their surface: a right click there
// shows nothing.
const QStringList kNoContentsPopup = {
    "Form8",      "Form3203b",  "Form410a",  "Form3302b", "Form741",    "Form521",         "Form33306b",
    "Form1302",   "Form1302a",  "Form1303",  "Form1303a", "Form169",    "Form205b",        "Form3301b",
    "Form1601",   "Form1602",   "Form6009",  "Form180",   "Form180b",   "Form181",         "Form182",
    "Form182b",   "Form183",    "Form150VVU", "Form150mobileVU", "Form2000", "Form150V_U", "Form159VUJ",
    "Form181CB",  "Form17004",  "Form3302c", "Form7009",  "Form7009a",  "Form15",          "Form21",
    "Form23",     "Form44b",    "Form44"};

// Multi-line boxes that move on Enter like input boxes.
const std::map<QString, QStringList> kMultiLineEnterMove = {
    {"Form4003", {"Text1"}}, {"Form4003x2", {"Text1"}}, {"Form4003x3", {"Text1"}}, {"Form4003x4", {"Text1"}},
    {"Form403", {"Text1"}},  {"Form404", {"Text1"}},    {"Form405", {"Text1"}},    {"Form402", {"Text5"}},
};
} // namespace

bool opensAtDesignSize(const QString &page) { return kDesignSize.contains(page); }
bool fixedBorder(const QString &page) { return kFixedBorder.contains(page); }
// True for every page that kNoMaxButton does not list.
bool hasMaxButton(const QString &page) { return !kNoMaxButton.contains(page); }
bool hasMinButton(const QString &page) { return !kNoMinButton.contains(page); }
bool hasCommonActivation(const QString &page) { return kCommonActivation.contains(page); }
bool hasOwnActivation(const QString &page) { return kOwnActivation.contains(page); }
// Negated lookup: for example, Form174 and Form175b are listed in kNoCentring, so this returns
// false for them, while centredByStartPosition returns true for the same two pages.
bool centresAtLoad(const QString &page) { return !kNoCentring.contains(page); }
bool centredByStartPosition(const QString &page) { return kCentredByStartPosition.contains(page); }
// True for every page not listed in kNoContentsPopup, including any name the table does not know.
bool hasContentsPopup(const QString &page) { return !kNoContentsPopup.contains(page); }

// Multi-line and locked boxes move the focus only where kMultiLineEnterMove lists them; other
// boxes move it unless kNoEnterMove lists them. For example, multi-line Text1 on Form4003 gives
// true and multi-line Text2 there gives false. Single-line Text3 on Form150b gives false and
// single-line Text1 there gives true. A single-line box on a page absent from kNoEnterMove always
// gives true.
bool enterMovesFocus(const QString &page, const QString &box, bool multiLine, bool locked)
{
    // A locked single-line box follows the multi-line table too, so it moves the focus only if
    // that table names it.
    if (multiLine || locked) {
        auto it = kMultiLineEnterMove.find(page);
        return it != kMultiLineEnterMove.end() && it->second.contains(box);
    }
    // One map lookup per call: a page with no entry lets every ordinary box move the focus.
    auto it = kNoEnterMove.find(page);
    return it == kNoEnterMove.end() || !it->second.contains(box);
}

// Returns the first matching rule's caption, decoded from UTF-8 because the literals carry Greek
// text. For example, ("Form152", "mnuPrintItem") hits the second print rule and comes back with
// onMenuBar true, while ("Form1001", "mnuExitItem") hits the first exit rule.
StandardCaption standardCaption(const QString &page, const QString &item)
{
    // Rule item names are plain ASCII, so comparing them as Latin-1 matches the QString item
    // exactly.
    for (const CaptionRule &r : kCaptionRules)
        if (item == QLatin1String(r.item) && r.pages.contains(page))
            return {QString::fromUtf8(r.caption), r.onMenuBar};
    // The per-item defaults apply when no rule names the page, and they never place the item on
    // the menu bar.
    if (item == QLatin1String("mnuPrintItem"))
        return {QStringLiteral("Εκτυπωση"), false};
    if (item == QLatin1String("mnuExitItem"))
        return {QStringLiteral("Εξοδος"), false};
    if (item == QLatin1String("mnuTheoryItem"))
        return {QStringLiteral("Ολιγη θεωρια"), false};
    if (item == QLatin1String("mnuAboutItem"))
        return {QStringLiteral("Περι του προγραμματος"), false};
    // An item that is none of the four standard ones gets a default-constructed StandardCaption: a
    // null caption and onMenuBar false.
    return {};
}

} // namespace rf::traits
