// The change history over the real server objects on both databases: what
// each write path records, the branch as it was, undo and purge.
#include <functional>
#include <thread>

#include "rules_fixture.h"
#include "server/read_fields.h"
#include "server/rules/default_branch.h"

namespace pp::server::test {
namespace {

// Sends calls through the server's service with a session, as a client would, and then reads what
// the history tables recorded. A test usually notes lastBatch(), writes, and looks at the batches
// with higher numbers. Changes made with exec() go straight to the database and leave no batch,
// which is how tests prepare data or play an outside change.
class HistoryTest : public RulesTest {
 protected:
  // These three values come back in CDOPERADOR, NMMODULO and NMABA of each batch a call records.
  net::RpcSession session_{"ANA", "PLA01900", "Filial"};

  Variant as(const std::string& method, VariantArray args) {
    const net::RpcResponse r =
        net::decodeResponse(server_->service().handle(net::encodeRequest(1, method, args, session_)));
    // A refused call fails the test here; tests that expect a refusal use histCall(), which hands
    // back the whole response.
    EXPECT_TRUE(r.ok) << method << ": " << r.message;
    return r.value;
  }
  Variant save(const std::string& method, VariantArray args) { return as("PLA01900.rdmParamPla." + method, args); }
  Variant hist(const std::string& method, VariantArray args) { return as("PLA01900.rdmHistorico." + method, args); }
  net::RpcResponse histCall(const std::string& method, const VariantArray& args) {
    return net::decodeResponse(
        server_->service().handle(net::encodeRequest(1, "PLA01900.rdmHistorico." + method, args, session_)));
  }

  std::int64_t lastBatch() {
    // An empty history gives 0, and every batch recorded afterwards then counts as newer.
    const std::string s = scalar("SELECT COALESCE(MAX(IDLOTE), 0) FROM HISTLOTE");
    return std::stoll(s);
  }
  // "TABLE(key).COLUMN" of every change recorded after `since`, as the
  // fixture's snapshots name the cells.
  std::set<std::string> recordedCells(std::int64_t since) {
    std::set<std::string> out;
    for (const Row& r :
         db()->query("SELECT NMTABELA, DSCHAVE, NMCAMPO FROM HISTALTER WHERE IDLOTE > :L", {{"L", since}}).rows) {
      std::string key = r[1].toString();
      // The history joins the parts of a key with '|' and the snapshots with ',':
      // "0001|0000000012" becomes "0001,0000000012".
      std::replace(key.begin(), key.end(), '|', ',');
      out.insert(r[0].toString() + "(" + key + ")." + r[2].toString());
    }
    return out;
  }
  std::string setParamPlaneja(const std::string& branch, const char* field, const char* value) {
    // Reads the record anew for each save, so the old values match and a test can save the same
    // branch several times in a row.
    const Variant v = save("SetParamPlaneja", {modified(record(branch), {{field, Variant(value)}})});
    // Joins the save error and the copy failure, so an empty text means that both steps went well.
    return v.asArray().at(0).toString() + v.asArray().at(1).toString();
  }
  // {refusal, conflicts, undo batch}
  VariantArray undo(std::int64_t batch, bool onlyFree = false) {
    // With onlyFree false one conflict stops the whole undo; with true the rows in conflict are
    // left alone and the others put back.
    return hist("DesfazLote", {batch, onlyFree}).asArray();
  }
  std::string paramText(const std::string& branch, const char* column) {
    return scalar(std::string("SELECT ") + column + " FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", branch}});
  }
  // ExpParam of the groups named by their flags; answers its result text.
  std::string exportFrom(const std::string& source, const std::vector<std::string>& groups, const std::string& to) {
    // Works on a copy of the flags packet, so the packet received stays as it was. `to` is a
    // branch code, or "T" for every branch.
    auto flags = std::make_shared<DataPacket>(*save("GetParametros", {}).asPacket());
    for (const std::string& g : groups)
      flags->rows.at(0).at(static_cast<std::size_t>(flags->fieldIndex(g))) = Variant("S");
    return save("ExpParam", {flags, source, to, std::string("POR")}).toString();
  }
  // The cells a write changed, as the history records them: the owed-copy
  // list is not recorded, and a row inserted or deleted lists only the
  // columns it holds.
  static std::set<std::string> recordable(const Snapshot& before, const Snapshot& after) {
    std::set<std::string> cells = changedCells(before, after);
    std::erase_if(cells, [&](const std::string& c) {
      // A cell missing from one snapshot belongs to a row inserted or deleted. It is dropped when
      // its only value is empty, as the history has no entry for it. The count() tests come first
      // because at() would throw for a missing cell.
      const bool empty = (!before.count(c) && after.at(c).empty()) || (!after.count(c) && before.at(c).empty());
      return c.rfind("FILIPADRPEND(", 0) == 0 || empty;
    });
    return cells;
  }
  void stamp(std::int64_t batch, DateTime when) {
    // Moves a batch to a chosen date, so that tests by period need no waiting. Call it right after
    // the write, while lastBatch() still names that batch.
    exec("UPDATE HISTLOTE SET DTLOTE = :D WHERE IDLOTE = :L", {{"D", when}, {"L", batch}});
  }
};

// The functions in the table take a WritePathTest&, and through that type the protected helpers of
// the base classes would be out of reach; the using declarations make them public.
class WritePathTest : public HistoryTest {
 public:
  // Exposes the fixture's helpers to the table of write paths.
  using HistoryTest::as;
  using HistoryTest::exec;
  using HistoryTest::exportFrom;
  using HistoryTest::recordable;
  using HistoryTest::save;
  using HistoryTest::setParamPlaneja;
  using RulesTest::db;
};

// One way of writing to the database, with the batches it must leave. An empty `methods` means
// that the write must record nothing.
struct WritePath {
  const char* name;
  std::function<void(WritePathTest&)> prepare;  // outside the history
  std::function<void(WritePathTest&)> write;
  std::vector<std::string> methods;  // of the batches recorded, oldest first
};

TEST_P(WritePathTest, EachWritePathRecordsExactlyTheCellsItChangedUnderOneBatchOfTheSession) {
  // A default-branch save is listed with its method twice: the save and the copy to the dependents
  // are separate batches under the same name.
  const std::vector<WritePath> paths = {
      {"save of a branch record",
       {},
       [](WritePathTest& t) { EXPECT_EQ(t.setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), ""); },
       {"PLA01900.rdmParamPla.SetParamPlaneja"}},
      {"save of a default branch and its copy",
       {},
       [](WritePathTest& t) { EXPECT_EQ(t.setParamPlaneja("0001", "TXMENSCARSEM", "Semana X"), ""); },
       {"PLA01900.rdmParamPla.SetParamPlaneja", "PLA01900.rdmParamPla.SetParamPlaneja"}},
      {"export to every branch",
       {},
       [](WritePathTest& t) { EXPECT_EQ(t.exportFrom("0001", {"MSGCARDADIA"}, "T"), ""); },
       {"PLA01900.rdmParamPla.ExpParam"}},
      {"rename of a dish type",
       {},
       [](WritePathTest& t) {
         t.save("UpdTpPrato", {"02", "Acompanhamento"});
       },
       {"PLA01900.rdmParamPla.UpdTpPrato"}},
      {"deletion of a row of a list",
       {},
       [](WritePathTest& w) {
         const PacketPtr rows = w.save("GetNDPCAL", {}).asPacket();
         auto delta = std::make_shared<DataPacket>();
         delta->fields = rows->fields;
         delta->isDelta = true;
         // A deletion carries only the old row; the new one stays empty.
         delta->changes.push_back({ChangeKind::Deleted, rows->rows.at(0), {}});
         EXPECT_EQ(w.save("SetNDPCAL", {delta}).toString(), "");
       },
       {"PLA01900.rdmParamPla.SetNDPCAL"}},
      {"copy the host asks of a default branch",
       [](WritePathTest& t) { t.exec("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'N' WHERE CDFILIAL = '0001'"); },
       [](WritePathTest& t) {
         // The preparation changed the default branch behind the server's back, so this copy has a
         // difference to carry to the dependents.
         EXPECT_EQ(t.as("Est00000.rdmEstoque.AtualizaFilialPadrao", {"0001", "PARAMFILIAL", "", ""}).toString(), "");
       },
       {"Est00000.rdmEstoque.AtualizaFilialPadrao"}},
      {"copy a crash left owed",
       [](WritePathTest& w) {
         // Rebuilds what a crash between save and copy leaves: the new value in the default
         // branch, the dependents still on the old one, and an entry in the owed list.
         w.exec("UPDATE PARAMPLANEJA SET TXLAYOUTCATR = 'layout novo' WHERE CDFILIAL = '0001'");
         w.exec("INSERT INTO FILIPADRPEND (CDFILIAL, NMTABPARAMFILI) VALUES ('0001', 'PARAMPLANEJA')");
       },
       [](WritePathTest& t) { rules::completePendingCopies(*t.db()); },
       {"CopiaPendente"}},
      {"save that changes nothing",
       {},
       [](WritePathTest& t) { EXPECT_EQ(t.setParamPlaneja("0005", "TXMENSCARSEM", "Semana 5"), ""); },
       {}},
  };
  // The paths run one after the other on the same database, so each starts from what the earlier
  // ones left; a new entry can change what a later one finds.
  for (const WritePath& p : paths) {
    SCOPED_TRACE(p.name);
    if (p.prepare) p.prepare(*this);
    // Read after the preparation, so that only batches of the write itself are counted.
    const std::int64_t since = lastBatch();
    const Snapshot before = snapshot();
    p.write(*this);
    const std::set<std::string> changed = recordable(before, snapshot());
    // Equality works both ways: a changed cell that was not recorded fails, and so does a recorded
    // cell that did not change.
    EXPECT_EQ(recordedCells(since), changed);
    const db::ResultSet batches = db()->query(
        "SELECT NMMETODO, CDOPERADOR, NMMODULO, NMABA, IDLOTECAUSA, IDLOTE FROM HISTLOTE WHERE IDLOTE > :L ORDER BY "
        "IDLOTE",
        {{"L", since}});
    std::vector<std::string> methods;
    for (const Row& r : batches.rows) methods.push_back(r[0].toString());
    // The batches are sorted by number, so this checks their order as well as their names.
    EXPECT_EQ(methods, p.methods);
    for (const Row& r : batches.rows) {
      if (r[0].toString() == "CopiaPendente") continue;  // no call: no session
      EXPECT_EQ(r[1].toString() + "/" + r[2].toString() + "/" + r[3].toString(), "ANA/PLA01900/Filial");
    }
    // A copy names the save that caused it.
    if (batches.rows.size() == 2) {
      // Column 4 is IDLOTECAUSA and column 5 IDLOTE: the second batch must point to the first.
      EXPECT_EQ(batches.rows[1][4].toString(), batches.rows[0][5].toString());
    }
  }
}

TEST_P(HistoryTest, AChangeRecordsTheOldAndNewValueAndTheQueriesFindItByBranchTableGroupOperatorAndPeriod) {
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), "");
  const std::int64_t id = lastBatch();
  // The last two arguments are the page and its size, here as in the other paged queries.
  const PacketPtr changes = hist("GetAlteracoesLote", {id, 1, 50}).asPacket();
  ASSERT_EQ(changes->rows.size(), 1u);
  EXPECT_EQ(text(*changes, 0, "NMCAMPO") + ":" + text(*changes, 0, "VLANTIGO") + ">" + text(*changes, 0, "VLNOVO") +
                "/" + text(*changes, 0, "IDTIPOALTER") + "/" + text(*changes, 0, "CDFILIAL"),
            "TXMENSCARDIA:Mensagem 5>Nova 5/A/0005");
  // Adds page 1 of 20 rows to the filter and looks only at the first row: the batch just saved is
  // the newest and must head the list. The filter holds branch, table or group, operator, and the
  // first and last date.
  const auto found = [&](VariantArray filter) {
    filter.push_back(1);
    filter.push_back(20);
    const PacketPtr p = hist("GetLotes", filter).asPacket();
    return !p->rows.empty() && text(*p, 0, "IDLOTE") == std::to_string(id);
  };
  const Variant none;
  EXPECT_TRUE(found({"0005", "", "", none, none}));
  // The short code 5 must find branch 0005, and all the filters given must hold together.
  EXPECT_TRUE(found({"5", "PARAMPLANEJA", "ANA", none, none}));
  EXPECT_TRUE(found({"", "MSGCARDADIA", "", none, none})) << "the group of the daily message";
  EXPECT_FALSE(found({"", "MSGCARDASEM", "", none, none}));
  EXPECT_FALSE(found({"0002", "", "", none, none}));
  EXPECT_FALSE(found({"", "", "BRUNO", none, none}));
  // The batch was recorded now: a period starting in 2000 includes it, one ending in 2000 does
  // not.
  EXPECT_TRUE(found({"", "", "", Variant(DateTime::fromDate(2000, 1, 1)), none}));
  EXPECT_FALSE(found({"", "", "", none, Variant(DateTime::fromDate(2000, 1, 1))}));
  const PacketPtr field = hist("GetHistCampo", {"0005", "PARAMPLANEJA", "TXMENSCARDIA", 1, 20}).asPacket();
  ASSERT_EQ(field->rows.size(), 1u);
  EXPECT_EQ(text(*field, 0, "CDOPERADOR"), "ANA");
}

TEST_P(HistoryTest, BadQueriesAreRefusedWithAClearText) {
  const Variant none;
  struct Case {
    const char* method;
    VariantArray args;
    const char* text;
  };
  // Each case breaks one rule: 501 is one row over the largest page, 2026-13-01 has no valid
  // month, and in the fifth the first date lies after the last.
  const std::vector<Case> cases = {
      {"GetLotes", {"", "", "", none, none, 1, 501}, "O tamanho da página deve estar entre 1 e 500 linhas."},
      {"GetLotes", {"", "XPTO", "", none, none, 1, 10}, "Tabela ou grupo de parâmetros desconhecido: XPTO."},
      {"GetLotes", {"", "", "", "2026-13-01", none, 1, 10}, "A data inicial não é uma data válida."},
      {"GetLotes",
       {"", "", "", "2026-02-01", "2026-01-01", 1, 10},
       "A data inicial deve ser anterior ou igual à data final."},
      {"GetAlteracoesLote", {999, 1, 10}, "O lote de alterações 999 não existe."},
      {"GetParamEm", {"0005", none}, "A data da consulta deve ser informada."},
  };
  for (const Case& c : cases) {
    const net::RpcResponse r = histCall(c.method, c.args);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.text) << c.method;
  }
  const std::int64_t before = lastBatch();
  // Unlike the queries above, an undo reports its refusal as the first element of a normal answer,
  // not as a failed call.
  EXPECT_EQ(undo(999).at(0).toString(), "O lote de alterações 999 não existe.");
  EXPECT_EQ(lastBatch(), before) << "nothing written";
}

TEST_P(HistoryTest, TheBranchAsOfAMomentComesFromTheCurrentRowsAndTheLaterChanges) {
  // Two saves dated 1 March and 1 April give three periods: before the first the seeded text
  // holds, between them "Segunda", after the second "Terceira".
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Segunda"), "");
  stamp(lastBatch(), DateTime::fromDate(2026, 3, 1));
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Terceira"), "");
  stamp(lastBatch(), DateTime::fromDate(2026, 4, 1));
  // Looks for one cell among all those the query returns for the branch; the text stays empty when
  // the cell is not there.
  const auto asOf = [&](DateTime when) {
    std::string found;
    const PacketPtr p = hist("GetParamEm", {"0005", when}).asPacket();
    for (std::size_t i = 0; i < p->rows.size(); ++i)
      if (text(*p, i, "NMTABELA") == "PARAMPLANEJA" && text(*p, i, "NMCAMPO") == "TXMENSCARDIA")
        found = text(*p, i, "VALOR");
    return found;
  };
  EXPECT_EQ(asOf(DateTime::fromDate(2026, 2, 1)), "Mensagem 5");
  EXPECT_EQ(asOf(DateTime::fromDate(2026, 3, 15)), "Segunda");
  EXPECT_EQ(asOf(DateTime::fromDate(2026, 5, 1)), "Terceira");
  // A row deleted later is there as it was; one inserted later is not
  // (the export of the transport data replaces the branch's units).
  ASSERT_EQ(exportFrom("0001", {"DADOSTRANS"}, "0005"), "");
  // The export counts as made on 1 June, so the query for 1 May has to reverse it and the one for
  // 1 July has to include it.
  stamp(lastBatch(), DateTime::fromDate(2026, 6, 1));
  const auto units = [&](DateTime when) {
    std::set<std::string> found;
    const PacketPtr p = hist("GetParamEm", {"0005", when}).asPacket();
    for (std::size_t i = 0; i < p->rows.size(); ++i)
      if (text(*p, i, "NMTABELA") == "UNIDMEDFILI" && text(*p, i, "NMCAMPO") == "SGUNIDADE")
        found.insert(text(*p, i, "VALOR"));
    return found;
  };
  // In May the deleted unit L is back, and KG and UN, inserted by the export, are absent.
  EXPECT_EQ(units(DateTime::fromDate(2026, 5, 1)), (std::set<std::string>{"L"}));
  EXPECT_EQ(units(DateTime::fromDate(2026, 7, 1)), (std::set<std::string>{"KG", "UN"}));
}

TEST_P(HistoryTest, UndoPutsBackTheOldValuesAndAnUndoOfTheUndoRedoes) {
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), "");
  const std::int64_t saved = lastBatch();
  VariantArray u = undo(saved);
  EXPECT_EQ(u.at(0).toString(), "");
  EXPECT_EQ(paramText("0005", "TXMENSCARDIA"), "Mensagem 5");
  // The undo is a batch of its own, and its number is what makes it possible to undo it in turn.
  const std::int64_t undone = u.at(2).asInt();
  // IDLOTEDESFEITO of the undo batch names the batch it reversed.
  EXPECT_EQ(scalar("SELECT IDLOTEDESFEITO FROM HISTLOTE WHERE IDLOTE = :L", {{"L", undone}}), std::to_string(saved));
  EXPECT_EQ(undo(saved).at(0).toString(), "O lote de alterações " + std::to_string(saved) + " já foi desfeito.");
  // Reversing the undo brings "Nova 5" back and also lifts the mark that had just refused a second
  // undo of the save.
  u = undo(undone);
  EXPECT_EQ(u.at(0).toString(), "");
  EXPECT_EQ(paramText("0005", "TXMENSCARDIA"), "Nova 5") << "redone";
  // The save is in force again, and can be undone again.
  EXPECT_EQ(undo(saved).at(0).toString(), "");
  EXPECT_EQ(paramText("0005", "TXMENSCARDIA"), "Mensagem 5");
}

TEST_P(HistoryTest, UndoOverALaterChangeIsRefusedWithItsConflictsOrUndoesOnlyTheFreeRows) {
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), "");
  const std::int64_t first = lastBatch();
  // The cell went from "Mensagem 5" to "Nova 5" to "Outra 5"; undoing the first step now would
  // wipe out the second.
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Outra 5"), "");
  const std::int64_t later = lastBatch();
  const Snapshot before = snapshot();
  VariantArray u = undo(first);
  EXPECT_NE(u.at(0).toString(), "");
  ASSERT_TRUE(u.at(1).isPacket());
  const DataPacket& conflicts = *u.at(1).asPacket();
  ASSERT_EQ(conflicts.rows.size(), 1u);
  // The conflict names the later batch standing in the way, not the one to be undone.
  EXPECT_EQ(text(conflicts, 0, "CDFILIAL") + "/" + text(conflicts, 0, "NMCAMPO") + "/" + text(conflicts, 0, "IDLOTE"),
            "0005/TXMENSCARDIA/" + std::to_string(later));
  EXPECT_TRUE(changedCells(before, snapshot()).empty()) << "nothing written";
  EXPECT_EQ(lastBatch(), later);

  // Only the free rows: an export changed several branches, one changed since.
  ASSERT_EQ(exportFrom("0001", {"MSGCARDADIA"}, "T"), "");
  const std::int64_t exported = lastBatch();
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Depois"), "");
  // The call succeeds, with an empty first element, and still lists the row it left out.
  u = undo(exported, true);
  EXPECT_EQ(u.at(0).toString(), "");
  ASSERT_TRUE(u.at(1).isPacket());
  ASSERT_EQ(u.at(1).asPacket()->rows.size(), 1u);
  EXPECT_EQ(text(*u.at(1).asPacket(), 0, "CDFILIAL"), "0005") << "left as it is";
  EXPECT_EQ(paramText("0005", "TXMENSCARDIA"), "Depois");
  EXPECT_EQ(paramText("0002", "TXMENSCARDIA"), "Mensagem 2") << "undone";
}

TEST_P(HistoryTest, UndoOfADefaultBranchSaveUndoesTheCopyItCausedAsOneBatch) {
  const Snapshot before = snapshot();
  ASSERT_EQ(setParamPlaneja("0001", "TXMENSCARSEM", "Semana X"), "");
  ASSERT_NE(paramText("0002", "TXMENSCARSEM"), "Semana 2") << "copied";
  // The copy is written after the save, so it is the last batch; IDLOTECAUSA leads from it back to
  // the save.
  const std::int64_t copy = lastBatch();
  const std::string save = scalar("SELECT IDLOTECAUSA FROM HISTLOTE WHERE IDLOTE = :L", {{"L", copy}});
  const VariantArray u = undo(std::stoll(save));
  EXPECT_EQ(u.at(0).toString(), "");
  // Compared through recordable(), which leaves the list of owed copies out.
  EXPECT_EQ(recordable(before, snapshot()), std::set<std::string>{}) << "save and copy undone";
  // Both the save and its copy carry the number of the one undo batch in IDLOTEDESFEZ.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM HISTLOTE WHERE IDLOTEDESFEZ = :U", {{"U", u.at(2)}}), "2");
  // The copy went back with its save, so it cannot be undone a second time by itself.
  EXPECT_EQ(undo(copy).at(0).toString(), "O lote de alterações " + std::to_string(copy) + " já foi desfeito.");
}

TEST_P(HistoryTest, UndoOfAnExportPutsBackEveryDestination) {
  const Snapshot before = snapshot();
  ASSERT_EQ(exportFrom("0001", {"METARISL", "MSGCARDADIA", "DADOSTRANS"}, "T"), "");
  // If the export had changed nothing, the comparison after the undo would pass without testing
  // anything.
  ASSERT_FALSE(changedCells(before, snapshot()).empty());
  EXPECT_EQ(undo(lastBatch()).at(0).toString(), "");
  EXPECT_EQ(recordable(before, snapshot()), std::set<std::string>{})
      << "rows inserted deleted, rows deleted inserted again, values put back";
}

TEST_P(HistoryTest, UndoIsRefusedWhenTheBranchIsNowMaintainedByItsDefaultBranch) {
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), "");
  const std::int64_t saved = lastBatch();
  // The branch becomes a dependent only after the save. It takes both rows: FILIAL names its
  // default branch, and FILIPARAMPADR says that PARAMPLANEJA comes from there.
  exec("UPDATE FILIAL SET CDFILIPADR = '0001' WHERE CDFILIAL = '0005'");
  exec("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMPLANEJA')");
  const VariantArray u = undo(saved);
  EXPECT_NE(u.at(0).toString().find("Operação bloqueada!"), std::string::npos) << u.at(0).toString();
  EXPECT_EQ(paramText("0005", "TXMENSCARDIA"), "Nova 5");
}

TEST_P(HistoryTest, OfTwoOperatorsUndoingOneBatchAtOnceOneSucceedsAndTheOtherFindsItUndone) {
  ASSERT_EQ(setParamPlaneja("0001", "TXMENSCARSEM", "Semana X"), "");
  const std::int64_t save =
      std::stoll(scalar("SELECT IDLOTECAUSA FROM HISTLOTE WHERE IDLOTE = :L", {{"L", lastBatch()}}));
  std::string answers[2];
  // Each thread writes its own element, and the answers are read only after both joins, so no lock
  // is needed.
  std::thread a([&] { answers[0] = undo(save).at(0).toString(); });
  std::thread b([&] { answers[1] = undo(save).at(0).toString(); });
  a.join();
  b.join();
  // Either thread may win. Sorting puts the empty answer, the success, first whichever it was.
  std::sort(std::begin(answers), std::end(answers));
  EXPECT_EQ(answers[0], "");
  EXPECT_EQ(answers[1], "O lote de alterações " + std::to_string(save) + " já foi desfeito.");
}

TEST_P(HistoryTest, APurgeRemovesTheOlderBatchesAndIsItselfRecorded) {
  EXPECT_TRUE(hist("GetRetencao", {}).isNull()) << "everything kept by default";
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Nova 5"), "");
  // Only this batch is moved to 2020; the next one keeps the present date and so lies after the
  // purge date.
  stamp(lastBatch(), DateTime::fromDate(2020, 1, 1));
  ASSERT_EQ(setParamPlaneja("0005", "TXMENSCARDIA", "Outra 5"), "");
  const std::int64_t kept = lastBatch();
  // With no retention set and no date given there is no limit to purge by, so the call is refused.
  EXPECT_EQ(hist("ExpurgaHist", {Variant()}).asArray().at(0).toString(),
            "O histórico é mantido por inteiro: informe a data do expurgo.");
  const VariantArray purged = hist("ExpurgaHist", {DateTime::fromDate(2021, 1, 1)}).asArray();
  EXPECT_EQ(purged.at(0).toString(), "");
  EXPECT_EQ(purged.at(1).asInt(), 1);
  // The purge's own batch has a higher number than `kept` and is not counted; the one left is
  // `kept` itself.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM HISTLOTE WHERE IDLOTE <= :L", {{"L", kept}}), "1");
  EXPECT_EQ(scalar("SELECT DSLOTE FROM HISTLOTE WHERE IDLOTE = :L", {{"L", lastBatch()}}),
            "Expurgo do histórico anterior a 01/01/2021: 1 lote.");
  EXPECT_EQ(hist("SetRetencao", {30}).toString(), "");
  EXPECT_EQ(hist("GetRetencao", {}).asInt(), 30);
  // 0 lies just below the smallest retention allowed, 1 day.
  EXPECT_EQ(hist("SetRetencao", {0}).toString(), "A retenção do histórico deve ser de 1 a 36500 dias.");
}

INSTANTIATE_TEST_SUITE_P(Backends, HistoryTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));
// WritePathTest is a suite of its own although it derives from HistoryTest, so it needs its own
// list of databases to run on.
INSTANTIATE_TEST_SUITE_P(Backends, WritePathTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
