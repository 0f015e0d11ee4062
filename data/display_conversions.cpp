/*
 * Shows a message text in place of a one-letter code, and turns an entered text back into its
 * code, through the fields' get-text and set-text events. Both directions walk the same pair table
 * and ask the message function for the text on each call.
 */
#include "data/display_conversions.h"

#include <iterator>

#include "data/field.h"

namespace pp::data {

namespace {

const TextoCodigo kPercCome[] = {{"C", "Comensais"}, {"P", "PerCons"}};
const TextoCodigo kTipCalcFat[] = {{"T", "PerTotal"}, {"S", "PerSim"}};

// Both handlers keep the bare table pointers, so the table must outlive the field, as the constant
// tables above do.
void ligaConversao(Field& field, const TextoCodigo* begin, const TextoCodigo* end, TextoMensagem message) {
  field.onGetText = [begin, end, message](Field& f, std::string& text, bool) {
    text = textoDoCodigo(f.asString(), begin, end, message);
  };
  field.onSetText = [begin, end, message](Field& f, const std::string& text) {
    if (const char* code = codigoDoTexto(text, begin, end, message)) f.setAsString(code);
  };
}

}  // namespace

std::string textoDoCodigo(const std::string& code, const TextoCodigo* begin, const TextoCodigo* end,
                          const TextoMensagem& message) {
  for (const TextoCodigo* c = begin; c != end; ++c)
    if (code == c->code) return message(c->messageKey);
  return {};
}

const char* codigoDoTexto(const std::string& text, const TextoCodigo* begin, const TextoCodigo* end,
                          const TextoMensagem& message) {
  // If two messages read the same, the first pair in the table wins.
  for (const TextoCodigo* c = begin; c != end; ++c)
    if (text == message(c->messageKey)) return c->code;
  return nullptr;
}

void ligaConversaoPercCome(Field& idPercCome, TextoMensagem message) {
  ligaConversao(idPercCome, std::begin(kPercCome), std::end(kPercCome), std::move(message));
}

void ligaConversaoTipCalcFat(Field& idTipCalcFat, TextoMensagem message) {
  ligaConversao(idTipCalcFat, std::begin(kTipCalcFat), std::end(kTipCalcFat), std::move(message));
}

}  // namespace pp::data
