// The parameter records on a client data set: declared field properties,
// defaults of a new branch record and the display conversions of
// IDPERCCOME and IDTIPCALCFAT.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "data/display_conversions.h"
#include "data/param_records.h"
#include "forms/resource/embedded.h"
#include "forms/resource/message_table.h"
#include "resources/resource_files.h"

namespace pp {
namespace {

TEST(ParamRecords, DeclaredFieldsCarryTheirProperties) {
  ClientDataSet cds("cdsParamPlaneja");
  data::declaraParamPlaneja(cds);
  ASSERT_EQ(cds.fieldCount(), 82);
  const Field& indice = cds.fieldByName("VRINDCALCMP");
  // The component name is the data set's name followed by the field name, so it changes when the
  // data set is named differently.
  EXPECT_EQ(indice.name(), "cdsParamPlanejaVRINDCALCMP");
  EXPECT_EQ(indice.dataType(), FieldType::Float);
  EXPECT_EQ(indice.displayLabel(), "Índice do Custo Padrão");
  EXPECT_EQ(indice.displayFormat(), "#,##0.00");
  EXPECT_EQ(cds.fieldByName("IDPRINVENRETI").size(), 16);
  EXPECT_FALSE(cds.fieldByName("IDALTCOMCARD").visible());
  EXPECT_EQ(cds.fieldByName("IDCONSGRPRAT").origin(), "ROZUDAROZ.PARAMPLANEJA.IDCONSGRPRAT");

  ClientDataSet geral("cdsParamGeral");
  data::declaraParamGeral(geral);
  ASSERT_EQ(geral.fieldCount(), 38);
  EXPECT_TRUE(geral.fieldByName("IDJUSTALTCOMENS").fixedChar());
  EXPECT_EQ(geral.fieldByName("CDCARBOHIDRA").editMask(), "999;0; ");
}

TEST(ParamRecords, NewBranchRecordGetsItsDefaults) {
  ClientDataSet cds("cdsParamPlaneja");
  data::declaraParamPlaneja(cds);
  // The handler must be in place before insert(), which is what runs it; assigned later, the row
  // would keep its nulls.
  cds.onNewRecord = [](ClientDataSet& ds) { data::preencheNovaFilial(ds); };
  cds.createDataSet();
  cds.insert();
  struct Case {
    const char* field;
    Variant value;
  };
  // The colours are expected as floating-point variants, 255.0 and not 255. The rows with
  // Variant() matter as much as the others: they pin the fields that the defaults must leave null,
  // the branch code among them.
  const Case cases[] = {
      {"CDPARPLANEJA", "1"},       {"NRCORNALTE", 255.0},       {"NRCORNUTIL", 255.0},
      {"NRCORSAFRA", 4227072.0},   {"NRCORINICSAF", 8453888.0}, {"NRCORENTRSAF", 13154717.0},
      {"NRCORCARDESP", Variant()}, {"NRCORCARDREV", Variant()}, {"CDFILIAL", Variant()},
      {"IDCONSPROD", Variant()},
  };
  for (const Case& c : cases) EXPECT_EQ(cds.fieldByName(c.field).value(), c.value) << c.field;
}

// Gives the conversions their lookup from message key to text. The table is static, so it is
// parsed once and outlives the returned function, which uses it without capturing it. A key that
// is not in the table answers an empty text.
data::TextoMensagem standardMessages() {
  static const resource::MessageTable table =
      resource::MessageTable::parse(resource::embeddedText(resources::kParamPlaMessages), resources::kParamPlaMessages);
  return [](std::string_view key) {
    const std::string* t = table.find(key);
    return t ? *t : std::string();
  };
}

TEST(DisplayConversions, CodesShowTheirMessagesBothWays) {
  ClientDataSet cds("cdsParamPlaneja");
  data::declaraParamPlaneja(cds);
  data::ligaConversaoPercCome(cds.fieldByName("IDPERCCOME"), standardMessages());
  data::ligaConversaoTipCalcFat(cds.fieldByName("IDTIPCALCFAT"), standardMessages());
  cds.createDataSet();
  cds.insert();
  // Each field knows only its own codes: "C" has a text under IDPERCCOME and none under
  // IDTIPCALCFAT. An unknown or empty code shows an empty text, not the raw code.
  struct Case {
    const char* field;
    const char* stored;
    const char* text;
  };
  const Case shown[] = {
      {"IDPERCCOME", "C", "Comensais"},
      {"IDPERCCOME", "P", "Consumo (%)"},
      {"IDPERCCOME", "X", ""},
      {"IDPERCCOME", "", ""},
      {"IDTIPCALCFAT", "T", "Percentual sobre o total"},
      {"IDTIPCALCFAT", "S", "Percentual simples"},
      {"IDTIPCALCFAT", "C", ""},
  };
  for (const Case& c : shown) {
    Field& f = cds.fieldByName(c.field);
    f.setAsString(c.stored);
    EXPECT_EQ(f.displayText(), c.text) << c.field << " " << c.stored;
    EXPECT_EQ(f.text(), c.text) << c.field << " " << c.stored;
  }
  // Setting a text stores its code; any other text leaves the field as it was.
  const Case typed[] = {
      {"IDPERCCOME", "P", "Consumo (%)"},
      {"IDPERCCOME", "C", "Comensais"},
      {"IDPERCCOME", "C", "comensais"},
      {"IDPERCCOME", "C", "Consumo"},
      {"IDTIPCALCFAT", "S", "Percentual simples"},
      {"IDTIPCALCFAT", "T", "Percentual sobre o total"},
      {"IDTIPCALCFAT", "T", "Percentual"},
  };
  // The cases share one row and depend on their order. "comensais" and "Consumo" expect "C"
  // because the case before them stored it, which shows that the match takes the whole text with
  // its capitals. The loop above left "" and "C" in the two fields, so the first case of each
  // field is a real change.
  for (const Case& c : typed) {
    Field& f = cds.fieldByName(c.field);
    f.setText(c.text);
    EXPECT_EQ(f.asString(), c.stored) << c.field << " <- " << c.text;
  }
}

}  // namespace
}  // namespace pp
