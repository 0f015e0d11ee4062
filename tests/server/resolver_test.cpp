/*
 * Reads packets through the server's Get methods, changes copies of their rows and sends the
 * differences back through the matching Set methods, then reads again to see what was stored. A
 * delta carries the old row beside the new one, and the old one is what the server holds against
 * the table to notice a change made in between. A successful save answers an empty text, a refused
 * one the reason. The tests therefore depend on when a packet was read: one taken before another
 * save stands for a client with outdated data. The suite runs on SQLite and on PostgreSQL.
 */
#include "server/delta_resolver.h"
#include "server_fixture.h"

namespace pp::server::test {
namespace {

class ResolverTest : public ServerTest {
 protected:
  // Asks the server again at every call, so a packet kept from an earlier call still shows the
  // rows as they were then.
  PacketPtr ranges() { return pla("GetSinaSafra").asPacket(); }
  // Passes the delta as the sole argument and returns the answer as text, empty on success.
  // Methods that take a branch ahead of the delta, or answer an array, are called through pla
  // instead.
  std::string save(const char* method, Variant d) { return pla(method, {std::move(d)}).toString(); }
};

TEST_P(ResolverTest, InsertsUpdatesAndDeletesInOneSave) {
  const PacketPtr before = ranges();
  // Rows are copied before they are changed, because modified() needs the row as read next to the
  // new one.
  Row safra = before->rows[2];
  Row renamed = safra;
  renamed[2] = Variant("Plena Safra");
  // The new range takes the place of the one deleted after it.
  const std::string err =
      save("SetSinaSafra",
           delta(before, {inserted({5.0, 20.0, "Extra", 255.0}), modified(safra, renamed), deleted(before->rows[0])}));
  // The range 5 to 20 lies inside 0 to 30, the row that the same delta deletes last. The save can
  // only pass if the overlap rule takes that later delete into account.
  EXPECT_EQ(err, "");
  const PacketPtr after = ranges();
  ASSERT_EQ(after->rows.size(), 3u);
  // One row in and one out leaves three. The new start 5 comes first in place of 0, and the
  // untouched range keeps the middle.
  EXPECT_EQ(after->rows[0][0], Variant(5.0));
  EXPECT_EQ(after->rows[1][2], Variant("Início e Fim Safra"));
  EXPECT_EQ(after->rows[2][2], Variant("Plena Safra"));
}

TEST_P(ResolverTest, RefusesARowSomeoneElseChangedOrDeleted) {
  const PacketPtr mine = pla("GetMensAprovCard").asPacket();
  // Both packets are read before either is saved, so they hold the same old values like two
  // clients with the same screen open.
  const PacketPtr theirs = pla("GetMensAprovCard").asPacket();
  Row row = theirs->rows[0];
  Row changed = row;
  changed[1] = Variant("Texto de outra estação.");
  // This save has to succeed, since it is what makes the row in `mine` out of date.
  ASSERT_EQ(save("SetMensAprovCard", delta(theirs, {modified(row, changed)})), "");

  Row mineChanged = mine->rows[0];
  mineChanged[1] = Variant("Meu texto.");
  EXPECT_NE(save("SetMensAprovCard", delta(mine, {modified(mine->rows[0], mineChanged)})).find("alterado ou excluído"),
            std::string::npos);
  // A delete is held against the row as read too, so it cannot remove a text this client has not
  // seen.
  EXPECT_NE(save("SetMensAprovCard", delta(mine, {deleted(mine->rows[0])})).find("outro usuário"), std::string::npos);
  EXPECT_EQ(pla("GetMensAprovCard").asPacket()->rows[0][1], Variant("Texto de outra estação."));
}

TEST_P(ResolverTest, WritesNothingWhenTheLastRowFails) {
  const PacketPtr before = ranges();
  Row first = before->rows[0];
  Row renamed = first;
  renamed[1] = Variant(10.0);  // 0 to 30 becomes 0 to 10, leaving room for new ranges
  renamed[2] = Variant("Renomeada");
  // Each last change breaks a different rule: a name of 36 characters where 20 fit, a start inside
  // another range, a null start, and a name with a NUL byte. That name is built with its length,
  // 7, because a plain literal would end at the NUL.
  const struct {
    Change last;
    const char* reason;
  } cases[] = {
      {inserted({16.0, 18.0, "Um nome comprido demais para a faixa", 1.0}), "no máximo 20 caracteres"},
      {inserted({31.0, 35.0, "Duplicada", 1.0}), "Início da faixa dentro de outro intervalo."},
      {inserted({Variant(), 35.0, "Sem início", 1.0}), "Início da faixa deve ser informado."},
      {inserted({21.0, 25.0, std::string("Com\0NUL", 7), 1.0}), "NMSINASAFRA não é válido"},
  };
  for (const auto& c : cases) {
    // The first two changes are acceptable: 0 to 30 shrinks to 0 to 10, and 11 to 15 fits behind
    // it. If rows were kept one by one, both would remain after the last one fails.
    const std::string err =
        save("SetSinaSafra", delta(before, {modified(first, renamed), inserted({11.0, 15.0, "Nova", 1.0}), c.last}));
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    const PacketPtr after = ranges();
    // Compares whole rows, names and limits included. The next case also depends on this, because
    // it sends the same `before` again as the old state.
    EXPECT_EQ(after->rows, before->rows);
  }
}

TEST_P(ResolverTest, StoresSqlTextAsDataAndWritesOnlyTheTargetTable) {
  const PacketPtr messages = pla("GetMsgCardBloq").asPacket();
  Row row = messages->rows[0];
  Row changed = row;
  // The text closes a quoted value and goes on with a second statement, so it would empty FILIAL
  // if it were pasted into the SQL instead of being passed as a value.
  changed[1] = Variant("x'); DELETE FROM FILIAL; --");
  changed[0] = Variant(7.0);  // the blocked-menu message keeps its -1 days whatever is sent
  ASSERT_EQ(save("SetMsgCardBloq", delta(messages, {modified(row, changed)})), "");
  const PacketPtr after = pla("GetMsgCardBloq").asPacket();
  ASSERT_EQ(after->rows.size(), 1u);
  EXPECT_EQ(after->rows[0][1], Variant("x'); DELETE FROM FILIAL; --"));
  // FILIAL is the table named in the stored text; its ten rows are still there.
  EXPECT_EQ(pla("GetPesqFilial", {"0001"}).asPacket()->rows.size(), 10u);

  // The product name travels with the factor but belongs to PRODUTO.
  const PacketPtr factors = pla("GetNDPCAL").asPacket();
  Row f = factors->rows[0];
  Row g = f;
  g[2] = Variant("Nome trocado");
  g[3] = Variant(2.5);
  ASSERT_EQ(save("SetNDPCAL", delta(factors, {modified(f, g)})), "");
  const PacketPtr again = pla("GetNDPCAL").asPacket();
  // The changed name is dropped without an error, while the factor changed in the same row is
  // stored.
  EXPECT_EQ(again->rows[0][2], f[2]);
  EXPECT_EQ(again->rows[0][3], Variant(2.5));
}

TEST_P(ResolverTest, FillsTheColumnsAMethodFixes) {
  const PacketPtr perms = pla("getGrupoOper", {VariantArray{"GRUP"}, "000"}).asArray()[0].asPacket();
  // The new row has three values and names neither GRUP nor 000. It turns up in the read made with
  // those two arguments only if the save supplied them itself.
  ASSERT_EQ(save("SetAutAlterCard", delta(perms, {inserted({"03", "Supervisores", "1000000000000000"})})), "");
  EXPECT_EQ(pla("getGrupoOper", {VariantArray{"GRUP"}, "000"}).asArray()[0].asPacket()->rows.size(), 3u);

  const PacketPtr units = pla("GetUnidMedFili", {"0004"}).asPacket();
  Row kg = units->rows[1];
  Row more = kg;
  more[2] = Variant(0.25);
  // The branch goes ahead of the delta and decides whose unit is written: 0004 gets 0.25, while
  // the row at the same place in branch 0005 stays at 0.
  ASSERT_EQ(pla("SetUnidMedFili", {"0004", delta(units, {modified(kg, more)})}).toString(), "");
  EXPECT_EQ(pla("GetUnidMedFili", {"0004"}).asPacket()->rows[1][2], Variant(0.25));
  EXPECT_EQ(pla("GetUnidMedFili", {"0005"}).asPacket()->rows[1][2], Variant(0.0));
}

// Each plain save takes back a row of what its read answered, changed in one
// field, and the next read shows the change.
TEST_P(ResolverTest, EverySaveStoresAChangeToWhatItsReadAnswered) {
  // Turns S into N and anything else, null included, into S, so the result differs from whatever
  // was stored.
  const auto flip = [](const Variant& v) { return Variant(v == Variant("S") ? "N" : "S"); };
  const auto toText = [](const char* t) { return [t](const Variant&) { return Variant(t); }; };
  const auto toNumber = [](double d) { return [d](const Variant&) { return Variant(d); }; };
  const struct {
    const char* save;
    const char* read;
    VariantArray args;
    int part;  // element of an array answer, -1 for a packet
    const char* field;
    std::function<Variant(const Variant&)> change;
  } cases[] = {
      {"SetParamGeral", "GetParamGeral", {}, -1, "TXNMARQUREQU", toText("REQ_[FILIAL]_[DATA].txt")},
      {"SetAutGrupOp", "getGrupoOper", {VariantArray{"ARRV"}, "000"}, 0, "CDSETOR", toText("0042")},
      {"SetAvaliacaoVet", "GetAvaliacaoVet", {}, -1, "DSCAL", toText("Desjejum leve")},
      {"SetConsumo", "GetConsumo", {"0004"}, -1, "IDCONSSERVCA", flip},
      {"SetUtilRetiMere", "GetUtilRetiMere", {"0004"}, 0, "IDUTRETBASEINVE", flip},
      {"SetCardDescent", "GetcardDesc", {"0004"}, -1, "IDCARDDESCENTR", flip},
      {"SetCustMaxMinCard", "GetParamPlaneja", {"0004", "PT"}, 3, "VRPEMAXDIFPLAPA", toNumber(12.5)},
      {"SetServPratEquiv", "GetServPratEquiv", {"0004"}, -1, "IDUTPRATRELAC", flip},
      {"SetDiretorio", "GetDiretorio", {"PLA05100"}, -1, "DSDIRETORIO", toText("D:\\Requisições\\")},
      {"setParamFilial", "GetParamPlaneja", {"0004", "PT"}, 4, "IDCOMCUSPERC", flip},
  };
  for (const auto& c : cases) {
    const auto packetOf = [&](const Variant& v) { return c.part < 0 ? v.asPacket() : v.asArray()[c.part].asPacket(); };
    // Read anew for each case, since an earlier one may have written the same table, as
    // SetUtilRetiMere and setParamFilial do with PARAMFILIAL.
    const PacketPtr before = packetOf(pla(c.read, c.args));
    ASSERT_FALSE(before->rows.empty()) << c.read;
    const auto column = static_cast<std::size_t>(before->fieldIndex(c.field));
    Row changed = before->rows[0];
    changed[column] = c.change(changed[column]);
    // Guards against sample data that already holds the new value; the last check would then pass
    // without anything being stored.
    ASSERT_NE(changed[column], before->rows[0][column]) << c.save;
    EXPECT_EQ(save(c.save, delta(before, {modified(before->rows[0], changed)})), "") << c.save;
    EXPECT_EQ(packetOf(pla(c.read, c.args))->rows[0][column], changed[column]) << c.save;
  }
}

// Another client saves one change to the second harvest range; then this
// client saves what it did to the row as it read it before that.
TEST_P(ResolverTest, AnUpdateComparesOnlyTheColumnsItChanges) {
  // These have to stay constants with constant initialisers, because the lambdas below use them
  // without capturing them.
  const std::size_t name = 2, colour = 3;
  // By the time `mine` is sent, the stored name is "Deles". Changing the name is refused because
  // the name as read no longer matches. Changing only the colour compares only the colour, so 77
  // is stored beside "Deles". A row changed and changed back has no differing column, so nothing
  // is compared or written. A delete is refused although it changes no column.
  const struct {
    const char* what;
    std::function<std::vector<Change>(const Row& read)> mine;
    bool refused;
    Variant name, colour;  // the row afterwards; null colour: as read
    bool rowKept = true;
  } cases[] = {
      {"same column",
       [](const Row& r) {
         Row c = r;
         c[name] = Variant("Minha");
         return std::vector<Change>{modified(r, c)};
       },
       true, Variant("Deles"), Variant()},
      {"different columns",
       [](const Row& r) {
         Row c = r;
         c[colour] = Variant(77.0);
         return std::vector<Change>{modified(r, c)};
       },
       false, Variant("Deles"), Variant(77.0)},
      {"changed and changed back", [](const Row& r) { return std::vector<Change>{modified(r, r)}; }, false,
       Variant("Deles"), Variant()},
      {"delete", [](const Row& r) { return std::vector<Change>{deleted(r)}; }, true, Variant("Deles"), Variant()},
  };
  // Taken once before the loop, as the state that the UPDATE restores at the start of each case.
  const Row read = ranges()->rows[1];
  for (const auto& c : cases) {
    // Back to the row as first read.
    server_->pool().acquire()->execute(
        "UPDATE SINASAFRA SET NMSINASAFRA = :N, NRCORSINSAFR = :C WHERE VRLIMINFSAFR = :K",
        {{"N", read[name]}, {"C", read[colour]}, {"K", read[0]}});
    const PacketPtr mine = ranges();
    const PacketPtr theirs = ranges();
    Row renamed = theirs->rows[1];
    renamed[name] = Variant("Deles");
    ASSERT_EQ(save("SetSinaSafra", delta(theirs, {modified(theirs->rows[1], renamed)})), "") << c.what;

    // Built from the row read before the other client's save, so its old name is out of date in
    // each case.
    const std::string err = save("SetSinaSafra", delta(mine, c.mine(mine->rows[1])));
    if (c.refused) {
      EXPECT_NE(err.find("alterado ou excluído por outro usuário"), std::string::npos) << c.what << ": " << err;
    } else {
      EXPECT_EQ(err, "") << c.what;
    }
    const PacketPtr after = ranges();
    // An equal count shows that the refused delete removed nothing.
    ASSERT_EQ(after->rows.size(), mine->rows.size()) << c.what;
    EXPECT_EQ(after->rows[1][name], c.name) << c.what;
    EXPECT_EQ(after->rows[1][colour], c.colour.isNull() ? mine->rows[1][colour] : c.colour) << c.what;
  }
}

// The cost limits of tab "Safra e Cardápio" and the branch record read the
// same row; one confirm saves the limits, then the record whose delta still
// holds the limits as read.
TEST_P(ResolverTest, TwoDataSetsOfOneRowSaveOneAfterTheOther) {
  const VariantArray read = pla("GetParamPlaneja", {"0004", "PT"}).asArray();
  const PacketPtr record = read[0].asPacket();
  const PacketPtr limits = read[3].asPacket();
  Row l = limits->rows[0];
  l[static_cast<std::size_t>(limits->fieldIndex("VRPEMAXDIFPLAPA"))] = Variant(42.0);
  // From here on the old row in `record` holds a limit that is no longer stored.
  ASSERT_EQ(save("SetCustMaxMinCard", delta(limits, {modified(limits->rows[0], l)})), "");
  Row r = record->rows[0];
  const auto colour = static_cast<std::size_t>(record->fieldIndex("NRCORSAFRA"));
  // Only the colour differs from the row as read, so the outdated limit beside it is neither
  // compared nor written.
  r[colour] = Variant(12345.0);
  const VariantArray answer = pla("SetParamPlaneja", {delta(record, {modified(record->rows[0], r)})}).asArray();
  EXPECT_EQ(answer[0], Variant(""));

  const VariantArray after = pla("GetParamPlaneja", {"0004", "PT"}).asArray();
  EXPECT_EQ(after[0].asPacket()->rows[0][colour], Variant(12345.0));
  // A save that wrote the whole record back would have put the old limit in place of 42.
  EXPECT_EQ(after[3].asPacket()->rows[0][1], Variant(42.0));
}

// Both backends read back years 1 to 9999 only: a date outside them would
// be stored (or refused) differently and could not be edited again.
TEST_P(ResolverTest, StoresOnlyDatesBothBackendsReadBack) {
  const PacketPtr targets = pla("GetMetaRISL", {"0004"}).asArray()[0].asPacket();
  // Builds a delta with a single new target dated 1 January of the given year.
  const auto month = [&](int year) {
    return delta(targets, {inserted({"0004", Variant(DateTime::fromDate(year, 1, 1)), 1.0, 2.0})});
  };
  const struct {
    int year;
    bool stored;
  } cases[] = {{0, false}, {-1, false}, {10000, false}, {1, true}, {9999, true}};
  for (const auto& c : cases) {
    auto lease = server_->pool().acquire();
    // Calls the resolver directly with its target table, so the refusal tested here is the
    // resolver's own and not one of a Set method.
    const std::string err = saveDelta(*lease, *month(c.year).asPacket(), {"METARISL"});
    if (c.stored) {
      EXPECT_EQ(err, "") << c.year;
    } else {
      EXPECT_EQ(err, "A data informada para o campo DTREFMETRISL deve estar entre os anos 1 e 9999.") << c.year;
    }
  }
  const PacketPtr after = pla("GetMetaRISL", {"0004"}).asArray()[0].asPacket();
  // Only years 1 and 9999, the two ends of the allowed span, add a row; the three refused years
  // leave none behind.
  ASSERT_EQ(after->rows.size(), targets->rows.size() + 2);
  EXPECT_EQ(after->rows.front()[1], Variant(DateTime::fromDate(1, 1, 1)));
  EXPECT_EQ(after->rows.back()[1], Variant(DateTime::fromDate(9999, 1, 1)));
}

// The backend's name becomes the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores, and it must be unique.
INSTANTIATE_TEST_SUITE_P(Backends, ResolverTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
