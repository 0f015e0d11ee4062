/*
 * Supplies the column lists that the saves' scopes point at and that the read methods answer with.
 * Each list is a function-local static, built on its accessor's first call and handed out by const
 * reference, so a scope may keep a pointer to it while the program runs. A column's origin is
 * TABLE.FIELD, ROZUDAROZ.TABLE.FIELD or empty. Where a scope is made by list(), every column
 * declared here is also writable; the other scopes name their writable columns themselves.
 */
#include "read_fields.h"

#include <string>

#include "records.h"

namespace pp::server {
namespace {

// Origin comes before hidden, so hiding a column that has no origin takes an explicit "", as
// IDPERMCARD does.
FieldDef text(const std::string& n, int size, const std::string& origin = "", bool hidden = false) {
  return textField(n, size, origin, hidden);
}
FieldDef number(const std::string& n, const std::string& origin = "", bool hidden = false) {
  return floatField(n, origin, hidden);
}

// The consumption list shows the branch column; the equivalent-dish list hides it.
std::vector<FieldDef> serviceFlagFields(const std::string& flag, bool branchHidden) {
  // With flag "IDCONSSERVCA" the first column's origin becomes "ROZUDAROZ.SERVICO.IDCONSSERVCA".
  const std::string o = "ROZUDAROZ.SERVICO.";
  // The branch column is declared even when hidden, because flagsOfBranch() names CDFILIAL as the
  // column its rows share.
  return {text(flag, 1, o + flag), text("NMSERVICO", 40, o + "NMSERVICO"),
          text("CDFILIAL", 4, o + "CDFILIAL", branchHidden), text("CDSERVFILI", 5, o + "CDSERVFILI")};
}

}  // namespace

const std::vector<FieldDef>& ndpcalFields() {
  static const std::vector<FieldDef> f = {
      text("CDARVPROD", 20, "ROZUDAROZ.PRODUTO.CDARVPROD"), text("CDPRODUTO", 10, "NDPCAL.CDPRODUTO", true),
      text("NMPRODUTO", 50, "PRODUTO.NMPRODUTO"), number("VRFATCALNDPC", "NDPCAL.VRFATCALNDPC", true)};
  return f;
}

const std::vector<FieldDef>& sinaSafraFields() {
  static const std::vector<FieldDef> f = {number("VRLIMINFSAFR"), number("VRLIMSUPSAFR"), text("NMSINASAFRA", 20),
                                          number("NRCORSINSAFR")};
  return f;
}

// Serves two saves of the same table: SetMsgCardBloq fixes QTDIAMENS at -1, while SetMensAprovCard
// runs checkMessageDays over it. A change here reaches both.
const std::vector<FieldDef>& messageFields() {
  static const std::vector<FieldDef> f = {number("QTDIAMENS"), text("DSMENSAPROVCARD", 1000)};
  return f;
}

const std::vector<FieldDef>& avaliacaoVetFields() {
  static const std::vector<FieldDef> f = {text("CDGRUPSERV", 3),  text("NMGRUPSERV", 30, "GRUPSERV.NMGRUPSERV"),
                                          text("DSCAL", 100),     number("VRPERCENTCHO"),
                                          number("VRPERCENTPTN"), number("VRPERCENTLIP")};
  return f;
}

// The save adds and removes rows but lists only DSDIRETORIO as writable.
const std::vector<FieldDef>& diretorioFields() {
  static const std::vector<FieldDef> f = {text("CDPROGRAMA", 8), text("DSDIRETORIO", 100)};
  return f;
}

// checkAuthorisationKind finds IDAUTGRUPOP by name and passes a delta without that column, so a
// rename here must be made there too.
const std::vector<FieldDef>& authKindFields() {
  const std::string o = "ROZUDAROZ.AUTGRUPOP.";
  static const std::vector<FieldDef> f = {text("CDGRUPOPER", 2, o + "CDGRUPOPER"),
                                          text("IDAUTGRUPOP", 4, o + "IDAUTGRUPOP"),
                                          text("NRAUTGRUPOP", 3, o + "NRAUTGRUPOP"), text("CDSETOR", 4, o + "CDSETOR")};
  return f;
}

// The kind and number of the authorisation are not declared, since SetAutAlterCard supplies them
// as the fixed values "GRUP" and "000".
const std::vector<FieldDef>& permissionFields() {
  static const std::vector<FieldDef> f = {text("CDGRUPOPER", 2), text("DSGRUPOPER", 30),
                                          text("IDPERMCARD", 30, "", true)};
  return f;
}

const std::vector<FieldDef>& grupOperConfFields() {
  static const std::vector<FieldDef> f = {text("CDGRUPOPER", 2), text("DSGRUPOPER", 30), text("IDCONFCOPIPADR", 1)};
  return f;
}

const std::vector<FieldDef>& consumoFields() {
  static const std::vector<FieldDef> f = serviceFlagFields("IDCONSSERVCA", false);
  return f;
}

const std::vector<FieldDef>& servPratEquivFields() {
  static const std::vector<FieldDef> f = serviceFlagFields("IDUTPRATRELAC", true);
  return f;
}

// Spelled out rather than made by serviceFlagFields(), because the branch comes first here and the
// columns carry no origin.
const std::vector<FieldDef>& cardDescFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4), text("IDCARDDESCENTR", 1), text("CDSERVFILI", 5),
                                          text("NMSERVICO", 40)};
  return f;
}

// NMTIPOCUSTO comes from TIPOCUSTO and is left out of costLimitScope()'s writable names, as is the
// branch.
const std::vector<FieldDef>& costLimitFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4, "PARAMPLANEJA.CDFILIAL"),
                                          number("VRPEMAXDIFPLAPA", "PARAMPLANEJA.VRPEMAXDIFPLAPA"),
                                          number("VRPEMINDIFPLAPA", "PARAMPLANEJA.VRPEMINDIFPLAPA"),
                                          text("NMTIPOCUSTO", 50, "TIPOCUSTO.NMTIPOCUSTO"),
                                          text("CDTIPOCUSTODESC", 2, "PARAMPLANEJA.CDTIPOCUSTODESC"),
                                          text("IDBLQFECHCARD", 1, "PARAMPLANEJA.IDBLQFECHCARD")};
  return f;
}

// IDCOMCUSPERC is also a column of paramPlanejaFields(), but there its origin is PARAMPLANEJA and
// here PARAMFILIAL.
const std::vector<FieldDef>& costBasisFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4, "PARAMFILIAL.CDFILIAL"),
                                          text("IDCOMCUSPERC", 1, "PARAMFILIAL.IDCOMCUSPERC")};
  return f;
}

const std::vector<FieldDef>& utilRetiMereFields() {
  static const std::vector<FieldDef> f = {
      text("CDFILIAL", 4, "PARAMFILIAL.CDFILIAL"), text("CDFILCENTPME", 4, "FILIAL.CDFILCENTPME"),
      text("IDFILCENTPME", 1, "FILIAL.IDFILCENTPME"), text("IDUTRETBASEINVE", 1, "PARAMFILIAL.IDUTRETBASEINVE")};
  return f;
}

// There is no branch column: SetUnidMedFili takes the branch from its first argument and passes it
// as a fixed CDFILIAL.
const std::vector<FieldDef>& unidMedFiliFields() {
  static const std::vector<FieldDef> f = {text("SGUNIDADE", 10, "UNIDMEDFILI.SGUNIDADE"),
                                          text("DSUNIDADE", 30, "UNIDADE.DSUNIDADE"),
                                          number("QTAMOSTRAUN", "UNIDMEDFILI.QTAMOSTRAUN")};
  return f;
}

// CDFILIAL is hidden yet required, as metaRislScope() makes it the shared column of these rows.
const std::vector<FieldDef>& metaTargetFields() {
  static const std::vector<FieldDef> f = {
      text("CDFILIAL", 4, "METARISL.CDFILIAL", true), dateField("DTREFMETRISL", "METARISL.DTREFMETRISL"),
      number("VRPEMETAREIN", "METARISL.VRPEMETAREIN"), number("VRPEMETASOLI", "METARISL.VRPEMETASOLI")};
  return f;
}

const std::vector<FieldDef>& metaGroupFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4), text("IDCUSTOREINSOLI", 1), text("CDGRTIPOPR", 2),
                                          text("NMGRTIPOPR", 20, "GRTIPOPR.NMGRTIPOPR")};
  return f;
}

// metaRislScope() makes everything but CDFILIAL writable, so a column added here can be saved at
// once.
const std::vector<FieldDef>& metaWeightFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4), number("VRPESOPORCREIN"), number("VRMETAPESOREIN"),
                                          number("VRPESOPORCSOLI"), number("VRMETAPESOSOLI")};
  return f;
}

// The hidden columns are still part of the packet; prodNAltScope() uses CDFILIAL among them as the
// shared column.
const std::vector<FieldDef>& prodNAltFields() {
  static const std::vector<FieldDef> f = {
      text("CDFILIAL", 4, "PRODNALT.CDFILIAL", true), text("IDPRODNAREQPREV", 1, "PRODNALT.IDPRODNAREQPREV", true),
      text("CDPRODUTO", 10, "PRODNALT.CDPRODUTO", true), text("CDARVPROD", 20, "PRODUTO.CDARVPROD"),
      text("NMPRODUTO", 50, "PRODUTO.NMPRODUTO")};
  return f;
}

const std::vector<FieldDef>& increaseFields() {
  static const std::vector<FieldDef> f = {text("CDFILIAL", 4, "PARAMFILIAL.CDFILIAL"),
                                          number("VRPERCENTACRES", "PARAMFILIAL.VRPERCENTACRES")};
  return f;
}

}  // namespace pp::server
