#pragma once
// A field of a client data set: one column of its rows, the value of that
// column in the current record, and how the value is shown and typed.
//
// Numbers are shown and read the Brazilian way: comma as the decimal
// separator, dot between thousands ("12,7", "1.234,50"). Dates are
// "dd/mm/yyyy" and "dd/mm/yyyy hh:nn:ss".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/alignment.h"
#include "core/datetime.h"
#include "core/packet.h"
#include "core/variant.h"

namespace pp {

class ClientDataSet;

class Field {
 public:
  Field(std::string fieldName, FieldType type, int size = 0);
  virtual ~Field();
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  // The class name used in form resources ("TStringField" ...).
  virtual const char* className() const { return "TField"; }
  // A field of the right class for a packet column.
  static std::unique_ptr<Field> create(const FieldDef& def);

  // ---- identity ----
  const std::string& fieldName() const { return fieldName_; }
  void setFieldName(const std::string& name);  // only while not in an open data set
  // The component name in a form resource ("cdsParamGeralCDFILIAL"); may be empty.
  const std::string& name() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  FieldType dataType() const { return type_; }
  ClientDataSet* dataSet() const { return dataSet_; }
  int index() const;  // position in its data set's field list, -1 when detached

  // ---- properties ----
  int size() const { return size_; }
  void setSize(int size);
  // The label shown in grid titles and messages; the field name when unset.
  const std::string& displayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void setDisplayLabel(const std::string& text) { displayLabel_ = text; }
  // Width in characters a grid column gives the field by default.
  int displayWidth() const;
  void setDisplayWidth(int chars) { displayWidth_ = chars; }
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool required() const { return required_; }
  void setRequired(bool v) { required_ = v; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }
  long tag() const { return tag_; }
  void setTag(long v) { tag_ = v; }
  Alignment alignment() const;  // numbers right, the rest left, unless set
  void setAlignment(Alignment a);
  const std::string& origin() const { return origin_; }
  void setOrigin(const std::string& v) { origin_ = v; }
  bool isKey() const { return key_; }  // part of the row key when a delta is applied
  void setKey(bool v) { key_ = v; }
  bool fixedChar() const { return type_ == FieldType::FixedText; }
  void setFixedChar(bool fixed);  // switches a text field between Text and FixedText

  // Formats (numbers: "#,##0.00", "##0\" %\"", "###0.00", "#,##0.000", "##0";
  // dates: "dd/mm/yyyy", "hh:nn" ...). The edit format falls back to the
  // display format when empty.
  const std::string& displayFormat() const { return displayFormat_; }
  void setDisplayFormat(const std::string& f) { displayFormat_ = f; }
  const std::string& editFormat() const { return editFormat_; }
  void setEditFormat(const std::string& f) { editFormat_ = f; }
  // The edit mask a masked control applies (">aaaa;0; ", "999;0; ",
  // "!99/9900;1; "); the data set only keeps it.
  const std::string& editMask() const { return editMask_; }
  void setEditMask(const std::string& m) { editMask_ = m; }
  // The characters a user may type into this field's text, as a data-aware
  // control lets them through at key press; empty: any. Numbers take
  // digits, the signs and (floats) the decimal comma and an exponent.
  virtual std::string_view validChars() const { return {}; }
  // Whether `ch` may be typed; control characters (Backspace ...) always may.
  bool isValidChar(char32_t ch) const;
  // Range check of numbers; no check while both are 0.
  double minValue() const { return minValue_; }
  void setMinValue(double v) { minValue_ = v; }
  double maxValue() const { return maxValue_; }
  void setMaxValue(double v) { maxValue_ = v; }
  // Significant digits of a float shown without a format (15 by default).
  int precision() const { return precision_; }
  void setPrecision(int digits) { precision_ = digits; }
  // "True;False" style texts of a boolean field.
  const std::string& displayValues() const { return displayValues_; }
  void setDisplayValues(const std::string& v) { displayValues_ = v; }

  // Sets a property by its form-resource name ("DisplayLabel", "Size",
  // "Required", "Tag", "DisplayFormat", "EditMask", "MaxValue", "Origin" ...).
  // False when the name is not a field property.
  bool setProperty(const std::string& name, const Variant& value);

  // The packet column this field reads, as declared by its properties.
  FieldDef def() const;

  // ---- value of the current record ----
  Variant value() const;
  void setValue(const Variant& v);  // converts to the field's type; data set must be editing
  // The value as read from the server (or at the last merge); the current
  // value for a row inserted since.
  Variant oldValue() const;
  bool isNull() const { return value().isNull(); }
  void clear() { setValue(Variant()); }

  std::string asString() const;  // null: ""
  void setAsString(const std::string& text);
  double asFloat() const;  // null: 0
  void setAsFloat(double v) { setValue(Variant(v)); }
  std::int64_t asInteger() const;  // null: 0
  void setAsInteger(std::int64_t v) { setValue(Variant(v)); }
  DateTime asDateTime() const;  // null: DateTime{}
  void setAsDateTime(DateTime v) { setValue(Variant(v)); }
  bool asBoolean() const;  // null: false
  void setAsBoolean(bool v) { setValue(Variant(v)); }

  // The text a control shows while editing (edit format, onGetText) and the
  // text typed by the user (onSetText, or parsed by type; "" clears).
  std::string text() const;
  void setText(const std::string& text);
  // The text shown while browsing (display format, onGetText).
  std::string displayText() const;

  // Asks the linked controls to put the focus on this field's control.
  void focusControl();

  // Converts a value to this field's type, as setValue stores it; throws an
  // Error naming the field when it does not fit.
  Variant convert(const Variant& v) const;

  // ---- events ----
  // text: out parameter; displayText: true for the browsing text.
  std::function<void(Field& sender, std::string& text, bool displayText)> onGetText;
  std::function<void(Field& sender, const std::string& text)> onSetText;
  std::function<void(Field& sender)> onValidate;  // may throw; the value is then restored
  std::function<void(Field& sender)> onChange;

 protected:
  // Text of a non-null value; `display` picks the display or edit format.
  virtual std::string formatValue(const Variant& v, bool display) const;
  // Value of a typed text (not empty); throws Error for a bad text.
  virtual Variant parseText(const std::string& text) const;

  [[noreturn]] void invalidValue(const std::string& text) const;
  // text() or displayText().
  std::string shownText(bool display) const;
  // Text of a value without formats (asString).
  std::string plainText(const Variant& v) const;

 private:
  friend class ClientDataSet;

  std::string fieldName_;
  std::string name_;
  FieldType type_;
  int size_ = 0;
  std::string displayLabel_;
  int displayWidth_ = 0;
  bool visible_ = true;
  bool required_ = false;
  bool readOnly_ = false;
  long tag_ = 0;
  bool alignmentSet_ = false;
  Alignment alignment_ = Alignment::LeftJustify;
  std::string origin_;
  bool key_ = false;
  bool hidden_ = false;
  std::string displayFormat_;
  std::string editFormat_;
  std::string editMask_;
  double minValue_ = 0;
  double maxValue_ = 0;
  int precision_ = 15;
  std::string displayValues_ = "True;False";

  ClientDataSet* dataSet_ = nullptr;
  int column_ = -1;  // column of the data set's rows this field reads
};

// Typed fields, as form resources declare them.
class StringField : public Field {
 public:
  explicit StringField(std::string fieldName, int size = 20, bool fixed = false)
      : Field(std::move(fieldName), fixed ? FieldType::FixedText : FieldType::Text, size) {}
  const char* className() const override { return "TStringField"; }
};

class IntegerField : public Field {
 public:
  explicit IntegerField(std::string fieldName) : Field(std::move(fieldName), FieldType::Integer) {}
  const char* className() const override { return "TIntegerField"; }
  std::string_view validChars() const override { return "+-0123456789"; }
};

class FloatField : public Field {
 public:
  explicit FloatField(std::string fieldName) : Field(std::move(fieldName), FieldType::Float) {}
  const char* className() const override { return "TFloatField"; }
  std::string_view validChars() const override { return "+-0123456789,Ee"; }
};

class DateTimeField : public Field {
 public:
  explicit DateTimeField(std::string fieldName) : Field(std::move(fieldName), FieldType::DateTime) {}
  const char* className() const override { return "TDateTimeField"; }
};

class BooleanField : public Field {
 public:
  explicit BooleanField(std::string fieldName) : Field(std::move(fieldName), FieldType::Boolean) {}
  const char* className() const override { return "TBooleanField"; }
};

}  // namespace pp
