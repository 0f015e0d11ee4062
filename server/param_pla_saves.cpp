// The saves of "PLA01900.rdmParamPla" that store one delta as it is: each
// answers an empty text when stored and the reason otherwise.
#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "delta_resolver.h"
#include "packet_reader.h"
#include "param_pla.h"
#include "read_fields.h"
#include "records.h"

namespace pp::server {
namespace {

using V = VariantArray;
using Check = std::function<std::string(const DataPacket&)>;

// The names of `fields` but the ones listed: a record's writable columns
// are all it declares except its key.
std::vector<std::string> namesBut(const std::vector<FieldDef>& fields, std::initializer_list<const char*> except) {
  std::vector<std::string> out;
  for (const FieldDef& f : fields)
    if (std::none_of(except.begin(), except.end(), [&](const char* e) { return f.name == e; })) out.push_back(f.name);
  return out;
}

// A list whose rows the screen adds, changes and removes.
SaveScope list(const std::vector<FieldDef>& fields) { return {&fields, namesBut(fields, {}), true, true, {}}; }
// The rows a branch read listed: only the named columns change, no row is
// added or removed, and every row is of the one branch.
SaveScope flagsOfBranch(const std::vector<FieldDef>& fields, std::vector<std::string> writable) {
  return {&fields, std::move(writable), false, false, "CDFILIAL"};
}
// A branch's one row of a table, which the save inserts when it was missing.
SaveScope rowOfBranch(const std::vector<FieldDef>& fields, std::vector<std::string> writable) {
  return {&fields, std::move(writable), true, false, "CDFILIAL"};
}

void addSave(Registry& r, const char* name, SaveTarget target, Check check = nullptr) {
  r.add(kParamPla, name, {arg(ArgType::Packet)}, [target = std::move(target), check](CallContext& c, V& a) {
    const DataPacket& delta = *a[0].asPacket();
    if (check) {
      const std::string refused = check(delta);
      if (!refused.empty()) return Variant(refused);
    }
    return Variant(saveDelta(c.db, delta, target));
  });
}

// Each value of `field` in the rows a delta touches: what it writes and
// what it removes or changes.
template <typename F>
std::string eachValue(const DataPacket& delta, const char* field, F refusal) {
  const int i = delta.fieldIndex(field);
  if (i < 0) return {};
  const auto at = static_cast<std::size_t>(i);
  for (const Change& ch : delta.changes) {
    if (ch.kind != ChangeKind::Inserted && at < ch.original.size())
      if (std::string r = refusal(ch.original[at]); !r.empty()) return r;
    if (ch.kind != ChangeKind::Deleted && at < ch.current.size())
      if (std::string r = refusal(ch.current[at]); !r.empty()) return r;
  }
  return {};
}

// The blocked-menu message keeps -1 days, and this save neither changes nor
// removes it: every day count it names, read or written, is one of 0 to 99
// once converted (what it writes is checked again as the column's rule).
std::string checkMessageDays(const DataPacket& delta) {
  return eachValue(delta, "QTDIAMENS", [](const Variant& sent) -> std::string {
    try {
      const Variant v = storedValue("MENSAPROVCARD", "QTDIAMENS", sent);
      if (!v.isNull() && (v.asFloat() < 0 || v.asFloat() > 99)) return "Quantidade de dias deve estar entre 0 e 99.";
    } catch (const Error& e) {
      return e.what();
    }
    return {};
  });
}

// An operator group confirms a default branch's copy ('S') or not ('N',
// or empty).
std::string checkCopyConfirmation(const DataPacket& delta) {
  return eachValue(delta, "IDCONFCOPIPADR", [](const Variant& v) -> std::string {
    const std::string s = v.toString();
    return s.empty() || s == "S" || s == "N" ? std::string() : std::string("A confirmação da cópia deve ser S ou N.");
  });
}

// The menu-change permissions (kind "GRUP") are saved by SetAutAlterCard only.
std::string checkAuthorisationKind(const DataPacket& delta) {
  return eachValue(delta, "IDAUTGRUPOP", [](const Variant& v) -> std::string {
    if (v.isText() && v.asText() == "GRUP")
      return "As permissões de alteração do cardápio não são gravadas por esta operação.";
    return {};
  });
}

}  // namespace

SaveScope paramPlanejaScope() {
  return {&paramPlanejaFields(), namesBut(paramPlanejaFields(), {"CDFILIAL"}), true, true, "CDFILIAL"};
}

SaveScope costLimitScope() {
  return flagsOfBranch(costLimitFields(), {"VRPEMAXDIFPLAPA", "VRPEMINDIFPLAPA", "CDTIPOCUSTODESC", "IDBLQFECHCARD"});
}
SaveScope costBasisScope() { return rowOfBranch(costBasisFields(), {"IDCOMCUSPERC"}); }
SaveScope baseInventoryScope() { return rowOfBranch(utilRetiMereFields(), {"IDUTRETBASEINVE"}); }

SaveScope metaRislScope(int part) {
  SaveScope targets = list(metaTargetFields());
  targets.sharedColumn = "CDFILIAL";
  switch (part) {
    case 0:
      return targets;
    case 1:
    case 2:
      return rowOfBranch(metaGroupFields(), {"IDCUSTOREINSOLI"});
    default:
      return rowOfBranch(metaWeightFields(), namesBut(metaWeightFields(), {"CDFILIAL"}));
  }
}

SaveScope prodNAltScope(int part) {
  SaveScope products = list(prodNAltFields());
  products.sharedColumn = "CDFILIAL";
  return part == 0 ? products : rowOfBranch(increaseFields(), {"VRPERCENTACRES"});
}

void addParamPlaSaves(Registry& r) {
  addSave(r, "SetParamGeral",
          {"PARAMGERAL", {}, {&paramGeralFields(), namesBut(paramGeralFields(), {"CDPARGERAL"}), true, false, {}}});
  addSave(r, "SetNDPCAL", {"NDPCAL", {}, list(ndpcalFields())});
  addSave(r, "SetSinaSafra", {"SINASAFRA", {}, list(sinaSafraFields())});
  addSave(r, "SetMensAprovCard", {"MENSAPROVCARD", {}, list(messageFields())}, checkMessageDays);
  addSave(r, "SetAutGrupOp", {"AUTGRUPOP", {}, list(authKindFields())}, checkAuthorisationKind);
  // Only the setting changes: no group is added or removed here.
  addSave(r, "SetGrupOperConf", {"GRUPOPER", {}, {&grupOperConfFields(), {"IDCONFCOPIPADR"}, false, false, {}}},
          checkCopyConfirmation);
  addSave(r, "SetAvaliacaoVet", {"AVALIACAOVET", {}, list(avaliacaoVetFields())});
  addSave(r, "SetConsumo", {"SERVICO", {}, flagsOfBranch(consumoFields(), {"IDCONSSERVCA"})});
  addSave(r, "SetCardDescent", {"SERVICO", {}, flagsOfBranch(cardDescFields(), {"IDCARDDESCENTR"})});
  addSave(r, "SetServPratEquiv", {"SERVICO", {}, flagsOfBranch(servPratEquivFields(), {"IDUTPRATRELAC"})});
  addSave(r, "SetDiretorio", {"DIRETORIOS", {}, {&diretorioFields(), {"DSDIRETORIO"}, true, true, {}}});
  addSave(r, "SetMsgCardBloq", {"MENSAPROVCARD", {{"QTDIAMENS", Variant(-1)}}, list(messageFields())});
  // The menu-change permissions are the authorisation rows of kind "GRUP".
  addSave(r, "SetAutAlterCard",
          {"AUTGRUPOP", {{"IDAUTGRUPOP", Variant("GRUP")}, {"NRAUTGRUPOP", Variant("000")}}, list(permissionFields())});
  // The sample quantities belong to the branch named by the first argument;
  // the screen changes only the quantities.
  r.add(kParamPla, "SetUnidMedFili", {arg(ArgType::Text), arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    if (a[0].asText().empty()) return Variant("Filial deve ser informada.");
    return Variant(
        saveDelta(c.db, *a[1].asPacket(),
                  {"UNIDMEDFILI", {{"CDFILIAL", a[0]}}, {&unidMedFiliFields(), {"QTAMOSTRAUN"}, false, false, {}}}));
  });
}

void addParamPlaMethods(Registry& r) {
  addParamPlaReads(r);
  addParamPlaSaves(r);
}

void addCustProdMethods(Registry& r) {
  // The company's cost types, in code order: the host lists them in its
  // cost-type boxes and takes an item's position as the cost-type number.
  r.add(kCustProd, "ListaTipoCusto", {}, [](CallContext& c, V&) {
    return Variant(
        readPacket(c.db, "SELECT CDTIPOCUSTO, NMTIPOCUSTO, IDMOEDCUSTO FROM TIPOCUSTO ORDER BY CDTIPOCUSTO", {},
                   {textField("CDTIPOCUSTO", 2), textField("NMTIPOCUSTO", 50), textField("IDMOEDCUSTO", 1)}));
  });
}

void addEstoqueMethods(Registry& r) {
  // The default-branch services are added by the server's rules.
  r.addObject(kEstoque);
}

}  // namespace pp::server
