#pragma once
// The two parameter records as the screen declares them: field order, types,
// widths, hidden flags and declared origins. The packets of GetParamPlaneja
// and GetParamGeral carry exactly these fields.
#include <string>
#include <vector>

#include "core/packet.h"

namespace pp::server {

const std::vector<FieldDef>& paramPlanejaFields();  // 82 fields
const std::vector<FieldDef>& paramGeralFields();    // 38 fields

// Fields of a record that are not columns of its table: names the server
// joins in from the coded row (service name, product-grouping name).
bool isJoinedRecordField(const std::string& name);

// Field-definition shorthands shared by every packet the server builds.
FieldDef textField(const std::string& name, int size, const std::string& origin = {}, bool hidden = false);
FieldDef floatField(const std::string& name, const std::string& origin = {}, bool hidden = false);
FieldDef dateField(const std::string& name, const std::string& origin = {});

}  // namespace pp::server
