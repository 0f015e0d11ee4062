// Fields of PARAMGERAL, the company-wide planning parameters.
#include "data/client_dataset.h"
#include "data/param_records.h"

namespace pp::data {

namespace {

// Nutrient codes typed as three digits; the mask's literals are not stored.
DeclCampo codigoNutriente(const char* name) {
  // In the mask a 9 lets its position stay empty, so fewer than three digits can be entered; the
  // final space is what an empty position shows.
  return DeclCampo{.fieldName = name, .type = FieldType::Text, .size = 3, .editMask = "999;0; "};
}

std::vector<DeclCampo> montaCampos() {
  // The order of the rows is the order in which the fields are added. Only the nutrient codes made
  // with codigoNutriente carry the mask; others of the same size, such as CDCALORIAS and CDSODIO,
  // are plain text.
  std::vector<DeclCampo> f = {
      campoTexto("IDBLOQPRADUP", 1),
      campoTexto("CDPARGERAL", 4),
      campoTexto("IDUTRPADCA", 1),
      campoTexto("CDNDPCAL", 3),
      codigoNutriente("CDPROTEINA"),
      DeclCampo{.fieldName = "QTDIABLOQCAR",
                .type = FieldType::Float,
                .label = "Dia(s) Bloqueado(s) a partir da Data de Processamento (inclusive)"},
      campoTexto("IDCONSMINEFE", 1),
      codigoNutriente("CDLIPIDIOS"),
      campoTexto("CDGROPERRESE", 2),
      campoTexto("CDCALORIAS", 3),
      campoTexto("CDGROPERREEX", 2),
      campoTexto("CDGROPERREPA", 2),
      campoTexto("TXNMARQUREQU", 250),
      codigoNutriente("CDCARBOHIDRA"),
      codigoNutriente("CDALCOOL"),
      codigoNutriente("CDPROTANIMAL"),
      codigoNutriente("CDPROTVEGETA"),
      campoTexto("IDRECREVICOP", 1, true),
      campoTexto("IDBLOPRATLOC", 1),
      campoTexto("IDBLOQEFET", 1),
      campoTexto("IDPERCOMENSPRAT", 1),
      campoTexto("IDUTCARDPADR", 1),
      DeclCampo{.fieldName = "NRMESHISTCARD",
                .type = FieldType::Float,
                .label = "Considerar Histórico Ajuste de Cardápio no(s) último(s) "},
      campoTexto("IDPESQPRATNOME", 1),
      campoTexto("IDPESQCOMPPROD", 1),
      campoTexto("CDFILIPADRAO", 4),
      campoTexto("CDACUCARES", 3),
      campoTexto("CDACIDGRAXOS", 3),
      campoTexto("IDMANCORCARDALT", 1),
      campoTexto("IDUTILDTPROC", 1),
      campoTexto("CDFIBRAS", 3),
      campoTexto("CDSODIO", 3),
      campoTexto("CDGRUPPROD", 10, true),
      campoTexto("NMGRUPPROD", 40),
      DeclCampo{.fieldName = "IDJUSTALTCOMENS", .type = FieldType::FixedText, .size = 1, .hidden = true},
      campoTexto("CDGORDURASATURADA", 3),
      campoTexto("IDOCULTRECINATOPFI", 1),
      campoTexto("IDPERMSELCENTRALPLA", 1),
  };
  // Runs on the finished table, because it matches rows by field name: CDALCOOL gets
  // "PARAMGERAL.CDALCOOL". Fields in neither list keep an empty origin, and declaraCampos then
  // sets none. A new column therefore needs its name here only if it must have an origin.
  poeOrigens(
      f,
      {"CDPARGERAL", "IDUTRPADCA", "CDNDPCAL", "CDPROTEINA", "IDCONSMINEFE", "CDLIPIDIOS", "CDGROPERRESE",
       "CDGROPERREEX", "CDGROPERREPA", "TXNMARQUREQU", "CDCARBOHIDRA", "CDALCOOL", "CDPROTANIMAL", "CDPROTVEGETA"},
      "PARAMGERAL.");
  // IDRECREVICOP is absent from the list above; with this prefix its origin becomes
  // "ROZUDAROZ.PARAMGERAL.IDRECREVICOP".
  poeOrigens(f, {"IDRECREVICOP"}, "ROZUDAROZ.PARAMGERAL.");
  return f;
}

}  // namespace

const std::vector<DeclCampo>& camposParamGeral() {
  // Filled once, origins included, at the first call; later calls return the same list.
  static const std::vector<DeclCampo> fields = montaCampos();
  return fields;
}

// Call it while the data set is closed, before its first open.
void declaraParamGeral(ClientDataSet& cdsParamGeral) { declaraCampos(cdsParamGeral, camposParamGeral()); }

}  // namespace pp::data
