#include "data/field.h"

#include "core/errors.h"
#include "data/client_dataset.h"

namespace pp {
namespace {
[[noreturn]] void notYet() { throw Error("not implemented"); }
}  // namespace

Field::Field(std::string fieldName, FieldType type, int size) : fieldName_(std::move(fieldName)), type_(type), size_(size) {}
Field::~Field() = default;
std::unique_ptr<Field> Field::create(const FieldDef&) { notYet(); }
void Field::setFieldName(const std::string& name) { fieldName_ = name; }
int Field::index() const { notYet(); }
void Field::setSize(int size) { size_ = size; }
int Field::displayWidth() const { return displayWidth_ ? displayWidth_ : 10; }
void Field::setVisible(bool v) { visible_ = v; }
Alignment Field::alignment() const { return alignment_; }
void Field::setAlignment(Alignment a) { alignment_ = a; alignmentSet_ = true; }
void Field::setFixedChar(bool) { notYet(); }
bool Field::setProperty(const std::string&, const Variant&) { notYet(); }
FieldDef Field::def() const { notYet(); }
Variant Field::value() const { notYet(); }
void Field::setValue(const Variant&) { notYet(); }
Variant Field::oldValue() const { notYet(); }
std::string Field::asString() const { notYet(); }
void Field::setAsString(const std::string&) { notYet(); }
double Field::asFloat() const { notYet(); }
std::int64_t Field::asInteger() const { notYet(); }
DateTime Field::asDateTime() const { notYet(); }
bool Field::asBoolean() const { notYet(); }
std::string Field::text() const { notYet(); }
void Field::setText(const std::string&) { notYet(); }
std::string Field::displayText() const { notYet(); }
void Field::focusControl() { notYet(); }
Variant Field::convert(const Variant&) const { notYet(); }
std::string Field::formatValue(const Variant&, bool) const { notYet(); }
Variant Field::parseText(const std::string&) const { notYet(); }
void Field::invalidValue(const std::string&) const { notYet(); }

}  // namespace pp
