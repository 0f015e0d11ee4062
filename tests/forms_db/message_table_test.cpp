/*
 * Checks how message tables are parsed: lookup by key, text that itself holds bars, and the line a
 * parse error reports.
 */
#include "forms/resource/message_table.h"

#include <gtest/gtest.h>

#include "forms/resource/embedded.h"
#include "forms/resource/resource_value.h"

namespace pp::resource {
namespace {

TEST(MessageTable, KeysIgnoreCaseAndTextKeepsBars) {
  const MessageTable t = MessageTable::parse(embeddedText("sample.msg"), "sample.msg");
  EXPECT_EQ(t.size(), 2u);
  // Ends the test on a null, before the next check dereferences the same entry.
  ASSERT_NE(t.find("excl"), nullptr);
  EXPECT_EQ(*t.find("EXCL"), "Confirma exclusão?");
  // Only the first bar splits key from text; a later one belongs to the message.
  EXPECT_EQ(*t.find("Canc"), "Cancelar | alterações?");
  EXPECT_EQ(t.find("Outro"), nullptr);
}

TEST(MessageTable, MalformedLinesNameTheLine) {
  const std::pair<const char*, int> cases[] = {{"A|x\r\nsem barra\n", 2}, {"A|x\n# c\na|y\n", 3}, {"|x\n", 1}};
  for (const auto& [text, line] : cases) {
    try {
      MessageTable::parse(text, "msgX.msg");
      ADD_FAILURE() << text;
    } catch (const ResourceError& e) {
      EXPECT_EQ(e.line(), line) << e.what();
    }
  }
}

}  // namespace
}  // namespace pp::resource
