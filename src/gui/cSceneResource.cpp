/*
 * Builds a scene's models, animation states and shaders from an XML description or from packed
 * binary data. ReadDescription fills m_models and m_shaders; Load turns to the packed data only
 * when m_models is empty. Both sources end in BindShaders, after which Load sorts the models and
 * makes the instances that it registers with GUISystem. Save writes the layout that ReadPacked
 * reads, so the two must change together. Unload takes the instances back out, and keeps the
 * models when the data source has nothing to restore them from.
 */
#include "gui/cSceneResource.h"
#include "core/CheckedReader.h"
#include "core/TextUtils.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "gui/GUISystem.h"
#include "render/model/ModelInstance.h"
#include "render/shader/ShaderInstance.h"
#include "render/shader/ShaderRef.h"
#include <algorithm>
#include <string_view>

namespace {

// The least bytes a record can take: its counts and empty strings.
constexpr uint32_t kMinModelRecord = 7 * 4;
// Four 4-byte fields (name length, first, last, speed) and the loop byte make 17 bytes.
constexpr uint32_t kMinStateRecord = 4 * 4 + 1;
// The lengths of the key and the name, and the size of the embedded shader.
constexpr uint32_t kMinShaderRecord = 3 * 4;

// Splits at the first underscore only: "menu_button_ok" gives the prefix "menu" and the rest
// "button_ok". Without an underscore the prefix is empty and the rest is the whole name.
void SplitName(cSceneModel& model) {
    const size_t split = model.name.find('_');
    if (split == std::string::npos) {
        model.prefixName.clear();
        model.restName = model.name;
    } else {
        model.prefixName = model.name.substr(0, split);
        model.restName = model.name.substr(split + 1);
    }
}

// Two integers "%d %d"; a missing one stays 0.
void ReadFrames(const cXmlNode& state, SceneState& out) {
    const cXmlNode* frames = state.FindAttribute("frames");
    if (frames == nullptr) return;
    std::string_view text = frames->GetValue();
    size_t used = 0;
    // For "10 25" this takes 10 with two characters used, leaving " 25" for the second number.
    // With "10" alone, the second parse uses nothing and out.last keeps its value.
    const int32_t first = ParseInt(text, &used);
    if (used == 0) return;
    out.first = static_cast<uint32_t>(first);
    text.remove_prefix(used);
    const int32_t last = ParseInt(text, &used);
    if (used != 0) out.last = static_cast<uint32_t>(last);
}

// An embedded QVSRF file: u32 size and the file; size 0 is no shader.
bool ReadEmbeddedShader(CheckedReader& in, const std::string& name, cSharedPtr<ShaderDescriptor>& shader) {
    uint32_t size = 0;
    if (!in.Count(size, 1)) return false;
    // Cleared before the size is tested, so a record without a shader leaves the caller with null,
    // not an earlier descriptor.
    shader.Reset();
    if (size == 0) return true;
    cMemoryStream file;
    file.CopyFrom(in.GetStream(), size);
    // Rewinds so that the descriptor is read from the start of the copied bytes.
    file.Seek(0, cStream::SeekBegin);
    shader.Reset(new ShaderDescriptor(name, file));
    return true;
}

void WriteEmbeddedShader(cStream& out, const ShaderDescriptor* shader) {
    if (shader == nullptr) {
        WriteU32(out, 0);
        return;
    }
    // The size goes before the bytes in the output, so the shader is first written to memory to
    // learn its length.
    cMemoryStream file;
    shader->Write(file);
    WriteU32(out, file.GetSize());
    if (file.GetSize() != 0) out.Write(file.GetData(), file.GetSize());
}

bool ReadState(CheckedReader& in, SceneState& state) {
    uint8_t loop = 0;
    const bool ok = in.Text(state.name) && in.U32(state.first) && in.U32(state.last) && in.U8(loop) &&
                    in.F32(state.speed);
    state.loop = loop != 0;
    return ok;
}

// The field order is that of Save, with restName ahead of prefixName. The embedded shader is named
// after restName, which therefore has to be read before it.
bool ReadModel(CheckedReader& in, cSceneModel& model) {
    uint32_t states = 0;
    if (!in.Text(model.name) || !in.Count(states, kMinStateRecord)) return false;
    model.states.resize(states);
    for (SceneState& state : model.states)
        if (!ReadState(in, state)) return false;
    return in.F32(model.speed) && in.I32(model.order) && in.Text(model.restName) &&
           in.Text(model.prefixName) && ReadEmbeddedShader(in, model.restName, model.shader);
}

bool ReadModels(CheckedReader& in, std::vector<cSceneModel>& models) {
    uint32_t count = 0;
    if (!in.Count(count, kMinModelRecord)) return false;
    models.resize(count);
    for (cSceneModel& model : models)
        if (!ReadModel(in, model)) return false;
    return true;
}

// The map is filed under the key, while the second string only names the descriptor.
bool ReadShaders(CheckedReader& in, cSceneResource::ShaderMap& shaders) {
    uint32_t count = 0;
    if (!in.Count(count, kMinShaderRecord)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key;
        std::string name;
        cSharedPtr<ShaderDescriptor> shader;
        if (!in.Text(key) || !in.Text(name) || !ReadEmbeddedShader(in, name, shader)) return false;
        shaders.try_emplace(key, shader); // a repeated key keeps its first record
    }
    return true;
}

// The stable sort lets models of equal order keep their relative places: orders 2, 1, 1 become the
// two 1s as they stood, then 2.
void SortByOrder(std::vector<cSceneModel>& models) {
    std::stable_sort(models.begin(), models.end(),
                     [](const cSceneModel& a, const cSceneModel& b) { return a.order < b.order; });
}

} // namespace

cSceneResource::cSceneResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

cSceneResource::~cSceneResource() {
    // Takes any remaining instances out of GUISystem before they are destroyed; after an earlier
    // Unload the instance list is already empty.
    cSceneResource::Unload();
}

cResource* cSceneResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new cSceneResource(name, source);
}

// Models that came from a description are used as they are. Without readable data the list stays
// empty, and Load still returns true with no instances made.
bool cSceneResource::Load() {
    if (m_models.empty()) ReadPacked();
    SortByOrder(m_models);
    MakeInstances();
    return true;
}

bool cSceneResource::Unload() {
    // Models that can be read again are dropped. Without source data they are the only copy, so
    // they stay for the next Load.
    if (GetDataSource().HasData()) {
        m_models.clear();
        m_shaders.clear();
    }
    // Kept models hold no model file while the scene is unloaded.
    for (cSceneModel& model : m_models)
        model.model.Release();
    for (std::unique_ptr<ModelInstance>& instance : m_instances) {
        // GUISystem was given the bare pointer, so it must let go of it before the instance is
        // deleted.
        GUISystem::UnregisterModel(instance.get());
        instance.reset();
    }
    m_instances.clear();
    return true;
}

void cSceneResource::Register() {
    cResource::Register();
    ResourceRegistry<cSceneResource>::Enter(GetName(), this);
}

void cSceneResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<cSceneResource>::Remove(GetName());
}

void cSceneResource::Save(cStream& out) {
    // Data still held by the source are written as they are; only otherwise is the layout built
    // from the models and shaders.
    if (SaveStoredData(out)) return;
    WriteU32(out, static_cast<uint32_t>(m_models.size()));
    for (const cSceneModel& model : m_models) {
        WriteString(out, model.name);
        WriteU32(out, static_cast<uint32_t>(model.states.size()));
        for (const SceneState& state : model.states) {
            WriteString(out, state.name);
            WriteU32(out, state.first);
            WriteU32(out, state.last);
            WriteU8(out, state.loop ? 1 : 0);
            WriteFloat(out, state.speed);
        }
        WriteFloat(out, model.speed);
        WriteI32(out, model.order);
        WriteString(out, model.restName);
        WriteString(out, model.prefixName);
        WriteEmbeddedShader(out, model.shader.Get());
    }
    WriteU32(out, static_cast<uint32_t>(m_shaders.size()));
    for (const auto& [name, shader] : m_shaders) {
        // The reader expects a key and then a descriptor name. The map keeps just the key, so it
        // is written for both.
        WriteString(out, name);
        WriteString(out, name);
        WriteEmbeddedShader(out, shader.Get());
    }
}

void cSceneResource::ReadDescription(cXmlNode& element) {
    for (const cXmlNode* child = element.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == "models")
            ReadModelElements(*child);
        else if (child->GetName() == "shaders")
            ReadShaderElements(*child);
    }
    // Binding waits until every child has been read, so "shaders" may stand before or after
    // "models".
    BindShaders();
}

// Reads nothing and reports success; a false result would make ReadPacked discard the models and
// shaders already read.
bool cSceneResource::ReadPackedPart(CheckedReader& /*in*/) {
    return true;
}

void cSceneResource::ReadPacked() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data) || data.GetSize() == 0) return;
    // Reading goes into locals, so data that fail halfway leave the members untouched.
    std::vector<cSceneModel> models;
    ShaderMap shaders;
    CheckedReader in(data);
    if (!ReadModels(in, models) || !ReadShaders(in, shaders) || !ReadPackedPart(in)) {
        LOG_ERROR("The data of \"%s\" are damaged; nothing of it is built", GetName().c_str());
        return;
    }
    m_models = std::move(models);
    m_shaders = std::move(shaders);
    // Replaces the shaders read with the model records by those of the map.
    BindShaders();
}

void cSceneResource::ReadModelElements(const cXmlNode& models) {
    for (const cXmlNode* element = models.GetFirstChild(); element != nullptr; element = element->GetNext()) {
        if (element->GetName() != "model") continue;
        cSceneModel model;
        model.name = GetXmlString(element, "name", "");
        const bool known = std::any_of(m_models.begin(), m_models.end(),
                                       [&](const cSceneModel& other) { return other.name == model.name; });
        // The first model of a name wins, also over one from an earlier description.
        if (known) continue;
        model.order = GetXmlInt(element, "order", 0);
        model.speed = GetXmlFloat(element, "speed", 1.0f);
        SplitName(model);
        for (const cXmlNode* child = element->GetFirstChild(); child != nullptr; child = child->GetNext()) {
            if (child->GetName() != "state") continue;
            SceneState state;
            state.name = GetXmlString(child, "name", "");
            ReadFrames(*child, state);
            state.loop = GetXmlBool(child, "loop", false);
            // The model's speed, read above, is the default: in a model of speed 2, a state
            // without its own speed gets 2.
            state.speed = GetXmlFloat(child, "speed", model.speed);
            model.states.push_back(std::move(state));
        }
        m_models.push_back(std::move(model));
    }
    SortByOrder(m_models);
}

void cSceneResource::ReadShaderElements(const cXmlNode& shaders) {
    for (const cXmlNode* element = shaders.GetFirstChild(); element != nullptr;
         element = element->GetNext()) {
        if (element->GetName() != "shader") continue;
        const std::string name = GetXmlString(element, "name", "");
        if (m_shaders.contains(name)) continue;
        const std::string diffuse = GetXmlString(element, "diffuse", "");
        const std::string opacity = GetXmlString(element, "opacity", "");
        const bool mipMap = GetXmlBool(element, "mipmap", false);
        const bool clamp = GetXmlBool(element, "clamp", false);
        ShaderDescriptor* shader = nullptr;
        // The presence of "sanim" alone selects the animated descriptor; the frame size, count and
        // speed are read only then.
        if (const cXmlNode* animation = element->FindAttribute("sanim"); animation != nullptr) {
            shader = new ShaderDescriptor(
                mipMap, ShaderAnimationKind(animation->GetValue()), GetXmlCount(element, "swidth", 0),
                GetXmlCount(element, "sheight", 0), GetXmlCount(element, "sfcount", 0),
                GetXmlFloat(element, "sspeed", 0.0f), diffuse, opacity, clamp);
        } else {
            shader = new ShaderDescriptor(mipMap, diffuse, opacity, clamp);
        }
        m_shaders.emplace(name, cSharedPtr<ShaderDescriptor>(shader));
    }
}

void cSceneResource::BindShaders() {
    for (cSceneModel& model : m_models) {
        // Looks up the full name, not restName. A model without an entry ends with no shader, even
        // if it had one before.
        const auto found = m_shaders.find(model.name);
        model.shader = found != m_shaders.end() ? found->second : cSharedPtr<ShaderDescriptor>();
    }
}

void cSceneResource::MakeInstances() {
    for (cSceneModel& model : m_models) {
        // The scene "hud" and the model "ok" give "hud\ok", used both to find the model file and
        // to register the instance.
        const std::string name = GetName() + "\\" + model.name;
        model.model.SetByName(name);
        auto instance = std::make_unique<ModelInstance>(cModelRef(model.model), 0u);
        // The instance needs a descriptor it owns alone, while this one is shared with m_shaders,
        // so it gets a copy.
        if (model.shader)
            instance->SetShader(
                ShaderRef(new ShaderInstance(std::make_unique<ShaderDescriptor>(*model.shader))));
        for (const SceneState& state : model.states)
            instance->animation.AddSequence(state.name,
                                            Sequence{state.speed, state.loop, state.first, state.last});
        GUISystem::Instance()->RegisterModel(name, instance.get());
        // Moving the unique_ptr does not move the instance, so the pointer registered above stays
        // valid.
        m_instances.push_back(std::move(instance));
    }
}

// Registers the type with its creator only; no file extension is tied to it here.
void RegisterSceneResourceType() {
    cResourceManager::Instance()->RegisterType("scene", &cSceneResource::Create);
}
