#pragma once
// Branch check against the suite's database (unit Consiste).
#include <string>

namespace pp::Consiste {

// Checks that `branch` (normalised with Ajusta to 4 characters here too) is
// a registered branch the
// operator may use and returns its name. Branch and operator access live in
// the suite's database: FILIAL, OPERADOR (IDTODASFILI = 'S' for an operator
// who may use every branch) and OPERFILI (one row per operator and branch).
// A blank branch fails with "Filial deve ser informada." when `required`,
// and otherwise returns an empty name. Every refusal is a pp::Error.
std::string ValidaFilial(const std::string& branch, const std::string& operador, bool required);

}  // namespace pp::Consiste
