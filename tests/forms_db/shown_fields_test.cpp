#include "forms/resource/shown_fields.h"

#include <gtest/gtest.h>

#include "forms/resource/resource_parser.h"

namespace pp::resource {
namespace {

const char* const kForm = R"(object frmX: TForm
  object tbsGeral: TTabSheet
    Caption = 'Geral'
    object chkAtivo: TDBCheckBox
      Caption = '&Ativo:'
      DataField = 'IDATIVO'
    end
    object lblNome: TLabel
      Caption = 'Nome:'
      FocusControl = edtNome
    end
    object edtNome: TDBEdit
      DataField = 'NMFILIAL'
    end
    object chkNome: TDBCheckBox
      Caption = 'Outro nome'
      DataField = 'NMFILIAL'
    end
    object chkSigla: TDBCheckBox
      Caption = 'P&&D'
      DataField = 'SGFILIAL'
    end
    object grbCusto: TGroupBox
      Caption = 'Custo'#13#10'padrão'
      object lblLonge: TLabel
        Left = 2
        Top = 22
        Caption = 'Longe'
      end
      object lblTipo: TLabel
        Left = 8
        Top = 20
        Caption = 'Tipo:'
      end
      object lblAbaixo: TLabel
        Left = 8
        Top = 40
        Caption = 'Abaixo'
      end
      object lblOutro: TLabel
        Left = 30
        Top = 20
        Caption = 'Outro'
        FocusControl = edtNome
      end
      object cbbTipo: TComboBox
        Left = 60
        Top = 18
      end
      object dbePeso: TDBEdit
        Left = 60
        Top = 60
        DataField = 'PESO'
      end
    end
    object dbgPratos: TDBGrid
      Columns = <
        item
          FieldName = 'CDTIPO'
          Title.Caption = 'Tipo de Prato'
        end
        item
          FieldName = 'NMTIPO'
        end
        item
          FieldName = 'IDMARCA'
          Title.Caption = '4'
          Title.Font.Name = 'Monotype Sorts'
        end>
    end
  end
  object cdsX: TClientDataSet
    object cdsXVALOR: TFloatField
      FieldName = 'VALOR'
      DisplayLabel = 'Valor'
      DisplayFormat = '#,##0.00'
    end
  end
end
)";

TEST(ShownFields, ReadsEachFieldAsTheFormShowsIt) {
  const std::map<std::string, ShownField> shown =
      shownFields(parseResource(kForm, "frmX.dfm"), {{"TPCUSTO", "cbbTipo"}, {"SEMTELA", "cbbNenhum"}});
  struct Case {
    const char* field;
    ShownField expected;
  };
  const Case cases[] = {
      {"IDATIVO", {"Ativo", "Geral", "", ""}},              // own caption, accelerator and colon dropped
      {"NMFILIAL", {"Nome", "Geral", "", ""}},              // the label naming the first control
      {"SGFILIAL", {"P&D", "Geral", "", ""}},               // a doubled ampersand is one
      {"TPCUSTO", {"Tipo", "Custo padrão", "", ""}},        // unbound: the nearest free label on its line
      {"PESO", {"Custo padrão", "Custo padrão", "", ""}},   // no label: its frame, on one line
      {"CDTIPO", {"Tipo de Prato", "Geral", "", "Geral"}},  // a column's title, its grid's tab
      {"NMTIPO", {"Geral", "Geral", "", "Geral"}},          // an untitled column: the grid's caption
      {"IDMARCA", {"Geral", "Geral", "", "Geral"}},         // a glyph for a title: as untitled
      {"VALOR", {"Valor", "", "#,##0.00", ""}},             // a field object's label and format
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto f = shown.find(c.field);
    ASSERT_NE(f, shown.end());
    EXPECT_EQ(f->second.caption, c.expected.caption);
    EXPECT_EQ(f->second.frame, c.expected.frame);
    EXPECT_EQ(f->second.format, c.expected.format);
    EXPECT_EQ(f->second.list, c.expected.list);
  }
  EXPECT_EQ(shown.count("SEMTELA"), 0u);  // its control is not on the form
  EXPECT_EQ(shown.size(), std::size(cases));
}

}  // namespace
}  // namespace pp::resource
