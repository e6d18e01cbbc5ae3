#include <gtest/gtest.h>

#include "platform/toolkit/boxes.h"

namespace {

TEST(ScriptedBoxes, AnswersInOrderThenNoAndStartsAgainAfterClear) {
  tk::ScopedScriptedBoxes boxes;
  boxes.Answers({true, false, true});
  EXPECT_TRUE(tk::MSGYESNO("a", "t"));
  EXPECT_FALSE(tk::MSGYESNO("b", "t"));
  EXPECT_TRUE(tk::MSGYESNO("c", "t"));
  EXPECT_FALSE(tk::MSGYESNO("d", "t")) << "an empty script answers No";

  boxes.Clear();
  EXPECT_TRUE(boxes.Shown().empty());
  boxes.Answer(true);
  EXPECT_TRUE(tk::MSGYESNO("e", "t")) << "a cleared script reads its new answers from the first";
}

TEST(ScriptedBoxes, RecordsWhatEachBoxShowedAndTheMeterCalls) {
  tk::ScopedScriptedBoxes boxes;
  tk::MSGALERT("File missing", "ATTENTION");
  tk::MSGWAIT("Packed", "Attention !", 1);
  tk::MSGMETER("rest trials : 2. trial...", "", [](tk::Meter& m) {
    m.SetTotal(3);
    m.SetText("rest of trials : 2");
    m.Set(2);
  });
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].kind, tk::BoxKind::Alert);
  EXPECT_EQ(boxes.Shown()[0].title, "ATTENTION");
  EXPECT_EQ(boxes.Shown()[1].seconds, 1);
  EXPECT_EQ(boxes.Shown()[2].meter,
            (std::vector<std::string>{"total=3", "text=rest of trials : 2", "set=2"}));
}

TEST(ScriptedBoxes, ScopeRestoresThePreviousBoxes) {
  tk::Boxes* outer = &tk::CurrentBoxes();
  {
    tk::ScopedScriptedBoxes inner;
    EXPECT_EQ(&tk::CurrentBoxes(), &inner);
  }
  EXPECT_EQ(&tk::CurrentBoxes(), outer);
}

}  // namespace
