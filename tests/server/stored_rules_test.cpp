// The rules the screen checks hold over what is stored, whatever clients
// send: two operators who each pass their own check cannot together store
// what the screen forbids, and a value the screen never allows is refused
// when sent directly. Each refusal is the screen's own text, and nothing of
// the refused save is written.
#include <thread>

#include "server_fixture.h"

namespace pp::server::test {
namespace {

// The read with some of its number fields declared as text, as a client
// that sends numbers as text would.
PacketPtr declaredAsText(const PacketPtr& read, std::initializer_list<const char*> names) {
  // Works on a copy, so the packet the caller read keeps its number types.
  auto p = std::make_shared<DataPacket>(*read);
  for (const char* n : names) {
    FieldDef& f = p->fields.at(static_cast<std::size_t>(p->fieldIndex(n)));
    f.type = FieldType::Text;
    f.size = 20;
    // The values change along with the declaration, so both the original and the current row of a
    // delta built from this packet hold text.
    for (Row& row : p->rows)
      row.at(static_cast<std::size_t>(p->fieldIndex(n))) =
          Variant(row[static_cast<std::size_t>(p->fieldIndex(n))].toString());
  }
  return p;
}

// The case tables below hold lambdas that receive the fixture by reference. They could not call
// the protected helpers of ServerTest that way, so the using lines make these public.
class StoredRulesTest : public ServerTest {
 public:
  using ServerTest::first;
  using ServerTest::read;
  // Goes straight to a pooled connection, past the service and its rules, to arrange data a case
  // needs.
  void exec(const std::string& sql) { server_->pool().acquire()->execute(sql); }
  db::ResultSet query(const std::string& sql) { return server_->pool().acquire()->query(sql); }
  // The answer is empty when the save was stored and holds the refusal otherwise. A call that
  // fails as a whole is reported by pla.
  std::string save(const char* method, VariantArray args) { return pla(method, std::move(args)).toString(); }
};

// Both operators read, the first saves, then the second saves what it did
// to the data as it read it.
TEST_P(StoredRulesTest, TwoOperatorsCannotTogetherBreakARule) {
  // Both saves of a case build their delta from the same read, so the second one knows nothing of
  // what the first stored.
  const struct {
    const char* what;
    // SQL that makes room for the case; null when the demo data will do as it is.
    const char* setup;
    const char* save;
    std::function<Variant(StoredRulesTest&)> read;  // what both read, as the save's argument list
    std::function<VariantArray(const Variant&)> first, second;
    const char* refusal;
    const char* probe;  // a query whose answer the second save must not change
  } cases[] = {
      {"carbohydrate and protein become the same nutrient", nullptr, "SetParamGeral",
       [](StoredRulesTest& t) { return Variant(t.read("GetParamGeral")); },
       [](const Variant& r) {
         const PacketPtr p = r.asPacket();
         return VariantArray{delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDCARBOHIDRA", "005"}}))})};
       },
       [](const Variant& r) {
         const PacketPtr p = r.asPacket();
         // This row still carries the carbohydrate code as it was read, so the clash with "005"
         // appears only against the stored record.
         return VariantArray{delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDPROTEINA", "005"}}))})};
       },
       "Códigos não podem ser iguais.", "SELECT CDCARBOHIDRA || '/' || CDPROTEINA FROM PARAMGERAL"},
      {"two new harvest ranges overlap", "DELETE FROM SINASAFRA WHERE VRLIMINFSAFR = 31", "SetSinaSafra",
       [](StoredRulesTest& t) { return Variant(t.read("GetSinaSafra")); },
       [](const Variant& r) {
         return VariantArray{delta(r.asPacket(), {inserted({31.0, 60.0, "Início", 1.0})})};
       },
       [](const Variant& r) {
         // The start, 50, lies within the 31 to 60 the first operator stored.
         return VariantArray{delta(r.asPacket(), {inserted({50.0, 70.0, "Fim", 2.0})})};
       },
       "Início da faixa dentro de outro intervalo.", "SELECT COUNT(*) FROM SINASAFRA"},
      {"a new range holds another", "DELETE FROM SINASAFRA WHERE VRLIMINFSAFR = 31", "SetSinaSafra",
       [](StoredRulesTest& t) { return Variant(t.read("GetSinaSafra")); },
       [](const Variant& r) {
         return VariantArray{delta(r.asPacket(), {inserted({40.0, 45.0, "Curta", 1.0})})};
       },
       [](const Variant& r) {
         // Neither 35 nor 50 lies within the stored 40 to 45, so looking at the two ends alone
         // would miss the clash. The rule must also notice a range that encloses another, and it
         // has its own message.
         return VariantArray{delta(r.asPacket(), {inserted({35.0, 50.0, "Longa", 2.0})})};
       },
       "Intervalo informado sobrepõe outros intervalos.", "SELECT COUNT(*) FROM SINASAFRA"},
      {"a single-group authorisation gets two groups", "DELETE FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'SBTP'",
       "SetAutGrupOp",
       [](StoredRulesTest& t) {
         return Variant(t.read("getGrupoOper", {VariantArray{"SBTP"}, "000"}, 0));
       },
       [](const Variant& r) {
         return VariantArray{delta(r.asPacket(), {inserted({"01", "SBTP", "000", Variant()})})};
       },
       [](const Variant& r) {
         // Another group, "03" instead of "01", so this is no repeat of the same row; it is the
         // limit of one group for this authorisation that refuses it.
         return VariantArray{delta(r.asPacket(), {inserted({"03", "SBTP", "000", Variant()})})};
       },
       "A autorização SBTP já tem um grupo de operadores cadastrado",
       "SELECT COUNT(*) FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'SBTP'"},
      {"two day messages of the same days", nullptr, "SetMensAprovCard",
       [](StoredRulesTest& t) { return Variant(t.read("GetMensAprovCard")); },
       [](const Variant& r) {
         return VariantArray{delta(r.asPacket(), {inserted({10.0, "Dez dias."})})};
       },
       [](const Variant& r) {
         // The probe reads the message text rather than a count, so overwriting the first message
         // would be noticed too.
         return VariantArray{delta(r.asPacket(), {inserted({10.0, "Outros dez dias."})})};
       },
       "Quantidade de dias já cadastrada.", "SELECT DSMENSAPROVCARD FROM MENSAPROVCARD WHERE QTDIAMENS = 10"},
      {"a product listed twice", nullptr, "SetNDPCAL",
       [](StoredRulesTest& t) {
         // Picks a product not listed yet, so that the first insertion is not a duplicate itself.
         // With no such product, rows.at(0) throws.
         const db::ResultSet p = t.query(
             "SELECT CDARVPROD, CDPRODUTO, NMPRODUTO FROM PRODUTO WHERE CDPRODUTO NOT IN (SELECT CDPRODUTO FROM "
             "NDPCAL) "
             "ORDER BY CDPRODUTO");
         const PacketPtr list = t.read("GetNDPCAL");
         // Keeps the fields of the read but replaces its rows with one new row, which both saves
         // then insert.
         auto d = std::make_shared<DataPacket>(*list);
         d->rows = {{p.rows.at(0)[0], p.rows[0][1], p.rows[0][2], Variant(1.5)}};
         return Variant(d);
       },
       [](const Variant& r) { return VariantArray{delta(r.asPacket(), {inserted(r.asPacket()->rows[0])})}; },
       [](const Variant& r) {
         // The same product with the factor 2.0 instead of 1.5. The probe sums the factors, so a
         // second row would add 2 and an overwritten one 0.5.
         return VariantArray{
             delta(r.asPacket(), {inserted(with(*r.asPacket(), r.asPacket()->rows[0], {{"VRFATCALNDPC", 2.0}}))})};
       },
       "Produto já cadastrado", "SELECT SUM(VRFATCALNDPC) FROM NDPCAL"},
  };
  // The cases share one database and depend on their order: the range 31 to 60 stored by the
  // second is what the setup of the third deletes, or 40 to 45 would already overlap it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.setup) exec(c.setup);
    // Read once, before either save; reading again between them would show the second operator the
    // first one's change.
    const Variant seen = c.read(*this);
    // Without a stored first save the second has nothing to clash with, so the test ends here if
    // it fails.
    ASSERT_EQ(save(c.save, c.first(seen)), "");
    // Taken after the first save, so the comparison below concerns the second one alone.
    const std::string stored = first(c.probe);
    EXPECT_NE(save(c.save, c.second(seen)).find(c.refusal), std::string::npos);
    EXPECT_EQ(first(c.probe), stored);
  }
}

// What the screen never lets through, sent directly: a number outside its
// field's range or not whole, or text that is no number.
TEST_P(StoredRulesTest, RefusesValuesTheScreenNeverAllows) {
  // The answer is an array of packets: element 0 is the branch record, and element 3 holds the
  // cost limits.
  const auto record = [](StoredRulesTest& t, int part) { return t.read("GetParamPlaneja", {"0004", "PT"}, part); };
  // Changes the first row only; the packet must have at least one.
  const auto change = [](const PacketPtr& p, std::vector<std::pair<const char*, Variant>> values) {
    return delta(p, {modified(p->rows[0], with(*p, p->rows[0], std::move(values)))});
  };
  const struct {
    const char* what;
    const char* save;
    std::function<VariantArray(StoredRulesTest&)> args;
    const char* refusal;
  } cases[] = {
      {"a harvest limit of 200%", "SetSinaSafra",
       [&](StoredRulesTest& t) {
         return VariantArray{change(t.read("GetSinaSafra"), {{"VRLIMSUPSAFR", 200.0}})};
       },
       "Fim da faixa deve estar entre 0 e 100%."},
      {"an inverted range with its limits as text", "SetSinaSafra",
       [&](StoredRulesTest& t) {
         // 90 and 80 are each within 0 to 100, so only their order is at fault.
         const PacketPtr p = declaredAsText(t.read("GetSinaSafra"), {"VRLIMINFSAFR", "VRLIMSUPSAFR"});
         return VariantArray{
             delta(p, {modified(p->rows[2], with(*p, p->rows[2], {{"VRLIMINFSAFR", "90"}, {"VRLIMSUPSAFR", "80"}}))})};
       },
       "Fim da faixa deve ser maior ou igual ao início da faixa."},
      {"a limit written in hex", "SetSinaSafra",
       [&](StoredRulesTest& t) {
         // A parser that accepts hexadecimal would read "0x10" as 16, a limit within the range, so
         // the refusal has to come from the conversion.
         return VariantArray{
             change(declaredAsText(t.read("GetSinaSafra"), {"VRLIMSUPSAFR"}), {{"VRLIMSUPSAFR", "0x10"}})};
       },
       "O valor informado para o campo VRLIMSUPSAFR não é válido."},
      {"half a day", "SetMensAprovCard",
       [&](StoredRulesTest& t) {
         // 2.5 lies between 0 and 99; it is refused for not being whole, with the same message as
         // a value out of range.
         return VariantArray{delta(t.read("GetMensAprovCard"), {inserted({2.5, "Meio dia."})})};
       },
       "Quantidade de dias deve estar entre 0 e 99."},
      {"a factor of zero", "SetNDPCAL",
       [&](StoredRulesTest& t) {
         // Zero is the boundary itself: the factor must be greater, not merely non-negative.
         return VariantArray{change(t.read("GetNDPCAL"), {{"VRFATCALNDPC", 0.0}})};
       },
       "Fator de cálculo deve ser maior que zero."},
      {"VET shares adding up to 105%", "SetAvaliacaoVet",
       [&](StoredRulesTest& t) {
         // One share changes while the others stay as read. 60 is acceptable alone, so the refusal
         // comes from the sum.
         return VariantArray{
             change(declaredAsText(t.read("GetAvaliacaoVet"), {"VRPERCENTCHO"}), {{"VRPERCENTCHO", "60"}})};
       },
       "Soma dos percentuais deve ser igual a 100%."},
      {"a cost limit of 150%", "SetCustMaxMinCard",
       [&](StoredRulesTest& t) {
         return VariantArray{change(record(t, 3), {{"VRPEMAXDIFPLAPA", 150.0}})};
       },
       "150 não é um valor válido para o campo 'Máximo'. O intervalo permitido é de 0 a 100."},
      {"a cost limit below zero in the branch record", "SetParamPlaneja",
       [&](StoredRulesTest& t) {
         // The lower end of the same 0 to 100 interval, reached through another save and another
         // record than the case above.
         return VariantArray{change(record(t, 0), {{"VRPEMINDIFPLAPA", -1.0}})};
       },
       "-1 não é um valor válido para o campo 'Mínimo'. O intervalo permitido é de 0 a 100."},
      {"a negative sample", "SetUnidMedFili",
       [&](StoredRulesTest& t) {
         return VariantArray{"0004", change(t.read("GetUnidMedFili", {"0004"}), {{"QTAMOSTRAUN", -5.0}})};
       },
       "Amostra deve ser maior ou igual a zero."},
      {"an increase of -1e9", "setProdNAlt",
       [&](StoredRulesTest& t) {
         // The increase is the second element of the read, and it goes back in the same position.
         const PacketPtr increase = t.read("getProdNAlt", {"0004"}, 1);
         // The single argument is itself an array of two parts; the null in front stands for a
         // part without changes.
         return VariantArray{Variant(VariantArray{Variant(), change(increase, {{"VRPERCENTACRES", -1e9}})})};
       },
       "-1000000000 não é um valor válido para o campo 'Porcentagem de Acréscimo'. O intervalo permitido é de -1000000 "
       "a 1000000."},
      {"a negative leftover target", "SetMetaRISL",
       [&](StoredRulesTest& t) {
         // Four packets go in one array. Only the first carries a change, and the others are null.
         return VariantArray{VariantArray{change(t.read("GetMetaRISL", {"0004"}, 0), {{"VRPEMETAREIN", -5.0}}),
                                          Variant(), Variant(), Variant()},
                             ""};
       },
       "Metas para resto ingesta deve ser maior ou igual a zero."},
      {"blocked days below zero", "SetParamGeral",
       [&](StoredRulesTest& t) {
         return VariantArray{
             change(declaredAsText(t.read("GetParamGeral"), {"QTDIABLOQCAR"}), {{"QTDIABLOQCAR", "-2"}})};
       },
       "Número de dias bloqueados deve ser maior que 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row count and the highest upper limit joined into one text, to be compared after the
    // save: 3 and 99.5 would give "399.5".
    const std::string before =
        first("SELECT COUNT(*) FROM SINASAFRA") + first("SELECT MAX(VRLIMSUPSAFR) FROM SINASAFRA");
    const Variant answer = pla(c.save, c.args(*this));
    // Some saves answer an array; the text is then its first element. That is why this calls pla
    // and not save, which would turn the whole answer into text.
    const std::string text = answer.isArray() ? answer.asArray()[0].toString() : answer.toString();
    // The whole text must match here, values and interval included, not just a part of it.
    EXPECT_EQ(text, c.refusal);
    EXPECT_EQ(first("SELECT COUNT(*) FROM SINASAFRA") + first("SELECT MAX(VRLIMSUPSAFR) FROM SINASAFRA"), before);
  }
}

// A number sent as text is converted, then checked like any other.
TEST_P(StoredRulesTest, ANumberSentAsTextIsStoredAsTheNumber) {
  const PacketPtr days = declaredAsText(read("GetMensAprovCard"), {"QTDIAMENS"});
  EXPECT_EQ(save("SetMensAprovCard", {delta(days, {inserted({"12", "Doze dias."})})}), "");
  EXPECT_EQ(first("SELECT DSMENSAPROVCARD FROM MENSAPROVCARD WHERE QTDIAMENS = 12"), "Doze dias.");
  // "-1" converts to a number without trouble and is then stopped by the range, so sending text is
  // no way round the check.
  EXPECT_EQ(save("SetMensAprovCard", {delta(days, {inserted({"-1", "Outro bloqueio."})})}),
            "Quantidade de dias deve estar entre 0 e 99.");
  const PacketPtr ranges = declaredAsText(read("GetSinaSafra"), {"VRLIMSUPSAFR"});
  // The decimal comma is accepted: "25,5" is stored as 25.5. The query below looks for the range
  // starting at 0, which must therefore be the first row read.
  const Row narrower = with(*ranges, ranges->rows[0], {{"VRLIMSUPSAFR", "25,5"}});
  EXPECT_EQ(save("SetSinaSafra", {delta(ranges, {modified(ranges->rows[0], narrower)})}), "");
  EXPECT_EQ(first("SELECT VRLIMSUPSAFR FROM SINASAFRA WHERE VRLIMINFSAFR = 0"), "25.5");
}

// A month's target stays on the first day of its month when a change moves it.
TEST_P(StoredRulesTest, AChangedMonthStaysOnItsFirstDay) {
  const PacketPtr months = read("GetMetaRISL", {"0004"}, 0);
  ASSERT_FALSE(months->rows.empty());
  // Column 1 is DTREFMETRISL, the field changed below.
  const DateTime was = months->rows[0][1].asDateTime();
  // The 17th is sent and the 1st must be stored: a target of March 2024 would be found at
  // 2074-03-01 00:00:00. The query pads months below 10 with a zero to match that form.
  const Row moved =
      with(*months, months->rows[0], {{"DTREFMETRISL", DateTime::fromDate(was.year() + 50, was.month(), 17)}});
  ASSERT_EQ(
      save("SetMetaRISL",
           {VariantArray{delta(months, {modified(months->rows[0], moved)}), Variant(), Variant(), Variant()}, ""}),
      "");
  EXPECT_EQ(first("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0004' AND DTREFMETRISL = '" +
                  std::to_string(was.year() + 50) + (was.month() < 10 ? "-0" : "-") + std::to_string(was.month()) +
                  "-01 00:00:00'"),
            "1");
}

// While another save of the table is under way, a save whose rule reads the
// other rows waits for it and then sees what it stored.
TEST_P(StoredRulesTest, ASaveWaitsForAnotherSaveOfTheRowsItsRuleReads) {
  if (GetParam() != pp::test::kPostgres) GTEST_SKIP() << "SQLite writers wait for each other already";
  // Leaves the authorisation without a group, so the insertion below is its first and is allowed.
  exec("DELETE FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'SBTP'");
  const PacketPtr kind = read("getGrupoOper", {VariantArray{"SBTP"}, "000"}, 0);
  auto other = db::Connection::open(target_);
  db::Connection::Transaction tx(*other);
  // Not committed yet: a save that did not wait would find no group and store a second one.
  other->execute("INSERT INTO AUTGRUPOP (IDAUTGRUPOP, NRAUTGRUPOP, CDGRUPOPER) VALUES ('SBTP', '000', '01')");
  std::string answer;
  // The save blocks until the transaction ends, so it needs its own thread; called from this one
  // it would never return.
  std::thread second([&] {
    answer = save("SetAutGrupOp", {delta(kind, {inserted({"03", "SBTP", "000", Variant()})})});
  });
  // Gives the save time to reach the table. If it comes later it finds the committed row, and the
  // checks below still hold.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Must come before the join, which otherwise waits for a save that is itself waiting for this
  // transaction.
  tx.commit();
  second.join();
  EXPECT_NE(answer.find("A autorização SBTP já tem um grupo"), std::string::npos) << answer;
  // The one row left is the one the other connection inserted.
  EXPECT_EQ(first("SELECT COUNT(*) FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'SBTP'"), "1");
}

// The parameter also serves as the suffix of the test name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, StoredRulesTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
