#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/status.h"

namespace rt {
namespace {

TEST(Status, OnlyTheDoneCodesAreOk) {
  struct Case {
    Status status;
    Code code;
    bool ok;
  };
  const std::vector<Case> cases = {
      {Status::Ok(), Code::kOk, true},
      {Status::IndexRebuilt("rebuilt"), Code::kIndexRebuilt, true},
      {Status::IndexTagDropped("dropped"), Code::kIndexTagDropped, true},
      {Status::NotFound("gone"), Code::kNotFound, false},
      {Status::HeldElsewhere("held"), Code::kHeldElsewhere, false},
      {Status::DiskFull("full"), Code::kDiskFull, false},
      {Status::NoRecord(), Code::kNoRecord, false},
      {Status::ProgramEnd("end"), Code::kProgramEnd, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CodeName(c.code));
    EXPECT_EQ(c.status.code(), c.code);
    EXPECT_EQ(c.status.ok(), c.ok);
    EXPECT_EQ(bool(c.status), c.ok);
    EXPECT_FALSE(c.status.told());
  }
}

TEST(Status, ToldKeepsCodeAndMessageAndPrefixedLeadsTheMessage) {
  const Status held = Status::HeldElsewhere("record 2 is locked elsewhere");
  const Status told = held.Told();
  EXPECT_TRUE(told.told());
  EXPECT_FALSE(held.told());
  EXPECT_EQ(told.code(), Code::kHeldElsewhere);
  EXPECT_EQ(told.message(), "record 2 is locked elsewhere");

  const Status prefixed = Status::Damaged("bad page").Prefixed("ITEMS.CDX: ");
  EXPECT_EQ(prefixed.code(), Code::kDamaged);
  EXPECT_EQ(prefixed.message(), "ITEMS.CDX: bad page");
}

TEST(StatusOr, HoldsAValueOrTheStatusThatKeptItFromBeingMade) {
  const StatusOr<std::string> made = std::string("made");
  ASSERT_TRUE(made.ok());
  EXPECT_TRUE(made.status().ok());
  EXPECT_EQ(made.value(), "made");
  EXPECT_EQ(made->size(), 4u);

  const StatusOr<std::string> refused = Status::Truncated("ends early");
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(bool(refused));
  EXPECT_EQ(refused.status().code(), Code::kTruncated);
  EXPECT_EQ(refused.status().message(), "ends early");
}

}  // namespace
}  // namespace rt
