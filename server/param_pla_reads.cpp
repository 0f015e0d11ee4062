// Read methods of "PLA01900.rdmParamPla": each answers the packet shape the
// calling tab declares (field names, sizes and origins).
#include <cctype>

#include "core/errors.h"
#include "packet_reader.h"
#include "param_pla.h"
#include "read_fields.h"
#include "records.h"

namespace pp::server {
namespace {

using V = VariantArray;
const ArgType TEXT = ArgType::Text;

FieldDef text(const char* n, int size, const char* origin = "", bool hidden = false) {
  return textField(n, size, origin, hidden);
}
// Starts as an ordinary text field of one character and is then retyped; readPacket converts both
// text types alike, so only the declared type differs for the client.
FieldDef fixed1(const char* n) {
  FieldDef f = textField(n, 1);
  f.type = FieldType::FixedText;
  return f;
}

// The reference points into the argument array and must not outlive the call. The index has to be
// one that the method's argument list declares as text.
const std::string& s(const V& a, std::size_t i) { return a[i].asText(); }

// A read method with one text argument bound as :B.
void addBranchRead(Registry& r, const char* name, std::string sql, std::vector<FieldDef> fields) {
  // The handler owns its SQL and field list, because it runs long after this function has
  // returned. readPacket takes the fields by value, so each call works on a copy and the stored
  // list stays whole for the next one.
  r.add(kParamPla, name, {arg(TEXT)}, [sql = std::move(sql), fields = std::move(fields)](CallContext& c, V& a) {
    return Variant(readPacket(c.db, sql, {{"B", s(a, 0)}}, fields));
  });
}

// The parameter list is empty, so the SQL given here must not contain any :NAME placeholder.
void addPlainRead(Registry& r, const char* name, std::string sql, std::vector<FieldDef> fields) {
  r.add(kParamPla, name, {}, [sql = std::move(sql), fields = std::move(fields)](CallContext& c, V&) {
    return Variant(readPacket(c.db, sql, {}, fields));
  });
}

// The flag is pasted into the SQL as a column name, which cannot be bound as a parameter; pass a
// literal from the code, not a value that came with a call.
std::string serviceFlagSql(const char* flag) {
  return std::string("SELECT ") + flag +
         ", NMSERVICO, CDFILIAL, CDSERVFILI FROM SERVICO WHERE CDFILIAL = :B ORDER BY CDSERVFILI";
}

void addGeneralReads(Registry& r) {
  // Every operator group and whether its operators confirm a default
  // branch's copy ('S'; off when empty).
  addPlainRead(r, "GetGrupOperConf", "SELECT CDGRUPOPER, DSGRUPOPER, IDCONFCOPIPADR FROM GRUPOPER ORDER BY CDGRUPOPER",
               grupOperConfFields());
  // G.* brings every column of PARAMGERAL, but only those named in paramGeralFields reach the
  // packet; a new column shows up once it is declared there. The outer join keeps the row when its
  // product group is empty or unknown.
  addPlainRead(r, "GetParamGeral",
               "SELECT G.*, GP.NMGRUPPROD FROM PARAMGERAL G LEFT JOIN GRUPPROD GP ON GP.CDGRUPPROD = G.CDGRUPPROD "
               "ORDER BY G.CDPARGERAL",
               paramGeralFields());
  r.add(kParamPla, "GetNDPCAL", {}, [](CallContext& c, V&) {
    // The text has no ORDER BY of its own, because readPacketOrderedBy appends one or sorts in
    // memory. "P.CDARVPROD" and "CDARVPROD" must name the same column, once for the database and
    // once for the packet, or the order would depend on the backend.
    return Variant(readPacketOrderedBy(c.db,
                                       "SELECT P.CDARVPROD, N.CDPRODUTO, P.NMPRODUTO, N.VRFATCALNDPC FROM NDPCAL N "
                                       "JOIN PRODUTO P ON P.CDPRODUTO = N.CDPRODUTO",
                                       "P.CDARVPROD", "CDARVPROD", ndpcalFields()));
  });
  addPlainRead(r, "GetSinaSafra",
               "SELECT VRLIMINFSAFR, VRLIMSUPSAFR, NMSINASAFRA, NRCORSINSAFR FROM SINASAFRA ORDER BY VRLIMINFSAFR",
               sinaSafraFields());
  const std::vector<FieldDef>& messages = messageFields();
  // Rows of 0 days and more, the largest number first; the row with -1 is kept out because it has
  // a read of its own below. Both reads share one field list.
  addPlainRead(r, "GetMensAprovCard",
               "SELECT QTDIAMENS, DSMENSAPROVCARD FROM MENSAPROVCARD WHERE QTDIAMENS >= 0 ORDER BY QTDIAMENS DESC",
               messages);
  // The blocked-menu message is the row with -1 days.
  addPlainRead(r, "GetMsgCardBloq", "SELECT QTDIAMENS, DSMENSAPROVCARD FROM MENSAPROVCARD WHERE QTDIAMENS = -1",
               messages);
  // The outer join keeps an evaluation whose service group has no GRUPSERV row; its name is then
  // null.
  addPlainRead(r, "GetAvaliacaoVet",
               "SELECT A.CDGRUPSERV, G.NMGRUPSERV, A.DSCAL, A.VRPERCENTCHO, A.VRPERCENTPTN, A.VRPERCENTLIP "
               "FROM AVALIACAOVET A LEFT JOIN GRUPSERV G ON G.CDGRUPSERV = A.CDGRUPSERV ORDER BY A.CDGRUPSERV",
               avaliacaoVetFields());

  // Answers without touching the database: the packet has one row with "N" in each flag. Field and
  // value are appended in the same step, which keeps the row as long as the field list.
  r.add(kParamPla, "GetParametros", {}, [](CallContext&, V&) {
    std::vector<FieldDef> f;
    Row row;
    for (const char* n : {"PLANEJAMENTO", "SAFRACARD", "METARISL", "EFETIVOS", "MSGCARDADIA", "MSGCARDASEM",
                          "MSGCARDAMES", "REQRETPRAT", "CONFPRATO", "DADOSTRANS", "CALCCONSPLAN"}) {
      f.push_back(textField(n, 1));
      row.push_back(Variant("N"));
    }
    // These two flags differ from the ones above only in being declared as fixed text.
    for (const char* n : {"PRODUCAODISTRIBUICAO", "ELCARDAPIO"}) {
      f.push_back(fixed1(n));
      row.push_back(Variant("N"));
    }
    return Variant(constantPacket(std::move(f), std::move(row)));
  });

  // With "T" the second test holds for each row and the whole table is listed; with a code such as
  // "01" that test is false and only the matching group remains.
  r.add(kParamPla, "getAgrupProd", {arg(TEXT)}, [](CallContext& c, V& a) {
    return Variant(readPacket(c.db,
                              "SELECT CDGRUPPROD, NMGRUPPROD FROM GRUPPROD "
                              "WHERE (CDGRUPPROD = :P_CDGRUPPROD OR :P_TCDGRUPPROD = 'T') ORDER BY CDGRUPPROD",
                              codeOrAll("CDGRUPPROD", s(a, 0)), {text("CDGRUPPROD", 10), text("NMGRUPPROD", 40)}));
  });
  r.add(kParamPla, "GetGrupServ", {arg(TEXT)}, [](CallContext& c, V& a) {
    // EXISTS instead of a join, so a group with several evaluations still gives one row.
    // EXISTE_AVAL is "SIM" or null, not "N", and is declared hidden.
    return Variant(
        readPacket(c.db,
                   "SELECT G.CDGRUPSERV, G.NMGRUPSERV, CASE WHEN EXISTS (SELECT 1 FROM AVALIACAOVET A "
                   "WHERE A.CDGRUPSERV = G.CDGRUPSERV) THEN 'SIM' ELSE NULL END AS EXISTE_AVAL FROM GRUPSERV G "
                   "WHERE (G.CDGRUPSERV = :P_CDGRUPSERV OR :P_TCDGRUPSERV = 'T') ORDER BY G.CDGRUPSERV",
                   codeOrAll("CDGRUPSERV", s(a, 0)),
                   {text("CDGRUPSERV", 3), text("NMGRUPSERV", 30), text("EXISTE_AVAL", 3, "", true)}));
  });

  // Here :B carries a program code, not a branch; the helper fits because it binds one text
  // argument whatever it means.
  addBranchRead(r, "GetDiretorio", "SELECT CDPROGRAMA, DSDIRETORIO FROM DIRETORIOS WHERE CDPROGRAMA = :B",
                diretorioFields());

  r.add(kParamPla, "getGrupoOper", {arg(ArgType::Array), arg(TEXT)}, [](CallContext& c, V& a) {
    // The substitution kind's list declares its columns at the default text width, without origins.
    const std::vector<FieldDef> substitutionFields = {text("CDGRUPOPER", 20), text("IDAUTGRUPOP", 20),
                                                      text("NRAUTGRUPOP", 20), text("CDSETOR", 20)};
    V out;
    // One packet per requested kind, in the order of the list, which is how the caller tells them
    // apart. A kind given twice is read twice, and an empty list answers an empty array.
    for (const Variant& kind : a[0].asArray()) {
      // The method's declaration only says that the argument is an array, so the elements are
      // checked here. One element that is not text ends the whole call, even when earlier kinds
      // were already read.
      if (!kind.isText()) throw InvalidArguments("getGrupoOper espera uma lista de códigos de autorização.");
      const db::Params p{{"K", kind.asText()}, {"N", s(a, 1)}};
      // Only "GRUP" reads the group's name and IDPERMCARD. The other kinds share one query, and
      // "SBTP" differs from the rest just in its field list.
      if (kind.asText() == "GRUP") {
        out.push_back(readPacket(c.db,
                                 "SELECT A.CDGRUPOPER, G.DSGRUPOPER, A.IDPERMCARD FROM AUTGRUPOP A "
                                 "LEFT JOIN GRUPOPER G ON G.CDGRUPOPER = A.CDGRUPOPER "
                                 "WHERE A.IDAUTGRUPOP = :K AND A.NRAUTGRUPOP = :N ORDER BY A.CDGRUPOPER",
                                 p, permissionFields()));
      } else {
        out.push_back(readPacket(c.db,
                                 "SELECT CDGRUPOPER, IDAUTGRUPOP, NRAUTGRUPOP, CDSETOR FROM AUTGRUPOP "
                                 "WHERE IDAUTGRUPOP = :K AND NRAUTGRUPOP = :N ORDER BY CDGRUPOPER",
                                 p, kind.asText() == "SBTP" ? substitutionFields : authKindFields()));
      }
    }
    return Variant(std::move(out));
  });

  r.add(kParamPla, "GetPesqFilial", {arg(TEXT)}, [](CallContext& c, V& a) {
    // Lists the branches other than the one given, each starting with the mark "N". The test for
    // null is needed: NULL <> 'S' is not true in SQL, so without it branches with an empty
    // IDCNTRRESC would vanish from the list.
    return Variant(readPacket(c.db,
                              "SELECT 'N' AS IDMARCADO, CDFILIAL, NMFILIAL FROM FILIAL WHERE CDFILIAL <> :B "
                              "AND (IDCNTRRESC IS NULL OR IDCNTRRESC <> 'S') ORDER BY CDFILIAL",
                              {{"B", s(a, 0)}}, {fixed1("IDMARCADO"), text("CDFILIAL", 4), text("NMFILIAL", 30)}));
  });
}

void addBranchReads(Registry& r) {
  // Branch record, the two cost-type texts, the cost limits and the
  // per-capita cost basis.
  r.add(kParamPla, "GetParamPlaneja", {arg(TEXT), refArg(TEXT)}, [](CallContext& c, V& a) {
    // The same single parameter serves the four queries of this method.
    const db::Params b{{"B", s(a, 0)}};
    // Elements 1 and 2: the names of the planned and realised cost types.
    const db::ResultSet names = c.db.query(
        "SELECT TP.NMTIPOCUSTO AS PLANEJADO, TR.NMTIPOCUSTO AS REALIZADO FROM PARAMPLANEJA P "
        "LEFT JOIN TIPOCUSTO TP ON TP.CDTIPOCUSTO = P.CDTIPOCUSTOPLA "
        "LEFT JOIN TIPOCUSTO TR ON TR.CDTIPOCUSTO = P.CDTIPOCUSTOREA WHERE P.CDFILIAL = :B",
        b);
    // P.* is cut down to the fields that paramPlanejaFields declares. The outer join keeps the
    // branch record when CDSERVRETPME is empty or names no service.
    PacketPtr record = readPacket(c.db,
                                  "SELECT P.*, S.NMSERVICO FROM PARAMPLANEJA P LEFT JOIN SERVICO S "
                                  "ON S.CDFILIAL = P.CDFILIAL AND S.CDSERVFILI = P.CDSERVRETPME WHERE P.CDFILIAL = :B",
                                  b, paramPlanejaFields());
    // A branch without a PARAMPLANEJA row gives an empty result, and rows[0] must not be touched
    // then; both names become empty texts.
    const std::string planned = names.empty() ? std::string() : names.rows[0][0].toString();
    const std::string realised = names.empty() ? std::string() : names.rows[0][1].toString();
    // Reads the same PARAMPLANEJA row again under its own field list, because the cost limits
    // travel as a packet apart from the record.
    PacketPtr limits = readPacket(c.db,
                                  "SELECT P.CDFILIAL, P.VRPEMAXDIFPLAPA, P.VRPEMINDIFPLAPA, T.NMTIPOCUSTO, "
                                  "P.CDTIPOCUSTODESC, P.IDBLQFECHCARD FROM PARAMPLANEJA P LEFT JOIN TIPOCUSTO T "
                                  "ON T.CDTIPOCUSTO = P.CDTIPOCUSTODESC WHERE P.CDFILIAL = :B",
                                  b, costLimitFields());
    PacketPtr basis =
        readPacket(c.db, "SELECT CDFILIAL, IDCOMCUSPERC FROM PARAMFILIAL WHERE CDFILIAL = :B", b, costBasisFields());
    // The caller finds the parts by position: 0 the record, 1 and 2 the names, 3 the limits, 4 the
    // cost basis. Reordering them breaks the screen without any error here.
    return Variant(V{record, planned, realised, limits, basis});
  });

  addBranchRead(r, "GetcardDesc",
                "SELECT CDFILIAL, IDCARDDESCENTR, CDSERVFILI, NMSERVICO FROM SERVICO WHERE CDFILIAL = :B "
                "ORDER BY CDSERVFILI",
                cardDescFields());
  // The field list has to name the same flag as the SQL: fields are matched by column name, and
  // one without a column is answered as null, not as an error.
  addBranchRead(r, "GetConsumo", serviceFlagSql("IDCONSSERVCA"), consumoFields());
  addBranchRead(r, "GetServPratEquiv", serviceFlagSql("IDUTPRATRELAC"), servPratEquivFields());
  // An inner join: a unit of the branch that has no UNIDADE row is left out.
  addBranchRead(r, "GetUnidMedFili",
                "SELECT U.SGUNIDADE, U.DSUNIDADE, M.QTAMOSTRAUN FROM UNIDMEDFILI M "
                "JOIN UNIDADE U ON U.SGUNIDADE = M.SGUNIDADE WHERE M.CDFILIAL = :B ORDER BY U.SGUNIDADE",
                unidMedFiliFields());

  // Kind "N" lists the branch's ordinary services; any other kind lists
  // every service of the branch, school-meal services included.
  r.add(kParamPla, "GetServico", {arg(TEXT), refArg(TEXT)}, [](CallContext& c, V& a) {
    // With kind "N" the first test is false and IDTIPOSERV decides, so a service whose type is
    // null is left out; with another kind the first test is true for each row.
    return Variant(readPacket(c.db,
                              "SELECT CDSERVFILI, NMSERVICO, CDFILIAL FROM SERVICO WHERE CDFILIAL = :B "
                              "AND (:K <> 'N' OR IDTIPOSERV = 'N') ORDER BY CDSERVFILI",
                              {{"B", s(a, 0)}, {"K", s(a, 1)}},
                              {text("CDSERVFILI", 5), text("NMSERVICO", 40), text("CDFILIAL", 4, "", true)}));
  });

  r.add(kParamPla, "GetUtilRetiMere", {arg(TEXT)}, [](CallContext& c, V& a) {
    const db::Params b{{"B", s(a, 0)}};
    // COALESCE gives a branch without a central its own code, so CDFILCENTPME is filled for each
    // branch found. Without a PARAMFILIAL row the branch is still answered, with a null
    // IDUTRETBASEINVE.
    PacketPtr own =
        readPacket(c.db,
                   "SELECT F.CDFILIAL, COALESCE(F.CDFILCENTPME, F.CDFILIAL) AS CDFILCENTPME, F.IDFILCENTPME, "
                   "P.IDUTRETBASEINVE FROM FILIAL F LEFT JOIN PARAMFILIAL P ON P.CDFILIAL = F.CDFILIAL "
                   "WHERE F.CDFILIAL = :B",
                   b, utilRetiMereFields());
    // The flag of the central: if branch 0002 has central 0001, the PARAMFILIAL row of 0001 is
    // read; with no central, that of 0002 itself. The inner join makes this packet empty when that
    // row does not exist, unlike the packet above.
    PacketPtr central = readPacket(c.db,
                                   "SELECT P.IDUTRETBASEINVE FROM FILIAL F JOIN PARAMFILIAL P "
                                   "ON P.CDFILIAL = COALESCE(F.CDFILCENTPME, F.CDFILIAL) WHERE F.CDFILIAL = :B",
                                   b, {text("IDUTRETBASEINVE", 1)});
    return Variant(V{own, central});
  });

  r.add(kParamPla, "GetTipoOper", {arg(TEXT), arg(TEXT)}, [](CallContext& c, V& a) {
    // Another letter would match no stored kind and look like an empty table, so it is refused
    // with a message.
    if (s(a, 0) != "S" && s(a, 0) != "E")
      throw Error("Tipo de movimento inválido: informe \"S\" (saída) ou \"E\" (entrada).");
    db::Params p = codeOrAll("CDTIPOOPER", s(a, 1));
    // codeOrAll supplies the two filter parameters; the query also needs :K for the direction.
    p.emplace_back("K", s(a, 0));
    return Variant(readPacket(c.db,
                              "SELECT IDENTRSAIDOP, CDTIPOOPER, NMTIPOOPER FROM TIPOOPER WHERE IDENTRSAIDOP = :K "
                              "AND (CDTIPOOPER = :P_CDTIPOOPER OR :P_TCDTIPOOPER = 'T') ORDER BY CDTIPOOPER",
                              p, {text("IDENTRSAIDOP", 1, "", true), text("CDTIPOOPER", 2), text("NMTIPOOPER", 30)}));
  });

  // 0 lists every withdrawal type; another number only the type of that code.
  r.add(kParamPla, "getTipoReti", {arg(ArgType::Integer)}, [](CallContext& c, V& a) {
    const std::int64_t n = a[0].asInt();
    // Codes are stored as two-digit text, so 5 becomes "05" and 12 stays "12". For 0 the code is
    // "00", but it plays no part, because :ALL is then "S".
    std::string code = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    return Variant(readPacket(c.db,
                              "SELECT CDTIPORETI, NMTIPORETI FROM TIPORETI WHERE (:ALL = 'S' OR CDTIPORETI = :C) "
                              "ORDER BY CDTIPORETI",
                              {{"ALL", std::string(n == 0 ? "S" : "N")}, {"C", code}},
                              {text("CDTIPORETI", 2), text("NMTIPORETI", 40)}));
  });

  r.add(kParamPla, "GetCustoDefault", {arg(TEXT), arg(TEXT)}, [](CallContext& c, V& a) {
    // The language is cut to its three-letter key before the comparison, since CDIDIOMA is matched
    // exactly. A use without a default in that language answers an empty packet.
    return Variant(readPacket(c.db,
                              "SELECT T.CDTIPOCUSTO, T.NMTIPOCUSTO FROM TIPOCUSTOPADR P JOIN TIPOCUSTO T "
                              "ON T.CDTIPOCUSTO = P.CDTIPOCUSTO WHERE P.CDUSOCUSTO = :U AND P.CDIDIOMA = :L",
                              {{"U", s(a, 0)}, {"L", languageKey(s(a, 1))}},
                              {text("CDTIPOCUSTO", 2), text("NMTIPOCUSTO", 50)}));
  });

  r.add(kParamPla, "GetCustoIndice", {arg(TEXT), refArg(TEXT)}, [](CallContext& c, V& a) {
    const std::string o = "ROZUDAROZ.TIPOCUSTO.";
    // One list for both queries: the first uses only :C, the second :C and :L.
    const db::Params p{{"C", s(a, 0)}, {"L", languageKey(s(a, 1))}};
    // The strings behind c_str() are temporaries; they last until the end of this whole statement,
    // so text() can read them.
    PacketPtr type = readPacket(
        c.db, "SELECT CDTIPOCUSTO, NMTIPOCUSTO, IDMOEDCUSTO FROM TIPOCUSTO WHERE CDTIPOCUSTO = :C", p,
        {text("CDTIPOCUSTO", 2, (o + "CDTIPOCUSTO").c_str()), text("NMTIPOCUSTO", 50, (o + "NMTIPOCUSTO").c_str()),
         text("IDMOEDCUSTO", 1, (o + "IDMOEDCUSTO").c_str())});
    // Only the index names depend on the language; for one that is not stored this packet is empty
    // while the cost type above is still answered.
    PacketPtr names = readPacket(c.db,
                                 "SELECT NMINDICE, IDTIPOCUSTO FROM TIPOCUSTOINDICE WHERE CDTIPOCUSTO = :C "
                                 "AND CDIDIOMA = :L ORDER BY IDTIPOCUSTO",
                                 p, {text("NMINDICE", 30), text("IDTIPOCUSTO", 1)});
    return Variant(V{type, names});
  });

  r.add(kParamPla, "GetMetaRISL", {arg(TEXT)}, [](CallContext& c, V& a) {
    const db::Params b{{"B", s(a, 0)}};
    PacketPtr targets = readPacket(c.db,
                                   "SELECT CDFILIAL, DTREFMETRISL, VRPEMETAREIN, VRPEMETASOLI FROM METARISL "
                                   "WHERE CDFILIAL = :B ORDER BY DTREFMETRISL",
                                   b, metaTargetFields());
    // Every dish-type group, checked or not for this branch.
    auto groups = [&](const char* kind, const char* unchecked) {
      // The branch and kind tests stand in the ON clause; in a WHERE they would drop the groups
      // with no stored row. For those M.CDFILIAL is null, so the branch code is taken from the
      // parameter instead. `kind` and `unchecked` are pasted into the SQL and must stay literals
      // of this method.
      return readPacket(c.db,
                        std::string("SELECT CAST(:B AS VARCHAR(4)) AS CDFILIAL, COALESCE(M.IDCUSTOREINSOLI, '") +
                            unchecked +
                            "') AS IDCUSTOREINSOLI, G.CDGRTIPOPR, G.NMGRTIPOPR FROM GRTIPOPR G "
                            "LEFT JOIN GRTIPOPRMETA M ON M.CDGRTIPOPR = G.CDGRTIPOPR AND M.CDFILIAL = :B "
                            "AND M.IDTIPOMETA = '" +
                            kind + "' ORDER BY G.CDGRTIPOPR",
                        b, metaGroupFields());
    };
    // One weights row for a branch, stored or not, so that the screen edits
    // it (carrying the branch code) instead of adding a row without one.
    PacketPtr weights = readPacket(c.db,
                                   "SELECT F.CDFILIAL, W.VRPESOPORCREIN, W.VRMETAPESOREIN, W.VRPESOPORCSOLI, "
                                   "W.VRMETAPESOSOLI FROM FILIAL F LEFT JOIN PESOMETARISL W ON W.CDFILIAL = F.CDFILIAL "
                                   "WHERE F.CDFILIAL = :B",
                                   b, metaWeightFields());
    // The order matches the part numbers of metaRislScope: targets, the two group lists, weights.
    // A group with no stored row shows "X" in the first list and "Y" in the second.
    return Variant(V{targets, groups("R", "X"), groups("S", "Y"), weights});
  });

  r.add(kParamPla, "getProdNAlt", {arg(TEXT)}, [](CallContext& c, V& a) {
    const db::Params b{{"B", s(a, 0)}};
    // The inner join supplies the product's name and the CDARVPROD it is sorted by; an entry whose
    // product does not exist is not listed.
    PacketPtr products = readPacket(c.db,
                                    "SELECT N.CDFILIAL, N.IDPRODNAREQPREV, N.CDPRODUTO, P.CDARVPROD, P.NMPRODUTO "
                                    "FROM PRODNALT N JOIN PRODUTO P ON P.CDPRODUTO = N.CDPRODUTO "
                                    "WHERE N.CDFILIAL = :B ORDER BY P.CDARVPROD",
                                    b, prodNAltFields());
    // One row, stored or not, as for the weights above.
    PacketPtr increase = readPacket(c.db,
                                    "SELECT F.CDFILIAL, P.VRPERCENTACRES FROM FILIAL F "
                                    "LEFT JOIN PARAMFILIAL P ON P.CDFILIAL = F.CDFILIAL WHERE F.CDFILIAL = :B",
                                    b, increaseFields());
    // Products first, then the increase, in the order that prodNAltScope numbers them for the
    // save.
    return Variant(V{products, increase});
  });
}

}  // namespace

// ("CDGRUPPROD", "01") gives P_CDGRUPPROD = "01" and P_TCDGRUPPROD = "N"; with "T" both are "T".
// The SQL must use both names exactly so. Only a capital "T" means all; "t" is taken as a code.
db::Params codeOrAll(const std::string& name, const std::string& code) {
  return {{"P_" + name, code}, {"P_T" + name, std::string(code == "T" ? "T" : "N")}};
}

// Shorter input is not padded: "pt" gives "PT" and an empty text an empty key, which then has to
// match CDIDIOMA as it is.
std::string languageKey(const std::string& language) {
  std::string key;
  for (char ch : language) {
    if (key.size() == 3) break;
    // toupper is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the cast to unsigned char first.
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return key;
}

// Both groups register under kParamPla. A new read has to be added inside one of them to be
// registered from here.
void addParamPlaReads(Registry& r) {
  addGeneralReads(r);
  addBranchReads(r);
}

}  // namespace pp::server
