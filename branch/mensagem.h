#pragma once
// What the three menu-message tabs (daily, weekly, monthly) share.
namespace pp {

class DBMemo;
class TfrmParamPla;

// Entering a message tab: the controls go back to their sources; while
// browsing on page "Filial" the branch record becomes the current data set
// (loaded when closed), shown in `memo`, which takes the focus.
void entraMensagem(TfrmParamPla& f, DBMemo& memo);

// Leaving a message tab while browsing: `memo` goes back to the branch
// record's own source.
void saiMensagem(TfrmParamPla& f, DBMemo& memo);

}  // namespace pp
