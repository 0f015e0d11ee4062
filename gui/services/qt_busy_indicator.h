#pragma once
// The host's busy indicator: a small "Aguarde..." window with a moving bar
// and the wait cursor, up exactly while the model says so.
#include <QPointer>
#include <QWidget>

#include "forms/services.h"

class QLabel;

namespace pp::gui {

class BusyWindow : public QWidget {
 public:
  explicit BusyWindow(QWidget* parent);
  void setText(const QString& text);

 private:
  QLabel* text_;
};

class QtBusyIndicator : public BusyIndicator {
 public:
  void show(int kind, const std::string& text) override;
  void hide() override;
  bool shown() const { return window_ && window_->isVisible(); }
  QWidget* window() const { return window_.data(); }

 private:
  QPointer<BusyWindow> window_;
  bool cursorSet_ = false;
};

}  // namespace pp::gui
