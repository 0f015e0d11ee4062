// The saves of "PLA01900.rdmParamPla" that store one delta as it is: each
// answers an empty text when stored and the reason otherwise.
#include "core/errors.h"
#include "delta_resolver.h"
#include "packet_reader.h"
#include "param_pla.h"
#include "records.h"

namespace pp::server {
namespace {

using V = VariantArray;

void addSave(Registry& r, const char* name, const char* table,
             std::function<std::string(const DataPacket&)> check = nullptr) {
  r.add(kParamPla, name, {arg(ArgType::Packet)}, [table, check](CallContext& c, V& a) {
    const DataPacket& delta = *a[0].asPacket();
    if (check) {
      const std::string refused = check(delta);
      if (!refused.empty()) return Variant(refused);
    }
    return Variant(saveDelta(c.db, delta, {table, {}}));
  });
}

// The day messages keep 0 to 99 days; -1 is reserved for the blocked-menu message.
std::string checkMessageDays(const DataPacket& delta) {
  const int days = delta.fieldIndex("QTDIAMENS");
  if (days < 0) return {};
  for (const Change& ch : delta.changes) {
    if (ch.kind == ChangeKind::Deleted || static_cast<std::size_t>(days) >= ch.current.size()) continue;
    const Variant& v = ch.current[static_cast<std::size_t>(days)];
    if (v.isNull()) continue;
    const bool number = v.kind() == Variant::Kind::Int || v.kind() == Variant::Kind::Float;
    if (!number || v.asFloat() < 0 || v.asFloat() > 99) return "O número de dias deve estar entre 0 e 99.";
  }
  return {};
}

}  // namespace

void addParamPlaSaves(Registry& r) {
  addSave(r, "SetParamGeral", "PARAMGERAL");
  addSave(r, "SetNDPCAL", "NDPCAL");
  addSave(r, "SetSinaSafra", "SINASAFRA");
  addSave(r, "SetMensAprovCard", "MENSAPROVCARD", checkMessageDays);
  addSave(r, "SetAutGrupOp", "AUTGRUPOP");
  addSave(r, "SetAvaliacaoVet", "AVALIACAOVET");
  addSave(r, "SetConsumo", "SERVICO");
  addSave(r, "SetUtilRetiMere", "PARAMFILIAL");
  addSave(r, "SetCardDescent", "SERVICO");
  addSave(r, "SetCustMaxMinCard", "PARAMPLANEJA");
  addSave(r, "SetServPratEquiv", "SERVICO");
  addSave(r, "SetDiretorio", "DIRETORIOS");
  addSave(r, "setParamFilial", "PARAMFILIAL");

  r.add(kParamPla, "SetMsgCardBloq", {arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    return Variant(saveDelta(c.db, *a[0].asPacket(), {"MENSAPROVCARD", {{"QTDIAMENS", Variant(-1)}}}));
  });
  // The menu-change permissions are the authorisation rows of kind "GRUP".
  r.add(kParamPla, "SetAutAlterCard", {arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    return Variant(saveDelta(c.db, *a[0].asPacket(),
                             {"AUTGRUPOP", {{"IDAUTGRUPOP", Variant("GRUP")}, {"NRAUTGRUPOP", Variant("000")}}}));
  });
  // The sample quantities belong to the branch named by the first argument.
  r.add(kParamPla, "SetUnidMedFili", {arg(ArgType::Text), arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    if (a[0].asText().empty()) return Variant("Filial deve ser informada.");
    return Variant(saveDelta(c.db, *a[1].asPacket(), {"UNIDMEDFILI", {{"CDFILIAL", a[0]}}}));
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
    return Variant(readPacket(c.db, "SELECT CDTIPOCUSTO, NMTIPOCUSTO, IDMOEDCUSTO FROM TIPOCUSTO ORDER BY CDTIPOCUSTO",
                              {}, {textField("CDTIPOCUSTO", 2), textField("NMTIPOCUSTO", 50), textField("IDMOEDCUSTO", 1)}));
  });
}

void addEstoqueMethods(Registry& r) {
  // The default-branch services are added by the server's rules.
  r.addObject(kEstoque);
}

}  // namespace pp::server
