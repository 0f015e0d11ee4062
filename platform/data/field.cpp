/*
 * Describes one column and converts values between the kind it stores and the forms used by
 * callers, form resources and controls. The cells stay in the data set: value() reads them there,
 * and setValue() converts, checks the range and hands the result back. Control text enters through
 * setText(), convert() and parseText(), and leaves through shownText(), formatValue() and
 * plainText(). Parsing and formatting of numbers use the same format strings, so they must change
 * together. Reading or writing a value needs an attached, open data set, while the field name and
 * size can change only when it is closed.
 */
#include "data/field.h"

#include <strings.h>
#include <cmath>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/rounding.h"
#include "data/text_format.h"

namespace pp {
namespace {

bool isNumeric(FieldType t) { return t == FieldType::Integer || t == FieldType::Float; }

bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Property values as form resources give them.
long long propInt(const Variant& v) {
  if (v.kind() == Variant::Kind::Bool) return v.asBool() ? 1 : 0;
  // Fractions round to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<long long>(std::llround(v.asFloat()));
}
bool propBool(const Variant& v) {
  // Text counts as true only when it spells True, in upper or lower case; other text, such as "1",
  // gives false.
  if (v.isText()) return sameName(v.asText(), "True");
  return v.asBool();
}
std::string propText(const Variant& v) { return v.isText() ? v.asText() : v.toString(); }
bool propHas(const Variant& set, const char* item) {
  // A set given as one text is searched for the item with exact case; a set given as an array is
  // compared item by item, ignoring case.
  if (set.isText()) return set.asText().find(item) != std::string::npos;
  if (!set.isArray()) return false;
  for (const Variant& e : set.asArray())
    if (e.isText() && sameName(e.asText(), item)) return true;
  return false;
}

// "True;False" -> the text for `value`.
std::string boolText(const std::string& displayValues, bool value) {
  const std::size_t semi = displayValues.find(';');
  // Without a semicolon the whole string is the text for true, and false shows as empty.
  if (semi == std::string::npos) return value ? displayValues : std::string();
  return value ? displayValues.substr(0, semi) : displayValues.substr(semi + 1);
}

}  // namespace

Field::Field(std::string fieldName, FieldType type, int size)
    : fieldName_(std::move(fieldName)), type_(type), size_(size) {}

Field::~Field() = default;

std::unique_ptr<Field> Field::create(const FieldDef& def) {
  std::unique_ptr<Field> f;
  switch (def.type) {
    case FieldType::Text:
    case FieldType::FixedText:
      f = std::make_unique<StringField>(def.name, def.size, def.type == FieldType::FixedText);
      break;
    case FieldType::Integer:
      f = std::make_unique<IntegerField>(def.name);
      break;
    case FieldType::Float:
      f = std::make_unique<FloatField>(def.name);
      break;
    case FieldType::DateTime:
      f = std::make_unique<DateTimeField>(def.name);
      break;
    case FieldType::Boolean:
      f = std::make_unique<BooleanField>(def.name);
      break;
  }
  // Copied here for all types, because most of the constructors above take only the name. A hidden
  // column starts invisible, but setVisible can change that later without touching hidden_.
  f->size_ = def.size;
  f->required_ = def.required;
  f->hidden_ = def.hidden;
  f->visible_ = !def.hidden;
  f->key_ = def.key;
  f->origin_ = def.origin;
  return f;
}

void Field::setFieldName(const std::string& name) {
  if (dataSet_ && dataSet_->active()) throw Error("O nome do campo não pode mudar com o conjunto de dados aberto.");
  fieldName_ = name;
  // The data set's field index may still hold the old name, so it is marked stale.
  if (dataSet_) dataSet_->fieldIndexValid_ = false;
}

// The position is searched for on each call, not stored. It is -1 with no data set, or when the
// data set does not list this field.
int Field::index() const {
  if (!dataSet_) return -1;
  const auto& list = dataSet_->fields();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return -1;
}

void Field::setSize(int size) {
  if (dataSet_ && dataSet_->active()) throw Error("O tamanho do campo não pode mudar com o conjunto de dados aberto.");
  size_ = size;
}

int Field::displayWidth() const {
  // A width of zero or less means none was chosen, and the type decides. A text field of size 40
  // gets 40, and one with no size gets 20.
  if (displayWidth_ > 0) return displayWidth_;
  switch (type_) {
    case FieldType::Text:
    case FieldType::FixedText:
      return size_ > 0 ? size_ : 20;
    case FieldType::Integer:
      return 11;
    case FieldType::Float:
      return 10;
    case FieldType::DateTime:
      return 18;
    case FieldType::Boolean:
      return 5;
  }
  return 10;
}

void Field::setVisible(bool v) {
  // Stops here when nothing changes, so the linked controls are not told to lay themselves out
  // again.
  if (v == visible_) return;
  visible_ = v;
  if (dataSet_) dataSet_->notify(DataEvent::LayoutChange);
}

Alignment Field::alignment() const {
  if (alignmentSet_) return alignment_;
  return isNumeric(type_) ? Alignment::RightJustify : Alignment::LeftJustify;
}

void Field::setAlignment(Alignment a) {
  alignment_ = a;
  // Records that the choice was explicit. Without it, a numeric field set to LeftJustify could not
  // be told from one left at its default, and would go back to the right.
  alignmentSet_ = true;
}

void Field::setFixedChar(bool fixed) {
  // Only switches between the two text types; on other types the call has no effect, so a stray
  // property cannot turn a number column into text.
  if (type_ != FieldType::Text && type_ != FieldType::FixedText) return;
  type_ = fixed ? FieldType::FixedText : FieldType::Text;
}

// Matches the property name without regard to case and hands the converted value to the setter.
// False means the name is unknown. FieldName and Size still throw when the data set is open, since
// their setters check that.
bool Field::setProperty(const std::string& name, const Variant& value) {
  const auto is = [&](const char* p) { return sameName(name, p); };
  if (is("FieldName"))
    setFieldName(propText(value));
  else if (is("Name"))
    setName(propText(value));
  else if (is("DisplayLabel"))
    setDisplayLabel(propText(value));
  else if (is("DisplayWidth"))
    setDisplayWidth(static_cast<int>(propInt(value)));
  else if (is("Visible"))
    setVisible(propBool(value));
  else if (is("Required"))
    setRequired(propBool(value));
  else if (is("ReadOnly"))
    setReadOnly(propBool(value));
  else if (is("Tag"))
    setTag(static_cast<long>(propInt(value)));
  else if (is("Size"))
    setSize(static_cast<int>(propInt(value)));
  else if (is("FixedChar"))
    setFixedChar(propBool(value));
  else if (is("Origin"))
    setOrigin(propText(value));
  else if (is("DisplayFormat"))
    setDisplayFormat(propText(value));
  else if (is("EditFormat"))
    setEditFormat(propText(value));
  else if (is("EditMask"))
    setEditMask(propText(value));
  else if (is("MinValue"))
    setMinValue(value.asFloat());
  else if (is("MaxValue"))
    setMaxValue(value.asFloat());
  else if (is("Precision"))
    setPrecision(static_cast<int>(propInt(value)));
  else if (is("DisplayValues"))
    setDisplayValues(propText(value));
  else if (is("Alignment")) {
    const std::string a = propText(value);
    setAlignment(sameName(a, "taRightJustify") ? Alignment::RightJustify
                 : sameName(a, "taCenter")     ? Alignment::Center
                                               : Alignment::LeftJustify);
  } else if (is("ProviderFlags")) {
    // Both flags are replaced, not added to: a set without pfInKey clears key_.
    key_ = propHas(value, "pfInKey");
    hidden_ = propHas(value, "pfHidden");
  } else {
    return false;
  }
  return true;
}

FieldDef Field::def() const { return FieldDef{fieldName_, type_, size_, required_, hidden_, key_, origin_}; }

Variant Field::value() const {
  if (!dataSet_) throw Error("O campo '" + displayLabel() + "' não pertence a um conjunto de dados.");
  dataSet_->requireActive();
  return dataSet_->cell(column_);
}

Variant Field::oldValue() const {
  if (!dataSet_) throw Error("O campo '" + displayLabel() + "' não pertence a um conjunto de dados.");
  dataSet_->requireActive();
  return dataSet_->oldCell(column_);
}

// Does not return. convert() relies on this, as several of its switch cases end with this call and
// have no return or break after it.
void Field::invalidValue(const std::string& text) const {
  throw Error("'" + text + "' não é um valor válido para o campo '" + displayLabel() + "'.");
}

// Returns null or the kind the field stores. Null passes through unchanged, text for a non-text
// field goes to parseText(), and a kind the field cannot take throws. The range check is not here
// but in setValue(), so other callers of convert() do without it.
Variant Field::convert(const Variant& v) const {
  if (v.isNull()) return v;
  // Refused here, so such a text never reaches a packet, a file or a message.
  if (v.isText() && !utf8Valid(v.asText()))
    throw Error("O texto informado para o campo '" + displayLabel() + "' tem caracteres inválidos (não é UTF-8).");
  switch (type_) {
    case FieldType::Text:
    case FieldType::FixedText: {
      std::string s;
      switch (v.kind()) {
        case Variant::Kind::Text:
          s = v.asText();
          break;
        case Variant::Kind::Float:
          s = formatNumber(v.asFloat(), precision_);
          break;
        case Variant::Kind::DateTime:
          s = formatDateTime({}, v.asDateTime());
          break;
        case Variant::Kind::Array:
        case Variant::Kind::Packet:
          invalidValue(v.toString());
        default:
          s = v.toString();
          break;
      }
      if (s.empty()) return Variant();  // an empty text is stored as no value
      // Text beyond the size is cut, not refused; a size of 0 means no limit.
      return Variant(size_ > 0 ? utf8Truncate(s, static_cast<std::size_t>(size_)) : std::move(s));
    }
    case FieldType::Integer:
      switch (v.kind()) {
        case Variant::Kind::Int:
          return v;
        case Variant::Kind::Float: {
          std::int64_t n = 0;
          // A Float value such as 2.4 is rounded to fit, whereas the typed text for the same
          // number is refused by parseText().
          if (!roundToInteger(v.asFloat(), n)) invalidValue(v.toString());
          return Variant(n);
        }
        case Variant::Kind::Bool:
          return Variant(std::int64_t{v.asBool() ? 1 : 0});
        case Variant::Kind::Text:
          // Empty text clears the field and does not reach the parser, which would have to find a
          // number in it.
          return v.asText().empty() ? Variant() : parseText(v.asText());
        default:
          invalidValue(v.toString());
      }
    case FieldType::Float:
      switch (v.kind()) {
        case Variant::Kind::Int:
        case Variant::Kind::Float:
          return Variant(v.asFloat());
        case Variant::Kind::Text:
          return v.asText().empty() ? Variant() : parseText(v.asText());
        default:
          invalidValue(v.toString());
      }
    case FieldType::DateTime:
      switch (v.kind()) {
        case Variant::Kind::DateTime:
          return v;
        case Variant::Kind::Text:
          return v.asText().empty() ? Variant() : parseText(v.asText());
        default:
          invalidValue(v.toString());
      }
    case FieldType::Boolean:
      switch (v.kind()) {
        case Variant::Kind::Bool:
          return v;
        case Variant::Kind::Int:
          // Any nonzero integer is true. A Float is refused by the default case.
          return Variant(v.asInt() != 0);
        case Variant::Kind::Text:
          return v.asText().empty() ? Variant() : parseText(v.asText());
        default:
          invalidValue(v.toString());
      }
  }
  invalidValue(v.toString());
}

void Field::setValue(const Variant& v) {
  if (!dataSet_) throw Error("O campo '" + displayLabel() + "' não pertence a um conjunto de dados.");
  dataSet_->requireActive();
  Variant converted = convert(v);
  // Both limits at 0 mean no range. Setting just one leaves the other at 0 and in force: with a
  // maximum of 100 and a minimum of 0, -5 is refused. The converted value is what gets tested, and
  // null skips the test.
  if (isNumeric(type_) && !converted.isNull() && (minValue_ != 0 || maxValue_ != 0)) {
    const double d = converted.asFloat();
    if (d < minValue_ || d > maxValue_)
      throw Error(formatNumber(d) + " não é um valor válido para o campo '" + displayLabel() +
                  "'. O intervalo permitido é de " + formatNumber(minValue_) + " a " + formatNumber(maxValue_) + ".");
  }
  dataSet_->setCell(*this, std::move(converted));
}

std::string Field::asString() const { return plainText(value()); }

// The text of a value without its display or edit format. formatValue() falls back on it when no
// format applies.
std::string Field::plainText(const Variant& v) const {
  if (v.isNull()) return {};
  switch (v.kind()) {
    case Variant::Kind::Text:
      return v.asText();
    case Variant::Kind::Int:
      return std::to_string(v.asInt());
    case Variant::Kind::Float:
      return formatNumber(v.asFloat(), precision_);
    case Variant::Kind::DateTime:
      return formatDateTime({}, v.asDateTime());
    case Variant::Kind::Bool:
      return boolText(displayValues_, v.asBool());
    default:
      return v.toString();
  }
}

void Field::setAsString(const std::string& text) { setValue(Variant(text)); }

double Field::asFloat() const {
  const Variant v = value();
  // Null reads as 0, so a caller that must tell the two apart has to look at value().
  if (v.isNull()) return 0;
  if (v.kind() == Variant::Kind::Bool) return v.asBool() ? 1 : 0;
  if (v.isText()) {
    double d;
    if (!parseNumber(v.asText(), d)) throw Error("'" + v.asText() + "' não é um valor numérico válido.");
    return d;
  }
  return v.asFloat();
}

std::int64_t Field::asInteger() const {
  const Variant v = value();
  // Integers return directly, because a double holds whole numbers exactly only up to 2^53 and
  // larger ones could change on the way through asFloat().
  if (v.kind() == Variant::Kind::Int) return v.asInt();
  std::int64_t n = 0;
  if (!roundToInteger(asFloat(), n))
    throw Error(formatNumber(asFloat()) + " não cabe em um valor inteiro do campo '" + displayLabel() + "'.");
  return n;
}

DateTime Field::asDateTime() const {
  const Variant v = value();
  if (v.isNull()) return DateTime{};
  if (v.isText()) {
    DateTime d;
    if (!parseDateTime(v.asText(), d)) throw Error("'" + v.asText() + "' não é uma data válida.");
    return d;
  }
  return v.asDateTime();
}

bool Field::asBoolean() const {
  const Variant v = value();
  if (v.isNull()) return false;
  if (v.kind() == Variant::Kind::Bool) return v.asBool();
  if (v.isText()) return convert(v).asBool();
  return v.asFloat() != 0;
}

std::string Field::formatValue(const Variant& v, bool display) const {
  // Edit text falls back on the display format when no edit format is set. parseText() makes the
  // same choice, so it strips the literals that were added here.
  const std::string& format = display || editFormat_.empty() ? displayFormat_ : editFormat_;
  switch (type_) {
    case FieldType::Integer:
    case FieldType::Float:
      if (!v.isText() && !format.empty()) return formatFloat(format, v.asFloat());
      break;
    case FieldType::DateTime:
      if (v.kind() == Variant::Kind::DateTime)
        return formatDateTime(display ? displayFormat_ : std::string(), v.asDateTime());
      break;
    default:
      break;
  }
  return plainText(v);
}

Variant Field::parseText(const std::string& text) const {
  switch (type_) {
    case FieldType::Integer:
    case FieldType::Float: {
      const std::string& format = editFormat_.empty() ? displayFormat_ : editFormat_;
      double d;
      if (!parseNumber(stripPictureLiterals(format, text), d))
        throw Error("'" + text + "' não é um valor " + (type_ == FieldType::Integer ? "inteiro" : "numérico") +
                    " válido.");
      if (type_ == FieldType::Float) return Variant(d);
      // The bound keeps the cast below inside the 64-bit range, which ends near 9.22e18; casting a
      // larger double would be undefined. A fraction such as 2.5 is refused, not rounded.
      if (std::trunc(d) != d || !(std::fabs(d) < 9.2e18)) throw Error("'" + text + "' não é um valor inteiro válido.");
      return Variant(static_cast<std::int64_t>(d));
    }
    case FieldType::DateTime: {
      DateTime d;
      if (!parseDateTime(text, d)) throw Error("'" + text + "' não é uma data válida.");
      return Variant(d);
    }
    case FieldType::Boolean: {
      const std::string upper = utf8Upper(text);
      // Letter case is ignored, and the fixed words are accepted besides the field's own display
      // texts.
      if (upper == utf8Upper(boolText(displayValues_, true)) || upper == "S" || upper == "TRUE" || upper == "SIM")
        return Variant(true);
      if (upper == utf8Upper(boolText(displayValues_, false)) || upper == "N" || upper == "FALSE" || upper == "NÃO")
        return Variant(false);
      throw Error("'" + text + "' não é um valor lógico válido.");
    }
    default:
      // Text comes back as it is; convert() applies the size limit.
      return Variant(text);
  }
}

std::string Field::text() const { return shownText(false); }

std::string Field::displayText() const { return shownText(true); }

std::string Field::shownText(bool display) const {
  // A handler replaces the formatting completely and runs for null values too. It starts from an
  // empty text, so one that assigns nothing shows nothing. The cast is needed because the handler
  // takes a non-const Field.
  if (onGetText) {
    std::string t;
    onGetText(const_cast<Field&>(*this), t, display);
    return t;
  }
  const Variant v = value();
  return v.isNull() ? std::string() : formatValue(v, display);
}

void Field::setText(const std::string& text) {
  // The handler takes over the write: conversion and the range check happen only if it calls
  // setValue() itself.
  if (onSetText) {
    onSetText(*this, text);
    return;
  }
  setValue(Variant(text));
}

bool Field::isValidChar(char32_t ch) const {
  const std::string_view valid = validChars();
  // Control characters pass, so Backspace (8) and Enter (13) keep working, and a field with no
  // character list accepts everything.
  if (ch < 32 || valid.empty()) return true;
  // The test for 128 must come first: it keeps the cast to char from folding a larger code point
  // onto a listed character.
  return ch < 128 && valid.find(char(ch)) != std::string_view::npos;
}

void Field::focusControl() {
  // Each data source offers the request to its links in turn and stops at the first one that takes
  // the focus.
  if (dataSet_) dataSet_->notify(DataEvent::FocusControl, this);
}

}  // namespace pp
