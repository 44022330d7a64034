// The information pages: tips, about, theory and thanks. Their texts, the
// links of the about page, and which of them pop up the contents menu.
#include "app/Form1.h"
#include "app/Form10.h"
#include "app/Form2.h"
#include "app/Form8.h"
#include "app/Form9.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class InfoPages : public ::testing::Test {
protected:
    // Replacing Form1::endProgram with a no-op keeps pages that close during a test from ending
    // the program. The saved function is restored in TearDown, after the pages are reset.
    void SetUp() override
    {
        rftest::resetPages();
        savedEnd_ = Form1::endProgram;
        Form1::endProgram = [] {};
        rf::pages().get<Form1>().load();   // the contents menu and the tips box live there
        rf::pages().get<Form1>().openStartPages();
    }
    void TearDown() override
    {
        rftest::resetPages();
        Form1::endProgram = savedEnd_;
    }

private:
    std::function<void()> savedEnd_;
};

// Builds a rule line of two spaces followed by n asterisks, so stars(85) is 87 characters long.
QString stars(int n) { return QStringLiteral("  ") + QString(n, QLatin1Char('*')); }

// Returns the first text line carrying the given line number, or null if there is none. Tests use
// null to detect lines left empty.
const SurfaceTextLine *lineAt(const std::vector<SurfaceTextLine> &lines, int line)
{
    for (const SurfaceTextLine &l : lines)
        if (l.line == line)
            return &l;
    return nullptr;
}

TEST_F(InfoPages, AboutAndTheoryTextsStandAtTheirLinesAndColumns)
{
    struct Case {
        const char *page;
        int line, column;
        QString text;
    };
    // Each case pins a page, a line, a column and the exact text written there.
    const Case cases[] = {
        {"Form9", 17, 20, programTitle()},
        {"Form9", 18, 28, QStringLiteral("Εκδοση 335/20.10.2025")},
        {"Form9", 23, 1, stars(85)},
        {"Form9", 24, 30, QStringLiteral("ΧΡΗΣΗ")},
        {"Form9", 25, 5, QStringLiteral(" ")},
        {"Form9", 29, 1, stars(85)},
        {"Form10", 3, 10, QStringLiteral("Η Θεωρια των Εφαρμογων ειναι υπο συνταξη")},
        {"Form10", 5, 2, QStringLiteral("Παρακληση οποιος ραδιοερασιτεχνης συναντα ")},
        {"Form10", 6, 2, QStringLiteral("καποιο προβλημα ή διαπιστωνει  καποια ")},
        {"Form10", 7, 2, QStringLiteral("δυσλειτουργια στο προγραμμα ή εχει ")},
        {"Form10", 8, 2, QStringLiteral("καποια ιδεα για την βελτιωση και προσθηκη ")},
        {"Form10", 9, 2, QStringLiteral("του ,παρακαλω ή να μου στειλει καποιο")},
        {"Form10", 13, 2, QStringLiteral("  ")},
        {"Form10", 14, 2, QStringLiteral(" Σημειωση: Ο αριθμος καθε εκδοσης δηλωνει ")},
        {"Form10", 15, 2, QStringLiteral(" το πληθος των εφαρμογων που περιλαμβανονται σ'αυτήν")},
        {"Form10", 16, 2, QStringLiteral(" Αν εχετε παλαια εκδοση αναζητειστε την τελευταια γιατι")},
        {"Form10", 17, 2, QStringLiteral(" σε καθε νεοτερη γινονται βελτιωσεις και προσθηκες")},
        {"Form10", 19, 1, stars(66)},
    };
    const auto about = Form9::textLines();
    const auto theory = Form10::textLines();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.page) + " line " + std::to_string(c.line));
        // Only two page names occur in the cases, so any case that is not Form9 reads the theory
        // page's lines.
        const SurfaceTextLine *l = lineAt(QLatin1String(c.page) == QLatin1String("Form9") ? about : theory, c.line);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->column, c.column);
        EXPECT_EQ(l->text.toStdString(), c.text.toStdString());
    }
    // The author and contact lines are there, and nothing is written on the
    // lines that stay empty.
    for (int line : {19, 20, 21})
        EXPECT_NE(lineAt(about, line), nullptr) << line;
    for (int line : {10, 11, 12})
        EXPECT_NE(lineAt(theory, line), nullptr) << line;
    // About-page lines must lie within 17 to 29, skipping 22 and 28. Theory-page lines must lie
    // within 3 to 19, skipping 4 and 18.
    for (const SurfaceTextLine &l : about)
        EXPECT_TRUE(l.line >= 17 && l.line != 22 && l.line != 28 && l.line <= 29) << l.line;
    for (const SurfaceTextLine &l : theory)
        EXPECT_TRUE(l.line >= 3 && l.line != 4 && l.line != 18 && l.line <= 19) << l.line;
    // The main window's caption carries the program title after a three-character prefix, which
    // mid(3) drops.
    EXPECT_EQ(programTitle(), rf::pages().get<Form1>().form().caption().mid(3));
}

// Every written line of text fits the width of its window and the lines fit
// its height: nothing of the Greek text is cut off. (The rules of asterisks
// may run to the window's edge.)
TEST_F(InfoPages, SurfaceTextsFitTheirWindows)
{
    struct Case {
        const char *page;
        std::vector<SurfaceTextLine> lines;
        QFont font;
    };
    const Case cases[] = {
        {"Form9", Form9::textLines(), rf::pageFont()},
        {"Form10", Form10::textLines(), rf::pageFont(18, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        rf::Form &form = rftest::PageDriver::pageNamed(QLatin1String(c.page)).form();
        const QFontMetricsF m(c.font);
        for (const SurfaceTextLine &l : c.lines) {
            if (l.text.trimmed().startsWith(QLatin1Char('*')))
                continue;
            // The right edge is estimated as column − 1 average character widths of indent plus
            // the text's own advance. For example, column 20 with an 8-pixel average width starts
            // the text at 152 pixels. The client width is converted from twips to pixels before
            // comparing.
            const double right = (l.column - 1) * m.averageCharWidth() + m.horizontalAdvance(l.text);
            EXPECT_LE(right, rf::toPx(form.clientWidthTw())) << l.text.toStdString();
            // The line number times the font's line spacing approximates the bottom of that line.
            EXPECT_LE(l.line * m.lineSpacing(), rf::toPx(form.clientHeightTw())) << l.line;
        }
    }
}

// Walks the focus chain from the window and returns the first enabled widget that accepts Tab
// focus, or null. Stopping at the window itself or after 1000 steps ends the walk even on a
// looping chain.
QWidget *firstTabStop(QWidget *window)
{
    QWidget *w = window->nextInFocusChain();
    for (int guard = 0; w && w != window && guard < 1000; ++guard, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            return w;
    return nullptr;
}

TEST_F(InfoPages, TipsTextAndControls)
{
    const QString crlf = QStringLiteral("\r\n");
    // The expected start includes exact runs of 116 and 71 spaces and CRLF line ends. Only the
    // text after it is left free, and that text must be a single non-empty line ending in CRLF.
    const QString expectedStart =
        QStringLiteral("ΠΡΟΣΟΧΗ !") + crlf +
        QStringLiteral("Για να δουλεύει σωστά αυτo το πρόγραμμα, πρέπει να γίνουν στον υπολογιστή σας") + crlf +
        QStringLiteral("οι παρακάτω ρυθμίσεις :") + QString(116, QLatin1Char(' ')) + crlf +
        QStringLiteral("1) Υπολογιστής μου>Πίνακας Έλεγχου> Οθόνη>Ρυθμίσεις") + crlf +
        QStringLiteral("     * Η ανάλυση Οθόνης να γίνει  1024  X  768") + crlf +
        QStringLiteral("2) Υπολογιστής μου>Πίνακας Έλεγχου>Οθόνη> Ρυθμίσεις>Για Προχωρημένους ") + crlf +
        QStringLiteral("     * Το μέγεθος γραμματοσειράς να γίνει  Μικρή Γραμματοσειρά .") + crlf + crlf +
        QStringLiteral("Tους δεκαδικούς αριθμούς  θα τους γράφομε  με τελεία και όχι με κόμμα (π.χ 7.05 και όχι  7,05 )") +
        crlf + QString(71, QLatin1Char(' ')) + crlf;

    Form8 &tips = rf::pages().get<Form8>();
    tips.show();
    const QString text = tips.ui().Text1->text();
    ASSERT_TRUE(text.startsWith(expectedStart)) << text.toStdString();
    const QString greeting = text.mid(expectedStart.size());
    EXPECT_TRUE(greeting.endsWith(crlf));
    EXPECT_EQ(greeting.count(crlf), 1) << "one closing greeting line";
    EXPECT_GT(greeting.trimmed().size(), 0);
    EXPECT_TRUE(tips.ui().Text1->locked());

    EXPECT_EQ(tips.ui().Check1->caption(), QStringLiteral("Εμφανιση κατα την εκκινηση"));
    // A check box value of 1 means checked.
    EXPECT_EQ(tips.ui().Check1->value(), 1);
    EXPECT_EQ(tips.ui().Command1->caption(), QStringLiteral("Εξοδος"));
    EXPECT_EQ(tips.form().caption(), QStringLiteral("ΣΥΜΒΟΥΛΕΣ"));
    EXPECT_EQ(firstTabStop(&tips.form()), tips.ui().Check1) << "the box is first in tab order";
}

TEST_F(InfoPages, ThanksPageHeadingAndTenEntries)
{
    Form2 &thanks = rf::pages().get<Form2>();
    thanks.show();
    EXPECT_EQ(thanks.form().caption(), QStringLiteral("Eυχαριστίες"));
    // A Greek capital epsilon looks the same as a Latin E, so comparing against the Latin letter
    // catches a mix-up the eye would miss.
    EXPECT_EQ(thanks.form().caption().at(0), QLatin1Char('E')) << "a Latin capital E";
    const QStringList lines = thanks.ui().Text1->text().split(QStringLiteral("\r\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("Eυχαριστώ θερμά τους παρακάτω αγαπητούς φίλους ραδιοερασιτέχνες :"));
    int entries = 0;
    // Entries are counted only in sequence: a line counts when it starts with the next expected
    // number and a dot. For example, "1.", "2." and so on up to "10." give ten, while a missing
    // number stops all later counts.
    for (const QString &l : lines)
        if (l.startsWith(QString::number(entries + 1) + QLatin1Char('.')))
            ++entries;
    EXPECT_EQ(entries, 10);
    EXPECT_FALSE(lines.last().trimmed().isEmpty()) << "a closing signature";
    EXPECT_TRUE(thanks.ui().Text1->locked());
}

// ---- the about page's links ------------------------------------------------------

void moveMouseOver(QWidget *w)
{
    // The move is sent at (3, 3) inside the widget with no buttons held, so only the hover
    // handling runs.
    const QPointF local(3, 3);
    QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

bool highlighted(rf::Label *l)
{
    // A link counts as highlighted only when it is bold, underlined and blue all at once.
    return l->font().bold() && l->font().underline() && l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
}

TEST_F(InfoPages, LinksLightUpUnderTheMouseAndOpenTheirAddress)
{
    Form9 &about = rf::pages().get<Form9>();
    about.show();
    Form9::Ui &u = about.ui();
    for (rf::Label *link : {u.Label4, u.LblLink}) {
        SCOPED_TRACE(link->name.toStdString());
        EXPECT_FALSE(highlighted(link));
        moveMouseOver(link);
        EXPECT_TRUE(highlighted(link));
        EXPECT_EQ(about.form().cursor().shape(), Qt::PointingHandCursor);
        moveMouseOver(u.Frame1);   // the frame's own surface turns both back
        EXPECT_FALSE(highlighted(link));
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(about.form().cursor().shape(), Qt::ArrowCursor);

        rftest::shellStub().opened.clear();
        // Pressing the link must hand the shell stub exactly one address, equal to the link's
        // caption, while the about page stays shown.
        rftest::PageDriver(QStringLiteral("Form9"), false).press(link->name);
        EXPECT_EQ(rftest::shellStub().opened, QStringList{link->caption()});
        EXPECT_TRUE(link->caption().contains(QLatin1String("example.org")));
        EXPECT_TRUE(about.isShown()) << "the about page stays open";
    }
    rftest::shellStub().documentsOpen = false;   // no browser: nothing is said
    rftest::PageDriver(QStringLiteral("Form9"), false).press(QStringLiteral("Label4"));
    // With documentsOpen false the shell cannot open the address, and the check below requires
    // that no message be shown.
    EXPECT_TRUE(rftest::messages().shown.empty());
}

TEST_F(InfoPages, BothLinksLieWhollyInsideTheirFrame)
{
    Form9::Ui &u = rf::pages().get<Form9>().ui();
    // contentsRect leaves out the frame's border, so each link must sit inside the border. The two
    // links also must not overlap each other.
    const QRect inside = u.Frame1->contentsRect();
    for (rf::Label *link : {u.Label4, u.LblLink}) {
        EXPECT_TRUE(inside.contains(link->geometry())) << link->name.toStdString();
        EXPECT_FALSE(link->geometry().intersects(u.Label4 == link ? u.LblLink->geometry() : u.Label4->geometry()));
    }
}

// ---- the contents popup -----------------------------------------------------------

TEST_F(InfoPages, AllButTheTipsPagePopUpTheContentsMenu)
{
    struct Case {
        const char *page;
        bool popsUp;
    };
    const Case cases[] = {{"Form9", true}, {"Form10", true}, {"Form2", true}, {"Form8", false}};
    QMenu *contents = rf::contentsMenu();
    ASSERT_NE(contents, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(rf::openPage(QLatin1String(c.page)));
        QWidget *surface = rftest::PageDriver::pageNamed(QLatin1String(c.page)).form().surface();
        // The menu is hidden before each case, so its visibility afterwards shows whether this
        // right-button release on the page surface opened it.
        contents->hide();
        const QPointF local(4, 4);
        QMouseEvent release(QEvent::MouseButtonRelease, local, surface->mapToGlobal(local), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
        EXPECT_EQ(contents->isVisible(), c.popsUp);
        contents->hide();
    }
}

} // namespace
