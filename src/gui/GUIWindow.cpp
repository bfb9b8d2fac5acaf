/*
 * Keeps a tree of windows and passes the work of a frame down it: Update and Render serve the
 * window and then its visible children in list order, while HandleInput goes to a capturing child
 * or is offered along the list. Load builds the tree from a description and sets properties, which
 * call the setters. SetSize and SetAlignment only compute an offset; UpdateWorldMatrix combines it
 * with the local and parent matrices into the world matrix that ApplyTransform hands to the
 * renderer, so it has to run before a change of place shows.
 */
#include "gui/GUIWindow.h"
#include "core/TextUtils.h"
#include "core/cXmlNode.h"
#include "gui/AlphaCurve.h"
#include "gui/GUIProperties.h"
#include "gui/GUIWindowFactory.h"
#include "gui/GUIWindowManager.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

namespace {

// The camera applied last by any window: children of one layer in a row
// apply it once.
CameraHolder* s_lastCamera = nullptr;
bool s_anyChildDrawn = false;

Color SmallerOf(const Color& a, const Color& b) {
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

} // namespace

GUIWindow::GUIWindow(std::string name, GUIWindow* parent)
    : m_parent(parent), m_name(std::move(name)), m_visual(m_properties, m_name),
      m_self(std::make_shared<GUIWindow*>(this)) {
    AppendToParent();
    RegisterProperties();
}

void GUIWindow::RegisterProperties() {
    PropertyBag& bag = m_properties;
    bag.BindBool("visible", DelegatePtr<bool&>(), MakeDelegate(this, &GUIWindow::SetVisibleProperty));
    BindGUIProperty<Matrix4>(bag, "matrix", DelegatePtr<Matrix4&>(),
                             MakeDelegate(this, &GUIWindow::SetLocalMatrix));
    BindGUIProperty<Vector3>(bag, "size", DelegatePtr<Vector3&>(), MakeDelegate(this, &GUIWindow::SetSize));
    bag.BindBool("move_to_front", DelegatePtr<bool&>(), MakeDelegate(this, &GUIWindow::MoveToFrontProperty));
    BindGUIProperty<Color>(bag, "color", DelegatePtr<Color&>(),
                           MakeDelegate(this, &GUIWindow::SetColorProperty));
    bag.BindBool("enable", DelegatePtr<bool&>(), MakeDelegate(this, &GUIWindow::SetEnabled));
    bag.BindString("alignment", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIWindow::SetAlignment));
    bag.BindString("alpha", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIWindow::AddAlphaKey));
}

GUIWindow::~GUIWindow() {
    m_self.reset();
    // RemoveChild also gives up a capture held by this window, so the parent does not go on
    // sending input to a deleted one.
    if (m_parent != nullptr) m_parent->RemoveChild(this);
    m_parent = nullptr;
    // Otherwise GetWindow would hand out this window after its deletion.
    if (GUIWindowManager::Exists()) GUIWindowManager::Instance()->Forget(this);
    // Each child's destructor takes it out of the list.
    while (!m_children.empty())
        delete m_children.front();
}

Vector3 GUIWindow::GetFrameSize() const {
    return m_parent != nullptr ? m_parent->m_size : m_size;
}

void GUIWindow::Load(cXmlNode& element) {
    for (cXmlNode* child = element.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        const cXmlNode* name = child->FindAttribute("name");
        GUIWindow* window = GUIWindowFactory::Instance()->Create(
            child->GetName(), name != nullptr ? name->GetValue() : "default", this);
        if (window != nullptr) window->Load(*child);
    }
    for (cXmlNode* attribute = element.GetFirstAttribute(); attribute != nullptr;
         attribute = attribute->GetNext())
        SetProperty(attribute->GetName(), attribute->GetValue());
}

// The flag is cleared on entry and read after each visit, before the list is used again. A visit
// that returns true wins over a change, so input taken by a child that removed itself still counts
// as taken.
template <class Visit> bool GUIWindow::VisitChildren(Visit visit) {
    m_childrenChanged = false;
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (visit(*m_children[i])) return true;
        // The child may have added, removed or deleted windows of this list.
        if (m_childrenChanged) return false;
    }
    return false;
}

bool GUIWindow::Update() {
    // The visual advances first, so the curve reads the position of this update and not of the
    // previous one.
    m_visual.Update();
    if (m_alphaCurve) {
        // A window without a main model reads its curve at position 0.
        const ModelInstance* model = m_visual.GetModel();
        m_alphaCurve->Apply(model != nullptr ? FramePosition(*model) : 0.0f);
    }
    bool all = true;
    VisitChildren([&all](GUIWindow& child) {
        if (child.m_visible && !child.Update()) all = false;
        return false;
    });
    return all;
}

bool GUIWindow::HandleInput() {
    // A hidden or disabled capturing child is passed over, and the input is offered along the list
    // as if nothing were captured. The comparison with this prevents endless recursion.
    if (m_activeChild != nullptr && m_activeChild != this && m_activeChild->m_visible &&
        m_activeChild->m_enabled)
        return m_activeChild->HandleInput();
    return VisitChildren(
        [](GUIWindow& child) { return child.m_enabled && child.m_visible && child.HandleInput(); });
}

bool GUIWindow::Render() {
    m_visual.Render();
    bool all = true;
    // The list is walked directly, without the change check of VisitChildren, so a child must not
    // add, remove or move siblings while it renders.
    for (GUIWindow* child : m_children) {
        if (!child->m_visible) continue;
        CameraHolder* camera = child->m_visual.GetLayer();
        if (!s_anyChildDrawn) {
            s_lastCamera = camera;
            s_anyChildDrawn = true;
        }
        // The root applies the camera for each visible child; deeper windows do so just when it
        // differs from the last one, which spares controls on their dialog's layer a change.
        if (m_parent == nullptr || camera != s_lastCamera) {
            s_lastCamera = camera;
            RenderManager::Instance()->GetCameraManager().SetActiveCamera(camera, false);
        }
        // Must come right before the child's Render: its visual draws with the transform set last,
        // and an earlier sibling's subtree may have left its own there.
        child->ApplyTransform();
        if (!child->Render()) all = false;
    }
    return all;
}

void GUIWindow::ApplyTransform() {
    Matrix4 transform = m_world;
    // Elements 0 to 2 are the x axis and 4 to 6 the y axis; the translation is left unscaled. At
    // size 200 by 50 an unrotated quad's corner (1, 1) lands 200 right of the window's origin and
    // 50 above it.
    for (int c = 0; c < 3; ++c) {
        transform[c] *= m_size.x;
        transform[4 + c] *= m_size.y;
    }
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&transform);
}

// Children get own as false, so m_color keeps what each was given and a fade can be undone. A
// child of alpha 0.8 shows 0.5 under a parent set to 0.5, and 0.8 again once the parent returns to
// 1.
void GUIWindow::SetColor(const Color& color, bool own) {
    if (own) m_color = color;
    m_visual.SetColor(color);
    for (GUIWindow* child : m_children)
        child->SetColor(SmallerOf(child->m_color, color), false);
}

bool GUIWindow::HitTest(const PickSegment& segment) {
    const ModelInstance* model = m_visual.GetModel();
    return model != nullptr && model->bounds.IntersectsSegment(segment);
}

bool GUIWindow::SetAnimation(const std::string& name) {
    bool found = m_visual.SetAnimation(name);
    m_visual.Update();
    // The child is called before the results are combined; the other way round, || would skip the
    // remaining children after the first success.
    for (GUIWindow* child : m_children)
        found = child->SetAnimation(name) || found;
    return found;
}

void GUIWindow::SetWorldMatrix(const Matrix4& matrix) {
    m_world = matrix;
    m_local = matrix;
    if (m_parent == nullptr) return;
    Matrix4 inverse = m_parent->m_world;
    inverse.Invert();
    // World times inverse parent: without rotation, a parent at (100, 50) and a world position of
    // (130, 70) give a local position of (30, 20).
    matrix.Multiply(inverse, m_local);
}

void GUIWindow::SetSize(const Vector3& size) {
    m_size = {size.x, size.y, 1.0f};
    Realign(m_size);
}

void GUIWindow::SetAlignment(const std::string& alignment) {
    if (alignment.size() < 2) return;
    const uint32_t horizontal = alignment[0] == 'l'   ? kAlignLeft
                                : alignment[0] == 'c' ? kAlignCentreX
                                                      : kAlignRight;
    const uint32_t vertical = alignment[1] == 't'   ? kAlignTop
                              : alignment[1] == 'c' ? kAlignCentreY
                                                    : kAlignBottom;
    m_alignment = horizontal | vertical;
    Realign(m_size);
}

// Offsets count from the frame's bottom left, so left and bottom need none. In a frame of 800 by
// 600 a window of 200 by 50 gets x 300 centred or 600 at the right, and y 275 centred or 550 at
// the top.
void GUIWindow::Realign(const Vector3& size) {
    m_alignmentOffset = {};
    if (m_parent == nullptr) return;
    const Vector3 frame = GetFrameSize();
    if (m_alignment == 0) return;
    switch (m_alignment & 0x0F) {
    case kAlignCentreX:
        m_alignmentOffset.x = (frame.x - size.x) * 0.5f;
        break;
    case kAlignRight:
        m_alignmentOffset.x = frame.x - size.x;
        break;
    default:
        break;
    }
    switch (m_alignment & 0xF0) {
    case kAlignTop:
        m_alignmentOffset.y = frame.y - size.y;
        break;
    case kAlignCentreY:
        m_alignmentOffset.y = (frame.y - size.y) * 0.5f;
        break;
    default:
        break;
    }
}

void GUIWindow::SetParent(GUIWindow* parent) {
    if (m_parent != nullptr) m_parent->RemoveChild(this);
    m_parent = parent;
    AppendToParent();
}

void GUIWindow::AppendToParent() {
    if (m_parent == nullptr) return;
    m_parent->m_children.push_back(this);
    m_parent->m_childrenChanged = true;
}

void GUIWindow::AddChild(GUIWindow* child) {
    if (std::find(m_children.begin(), m_children.end(), child) != m_children.end()) return;
    m_children.push_back(child);
    m_childrenChanged = true;
}

void GUIWindow::RemoveChild(GUIWindow* child) {
    if (child == m_activeChild) {
        m_activeChild = nullptr;
        if (m_parent != nullptr) m_parent->SetActiveChild(nullptr);
    }
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return;
    m_children.erase(found);
    m_childrenChanged = true;
}

// The rotation keeps the order of the others: from A, B, C, moving C to the front gives C, A, B,
// and moving A to the back gives B, C, A.
void GUIWindow::MoveToFront(bool front) {
    if (m_parent == nullptr) return;
    std::vector<GUIWindow*>& siblings = m_parent->m_children;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end()) return;
    if (front) {
        if (self == siblings.begin()) return;
        std::rotate(siblings.begin(), self, self + 1);
    } else {
        if (self + 1 == siblings.end()) return;
        std::rotate(self, self + 1, siblings.end());
    }
    // The window's own flag is raised too, which also ends a pass over its children when the move
    // comes from inside one.
    m_childrenChanged = true;
    m_parent->m_childrenChanged = true;
}

GUIWindow* GUIWindow::FindChild(const std::string& name) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&name](const GUIWindow* child) { return child->m_name == name; });
    return found != m_children.end() ? *found : nullptr;
}

void GUIWindow::SetActiveChild(GUIWindow* child) {
    m_activeChild = child;
    if (child != nullptr) {
        // Each ancestor is pointed at the branch leading here: when a dialog under the root
        // captures for its button, the dialog becomes the root's active child, so input given to
        // the root arrives at the button.
        GUIWindow* below = this;
        for (GUIWindow* above = m_parent; above != nullptr; above = above->m_parent) {
            above->m_activeChild = below;
            below = above;
        }
        return;
    }
    for (GUIWindow* above = m_parent; above != nullptr && above->m_activeChild != nullptr;
         above = above->m_parent)
        above->m_activeChild = nullptr;
}

void GUIWindow::SetProperty(const std::string& name, const std::string& text) {
    m_properties[name].SetText(text);
}

std::string GUIWindow::GetProperty(const std::string& name) {
    return m_properties[name].GetText();
}

void GUIWindow::Subscribe(const std::string& event, const DelegatePtr<GUIWindow*>& delegate) {
    const auto found = m_events.find(event);
    if (found != m_events.end()) found->second = delegate;
}

void GUIWindow::DeclareEvent(const std::string& event) {
    // An event declared twice keeps the delegate it already has.
    m_events.try_emplace(event);
}

void GUIWindow::RaiseEvent(const std::string& event) {
    RaiseEvent(event, this);
}

void GUIWindow::RaiseEvent(const std::string& event, GUIWindow* argument) {
    const auto found = m_events.find(event);
    if (found == m_events.end() || !found->second) return;
    // A copy: the delegate may replace itself, or delete this window.
    const DelegatePtr<GUIWindow*> delegate = found->second;
    delegate->Invoke(argument);
}

bool GUIWindow::IsAnimating() const {
    if (m_visual.IsAnimating()) return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const GUIWindow* child) { return child->m_visible && child->IsAnimating(); });
}

bool GUIWindow::IsAnimationPlaying(const std::string& name) const {
    if (!m_visible) return false;
    if (m_visual.IsAnimationPlaying(name)) return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [&name](const GUIWindow* child) { return child->IsAnimationPlaying(name); });
}

void GUIWindow::StopAnimations() {
    m_visual.StopAnimations();
    for (GUIWindow* child : m_children)
        child->StopAnimations();
}

void GUIWindow::StopAnimation(const std::string& name) {
    // The visual is asked, not the window, so hidden windows are stopped too; its other models
    // stop along with the one that matched.
    if (m_visual.IsAnimationPlaying(name)) m_visual.StopAnimations();
    for (GUIWindow* child : m_children)
        child->StopAnimation(name);
}

void GUIWindow::SetAnimationLoop(const std::string& name, bool loop) {
    m_visual.SetAnimationLoop(name, loop);
    for (GUIWindow* child : m_children)
        child->SetAnimationLoop(name, loop);
}

// The parent's world matrix must be current, hence parents before children. Row vectors meet the
// leftmost matrix first, so the offset is applied before the local matrix and turns with it.
// Unrotated, an offset of 300, a local x of 10 and a parent x of 100 give 410. Hidden children
// keep their old matrices.
void GUIWindow::UpdateWorldMatrix() {
    Matrix4 local = m_local;
    if (m_parent != nullptr) m_local.Multiply(m_parent->m_world, local);
    Matrix4::Translation(m_alignmentOffset.x, m_alignmentOffset.y, m_alignmentOffset.z)
        .Multiply(local, m_world);
    if (ModelInstance* model = m_visual.GetModel(); model != nullptr) model->bounds.SetMatrix(m_world);
    for (GUIWindow* child : m_children)
        if (child->m_visible) child->UpdateWorldMatrix();
}

void GUIWindow::AddAlphaKey(const std::string& text) {
    const size_t comma = text.find(',');
    // "30,50" adds alpha 0.5 at position 30; without a comma the whole text is the position and
    // the alpha is 0.
    const float position = ParseFloat(std::string_view(text).substr(0, comma));
    const float percent =
        comma != std::string::npos ? ParseFloat(std::string_view(text).substr(comma + 1)) : 0.0f;
    if (!m_alphaCurve) m_alphaCurve = std::make_unique<AlphaCurve>(this);
    m_alphaCurve->AddKey(position, percent * 0.01f);
}
