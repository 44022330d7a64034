#pragma once
// The labels a test expects, with their captions, checked in one call.
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Outside rftest, so that a page family's own expectCaptions is never met
// through argument-dependent lookup.
namespace caption_checks {

using Captions = std::vector<std::pair<const char *, const char *>>;

// Each named label shows its caption exactly.
inline void expectCaptions(rftest::PageDriver &d, const Captions &expected)
{
    for (const auto &[label, text] : expected)
        EXPECT_EQ(d.caption(QString::fromUtf8(label)).toStdString(), text) << label;
}

} // namespace caption_checks
