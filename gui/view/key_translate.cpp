/*
 * Turns a Qt key event into the model's virtual key, shift state and typed text. The three parts
 * are worked out separately: the key from Qt's key code, the shift state from the modifiers, and
 * the text only for printable input without Ctrl or Alt.
 */
#include "key_translate.h"

namespace pp::gui {
namespace {

// Letters and digits map by offset to their ASCII codes, whatever the shift state: Qt::Key_C is
// 'A' + 2, so 'C'. Key codes without an entry, such as punctuation, all become keys::oem, and only
// the text tells them apart.
Key virtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return Key('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return Key('0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return Key(keys::f1 + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return keys::tab;
    case Qt::Key_Backspace:
      return keys::backspace;
    case Qt::Key_Delete:
      return keys::del;
    case Qt::Key_Insert:
      return keys::insert;
    case Qt::Key_Escape:
      return keys::escape;
    case Qt::Key_Space:
      return keys::space;
    case Qt::Key_Home:
      return keys::home;
    case Qt::Key_End:
      return keys::end;
    case Qt::Key_PageUp:
      return keys::pageUp;
    case Qt::Key_PageDown:
      return keys::pageDown;
    case Qt::Key_Left:
      return keys::left;
    case Qt::Key_Right:
      return keys::right;
    case Qt::Key_Up:
      return keys::up;
    case Qt::Key_Down:
      return keys::down;
    case Qt::Key_Shift:
      return keys::shift;
    case Qt::Key_Control:
      return keys::control;
    case Qt::Key_Alt:
      return keys::alt;
    default:
      return keys::oem;
  }
}

}  // namespace

TranslatedKey translateKey(const QKeyEvent& event) {
  TranslatedKey t;
  const Qt::KeyboardModifiers m = event.modifiers();
  // Qt reports Shift+Tab as Key_Backtab, which virtualKey folds into the plain tab key. Setting
  // shift here keeps the backward direction.
  t.shift.shift = m.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
  t.shift.ctrl = m.testFlag(Qt::ControlModifier);
  t.shift.alt = m.testFlag(Qt::AltModifier);
  t.key = virtualKey(event.key());
  const QString text = event.text();
  // Only printable characters type; Enter, Tab, Backspace and Escape go
  // through as keys, Ctrl and Alt chords type nothing.
  if (!t.shift.ctrl && !t.shift.alt && !text.isEmpty() && text.at(0).isPrint()) t.text = text.toStdString();
  return t;
}

}  // namespace pp::gui
