#pragma once
// What a batch did, in the user's words: "Cópia da filial padrão 0002 para
// 4.998 filiais", "Exportação da filial 0004 para 12 filiais", "Gravação em
// Filial / Planejamento da filial 0004".
#include <cstdint>
#include <string>
#include <vector>

#include "core/packet.h"

namespace pp {

class TMessages;

// `row` is a row of GetLotes' packet `batches`.
std::string descricaoLote(const TMessages& mensagens, const DataPacket& batches, const Row& row);

// A cell of a server packet's row as text ("" for null or a missing field).
std::string textoDe(const DataPacket& packet, const Row& row, const char* field);

// "4.998"
std::string milhares(std::int64_t n);

// A message with %1, %2 ... filled in.
std::string preenche(std::string texto, const std::vector<std::string>& valores);

}  // namespace pp
