/*
 * Runs resource text through the parser and checks the tree of objects it returns, the errors it
 * throws and the embedded files such text can come from. No form or class registry takes part:
 * references stay plain identifiers, and class names are not looked up. Values are read back
 * through typed accessors such as asString and asSet.
 */
#include "forms/resource/resource_parser.h"

#include <gtest/gtest.h>

#include "forms/resource/embedded.h"

namespace pp::resource {
namespace {

TEST(ResourceParser, ReadsEveryKindOfValue) {
  const Object o = parseResource(R"(object frmX: TfrmX
  Caption = 'It''s'#13#10'ok: ção' + ' mais'
  Left = -12
  Color = $0080FF00
  Ratio = 1.5E2
  Enabled = False
  DataSource = dtsX // a reference
  Font.Style = [fsBold, fsItalic]
  Empty = []
  Items.Strings = (
    'Primeiro'
    'Segundo')
  Data = {
    0A0b
    FF}
  object grb: TGroupBox
    object lbl: TLabel
    end
  end
  object dbg: TDBGrid
    Columns = <
      item
        FieldName = 'CD'
        Title.Caption = 'Código'
      end
      item
      end>
  end
  inherited lblCodTela: TLabel
  end
end
)",
                                 "x.dfm");
  EXPECT_EQ(o.name, "frmX");
  EXPECT_EQ(o.className, "TfrmX");
  // Counts the properties of the form only; those of nested objects stay with their own object. It
  // also guards the indexed reads below.
  ASSERT_EQ(o.properties.size(), 10u);
  // A doubled apostrophe gives one, #13#10 gives the two characters with those codes, and + joins
  // the next literal, all ending up as a single string.
  EXPECT_EQ(o.properties[0].value.asString(), "It's\r\nok: ção mais");
  EXPECT_EQ(o.properties[1].value.asInt(), -12);
  // A leading $ marks a hexadecimal number.
  EXPECT_EQ(o.properties[2].value.asInt(), 0x0080FF00);
  EXPECT_DOUBLE_EQ(o.properties[3].value.asFloat(), 150.0);
  EXPECT_FALSE(o.properties[4].value.asBool());
  // The name is kept unresolved, and the comment after it on the same line is dropped.
  EXPECT_EQ(o.properties[5].value.asIdentifier(), "dtsX");
  // A dotted name stays one property name; the parser builds no nested Font object.
  EXPECT_EQ(o.properties[6].name, "Font.Style");
  EXPECT_EQ(o.properties[6].value.asSet(), (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_TRUE(o.properties[7].value.asSet().empty());
  EXPECT_EQ(o.properties[8].value.asStrings(), (std::vector<std::string>{"Primeiro", "Segundo"}));
  // Hex digits may be of either case and spread over lines: 0A0b and FF together give three bytes.
  EXPECT_EQ(o.properties[9].value.text, std::string("\x0a\x0b\xff"));
  ASSERT_EQ(o.children.size(), 3u);
  EXPECT_EQ(o.children[0].children[0].name, "lbl");
  EXPECT_EQ(o.children[0].children[0].line, 17);
  const auto& cols = o.children[1].properties[0].value.asCollection();
  ASSERT_EQ(cols.size(), 2u);
  EXPECT_EQ(cols[0].properties[1].name, "Title.Caption");
  EXPECT_EQ(cols[0].properties[1].value.asString(), "Código");
  // An item without properties still takes its place in the collection.
  EXPECT_TRUE(cols[1].properties.empty());
  EXPECT_TRUE(o.children[2].inherited);
}

TEST(ResourceParser, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"object a: TForm\n  Caption = 'open\nend\n", 2, "texto sem apóstrofo de fechamento"},
      {"object a: TForm\n  Left 12\nend\n", 2, "esperado '='"},
      {"object a: TForm\n  object b: TPanel\n  Left = 1\n", 4, "falta 'end' do objeto 'b' aberto na linha 2"},
      {"object a: TForm\n\n  Font.Style = [fsBold fsItalic]\nend\n", 3, "esperado ','"},
      {"object a: TForm\n  Data = { 0A 1 }\nend\n", 2, "dados binários com número ímpar de dígitos"},
      {"object a: TForm\n  Cols = <\n    item\n      X = ]\n    end>\nend\n", 4, "valor esperado"},
      {"object a: TForm\n  Caption = 'a' +\n  12\nend\n", 3, "esperado texto após '+'"},
      {"object a: TForm\nend\nobject b: TForm\nend\n", 3, "texto após o 'end' final"},
      {"object a: TForm\n  Caption = #55296\nend\n", 2, "código de caractere inválido"},
      {"object a: TForm\n  Caption = '\xc3('\nend\n", 2, "texto com UTF-8 inválido"},
  };
  for (const Case& c : cases) {
    try {
      parseResource(c.text, "frmA.dfm");
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ResourceError& e) {
      EXPECT_EQ(e.file(), "frmA.dfm");
      EXPECT_EQ(e.line(), c.line) << c.text;
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with this text.
      EXPECT_EQ(e.message().rfind(c.message, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).rfind("frmA.dfm:" + std::to_string(c.line) + ": ", 0), 0u);
    }
  }
}

TEST(EmbeddedResources, FilesAreFoundByName) {
  const Object o = parseResource(embeddedText("sample.dfm"), "sample.dfm");
  EXPECT_EQ(o.name, "frmSample");
  EXPECT_EQ(o.properties[0].value.asString(), "Exportar Parâmetros");
  // The two lookups differ on an unknown name: findEmbedded returns null, embeddedText throws.
  EXPECT_EQ(findEmbedded("missing.dfm"), nullptr);
  EXPECT_THROW(embeddedText("missing.dfm"), Error);
}

}  // namespace
}  // namespace pp::resource

namespace pp::resource {
namespace {

TEST(EmbeddedResources, TwoDifferentFilesUnderOneNameAreRefused) {
  static const char first[] = "a";
  // A separate array with equal content, so the comparison has to look at the text and not at the
  // address.
  static const char same[] = "a";
  static const char other[] = "b";
  const EmbeddedFile tables[][1] = {{{"clash_test.msg", first, 1}}, {{"clash_test.msg", same, 1}}};
  registerEmbedded(tables[0], 1);
  registerEmbedded(tables[1], 1);  // the same text again: harmless
  EXPECT_EQ(embeddedText("clash_test.msg"), "a");
  const EmbeddedFile different[] = {{"clash_test.msg", other, 1}};
  // The clash does not throw here. It makes the name unusable, so the lookups below fail even
  // though the first text had been found before.
  registerEmbedded(different, 1);
  EXPECT_EQ(findEmbedded("clash_test.msg"), nullptr);
  EXPECT_THROW(embeddedText("clash_test.msg"), Error);
}

}  // namespace
}  // namespace pp::resource
