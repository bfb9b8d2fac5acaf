/*
 * Fills a group of model instances from a layout or from another group, then steps, colours, draws
 * and animates them as one. Loading copies the instances first and binds the alpha curves
 * afterwards, because a curve finds its member by model name. Three containers stay in step: the
 * members own the instances, the curves fade them, and a map keyed by member pointer gives the
 * index of a member's curve. Copying a group rebuilds that map, since the copies live at new
 * addresses. In each update the curves run before the members.
 */
#include "board/ChipModelGroup.h"
#include "board/BoardHost.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "render/model/ModelInstance.h"
#include <cstdlib>

namespace {

// Decimal from the start of the text; 0 when it starts with none.
float LeadingNumber(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}

void AddAlphaKey(AlphaCurve& curve, const std::string& value) {
    const size_t comma = value.find(',');
    const float time = LeadingNumber(value.substr(0, comma));
    const float percent = comma == std::string::npos ? 0.0f : LeadingNumber(value.substr(comma + 1));
    curve.AddKey(time, percent * 0.01f);
}

} // namespace

std::unique_ptr<ModelInstance> CopyTemplateModel(const std::string& name) {
    const ModelInstance* found = GUISystem::Exists() ? GUISystem::Instance()->FindModel(name) : nullptr;
    if (found != nullptr) return std::make_unique<ModelInstance>(*found);
    return std::make_unique<ModelInstance>(cModelRef(), 0);
}

std::unique_ptr<ModelInstance> MeasuredTemplateModel(const std::string& name) {
    std::unique_ptr<ModelInstance> copy = CopyTemplateModel(name);
    copy->Update();
    copy->ComputeBounds();
    return copy;
}

bool HasState(const ModelInstance& model, const std::string& name) {
    return model.animation.GetSequences().count(name) != 0;
}

// Defined here because deleting the members needs the complete ModelInstance, which the header
// only declares.
ChipModelGroup::~ChipModelGroup() = default;

void ChipModelGroup::AddMember(const ModelInstance& model) {
    members.push_back(std::make_unique<ModelInstance>(model));
}

void ChipModelGroup::LoadLayout(const GUIFormResource& layout) {
    Load(layout, nullptr);
}

void ChipModelGroup::LoadLayoutFiltered(const GUIFormResource& layout, const std::string& filter) {
    Load(layout, &filter);
}

void ChipModelGroup::Load(const GUIFormResource& layout, const std::string* filter) {
    const auto& models = layout.GetModels();
    const auto& instances = layout.GetInstances();
    // Names come from one list and instances from the other under the same index, so the loop ends
    // with the shorter list.
    for (size_t i = 0; i < instances.size() && i < models.size(); ++i) {
        if (filter != nullptr && models[i].name.find(*filter) == std::string::npos) continue;
        AddMember(*instances[i]);
        ModelAnimation& animation = members.back()->animation;
        // A member without "appear" keeps the state it has.
        if (HasState(*members.back(), "appear")) animation.SetSequence("appear");
        animation.SetLoop("working", true);
    }
    // Must follow the loop: a description whose model was filtered out finds no member and gets no
    // curve.
    LoadCurves(layout);
}

void ChipModelGroup::LoadCurves(const GUIFormResource& layout) {
    for (const FormNode& description : layout.GetRoot().children) {
        const FormProperties& attributes = description.properties;
        const auto model = attributes.find("model");
        if (attributes.count("alpha") == 0 || model == attributes.end()) continue;
        ModelInstance* member = FindMember(model->second);
        if (member == nullptr) continue;
        // Taken before the push, so the size is the index the new curve is about to get: 0 for the
        // first, 1 for the second.
        curveOfMember[member] = curves.size();
        curves.push_back(AlphaCurve::AlphaCurveForModel(member));
        const auto [first, last] = attributes.equal_range("alpha");
        for (auto alpha = first; alpha != last; ++alpha)
            AddAlphaKey(curves.back(), alpha->second);
    }
}

// Other must be a different group, because this one is emptied before anything is read.
void ChipModelGroup::CopyFrom(const ChipModelGroup& other) {
    Clear();
    for (const auto& member : other.members)
        AddMember(*member);
    for (const auto& [source, index] : other.curveOfMember) {
        size_t position = 0;
        // Copies keep the order of their sources, so the source's position also finds its copy.
        // The search has no end check; it relies on every key of the map being a current member.
        while (other.members[position].get() != source)
            ++position;
        ModelInstance* member = members[position].get();
        curveOfMember[member] = curves.size();
        AlphaCurve curve = AlphaCurve::AlphaCurveForModel(member);
        for (const AlphaCurve::Key& key : other.curves[index].GetKeys())
            curve.AddKey(key.position, key.value);
        curves.push_back(std::move(curve));
    }
}

void ChipModelGroup::Clear() {
    // The map and the curves refer to members by pointer, so all three are emptied together, the
    // members last.
    curveOfMember.clear();
    curves.clear();
    members.clear();
}

ModelInstance* ChipModelGroup::FindMember(const std::string& name) const {
    for (const auto& member : members)
        if (member->GetModel() != nullptr && member->GetModel()->GetName() == name) return member.get();
    return nullptr;
}

void ChipModelGroup::Update() {
    const float dt = BoardHost::Get().GetFrameTime();
    for (AlphaCurve& curve : curves)
        curve.Apply(dt);
    for (const auto& member : members)
        member->Update();
}

void ChipModelGroup::Render() {
    for (const auto& member : members)
        member->Render();
}

void ChipModelGroup::SetColor(float red, float green, float blue, float alpha) {
    for (const auto& member : members)
        member->SetColor(Color{red, green, blue, alpha});
}

bool ChipModelGroup::IsPlaying() const {
    for (const auto& member : members)
        if (member->animation.IsPlaying()) return true;
    return false;
}

void ChipModelGroup::Play(const std::string& name) {
    for (const auto& member : members) {
        if (!HasState(*member, name)) continue;
        member->animation.SetSequence(name);
        member->animation.SetPosition(0.0f);
        member->animation.Play();
    }
}

// A member playing any state, not just this one, is left alone. The result tells how things stood
// before the call: with one of three still playing, the other two may start and it returns true;
// with all stopped it returns false even though it starts them.
bool ChipModelGroup::PlayIfStopped(const std::string& name) {
    bool stillPlaying = false;
    for (const auto& member : members) {
        if (member->animation.IsPlaying()) {
            stillPlaying = true;
            continue;
        }
        if (!HasState(*member, name)) continue;
        member->animation.SetSequence(name);
        member->animation.Play();
    }
    return stillPlaying;
}

void ChipModelGroup::SetLoop(const std::string& name, bool loop) {
    for (const auto& member : members)
        member->animation.SetLoop(name, loop);
}

// Also true for an empty group and when no member is in that state.
bool ChipModelGroup::IsFinished(const std::string& name) const {
    for (const auto& member : members)
        if (member->animation.GetSequenceName() == name && member->animation.IsPlaying()) return false;
    return true;
}
