#pragma once
// Controls: components with a parent, geometry, enabled and visible flags,
// the common look properties and the events every control has.
// WinControl is a control that can hold children and take the focus.
#include <functional>
#include <string>
#include <vector>

#include "core/alignment.h"  // Alignment: LeftJustify, RightJustify, Center
#include "forms/color.h"
#include "forms/component.h"
#include "forms/keys.h"

namespace pp {

class WinControl;
class Form;

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class Cursor { Default, Arrow, HourGlass, HandPoint, IBeam, No, AppStart, SizeAll };

// Which edges of its parent a control keeps its distance to when the
// parent is resized (left and top by default).
struct Anchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;
  friend bool operator==(const Anchors&, const Anchors&) = default;
};

// Along one axis: where a child starts and how long it is once its parent
// grew by `delta`. Kept to both edges it stretches, to the far edge it
// moves, to neither it stays centred.
struct Span {
  int pos;
  int size;
};
Span anchoredSpan(bool nearEdge, bool farEdge, Span span, int delta);

enum class ControlBorder { None, Single };

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Color color = colors::windowText;
  friend bool operator==(const Font&, const Font&) = default;
};

class Control : public Component {
 public:
  using Handler = std::function<void(Control& sender)>;
  using KeyHandler = std::function<void(Control& sender, Key& key, ShiftState shift)>;
  using KeyPressHandler = std::function<void(Control& sender, char32_t& key)>;

  explicit Control(Component* owner = nullptr);
  ~Control() override;
  std::string_view className() const override { return "TControl"; }

  // --- tree
  WinControl* parent() const { return parent_; }
  void setParent(WinControl* parent);
  // The form the control sits on (the topmost parent when it is a form).
  Form* form() const;
  // True when `ancestor` is this control or one of its parents.
  bool isWithin(const Control* ancestor) const;

  // --- state
  bool enabled() const { return enabled_; }  // the control's own flag
  void setEnabled(bool on);
  bool visible() const { return visible_; }  // the control's own flag
  virtual void setVisible(bool on);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Enabled, and every parent enabled: the user can operate it.
  bool effectiveEnabled() const;
  // Visible, and every parent visible, up to a shown form.
  bool showing() const;

  // --- geometry
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v) { setBounds(v, top_, width_, height_); }
  void setTop(int v) { setBounds(left_, v, width_, height_); }
  void setWidth(int v) { setBounds(left_, top_, v, height_); }
  void setHeight(int v) { setBounds(left_, top_, width_, v); }
  void setBounds(int left, int top, int width, int height);
  Align align() const { return align_; }
  void setAlign(Align a);
  const Anchors& anchors() const { return anchors_; }
  void setAnchors(const Anchors& a);

  // --- texts. Caption and Text are one value, as on the desktop; edits
  // override text handling (masks, maximum length).
  const std::string& caption() const { return text_; }
  void setCaption(const std::string& s) { setText(s); }
  virtual std::string text() const { return text_; }
  virtual void setText(const std::string& s);
  const std::string& hint() const { return hint_; }
  void setHint(const std::string& s);
  bool showHint() const { return showHint_; }
  void setShowHint(bool on);

  // --- look
  Color color() const { return color_; }
  void setColor(Color c);
  const Font& font() const { return font_; }
  // A font of its own: the control stops following its parent's.
  void setFont(const Font& f);
  void setFontBold(bool bold);
  void setFontName(const std::string& name);
  // With ParentFont (the default) the control shows its parent's font, and
  // follows it when it changes.
  void setParentFont(bool on);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor c);
  // Asks the view to redraw now (a headless model has nothing to paint).
  void repaint() { changed(prop::repaint); }

  // --- tab order (among the siblings; ties keep creation order)
  int tabOrder() const { return tabOrder_; }
  void setTabOrder(int order);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool on);

  // --- focus
  // Whether the focus can move here: a focusable kind, showing and usable.
  virtual bool canFocus() const { return false; }
  // This control as a windowed control, or null: cheaper than a
  // dynamic_cast, which every child of a parent would take each time a
  // control joins it.
  virtual WinControl* asWinControl() { return nullptr; }
  const WinControl* asWinControl() const { return const_cast<Control*>(this)->asWinControl(); }
  bool focused() const;
  // Moves the focus here (events as described in form.h). Raises Error when
  // the control cannot take the focus.
  void setFocus();

  // --- actions. click()/doubleClick() run the control's reaction to a
  // click as the program triggers it (a button's Click); userClick() is a
  // user's mouse click through the input API (a check box toggles).
  virtual void click();
  virtual void doubleClick();
  virtual void userClick() { click(); }
  // Whether a user's click also moves the focus here.
  virtual bool focusOnClick() const { return canFocus() && tabStop(); }

  // --- key pipeline hooks, called by the form after the handlers let the
  // key through: apply a key (arrows, Delete ...) or a typed character.
  virtual void applyKey(Key& /*key*/, ShiftState /*shift*/) {}
  virtual void applyChar(char32_t& /*ch*/) {}
  // Keys the control uses itself instead of the form: Tab (a grid with tab
  // navigation, a memo with WantTabs), Enter (a memo), Escape.
  virtual bool wantsKey(Key /*key*/, ShiftState /*shift*/) const { return false; }

  // --- focus hooks, called by the focus manager. The defaults fire the
  // events; doExit first calls commitOnExit, where data-aware controls
  // write their text back (an exception there keeps the focus).
  virtual void doEnter();
  virtual void doExit();

  // --- hooks for controls that edit a value (data-aware subclasses
  // override them). beginUserEdit runs before a key, click or pick of the
  // user changes the value and may refuse it (false drops the input; a
  // data-aware control starts an edit of its data set here when AutoEdit
  // allows); userEdited runs after the change was applied.
  virtual bool canModify() const { return true; }
  virtual bool beginUserEdit() { return canModify(); }
  virtual void userEdited() {}
  virtual void commitOnExit() {}

  // --- events
  Handler onClick;
  Handler onDblClick;
  Handler onChange;
  Handler onEnter;
  Handler onExit;
  KeyHandler onKeyDown;
  KeyPressHandler onKeyPress;

 protected:
  // Fires onChange (edits call it for every text change).
  virtual void change();
  // The focus left this control or one it contains without events (it was
  // freed or taken off its parent).
  void dropFocusIfInside();
  // This control was hidden or disabled: a focus inside it moves on to the
  // next control in tab order (Form::moveFocusOff).
  void moveFocusOffIfInside();
  // Called after the parent changed (page controls adopt their sheets).
  virtual void parentChanged(WinControl* /*oldParent*/) {}

 private:
  friend class WinControl;
  // Takes `f` and passes it on to the children that follow their parent's.
  void applyFont(const Font& f);
  WinControl* parent_ = nullptr;
  bool enabled_ = true;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Align align_ = Align::None;
  Anchors anchors_;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  Color color_ = colors::btnFace;
  Font font_;
  bool parentFont_ = true;
  Cursor cursor_ = Cursor::Default;
  int tabOrder_ = 0;
  bool tabStop_ = false;
};

// A control that holds children and can take the focus.
class WinControl : public Control {
 public:
  explicit WinControl(Component* owner = nullptr);
  ~WinControl() override;
  std::string_view className() const override { return "TWinControl"; }
  using Control::asWinControl;
  WinControl* asWinControl() override { return this; }

  // Children in insertion order.
  const std::vector<Control*>& controls() const { return children_; }
  // The child or descendant of that name (case-insensitive), or null.
  Control* findControl(std::string_view name) const;
  // This control or one of its descendants.
  bool containsControl(const Control* c) const { return c && c->isWithin(this); }

  bool canFocus() const override;

  // WinControl descendants in tab order, depth first (a container's own
  // children follow it); findNextControl picks those that can take the
  // focus.
  std::vector<WinControl*> tabOrderList() const;
  // The next (or previous) control after `current` in this container's tab
  // order, wrapping around; only controls that can take the focus, with
  // TabStop when checkTabStop, and direct children when checkParent.
  // Null when there is none.
  WinControl* findNextControl(const WinControl* current, bool forward, bool checkTabStop, bool checkParent) const;
  // Focuses that control; false when there was none.
  bool selectNext(const WinControl* current, bool forward, bool checkTabStop);
  // Focuses the first control in tab order within this container; false
  // when there is none.
  bool selectFirst();

  // Lays out children with Align set (top/bottom/left/right stack against
  // the edges in creation order, client fills the rest), inside the border
  // width.
  void alignControls();

  // BorderStyle of edits, lists, grids and scroll boxes (a single line by
  // default); BorderWidth keeps aligned children that far from the edges.
  ControlBorder border() const { return border_; }
  void setBorder(ControlBorder b);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);

 private:
  friend class Control;
  void insertChild(Control* c);
  void removeChild(Control* c);
  // The children not aligned follow their anchors after a resize.
  void anchorChildren(int dw, int dh);
  std::vector<Control*> children_;
  ControlBorder border_ = ControlBorder::Single;
  int borderWidth_ = 0;
};

}  // namespace pp
