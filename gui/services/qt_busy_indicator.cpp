/*
 * Shows a small wait window while blocking work runs. The window is made at the first show() and
 * reused: each call sets the text, centres it again and paints it at once, and hide() only puts it
 * out of sight. The wait cursor is tracked separately, so that repeated calls stay balanced.
 */
#include "qt_busy_indicator.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "qt_dialogs.h"

namespace pp::gui {

BusyWindow::BusyWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), text_(new QLabel) {
  setObjectName(QStringLiteral("busyIndicator"));
  // Keeps the keyboard focus in the window the user was working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* title = new QLabel(QStringLiteral("Aguarde..."));
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  auto* bar = new QProgressBar;
  bar->setRange(0, 0);  // moving without a known end
  bar->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(text_, 0, Qt::AlignHCenter);
  layout->addWidget(bar);
  setStyleSheet(QStringLiteral("#busyIndicator { border: 1px solid palette(mid); background: palette(window); }"));
  setMinimumWidth(240);
}

void BusyWindow::setText(const QString& text) {
  text_->setText(text);
  text_->setVisible(!text.isEmpty());
  // Fits the window to the new text, which show() relies on when it centres it.
  adjustSize();
}

void QtBusyIndicator::show(int, const std::string& text) {
  if (!window_) window_ = new BusyWindow(dialogParent());
  window_->setText(QString::fromStdString(text));
  QWidget* anchor = window_->parentWidget();
  const QRect area = anchor ? anchor->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
  // For an area centred on (640, 400), a 240 by 80 window goes to (521, 361).
  window_->move(area.center() - window_->rect().center());
  window_->show();
  window_->raise();
  // Qt stacks override cursors, so a second one would need a second restore; the flag allows one
  // at a time.
  if (!cursorSet_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursorSet_ = true;
  }
  // The work that follows blocks the event loop: paint the window now.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtBusyIndicator::hide() {
  if (window_) window_->hide();
  if (cursorSet_) {
    QApplication::restoreOverrideCursor();
    cursorSet_ = false;
  }
}

}  // namespace pp::gui
