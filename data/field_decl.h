#pragma once
// Persistent fields declared as a table: each data set of the screen lists
// its fields in declared order and gets them before it is first opened.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/packet.h"

namespace pp {
class ClientDataSet;
}

namespace pp::data {

struct DeclCampo {
  const char* fieldName;
  FieldType type = FieldType::Text;
  int size = 0;            // characters of a text field
  const char* label = "";  // display label; the field name when empty
  const char* displayFormat = "";
  const char* editFormat = "";
  const char* editMask = "";
  std::string origin = {};  // "TABLE.COLUMN" or "SCHEMA.TABLE.COLUMN"
  bool hidden = false;      // left out of automatic column lists
  int displayWidth = 0;     // characters; the field's default when 0
  bool required = false;
};

inline DeclCampo campoTexto(const char* name, int size, bool hidden = false) {
  return DeclCampo{.fieldName = name, .type = FieldType::Text, .size = size, .hidden = hidden};
}
inline DeclCampo campoReal(const char* name) { return DeclCampo{.fieldName = name, .type = FieldType::Float}; }

// Gives the named fields the origin `prefix` followed by the field name
// ("PARAMGERAL." or "ROZUDAROZ.PARAMGERAL.").
void poeOrigens(std::vector<DeclCampo>& decls, std::initializer_list<const char*> fieldNames,
                const std::string& prefix);

// Adds the fields to a closed data set, in order. Each field's component
// name is the data set's name followed by the field name
// ("cdsParamPlanejaCDFILIAL").
void declaraCampos(ClientDataSet& dataSet, const std::vector<DeclCampo>& decls);

}  // namespace pp::data
