// Previews of an export and of a default branch's save: they equal what the
// change then does, write nothing, and their fingerprint refuses a change
// whose scope moved since.
#include <set>

#include "rules_fixture.h"
#include "server/schema.h"

namespace pp::server::test {
namespace {

// Small pages, so that the larger previews come in several.
constexpr std::int64_t kPage = 40;
constexpr const char* kStale = "Os parâmetros mudaram desde a visualização. Visualize novamente antes de confirmar.";

class PreviewTest : public RulesTest {
 protected:
  PacketPtr flags(const std::vector<std::string>& chosen) {
    auto p = std::make_shared<DataPacket>(*pla("GetParametros").asPacket());
    for (const FieldDef& f : p->fields)
      if (chosen.empty() || std::count(chosen.begin(), chosen.end(), f.name))
        p->rows.at(0).at(static_cast<std::size_t>(p->fieldIndex(f.name))) = Variant("S");
    return p;
  }

  // Every change of a preview answer, page by page, as "TABLE(key).COLUMN"
  // for a value altered and "+TABLE(key)" / "-TABLE(key)" for a row.
  struct Shown {
    std::set<std::string> cells;
    std::string fingerprint, error;
  };
  static Shown shown(const std::function<Variant(std::int64_t first)>& page) {
    Shown out;
    for (std::int64_t first = 0;; first += kPage) {
      const VariantArray a = page(first).asArray();
      out.error = a.at(0).asText();
      if (!out.error.empty()) return out;
      out.fingerprint = a.at(6).asText();
      const DataPacket& p = *a.at(1).asPacket();
      for (std::size_t r = 0; r < p.rows.size(); ++r) {
        const std::string key = text(p, r, "DSCHAVE"), kind = text(p, r, "IDALTERACAO");
        const std::string row =
            text(p, r, "NMTABELA") + "(" + text(p, r, "CDFILIAL") + (key.empty() ? "" : "," + key) + ")";
        out.cells.insert(kind == "A" ? row + "." + text(p, r, "NMCAMPO") : (kind == "I" ? "+" : "-") + row);
      }
      if (first + kPage >= a.at(2).asInt()) return out;
    }
  }
  Shown exportPreview(const std::vector<std::string>& groups, const std::string& to,
                      const std::string& source = "0001") {
    return shown([&](std::int64_t first) {
      return pla("PreviewExpParam", {flags(groups), source, to, std::string("POR"), first, kPage});
    });
  }
  Shown savePreview(const PacketPtr& delta) {
    return shown([&](std::int64_t first) { return pla("PreviewSetParamPlaneja", {delta, first, kPage}); });
  }

  // The same view of what a change did to the database.
  static std::set<std::string> applied(const Snapshot& before, const Snapshot& after) {
    const auto rows = [](const Snapshot& s) {
      std::set<std::string> out;
      for (const auto& [cell, v] : s) out.insert(cell.substr(0, cell.find(").") + 1));
      return out;
    };
    const std::set<std::string> was = rows(before), is = rows(after);
    std::set<std::string> out;
    for (const std::string& cell : changedCells(before, after)) {
      const std::string row = cell.substr(0, cell.find(").") + 1);
      if (was.count(row) && is.count(row))
        out.insert(cell);
      else
        out.insert((is.count(row) ? "+" : "-") + row);
    }
    return out;
  }

  // Every insert, update and delete of every table fails from now on.
  void failEveryWrite() {
    auto c = db();
    const bool pg = c->dialect() == db::Dialect::PostgreSQL;
    if (pg)
      c->execute(
          "CREATE FUNCTION no_write() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'escrita'; END $$ LANGUAGE plpgsql");
    for (const TableDef& t : schemaTables()) {
      if (pg) {
        c->execute("CREATE TRIGGER no_write_" + t.name + " BEFORE INSERT OR UPDATE OR DELETE ON " + t.name +
                   " FOR EACH ROW EXECUTE FUNCTION no_write()");
        continue;
      }
      for (const char* when : {"INSERT", "UPDATE", "DELETE"})
        c->execute("CREATE TRIGGER no_write_" + t.name + "_" + when + " BEFORE " + when + " ON " + t.name +
                   " BEGIN SELECT RAISE(ABORT, 'escrita'); END");
    }
  }

  std::string exportTo(const std::vector<std::string>& groups, const std::string& to, const std::string& fingerprint,
                       const std::string& source = "0001") {
    VariantArray args{flags(groups), source, to, std::string("POR"), fingerprint};
    return plaRef("ExpParam", args).asText();
  }

  // A source unlike its destinations in fields of several groups.
  void differentSource() {
    exec(
        "UPDATE PARAMPLANEJA SET TXMENSCARMES = 'Mês da sopa', IDEFETCARDIA = 'S', NRCORCARDESP = 99 WHERE CDFILIAL = "
        "'0001'");
    exec("UPDATE PARAMPLANEJA SET TXLAYOUTCATR = 'layout 4 proprio' WHERE CDFILIAL = '0003'");
  }
};

// The preview shows exactly the cells the export then changes: record
// fields, per-service flags, lists added and removed, the copies passed on
// by destinations that are default branches (0002 to 0004), rescinded
// branches (0006) left out.
TEST_P(PreviewTest, ExportPreviewEqualsWhatTheExportDoes) {
  const struct {
    std::vector<std::string> groups;
    const char* to;
    const char* source;
  } cases[] = {
      {{"METARISL"}, "0005", "0001"},
      {{"PLANEJAMENTO", "EFETIVOS"}, "0002", "0001"},
      {{"CALCCONSPLAN", "DADOSTRANS"}, "T", "0001"},
      {{"MSGCARDAMES", "SAFRACARD"}, "T", "0005"},
      {{"METARISL", "ELCARDAPIO"}, "0001,0003", "0005"},
      {{}, "T", "0001"},
  };
  // One after the other: each preview is of the state the last export left.
  differentSource();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.to) + " from " + c.source + ", first group " + (c.groups.empty() ? "all" : c.groups[0]));
    const Shown preview = exportPreview(c.groups, c.to, c.source);
    ASSERT_EQ(preview.error, "");
    const Snapshot before = snapshot();
    ASSERT_EQ(exportTo(c.groups, c.to, preview.fingerprint, c.source), "");
    EXPECT_EQ(preview.cells, applied(before, snapshot()));
    EXPECT_FALSE(preview.cells.empty());
  }
}

// The copy of a default branch's save reaches its chain of dependents (0002,
// 0003, and 0004 through 0002) but not the rescinded 0006 nor 0007, which
// takes nothing; the preview shows exactly that.
TEST_P(PreviewTest, SavePreviewEqualsWhatTheSaveAndItsCopiesDo) {
  const struct {
    const char* branch;
    std::vector<std::pair<std::string, Variant>> values;
  } cases[] = {
      {"0001", {{"TXMENSCARDIA", Variant("Novo dia")}, {"NRCORSAFRA", Variant(std::int64_t{7})}}},
      {"0002", {{"VRPEMINCONT", Variant(std::int64_t{99})}}},
      {"0005", {{"TXMENSCARSEM", Variant("Semana nova")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.branch);
    const PacketPtr delta = modified(record(c.branch), c.values);
    const Shown preview = savePreview(delta);
    ASSERT_EQ(preview.error, "");
    const Snapshot before = snapshot();
    const VariantArray saved = pla("SetParamPlaneja", {delta, preview.fingerprint}).asArray();
    ASSERT_EQ(saved.at(0).asText(), "");
    ASSERT_EQ(saved.at(1).asText(), "");
    std::set<std::string> done = applied(before, snapshot());
    // The record of the copy owed is bookkeeping, not a change shown.
    std::erase_if(done, [](const std::string& cell) { return cell.find("FILIPADRPEND(") != std::string::npos; });
    EXPECT_EQ(preview.cells, done);
  }
}

// With every write of every table failing, both previews still answer.
TEST_P(PreviewTest, PreviewsWriteNothing) {
  differentSource();
  failEveryWrite();
  const Shown exported = exportPreview({}, "T");
  EXPECT_EQ(exported.error, "");
  EXPECT_TRUE(exported.cells.count("PARAMPLANEJA(0005).TXMENSCARMES"));
  const Shown saved = savePreview(modified(record("0001"), {{"TXMENSCARDIA", Variant("Novo dia")}}));
  EXPECT_EQ(saved.error, "");
  EXPECT_TRUE(saved.cells.count("PARAMPLANEJA(0003).TXMENSCARDIA"));
  // The triggers do fail a write.
  EXPECT_NE(exportTo({}, "T", exported.fingerprint), "");
}

// A fingerprint taken before something in the change's scope moved refuses
// the change and leaves everything as it was; a fresh one lets it run.
TEST_P(PreviewTest, StaleFingerprintRefusesTheChange) {
  differentSource();
  const Shown exported = exportPreview({"MSGCARDAMES"}, "T");
  const PacketPtr delta = modified(record("0001"), {{"TXMENSCARDIA", Variant("Novo dia")}});
  const Shown saved = savePreview(delta);
  exec("UPDATE PARAMPLANEJA SET TXMENSCARMES = 'Outro mês', TXMENSCARDIA = 'Outro dia' WHERE CDFILIAL = '0003'");
  const Snapshot before = snapshot();
  EXPECT_EQ(exportTo({"MSGCARDAMES"}, "T", exported.fingerprint), kStale);
  EXPECT_EQ(pla("SetParamPlaneja", {delta, saved.fingerprint}).asArray().at(0).asText(), kStale);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(exportTo({"MSGCARDAMES"}, "T", exportPreview({"MSGCARDAMES"}, "T").fingerprint), "");
  // Old callers send no fingerprint.
  VariantArray old{flags({"MSGCARDAMES"}), std::string("0001"), std::string("T"), std::string("POR")};
  EXPECT_EQ(plaRef("ExpParam", old).asText(), "");
}

// Only a change to the rows a preview read refuses its fingerprint: the save
// of 0001 reads its chain (0002, 0003, 0004 through 0002), the export from
// 0001 to 0005 those two branches.
TEST_P(PreviewTest, OnlyChangesInsideTheScopeRefuse) {
  const struct {
    const char* changed;
    bool saveRefused, exportRefused;
  } cases[] = {{"0005", false, true}, {"0004", true, false}, {"0001", true, true}, {"0007", false, false}};
  differentSource();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed);
    const PacketPtr delta = modified(record("0001"), {{"TXMENSCARDIA", Variant(std::string("Dia ") + c.changed)}});
    const Shown saved = savePreview(delta);
    const Shown exported = exportPreview({"MSGCARDAMES"}, "0005");
    exec(std::string("UPDATE PARAMPLANEJA SET NRCORCARDESP = 7 WHERE CDFILIAL = '") + c.changed + "'");
    EXPECT_EQ(exportTo({"MSGCARDAMES"}, "0005", exported.fingerprint), c.exportRefused ? kStale : "");
    EXPECT_EQ(pla("SetParamPlaneja", {delta, saved.fingerprint}).asArray().at(0).asText(), c.saveRefused ? kStale : "");
  }
}

// With a branch, both previews page that branch's changes only, from the
// same preview; a filter that is not a branch code is refused.
TEST_P(PreviewTest, PagesOneBranchWhenFiltered) {
  const std::int64_t kAll = 1000;
  differentSource();
  const Shown all = exportPreview({}, "T");
  const PacketPtr delta = modified(record("0001"), {{"TXMENSCARDIA", Variant("Novo dia")}});
  const Shown saved = savePreview(delta);
  const struct {
    const Shown& whole;
    Variant filtered;
    std::string branch;
  } cases[] = {
      {all,
       pla("PreviewExpParam", {flags({}), std::string("0001"), std::string("T"), std::string("POR"), std::int64_t{0},
                               kAll, std::string("5")}),
       "0005"},
      {all,
       pla("PreviewExpParam", {flags({}), std::string("0001"), std::string("T"), std::string("POR"), std::int64_t{0},
                               kAll, std::string("0001")}),
       "0001"},
      {saved, pla("PreviewSetParamPlaneja", {delta, std::int64_t{0}, kAll, std::string("0003")}), "0003"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.branch);
    const VariantArray& a = c.filtered.asArray();
    ASSERT_EQ(a.at(0).asText(), "");
    const auto of = std::count_if(c.whole.cells.begin(), c.whole.cells.end(), [&](const std::string& cell) {
      return cell.find("(" + c.branch) != std::string::npos;
    });
    EXPECT_EQ(a.at(2).asInt(), of);
    EXPECT_EQ(a.at(1).asPacket()->rows.size(), static_cast<std::size_t>(of));
    for (const Row& r : a.at(1).asPacket()->rows) EXPECT_EQ(r.at(0).toString(), c.branch);
    EXPECT_EQ(a.at(6).asText(), c.whole.fingerprint);
  }
  for (const char* bad : {"00001", "0-1"})
    EXPECT_EQ(pla("PreviewSetParamPlaneja", {delta, std::int64_t{0}, kAll, std::string(bad)}).asArray().at(0).asText(),
              "A filial do filtro deve ter até 4 letras ou algarismos.")
        << bad;
}

// Refusals of the export preview, each with its reason.
TEST_P(PreviewTest, RefusesBadInput) {
  auto unknown = std::make_shared<DataPacket>(*flags({"EFETIVOS"}));
  unknown->fields.push_back({"GRUPOX", FieldType::Text, 1});
  unknown->rows.at(0).push_back(Variant("S"));
  const auto refusal = [&](const PacketPtr& f, const std::string& source, const std::string& to) {
    return pla("PreviewExpParam", {f, source, to, std::string("POR"), std::int64_t{0}, std::int64_t{10}})
        .asArray()
        .at(0)
        .asText();
  };
  EXPECT_EQ(refusal(unknown, "0001", "T"), "Grupo de parâmetros desconhecido: GRUPOX.");
  EXPECT_EQ(refusal(flags({"EFETIVOS"}), "0001", "0099"), "A filial de destino 0099 não está cadastrada.");
  EXPECT_EQ(refusal(flags({"EFETIVOS"}), "0099", "T"), "A filial de origem 0099 não está cadastrada.");
  EXPECT_EQ(refusal(flags({"EFETIVOS"}), "0001", std::string(70000, '1')),
            "A lista de filiais de destino é longa demais.");
  EXPECT_NE(refusal(flags({"EFETIVOS"}), "0001", "0006").find("rescindido"), std::string::npos);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backends, PreviewTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace pp::server::test
