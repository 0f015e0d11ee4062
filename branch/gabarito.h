#pragma once
// The keystroke grammar shared by the two templates typed on page "Filial":
// the effectives import layout (digits 1 to 7) and the requisition
// file-name pattern (digits 1 to 6). A digit marks the positions one part
// takes, and each part is one run of its digit no longer than its longest
// run.
#include <array>
#include <string>

namespace pp {

class Edit;

// The longest run of each digit 1 to 9 (0: the digit is no part marker).
using RunsDosDigitos = std::array<int, 9>;

// Whether typing `key` at the caret of `edit` keeps its template well
// formed: a part's digit only extends its run, never starts a second one,
// and never passes its longest run; a space may not split a run. Keys other
// than part digits and the space are the caller's to judge (true here).
bool gabaritoAceita(const Edit& edit, char32_t key, const RunsDosDigitos& runs);

}  // namespace pp
