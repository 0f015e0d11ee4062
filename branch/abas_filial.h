#pragma once
// The tabs of page "Filial", registered with the screen in page order,
// and the branch record they share.
namespace pp {

class TfrmParamPla;

void registraAbasFilial(TfrmParamPla& form);

}  // namespace pp
