#pragma once
// Picks the adapter of a control by its kind and creates its widget in
// `area` (the widget of the control's parent).
#include <memory>

class QWidget;

namespace pp {
class Control;
}

namespace pp::gui {

class Adapter;
class FormView;

std::unique_ptr<Adapter> createAdapter(FormView& view, Control& control, QWidget* area);

}  // namespace pp::gui
