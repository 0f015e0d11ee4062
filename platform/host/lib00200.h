#pragma once
// Default-branch parameters (unit Lib00200), answered by the stock server
// object "Est00000.rdmEstoque". Each call connects the connection when it is
// not connected and disconnects it afterwards, also when the call fails.
#include <string>
#include <vector>

namespace pp {
class TNetConnection;
}

namespace pp::Lib00200 {

// Fails (pp::Error with the server's message naming the default branch)
// when any of `tables` of `branch` is maintained by its default branch, so
// the branch may not change it itself. Server method UtilizaFilialPadrao
// (branch, array of table names) -> empty text or the refusal.
void UtilizaFilialPadrao(TNetConnection& connection, const std::string& branch, const std::vector<std::string>& tables);

// When `branch` is the default branch of others, copies its rows of `table`
// to every branch that takes the table from it. Server method
// AtualizaFilialPadrao (branch, table, text, text) -> empty text on
// success; a non-empty answer is raised. Returns the server's answer.
std::string AtualizaFilialPadrao(TNetConnection& connection, const std::string& branch, const std::string& table,
                                 const std::string& text1, const std::string& text2);

}  // namespace pp::Lib00200
