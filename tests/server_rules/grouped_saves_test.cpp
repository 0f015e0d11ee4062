// Saves of several data sets of one tab in one call: all stored or none.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

// Tests the calls that save several deltas at once, on each database. A test reads the data sets,
// builds deltas against the rows it read and sends them back in the order of reading, with a null
// Variant in the place of a data set it leaves alone. The rows read also serve as the old values
// the server compares, so the moment of reading matters.
class GroupedSavesTest : public RulesTest {
 protected:
  // Four packets: months, the two lists by CDGRTIPOPR, and the weights.
  VariantArray metas(const std::string& branch) { return pla("GetMetaRISL", {branch}).asArray(); }
  static std::size_t rowOf(const DataPacket& p, const std::string& field, const std::string& value) {
    for (std::size_t i = 0; i < p.rows.size(); ++i)
      if (text(p, i, field) == value) return i;
    // Records a failure without stopping the test; the 0 only gives the caller an index to go on
    // with.
    ADD_FAILURE() << "no row with " << field << " = " << value;
    return 0;
  }
  std::string saveMetas(const VariantArray& deltas, const std::string& nulls = "") {
    // Two arguments: the deltas travel as one nested array, and `nulls` names columns the edited
    // row leaves null, each after an underscore, as in "_VRPESOPORCSOLI_VRMETAPESOSOLI".
    VariantArray args{deltas, nulls};
    return plaRef("SetMetaRISL", args).asText();
  }
  std::string count(const char* table, const std::string& branch) {
    return scalar(std::string("SELECT COUNT(*) FROM ") + table + " WHERE CDFILIAL = :B", {{"B", branch}});
  }
};

TEST_P(GroupedSavesTest, LeftoverTargetsStoreTheFourDataSetsTogether) {
  const VariantArray m = metas("0005");
  const PacketPtr months = m[0].asPacket(), ri = m[1].asPacket(), sl = m[2].asPacket(), weights = m[3].asPacket();
  // Dated the 17th, while the checks below look for the month under 1 May.
  const PacketPtr newMonth = inserted(
      months->fields, {{Variant("0005"), Variant(DateTime::fromDate(2026, 5, 17)), Variant(6.5), Variant(2.0)}});
  const VariantArray deltas{newMonth, modified(ri, {{"IDCUSTOREINSOLI", "R"}}, rowOf(*ri, "CDGRTIPOPR", "01")),
                            modified(sl, {{"IDCUSTOREINSOLI", "S"}}, rowOf(*sl, "CDGRTIPOPR", "03")),
                            modified(weights, {{"VRMETAPESOSOLI", Variant()}})};
  EXPECT_EQ(saveMetas(deltas, "_VRMETAPESOSOLI"), "");

  EXPECT_TRUE(pla("VdMetaRISL", {"0005", DateTime::fromDate(2026, 5, 1)}).asBool());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0005' AND DTREFMETRISL = :D",
                   {{"D", DateTime::fromDate(2026, 5, 1)}}),
            "1")
      << "a month is kept on its first day";
  const VariantArray after = metas("0005");
  EXPECT_EQ(text(*after[1].asPacket(), rowOf(*after[1].asPacket(), "CDGRTIPOPR", "01"), "IDCUSTOREINSOLI"), "R");
  // Group 02 is in none of the deltas sent.
  EXPECT_EQ(text(*after[1].asPacket(), rowOf(*after[1].asPacket(), "CDGRTIPOPR", "02"), "IDCUSTOREINSOLI"), "R");
  EXPECT_EQ(text(*after[2].asPacket(), rowOf(*after[2].asPacket(), "CDGRTIPOPR", "03"), "IDCUSTOREINSOLI"), "S");
  // Column 4 is VRMETAPESOSOLI, the one set to null above; VRMETAPESOREIN next to it must keep its
  // value.
  EXPECT_TRUE(after[3].asPacket()->rows.at(0).at(4).isNull());
  EXPECT_EQ(text(*after[3].asPacket(), 0, "VRMETAPESOREIN"), "50");
}

TEST_P(GroupedSavesTest, AFailingFourthDeltaWritesNothing) {
  const VariantArray m = metas("0005");
  const PacketPtr weights = m[3].asPacket();
  // Someone else changed the column this save changes.
  exec("UPDATE PESOMETARISL SET VRPESOPORCSOLI = 0.77 WHERE CDFILIAL = '0005'");
  // The first two deltas could be stored and the third is null. The fourth still carries the
  // weight read before the update above, so it no longer matches the stored 0.77 and the whole
  // call has to fail.
  const VariantArray deltas{
      inserted(m[0].asPacket()->fields,
               {{Variant("0005"), Variant(DateTime::fromDate(2026, 6, 1)), Variant(1.0), Variant(1.0)}}),
      modified(m[1].asPacket(), {{"IDCUSTOREINSOLI", "R"}}, rowOf(*m[1].asPacket(), "CDGRTIPOPR", "03")), Variant(),
      modified(weights, {{"VRPESOPORCSOLI", 0.9}})};
  // Taken after the outside change, so a difference found later can come only from the save.
  const Snapshot before = snapshot();
  EXPECT_NE(saveMetas(deltas), "");
  // Still the one row from before; a stored June row would make it 2.
  EXPECT_EQ(count("METARISL", "0005"), "1");
  EXPECT_EQ(count("GRTIPOPRMETA", "0005"), "1");
  EXPECT_EQ(scalar("SELECT VRPESOPORCSOLI FROM PESOMETARISL WHERE CDFILIAL = '0005'"), "0.77");
  EXPECT_EQ(changedCells(before, snapshot()), std::set<std::string>());
}

TEST_P(GroupedSavesTest, WeightsOfABranchWithoutThemAreInsertedForIt) {
  const VariantArray m = metas("0002");
  // Without this the insert below could meet an existing row and test something else.
  ASSERT_EQ(count("PESOMETARISL", "0002"), "0");
  // The row's branch code is null, yet it is looked up under 0002 afterwards: the save has to fill
  // the code in.
  const PacketPtr w =
      inserted(m[3].asPacket()->fields, {{Variant(), Variant(1.0), Variant(2.0), Variant(3.0), Variant(4.0)}});
  const VariantArray deltas{
      Variant(), modified(m[1].asPacket(), {{"IDCUSTOREINSOLI", "R"}}, rowOf(*m[1].asPacket(), "CDGRTIPOPR", "02")),
      Variant(), w};
  EXPECT_EQ(saveMetas(deltas), "");
  EXPECT_EQ(scalar("SELECT VRMETAPESOSOLI FROM PESOMETARISL WHERE CDFILIAL = '0002'"), "4");
}

// A branch without weights or increase percentage reads one row of its own
// (branch code, nothing else), and an edit of that row is stored for it.
TEST_P(GroupedSavesTest, TheOneRowReadForABranchWithoutItIsStoredWhenEdited) {
  const PacketPtr weights = metas("0002")[3].asPacket();
  ASSERT_EQ(weights->rows.size(), 1u);
  EXPECT_EQ(text(*weights, 0, "CDFILIAL"), "0002");
  EXPECT_TRUE(weights->rows[0][1].isNull());
  // This is a modification of a row the table does not hold, so a plain update would find nothing
  // to change; the save has to create the row.
  const VariantArray deltas{Variant(), Variant(), Variant(),
                            modified(weights, {{"VRPESOPORCREIN", 0.4}, {"VRMETAPESOREIN", 90.0}})};
  EXPECT_EQ(saveMetas(deltas, "_VRPESOPORCSOLI_VRMETAPESOSOLI"), "");
  const PacketPtr weightsAfter = metas("0002")[3].asPacket();
  ASSERT_EQ(weightsAfter->rows.size(), 1u);
  EXPECT_EQ(text(*weightsAfter, 0, "VRMETAPESOREIN"), "90");
  EXPECT_TRUE(weightsAfter->rows[0][3].isNull());

  // The same rule for the second data set of getProdNAlt, the increase percentage, which is kept
  // in PARAMFILIAL.
  const PacketPtr increase = pla("getProdNAlt", {"0003"}).asArray()[1].asPacket();
  ASSERT_EQ(increase->rows.size(), 1u);
  EXPECT_EQ(text(*increase, 0, "CDFILIAL"), "0003");
  EXPECT_TRUE(increase->rows[0][1].isNull());
  VariantArray args{Variant(VariantArray{Variant(), modified(increase, {{"VRPERCENTACRES", 3.5}})})};
  EXPECT_EQ(plaRef("setProdNAlt", args).asText(), "");
  EXPECT_EQ(text(*pla("getProdNAlt", {"0003"}).asArray()[1].asPacket(), 0, "VRPERCENTACRES"), "3.5");

  EXPECT_TRUE(pla("getProdNAlt", {"0099"}).asArray()[1].asPacket()->rows.empty()) << "an unknown branch has no row";
}

TEST_P(GroupedSavesTest, PlannedConsumptionInputsAreStoredTogether) {
  const VariantArray p = pla("getProdNAlt", {"0001"}).asArray();
  const PacketPtr products = p[0].asPacket(), increase = p[1].asPacket();
  VariantArray both{modified(products, {{"IDPRODNAREQPREV", "S"}}, rowOf(*products, "CDARVPROD", "0101002")),
                    modified(increase, {{"VRPERCENTACRES", 7.25}})};
  // The explicit Variant keeps the two deltas together as a single argument.
  VariantArray args{Variant(both)};
  EXPECT_EQ(plaRef("setProdNAlt", args).asText(), "");
  // The delta found its row by CDARVPROD 0101002; the table is keyed by the product code,
  // 0000000012 for the same product.
  EXPECT_EQ(scalar("SELECT IDPRODNAREQPREV FROM PRODNALT WHERE CDFILIAL = '0001' AND CDPRODUTO = '0000000012'"), "S");
  EXPECT_EQ(scalar("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0001'"), "7.25");

  // A refused second delta keeps the first from being stored.
  VariantArray failing{modified(products, {{"IDPRODNAREQPREV", "N"}}, rowOf(*products, "CDARVPROD", "0101001")),
                       inserted(increase->fields, {{Variant("0099"), Variant(1.0)}})};
  VariantArray args2{Variant(failing)};
  EXPECT_NE(plaRef("setProdNAlt", args2).asText(), "");
  // The refused call would have set this to N; the S shows that its first delta was not kept
  // either.
  EXPECT_EQ(scalar("SELECT IDPRODNAREQPREV FROM PRODNALT WHERE CDFILIAL = '0001' AND CDPRODUTO = '0000000011'"), "S");

  // `increase` still holds the percentage read before 7.25 was stored, so even alone this delta is
  // out of date.
  VariantArray onlyIncrease{Variant(VariantArray{Variant(), modified(increase, {{"VRPERCENTACRES", 1.0}})})};
  EXPECT_NE(plaRef("setProdNAlt", onlyIncrease).asText(), "") << "read before the first change: a conflict";
}

TEST_P(GroupedSavesTest, EitherPlannedConsumptionDeltaMayBeNull) {
  const VariantArray p = pla("getProdNAlt", {"0001"}).asArray();
  const PacketPtr products = p[0].asPacket(), increase = p[1].asPacket();
  // Each case lists the exact cells it may change. The deltas come from one read before the loop,
  // which works because the two that change something touch different tables.
  const struct {
    Variant products, increase;
    std::set<std::string> changes;
  } cases[] = {
      {modified(products, {{"IDPRODNAREQPREV", "S"}}, rowOf(*products, "CDARVPROD", "0101002")),
       Variant(),
       {"PRODNALT(0001,0000000012).IDPRODNAREQPREV"}},
      {Variant(), modified(increase, {{"VRPERCENTACRES", 7.25}}), {"PARAMFILIAL(0001).VRPERCENTACRES"}},
      {Variant(), Variant(), {}},
  };
  for (const auto& c : cases) {
    // Taken anew for each case, so that the changes of earlier cases do not count.
    const Snapshot before = snapshot();
    VariantArray args{Variant(VariantArray{c.products, c.increase})};
    EXPECT_EQ(plaRef("setProdNAlt", args).asText(), "");
    EXPECT_EQ(changedCells(before, snapshot()), c.changes);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupedSavesTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
