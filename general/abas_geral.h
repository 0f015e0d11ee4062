#pragma once
// The tabs of page "Geral", registered with the screen in page order.
namespace pp {

class TfrmParamPla;

void registraAbasGeral(TfrmParamPla& form);

}  // namespace pp
