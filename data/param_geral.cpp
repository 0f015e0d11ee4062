// Fields of PARAMGERAL, the company-wide planning parameters.
#include "data/client_dataset.h"
#include "data/param_records.h"

namespace pp::data {

namespace {

// Nutrient codes typed as three digits; the mask's literals are not stored.
FieldDecl nutrientCode(const char* name) {
  return FieldDecl{.fieldName = name, .type = FieldType::Text, .size = 3, .editMask = "999;0; "};
}

std::vector<FieldDecl> build() {
  std::vector<FieldDecl> f = {
      textField("IDBLOQPRADUP", 1),
      textField("CDPARGERAL", 4),
      textField("IDUTRPADCA", 1),
      textField("CDNDPCAL", 3),
      nutrientCode("CDPROTEINA"),
      FieldDecl{.fieldName = "QTDIABLOQCAR",
                .type = FieldType::Float,
                .label = "Dia(s) Bloqueado(s) a partir da Data de Processamento (inclusive)"},
      textField("IDCONSMINEFE", 1),
      nutrientCode("CDLIPIDIOS"),
      textField("CDGROPERRESE", 2),
      textField("CDCALORIAS", 3),
      textField("CDGROPERREEX", 2),
      textField("CDGROPERREPA", 2),
      textField("TXNMARQUREQU", 250),
      nutrientCode("CDCARBOHIDRA"),
      nutrientCode("CDALCOOL"),
      nutrientCode("CDPROTANIMAL"),
      nutrientCode("CDPROTVEGETA"),
      textField("IDRECREVICOP", 1, true),
      textField("IDBLOPRATLOC", 1),
      textField("IDBLOQEFET", 1),
      textField("IDPERCOMENSPRAT", 1),
      textField("IDUTCARDPADR", 1),
      FieldDecl{.fieldName = "NRMESHISTCARD",
                .type = FieldType::Float,
                .label = "Considerar Histórico Ajuste de Cardápio no(s) último(s) "},
      textField("IDPESQPRATNOME", 1),
      textField("IDPESQCOMPPROD", 1),
      textField("CDFILIPADRAO", 4),
      textField("CDACUCARES", 3),
      textField("CDACIDGRAXOS", 3),
      textField("IDMANCORCARDALT", 1),
      textField("IDUTILDTPROC", 1),
      textField("CDFIBRAS", 3),
      textField("CDSODIO", 3),
      textField("CDGRUPPROD", 10, true),
      textField("NMGRUPPROD", 40),
      FieldDecl{.fieldName = "IDJUSTALTCOMENS", .type = FieldType::FixedText, .size = 1, .hidden = true},
      textField("CDGORDURASATURADA", 3),
      textField("IDOCULTRECINATOPFI", 1),
      textField("IDPERMSELCENTRALPLA", 1),
  };
  setOrigins(
      f,
      {"CDPARGERAL", "IDUTRPADCA", "CDNDPCAL", "CDPROTEINA", "IDCONSMINEFE", "CDLIPIDIOS", "CDGROPERRESE",
       "CDGROPERREEX", "CDGROPERREPA", "TXNMARQUREQU", "CDCARBOHIDRA", "CDALCOOL", "CDPROTANIMAL", "CDPROTVEGETA"},
      "PARAMGERAL.");
  setOrigins(f, {"IDRECREVICOP"}, "ROZUDAROZ.PARAMGERAL.");
  return f;
}

}  // namespace

const std::vector<FieldDecl>& paramGeralFields() {
  static const std::vector<FieldDecl> fields = build();
  return fields;
}

void declareParamGeral(ClientDataSet& cdsParamGeral) { declareFields(cdsParamGeral, paramGeralFields()); }

}  // namespace pp::data
