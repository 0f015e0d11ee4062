// Fields of PARAMPLANEJA, the planning parameters of one branch.
#include "data/client_dataset.h"
#include "data/param_records.h"

namespace pp::data {

namespace {

std::vector<FieldDecl> build() {
  std::vector<FieldDecl> f = {
      textField("CDFILIAL", 4),
      floatField("NRCORSAFRA"),
      floatField("NRCORINICSAF"),
      floatField("NRCORENTRSAF"),
      textField("TXMENSCARDIA", 1000),
      textField("TXMENSCARSEM", 1000),
      textField("TXMENSCARMES", 1000),
      floatField("NRCORNUTIL"),
      floatField("NRCORNALTE"),
      floatField("NRCORCARDESP"),
      floatField("NRCORCARDREV"),
      textField("IDPERCCOME", 1),
      textField("CDNUTRRELAT1", 3),
      textField("CDNUTRRELAT2", 3),
      textField("CDNUTRRELAT3", 3),
      textField("CDNUTRRELAT4", 3),
      textField("IDTIPCALCFAT", 1),
      textField("TXLAYOUTCATR", 250),
      textField("CDPARPLANEJA", 1, true),
      textField("IDBLPRCUSZER", 1),
      textField("IDCOMCUSPERC", 1, true),
      textField("IDUTREQUPRAT", 1, true),
      textField("IDCARDIAUTIL", 1, true),
      textField("IDCONSGRPRAT", 1),
      textField("IDAPRERECE", 1, true),
      textField("IDGANHOCOCC", 1, true),
      textField("IDAPROVCOCC", 1, true),
      textField("IDPERDALIMP", 1, true),
      textField("IDAPROVLIMP", 1, true),
      textField("IDTEMPPREP", 1, true),
      textField("IDQTLIQUBRUT", 1),
      textField("IDCUSPADCAR", 1),
      textField("IDRESTRCARD", 1),
      textField("IDEFETCARDIA", 1),
      textField("IDSOMACOMEST", 1),
      textField("IDACOMPCUSTO", 1),
      textField("IDCALPADCMP", 1, true),
      textField("CDTPCUSTCMP", 2, true),
      FieldDecl{.fieldName = "VRINDCALCMP",
                .type = FieldType::Float,
                .label = "Índice do Custo Padrão",
                .displayFormat = "#,##0.00",
                .editFormat = "#,##0.00"},
      textField("IDCARDIFRETI", 1, true),
      textField("CDTPRETIPADR", 2),
      textField("CDTPRCONSFIX", 2),
      textField("CDPRACONSFIX", 10),
      textField("CDFILCONSFIX", 4),
      textField("CDTPRCONSPER", 2),
      textField("CDPRACONSPER", 10),
      textField("CDFILCONSPER", 4),
      textField("CDSERVRETPME", 5),
      textField("NMSERVICO", 40),
      textField("IDBLOALTRELO", 1),
      textField("CDTCACONSFIX", 10),
      textField("CDTCACONSPER", 10),
      floatField("VRPEMINCONT"),
      textField("IDPRINVENRETI", 16),
      textField("CDTIPOCUSTOPLA", 10),
      textField("CDTIPOCUSTOREA", 2),
      textField("IDEXIBECUSTO", 1),
      floatField("VRPEMAXDIFPLAPA"),
      floatField("VRPEMINDIFPLAPA"),
      textField("CDTIPOCUSTODESC", 2),
      textField("CDTPDISTRSAID", 2),
      textField("CDTPDISTRENTR", 2),
      textField("QTDIAVALPRODA", 3),
      textField("IDUTREQCOMPENTD", 1),
      textField("IDOPDISTRSAID", 1),
      textField("IDOPDISTRENTR", 1),
      textField("IDSERVINCFILAGR", 1),
      textField("IDPERLEFESRETPLA", 1),
      textField("IDBLQEFEDIAFECH", 1),
      floatField("NRDIAANTDTPROC"),
      textField("IDCONSPROD", 3),
      textField("IDPEREFEPOSDTPR", 1),
      textField("IDALTCOMCARD", 20, true),
      textField("IDBLOQNECCOMP", 1),
      textField("IDENVMAILCARD", 1),
      textField("IDUTDIASLIMSEG", 1),
      textField("IDRATEIORETGER", 1),
      textField("QTVALIDPRODCONG", 5),
      textField("QTVALIDPRODRESF", 5),
      textField("IDEXIBESALDOESTRETI", 1),
      textField("IDRESTRAPROVCARD", 1),
      textField("IDPERDADEGELO", 1),
  };
  // Columns that declare their origin as table and column, and those that
  // qualify it with the database name.
  setOrigins(f,
             {"CDFILIAL", "NRCORSAFRA", "NRCORINICSAF", "NRCORENTRSAF", "NRCORNUTIL", "NRCORNALTE", "IDPERCCOME",
              "CDNUTRRELAT1", "CDNUTRRELAT2", "CDNUTRRELAT3", "CDNUTRRELAT4", "IDTIPCALCFAT", "TXLAYOUTCATR",
              "CDPARPLANEJA", "IDCOMCUSPERC", "IDUTREQUPRAT", "IDCARDIAUTIL"},
             "PARAMPLANEJA.");
  setOrigins(f,
             {"IDCONSGRPRAT", "IDAPRERECE", "IDGANHOCOCC", "IDAPROVCOCC", "IDPERDALIMP", "IDAPROVLIMP", "IDTEMPPREP",
              "IDQTLIQUBRUT", "IDCUSPADCAR", "IDRESTRCARD", "IDEFETCARDIA", "IDSOMACOMEST", "IDACOMPCUSTO"},
             "ROZUDAROZ.PARAMPLANEJA.");
  return f;
}

}  // namespace

const std::vector<FieldDecl>& paramPlanejaFields() {
  static const std::vector<FieldDecl> fields = build();
  return fields;
}

void declareParamPlaneja(ClientDataSet& cdsParamPlaneja) { declareFields(cdsParamPlaneja, paramPlanejaFields()); }

void setNewBranchDefaults(ClientDataSet& ds) {
  ds.fieldByName("CDPARPLANEJA").setAsString("1");
  ds.fieldByName("NRCORNALTE").setAsFloat(kCorNaoAlterado);
  ds.fieldByName("NRCORNUTIL").setAsFloat(kCorDiaNaoUtil);
  ds.fieldByName("NRCORSAFRA").setAsFloat(kCorSafra);
  ds.fieldByName("NRCORINICSAF").setAsFloat(kCorInicioFimSafra);
  ds.fieldByName("NRCORENTRSAF").setAsFloat(kCorEntreSafra);
}

}  // namespace pp::data
