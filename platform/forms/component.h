#pragma once
// The component tree: every component has a name and an owner; the owner
// frees what it owns. Controls add a parent on top of this (control.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pp {

class Component;
class Form;
class MenuItem;

// Property names used by change notifications. Subclasses may add their own
// (a grid reports "row", a page control "activePage" ...).
namespace prop {
inline constexpr std::string_view name = "name";
inline constexpr std::string_view tag = "tag";
inline constexpr std::string_view text = "text";
inline constexpr std::string_view enabled = "enabled";
inline constexpr std::string_view visible = "visible";
inline constexpr std::string_view bounds = "bounds";
inline constexpr std::string_view align = "align";
inline constexpr std::string_view hint = "hint";
inline constexpr std::string_view color = "color";
inline constexpr std::string_view font = "font";
inline constexpr std::string_view tabOrder = "tabOrder";
inline constexpr std::string_view tabStop = "tabStop";
inline constexpr std::string_view cursor = "cursor";
inline constexpr std::string_view border = "border";  // border style and width
inline constexpr std::string_view parent = "parent";
inline constexpr std::string_view children = "children";
inline constexpr std::string_view focus = "focus";
inline constexpr std::string_view selection = "selection";
inline constexpr std::string_view readOnly = "readOnly";
inline constexpr std::string_view checked = "checked";
inline constexpr std::string_view items = "items";
inline constexpr std::string_view itemIndex = "itemIndex";
inline constexpr std::string_view activePage = "activePage";
inline constexpr std::string_view picture = "picture";
inline constexpr std::string_view state = "state";      // form shown/hidden/window state
inline constexpr std::string_view repaint = "repaint";  // asked to redraw
inline constexpr std::string_view destroying = "destroying";
}  // namespace prop

// True when the names are equal ignoring ASCII case, as component names are.
bool sameName(std::string_view a, std::string_view b);

// Hashing and equality of names ignoring ASCII case, so that a name is
// looked up as it is written, without a lower-case copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const;
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return sameName(a, b); }
};

// Called after a property of `sender` changed, and once with
// prop::destroying when it starts being freed (a control tells it while
// still a WinControl/Control, before its children and parent let go);
// nothing is told after that.
using ChangeObserver = std::function<void(Component& sender, std::string_view property)>;

class Component {
 public:
  // The owner takes ownership: it frees this component when it is freed.
  explicit Component(Component* owner = nullptr);
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The class name used in form resources ("TEdit", "TPanel" ...).
  virtual std::string_view className() const { return "TComponent"; }

  // This component as a form or a menu item, or null: cheaper than a
  // dynamic_cast for searches over every component a form owns (a shortcut
  // is looked for among them at each key).
  virtual Form* asForm() { return nullptr; }
  const Form* asForm() const { return const_cast<Component*>(this)->asForm(); }
  virtual MenuItem* asMenuItem() { return nullptr; }

  const std::string& name() const { return name_; }
  void setName(const std::string& name);
  long tag() const { return tag_; }
  void setTag(long tag);

  Component* owner() const { return owner_; }
  // Components owned, in creation order.
  const std::vector<Component*>& components() const { return components_; }
  // The owned component of that name (case-insensitive, direct children of
  // the ownership tree only, as a form finds its components); null if none.
  Component* findComponent(std::string_view name) const;
  // Moves this component to another owner (null: the caller owns it).
  void setOwner(Component* owner);
  // True when some owned component owns components itself; a search of the
  // whole ownership tree stops here otherwise.
  bool ownsOwners() const { return owners_ != 0; }

  // Observers for a view that mirrors this component. Returns an id for
  // removeObserver.
  int addObserver(ChangeObserver observer);
  void removeObserver(int id);
  // Tells the observers that `property` changed.
  void changed(std::string_view property);

 protected:
  // Frees the owned components now (forms and the application do this
  // first in their destructors, while they are still whole).
  void destroyComponents();
  // Tells the observers prop::destroying (once) and forgets them.
  void notifyDestroying();
  // Property setter helper: assigns and tells `property` when the value
  // differs; returns whether it did.
  template <class T, class U>
  bool update(T& field, U&& value, std::string_view property) {
    if (field == value) return false;
    field = std::forward<U>(value);
    changed(property);
    return true;
  }

 private:
  void insertComponent(Component* c);
  void removeComponent(Component* c);

  // The owned components by name, any case (the first of a name wins),
  // built on the first lookup and kept up to date afterwards; a form looks
  // its several hundred components up by name many times while it is made.
  // Keys view the components' own names: an entry goes before its name
  // changes or its component leaves.
  using NameIndex = std::unordered_map<std::string_view, Component*, NameHash, NameEqual>;
  const NameIndex& nameIndex() const;
  // Drops the entry of `c` if it holds one; the index is made again then,
  // since another of that name may come forward.
  void forgetIndexedName(const Component* c) const;

  std::string name_;
  long tag_ = 0;
  Component* owner_ = nullptr;
  std::vector<Component*> components_;
  std::size_t owners_ = 0;  // owned components that own components
  mutable NameIndex index_;
  mutable bool indexValid_ = false;
  struct ObserverEntry {
    int id;
    ChangeObserver fn;
  };
  std::vector<ObserverEntry> observers_;
  int nextObserverId_ = 1;
};

}  // namespace pp
