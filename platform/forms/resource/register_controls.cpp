// Resource classes of the plain controls, containers, menus and dialogs.
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/checklistbox.h"
#include "forms/colordialog.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/radiogroup.h"
#include "forms/resource/register.h"
#include "forms/resource/value_convert.h"
#include "forms/spinedit.h"

namespace pp::resource {

namespace {

// Defines the three bases the other classes build on. A class names its parent by string, so what
// is registered here also serves the descendants. None of the three is creatable: a resource names
// their descendants instead.
void defineControlBase(ClassRegistry& r) {
  // The first function given to prop writes a resource value into the object. Where a second one
  // follows, it reads the current value back as text: a Tag of 7 gives `7`.
  r.define<Component>("TComponent")
      .prop("Name", [](Component& c, const Value& v) { c.setName(v.asString()); })
      .prop(
          "Tag", [](Component& c, const Value& v) { c.setTag(static_cast<long>(v.asInt())); },
          [](const Component& c) { return std::to_string(c.tag()); });

  // attach joins a control to the WinControl it is nested in; ownership is separate and stays with
  // the root. Caption and Text both sit at this level, which is why the label, edit and button
  // classes below declare neither.
  r.define<Control>("TControl", "TComponent")
      .attach<WinControl>([](Control& c, WinControl& parent, LoadContext&) { c.setParent(&parent); })
      .prop(
          "Left", [](Control& c, const Value& v) { c.setLeft(v.asInt32()); },
          [](const Control& c) { return std::to_string(c.left()); })
      .prop(
          "Top", [](Control& c, const Value& v) { c.setTop(v.asInt32()); },
          [](const Control& c) { return std::to_string(c.top()); })
      .prop(
          "Width", [](Control& c, const Value& v) { c.setWidth(v.asInt32()); },
          [](const Control& c) { return std::to_string(c.width()); })
      .prop(
          "Height", [](Control& c, const Value& v) { c.setHeight(v.asInt32()); },
          [](const Control& c) { return std::to_string(c.height()); })
      .prop("Align", [](Control& c, const Value& v) { c.setAlign(alignValue(v)); })
      .prop("Caption", [](Control& c, const Value& v) { c.setCaption(v.asString()); })
      .prop("Text", [](Control& c, const Value& v) { c.setText(v.asString()); })
      .prop(
          "Hint", [](Control& c, const Value& v) { c.setHint(v.asString()); },
          [](const Control& c) { return c.hint(); })
      .prop("ShowHint", [](Control& c, const Value& v) { c.setShowHint(v.asBool()); })
      .prop("Enabled", [](Control& c, const Value& v) { c.setEnabled(v.asBool()); })
      .prop("Visible", [](Control& c, const Value& v) { c.setVisible(v.asBool()); })
      .prop("Color", [](Control& c, const Value& v) { c.setColor(colorValue(v)); })
      .prop("Font.Name", [](Control& c, const Value& v) { c.setFontName(v.asString()); })
      .prop(
          "Font.Style",
          [](Control& c, const Value& v) {
            // A font part is changed on a copy of the whole font, which is then set back. Parts
            // therefore add up: a Font.Size applied after Font.Color starts from a font that
            // already has the color. Starting from a fresh Font would lose the parts applied
            // before.
            Font f = c.font();
            applyFontStyle(f, v);
            c.setFont(f);
          },
          [](const Control& c) { return fontStyleText(c.font()); })
      .prop("Font.Color",
            [](Control& c, const Value& v) {
              Font f = c.font();
              f.color = colorValue(v);
              c.setFont(f);
            })
      .prop("Font.Size",
            [](Control& c, const Value& v) {
              Font f = c.font();
              f.size = v.asInt32();
              c.setFont(f);
            })
      .prop("Font.Height",
            [](Control& c, const Value& v) {
              Font f = c.font();
              // The height is converted to a size and stored in the same member that Font.Size
              // writes. If a resource gives both, the one applied last wins.
              f.size = fontSizeFromHeight(v);
              c.setFont(f);
            })
      .prop("ParentFont", [](Control& c, const Value& v) { c.setParentFont(v.asBool()); })
      .prop("Anchors", [](Control& c, const Value& v) { c.setAnchors(anchorsValue(v)); })
      .prop("TabOrder", [](Control& c, const Value& v) { c.setTabOrder(v.asInt32()); })
      .prop("TabStop", [](Control& c, const Value& v) { c.setTabStop(v.asBool()); })
      .prop("Cursor", [](Control& c, const Value& v) {
        c.setCursor(enumValue<Cursor>(v, {{"crDefault", Cursor::Default},
                                          {"crArrow", Cursor::Arrow},
                                          {"crHourGlass", Cursor::HourGlass},
                                          {"crHandPoint", Cursor::HandPoint},
                                          {"crIBeam", Cursor::IBeam},
                                          {"crNo", Cursor::No},
                                          {"crAppStart", Cursor::AppStart},
                                          {"crSizeAll", Cursor::SizeAll}}));
      });
  r.define<WinControl>("TWinControl", "TControl")
      .prop("BorderStyle",
            [](WinControl& c, const Value& v) {
              // These names yield a ControlBorder. TForm registers BorderStyle again, and there
              // the same bsNone and bsSingle yield a BorderStyle and go to setBorderStyle.
              c.setBorder(
                  enumValue<ControlBorder>(v, {{"bsNone", ControlBorder::None}, {"bsSingle", ControlBorder::Single}}));
            })
      .prop("BorderWidth", [](WinControl& c, const Value& v) { c.setBorderWidth(v.asInt32()); });
}

// TForm is not creatable: the loader is handed the root component by its caller and fills it in.
// Menu and ActiveControl are references, resolved once the components exist, so they may name
// objects that come later in the resource.
void defineForm(ClassRegistry& r) {
  r.define<Form>("TForm", "TWinControl")
      .prop("ClientWidth", [](Form& f, const Value& v) { f.setClientWidth(v.asInt32()); })
      .prop("ClientHeight", [](Form& f, const Value& v) { f.setClientHeight(v.asInt32()); })
      .prop("KeyPreview", [](Form& f, const Value& v) { f.setKeyPreview(v.asBool()); })
      .prop("HelpContext", [](Form& f, const Value& v) { f.setHelpContext(v.asInt32()); })
      .prop("FormStyle",
            [](Form& f, const Value& v) {
              f.setFormStyle(enumValue<FormStyle>(v, {{"fsNormal", FormStyle::Normal},
                                                      {"fsMDIChild", FormStyle::MDIChild},
                                                      {"fsMDIForm", FormStyle::MDIForm}}));
            })
      .prop("WindowState",
            [](Form& f, const Value& v) {
              f.setWindowState(enumValue<WindowState>(v, {{"wsNormal", WindowState::Normal},
                                                          {"wsMinimized", WindowState::Minimized},
                                                          {"wsMaximized", WindowState::Maximized}}));
            })
      .prop("BorderStyle",
            [](Form& f, const Value& v) {
              // bsToolWindow and bsSizeToolWin both give ToolWindow, so the two cannot be told
              // apart after loading.
              f.setBorderStyle(enumValue<BorderStyle>(v, {{"bsSizeable", BorderStyle::Sizeable},
                                                          {"bsDialog", BorderStyle::Dialog},
                                                          {"bsSingle", BorderStyle::Single},
                                                          {"bsNone", BorderStyle::None},
                                                          {"bsToolWindow", BorderStyle::ToolWindow},
                                                          {"bsSizeToolWin", BorderStyle::ToolWindow}}));
            })
      .prop("Position",
            [](Form& f, const Value& v) {
              // poDefault and poDefaultPosOnly both give DefaultPos; the distinction between them
              // is dropped.
              f.setPosition(enumValue<FormPosition>(v, {{"poDesigned", FormPosition::Designed},
                                                        {"poScreenCenter", FormPosition::ScreenCenter},
                                                        {"poMainFormCenter", FormPosition::MainFormCenter},
                                                        {"poOwnerFormCenter", FormPosition::OwnerFormCenter},
                                                        {"poDefault", FormPosition::DefaultPos},
                                                        {"poDefaultPosOnly", FormPosition::DefaultPos}}));
            })
      .ref<MainMenu>("Menu", [](Form& f, MainMenu* m) { f.setMenu(m); })
      // A form being loaded is not shown yet: the control takes the focus
      // when the form is shown, if it can then.
      .ref<WinControl>("ActiveControl", [](Form& f, WinControl* c) {
        // A null reference is skipped. canFocus is asked only when the form is already visible,
        // and a control that then cannot take the focus is passed over without an error.
        if (c && (!f.visible() || c->canFocus())) f.setActiveControl(c);
      });
}

void defineTextControls(ClassRegistry& r) {
  // FocusControl goes through ref because a label may be declared before the control it points to;
  // the link is made at the end, when both exist.
  r.define<Label>("TLabel", "TControl")
      .creatable()
      .prop("Alignment", [](Label& l, const Value& v) { l.setAlignment(alignmentValue(v)); })
      .prop("Layout",
            [](Label& l, const Value& v) {
              l.setLayout(enumValue<TextLayout>(
                  v, {{"tlTop", TextLayout::Top}, {"tlCenter", TextLayout::Center}, {"tlBottom", TextLayout::Bottom}}));
            })
      .prop("AutoSize", [](Label& l, const Value& v) { l.setAutoSize(v.asBool()); })
      .prop("WordWrap", [](Label& l, const Value& v) { l.setWordWrap(v.asBool()); })
      .prop("Transparent", [](Label& l, const Value& v) { l.setTransparent(v.asBool()); })
      .ref<WinControl>("FocusControl", [](Label& l, WinControl* c) { l.setFocusControl(c); });

  // Holds what the edit family shares. It uses the same C++ class as TEdit, which adds nothing but
  // creatable; TMaskEdit, TMemo and TSpinEdit put their own properties on top of these.
  r.define<Edit>("TCustomEdit", "TWinControl")
      .prop(
          "MaxLength", [](Edit& e, const Value& v) { e.setMaxLength(v.asInt32()); },
          [](const Edit& e) { return std::to_string(e.maxLength()); })
      .prop(
          "ReadOnly", [](Edit& e, const Value& v) { e.setReadOnly(v.asBool()); },
          [](const Edit& e) { return boolText(e.readOnly()); })
      .prop("AutoSelect", [](Edit& e, const Value& v) { e.setAutoSelect(v.asBool()); })
      .prop("CharCase", [](Edit& e, const Value& v) {
        e.setCharCase(enumValue<CharCase>(
            v, {{"ecNormal", CharCase::Normal}, {"ecUpperCase", CharCase::Upper}, {"ecLowerCase", CharCase::Lower}}));
      });
  r.define<Edit>("TEdit", "TCustomEdit").creatable();
  r.define<MaskEdit>("TMaskEdit", "TCustomEdit").creatable().prop("EditMask", [](MaskEdit& e, const Value& v) {
    e.setEditMask(v.asString());
  });
  r.define<Memo>("TMemo", "TCustomEdit")
      .creatable()
      .prop("Lines.Strings", [](Memo& m, const Value& v) { m.setLines(v.asStrings()); })
      .prop("ScrollBars",
            [](Memo& m, const Value& v) {
              m.setScrollBars(enumValue<ScrollBars>(v, {{"ssNone", ScrollBars::None},
                                                        {"ssHorizontal", ScrollBars::Horizontal},
                                                        {"ssVertical", ScrollBars::Vertical},
                                                        {"ssBoth", ScrollBars::Both}}));
            })
      .prop("WordWrap", [](Memo& m, const Value& v) { m.setWordWrap(v.asBool()); })
      .prop("WantReturns", [](Memo& m, const Value& v) { m.setWantReturns(v.asBool()); })
      .prop("WantTabs", [](Memo& m, const Value& v) { m.setWantTabs(v.asBool()); });
  // Value is late, while the limits are ordinary properties, because it belongs to the final
  // range: a Value of 50 listed before a MaxValue of 100 would otherwise meet whatever maximum the
  // control started with.
  r.define<SpinEdit>("TSpinEdit", "TCustomEdit")
      .creatable()
      .prop("MinValue", [](SpinEdit& e, const Value& v) { e.setMinValue(v.asInt32()); })
      .prop("MaxValue", [](SpinEdit& e, const Value& v) { e.setMaxValue(v.asInt32()); })
      .prop("Increment", [](SpinEdit& e, const Value& v) { e.setIncrement(v.asInt32()); })
      .late("Value", [](SpinEdit& e, const Value& v) { e.setValue(v.asInt32()); });
}

// The one place that turns a resource value into a list of items: radio groups, combo boxes and
// check lists fill Items.Strings through it. The lines of a TMemo do not pass through here.
std::vector<std::string> itemsOf(const Value& v) { return v.asStrings(); }

// Properties that select something, such as ItemIndex, are late, because an index has no meaning
// before the items are there; those that only describe the control are ordinary. Keep that split
// when adding a property that depends on another.
void defineChoiceControls(ClassRegistry& r) {
  r.define<CheckBox>("TCheckBox", "TWinControl")
      .creatable()
      .prop("Checked", [](CheckBox& c, const Value& v) { c.setChecked(v.asBool()); })
      .prop("AllowGrayed", [](CheckBox& c, const Value& v) { c.setAllowGrayed(v.asBool()); })
      .prop("State",
            [](CheckBox& c, const Value& v) {
              // Checked carries just true or false, so a box that starts grayed has to be given
              // through State.
              c.setState(enumValue<CheckState>(v, {{"cbUnchecked", CheckState::Unchecked},
                                                   {"cbChecked", CheckState::Checked},
                                                   {"cbGrayed", CheckState::Grayed}}));
            })
      .prop("Alignment", [](CheckBox& c, const Value& v) { c.setAlignment(alignmentValue(v)); });
  // Checked is late here but ordinary in TCheckBox. Radio buttons in one group exclude each other,
  // so checking one concerns its siblings too.
  r.define<RadioButton>("TRadioButton", "TWinControl")
      .creatable()
      .late("Checked", [](RadioButton& c, const Value& v) { c.setChecked(v.asBool()); })
      .prop("Alignment", [](RadioButton& c, const Value& v) { c.setAlignment(alignmentValue(v)); });
  r.define<RadioGroup>("TRadioGroup", "TWinControl")
      .creatable()
      .prop("Items.Strings", [](RadioGroup& g, const Value& v) { g.setItems(itemsOf(v)); })
      .prop("Columns", [](RadioGroup& g, const Value& v) { g.setColumns(v.asInt32()); })
      .late("ItemIndex", [](RadioGroup& g, const Value& v) { g.setItemIndex(v.asInt32()); });
  // The list is written as Items.Strings but read as Items, in one text built by linesText. Sorted
  // may come before or after the items, so ItemIndex has to wait for both: with the items b and a,
  // the first position holds b while unsorted and a once sorted, and an index applied too early
  // could pick the wrong entry.
  r.define<ComboBox>("TComboBox", "TWinControl")
      .creatable()
      .prop("Style",
            [](ComboBox& c, const Value& v) {
              c.setStyle(enumValue<ComboStyle>(v, {{"csDropDown", ComboStyle::DropDown},
                                                   {"csDropDownList", ComboStyle::DropDownList},
                                                   {"csSimple", ComboStyle::Simple}}));
            })
      .prop("Items.Strings", [](ComboBox& c, const Value& v) { c.setItems(itemsOf(v)); })
      .get("Items", [](const ComboBox& c) { return linesText(c.items()); })
      .prop(
          "MaxLength", [](ComboBox& c, const Value& v) { c.setMaxLength(v.asInt32()); },
          [](const ComboBox& c) { return std::to_string(c.maxLength()); })
      .prop("DropDownCount", [](ComboBox& c, const Value& v) { c.setDropDownCount(v.asInt32()); })
      .prop("Sorted", [](ComboBox& c, const Value& v) { c.setSorted(v.asBool()); })
      .late("ItemIndex", [](ComboBox& c, const Value& v) { c.setItemIndex(v.asInt32()); });
  r.define<CheckListBox>("TCheckListBox", "TWinControl")
      .creatable()
      .prop("Items.Strings", [](CheckListBox& c, const Value& v) { c.setItems(itemsOf(v)); })
      .prop("ItemHeight", [](CheckListBox& c, const Value& v) { c.setItemHeight(v.asInt32()); })
      .late("ItemIndex", [](CheckListBox& c, const Value& v) { c.setItemIndex(v.asInt32()); });
}

// Shared by BevelInner and BevelOuter, so both accept the same names. bvSpace is accepted but
// gives None, exactly as bvNone does.
Bevel bevelValue(const Value& v) {
  return enumValue<Bevel>(
      v,
      {{"bvNone", Bevel::None}, {"bvLowered", Bevel::Lowered}, {"bvRaised", Bevel::Raised}, {"bvSpace", Bevel::None}});
}

// Containers get their contents through the attach rules of the nested objects. That is why
// TGroupBox and TScrollBox need only creatable: position, caption and border come from the parent
// classes.
void defineContainers(ClassRegistry& r) {
  r.define<Panel>("TPanel", "TWinControl")
      .creatable()
      .prop("Alignment", [](Panel& p, const Value& v) { p.setAlignment(alignmentValue(v)); })
      .prop("BevelInner", [](Panel& p, const Value& v) { p.setBevelInner(bevelValue(v)); })
      .prop("BevelOuter", [](Panel& p, const Value& v) { p.setBevelOuter(bevelValue(v)); })
      .prop("BevelWidth", [](Panel& p, const Value& v) { p.setBevelWidth(v.asInt32()); });
  r.define<GroupBox>("TGroupBox", "TWinControl").creatable();
  r.define<ScrollBox>("TScrollBox", "TWinControl").creatable();
  // PageIndex and ActivePage are late because they choose among pages, and the pages are separate
  // TPage objects nested in the notebook, which follow its own properties in the resource.
  r.define<Notebook>("TNotebook", "TWinControl")
      .creatable()
      .late("PageIndex", [](Notebook& n, const Value& v) { n.setPageIndex(v.asInt32()); })
      .late(
          "ActivePage", [](Notebook& n, const Value& v) { n.setActivePage(v.asString()); },
          [](const Notebook& n) { return n.activePage(); });
  // Names Notebook as the container, where the rule of TControl takes a WinControl, so setParent
  // receives the notebook's own type. TTabSheet does the same with PageControl.
  r.define<NotebookPage>("TPage", "TWinControl")
      .creatable()
      .attach<Notebook>([](NotebookPage& p, Notebook& n, LoadContext&) { p.setParent(&n); });
  // Unlike the notebook's ActivePage, which is a text, this one is a component reference, resolved
  // when the sheets exist. get adds the reading side; it tests the pointer first and gives an
  // empty string when no page is active.
  r.define<PageControl>("TPageControl", "TWinControl")
      .creatable()
      .ref<TabSheet>("ActivePage", [](PageControl& p, TabSheet* s) { p.setActivePage(s); })
      .get("ActivePage", [](const PageControl& p) { return p.activePage() ? p.activePage()->name() : std::string(); });
  r.define<TabSheet>("TTabSheet", "TWinControl")
      .creatable()
      .attach<PageControl>([](TabSheet& s, PageControl& p, LoadContext&) { s.setParent(&p); })
      .prop("TabVisible", [](TabSheet& s, const Value& v) { s.setTabVisible(v.asBool()); })
      .prop("ImageIndex", [](TabSheet& s, const Value& v) { s.setImageIndex(v.asInt32()); });
}

void defineOthers(ClassRegistry& r) {
  r.define<Image>("TImage", "TControl")
      .creatable()
      .prop("Picture.Data", [](Image& i, const Value& v) { i.setPicture(binaryOf(v)); })
      .prop("Stretch", [](Image& i, const Value& v) { i.setStretch(v.asBool()); })
      .prop("Center", [](Image& i, const Value& v) { i.setCenter(v.asBool()); })
      .prop("Transparent", [](Image& i, const Value& v) { i.setTransparent(v.asBool()); });
  r.define<Button>("TButton", "TWinControl")
      .creatable()
      .prop("Default", [](Button& b, const Value& v) { b.setDefault(v.asBool()); })
      .prop("Cancel", [](Button& b, const Value& v) { b.setCancel(v.asBool()); })
      .prop("ModalResult", [](Button& b, const Value& v) {
        b.setModalResult(enumValue<ModalResult>(v, {{"mrNone", ModalResult::None},
                                                    {"mrOk", ModalResult::Ok},
                                                    {"mrCancel", ModalResult::Cancel},
                                                    {"mrAbort", ModalResult::Abort},
                                                    {"mrRetry", ModalResult::Retry},
                                                    {"mrIgnore", ModalResult::Ignore},
                                                    {"mrYes", ModalResult::Yes},
                                                    {"mrNo", ModalResult::No},
                                                    {"mrAll", ModalResult::All},
                                                    {"mrClose", ModalResult::Close}}));
      });
  // Down is late because the pressed state belongs to a group: GroupIndex and AllowAllUp, both
  // ordinary properties, should be in place before it.
  r.define<SpeedButton>("TSpeedButton", "TControl")
      .creatable()
      .prop("Flat", [](SpeedButton& b, const Value& v) { b.setFlat(v.asBool()); })
      .prop("Glyph.Data", [](SpeedButton& b, const Value& v) { b.setGlyph(binaryOf(v)); })
      .prop("NumGlyphs", [](SpeedButton& b, const Value& v) { b.setNumGlyphs(v.asInt32()); })
      .prop("GroupIndex", [](SpeedButton& b, const Value& v) { b.setGroupIndex(v.asInt32()); })
      .prop("AllowAllUp", [](SpeedButton& b, const Value& v) { b.setAllowAllUp(v.asBool()); })
      .late("Down", [](SpeedButton& b, const Value& v) { b.setDown(v.asBool()); });

  // Has no properties beyond those of TComponent. Its contents are the TMenuItem objects nested in
  // it, and a form takes it up through the Menu reference.
  r.define<MainMenu>("TMainMenu", "TComponent").creatable();
  // A menu item descends from TComponent, not TControl, so Caption, Enabled and Visible have to be
  // registered again here.
  r.define<MenuItem>("TMenuItem", "TComponent")
      .creatable()
      .attach<Component>([](MenuItem& m, Component& container, LoadContext&) {
        // Two container types are valid, so the rule takes their common Component and tests the
        // real type itself. An item placed straight inside a panel fails both casts and is
        // rejected before setParent runs.
        if (!dynamic_cast<MainMenu*>(&container) && !dynamic_cast<MenuItem*>(&container))
          throw std::invalid_argument("um item de menu fica dentro de um menu ou de outro item");
        m.setParent(&container);  // the form keeps owning it; the menu shows it
      })
      .prop("Caption", [](MenuItem& m, const Value& v) { m.setCaption(v.asString()); })
      .prop("Checked", [](MenuItem& m, const Value& v) { m.setChecked(v.asBool()); })
      .prop("Enabled", [](MenuItem& m, const Value& v) { m.setEnabled(v.asBool()); })
      .prop("Visible", [](MenuItem& m, const Value& v) { m.setVisible(v.asBool()); })
      .prop("RadioItem", [](MenuItem& m, const Value& v) { m.setRadioItem(v.asBool()); })
      .prop("GroupIndex", [](MenuItem& m, const Value& v) { m.setGroupIndex(v.asInt32()); })
      .prop("ShortCut",
            [](MenuItem& m, const Value& v) {
              // An empty text skips the check and is stored as it is. Any other text must parse to
              // a real key; the parsed result serves only as this test, and the item receives the
              // text itself. Checking first leaves the item unchanged when the shortcut is
              // unknown.
              if (!v.asString().empty() && parseShortCut(v.asString()).key == keys::none)
                throw std::invalid_argument("atalho desconhecido '" + v.asString() + "'");
              m.setShortCut(v.asString());
            })
      .prop("ImageIndex", [](MenuItem& m, const Value& v) { m.setImageIndex(v.asInt32()); });

  // Shares colorValue with the Color of TControl, so both read colors the same way, though the
  // dialog itself is no control and has no position or size here.
  r.define<ColorDialog>("TColorDialog", "TComponent").creatable().prop("Color", [](ColorDialog& d, const Value& v) {
    d.setColor(colorValue(v));
  });
}

}  // namespace

// Parents are defined ahead of the classes that name them: defineControlBase runs first, and
// inside the helpers a base such as TCustomEdit precedes its descendants. Keep this order when
// adding a class.
void registerControlClasses(ClassRegistry& r) {
  defineControlBase(r);
  defineForm(r);
  defineTextControls(r);
  defineChoiceControls(r);
  defineContainers(r);
  // The names ignored after this call go to the registry itself, not to one class.
  // TitleFont.Charset and Title.Font.Charset match nothing defined here, so the list also covers
  // classes registered elsewhere.
  defineOthers(r);
  // Design-time layout the headless model does not keep.
  for (const char* p :
       {"PixelsPerInch", "TextHeight", "OldCreateOrder", "Scaled", "Ctl3D", "ParentCtl3D", "ParentColor",
        "ParentShowHint", "ParentBiDiMode", "Font.Charset", "DesignSize", "ExplicitLeft", "ExplicitTop",
        "ExplicitWidth", "ExplicitHeight", "Expanded", "ImeName", "TitleFont.Charset", "Title.Font.Charset"})
    r.ignore(p);
}

}  // namespace pp::resource
