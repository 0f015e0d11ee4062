/*
 * Builds a data set's persistent fields from a table of declarations. poeOrigens completes the
 * origins in the table first, then declaraCampos creates one field per row and copies the row's
 * settings to it.
 */
#include "data/field_decl.h"

#include <memory>
#include <string_view>

#include "data/client_dataset.h"

namespace pp::data {

namespace {
std::unique_ptr<Field> criaCampo(const DeclCampo& s) {
  switch (s.type) {
    case FieldType::Text:
      return std::make_unique<StringField>(s.fieldName, s.size);
    case FieldType::FixedText:
      return std::make_unique<StringField>(s.fieldName, s.size, true);
    case FieldType::Integer:
      return std::make_unique<IntegerField>(s.fieldName);
    case FieldType::Float:
      return std::make_unique<FloatField>(s.fieldName);
    case FieldType::DateTime:
      return std::make_unique<DateTimeField>(s.fieldName);
    case FieldType::Boolean:
      return std::make_unique<BooleanField>(s.fieldName);
  }
  return nullptr;
}
}  // namespace

// A name without a row is skipped silently, and a later call replaces an origin set earlier.
void poeOrigens(std::vector<DeclCampo>& decls, std::initializer_list<const char*> fieldNames,
                const std::string& prefix) {
  for (DeclCampo& s : decls)
    for (const char* name : fieldNames)
      if (std::string_view(name) == s.fieldName) s.origin = prefix + s.fieldName;
}

void declaraCampos(ClientDataSet& dataSet, const std::vector<DeclCampo>& decls) {
  for (const DeclCampo& s : decls) {
    // The data set takes ownership of the new field; the returned reference serves to set the
    // rest.
    Field& f = dataSet.addField(criaCampo(s));
    f.setName(dataSet.name() + s.fieldName);
    // These pointers are read unchecked, so a row must say "not set" with "" and never with a null
    // pointer.
    if (*s.label) f.setDisplayLabel(s.label);
    if (*s.displayFormat) f.setDisplayFormat(s.displayFormat);
    if (*s.editFormat) f.setEditFormat(s.editFormat);
    if (*s.editMask) f.setEditMask(s.editMask);
    if (!s.origin.empty()) f.setOrigin(s.origin);
    if (s.displayWidth > 0) f.setDisplayWidth(s.displayWidth);
    f.setVisible(!s.hidden);
    f.setRequired(s.required);
  }
}

}  // namespace pp::data
