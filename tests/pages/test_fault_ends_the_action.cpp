// An overflow (or a division by zero, or an invalid operation) ends the
// action where it arises: the labels written before it keep their new text,
// no label written after it shows a number made from the faulted value, and
// the fault message comes once. Pages whose intermediate values overflow
// long before a result is formatted.
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "tests/support/page_test.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using rftest::PageDriver;
using FaultEndsTheAction = rftest::PageTest;

std::map<QString, QString> labelCaptions(PageDriver &d)
{
    std::map<QString, QString> captions;
    for (rf::Control *c : d.form().controls())
        if (auto *l = dynamic_cast<rf::Label *>(c))
            captions[c->fullName()] = l->caption();
    return captions;
}

TEST_F(FaultEndsTheAction, LabelsAfterTheFaultKeepTheirText)
{
    using Texts = std::vector<std::pair<const char *, const char *>>;
    const struct {
        const char *page;
        const char *mounting;   // chosen before the faulting press (it computes), or null
        Texts inputs;
        Texts writtenBefore;    // the labels of the press written before the fault
    } cases[] = {
        // The boom over the wavelength, squared, overflows in the mounting
        // correction: band and tolerance are new, the correction and every
        // element length keep the start-up design.
        {"Form171c", nullptr, {{"Text1", "1296"}, {"Text4", "1e200"}},
         {{"Label57", "13.0 MHZ"}, {"Label59", "0.69 mm"}}},
        // The same design on the main designer, which writes band and
        // tolerance before the correction too.
        {"Form170b", "Option28", {{"Text1", "1296"}, {"Text4", "1e200"}},
         {{"Label60", "13.0 MHZ"}, {"Label61", "0.69 mm"}}},
        // The network's intermediate products overflow before its first
        // capacitance is written.
        {"Form517", nullptr, {{"Text1", "1e200"}, {"Text2", "1e200"}, {"Text3", "5e199"}, {"Text4", "3"}}, {}},
        // 10^(7000/20) overflows: no level of the table is written.
        {"Form702", nullptr, {{"Text1", "7000"}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        rftest::resetPages();
        PageDriver d(QString::fromUtf8(c.page));
        if (c.mounting)
            d.chooseWithMouse(QString::fromUtf8(c.mounting));
        for (const auto &[box, text] : c.inputs)
            d.type(QString::fromUtf8(box), QString::fromUtf8(text));
        std::map<QString, QString> expected = labelCaptions(d);
        for (const auto &[label, text] : c.writtenBefore)
            expected[QString::fromUtf8(label)] = QString::fromUtf8(text);

        const std::size_t before = rftest::messages().shown.size();
        rftest::expectMessage(QString::fromUtf8(rf::kFaultTitle), QString::fromUtf8(rf::kFaultText),
                              rf::MsgResult::OK, rf::MsgIcon::Information);
        d.press(QStringLiteral("Command1"));
        EXPECT_EQ(rftest::messages().shown.size() - before, 1u);
        const std::map<QString, QString> shown = labelCaptions(d);
        for (const auto &[label, text] : expected)
            EXPECT_EQ(shown.at(label).toStdString(), text.toStdString()) << label.toStdString();
    }
}

} // namespace
