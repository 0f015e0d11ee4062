#pragma once
// Saving a list of page "Geral" row by row: the pending changes of its data
// set go to the server method that stores them.
namespace pp {

class ClientDataSet;
class TNetConnection;

// Sends the delta of `ds` with `method` when it has pending changes and
// raises the server's refusal (a non-blank answer). The change log is the
// caller's to merge. False when nothing was pending.
bool enviaAlteracoes(TNetConnection& net, ClientDataSet& ds, const char* method);

}  // namespace pp
