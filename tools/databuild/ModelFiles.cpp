/*
 * Turns XML descriptions of models and particle systems into the binary files of the pack. Values
 * are read and checked from the XML tree, appended to a Bytes buffer in the fixed order of the
 * format, closed by Finish and handed to Save. WriteQuadModel builds such a tree in memory and
 * sends it through ModelFileBytes, so quads get the same checks and layout as described models.
 * Faults go through Fail, and the code after each such call relies on it not returning.
 */
#include "ModelFiles.h"
#include "SourceFiles.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads floats separated by white space and insists on exactly count of them. The fallback serves
// only a missing attribute, and only if it has count values itself, so the empty default makes an
// attribute required. An attribute that is present but empty gives no values and fails. Reading
// stops at the first text that is no number: "1 2 x" gives two values and fails where three are
// needed.
std::vector<float> Numbers(const fs::path& path, const pugi::xml_node& node, const char* name, size_t count,
                           const std::vector<float>& fallback = {}) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        if (fallback.size() == count) return fallback;
        Fail(path, std::string("<") + node.name() + "> lacks \"" + name + "\"");
    }
    std::istringstream text(attribute.value());
    std::vector<float> values;
    float value = 0.0f;
    while (text >> value)
        values.push_back(value);
    if (values.size() != count)
        Fail(path, std::string("\"") + name + "\" of <" + node.name() + "> needs " + std::to_string(count) +
                       " numbers");
    return values;
}

// Starts inside out, so the first Extend sets both corners to its point. After (0, 0, 0) and (2,
// -1, 0), min is (0, -1, 0) and max is (2, 0, 0). Without a point the extreme start values would
// be written, but Indices has already refused a model without vertices by then.
struct Box {
    std::array<float, 3> min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::max()};
    std::array<float, 3> max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                             -std::numeric_limits<float>::max()};
    void Extend(const std::vector<float>& p) {
        for (size_t i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], p[i]);
            max[i] = std::max(max[i], p[i]);
        }
    }
    void Write(Bytes& out) const { out.Floats({min[0], min[1], min[2], max[0], max[1], max[2]}); }
};

// u, v, normal, position: 32 bytes; returns the position.
std::vector<float> WriteVertex(const fs::path& path, const pugi::xml_node& vertex, Bytes& out) {
    const std::vector<float> position = Numbers(path, vertex, "position", 3);
    out.Floats(Numbers(path, vertex, "uv", 2));
    out.Floats(Numbers(path, vertex, "normal", 3, {0, 0, 1}));
    out.Floats(position);
    return position;
}

// Each index must be below vertexCount. A model without vertices fails either way: every index is
// out of range, and an empty list is refused too.
std::vector<uint32_t> Indices(const fs::path& path, const pugi::xml_node& root, uint32_t vertexCount) {
    std::istringstream text(root.child_value("indices"));
    std::vector<uint32_t> indices;
    uint32_t index = 0;
    while (text >> index) {
        if (index >= vertexCount) Fail(path, "index " + std::to_string(index) + " names no vertex");
        indices.push_back(index);
    }
    if (indices.empty()) Fail(path, "no <indices>");
    return indices;
}

// Counts direct children only, so vertices inside a "frame" do not count for the root.
uint32_t Count(const pugi::xml_node& parent, const char* name) {
    uint32_t count = 0;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name))
        ++count;
    return count;
}

// The file of a model description; description names it in messages.
std::string ModelFileBytes(const fs::path& description, const pugi::xml_node& root) {
    const std::string kind = root.attribute("kind").as_string();
    // A missing "primitive" means a list; every value other than "list" leaves the flag 0x8 out.
    const bool list = std::string(root.attribute("primitive").as_string("list")) == "list";
    const uint32_t listFlag = list ? 0x8u : 0u;
    Bytes file;

    if (kind == "static") {
        const uint32_t vertexCount = Count(root, "vertex");
        const std::vector<uint32_t> indices = Indices(description, root, vertexCount);
        // With "live_bounds", instances measure their box from the vertices at every update.
        const uint32_t liveBounds = root.attribute("live_bounds").as_bool(false) ? 0x8000u : 0u;
        // The lowest bits tell the kind: 0x1 static, 0x2 frames, 0x4 skinned. A static list with
        // live bounds gets 0x1 + 0x8 + 0x8000 + 0x100000 = 0x108009.
        file.U32(0x1 | listFlag | liveBounds | 0x100000);
        file.U32(static_cast<uint32_t>(indices.size()));
        file.U32(vertexCount);
        for (const uint32_t index : indices)
            file.U16(index);
        // One pass writes the vertices and measures them, which works because the box comes after
        // them in the file.
        Box box;
        for (const pugi::xml_node vertex : root.children("vertex"))
            box.Extend(WriteVertex(description, vertex, file));
        box.Write(file);
    } else if (kind == "frames") {
        const uint32_t frameCount = Count(root, "frame");
        if (frameCount == 0) Fail(description, "no <frame>");
        // The first frame sets the vertex count. All frames share one index list and the file
        // holds one count, so the loop below refuses a frame that differs.
        const uint32_t vertexCount = Count(root.child("frame"), "vertex");
        const std::vector<uint32_t> indices = Indices(description, root, vertexCount);
        file.U32(0x2 | listFlag | 0x100000);
        file.U32(frameCount);
        file.U32(root.attribute("first_key").as_uint(0));
        file.F32(0.0f);
        file.U32(static_cast<uint32_t>(indices.size()));
        file.U32(vertexCount);
        for (const uint32_t index : indices)
            file.U16(index);
        // The boxes wait here because they follow the vertices of all frames, one box per frame in
        // frame order.
        std::vector<Box> boxes;
        for (const pugi::xml_node frame : root.children("frame")) {
            if (Count(frame, "vertex") != vertexCount) Fail(description, "frames of different vertex counts");
            Box box;
            for (const pugi::xml_node vertex : frame.children("vertex"))
                box.Extend(WriteVertex(description, vertex, file));
            boxes.push_back(box);
        }
        for (const Box& box : boxes)
            box.Write(file);
    } else if (kind == "skinned") {
        std::vector<std::string> nodes;
        for (const pugi::xml_node node : root.children("node"))
            nodes.emplace_back(node.attribute("name").as_string());
        // The node count and the node index of each influence are written as 16 bits.
        if (nodes.empty() || nodes.size() > 0xFFFF)
            Fail(description, "a skinned model needs 1 to 65535 nodes");
        // A node's index is its place among the "node" elements. Of two nodes with the same name,
        // the first is found.
        const auto nodeIndex = [&](const pugi::xml_node& element) {
            const std::string name = element.attribute("node").as_string();
            const auto found = std::find(nodes.begin(), nodes.end(), name);
            if (found == nodes.end()) Fail(description, "no node \"" + name + "\"");
            return static_cast<uint32_t>(found - nodes.begin());
        };
        // The highest frame of any key sets the length: keys at frames 0 and 10 make 11 frames. A
        // key without "frame" counts as frame 0.
        uint32_t frameCount = 0;
        for (const pugi::xml_node key : root.children("key"))
            frameCount = std::max(frameCount, key.attribute("frame").as_uint() + 1);
        if (frameCount == 0) Fail(description, "no <key>");
        // Every node holds its last key until a frame gives it a new one.
        std::vector<std::vector<float>> keys(size_t{frameCount} * nodes.size(),
                                             std::vector<float>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1});
        // Tells set keys from the defaults in the table (position 0, rotation 0 0 0 1, scale 1),
        // which a description may also give on purpose. A node without a key at frame 0 starts
        // from these defaults.
        std::vector<bool> given(keys.size(), false);
        for (const pugi::xml_node key : root.children("key")) {
            std::vector<float> values = Numbers(description, key, "position", 3, {0, 0, 0});
            const std::vector<float> rotation = Numbers(description, key, "rotation", 4, {0, 0, 0, 1});
            const std::vector<float> scale = Numbers(description, key, "scale", 3, {1, 1, 1});
            // A key is ten floats, position, rotation and scale, in the same order as the table's
            // default.
            values.insert(values.end(), rotation.begin(), rotation.end());
            values.insert(values.end(), scale.begin(), scale.end());
            // The table holds a row of all nodes for each frame: with 3 nodes, node 1 at frame 2
            // is at 2 * 3 + 1 = 7. If a frame gives a node two keys, the later one wins.
            const size_t at = size_t{key.attribute("frame").as_uint()} * nodes.size() + nodeIndex(key);
            keys[at] = values;
            given[at] = true;
        }
        // Starts at the second row, since frame 0 has none before it. Going upwards carries a key
        // over gaps of several frames: with keys at 0 and 3, frame 1 copies frame 0 and frame 2
        // copies frame 1.
        for (size_t at = nodes.size(); at < keys.size(); ++at)
            if (!given[at]) keys[at] = keys[at - nodes.size()];

        const uint32_t vertexCount = Count(root, "vertex");
        const std::vector<uint32_t> indices = Indices(description, root, vertexCount);
        file.U32(0x4 | listFlag | 0x100000);
        file.U32(frameCount);
        file.U32(root.attribute("first_key").as_uint(0));
        file.F32(0.0f);
        file.U16(static_cast<uint32_t>(nodes.size()));
        // The nodes must go out in the order of the names list, because keys and influences refer
        // to them by that place.
        for (const pugi::xml_node node : root.children("node")) {
            file.U8(node.attribute("bounds").as_uint(0));
            file.Str(node.attribute("name").as_string());
            file.Floats(Numbers(description, node, "box", 6));
            file.U16(0);
            file.U16(0);
        }
        for (const std::vector<float>& key : keys)
            file.Floats(key);
        file.U32(static_cast<uint32_t>(indices.size()));
        file.U32(vertexCount);
        for (const uint32_t index : indices)
            file.U16(index);
        Box box;
        for (const pugi::xml_node vertex : root.children("vertex")) {
            // A skinned vertex varies in size: its uv and influence count, then a node index,
            // weight, normal and position for each influence.
            file.Floats(Numbers(description, vertex, "uv", 2));
            const uint32_t influences = Count(vertex, "influence");
            if (influences == 0 || influences > 4) Fail(description, "a vertex needs 1 to 4 influences");
            file.U16(influences);
            for (const pugi::xml_node influence : vertex.children("influence")) {
                file.U16(nodeIndex(influence));
                file.F32(influence.attribute("weight").as_float(1.0f));
                file.Floats(Numbers(description, influence, "normal", 3, {0, 0, 1}));
                const std::vector<float> position = Numbers(description, influence, "position", 3);
                file.Floats(position);
                // The box takes the influence positions as written, without applying any node's
                // key.
                box.Extend(position);
            }
        }
        box.Write(file);
    } else {
        Fail(description, "kind \"" + kind + "\" is none of static, frames, skinned");
    }
    return file.Finish("QVMLF", 202);
}

} // namespace

// The bytes are complete before Save is called, so a faulty description leaves the target
// untouched. The document has to live as long as its nodes are read, since they only point into
// it.
void WriteModelFile(const fs::path& description, const fs::path& out) {
    pugi::xml_document document;
    Save(out, ModelFileBytes(description, Root(description, document, "model")));
}

// With from given, stillFrames and slide have no effect; without it, growBack has none. The target
// path also stands in for a description's name in messages.
void WriteQuadModel(const fs::path& out, const QuadRect& rect, const QuadUV& uv, const QuadRect* from,
                    uint32_t stillFrames, bool growBack, const QuadSlide& slide) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("model");
    const bool framed = from != nullptr || stillFrames > 1;
    root.append_attribute("kind") = framed ? "frames" : "static";
    // Controls take their hit areas from the box: a still quad measures it.
    if (!framed) root.append_attribute("live_bounds") = "true";
    // The corners come as lower left, upper left, lower right, upper right. The two triangles
    // share the edge from 1 to 2 and run the same way round; changing the corner order would break
    // this.
    root.append_child("indices").text() = "0 1 2 2 1 3";
    // Numbers pass through text with six decimals, so finer differences in coordinates are lost.
    const std::string left = std::to_string(uv.left);
    const std::string top = std::to_string(uv.top);
    const std::string right = std::to_string(uv.right);
    const std::string bottom = std::to_string(uv.bottom);
    const auto corners = [&](pugi::xml_node parent, const QuadRect& r) {
        const auto vertex = [&](const std::string& at, float x, float y) {
            pugi::xml_node node = parent.append_child("vertex");
            node.append_attribute("uv") = at.c_str();
            node.append_attribute("position") = (std::to_string(x) + " " + std::to_string(y) + " 0").c_str();
        };
        // The y axis points up while the texture's top is uv.top, so the lower corners take
        // uv.bottom.
        vertex(left + " " + bottom, r.x, r.y);
        vertex(left + " " + top, r.x, r.y + r.height);
        vertex(right + " " + bottom, r.x + r.width, r.y);
        vertex(right + " " + top, r.x + r.width, r.y + r.height);
    };
    if (from != nullptr) {
        corners(root.append_child("frame"), *from);
        corners(root.append_child("frame"), rect);
        if (growBack) corners(root.append_child("frame"), *from);
    } else if (stillFrames > 1) {
        for (uint32_t frame = 0; frame < stillFrames; ++frame) {
            // Each frame is placed from rect itself, so rounding does not add up. With 4 frames
            // and a slide of 0.5 in x, the last lies 1.5 to the right.
            const auto k = static_cast<float>(frame);
            corners(root.append_child("frame"),
                    QuadRect{rect.x + k * slide.x, rect.y + k * slide.y, rect.width, rect.height});
        }
    } else {
        corners(root, rect);
    }
    Save(out, ModelFileBytes(out, root));
}

// The file has no optional fields: each one is written, from its attribute or a default, so the
// order of the calls is the layout. Only "capacity" has to be given.
void WriteParticleFile(const fs::path& description, const fs::path& out) {
    pugi::xml_document document;
    const pugi::xml_node root = Root(description, document, "particles");
    const auto one = [&](const char* name, float fallback) {
        return root.attribute(name).as_float(fallback);
    };
    const auto flag = [&](const char* name) { return root.attribute(name).as_bool(false) ? 1u : 0u; };
    // Reads six keys of per floats each: "direction" takes 18 numbers and "color" 24. A missing
    // attribute repeats the fallback for all of them, while an incomplete one fails.
    const auto keys = [&](const char* name, size_t per, float fallback) {
        return Numbers(description, root, name, 6 * per, std::vector<float>(6 * per, fallback));
    };
    // A missing capacity reads as 0 and is refused here.
    const uint32_t capacity = root.attribute("capacity").as_uint(0);
    if (capacity == 0 || capacity > 0x4000) Fail(description, "\"capacity\" must be 1 to 16384");
    Bytes file;
    file.U32(capacity);
    file.F32(one("period", 1.0f));
    file.U8(flag("gravity_on"));
    file.F32(one("gravity", 0.0f));
    file.U8(flag("floor_on"));
    file.F32(one("floor", 0.0f));
    file.F32(one("bounce", 0.5f));
    file.U8(flag("kill_slow"));
    file.F32(one("min_speed_factor", 0.0f));
    file.U8(flag("interpolate"));
    file.Floats(keys("rate", 1, 0.0f));
    file.Floats(keys("life", 1, 1.0f));
    file.Floats(keys("life_variation", 1, 0.0f));
    file.Floats(keys("direction", 3, 0.0f));
    file.Floats(keys("direction_variation", 3, 0.0f));
    file.Floats(keys("color", 4, 1.0f));
    file.Floats(keys("size", 1, 1.0f));
    file.Floats(keys("speed", 1, 0.0f));
    file.Floats(keys("speed_variation", 1, 0.0f));
    const std::string shape = root.attribute("shape").as_string("point");
    if (shape != "point" && shape != "box") Fail(description, "\"shape\" is point or box");
    file.U32(shape == "box" ? 1u : 0u);
    // Written for a point as well, as zeros unless given, so that the fields after it keep their
    // place.
    file.Floats(Numbers(description, root, "box", 6, {0, 0, 0, 0, 0, 0}));
    file.Floats(keys("rotation", 1, 0.0f));
    file.Floats(keys("rotation_variation", 1, 0.0f));
    Save(out, file.Finish("QVPSF", 205));
}

int WriteSampleModels(const fs::path& source, const fs::path& pack) {
    int written = 0;
    // Runs write on each .xml file directly inside the folder; a missing folder counts as empty.
    // Files are sorted because a directory is listed in no set order. A fault ends the run but
    // keeps the files already written.
    const auto each = [&](const fs::path& folder, const fs::path& target, const char* extension, auto write) {
        if (!fs::is_directory(folder)) return;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            write(file, target / (file.stem().string() + extension));
            ++written;
        }
    };
    each(source / "models", pack / "Models", ".mlf", WriteModelFile);
    each(source / "particles", pack / "particle systems", ".psf", WriteParticleFile);
    return written;
}
