#pragma once
// The coded fields of the branch record that show a text instead of their
// code: IDPERCCOME ("C" "Comensais", "P" "Consumo (%)") and IDTIPCALCFAT
// ("T" "Percentual sobre o total", "S" "Percentual simples"). The texts
// come from the form's standard message table.
#include <functional>
#include <string>
#include <string_view>

namespace pp {
class Field;
}

namespace pp::data {

// The text of a message key of the form's standard message table.
using TextoMensagem = std::function<std::string(std::string_view key)>;

// A code and the message key of its text.
struct TextoCodigo {
  const char* code;
  const char* messageKey;
};

// Text of a code: the message of the matching pair, empty for any other code.
std::string textoDoCodigo(const std::string& code, const TextoCodigo* begin, const TextoCodigo* end,
                          const TextoMensagem& message);
// Code of a text: the code whose message equals the text exactly; nullptr
// when none does (the field is then left unchanged).
const char* codigoDoTexto(const std::string& text, const TextoCodigo* begin, const TextoCodigo* end,
                          const TextoMensagem& message);

// Installs the conversions on the fields' get-text and set-text events.
void ligaConversaoPercCome(Field& idPercCome, TextoMensagem message);
void ligaConversaoTipCalcFat(Field& idTipCalcFat, TextoMensagem message);

}  // namespace pp::data
