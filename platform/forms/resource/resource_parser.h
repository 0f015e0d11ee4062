#pragma once
// Reads the text of a form resource into its object tree.
//
//   object frmX: TfrmX            // or `inherited frmX: TfrmX`
//     Caption = 'Título'#13#10'segunda linha'
//     Font.Style = [fsBold]
//     Items.Strings = ('a' 'b')
//     Columns = < item FieldName = 'CD' end >
//     object pnl: TPanel ... end
//   end
//
// Errors are ResourceError naming `fileName` and the line.
#include <string>

#include "forms/resource/resource_value.h"

namespace pp::resource {

Object parseResource(const std::string& text, const std::string& fileName);

}  // namespace pp::resource
