#pragma once
// Table-driven checks for the filter calculator pages of chapter 7: open the
// page afresh, type the inputs, press the results button, and compare the
// messages and the result labels; every result label a case does not name
// must keep the text it had before the press.

#include "pages/coils/Form11.h"
#include "tests/support/driver.h"
#include "tests/support/scripted.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace filtertest {

inline QString u8(const char *s) { return QString::fromUtf8(s); }

struct Case {
    std::string name;
    std::vector<std::pair<const char *, const char *>> inputs;    // box, text
    std::vector<const char *> messages;                           // in order, "ΠΡΟΣΟΧΗ ", information icon
    std::vector<std::pair<const char *, const char *>> results;   // label, caption after the press
};

inline void run(const char *page, const std::vector<const char *> &resultLabels, const Case &c)
{
    SCOPED_TRACE(c.name);
    rftest::resetPages();
    rftest::PageDriver d(u8(page));
    std::vector<QString> before;
    for (const char *l : resultLabels)
        before.push_back(d.caption(u8(l)));
    for (const auto &[box, text] : c.inputs)
        d.type(u8(box), u8(text));
    for (const char *m : c.messages)
        rftest::expectMessage(QStringLiteral("ΠΡΟΣΟΧΗ "), u8(m), rf::MsgResult::OK, rf::MsgIcon::Information);
    d.press(QStringLiteral("Command1"));
    EXPECT_TRUE(rftest::messages().expected.empty()) << "a message did not show";
    for (size_t i = 0; i < resultLabels.size(); ++i) {
        const char *label = resultLabels[i];
        QString want = before[i];
        for (const auto &[l, caption] : c.results)
            if (QByteArray(l) == label)
                want = u8(caption);
        EXPECT_EQ(d.caption(u8(label)).toStdString(), want.toStdString()) << label;
    }
}

// What the solenoid page shows after a coil hand-off.
struct CoilOnForm11 {
    std::string inductance;   // Label23 once Form11 has wound the coil ("0.398")
    std::string former;       // Text5, cm
};

inline void expectCoil(const CoilOnForm11 &want)
{
    rf::Page &coil = rftest::PageDriver::pageNamed(QStringLiteral("Form11"));
    ASSERT_TRUE(coil.isShown());
    auto &ui = static_cast<Form11 &>(coil).ui();
    EXPECT_EQ(ui.Label23->caption().toStdString(), want.inductance);
    EXPECT_EQ(ui.Text5->text().toStdString(), want.former);
    EXPECT_EQ(ui.Text6->text().toStdString(), "1");
    EXPECT_TRUE(ui.Option1->value());
    EXPECT_FALSE(ui.Option2->value());
}

// Opens Form11 with other values first: a hand-off must replace all of them.
inline void openForm11WithOtherValues()
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Label23->setCaption(QStringLiteral("7"));
    coil.ui().Text5->setText(QStringLiteral("5"));
    coil.ui().Text6->setText(QStringLiteral("2"));
    coil.ui().Option2->setValue(true);
    coil.show();
}

} // namespace filtertest
