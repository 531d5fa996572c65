#pragma once
// Readable names for table-driven cases that carry a `what` description.
#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace rt {

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
  std::string n = info.param.what;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

}  // namespace rt
