/*
 * Checks how dataset fields turn typed text into stored values, show stored values as text again,
 * and refuse bad writes. The fixture gives each test a fresh dataset with one row open for
 * editing; tests write through a field pointer and read back through the same field. Formats,
 * limits, handlers and values stay on a field until changed, so later steps of a test depend on
 * earlier ones. The last test uses a field on its own, without a dataset.
 */
#include "data/field.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "data/client_dataset.h"

namespace pp {
namespace {

// One row with a field of each type, in edit state.
struct FieldFixture : ::testing::Test {
  ClientDataSet ds{"cdsTeste"};
  // Borrowed pointers: addField takes each field over as a unique_ptr, so they must not be deleted
  // here or used after ds is gone.
  Field* text;
  Field* fixed;
  Field* integer;
  Field* number;
  Field* date;
  Field* flag;

  // The order matters: fields first, then createDataSet, then append, which opens the row that
  // makes the writes in the tests legal.
  void SetUp() override {
    text = &ds.addField(std::make_unique<StringField>("NMPRATO", 5));
    fixed = &ds.addField(std::make_unique<StringField>("CDFILIAL", 4, true));
    integer = &ds.addField(std::make_unique<IntegerField>("QTDIAS"));
    number = &ds.addField(std::make_unique<FloatField>("VRFATOR"));
    date = &ds.addField(std::make_unique<DateTimeField>("DTREF"));
    flag = &ds.addField(std::make_unique<BooleanField>("IDATIVO"));
    ds.createDataSet();
    ds.append();
  }
};

TEST_F(FieldFixture, NumbersShowAndReadTheBrazilianWay) {
  struct Case {
    const char* display;
    const char* edit;
    const char* typed;
    double stored;
    const char* shown;
    const char* editText;
  };
  // An empty edit picture falls back to the display picture: "12,7" under "#,##0.000" edits as
  // "12,700". With both set they part: "1234,5" is stored as 1234.5, shows as "1.234,50" and edits
  // as "1234,50". Quoted literals may be typed or left out, so "12 %" stores 12 and "15" stores
  // 15.
  const Case cases[] = {
      {"#,##0.00", "", "1.234,50", 1234.5, "1.234,50", "1.234,50"},
      {"#,##0.00", "###0.00", "1234,5", 1234.5, "1.234,50", "1234,50"},
      {"##0\" %\"", "##0\" %\"", "12 %", 12, "12 %", "12 %"},
      {"##0\" %\"", "", "15", 15, "15 %", "15 %"},
      {"#,##0.000", "", "12,7", 12.7, "12,700", "12,700"},
      {"##0", "", "99", 99, "99", "99"},
      {"", "", "12,7", 12.7, "12,7", "12,7"},
  };
  for (const Case& c : cases) {
    number->setDisplayFormat(c.display);
    number->setEditFormat(c.edit);
    number->setText(c.typed);
    EXPECT_DOUBLE_EQ(number->asFloat(), c.stored) << c.typed;
    EXPECT_EQ(number->displayText(), c.shown) << c.typed;
    EXPECT_EQ(number->text(), c.editText) << c.typed;
  }
  // Empty text clears the field to null, which shows as nothing rather than as 0.
  number->setText("");
  EXPECT_TRUE(number->isNull());
  EXPECT_EQ(number->displayText(), "");
  // A dot only separates groups of three digits, so "12.5" is refused instead of being taken for
  // 125 or 12,5.
  for (const char* bad : {"12.5", "abc", "1,2,3"}) EXPECT_THROW(number->setText(bad), Error) << bad;
}

TEST_F(FieldFixture, ValuesConvertToTheFieldType) {
  integer->setAsString("42");
  EXPECT_EQ(integer->value().kind(), Variant::Kind::Int);
  EXPECT_EQ(integer->asInteger(), 42);
  // A float written to an integer field is rounded, not cut: 2.6 becomes 3.
  integer->setAsFloat(2.6);
  EXPECT_EQ(integer->asInteger(), 3);
  // one rounding rule, half away from zero, for stored integers, asInteger and formats
  number->setDisplayFormat("##0");
  // The loop only asks that the three paths agree. 2.4999999999999996 lies just below a half,
  // where a rule on the binary value and one on decimal digits could give different results.
  for (const double v : {2.5, 3.5, -2.5, 0.5, 2.4999999999999996, 1.49}) {
    integer->setAsFloat(v);
    number->setAsFloat(v);
    EXPECT_EQ(number->asInteger(), integer->asInteger()) << v;
    EXPECT_EQ(number->displayText(), std::to_string(integer->asInteger())) << v;
  }
  // Fixes the direction, since the loop above would also pass if all paths rounded halves to even.
  number->setAsFloat(2.5);
  EXPECT_EQ(number->asInteger(), 3);
  number->setAsFloat(-2.5);
  EXPECT_EQ(number->asInteger(), -3);
  // The float field stores 1e30 without complaint; only reading it as an integer throws, because
  // it does not fit.
  number->setAsFloat(1e30);
  EXPECT_THROW(number->asInteger(), Error);
  number->setDisplayFormat("");
  // Text with a fraction is refused, although a float with a fraction is rounded.
  EXPECT_THROW(integer->setAsString("2,5"), Error);

  number->setAsInteger(7);
  EXPECT_EQ(number->value().kind(), Variant::Kind::Float);
  EXPECT_EQ(number->asString(), "7");

  date->setAsString("07/03/2026");
  EXPECT_EQ(date->asDateTime(), DateTime::fromDate(2026, 3, 7));
  EXPECT_EQ(date->displayText(), "07/03/2026");
  // The display picture changes displayText only. The edit text keeps the whole date, so editing
  // does not lose the day.
  date->setDisplayFormat("mm/yyyy");
  EXPECT_EQ(date->displayText(), "03/2026");
  EXPECT_EQ(date->text(), "07/03/2026");
  EXPECT_THROW(date->setAsString("30/02/2026"), Error);

  flag->setAsString("S");
  EXPECT_TRUE(flag->asBoolean());
  // The first word stands for true and the second for false, both for showing and for reading
  // typed text.
  flag->setDisplayValues("Sim;Não");
  EXPECT_EQ(flag->displayText(), "Sim");
  flag->setText("Não");
  EXPECT_FALSE(flag->asBoolean());
}

TEST_F(FieldFixture, TextsCountCharactersAndEmptyMeansNull) {
  // Text that is too long is cut without an error. In UTF-8 the ã takes bytes five and six, so a
  // cut after five bytes would split it.
  text->setAsString("Feijão tropeiro");
  EXPECT_EQ(text->asString(), "Feijã");  // five characters, not five bytes
  text->setAsString("");
  EXPECT_TRUE(text->isNull());
  // The number is converted to text and is not padded to the field's size of 4.
  fixed->setValue(Variant(12));
  EXPECT_EQ(fixed->asString(), "12");
  EXPECT_EQ(fixed->alignment(), Alignment::LeftJustify);
  EXPECT_EQ(number->alignment(), Alignment::RightJustify);
  EXPECT_EQ(text->displayWidth(), 5);
}

TEST_F(FieldFixture, TextThatIsNotUtf8IsRefusedByEveryField) {
  text->setAsString("Arroz");
  bool validated = false;
  text->onValidate = [&](Field&) { validated = true; };
  for (Field* f : {text, fixed, integer, number, date, flag}) {
    // A single Latin-1 byte, a byte that UTF-8 never uses, and a two-byte sequence that ends after
    // its first byte. The last starts with digits, so a number field must not settle for 12.
    for (const char* bad : {"Feij\xE3o", "\xFF", "12\xC3"}) {
      try {
        f->setText(bad);
        ADD_FAILURE() << f->fieldName() << " took " << bad;
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "O texto informado para o campo '" + f->fieldName() + "' tem caracteres inválidos (não é UTF-8).");
      }
    }
  }
  // The refusal comes before onValidate and leaves the old contents alone: the text stays "Arroz"
  // and the integer stays null.
  EXPECT_FALSE(validated);
  EXPECT_EQ(text->asString(), "Arroz");
  EXPECT_TRUE(integer->isNull());
  ds.post();
  EXPECT_FALSE(ds.locate("NMPRATO", Variant("Arr\xF3z")));  // a search for such a text finds nothing
}

TEST_F(FieldFixture, RangeReadOnlyAndHandlers) {
  // Limits are inclusive: 99 is accepted and 100 refused. With only a maximum set, the message
  // gives 0 as the lower end.
  number->setMaxValue(99);
  number->setAsFloat(99);
  try {
    number->setAsFloat(100);
    FAIL();
  } catch (const Error& e) {
    EXPECT_NE(std::string(e.what()).find("O intervalo permitido é de 0 a 99"), std::string::npos) << e.what();
  }
  EXPECT_EQ(number->asFloat(), 99);
  number->setMinValue(1);
  EXPECT_THROW(number->setAsFloat(0.5), Error);
  EXPECT_NO_THROW(number->setAsFloat(1));

  integer->setReadOnly(true);
  EXPECT_THROW(integer->setAsInteger(1), Error);
  integer->setReadOnly(false);

  std::vector<std::string> calls;
  // During onValidate the field already returns the new value, so the handler can judge it with
  // asString. If the handler throws, the field goes back to its former value and onChange is not
  // called.
  text->onValidate = [&](Field& f) {
    calls.push_back("validate " + f.asString());
    if (f.asString() == "X") throw Error("inválido");
  };
  text->onChange = [&](Field& f) { calls.push_back("change " + f.asString()); };
  text->setAsString("A");
  EXPECT_THROW(text->setAsString("X"), Error);
  EXPECT_EQ(text->asString(), "A");  // the refused value is not kept
  EXPECT_EQ(calls, (std::vector<std::string>{"validate A", "change A", "validate X"}));

  // The flag is true when displayText asks and false when text() asks. The handler can call
  // asString because that does not come back through onGetText.
  text->onGetText = [](Field& f, std::string& out, bool display) {
    out = (display ? "[" : "(") + f.asString() + (display ? "]" : ")");
  };
  // Replaces what setText does. setAsString does not call this handler again, so there is no
  // recursion: "B" is stored as "B!".
  text->onSetText = [](Field& f, const std::string& in) { f.setAsString(in + "!"); };
  text->setText("B");
  EXPECT_EQ(text->displayText(), "[B!]");
  EXPECT_EQ(text->text(), "(B!)");
}

TEST_F(FieldFixture, WritingOutsideEditIsRefused) {
  // Drops the row opened by SetUp. appendRecord then adds a finished row and leaves the dataset
  // outside edit state, so the next write throws.
  ds.cancel();
  ds.appendRecord({Variant("Arroz")});
  EXPECT_THROW(text->setAsString("Feijão"), Error);
  EXPECT_EQ(text->asString(), "Arroz");
  ds.close();
  EXPECT_THROW((void)text->value(), Error);
}

// What a control lets the user type into each field: numbers take their
// digits, signs, the decimal comma and (floats) an exponent; the rest any.
TEST_F(FieldFixture, EachTypeTellsTheCharactersItTakes) {
  struct Case {
    const Field* field;
    const char* valid;
    const char* refused;
  };
  // Number fields refuse the dot as a typed character, although setText accepts it as a thousands
  // separator. An empty refused list skips the second loop.
  const Case cases[] = {
      {integer, "0123456789+-", ",.Ee a%"},
      {number, "0123456789+-,Ee", ". a%xR"},
      {text, "aZ9 ,.%-", ""},
      {fixed, "x ", ""},
      {date, "01/ :", ""},
      {flag, "SNTrue", ""},
  };
  for (const Case& c : cases) {
    for (const char* p = c.valid; *p; ++p)
      EXPECT_TRUE(c.field->isValidChar(char32_t(*p))) << c.field->fieldName() << " " << *p;
    for (const char* p = c.refused; *p; ++p)
      EXPECT_FALSE(c.field->isValidChar(char32_t(*p))) << c.field->fieldName() << " " << *p;
    // Editing keys always pass; so does any letter where any text goes.
    EXPECT_TRUE(c.field->isValidChar(U'\b')) << c.field->fieldName();
    // An empty validChars means no restriction, so ã passes exactly in the fields that have none.
    EXPECT_EQ(c.field->isValidChar(U'ã'), c.field->validChars().empty()) << c.field->fieldName();
  }
}

TEST(FieldProperties, SetByResourceNames) {
  FloatField f("QTDIAMENS");
  EXPECT_TRUE(f.setProperty("DisplayLabel", Variant("Dias")));
  EXPECT_TRUE(f.setProperty("DisplayFormat", Variant("##0")));
  EXPECT_TRUE(f.setProperty("MaxValue", Variant(99)));
  EXPECT_TRUE(f.setProperty("Tag", Variant(2)));
  EXPECT_TRUE(f.setProperty("DisplayWidth", Variant(2)));
  EXPECT_TRUE(f.setProperty("Visible", Variant(false)));
  EXPECT_TRUE(f.setProperty("EditMask", Variant("999;0; ")));
  EXPECT_TRUE(f.setProperty("Origin", Variant("ROZUDAROZ.MENSAPROVCARD.QTDIAMENS")));
  EXPECT_TRUE(f.setProperty("ProviderFlags", Variant(VariantArray{Variant("pfInUpdate"), Variant("pfInKey")})));
  // An unknown name is reported by a false result, not by an exception.
  EXPECT_FALSE(f.setProperty("Bogus", Variant(1)));
  EXPECT_EQ(f.displayLabel(), "Dias");
  EXPECT_EQ(f.maxValue(), 99);
  EXPECT_EQ(f.tag(), 2);
  EXPECT_EQ(f.displayWidth(), 2);
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(f.editMask(), "999;0; ");
  // Holds because "pfInKey" was among the ProviderFlags set above.
  EXPECT_TRUE(f.isKey());
  EXPECT_EQ(f.def().origin, "ROZUDAROZ.MENSAPROVCARD.QTDIAMENS");
  EXPECT_STREQ(f.className(), "TFloatField");
}

}  // namespace
}  // namespace pp
