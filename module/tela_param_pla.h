#pragma once
// The planning-parameters screen as the module makes it: the shell's form
// with the tabs of page "Geral" (general/) and of page "Filial" (branch/).
namespace pp {

class TfrmParamPla;

// Registers every tab with a new form, page "Geral" first.
void registraAbas(TfrmParamPla& form);

// Creates the screen once, with its tabs, and shows it.
void CriaParamPla();

}  // namespace pp
