#pragma once
#include <gtest/gtest.h>

// Base fixture of module tests: the headless backend, reset, and no singleton
// left from an earlier case, before and after each test.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
