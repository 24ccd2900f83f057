#include <gtest/gtest.h>
TEST(CutScenePlaceholderE2e, Builds) {}
