// Opens every built page and presses everything a user can press, with the
// start-up inputs, with every box emptied and with nonsense. Nothing may end
// the program, no "nan" or "inf" may reach the screen, and one press never
// shows the same message twice.
#include "app/page.h"
#include "tests/support/driver.h"

#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> builtPageNames()
{
    std::vector<std::string> names;
    // The main window is the program itself: its start-up and closing have
    // their own tests.
    for (const QString &n : rf::pages().builtPages())
        if (n != QLatin1String("Form1"))
            names.push_back(n.toStdString());
    return names;
}

class Sweep : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        rftest::resetPages();
        rftest::messages().strict = false;   // whatever a page says is allowed here, once per press
    }
    void TearDown() override { rftest::resetPages(); }

    void checkScreen(rf::Page &page, const std::string &when)
    {
        if (!page.isLoaded())
            return;
        for (const QString &t : rftest::visibleTexts(*page.loadedForm())) {
            const QString low = t.toLower();
            EXPECT_FALSE(low.contains(QRegularExpression(QStringLiteral("(^|[^a-zα-ω])-?nan([^a-zα-ω]|$)"))))
                << when << ": " << t.toStdString();
            EXPECT_FALSE(low.contains(QRegularExpression(QStringLiteral("(^|[^a-zα-ω])-?inf([^a-zα-ω]|$)"))))
                << when << ": " << t.toStdString();
        }
    }

    // Presses every enabled button and chooses every option of the page.
    void pressEverything(rf::Page &page, const std::string &when)
    {
        if (!page.isLoaded())
            page.show();
        std::vector<QString> names;
        for (rf::Control *c : page.form().controls())
            if (dynamic_cast<rf::CommandButton *>(c) || dynamic_cast<rf::OptionButton *>(c) ||
                dynamic_cast<rf::CheckBox *>(c))
                names.push_back(c->fullName());
        for (const QString &n : names) {
            if (!page.isLoaded())
                page.show();
            rf::Control *c = page.form().control(n);
            if (!c || !c->enabled() || !c->visibleFlag())
                continue;
            const size_t before = rftest::messages().shown.size();
            if (auto *b = dynamic_cast<rf::CommandButton *>(c))
                b->click();
            else if (auto *o = dynamic_cast<rf::OptionButton *>(c))
                o->setValue(true);
            else if (auto *k = dynamic_cast<rf::CheckBox *>(c))
                k->setValue(k->value() == 1 ? 0 : 1);
            QApplication::processEvents();
            // A page may say several different things about one press, but
            // never the same thing twice.
            QStringList texts;
            for (size_t i = before; i < rftest::messages().shown.size(); ++i)
                texts << rftest::messages().shown[i].title + QLatin1Char('|') + rftest::messages().shown[i].text;
            const qsizetype all = texts.size();
            texts.removeDuplicates();
            EXPECT_EQ(texts.size(), all) << when << ", " << n.toStdString() << ": repeated message "
                                         << (all ? texts.front().toStdString() : std::string());
            checkScreen(page, when + ", " + n.toStdString());
        }
    }

    void fillBoxes(rf::Page &page, const QString &text)
    {
        if (!page.isLoaded())
            page.show();
        for (rf::Control *c : page.form().controls())
            if (auto *t = dynamic_cast<rf::TextBox *>(c))
                if (!t->locked())
                    t->setText(text);
    }
};

TEST_P(Sweep, SurvivesEveryPressWithAnyInput)
{
    const QString name = QString::fromStdString(GetParam());
    rf::Page *page = rf::pages().byName(name);
    ASSERT_NE(page, nullptr);
    page->show();
    checkScreen(*page, "opened");
    pressEverything(*page, "start-up inputs");
    for (const QString &input : {QString(), QStringLiteral("-1e308"), QStringLiteral("abc"), QStringLiteral("0"),
                                 QStringLiteral("1e308"), QStringLiteral("1e999")}) {
        fillBoxes(*page, input);
        pressEverything(*page, "inputs \"" + input.toStdString() + "\"");
    }
    if (page->isLoaded())
        page->mnuExitItem_Click();
    EXPECT_FALSE(page->isLoaded());
}

// A user opens a page, closes it and opens it again: the second window is
// built afresh, and nothing of the first one (destroyed with it) is used.
TEST_P(Sweep, OpensAgainAfterClosing)
{
    const QString name = QString::fromStdString(GetParam());
    rf::Page *page = rf::pages().byName(name);
    ASSERT_NE(page, nullptr);
    for (int visit = 0; visit < 2; ++visit) {
        page->show();
        if (page->isLoaded())
            if (auto *b = page->form().find<rf::CommandButton>(QStringLiteral("Command1")))
                if (b->enabled() && b->visibleFlag())
                    b->click();
        QApplication::processEvents();
        checkScreen(*page, visit == 0 ? "first visit" : "second visit");
        rf::pages().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(page->isLoaded());
    }
}

INSTANTIATE_TEST_SUITE_P(AllPages, Sweep, ::testing::ValuesIn(builtPageNames()),
                         [](const testing::TestParamInfo<std::string> &param) { return param.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

} // namespace
