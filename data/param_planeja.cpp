// Fields of PARAMPLANEJA, the planning parameters of one branch.
#include "data/client_dataset.h"
#include "data/param_records.h"

namespace pp::data {

namespace {

std::vector<DeclCampo> montaCampos() {
  // Sizes and types follow how the values are encoded. IDCONSPROD holds 3 characters because
  // escreveConsProd writes one letter per position, for example "CXP". The day counts
  // QTDIAVALPRODA, QTVALIDPRODCONG and QTVALIDPRODRESF are texts that diasDoCampo turns into
  // numbers, so changing them to a numeric type would affect that path too. The NRCOR fields are
  // floats, which corDoCampo rounds to whole colour values. IDPERCCOME and IDTIPCALCFAT store one
  // letter, and their display text comes from the conversions attached to the fields.
  std::vector<DeclCampo> f = {
      campoTexto("CDFILIAL", 4),
      campoReal("NRCORSAFRA"),
      campoReal("NRCORINICSAF"),
      campoReal("NRCORENTRSAF"),
      campoTexto("TXMENSCARDIA", 1000),
      campoTexto("TXMENSCARSEM", 1000),
      campoTexto("TXMENSCARMES", 1000),
      campoReal("NRCORNUTIL"),
      campoReal("NRCORNALTE"),
      campoReal("NRCORCARDESP"),
      campoReal("NRCORCARDREV"),
      campoTexto("IDPERCCOME", 1),
      campoTexto("CDNUTRRELAT1", 3),
      campoTexto("CDNUTRRELAT2", 3),
      campoTexto("CDNUTRRELAT3", 3),
      campoTexto("CDNUTRRELAT4", 3),
      campoTexto("IDTIPCALCFAT", 1),
      campoTexto("TXLAYOUTCATR", 250),
      campoTexto("CDPARPLANEJA", 1, true),
      campoTexto("IDBLPRCUSZER", 1),
      campoTexto("IDCOMCUSPERC", 1, true),
      campoTexto("IDUTREQUPRAT", 1, true),
      campoTexto("IDCARDIAUTIL", 1, true),
      campoTexto("IDCONSGRPRAT", 1),
      campoTexto("IDAPRERECE", 1, true),
      campoTexto("IDGANHOCOCC", 1, true),
      campoTexto("IDAPROVCOCC", 1, true),
      campoTexto("IDPERDALIMP", 1, true),
      campoTexto("IDAPROVLIMP", 1, true),
      campoTexto("IDTEMPPREP", 1, true),
      campoTexto("IDQTLIQUBRUT", 1),
      campoTexto("IDCUSPADCAR", 1),
      campoTexto("IDRESTRCARD", 1),
      campoTexto("IDEFETCARDIA", 1),
      campoTexto("IDSOMACOMEST", 1),
      campoTexto("IDACOMPCUSTO", 1),
      campoTexto("IDCALPADCMP", 1, true),
      campoTexto("CDTPCUSTCMP", 2, true),
      DeclCampo{.fieldName = "VRINDCALCMP",
                .type = FieldType::Float,
                .label = "Índice do Custo Padrão",
                .displayFormat = "#,##0.00",
                .editFormat = "#,##0.00"},
      campoTexto("IDCARDIFRETI", 1, true),
      campoTexto("CDTPRETIPADR", 2),
      campoTexto("CDTPRCONSFIX", 2),
      campoTexto("CDPRACONSFIX", 10),
      campoTexto("CDFILCONSFIX", 4),
      campoTexto("CDTPRCONSPER", 2),
      campoTexto("CDPRACONSPER", 10),
      campoTexto("CDFILCONSPER", 4),
      campoTexto("CDSERVRETPME", 5),
      campoTexto("NMSERVICO", 40),
      campoTexto("IDBLOALTRELO", 1),
      campoTexto("CDTCACONSFIX", 10),
      campoTexto("CDTCACONSPER", 10),
      campoReal("VRPEMINCONT"),
      campoTexto("IDPRINVENRETI", 16),
      campoTexto("CDTIPOCUSTOPLA", 10),
      campoTexto("CDTIPOCUSTOREA", 2),
      campoTexto("IDEXIBECUSTO", 1),
      campoReal("VRPEMAXDIFPLAPA"),
      campoReal("VRPEMINDIFPLAPA"),
      campoTexto("CDTIPOCUSTODESC", 2),
      campoTexto("CDTPDISTRSAID", 2),
      campoTexto("CDTPDISTRENTR", 2),
      campoTexto("QTDIAVALPRODA", 3),
      campoTexto("IDUTREQCOMPENTD", 1),
      campoTexto("IDOPDISTRSAID", 1),
      campoTexto("IDOPDISTRENTR", 1),
      campoTexto("IDSERVINCFILAGR", 1),
      campoTexto("IDPERLEFESRETPLA", 1),
      campoTexto("IDBLQEFEDIAFECH", 1),
      campoReal("NRDIAANTDTPROC"),
      campoTexto("IDCONSPROD", 3),
      campoTexto("IDPEREFEPOSDTPR", 1),
      campoTexto("IDALTCOMCARD", 20, true),
      campoTexto("IDBLOQNECCOMP", 1),
      campoTexto("IDENVMAILCARD", 1),
      campoTexto("IDUTDIASLIMSEG", 1),
      campoTexto("IDRATEIORETGER", 1),
      campoTexto("QTVALIDPRODCONG", 5),
      campoTexto("QTVALIDPRODRESF", 5),
      campoTexto("IDEXIBESALDOESTRETI", 1),
      campoTexto("IDRESTRAPROVCARD", 1),
      campoTexto("IDPERDADEGELO", 1),
  };
  // Columns that declare their origin as table and column, and those that
  // qualify it with the database name.
  poeOrigens(f,
             {"CDFILIAL", "NRCORSAFRA", "NRCORINICSAF", "NRCORENTRSAF", "NRCORNUTIL", "NRCORNALTE", "IDPERCCOME",
              "CDNUTRRELAT1", "CDNUTRRELAT2", "CDNUTRRELAT3", "CDNUTRRELAT4", "IDTIPCALCFAT", "TXLAYOUTCATR",
              "CDPARPLANEJA", "IDCOMCUSPERC", "IDUTREQUPRAT", "IDCARDIAUTIL"},
             "PARAMPLANEJA.");
  // No name appears in both lists; if one did, this later call would replace its origin.
  // IDAPRERECE becomes "ROZUDAROZ.PARAMPLANEJA.IDAPRERECE". Fields in neither list, such as
  // TXMENSCARDIA and CDSERVRETPME, are left without an origin.
  poeOrigens(f,
             {"IDCONSGRPRAT", "IDAPRERECE", "IDGANHOCOCC", "IDAPROVCOCC", "IDPERDALIMP", "IDAPROVLIMP", "IDTEMPPREP",
              "IDQTLIQUBRUT", "IDCUSPADCAR", "IDRESTRCARD", "IDEFETCARDIA", "IDSOMACOMEST", "IDACOMPCUSTO"},
             "ROZUDAROZ.PARAMPLANEJA.");
  return f;
}

}  // namespace

const std::vector<DeclCampo>& camposParamPlaneja() {
  // One list serves all callers. It is built at the first call and can't be changed afterwards
  // through the const reference.
  static const std::vector<DeclCampo> fields = montaCampos();
  return fields;
}

// Needs a closed data set that already has its name, since declaraCampos puts that name in front
// of each field's component name.
void declaraParamPlaneja(ClientDataSet& cdsParamPlaneja) { declaraCampos(cdsParamPlaneja, camposParamPlaneja()); }

// Presets the fields of a new branch row. It neither starts the insert nor posts, so the caller
// must have the row in edit or insert beforehand and post it afterwards. CDFILIAL is not filled
// here and has to come from elsewhere.
void preencheNovaFilial(ClientDataSet& ds) {
  ds.fieldByName("CDPARPLANEJA").setAsString("1");
  // Whole colour values of the form 0x00BBGGRR fit a float field exactly, so corDoCampo reads back
  // the same number. With a value present it no longer uses its fallback colour. NRCORCARDESP and
  // NRCORCARDREV get no preset here, so unless something else fills them they stay null and the
  // fallback applies.
  ds.fieldByName("NRCORNALTE").setAsFloat(kCorNaoAlterado);
  ds.fieldByName("NRCORNUTIL").setAsFloat(kCorDiaNaoUtil);
  ds.fieldByName("NRCORSAFRA").setAsFloat(kCorSafra);
  ds.fieldByName("NRCORINICSAF").setAsFloat(kCorInicioFimSafra);
  ds.fieldByName("NRCORENTRSAF").setAsFloat(kCorEntreSafra);
}

}  // namespace pp::data
