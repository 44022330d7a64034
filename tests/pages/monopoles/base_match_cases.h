#pragma once
// The coil hand-off of the base-matching pages (Form102, Form103) into the
// solenoid page Form11: what Form11 must show afterwards, and Form11 opened
// beforehand with other values that the hand-off must replace.
#include "pages/coils/Form11.h"
#include "tests/support/driver.h"

#include "platform/system.h"
#include "tests/support/scripted.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace base_match_test {

// Form11 shown with L (as it rewrites it after computing: three decimals),
// a 10 cm former, 1 mm wire and p = 2.
inline void expectCoil(const char *inductance)
{
    rf::Page &page = rftest::PageDriver::pageNamed(QStringLiteral("Form11"));
    ASSERT_TRUE(page.isShown());
    auto &ui = static_cast<Form11 &>(page).ui();
    EXPECT_EQ(ui.Label23->caption().toStdString(), inductance);
    EXPECT_EQ(ui.Text5->text().toStdString(), "10");
    EXPECT_EQ(ui.Text6->text().toStdString(), "1");
    EXPECT_TRUE(ui.Option2->value());
    EXPECT_FALSE(ui.Option1->value());
}

inline void openForm11WithOtherValues()
{
    auto &coil = rf::pages().get<Form11>();
    coil.ui().Label23->setCaption(QStringLiteral("7"));
    coil.ui().Text5->setText(QStringLiteral("3"));
    coil.ui().Text6->setText(QStringLiteral("2"));
    coil.ui().Option1->setValue(true);
    coil.show();
}

// A coil handed on after a computation at f (and perhaps a clear), with
// Form11 closed or open with other values; the trigger is a label clicked
// or a menu-bar item chosen.
struct CoilCase {
    const char *name, *trigger;
    bool menu, form11Open, clearedFirst;
    const char *f, *inductance;
};

inline void runCoilCases(const char *page, const std::vector<CoilCase> &cases)
{
    for (const CoilCase &c : cases) {
        SCOPED_TRACE(c.name);
        rftest::resetPages();
        rftest::PageDriver d(QString::fromUtf8(page));
        d.type(QStringLiteral("Text1"), QString::fromUtf8(c.f));
        d.press(QStringLiteral("Command1"));
        if (c.clearedFirst)
            d.press(QStringLiteral("Command2"));
        if (c.form11Open)
            openForm11WithOtherValues();
        if (c.menu)
            d.menu(QString::fromUtf8(c.trigger));
        else
            d.click(QString::fromUtf8(c.trigger));
        expectCoil(c.inductance);
    }
}

// The page opened with the program's pictures: its small transceiver plays,
// the labels that hand a coil show the coil pointer, the others none.
inline void expectPictures(const char *page, const char *transceiver, const std::vector<const char *> &coil,
                           const std::vector<const char *> &plain)
{
    rf::setProgramFolder(QCoreApplication::applicationDirPath());
    rftest::PageDriver d(QString::fromUtf8(page));
    rf::setProgramFolder(rftest::tempProgramFolder());
    auto *image = dynamic_cast<rf::Image *>(&d.control(QString::fromUtf8(transceiver)));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->animated());
    for (const char *label : coil)
        EXPECT_TRUE(d.control(QString::fromUtf8(label)).hasMouseIcon()) << label;
    for (const char *label : plain)
        EXPECT_FALSE(d.control(QString::fromUtf8(label)).hasMouseIcon()) << label;
}

} // namespace base_match_test
