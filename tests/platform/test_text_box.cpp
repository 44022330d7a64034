// A multi-line box given its text while its window is being built.
#include "platform/controls.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A window with one multi-line box, 500 × 120 pixels.
struct BoxWindow {
    BoxWindow()
    {
        window->resize(600, 300);
        box = new rf::TextBox(window.get(), true);
        box->setGeometry(10, 10, 500, 120);
        box->Change = [this] { ++changes; };
    }
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    rf::TextBox *box;
    int changes = 0;
};

// The widths its viewport is given, from an event filter.
class Widths final : public QObject {
public:
    std::vector<int> seen;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            seen.push_back(static_cast<QResizeEvent *>(e)->size().width());
        return false;
    }
};

// Four short paragraphs fit the box without a scroll bar; the editor,
// guessing a line a paragraph until it is on the screen, would give it one
// and lay the text out at the narrower width first.
TEST(MultiLineBox, TextGivenBeforeTheWindowShowsIsLaidOutOnlyAtTheWidthItShowsAt)
{
    BoxWindow w;
    w.box->setText(QStringLiteral("ΣΗΜΕΙΩΣΗ:\r\n1) πρωτο\r\n2) δευτερο\r\n3) τριτο"));
    Widths widths;
    auto *editor = w.box->findChild<QPlainTextEdit *>();   // as it is, text held or not
    editor->viewport()->installEventFilter(&widths);
    w.window->show();
    QApplication::processEvents();
    ASSERT_FALSE(widths.seen.empty());
    EXPECT_FALSE(editor->verticalScrollBar()->isVisible());
    for (int width : widths.seen)
        EXPECT_EQ(width, editor->viewport()->width());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("ΣΗΜΕΙΩΣΗ:\n1) πρωτο\n2) δευτερο\n3) τριτο"));
}

// A box on the screen and one in a window not yet shown answer alike: the
// same text back, a Change for each text that differs, the same text in the
// editor once both are on the screen.
TEST(MultiLineBox, ABoxNotYetShownReadsAndChangesAsOneOnTheScreen)
{
    BoxWindow shown, building;
    shown.window->show();
    QApplication::processEvents();
    const QString texts[] = {
        QStringLiteral("α"),
        QStringLiteral("α"),                        // the same: no Change
        QStringLiteral("α\r\nβ\rγ\nδ"),             // every line end reads back as CR LF
        QStringLiteral("ε\u00A0ζ"),                 // a no-break space reads back as a space
        QStringLiteral("ε ζ"),                      // ... so this one is the same
        QStringLiteral("η\u2028θ\u2029ι"),          // line and paragraph marks read as line ends
        QString(),
        QString(),
    };
    for (const QString &t : texts) {
        SCOPED_TRACE(t.toStdString());
        shown.box->setText(t);
        building.box->setText(t);
        EXPECT_EQ(building.box->text(), shown.box->text());
        EXPECT_EQ(building.changes, shown.changes);
    }
    building.box->setText(QStringLiteral("κ\r\nλ"));
    shown.box->setText(QStringLiteral("κ\r\nλ"));
    building.window->show();
    QApplication::processEvents();
    EXPECT_EQ(building.changes, shown.changes);   // taking the text in as it shows is no change
    EXPECT_EQ(building.box->plainEdit()->toPlainText(), shown.box->plainEdit()->toPlainText());
    EXPECT_EQ(building.box->text(), QStringLiteral("κ\r\nλ"));
}

// A window drawn without being shown (grabbed, printed) shows the text.
TEST(MultiLineBox, AWindowDrawnWithoutShowingShowsTheText)
{
    BoxWindow w;
    w.box->setText(QStringLiteral("ΣΗΜΕΙΩΣΗ: ████████████"));
    const QImage drawn = w.window->grab(QRect(10, 10, 500, 120)).toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 64;
    EXPECT_GT(dark, 100);
}

// Reaching the editor of a box not yet shown gives it its text first.
TEST(MultiLineBox, TheEditorOfABoxNotYetShownHoldsItsText)
{
    BoxWindow w;
    w.box->setText(QStringLiteral("μ\r\nν"));
    EXPECT_EQ(w.box->plainEdit()->toPlainText(), QStringLiteral("μ\nν"));
    w.box->setSelStart(2);
    EXPECT_EQ(w.box->selStart(), 2);
    EXPECT_EQ(w.changes, 1);
}

// A box keeps the glyphs it shaped between paints: whatever changed since
// (its text, typing, its font, its width), it draws as a box given that
// state from the start.
TEST(MultiLineBox, ABoxDrawnAgainAfterAChangeDrawsAsOneMadeThatWay)
{
    const QString note = QStringLiteral("ΣΗΜΕΙΩΣΗ: Μπορούμε να μετατρέψουμε μια συνδεσμολογία\r\n1)\t πρωτο\r\n2)\t δευτερο");
    BoxWindow changed;
    changed.box->setText(note);
    changed.window->show();
    QApplication::processEvents();
    changed.window->grab();

    // Typed over, given another text, made bold and narrower, drawn between.
    QPlainTextEdit *editor = changed.box->plainEdit();
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral(" και τριτο"));
    changed.window->grab();
    changed.box->setText(QStringLiteral("Αλλο κειμενο\r\nμε δυο γραμμες"));
    changed.window->grab();
    changed.box->setText(QStringLiteral("Αλλο κειμενο\r\nμε τρεις\r\nγραμμες"));
    changed.box->setFontBold(true);
    changed.window->grab();
    changed.box->setGeometry(10, 10, 300, 120);
    QApplication::processEvents();

    BoxWindow made;
    made.box->setFontBold(true);
    made.box->setGeometry(10, 10, 300, 120);
    made.box->setText(QStringLiteral("Αλλο κειμενο\r\nμε τρεις\r\nγραμμες"));
    made.window->show();
    QApplication::processEvents();

    for (BoxWindow *w : {&changed, &made})
        w->box->plainEdit()->setCursorWidth(0);   // the text, not where a blinking cursor is
    EXPECT_EQ(changed.box->grab().toImage(), made.box->grab().toImage());
}

} // namespace
