#pragma once
// TMessages: a message table component. Its table is one of the embedded
// message files (`Messages = 'msgPadrao_pla01900.msg'` in a form resource);
// keys compare without regard to case.
#include <optional>
#include <string>

#include "forms/component.h"
#include "forms/resource/message_table.h"
#include "forms/services.h"

namespace pp {

class TMessages : public Component {
 public:
  explicit TMessages(Component* owner = nullptr);
  std::string_view className() const override { return "TMessages"; }

  // The embedded file the table comes from; setting it loads the file
  // (pp::Error naming a missing file, ResourceError naming a bad line).
  const std::string& messages() const { return fileName_; }
  void setMessages(const std::string& fileName);
  // Loads a table from text (tests, tables built at run time).
  void loadText(const std::string& text, const std::string& fileName);

  // The text of `key`. A key the table lacks is a programming error: it
  // throws std::logic_error naming the key, the component and the file.
  const std::string& msg(const std::string& key) const;
  // The text of `key`, or null when the table lacks it (for the few callers
  // that handle a missing key themselves).
  const std::string* find(const std::string& key) const;
  bool hasKey(const std::string& key) const { return find(key) != nullptr; }

  // Shows the text of `key` through the message-dialog service and returns
  // the user's answer.
  ModalResult showMsg(const std::string& key, DialogType type, DialogButtons buttons, int helpContext = 0) const;

 private:
  std::string fileName_;
  std::optional<resource::MessageTable> table_;
};

}  // namespace pp
