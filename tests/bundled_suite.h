// A test suite over the bundled lexicon of the build tree, loaded once for the suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/georgian.h"
#include "fixture.h"

namespace zelvorin::testing {

// Its tests are skipped where the build has made no lexicon; engine_ is the bundled
// engine while the suite runs.
class BundledSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine_ = BundledEngine(); }
  static void TearDownTestSuite() { engine_.reset(); }
  void SetUp() override {
    if (!engine_) GTEST_SKIP() << "no bundled lexicon in the build tree";
  }
  inline static std::unique_ptr<TGeorgian> engine_;
};

}  // namespace zelvorin::testing
