// The declared fields of both parameter records and the encodings of the
// plain controls of the branch tabs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/encodings.h"
#include "data/param_records.h"
#include "server/records.h"

namespace pp {
namespace {

using data::DeclCampo;

// Gathers the names into a set, so the comparisons below ignore declaration order; the order is
// pinned apart from this, by the indexed checks of each test.
std::set<std::string> hiddenOf(const std::vector<DeclCampo>& decls) {
  std::set<std::string> out;
  for (const DeclCampo& s : decls)
    if (s.hidden) out.insert(s.fieldName);
  return out;
}

// Counts the fields whose origin is exactly the prefix followed by their own name. The whole text
// is compared, so "ROZUDAROZ.PARAMPLANEJA.X" is not counted under "PARAMPLANEJA.", nor is an
// origin that names another column.
int originsWithPrefix(const std::vector<DeclCampo>& decls, const std::string& prefix) {
  int n = 0;
  for (const DeclCampo& s : decls)
    if (s.origin == prefix + s.fieldName) ++n;
  return n;
}

TEST(ParamRecords, BranchRecordDeclaresItsFieldsInOrder) {
  const auto& f = data::camposParamPlaneja();
  // The size is asserted first because the indexed reads below, up to f[70], would run past the
  // end of a shorter list.
  ASSERT_EQ(f.size(), 82u);
  EXPECT_STREQ(f.front().fieldName, "CDFILIAL");
  EXPECT_STREQ(f[18].fieldName, "CDPARPLANEJA");
  EXPECT_STREQ(f[38].fieldName, "VRINDCALCMP");
  EXPECT_STREQ(f[70].fieldName, "IDCONSPROD");
  EXPECT_STREQ(f.back().fieldName, "IDPERDADEGELO");
  EXPECT_EQ(hiddenOf(f),
            (std::set<std::string>{"CDPARPLANEJA", "IDCOMCUSPERC", "IDUTREQUPRAT", "IDCARDIAUTIL", "IDAPRERECE",
                                   "IDGANHOCOCC", "IDAPROVCOCC", "IDPERDALIMP", "IDAPROVLIMP", "IDTEMPPREP",
                                   "IDCALPADCMP", "CDTPCUSTCMP", "IDCARDIFRETI", "IDALTCOMCARD"}));
  // The two counts cannot overlap, so 17 + 13 = 30 of the 82 fields have an origin of one of these
  // forms. Adding a field with such an origin means raising the matching count.
  EXPECT_EQ(originsWithPrefix(f, "PARAMPLANEJA."), 17);
  EXPECT_EQ(originsWithPrefix(f, "ROZUDAROZ.PARAMPLANEJA."), 13);
}

TEST(ParamRecords, GeneralRecordDeclaresItsFieldsInOrder) {
  const auto& f = data::camposParamGeral();
  ASSERT_EQ(f.size(), 38u);
  EXPECT_STREQ(f.front().fieldName, "IDBLOQPRADUP");
  EXPECT_STREQ(f[21].fieldName, "IDUTCARDPADR");
  EXPECT_STREQ(f.back().fieldName, "IDPERMSELCENTRALPLA");
  EXPECT_EQ(hiddenOf(f), (std::set<std::string>{"IDRECREVICOP", "CDGRUPPROD", "IDJUSTALTCOMENS"}));
  EXPECT_EQ(originsWithPrefix(f, "PARAMGERAL."), 14);
  EXPECT_EQ(originsWithPrefix(f, "ROZUDAROZ.PARAMGERAL."), 1);
  // Comparing whole sets fails both when one of the six codes loses the mask and when another
  // field gains it.
  std::set<std::string> masked;
  for (const DeclCampo& s : f)
    if (std::string(s.editMask) == "999;0; ") masked.insert(s.fieldName);
  EXPECT_EQ(masked, (std::set<std::string>{"CDPROTEINA", "CDLIPIDIOS", "CDCARBOHIDRA", "CDALCOOL", "CDPROTANIMAL",
                                           "CDPROTVEGETA"}));
}

// The server's packets carry the records' fields; the persistent fields
// must match them column for column or the packets do not load.
void expectSameFields(const std::vector<DeclCampo>& screen, const std::vector<FieldDef>& server) {
  // A failed ASSERT returns from this helper only. It keeps the loop from indexing the shorter
  // list past its end, and the calling test still goes on to compare the other record.
  ASSERT_EQ(screen.size(), server.size());
  for (std::size_t i = 0; i < screen.size(); ++i) {
    const DeclCampo& a = screen[i];
    const FieldDef& b = server[i];
    EXPECT_EQ(a.fieldName, b.name) << i;
    EXPECT_EQ(a.type, b.type) << a.fieldName;
    // Sizes are compared for the two text types only; for other types a difference in size is not
    // reported.
    if (a.type == FieldType::Text || a.type == FieldType::FixedText) {
      EXPECT_EQ(a.size, b.size) << a.fieldName;
    }
    EXPECT_EQ(a.hidden, b.hidden) << a.fieldName;
    EXPECT_EQ(a.origin, b.origin) << a.fieldName;
  }
}

TEST(ParamRecords, FieldsMatchTheServerPackets) {
  expectSameFields(data::camposParamPlaneja(), server::paramPlanejaFields());
  expectSameFields(data::camposParamGeral(), server::paramGeralFields());
}

TEST(Encodings, ComensaisComboFollowsTheCode) {
  EXPECT_EQ(data::comCusPercItem("T"), 0);
  EXPECT_EQ(data::comCusPercItem("C"), 1);
  // An empty code reads as item 1, and -1, a combo with no selection, writes "C": both directions
  // fall back to the same code.
  EXPECT_EQ(data::comCusPercItem(""), 1);
  EXPECT_EQ(data::comCusPercCode(0), "T");
  EXPECT_EQ(data::comCusPercCode(1), "C");
  EXPECT_EQ(data::comCusPercCode(-1), "C");
}

TEST(Encodings, ConsProdPositions) {
  // Each letter counts only in its own position. "FCP" has F and C swapped, so only the P box is
  // read as checked, and "C" alone reads as the first box with the other two off.
  struct Case {
    const char* stored;
    data::ConsProd boxes;
  };
  const Case read[] = {
      {"CFP", {true, true, true}}, {"XFP", {false, true, true}},  {"XXX", {}}, {"", {}},
      {"C", {true, false, false}}, {"FCP", {false, false, true}},
  };
  for (const Case& c : read) EXPECT_EQ(data::leConsProd(c.stored), c.boxes) << c.stored;
  // Writing fills the position of an unchecked box with X, so the text does not always survive a
  // round trip: "C" is read as the first box and written back as "CXX", and "" comes back as
  // "XXX".
  const Case write[] = {
      {"XXX", {}},
      {"CXX", {true, false, false}},
      {"XFP", {false, true, true}},
      {"CFP", {true, true, true}},
  };
  for (const Case& c : write) EXPECT_EQ(data::escreveConsProd(c.boxes), c.stored);
}

TEST(Encodings, DaysShownFromTheirText) {
  struct Case {
    const char* text;
    int days;
  };
  // Surrounding blanks are ignored, and text that is no number gives 0 instead of an error, so a
  // result of 0 does not tell an empty field from a bad one.
  const Case cases[] = {{"", 0}, {"  ", 0}, {"0", 0}, {"15", 15}, {"999", 999}, {" 7 ", 7}, {"abc", 0}};
  for (const Case& c : cases) EXPECT_EQ(data::diasDoCampo(c.text), c.days) << c.text;
}

TEST(Encodings, ExibeCustoFromCheckBoxAndRadioButtons) {
  using data::ExibeCusto;
  EXPECT_EQ(data::leExibeCusto(""), (ExibeCusto{false, false, false}));
  EXPECT_EQ(data::leExibeCusto("R"), (ExibeCusto{true, true, false}));
  EXPECT_EQ(data::leExibeCusto("C"), (ExibeCusto{true, false, true}));
  // A code that is neither empty nor "R" reads like "C": box checked, second button on.
  EXPECT_EQ(data::leExibeCusto("Z"), (ExibeCusto{true, false, true}));
  // The second argument is the code held before. An unchecked box gives "" whatever the buttons
  // say, and a checked box with neither button on, as in the last line, keeps the earlier "R".
  EXPECT_EQ(data::escreveExibeCusto({false, true, false}, "R"), "");
  EXPECT_EQ(data::escreveExibeCusto({true, true, false}, ""), "R");
  EXPECT_EQ(data::escreveExibeCusto({true, false, true}, "R"), "C");
  EXPECT_EQ(data::escreveExibeCusto({true, false, false}, "R"), "R");
}

TEST(Encodings, ColourOfAField) {
  EXPECT_EQ(data::corDoCampo(4227072.0, false, 0), 4227072);
  // With the flag set the number is ignored and the third argument comes back as the colour.
  EXPECT_EQ(data::corDoCampo(0, true, 0x00F0F0F0), 0x00F0F0F0);
}

}  // namespace
}  // namespace pp
