// Opens that no retry can mend: a damaged table, one the user may not open or write, one on a
// read-only file system. Each is told as what it is, with the file's name, and the program
// ends with every table closed; nothing in the file changes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "box_text.h"
#include "child_process.h"
#include "table_fixture.h"

namespace tableaccess_test {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class OpenFailure : public TableTest {
 protected:
  // NET_USE of the table in a child set up by `prepare`, with another table open beside it:
  // the boxes shown, how NET_USE ended, and whether any table stayed open.
  std::string OpenInChild(const std::function<std::string()>& prepare) {
    const std::string other = (dir_ / "OTHER.DBF").string();
    return InChild([&] {
      if (!db_.Create(other, {{"NAME", 'C', 10, 0}}).ok() ||
          !db_.Use(other, "OTHER", dbf::Share::kShared).ok())
        return std::string("OTHER.DBF not opened");
      if (std::string why = prepare(); !why.empty()) return "skip: " + why;
      const rt::Status opened = tableaccess::NET_USE(db_, file_, "ITEMS", 3, true);
      const std::string end = opened ? "opened"
                              : opened.code() == rt::Code::kProgramEnd ? "ended"
                                                                       : "given up";
      std::vector<std::string> lines = Describe(boxes().Shown());
      lines.push_back(end);
      lines.push_back(db_.Select("OTHER") ? "OTHER still open" : "every table closed");
      return Lines(lines);
    });
  }
  std::string Told(const std::string& text) {
    return Lines({"alert " + text + " | Attention !", "ended", "every table closed"});
  }
};

TEST_F(OpenFailure, EachIsToldAsWhatItIsAndEndsTheProgram) {
  OpenWith(db_, {"one", "two"});
  db_.CloseAll();
  const std::string table = Bytes(file_);
  const std::string index = (dir_ / "ITEMS.CDX").string();
  ASSERT_TRUE(std::filesystem::exists(index));
  struct Case {
    const char* name;
    std::function<std::string()> prepare;  // in the child; a text says why it cannot run
    std::string told;
  };
  const Case cases[] = {
      {"a truncated header",
       [&] {
         std::filesystem::resize_file(file_, 20);
         return std::string();
       },
       file_ + " is damaged: shorter than a table header"},
      {"a table the user may not open",
       [&] {
         chmod(file_.c_str(), 0);
         return BecomeNobody();
       },
       file_ + ": access denied"},
      {"a table the user may read but not write",
       [&] {
         chmod(file_.c_str(), 0444);
         return BecomeNobody();
       },
       file_ + " is read-only"},
      {"an index the user may read but not write",
       [&] {
         chmod(file_.c_str(), 0666);
         chmod(index.c_str(), 0444);
         return BecomeNobody();
       },
       index + " is read-only"},
      {"a read-only file system",
       [&] { return MountReadOnly(dir_.c_str()); },
       file_ + " is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string got = OpenInChild(c.prepare);
    chmod(file_.c_str(), 0644);
    chmod(index.c_str(), 0644);
    if (got.rfind("skip: ", 0) == 0) {
      std::cout << "[ SKIPPED  ] " << c.name << ": " << got.substr(6) << "\n";
    } else {
      EXPECT_EQ(got, Told(c.told));
    }
    // Nothing was written to the file, whatever was refused.
    if (std::string(c.name) != "a truncated header") {
      EXPECT_EQ(Bytes(file_), table);
    }
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << table;
  }
}

TEST_F(OpenFailure, AFolderAPipeOrADeviceOfThatNameIsNotATableNorMissing) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string told;
  };
  const Case cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(file_); }, file_ + " is not a table: it is a folder"},
      {"a pipe", [&] { mkfifo(file_.c_str(), 0666); }, file_ + " is not a table: it is a pipe"},
      {"a device", [&] { std::filesystem::create_symlink("/dev/null", file_); },
       file_ + " is not a table: it is a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file_);
    c.make();
    EXPECT_EQ(OpenInChild([] { return std::string(); }), Told(c.told));
  }
  std::filesystem::remove_all(file_);
}

TEST_F(OpenFailure, TheQuestionStaysForATableAnotherProgramHolds) {
  ASSERT_TRUE(other_.Use(file_, "ITEMS", dbf::Share::kExclusive).ok());
  boxes().Answer(false);
  EXPECT_FALSE(tableaccess::NET_USE(db_, file_, "ITEMS", 3, true));
  ASSERT_EQ(boxes().Shown().size(), 1u);
  EXPECT_EQ(boxes().Shown()[0].kind, tk::BoxKind::YesNo);
  EXPECT_TRUE(db_.NETERR());
}

}  // namespace
}  // namespace tableaccess_test
