// A save takes back only what its read handed out: the columns the read
// packet declares as writable, the kinds of change the screen makes, the
// rows of the read's branch. Anything else is refused with a reason and
// nothing of the delta is written.
#include "server_fixture.h"

namespace pp::server::test {
namespace {

// The read packet with one more field the read never declared, holding
// `value` in every row.
PacketPtr plusField(const PacketPtr& read, FieldDef extra, const Variant& value) {
  // Works on a copy, so the packet passed in stays as it was read. Each row grows together with
  // the field list, since values are matched to fields by position.
  auto p = std::make_shared<DataPacket>(*read);
  p->fields.push_back(std::move(extra));
  for (Row& row : p->rows) row.push_back(value);
  return p;
}

// An origin is written as TABLE.COLUMN. Left empty, the packet does not say which column the field
// belongs to.
FieldDef text(const char* name, int size, const char* origin = "") {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Text;
  f.size = size;
  f.origin = origin;
  return f;
}

FieldDef number(const char* name, const char* origin) {
  FieldDef f;
  f.name = name;
  f.type = FieldType::Float;
  f.origin = origin;
  return f;
}

// Makes first and read public, since the lambdas of the cases call them through a SaveScopeTest
// reference; protected members could not be reached that way from the test class derived from this
// one.
class SaveScopeTest : public ServerTest {
 public:
  using ServerTest::first;
  using ServerTest::read;
  // Reads all columns and all branches, so a write to the wrong row shows up as well. Rows that
  // agree in the first two columns have no fixed order, which matters if a table with such rows is
  // added. The name goes straight into the SQL, so pass only literals.
  std::vector<Row> table(const std::string& name) {
    return server_->pool().acquire()->query("SELECT * FROM " + name + " ORDER BY 1, 2").rows;
  }
};

TEST_P(SaveScopeTest, RefusesHostileDeltasAndWritesNothing) {
  const struct {
    const char* what;
    const char* save;
    const char* table;
    // Builds the delta while the test runs, because the old rows have to come from the database as
    // it stands then.
    std::function<Variant(SaveScopeTest&)> delta;
    // A part of the expected message. Null means that the save answers no error and must still
    // leave the table as it was.
    const char* refusal;
    VariantArray before = {};  // arguments ahead of the delta
    bool pair = false;         // the answer is {save error, copy error}
    VariantArray after = {};   // arguments after the delta
  } cases[] = {
      {"SetConsumo renames a service", "SetConsumo", "SERVICO",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetConsumo", {"0004"});
         // The first change alone would be accepted, so this also shows that a good row is not
         // written when a later one is refused.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"IDCONSSERVCA", "S"}})),
                          modified(p->rows[1], with(*p, p->rows[1], {{"NMSERVICO", "Renomeado"}}))});
       },
       "O campo NMSERVICO de SERVICO não pode ser alterado"},
      {"SetConsumo changes a service's kind", "SetConsumo", "SERVICO",
       [](SaveScopeTest& t) {
         // The read does not hand out this column, so it is added to the packet here, without an
         // origin. The server still names it as a column of SERVICO.
         const PacketPtr p = plusField(t.read("GetConsumo", {"0004"}), text("IDTIPOSERV", 1), Variant("N"));
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"IDTIPOSERV", "M"}}))});
       },
       "O campo IDTIPOSERV de SERVICO não pode ser alterado"},
      {"SetConsumo deletes another branch's service", "SetConsumo", "SERVICO",
       [](SaveScopeTest& t) {
         // The refusal is about the kind of change: this save takes no deletes, whichever branch
         // the row belongs to.
         const PacketPtr p = t.read("GetConsumo", {"0005"});
         return delta(p, {deleted(p->rows[0])});
       },
       "Esta operação não exclui registros de SERVICO"},
      {"SetConsumo adds a service", "SetConsumo", "SERVICO",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetConsumo", {"0004"});
         // Copies an existing row under a new code, so nothing but the insert itself is out of
         // place.
         return delta(p, {inserted(with(*p, p->rows[0], {{"CDSERVFILI", "00099"}}))});
       },
       "Esta operação não inclui registros em SERVICO"},
      {"SetConsumo changes two branches at once", "SetConsumo", "SERVICO",
       [](SaveScopeTest& t) {
         const PacketPtr mine = t.read("GetConsumo", {"0004"});
         const PacketPtr other = t.read("GetConsumo", {"0005"});
         // Each change would be valid in a delta of its own. Both packets come from the same read
         // method, so the row of 0005 fits the fields of 0004.
         return delta(mine, {modified(mine->rows[0], with(*mine, mine->rows[0], {{"IDCONSSERVCA", "S"}})),
                             modified(other->rows[0], with(*mine, other->rows[0], {{"IDCONSSERVCA", "S"}}))});
       },
       "devem ser de um único CDFILIAL"},
      {"SetCardDescent renames a service", "SetCardDescent", "SERVICO",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetcardDesc", {"0004"});
         // The name comes with the read but is not among the columns this save may write.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"NMSERVICO", "Outro nome"}}))});
       },
       "O campo NMSERVICO de SERVICO"},
      {"SetServPratEquiv moves a flag to another service code", "SetServPratEquiv", "SERVICO",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetServPratEquiv", {"0004"});
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDSERVFILI", "00077"}}))});
       },
       "O campo CDSERVFILI de SERVICO"},
      {"SetCustMaxMinCard writes a column of the branch record", "SetCustMaxMinCard", "PARAMPLANEJA",
       [](SaveScopeTest& t) {
         // The added field gives its true table and column as origin. That does not help it, since
         // the limits packet is not where this column may be written.
         const PacketPtr p = plusField(t.read("GetParamPlaneja", {"0004", "PT"}, 3),
                                       text("CDTIPOCUSTOPLA", 10, "PARAMPLANEJA.CDTIPOCUSTOPLA"), Variant("01"));
         // A permitted limit and the foreign column change in the same row, and the limit must not
         // be stored either.
         return delta(
             p, {modified(p->rows[0], with(*p, p->rows[0], {{"VRPEMAXDIFPLAPA", 9.0}, {"CDTIPOCUSTOPLA", "02"}}))});
       },
       "O campo CDTIPOCUSTOPLA de PARAMPLANEJA"},
      {"SetCustMaxMinCard writes it under a declared name", "SetCustMaxMinCard", "PARAMPLANEJA",
       [](SaveScopeTest& t) {
         PacketPtr p = std::make_shared<DataPacket>(*t.read("GetParamPlaneja", {"0004", "PT"}, 3));
         // The packet now claims that the cost type's name belongs to another column, TXLAYOUTCATR
         // of the table being saved. If the save followed the origin it is sent, the text would
         // end up there.
         p->fields[static_cast<std::size_t>(p->fieldIndex("NMTIPOCUSTO"))].origin = "PARAMPLANEJA.TXLAYOUTCATR";
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"NMTIPOCUSTO", "escrito por fora"}}))});
       },
       nullptr},  // the read's declaration decides the column: a name of another table, not written
      {"SetCustMaxMinCard deletes another branch's record", "SetCustMaxMinCard", "PARAMPLANEJA",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetParamPlaneja", {"0005", "PT"}, 3);
         return delta(p, {deleted(p->rows[0])});
       },
       "Esta operação não exclui registros de PARAMPLANEJA"},
      {"SetMensAprovCard deletes the blocked-menu message", "SetMensAprovCard", "MENSAPROVCARD",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetMsgCardBloq");
         // This message is kept with -1 days, outside the 0 to 99 that SetMensAprovCard accepts,
         // and that is what keeps it out of reach of this save.
         return delta(p, {deleted(p->rows[0])});
       },
       "Quantidade de dias deve estar entre 0 e 99."},
      {"SetMensAprovCard rewrites the blocked-menu message", "SetMensAprovCard", "MENSAPROVCARD",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetMsgCardBloq");
         // Only the text changes, yet the save is refused because of the days, so the rule also
         // looks at values that stay the same.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"DSMENSAPROVCARD", "Outro texto"}}))});
       },
       "Quantidade de dias deve estar entre 0 e 99."},
      {"SetAutGrupOp deletes a menu-change permission", "SetAutGrupOp", "AUTGRUPOP",
       [](SaveScopeTest& t) {
         const PacketPtr kinds = t.read("getGrupoOper", {VariantArray{"ARRV"}, "000"}, 0);
         // The row is written out by hand in the column order of the ARRV packet, because it
         // belongs to the other kind, GRUP, which SetAutAlterCard handles.
         return delta(kinds, {deleted({"01", "GRUP", "000", Variant()})});
       },
       "permissões de alteração do cardápio"},
      {"SetAutAlterCard writes a sector", "SetAutAlterCard", "AUTGRUPOP",
       [](SaveScopeTest& t) {
         // CDSETOR is a real column of AUTGRUPOP, and SetAutGrupOp may write it. The read for GRUP
         // does not offer it, so it is added here with a null as its old value.
         const PacketPtr p =
             plusField(t.read("getGrupoOper", {VariantArray{"GRUP"}, "000"}, 0), text("CDSETOR", 4), Variant());
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDSETOR", "0042"}}))});
       },
       "O campo CDSETOR de AUTGRUPOP"},
      {"SetParamGeral deletes the general record", "SetParamGeral", "PARAMGERAL",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetParamGeral");
         return delta(p, {deleted(p->rows[0])});
       },
       "Esta operação não exclui registros de PARAMGERAL"},
      {"SetParamGeral changes the record's key", "SetParamGeral", "PARAMGERAL",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetParamGeral");
         // Other fields of this record can be saved, but not the code that identifies it.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDPARGERAL", "9999"}}))});
       },
       "O campo CDPARGERAL de PARAMGERAL"},
      {"setParamFilial writes the increase percentage", "setParamFilial", "PARAMFILIAL",
       [](SaveScopeTest& t) {
         // The field is added with null as its old value and then set to 99, so it counts as
         // changed; an unchanged extra field would not put the rule to the test.
         const PacketPtr p = plusField(t.read("GetParamPlaneja", {"0004", "PT"}, 4),
                                       number("VRPERCENTACRES", "PARAMFILIAL.VRPERCENTACRES"), Variant());
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"VRPERCENTACRES", 99.0}}))});
       },
       "O campo VRPERCENTACRES de PARAMFILIAL"},
      {"SetUtilRetiMere deletes a branch's settings", "SetUtilRetiMere", "PARAMFILIAL",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetUtilRetiMere", {"0004"}, 0);
         return delta(p, {deleted(p->rows[0])});
       },
       "Esta operação não exclui registros de PARAMFILIAL"},
      {"SetDiretorio moves a directory to another program", "SetDiretorio", "DIRETORIOS",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetDiretorio", {"PLA05100"});
         // The directory of the same row may be changed, but not the program it is kept for.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"CDPROGRAMA", "PLA99999"}}))});
       },
       "O campo CDPROGRAMA de DIRETORIOS"},
      {"SetGrupOperConf renames a group", "SetGrupOperConf", "GRUPOPER",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetGrupOperConf");
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"DSGRUPOPER", "Outro nome"}}))});
       },
       "O campo DSGRUPOPER de GRUPOPER"},
      {"SetGrupOperConf adds a group", "SetGrupOperConf", "GRUPOPER",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetGrupOperConf");
         // Code and setting are both plausible values, which leaves the insert as the reason for
         // the refusal.
         return delta(p, {inserted(with(*p, p->rows[0], {{"CDGRUPOPER", "99"}, {"IDCONFCOPIPADR", "S"}}))});
       },
       "Esta operação não inclui registros em GRUPOPER"},
      {"SetGrupOperConf writes a setting other than S or N", "SetGrupOperConf", "GRUPOPER",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetGrupOperConf");
         // Here the column may be written and the value is what fails, so the message comes from a
         // check of the content and not of the scope.
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"IDCONFCOPIPADR", "X"}}))});
       },
       "A confirmação da cópia deve ser S ou N."},
      {"SetUnidMedFili adds a unit",
       "SetUnidMedFili",
       "UNIDMEDFILI",
       [](SaveScopeTest& t) {
         // SetUnidMedFili takes the branch as its first argument, so this case fills `before` with
         // 0004, the branch that was read.
         const PacketPtr p = t.read("GetUnidMedFili", {"0004"});
         return delta(p, {inserted(with(*p, p->rows[0], {{"SGUNIDADE", "XX"}}))});
       },
       "Esta operação não inclui registros em UNIDMEDFILI",
       {"0004"}},
      {"SetParamPlaneja writes the menu-closing block of the cost limits",
       "SetParamPlaneja",
       "PARAMPLANEJA",
       [](SaveScopeTest& t) {
         // Element 0 of the answer is the branch record and element 3 the cost limits. Both come
         // from PARAMPLANEJA, but each has its own set of writable columns.
         const PacketPtr p = plusField(t.read("GetParamPlaneja", {"0004", "PT"}, 0),
                                       text("IDBLQFECHCARD", 1, "PARAMPLANEJA.IDBLQFECHCARD"), Variant());
         return delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"IDBLQFECHCARD", "S"}}))});
       },
       "O campo IDBLQFECHCARD de PARAMPLANEJA",
       {},
       true},
      {"SetParamPlaneja stores two branches' records",
       "SetParamPlaneja",
       "PARAMPLANEJA",
       [](SaveScopeTest& t) {
         const PacketPtr mine = t.read("GetParamPlaneja", {"0004", "PT"}, 0);
         const PacketPtr other = t.read("GetParamPlaneja", {"0006", "PT"}, 0);
         // The colour may be written in either branch, as long as one delta stays within one
         // branch. SetParamPlaneja answers an array, so the case is marked as a pair and its first
         // element is checked.
         return delta(mine, {modified(mine->rows[0], with(*mine, mine->rows[0], {{"NRCORSAFRA", 1.0}})),
                             modified(other->rows[0], with(*mine, other->rows[0], {{"NRCORSAFRA", 1.0}}))});
       },
       "devem ser de um único CDFILIAL",
       {},
       true},
      {"setProdNAlt writes the per-capita cost basis", "setProdNAlt", "PARAMFILIAL",
       [](SaveScopeTest& t) {
         // setParamFilial may write this very column. The permission belongs to the save method
         // and not to the table, so it must not carry over to setProdNAlt.
         const PacketPtr p = plusField(t.read("getProdNAlt", {"0004"}, 1),
                                       text("IDCOMCUSPERC", 1, "PARAMFILIAL.IDCOMCUSPERC"), Variant());
         // The argument is an array with one place for each of two deltas, and the null in the
         // first place stands for no change there.
         return Variant(
             VariantArray{Variant(), delta(p, {modified(p->rows[0], with(*p, p->rows[0], {{"IDCOMCUSPERC", "S"}}))})});
       },
       "O campo IDCOMCUSPERC de PARAMFILIAL"},
      {"SetMetaRISL stores another branch's targets with its own",
       "SetMetaRISL",
       "METARISL",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetMetaRISL", {"0004"}, 0);
         // The first target alone would be fine; the second, for the same month in branch 0006,
         // makes the delta span two branches. The nulls fill the places of the other three deltas.
         return Variant(VariantArray{delta(p, {inserted({"0004", Variant(DateTime::fromDate(2027, 3, 1)), 1.0, 1.0}),
                                               inserted({"0006", Variant(DateTime::fromDate(2027, 3, 1)), 1.0, 1.0})}),
                                     Variant(), Variant(), Variant()});
       },
       "devem ser de um único CDFILIAL",
       {},
       false,
       {""}},
      {"SetMetaRISL removes a dish-type group",
       "SetMetaRISL",
       "GRTIPOPRMETA",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetMetaRISL", {"0005"}, 1);
         // Looks up a group that is really stored for the branch, so the delete aims at an
         // existing row and is refused for being a delete.
         const std::string stored =
             t.first("SELECT CDGRTIPOPR FROM GRTIPOPRMETA WHERE CDFILIAL = '0005' AND IDTIPOMETA = 'R' ORDER BY 1");
         // An empty text would mean that the sample data has no such group, and the case would
         // test nothing.
         EXPECT_NE(stored, "");
         for (const Row& row : p->rows)
           if (row[2] == Variant(stored))
             return Variant(VariantArray{Variant(), delta(p, {deleted(row)}), Variant(), Variant()});
         // Reached only when the read does not list the stored group. A null then goes out instead
         // of the deltas, so there is no delete to be refused.
         return Variant();
       },
       "Esta operação não exclui registros de GRTIPOPRMETA",
       {},
       false,
       {""}},
      {"SetSinaSafra stores a range that ends below its start", "SetSinaSafra", "SINASAFRA",
       [](SaveScopeTest& t) {
         const PacketPtr p = t.read("GetSinaSafra");
         // The new range starts at 80 and ends at 75. The delete ahead of it breaks no such rule,
         // so the table comparison also shows that it was not kept.
         return delta(p, {deleted(p->rows[2]), inserted({80.0, 75.0, "Invertida", 1.0})});
       },
       "Fim da faixa deve ser maior ou igual ao início da faixa."},
  };
  // Each case is refused and writes nothing, so all run on one database.
  for (const auto& c : cases) {
    // Taken anew for each case and before its delta is built, so a difference found afterwards
    // belongs to that case alone.
    const std::vector<Row> before = table(c.table);
    // Puts the arguments in the order the method expects: those before, the delta, those after.
    // SetUnidMedFili gets the branch and the delta, SetMetaRISL its array of deltas and an empty
    // text.
    VariantArray args = c.before;
    args.push_back(c.delta(*this));
    args.insert(args.end(), c.after.begin(), c.after.end());
    const Variant reply = pla(c.save, args);
    // For a pair only the save error in the first element is looked at, not the copy error.
    const std::string answer = (c.pair ? reply.asArray().at(0) : reply).toString();
    if (c.refusal) {
      EXPECT_NE(answer.find(c.refusal), std::string::npos) << c.what << ": " << answer;
    } else {
      EXPECT_EQ(answer, "") << c.what;
    }
    // Checked for accepted cases too: a save that answers no error but ignores a column must leave
    // the table equal.
    EXPECT_EQ(table(c.table), before) << c.what;
  }
}

// What the screen sends stays accepted: each change of a writable column of
// what the read answered is stored.
TEST_P(SaveScopeTest, StoresWhatTheReadHandedOut) {
  const PacketPtr services = read("GetConsumo", {"0004"});
  // Refers to a row inside `services`, so the packet has to outlive it. Within this test the name
  // hides the fixture's first().
  const Row& first = services->rows[0];
  // Picks the opposite of the stored flag, so the save has a real change to make whatever the
  // sample data holds.
  const Variant flag = first[0] == Variant("S") ? Variant("N") : Variant("S");
  ASSERT_EQ(pla("SetConsumo", {delta(services, {modified(first, with(*services, first, {{"IDCONSSERVCA", flag}}))})}),
            Variant(""));
  // Column 0 is the flag that was addressed by its name, IDCONSSERVCA, when the change was made.
  EXPECT_EQ(read("GetConsumo", {"0004"})->rows[0][0], flag);

  const PacketPtr days = read("GetMensAprovCard");
  ASSERT_EQ(
      pla("SetMensAprovCard",
          {delta(days, {inserted({Variant(45.0), Variant("Quarenta e cinco dias.")}), deleted(days->rows.back())})}),
      Variant(""));
  EXPECT_EQ(read("GetMsgCardBloq")->rows.size(), 1u);  // the blocked-menu message stays
}

// Each case holds a single expected text for both backends, so a refusal worded by one database's
// own error message would not pass here.
INSTANTIATE_TEST_SUITE_P(Backends, SaveScopeTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace pp::server::test
