#pragma once
#include "core/Color.h"
#include "core/Matrix4.h"
#include "core/PickSegment.h"
#include "core/PropertyBag.h"
#include "core/Vector3.h"
#include "core/cDelegate.h"
#include "gui/GUIVisual.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AlphaCurve;
class cXmlNode;

// The node of the GUI tree and the base of every window and control. A window
// owns its children and draws, updates and offers input to them in list
// order, so the first child is served first and drawn beneath the others.
// GUI space is the GUI camera's: x to the right, y upwards, origin at the
// bottom left; matrices are row-vector matrices.
class GUIWindow {
public:
    // Alignment flags: the low four bits the horizontal rule, the next four the vertical one.
    static constexpr uint32_t kAlignLeft = 0x1, kAlignCentreX = 0x2, kAlignRight = 0x3;
    static constexpr uint32_t kAlignTop = 0x10, kAlignCentreY = 0x20, kAlignBottom = 0x30;

    // Appended as the parent's last child when there is a parent. Registers
    // the visual's properties, then "visible", "matrix", "size",
    // "move_to_front", "color", "enable", "alignment" and "alpha".
    GUIWindow(std::string name, GUIWindow* parent);
    GUIWindow(const GUIWindow&) = delete;
    GUIWindow& operator=(const GUIWindow&) = delete;

    // The area the window aligns in: the parent's size, or the own size at the root.
    [[nodiscard]] virtual Vector3 GetFrameSize() const;
    // Builds the child windows of the description through the window factory
    // (unknown types are skipped), then sets a property from every attribute
    // of the element itself, so children are complete before the parent's
    // own properties are applied.
    virtual void Load(cXmlNode& element);
    [[nodiscard]] virtual const char* GetTypeName() const { return "window"; }
    // Leaves the parent (and the registry, when its entry is this window),
    // then deletes the children, always the first remaining one.
    virtual ~GUIWindow();
    // The visual, the alpha curve, then every visible child in order; the pass
    // stops once the children change. True when every updated child was.
    virtual bool Update();
    // To the capturing child alone when there is one that is visible and
    // enabled; otherwise offered to each enabled, visible child in order until
    // one takes it (the pass also stops once the children change).
    virtual bool HandleInput();
    // The visual with the world transform the caller applied, then every
    // visible child with its camera and its own transform. True when every
    // drawn child was.
    virtual bool Render();
    // The world matrix with its x axis scaled by the width and its y axis by
    // the height, to the render system: window models are built in unit
    // coordinates.
    virtual void ApplyTransform();
    virtual void SetEnabled(const bool& enabled) { m_enabled = enabled; }
    // With own, the colour becomes the window's own. The visual shows it, and
    // each child gets the smaller of its own colour and this one, component by
    // component: a child never shows brighter or more opaque than its ancestors.
    virtual void SetColor(const Color& color, bool own);
    // False without a main model; else whether the segment meets the model's bounds.
    [[nodiscard]] virtual bool HitTest(const PickSegment& segment);
    // Every model of the subtree that has the sequence plays it from its start
    // (a playing main model keeps its frame when the new sequence holds it);
    // each visual is updated once. True when any model had it.
    virtual bool SetAnimation(const std::string& name);

    void SetVisible(bool visible) { m_visible = visible; }
    [[nodiscard]] float GetAlpha() const { return m_color.a; }
    void SetLocalMatrix(const Matrix4& matrix) { m_local = matrix; }
    // The local matrix follows from the parent's world matrix; the alignment
    // offset comes back with the next world update.
    void SetWorldMatrix(const Matrix4& matrix);
    // Depth is forced to 1; the alignment offset is recomputed.
    void SetSize(const Vector3& size);
    // Two letters, horizontal then vertical: "l" left, "c" centre, anything
    // else right; "t" top, "c" centre, anything else bottom. Shorter texts
    // change nothing.
    void SetAlignment(const std::string& alignment);
    // The alignment offset for a window of that size in GetFrameSize.
    void Realign(const Vector3& size);

    // Leaves the old parent and becomes the new parent's last child.
    void SetParent(GUIWindow* parent);
    // Appends the child unless it already is one.
    void AddChild(GUIWindow* child);
    // A capturing child's capture is cleared up the chain.
    void RemoveChild(GUIWindow* child);
    // To the first (front true) or last place among the siblings.
    void MoveToFront(bool front);
    // The first direct child of that name (grandchildren are not searched).
    [[nodiscard]] GUIWindow* FindChild(const std::string& name) const;
    // With a child: it captures input here, and this window in its parent, up
    // to the root. With null: the capture is cleared here and up the chain as
    // far as it reaches.
    void SetActiveChild(GUIWindow* child);

    // A name no window registered becomes a plain text property.
    void SetProperty(const std::string& name, const std::string& text);
    // The empty text for a name never set.
    [[nodiscard]] std::string GetProperty(const std::string& name);
    // Replaces the delegate of a declared event; other names are ignored.
    void Subscribe(const std::string& event, const DelegatePtr<GUIWindow*>& delegate);

    // A model of the visual plays (the window's own visibility is not asked),
    // or a visible child animates.
    [[nodiscard]] bool IsAnimating() const;
    // False while hidden; else the visual or a child plays the sequence.
    [[nodiscard]] bool IsAnimationPlaying(const std::string& name) const;
    // Stops and rewinds every model of the subtree, hidden windows included.
    void StopAnimations();
    // Where the visual plays that sequence, its models stop and rewind; in
    // the whole subtree.
    void StopAnimation(const std::string& name);
    // The loop flag of the sequence on every model of the subtree that has it.
    void SetAnimationLoop(const std::string& name, bool loop);
    // Recomputes the world matrices from here down through the visible windows.
    void UpdateWorldMatrix();

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] GUIWindow* GetParent() const { return m_parent; }
    [[nodiscard]] const std::vector<GUIWindow*>& GetChildren() const { return m_children; }
    [[nodiscard]] GUIWindow* GetActiveChild() const { return m_activeChild; }
    [[nodiscard]] GUIVisual& GetVisual() { return m_visual; }
    [[nodiscard]] const GUIVisual& GetVisual() const { return m_visual; }
    [[nodiscard]] const Vector3& GetSize() const { return m_size; }
    [[nodiscard]] const Vector3& GetAlignmentOffset() const { return m_alignmentOffset; }
    [[nodiscard]] uint32_t GetAlignment() const { return m_alignment; }
    [[nodiscard]] const Color& GetColor() const { return m_color; }
    [[nodiscard]] const Matrix4& GetWorldMatrix() const { return m_world; }
    [[nodiscard]] const Matrix4& GetLocalMatrix() const { return m_local; }
    [[nodiscard]] bool IsVisible() const { return m_visible; }
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    [[nodiscard]] AlphaCurve* GetAlphaCurve() const { return m_alphaCurve.get(); }
    [[nodiscard]] PropertyBag& GetProperties() { return m_properties; }

    // A reference that reads null once the window is deleted, for holders
    // that the window does not know of.
    [[nodiscard]] std::weak_ptr<GUIWindow*> GetWeakReference() const { return m_self; }

protected:
    // Creates the event with an empty delegate; controls declare theirs so.
    void DeclareEvent(const std::string& event);
    // Invokes the event's delegate, when one is set, with this window.
    void RaiseEvent(const std::string& event);
    // The same with another window as the delegate's argument.
    void RaiseEvent(const std::string& event, GUIWindow* argument);
    // Stores the rules alone; the alignment offset stays as it is.
    void SetAlignmentFlags(uint32_t flags) { m_alignment = flags; }

private:
    void RegisterProperties();
    void SetVisibleProperty(const bool& visible) { SetVisible(visible); }
    void MoveToFrontProperty(const bool& front) { MoveToFront(front); }
    void SetColorProperty(const Color& color) { SetColor(color, true); }
    // "position,percent": adds a key to the alpha curve, made on first use.
    void AddAlphaKey(const std::string& text);
    // The window as the last of its parent's children, if it has a parent.
    void AppendToParent();
    // Visits the children in order until visit returns true (then true) or
    // the list of children changes (then false).
    template <class Visit> bool VisitChildren(Visit visit);

    Matrix4 m_world;
    Matrix4 m_local;
    Vector3 m_alignmentOffset;
    GUIWindow* m_parent;                // borrowed; null for the root
    GUIWindow* m_activeChild = nullptr; // borrowed: one of the children
    Color m_color;
    std::string m_name;       // before the visual, which names the window in its warnings
    PropertyBag m_properties; // before the visual, which registers on it
    GUIVisual m_visual;
    std::vector<GUIWindow*> m_children; // owned; draw, update and input order
    Vector3 m_size{1.0f, 1.0f, 1.0f};
    uint32_t m_alignment = 0;
    std::map<std::string, DelegatePtr<GUIWindow*>> m_events;
    std::unique_ptr<AlphaCurve> m_alphaCurve;
    bool m_visible = true;
    bool m_enabled = true;
    // Set whenever a child is added, removed or moved, so that a pass over
    // the children can stop before it touches a changed list.
    bool m_childrenChanged = false;
    std::shared_ptr<GUIWindow*> m_self;
};
