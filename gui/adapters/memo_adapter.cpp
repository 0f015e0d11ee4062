/*
 * Shows a model memo in a QPlainTextEdit, with the model holding the text, caret and selection.
 * Sync copies them to the widget and a mouse press sends a new caret back. Both ways convert
 * positions, because a line break is longer in the model than in Qt.
 */
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "adapters.h"
#include "forms/input.h"
#include "forms/memo.h"
#include "services/qt_color.h"

namespace pp::gui {

MemoAdapter::MemoAdapter(FormView& view, Memo& memo, QWidget* area)
    : Adapter(view, memo), memo_(memo), text_(new QPlainTextEdit(area)) {
  setWidget(text_);
  addPart(text_->viewport());
  addPart(text_->verticalScrollBar());
  addPart(text_->horizontalScrollBar());
}

void MemoAdapter::sync(std::string_view property) {
  Adapter::sync(property);
  if (property == prop::text || property == prop::selection || property == prop::focus) {
    const QString shown =
        QString::fromStdString(memo_.editText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Replacing the text resets the caret and undo history, so it is done only on a real
    // difference.
    if (text_->toPlainText() != shown) text_->setPlainText(shown);
    // The model counts \r\n as two characters; Qt counts one.
    QTextCursor cursor = text_->textCursor();
    const QString model = QString::fromStdString(memo_.editText());
    auto toQt = [&](int pos) {
      // Converts the text before the position and takes its length: in "ab\r\ncd" model position 4
      // covers "ab\r\n", which shrinks to 3 characters.
      return static_cast<int>(QString(model.left(pos)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size());
    };
    // This moves anchor and caret together; the second move keeps the anchor, so the selection
    // runs from start to end.
    cursor.setPosition(toQt(memo_.selStart()));
    // As in an edit, only the focused memo shows its selection.
    if (memo_.selLength() > 0 && memo_.focused())
      cursor.setPosition(toQt(memo_.selStart() + memo_.selLength()), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
  } else if (property == prop::readOnly) {
    text_->setReadOnly(memo_.readOnly());
  }
  // Wrapping and scroll bars are set again on every sync, whatever the property.
  text_->setLineWrapMode(memo_.wordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // ScrollBars: the bars asked for are always there, the others never.
  const ScrollBars bars = memo_.scrollBars();
  const bool vertical = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
  const bool horizontal = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
  text_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  text_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MemoAdapter::syncColor() {
  QPalette pal = text_->palette();
  pal.setColor(QPalette::Base, toQColor(memo_.color()));
  text_->setPalette(pal);
}

bool MemoAdapter::passMouseToWidget(QWidget* part) const {
  return part == text_->verticalScrollBar() || part == text_->horizontalScrollBar();
}

bool MemoAdapter::mousePress(QMouseEvent& event, QWidget* part) {
  if (passMouseToWidget(part)) {
    Input::focus(memo_);
    return false;
  }
  if (event.button() != Qt::LeftButton) return true;
  // Read before the click, which may itself move the focus. A press that only brings the focus in
  // leaves the caret to the model.
  const bool wasFocused = memo_.focused();
  if (!Input::click(memo_) || !memo_.focused() || !wasFocused) return true;
  // Caret position in the model's counting (line breaks are \r\n).
  const QTextCursor at = text_->cursorForPosition(event.position().toPoint());
  const QString before = text_->toPlainText().left(at.position());
  // Adds one per line break: Qt position 3 in "ab\ncd" has one break before it and becomes 4.
  memo_.setSelStart(int(before.size() + before.count('\n')));
  memo_.setSelLength(0);
  return true;
}

}  // namespace pp::gui
