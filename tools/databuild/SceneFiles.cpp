/*
 * Finds the models with a quad in the scenes and forms of a description file, checks their
 * attributes and lets WriteQuadModel write the files. Optional attributes are looked up as
 * pointers, where null means absent and keeps the default. A model is checked in full before its
 * file is written, but a fault in a later model leaves the earlier files in place.
 */
#include "SceneFiles.h"
#include "ModelFiles.h"
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The pointer leads into the element itself, so it holds only while the element and its attributes
// stay unchanged. The first of several equal names wins.
const std::string* Attribute(const DescriptionFile::Element& element, const std::string& name) {
    for (const auto& [key, value] : element.attributes)
        if (key == name) return &value;
    return nullptr;
}

// The folder of a resource name inside the pack: its backslashes as folders.
fs::path FolderOf(const std::string& name) {
    // "a\b" becomes the folder b inside a. Empty parts are dropped, so a leading or doubled
    // backslash changes nothing.
    fs::path folder;
    std::istringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '\\'))
        if (!part.empty()) folder /= part;
    return folder;
}

// Stops at the first text that is no number and does not check the count; each caller has to.
std::vector<float> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<float> values;
    float value = 0.0f;
    while (in >> value)
        values.push_back(value);
    return values;
}

QuadRect Rect(const std::string& what, const char* attribute, const std::string& text) {
    const std::vector<float> values = Numbers(text);
    if (values.size() != 4 || values[2] <= 0.0f || values[3] <= 0.0f)
        throw std::runtime_error(what + ": \"" + attribute + "\" needs x, y and a positive width and height");
    return {values[0], values[1], values[2], values[3]};
}

int WriteModels(const DescriptionFile::Element& models, const std::string& scene, const fs::path& where,
                const fs::path& pack) {
    int written = 0;
    for (const DescriptionFile::Element& model : models.children) {
        const std::string* quad = Attribute(model, "quad");
        // Models without a quad are passed over, not refused.
        if (model.name != "model" || quad == nullptr) continue;
        const std::string* name = Attribute(model, "name");
        const std::string what =
            where.string() + ": model " + (name != nullptr ? *name : "") + " of " + scene;
        // The name becomes the file name as it stands, so a separator in it would move the file to
        // another folder.
        if (name == nullptr || name->empty() || name->find_first_of("\\/") != std::string::npos ||
            std::any_of(name->begin(), name->end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            throw std::runtime_error(what + ": a model with a quad needs a plain lower-case name");
        const QuadRect rect = Rect(what, "quad", *quad);
        const std::string* grow = Attribute(model, "grow");
        // The empty rectangle is never used: without "grow", the call below passes null in place
        // of its address.
        const QuadRect from = grow != nullptr ? Rect(what, "grow", *grow) : QuadRect{};
        QuadUV uv;
        if (const std::string* corner = Attribute(model, "uv"); corner != nullptr) {
            const std::vector<float> values = Numbers(*corner);
            if (values.size() != 2) throw std::runtime_error(what + ": \"uv\" needs two numbers");
            // Only the bottom right corner is set here, the top left below. "uv" of "0.5 1" with
            // "uv_origin" of "0.25 0" shows u from 0.25 to 0.5 at full height.
            uv.right = values[0];
            uv.bottom = values[1];
        }
        if (const std::string* origin = Attribute(model, "uv_origin"); origin != nullptr) {
            const std::vector<float> values = Numbers(*origin);
            if (values.size() != 2) throw std::runtime_error(what + ": \"uv_origin\" needs two numbers");
            uv.left = values[0];
            uv.top = values[1];
        }
        QuadSlide slide;
        if (const std::string* step = Attribute(model, "slide"); step != nullptr) {
            const std::vector<float> values = Numbers(*step);
            // A slide moves the quad from frame to frame, so it means nothing without a frame
            // count.
            if (values.size() != 2 || Attribute(model, "frames") == nullptr)
                throw std::runtime_error(what + ": \"slide\" needs two numbers and \"frames\"");
            slide = {values[0], values[1]};
        }
        uint32_t frames = 1;
        if (const std::string* count = Attribute(model, "frames"); count != nullptr) {
            const std::vector<float> values = Numbers(*count);
            // The range is checked before the cast, which drops a fraction: 2.5 gives 2 frames.
            // "grow" is refused because WriteQuadModel ignores the count when it gets a start
            // rectangle.
            if (values.size() != 1 || values[0] < 2.0f || values[0] > 4096.0f || grow != nullptr)
                throw std::runtime_error(what + ": \"frames\" needs one count of 2 to 4096 and no \"grow\"");
            frames = static_cast<uint32_t>(values[0]);
        }
        const std::string* growBack = Attribute(model, "grow_back");
        // Only the exact text "true" turns growing back on, and it has no effect without "grow".
        WriteQuadModel(pack / FolderOf(scene) / (*name + ".mlf"), rect, uv, grow != nullptr ? &from : nullptr,
                       frames, growBack != nullptr && *growBack == "true", slide);
        ++written;
    }
    return written;
}

} // namespace

// Looks only at top-level resources of type scene or form and at their direct "models" children;
// the scene's name becomes the folder of its models.
int WriteSceneModels(const DescriptionFile& file, const fs::path& where, const fs::path& pack) {
    int written = 0;
    for (const DescriptionFile::Element& resource : file.GetElements()) {
        const std::string* type = Attribute(resource, "type");
        if (resource.name != "resource" || type == nullptr || (*type != "scene" && *type != "form")) continue;
        const std::string scene = *Attribute(resource, "name");
        for (const DescriptionFile::Element& child : resource.children)
            if (child.name == "models") written += WriteModels(child, scene, where, pack);
    }
    return written;
}
