/*
 * Looks up message texts by key in a table parsed from an embedded file or a given text. find
 * answers null both for a missing key and before a table is loaded; msg turns that null into an
 * exception, so showMsg throws before it opens a dialog.
 */
#include "host/messages.h"

#include <stdexcept>

#include "forms/resource/embedded.h"

namespace pp {

TMessages::TMessages(Component* owner) : Component(owner) {}

void TMessages::setMessages(const std::string& fileName) { loadText(resource::embeddedText(fileName), fileName); }

void TMessages::loadText(const std::string& text, const std::string& fileName) {
  // A parse that throws leaves the earlier table and file name in place.
  table_ = resource::MessageTable::parse(text, fileName);
  fileName_ = fileName;
}

const std::string* TMessages::find(const std::string& key) const { return table_ ? table_->find(key) : nullptr; }

const std::string& TMessages::msg(const std::string& key) const {
  if (const std::string* text = find(key)) return *text;
  const std::string where = name().empty() ? std::string("TMessages") : name();
  if (!table_) throw std::logic_error("a tabela de mensagens " + where + " não foi carregada (chave \"" + key + "\")");
  throw std::logic_error("a chave \"" + key + "\" não existe na tabela de mensagens " + where + " (" + fileName_ + ")");
}

ModalResult TMessages::showMsg(const std::string& key, DialogType type, DialogButtons buttons, int helpContext) const {
  return messageDlg(msg(key), type, buttons, helpContext);
}

}  // namespace pp
