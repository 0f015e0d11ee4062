#pragma once
// The fields the planning screen's form shows in controls bound to no field
// (combo boxes filled by the screen, colour panels, spin edits, lists in
// grids), each with the control that shows it. Bound controls are found by
// their DataField.
#include <map>
#include <string>

namespace pp::resources {

inline const std::map<std::string, std::string>& paramPlaUnboundControls() {
  static const std::map<std::string, std::string> m = {
      {"IDCOMCUSPERC", "cbbComensais"},      {"CDTPCUSTCMP", "cbbTipoCustoCmp"},
      {"CDTPRETIPADR", "cbbTpRetiPadr"},     {"NRCORSAFRA", "pnlSafra"},
      {"NRCORINICSAF", "pnlInicFinSafra"},   {"NRCORENTRSAF", "pnlEntreSafra"},
      {"NRCORNUTIL", "pnlCorFeriado"},       {"NRCORNALTE", "pnlCorNAlte"},
      {"NRCORCARDESP", "pnlCorCardEsp"},     {"NRCORCARDREV", "pnlCorCardRev"},
      {"IDCONSPROD", "grbConsProd"},         {"CDTIPOCUSTODESC", "cbbTipoCustoCard"},
      {"IDBLQFECHCARD", "chbBlqFechCard"},   {"METARISL", "grbMetaMensal"},
      {"GRTIPOPRMETA", "dbgGrTipoPrRi"},     {"PESOMETARISL", "dbePesoMetaRI"},
      {"CDFILCONSFIX", "edtPratConsFix"},    {"CDFILCONSPER", "edtPratConsPerc"},
      {"UNIDMEDFILI", "grbQtdAmostra"},      {"PRODNALT", "dbgProdNAlter"},
      {"IDOPDISTRSAID", "edtNmSaiTipoOper"}, {"IDOPDISTRENTR", "edtNmEntTipoOper"},
      {"QTDIAVALPRODA", "speDias"},          {"QTVALIDPRODCONG", "lblDiasCong"},
      {"QTVALIDPRODRESF", "lblDiasResf"},    {"CDTIPOCUSTOPLA", "cbbTipoCust"},
      {"CDTIPOCUSTOREA", "cbbTipoCustReal"}, {"IDEXIBECUSTO", "chkCusto"},
  };
  return m;
}

}  // namespace pp::resources
