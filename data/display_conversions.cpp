#include "data/display_conversions.h"

#include <iterator>

#include "data/field.h"

namespace pp::data {

namespace {

const CodeText kPercCome[] = {{"C", "Comensais"}, {"P", "PerCons"}};
const CodeText kTipCalcFat[] = {{"T", "PerTotal"}, {"S", "PerSim"}};

void attach(Field& field, const CodeText* begin, const CodeText* end, MessageText message) {
  field.onGetText = [begin, end, message](Field& f, std::string& text, bool) {
    text = codeToText(f.asString(), begin, end, message);
  };
  field.onSetText = [begin, end, message](Field& f, const std::string& text) {
    if (const char* code = textToCode(text, begin, end, message)) f.setAsString(code);
  };
}

}  // namespace

std::string codeToText(const std::string& code, const CodeText* begin, const CodeText* end,
                       const MessageText& message) {
  for (const CodeText* c = begin; c != end; ++c)
    if (code == c->code) return message(c->messageKey);
  return {};
}

const char* textToCode(const std::string& text, const CodeText* begin, const CodeText* end,
                       const MessageText& message) {
  for (const CodeText* c = begin; c != end; ++c)
    if (text == message(c->messageKey)) return c->code;
  return nullptr;
}

void attachPercComeConversion(Field& idPercCome, MessageText message) {
  attach(idPercCome, std::begin(kPercCome), std::end(kPercCome), std::move(message));
}

void attachTipCalcFatConversion(Field& idTipCalcFat, MessageText message) {
  attach(idTipCalcFat, std::begin(kTipCalcFat), std::end(kTipCalcFat), std::move(message));
}

}  // namespace pp::data
