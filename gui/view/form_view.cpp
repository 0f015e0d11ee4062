#include "form_view.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>

#include "adapter.h"
#include "adapter_factory.h"
#include "forms/application.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/input.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "key_translate.h"
#include "services/qt_color.h"

namespace pp::gui {

FormView::FormView(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QString::fromStdString(form.name()));
  // The resources were laid out for an 8 point desktop font.
  baseFont_ = QFont(QStringLiteral("DejaVu Sans"));
  baseFont_.setPointSizeF(7.5);
  setFont(baseFont_);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, toQColor(form.color()));
  setPalette(pal);
  setFocusPolicy(Qt::StrongFocus);
  installEventFilter(this);
  formObserver_ = form.addObserver([this](Component&, std::string_view property) {
    if (property == prop::destroying) {
      formAlive_ = false;
      return;
    }
    if (property == prop::children) buildChildren(form_);
    if (property == prop::bounds) resize(formSize());
    if (property == prop::color) {
      QPalette p = palette();
      p.setColor(QPalette::Window, toQColor(form_.color()));
      setPalette(p);
    }
  });
  buildChildren(form);
  resize(formSize());
  layoutChildren(&form);
}

FormView::~FormView() {
  if (formAlive_) form_.removeObserver(formObserver_);
  adapters_.clear();
  dead_.clear();
  // The widgets go while the part table they report to still exists.
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QSize FormView::formSize() const {
  return QSize(form_.clientWidth() > 0 ? form_.clientWidth() : 640,
               form_.clientHeight() > 0 ? form_.clientHeight() : 480);
}

Adapter* FormView::adapterFor(const Control* c) const {
  auto it = adapters_.find(c);
  return it == adapters_.end() ? nullptr : it->second.get();
}

QWidget* FormView::widgetNamed(const std::string& name) const {
  for (auto& [control, adapter] : adapters_)
    if (adapter->alive() && sameName(control->name(), name)) return adapter->widget();
  return nullptr;
}

void FormView::buildChildren(const WinControl& container) {
  for (Control* child : container.controls())
    if (!adapterFor(child)) build(*child);
}

void FormView::build(Control& c) {
  std::unique_ptr<Adapter> adapter = createAdapter(*this, c, areaOf(c.parent()));
  Adapter* a = adapter.get();
  adapters_[&c] = std::move(adapter);
  if (auto* win = dynamic_cast<WinControl*>(&c)) {
    buildChildren(*win);
    // Containers report children added later.
  }
  a->syncAll();
}

QWidget* FormView::areaOf(const Control* container) const {
  if (!container || container == &form_) return const_cast<FormView*>(this);
  Adapter* a = adapterFor(container);
  return a && a->childArea() ? a->childArea() : const_cast<FormView*>(this);
}

void FormView::registerPart(QWidget* w, Adapter* a) {
  parts_.insert(w, a);
  w->setFocusPolicy(Qt::NoFocus);
  w->installEventFilter(this);
  connect(w, &QObject::destroyed, this, [this](QObject* o) { parts_.remove(o); });
}

void FormView::controlDestroyed(Control& c) {
  auto it = adapters_.find(&c);
  if (it == adapters_.end()) return;
  dead_.push_back(std::move(it->second));
  adapters_.erase(it);
  QTimer::singleShot(0, this, [this] { dead_.clear(); });
}

bool FormView::placedByParent(const Control& c) const {
  const Control* parent = c.parent();
  Adapter* pa = parent && parent != &form_ ? adapterFor(parent) : nullptr;
  return pa && pa->placesChildren();
}

void FormView::placeWidget(Adapter& a) {
  QWidget* w = a.widget();
  if (!w) return;
  const Control* parent = a.control().parent();
  Adapter* pa = parent && parent != &form_ ? adapterFor(parent) : nullptr;
  if (pa && pa->placesChildren()) return;
  QWidget* area = areaOf(parent);
  if (w->parentWidget() != area) {
    w->setParent(area);
    w->setVisible(a.control().visible());
  }
  layoutChildren(parent);
}

namespace {

// How much larger the widget holding a container's children is than the
// container the model laid out (a window the user made larger); none for
// containers whose size the model does not keep (sheets, pages, the
// inside of a scroll box).
QSize anchorGrowth(const WinControl& win, const QWidget& area, bool scrolled) {
  if (scrolled || dynamic_cast<const TabSheet*>(&win) || dynamic_cast<const NotebookPage*>(&win)) return {};
  if (win.width() <= 0 || win.height() <= 0) return {};
  return area.size() - QSize(win.width(), win.height());
}

// A child's rectangle once its anchors follow that growth.
QRect anchored(const QRect& r, const Anchors& a, QSize grow) {
  const Span x = anchoredSpan(a.left, a.right, {r.x(), r.width()}, grow.width());
  const Span y = anchoredSpan(a.top, a.bottom, {r.y(), r.height()}, grow.height());
  return {x.pos, y.pos, x.size, y.size};
}

}  // namespace

void FormView::layoutChildren(const Control* container) {
  const auto* win = dynamic_cast<const WinControl*>(container);
  if (!win) return;
  Adapter* ca = win == &form_ ? nullptr : adapterFor(win);
  if (ca && ca->placesChildren()) return;
  QWidget* area = areaOf(win);
  // A scroll box's inside is as large as the visible part, or as far as
  // its children reach.
  auto* scroll = area->parentWidget() ? qobject_cast<QScrollArea*>(area->parentWidget()->parentWidget()) : nullptr;
  if (scroll) {
    QSize reach = scroll->viewport()->size();
    for (Control* child : win->controls())
      if (child->visible() && child->align() == Align::None)
        reach = reach.expandedTo(QSize(child->left() + child->width() + 4, child->top() + child->height() + 4));
    area->resize(reach);
  }
  QRect client = area->contentsRect();
  if (auto* box = qobject_cast<QGroupBox*>(area)) client.setTop(client.top() + box->fontMetrics().height());
  const int bw = win->borderWidth();
  client.adjust(bw, bw, -bw, -bw);
  const QSize grow = anchorGrowth(*win, *area, scroll != nullptr);
  int autoY = client.top() + 4;
  std::vector<QWidget*> fill;
  for (Control* child : win->controls()) {
    Adapter* a = adapterFor(child);
    if (!a || !a->widget()) continue;
    QWidget* w = a->widget();
    if (w->parentWidget() != area) continue;
    if (!child->visible()) continue;
    const QSize natural = a->naturalSize();
    const int h = child->height() > 0 ? child->height() : natural.height();
    const int wd = child->width() > 0 ? child->width() : natural.width();
    switch (child->align()) {
      case Align::Top:
        w->setGeometry(client.left(), client.top(), client.width(), h);
        client.setTop(client.top() + h);
        break;
      case Align::Bottom:
        w->setGeometry(client.left(), client.bottom() - h + 1, client.width(), h);
        client.setBottom(client.bottom() - h);
        break;
      case Align::Left:
        w->setGeometry(client.left(), client.top(), wd, client.height());
        client.setLeft(client.left() + wd);
        break;
      case Align::Right:
        w->setGeometry(client.right() - wd + 1, client.top(), wd, client.height());
        client.setRight(client.right() - wd);
        break;
      case Align::Client:
        fill.push_back(w);
        break;
      case Align::None: {
        if (child->width() > 0 || child->height() > 0) {
          int width = wd;
          if (a->growToText()) width = std::max(width, natural.width());
          const int left = a->growsLeft() ? child->left() + wd - width : child->left();
          const int lift = a->textOverhang();
          QRect placed(std::max(left, 0), child->top() - lift, width,
                       std::max(h + lift, a->growToText() ? natural.height() : 0));
          w->setGeometry(anchored(placed, child->anchors(), grow));
        } else {
          w->setGeometry(client.left() + 8, autoY, std::max(natural.width(), 40), natural.height());
          autoY += natural.height() + 4;
        }
        break;
      }
    }
  }
  for (QWidget* w : fill) w->setGeometry(client);
}

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren(&form_);
}

void FormView::applyFocus() {
  if (!formAlive_) return;
  WinControl* active = form_.activeControl();
  Adapter* a = adapterFor(active);
  QWidget* target = a && a->widget() ? a->widget() : this;
  if (target->focusProxy()) target = target->focusProxy();
  // The style draws the focus mark of check boxes, radio buttons and tabs
  // only in a window whose focus the keyboard moved; here the model moves
  // it, mouse or keys alike, and the focused control always shows it.
  target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (QApplication::focusWidget() == target || !target->isVisible()) return;
  applyingFocus_ = true;
  target->setFocus(Qt::OtherFocusReason);
  applyingFocus_ = false;
  // A control inside a scroll box scrolls into sight when it takes the focus.
  for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(target, 8, 8);
}

void FormView::afterAction() {
  QPointer<FormView> self(this);
  applyFocus();
  if (self && onActionDone) onActionDone();
}

void FormView::takeKey(const QKeyEvent& event) {
  if (!formAlive_) return;
  const TranslatedKey t = translateKey(event);
  if (t.key == keys::shift || t.key == keys::control || t.key == keys::alt) return;
  if (Application* app = form_.application(); app && !app->acceptsInput(&form_)) return;
  if (!t.text.empty())
    Input::typeText(t.text);
  else
    Input::press(t.key, t.shift);
  afterAction();
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  auto* w = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Every key goes to the model, the screen's menu shortcuts included:
      // its pipeline runs the form's key handler before them.
      event->accept();
      return true;
    case QEvent::KeyPress:
      takeKey(*static_cast<QKeyEvent*>(event));
      return true;
    case QEvent::ContextMenu:
      // A line edit's own menu (paste, delete) would change its text
      // behind the model's back.
      return parts_.contains(watched);
    case QEvent::Wheel: {
      // Qt's tab bars switch tabs on the wheel, past the screen's
      // OnChanging: tabs change by a click, as the model decides. A combo
      // box steps its items on the wheel only once it has the focus; else
      // the wheel scrolls what holds it.
      Adapter* a = parts_.value(watched);
      if (!a || !a->alive()) return false;
      if (qobject_cast<QTabBar*>(watched)) return true;
      if (!qobject_cast<QComboBox*>(watched) || a->control().focused()) return false;
      event->ignore();
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // So would a text dropped on it: the drop is refused.
      if (!parts_.contains(watched)) return false;
      event->ignore();
      return true;
    case QEvent::InputMethod: {
      // Accents composed by an input method (dead keys of the ABNT
      // keyboard) arrive as committed text.
      const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
      if (formAlive_ && !text.isEmpty()) {
        if (Application* app = form_.application(); !app || app->acceptsInput(&form_))
          Input::typeText(text.toStdString());
        afterAction();
      }
      return true;
    }
    case QEvent::KeyRelease:
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      Adapter* a = parts_.value(watched);
      if (!a || !a->alive() || !formAlive_) return false;
      if (Application* app = form_.application(); app && !app->acceptsInput(&form_)) return true;
      auto* me = static_cast<QMouseEvent*>(event);
      QPointer<FormView> self(this);
      const bool consumed =
          event->type() == QEvent::MouseButtonPress ? a->mousePress(*me, w) : a->mouseDoubleClick(*me, w);
      if (self) afterAction();
      return consumed;
    }
    case QEvent::MouseButtonRelease: {
      Adapter* a = parts_.value(watched);
      return a && !a->passMouseToWidget(w);
    }
    case QEvent::FocusIn:
      if (!applyingFocus_) QTimer::singleShot(0, this, &FormView::applyFocus);
      return false;
    case QEvent::Resize:
      // A container's inside, or the part that holds it (a scroll box's
      // visible part), changed size.
      if (Adapter* a = parts_.value(watched);
          a && a->alive() && a->childArea() && (a->childArea() == w || a->childArea()->parentWidget() == w))
        layoutChildren(&a->control());
      return false;
    default:
      return false;
  }
}

}  // namespace pp::gui
