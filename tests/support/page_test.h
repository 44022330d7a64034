#pragma once
// The fixture of the page tests: each test starts and ends as the program
// starts, with no page loaded and nothing computed.
#include "tests/support/driver.h"

#include <gtest/gtest.h>

namespace rftest {

class PageTest : public ::testing::Test {
protected:
    void SetUp() override { resetPages(); }
    void TearDown() override { resetPages(); }
};

} // namespace rftest
