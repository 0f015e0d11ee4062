/*
 * Implements the visual tree that lies over component ownership: parent links, inherited state,
 * fonts, layout and focus. Setters store a value before telling observers, so these read the new
 * state. A resize runs down the tree: setBounds calls anchorChildren and alignControls, which call
 * setBounds on the children. Focus belongs to the form, found by climbing the parent links, so
 * code that detaches a control must deal with the focus while those links still stand.
 */
#include "forms/control.h"

#include <algorithm>
#include <stdexcept>

#include "core/errors.h"
#include "forms/form.h"

namespace pp {

// ---------------------------------------------------------------- Control

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
  // For a WinControl this does nothing, as its own destructor has already told the observers and
  // cleared them.
  notifyDestroying();
  // Must precede removeChild: form() climbs through parent_ and could not find the form
  // afterwards.
  dropFocusIfInside();
  if (parent_) parent_->removeChild(this);
}

void Control::setParent(WinControl* parent) {
  if (parent == parent_) return;
  // isWithin counts the control itself, so this refuses both the control and its descendants as
  // parent. A cycle would make the climb in form() endless. The check comes before any change, so
  // a throw leaves the tree as it was.
  if (parent && parent->isWithin(this)) throw std::logic_error("a control cannot be its own parent");
  // Done while the old parent is still linked, since that link leads to the form holding the
  // focus.
  dropFocusIfInside();
  WinControl* old = parent_;
  if (old) old->removeChild(this);
  if (parent) {
    // The control goes last in the new parent's tab order: windowed siblings with orders 0, 1 and
    // 4 give it 5, and none gives 0. Its earlier order is overwritten.
    int order = 0;
    for (Control* c : parent->children_)
      if (c->asWinControl()) order = std::max(order, c->tabOrder_ + 1);
    tabOrder_ = order;
    parent->insertChild(this);
    if (parentFont_) applyFont(parent->font());
  }
  parentChanged(old);
  changed(prop::parent);
  if (old) old->changed(prop::children);
  if (parent) {
    parent->changed(prop::children);
    if (align_ != Align::None) parent->alignControls();
  }
}

Form* Control::form() const {
  const Control* top = this;
  while (top->parent_) top = top->parent_;
  // Null when the topmost parent is not a form, as in a tree still being built.
  return const_cast<Control*>(top)->asForm();
}

bool Control::isWithin(const Control* ancestor) const {
  if (!ancestor) return false;
  for (const Control* c = this; c; c = c->parent_)
    if (c == ancestor) return true;
  return false;
}

void Control::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // The flag is already off here, so canFocus refuses this control and everything inside it while
  // the focus moves.
  if (!on) moveFocusOffIfInside();
  changed(prop::enabled);
}

void Control::setVisible(bool on) {
  if (on == visible_) return;
  visible_ = on;
  if (!on) moveFocusOffIfInside();
  changed(prop::visible);
  // alignControls skips hidden children, so showing or hiding an aligned one changes the space its
  // siblings get.
  if (parent_ && align_ != Align::None) parent_->alignControls();
}

bool Control::effectiveEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

bool Control::showing() const {
  const Control* c = this;
  for (; c->parent_; c = c->parent_)
    if (!c->visible_) return false;
  // The topmost control must itself be a form; a visible tree without one is not showing.
  return c->visible_ && c->asForm() != nullptr;
}

void Control::setBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool resized = width != width_ || height != height_;
  // Taken before the fields are overwritten, as anchorChildren needs the growth and not the new
  // size.
  const int dw = width - width_, dh = height - height_;
  const bool wasSized = width_ > 0 && height_ > 0;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(prop::bounds);
  if (resized) {
    if (WinControl* w = asWinControl()) {
      // Only a resize keeps distances: a container taking its first size
      // places nothing anew.
      if (wasSized) w->anchorChildren(dw, dh);
      w->alignControls();
    }
  }
}

void Control::setAlign(Align a) {
  if (a == align_) return;
  align_ = a;
  changed(prop::align);
  // Also needed when the new value is None: the remaining aligned children take over the space
  // given up.
  if (parent_) parent_->alignControls();
}

void Control::setText(const std::string& s) { update(text_, s, prop::text); }

void Control::setHint(const std::string& s) { update(hint_, s, prop::hint); }

void Control::setShowHint(bool on) { update(showHint_, on, prop::hint); }

void Control::setColor(Color c) { update(color_, c, prop::color); }

void Control::setFont(const Font& f) {
  parentFont_ = false;
  applyFont(f);
}

void Control::setParentFont(bool on) {
  // Turning this off keeps the current font; turning it on takes the parent's at once.
  parentFont_ = on;
  if (on && parent_) applyFont(parent_->font());
}

void Control::applyFont(const Font& f) {
  if (f == font_) return;
  font_ = f;
  changed(prop::font);
  // The font stops at a child with a font of its own, and nothing below that child is visited.
  if (WinControl* w = asWinControl())
    for (Control* c : w->children_)
      if (c->parentFont_) c->applyFont(font_);
}

// Moves nothing by itself; the anchors take effect at the parent's next resize. Observers hear of
// it as prop::align.
void Control::setAnchors(const Anchors& a) { update(anchors_, a, prop::align); }

void Control::setFontBold(bool bold) {
  Font f = font_;
  f.bold = bold;
  setFont(f);
}

void Control::setFontName(const std::string& name) {
  Font f = font_;
  f.name = name;
  setFont(f);
}

void Control::setCursor(Cursor c) { update(cursor_, c, prop::cursor); }

void Control::setTabOrder(int order) { update(tabOrder_, order, prop::tabOrder); }

void Control::setTabStop(bool on) { update(tabStop_, on, prop::tabStop); }

bool Control::focused() const {
  Form* f = form();
  return f && f->activeControl() == this;
}

void Control::setFocus() {
  Form* f = form();
  WinControl* w = asWinControl();
  // A plain Control always ends here, because its canFocus returns false.
  if (!f || !w || !canFocus()) throw Error("Não é possível mover o foco para um controle desabilitado ou invisível.");
  f->setActiveControl(w);
}

void Control::click() {
  if (onClick) onClick(*this);
}

void Control::doubleClick() {
  if (onDblClick) onDblClick(*this);
}

void Control::doEnter() {
  if (onEnter) onEnter(*this);
}

void Control::doExit() {
  // Runs before the handler, so OnExit sees the committed value; an exception here skips OnExit.
  commitOnExit();
  if (onExit) onExit(*this);
}

void Control::change() {
  if (onChange) onChange(*this);
}

void Control::dropFocusIfInside() {
  Form* f = form();
  if (!f || f == this) return;
  f->forgetFocus(this);
}

void Control::moveFocusOffIfInside() {
  Form* f = form();
  if (!f || f == this) return;
  f->moveFocusOff(this);
}

// ------------------------------------------------------------- WinControl

WinControl::WinControl(Component* owner) : Control(owner) { setTabStop(true); }

WinControl::~WinControl() {
  notifyDestroying();
  // Repeated here although ~Control does it too: only now are the children still linked, so a
  // focused descendant still counts as inside this control.
  dropFocusIfInside();
  // Children belong to their owner; they only lose their parent here.
  for (Control* c : children_) c->parent_ = nullptr;
  children_.clear();
}

void WinControl::insertChild(Control* c) {
  children_.push_back(c);
  c->parent_ = this;
}

void WinControl::removeChild(Control* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
  c->parent_ = nullptr;
}

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The container's own name is not compared.
Control* WinControl::findControl(std::string_view name) const {
  for (Control* c : children_) {
    if (sameName(c->name(), name)) return c;
    if (WinControl* w = c->asWinControl())
      if (Control* found = w->findControl(name)) return found;
  }
  return nullptr;
}

bool WinControl::canFocus() const { return showing() && effectiveEnabled(); }

std::vector<WinControl*> WinControl::tabOrderList() const {
  std::vector<WinControl*> direct;
  for (Control* c : children_)
    if (WinControl* w = c->asWinControl()) direct.push_back(w);
  // The stable sort leaves children of equal tab order in insertion order.
  std::stable_sort(direct.begin(), direct.end(),
                   [](const WinControl* a, const WinControl* b) { return a->tabOrder() < b->tabOrder(); });
  std::vector<WinControl*> out;
  for (WinControl* w : direct) {
    out.push_back(w);
    auto inner = w->tabOrderList();
    out.insert(out.end(), inner.begin(), inner.end());
  }
  return out;
}

WinControl* WinControl::findNextControl(const WinControl* current, bool forward, bool checkTabStop,
                                        bool checkParent) const {
  auto list = tabOrderList();
  // Reversing the list lets one loop serve both directions; going backward without a current
  // control then starts at the last one.
  if (!forward) std::reverse(list.begin(), list.end());
  const std::size_t n = list.size();
  std::size_t start = n;  // "before the first" when current is not in the list
  for (std::size_t i = 0; i < n; ++i)
    if (list[i] == current) start = i;
  for (std::size_t step = 1; step <= n; ++step) {
    // With 4 controls and current at 3, the steps visit 0, 1, 2 and then 3, which is skipped as
    // current. When current is not in the list, they visit 0 to 3.
    WinControl* c = list[start == n ? step - 1 : (start + step) % n];
    if (c == current) continue;
    if (!c->canFocus()) continue;
    if (checkTabStop && !c->tabStop()) continue;
    if (checkParent && c->parent() != this) continue;
    return c;
  }
  return nullptr;
}

bool WinControl::selectNext(const WinControl* current, bool forward, bool checkTabStop) {
  WinControl* next = findNextControl(current, forward, checkTabStop, false);
  if (!next) return false;
  next->setFocus();
  return true;
}

bool WinControl::selectFirst() {
  WinControl* first = findNextControl(nullptr, true, true, false);
  if (!first) return false;
  first->setFocus();
  return true;
}

void WinControl::setBorder(ControlBorder b) { update(border_, b, prop::border); }

void WinControl::setBorderWidth(int w) {
  if (update(borderWidth_, std::max(w, 0), prop::border)) alignControls();
}

// For a child at 10 with size 50 and a delta of 20, both edges give {10, 70}, far only {30, 50},
// neither {20, 50}, and near only leaves it unchanged. Halving drops the remainder, so a delta of
// 5 moves a centred child by 2.
Span anchoredSpan(bool nearEdge, bool farEdge, Span span, int delta) {
  if (nearEdge && farEdge) return {span.pos, std::max(span.size + delta, 0)};
  if (farEdge) return {span.pos + delta, span.size};
  if (!nearEdge) return {span.pos + delta / 2, span.size};
  return span;
}

void WinControl::anchorChildren(int dw, int dh) {
  for (Control* c : children_) {
    // Aligned children are left to alignControls, which setBounds calls right after this.
    if (c->align() != Align::None) continue;
    const Anchors& a = c->anchors();
    const Span x = anchoredSpan(a.left, a.right, {c->left(), c->width()}, dw);
    const Span y = anchoredSpan(a.top, a.bottom, {c->top(), c->height()}, dh);
    c->setBounds(x.pos, y.pos, x.size, y.size);
  }
}

void WinControl::alignControls() {
  const int bw = borderWidth_;
  // l, t, r and b bound the area still free; each placed child cuts its strip off it.
  int l = bw, t = bw, r = width() - bw, b = height() - bw;
  auto place = [](Control* c, int x, int y, int w, int h) { c->setBounds(x, y, std::max(w, 0), std::max(h, 0)); };
  // The pass order decides who gets the corners: top and bottom span the full width, left and
  // right share the height between them, and client takes the rest. In 200 by 100 without border
  // width, a top child 20 high and a left child 50 wide leave the client {50, 20} with size 150 by
  // 80.
  for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
    for (Control* c : children_) {
      if (c->align() != pass || !c->visible()) continue;
      switch (pass) {
        case Align::Top:
          place(c, l, t, r - l, c->height());
          t += c->height();
          break;
        case Align::Bottom:
          // The edge moves before placing, unlike for Top, because the child's position is its
          // upper left corner.
          b -= c->height();
          place(c, l, b, r - l, c->height());
          break;
        case Align::Left:
          place(c, l, t, c->width(), b - t);
          l += c->width();
          break;
        case Align::Right:
          r -= c->width();
          place(c, r, t, c->width(), b - t);
          break;
        case Align::Client:
          // The free area is not reduced here, so several client children get the same rectangle.
          place(c, l, t, r - l, b - t);
          break;
        case Align::None:
          break;
      }
    }
  }
}

}  // namespace pp
