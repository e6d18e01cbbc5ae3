#pragma once
// An index file's bytes with one more tag, as another xBase tool adds one: its keys given in
// order, each with its record, all as long as the first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dbf/cdx.h"

namespace dbf_test {

inline std::string WithTag(const std::string& index, const std::string& name,
                           const std::string& expression,
                           const std::vector<std::pair<std::string, uint32_t>>& keys,
                           const std::string& for_expression = "") {
  dbf::IndexImage image;
  EXPECT_TRUE(dbf::ParseIndex(index, &image).ok());
  dbf::IndexTag tag;
  tag.name = name;
  tag.expression = expression;
  tag.for_expression = for_expression;
  tag.keys = dbf::KeyList(keys.empty() ? 1 : int(keys.front().first.size()));
  for (const auto& [key, recno] : keys) tag.keys.PushBack(key, recno);
  image.tags.push_back(tag);
  image.counter += 1;
  std::string bytes;
  EXPECT_TRUE(dbf::BuildIndex(image, &bytes).ok());
  return bytes;
}

}  // namespace dbf_test
