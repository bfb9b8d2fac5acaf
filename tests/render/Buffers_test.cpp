/*
 * Checks what vertex and index storages hold after they are sized, filled, locked, copied and
 * destroyed. Contents are read back through Lock and Unlock, mostly by way of small helpers, so a
 * test sees what a caller of the storage would see. The helper that fills vertices makes them
 * green while SetCount paints them magenta, and that difference shows whether a step repainted,
 * copied or kept the data. The later tests move up to meshes, which share their two buffers with
 * other holders, and then to a render system whose draws use the storages made current.
 */
#include "RenderTestSupport.h"
#include "render/buffer/IndexBuffer.h"
#include "render/buffer/IndexBuffer_D3D7.h"
#include "render/buffer/VertexBuffer.h"
#include "render/buffer/VertexBuffer_D3D7.h"
#include "render/model/Mesh.h"
#include <cstring>
#include <memory>

namespace render_test {
namespace {

using gpu::Vertex;

// The storage's vertices, read through a lock of all of them.
std::vector<Vertex> VerticesOf(VertexBufferBase& storage) {
    uint32_t start = 0, count = storage.GetCount();
    const auto* first = static_cast<const Vertex*>(storage.Lock(&start, &count));
    std::vector<Vertex> vertices;
    // A vertex lock leaves count as it was passed, so the length is taken from GetCount. On a null
    // address the vector stays empty, and Unlock still runs.
    if (first != nullptr) vertices.assign(first, first + storage.GetCount());
    storage.Unlock();
    return vertices;
}

std::vector<uint16_t> IndicesOf(IndexBufferBase& storage) {
    // A count of 0 asks for everything from start, and Lock writes back how many indices that is.
    // With five indices stored, count comes back as 5 and sets the length of the copy.
    uint32_t start = 0, count = 0;
    const auto* first = static_cast<const uint16_t*>(storage.Lock(&start, &count));
    std::vector<uint16_t> indices;
    if (first != nullptr) indices.assign(first, first + count);
    storage.Unlock();
    return indices;
}

// Gives each vertex an x equal to its position, so a lost or moved vertex can be told from its
// neighbours. SetCount must come before this, because the loop covers the vertices that exist, and
// calling it afterwards would paint over the green.
void Fill(VertexBufferBase& storage) {
    uint32_t start = 0, count = storage.GetCount();
    auto* vertices = static_cast<Vertex*>(storage.Lock(&start, &count));
    for (uint32_t i = 0; i < storage.GetCount(); ++i) {
        vertices[i].x = static_cast<float>(i);
        vertices[i].diffuse = 0xFF00FF00u;
        vertices[i].u = 0.5f;
    }
    storage.Unlock();
}

// SetCount repaints the diffuse colour of the whole storage and leaves the other fields alone. A
// caller that wants its own colours has to write them after the last SetCount.
TEST(VertexStorage, SetCountPaintsEveryVertexMagentaOldOnesToo) {
    VertexBuffer buffer(2, 1);
    VertexBufferBase& storage = buffer.GetStorage();
    EXPECT_EQ(storage.GetFormat(), 0x152u);
    EXPECT_EQ(storage.GetStride(), 36u);
    // The constructor's count is room, not content: the capacity is 2 while the count is still 0.
    EXPECT_EQ(storage.GetCapacity(), 2u);
    EXPECT_EQ(storage.GetCount(), 0u);

    storage.SetCount(2);
    Fill(storage);
    // The two filled vertices have to survive the growth from 2 to 5: vertex 1 keeps x 1 and u 0.5
    // but turns from green to magenta, while vertex 4 has x 0 and u 0.
    storage.SetCount(5); // above the capacity: it grows first
    EXPECT_EQ(storage.GetCapacity(), 5u);
    const std::vector<Vertex> vertices = VerticesOf(storage);
    ASSERT_EQ(vertices.size(), 5u);
    for (size_t i = 0; i < vertices.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vertices[i].diffuse, 0xFFFF00FFu);
        // The rest of a filled vertex stays; a new one is zero.
        EXPECT_EQ(vertices[i].x, i < 2 ? static_cast<float>(i) : 0.0f);
        EXPECT_EQ(vertices[i].u, i < 2 ? 0.5f : 0.0f);
    }

    storage.SetCapacity(3); // a count above the capacity comes down to it
    EXPECT_EQ(storage.GetCount(), 3u);
    EXPECT_EQ(VerticesOf(storage).size(), 3u);
}

TEST(VertexStorage, LockGivesTheAddressOfTheStartVertex) {
    VertexBuffer buffer(4, 1);
    buffer.GetStorage().SetCount(4);
    Fill(buffer.GetStorage());
    // The start is valid, but 3 + 7 runs past the four vertices. Unlike an index lock, which cuts
    // the count to what is left, a vertex lock passes the 7 back unchanged, so a caller has to
    // keep within the storage itself.
    uint32_t start = 3, count = 7;
    const auto* vertex = static_cast<const Vertex*>(buffer.Lock(&start, &count));
    ASSERT_NE(vertex, nullptr);
    EXPECT_EQ(vertex->x, 3.0f);
    EXPECT_EQ(count, 7u) << "the count is the caller's";
    buffer.Unlock();
}

TEST(IndexStorage, LockKeepsTheRangeInsideTheIndices) {
    IndexBuffer buffer(5, IndexBuffer::k16Bit, 1);
    // The values are 10 plus the position, so the first locked index tells where the lock began:
    // start 2 has to give 12.
    const uint16_t source[] = {10, 11, 12, 13, 14};
    buffer.SetIndices(0, 5, 2, source);
    // A start at or past the end is refused with null. Otherwise the count becomes the smaller of
    // what was asked for and what is left, with 0 standing for all that is left. For start 2 and
    // count 9, 5 - 2 leaves 3.
    const struct {
        uint32_t start, count;
        bool locked;
        uint32_t lockedCount;
    } cases[] = {
        {0, 0, true, 5},    // 0: everything from start
        {2, 0, true, 3},    // 0 from inside: to the end
        {2, 2, true, 2},    // as asked
        {2, 3, true, 3},    // exactly to the end
        {2, 9, true, 3},    // more than there is: to the end
        {4, 1, true, 1},    // the last one
        {5, 0, false, 0},   // at the end
        {5, 1, false, 0},   // at the end, with a count
        {900, 1, false, 0}, // far past it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ", " + std::to_string(c.count));
        uint32_t start = c.start, count = c.count;
        const auto* indices = static_cast<const uint16_t*>(buffer.Lock(&start, &count));
        EXPECT_EQ(indices != nullptr, c.locked);
        // The buffer remembers the address that Lock returned, null included, until Unlock clears
        // it.
        EXPECT_EQ(buffer.GetLocked(), indices);
        if (indices != nullptr) {
            EXPECT_EQ(count, c.lockedCount);
            EXPECT_EQ(*indices, 10 + c.start);
            EXPECT_EQ(buffer.GetLockStart(), c.start);
            EXPECT_EQ(buffer.GetLockCount(), c.lockedCount);
        }
        buffer.Unlock();
        EXPECT_EQ(buffer.GetLocked(), nullptr);
    }
}

// The kind does not change the stored width: 32-bit, or automatic with 70000 indices, still ends
// up at 2 bytes an index.
TEST(IndexStorage, IndicesAreSixteenBitsWhateverWasAskedFor) {
    const struct {
        uint32_t count, kind;
    } cases[] = {{6, IndexBuffer::k32Bit}, {0, IndexBuffer::kAutomatic}, {70000, IndexBuffer::kAutomatic}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of kind " + std::to_string(c.kind));
        IndexBuffer buffer(c.count, c.kind, 1);
        EXPECT_EQ(buffer.GetStorage().GetIndexSize(), 2u);
        EXPECT_EQ(buffer.GetStorage().GetCapacity(), c.count);
        EXPECT_EQ(buffer.GetStorage().GetCount(), 0u);
    }

    // 32-bit sources keep their low half.
    IndexBuffer buffer(2, IndexBuffer::k32Bit, 1);
    // 0x00010002 becomes 2 and 0xFFFF0007 becomes 7, while 65535 is the largest value that passes
    // through unchanged.
    const uint32_t wide[] = {0x00010002u, 0xFFFF0007u, 65535u};
    // The third argument is the size in bytes of a source index, here 4. Three indices go into a
    // capacity of 2, so the buffer also has to grow.
    buffer.SetIndices(0, 3, 4, wide);
    EXPECT_EQ(IndicesOf(buffer.GetStorage()), (std::vector<uint16_t>{2, 7, 65535}));
}

TEST(IndexStorage, SetIndicesGrowsTheBufferAndReadsACountOfZeroAsToTheEnd) {
    const uint16_t source[] = {1, 2, 3, 4, 5, 6};
    {
        SCOPED_TRACE("count 0 on an empty buffer copies nothing");
        IndexBuffer buffer(0, 1, 1);
        // The end of an empty buffer is also its start, so reading 0 as "to the end" leaves
        // nothing to copy.
        buffer.SetIndices(0, 0, 2, source);
        EXPECT_EQ(buffer.GetStorage().GetCount(), 0u);
    }
    {
        SCOPED_TRACE("past the count, the count grows");
        IndexBuffer buffer(2, 1, 1);
        buffer.SetIndices(0, 2, 2, source);
        // Indices stand at 0 and 1, and this writes 5 and 6 at 3 and 4. The count becomes 3 + 2 =
        // 5, and the skipped position 2 reads as zero.
        buffer.SetIndices(3, 2, 2, source + 4);
        EXPECT_EQ(IndicesOf(buffer.GetStorage()), (std::vector<uint16_t>{1, 2, 0, 5, 6}));
    }
    {
        SCOPED_TRACE("count 0 from a start inside: to the end");
        IndexBuffer buffer(4, 1, 1);
        buffer.GetStorage().SetCount(4);
        // The count must be set beforehand, since 0 is measured against it: 4 - 1 = 3 indices are
        // taken from the front of source, and position 0 keeps its zero.
        buffer.SetIndices(1, 0, 2, source);
        EXPECT_EQ(IndicesOf(buffer.GetStorage()), (std::vector<uint16_t>{0, 1, 2, 3}));
        buffer.SetIndices(4, 0, 2, source); // at the end: nothing
        EXPECT_EQ(buffer.GetStorage().GetCount(), 4u);
    }
    {
        SCOPED_TRACE("an index size other than 2 or 4 copies nothing");
        IndexBuffer buffer(4, 1, 1);
        StderrCapture log;
        // A refused index size must leave the count untouched, so besides the log message the
        // count has to be still 0.
        buffer.SetIndices(0, 2, 1, source);
        EXPECT_NE(log.Text().find("are not copied"), std::string::npos);
        EXPECT_EQ(buffer.GetStorage().GetCount(), 0u);
    }
}

// Copying a handle duplicates its storage, so later changes to one side do not reach the other.
TEST(BufferHandles, ACopyHasStorageOfItsOwnWithTheSameContents) {
    VertexBuffer vertices(8, 0);
    vertices.GetStorage().SetCount(3);
    Fill(vertices.GetStorage());
    VertexBuffer vertexCopy(vertices);
    EXPECT_NE(&vertexCopy.GetStorage(), &vertices.GetStorage());
    EXPECT_EQ(vertexCopy.GetStorage().GetSystemMemory(), 0u);
    // The spare room is copied too: the capacity is 8, although just 3 vertices are in use.
    EXPECT_EQ(vertexCopy.GetStorage().GetCapacity(), 8u);
    const std::vector<Vertex> copied = VerticesOf(vertexCopy.GetStorage());
    ASSERT_EQ(copied.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copied[i].x, static_cast<float>(i));
        EXPECT_EQ(copied[i].diffuse, 0xFF00FF00u) << "the colours are copied, not painted";
    }
    // Setting the same count again still repaints, so the copy turns magenta and the original can
    // be checked for green.
    vertexCopy.GetStorage().SetCount(3); // paints the copy only
    EXPECT_EQ(VerticesOf(vertices.GetStorage())[0].diffuse, 0xFF00FF00u);

    IndexBuffer indices(10, 1, 1);
    const uint16_t source[] = {4, 5, 6};
    indices.SetIndices(0, 3, 2, source);
    IndexBuffer indexCopy(indices);
    EXPECT_NE(&indexCopy.GetStorage(), &indices.GetStorage());
    EXPECT_EQ(indexCopy.GetStorage().GetCapacity(), 10u);
    EXPECT_EQ(IndicesOf(indexCopy.GetStorage()), (std::vector<uint16_t>{4, 5, 6}));
    const IndexBuffer emptyCopy(IndexBuffer(0, 1, 1));
    EXPECT_EQ(emptyCopy.GetStorage().GetCount(), 0u);
}

// The strip bit decides the kind: 1 when it is set, 0 otherwise. System memory is reported when
// its own bit is set or when the flags are 0.
TEST(Meshes, TheFlagsGiveThePrimitiveKindAndTheMemoryFlag) {
    const struct {
        uint32_t flags, kind, systemMemory;
    } cases[] = {
        {Mesh::kTriangleList, 0, 0},
        {Mesh::kTriangleStrip, 1, 0},
        {Mesh::kTriangleList | Mesh::kTriangleStrip, 1, 0}, // strip wins
        {0, 0, 1},                                          // no flags count as system memory
        {Mesh::kTriangleList | Mesh::kSystemMemory, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // The mesh sets the counts of both storages itself, so 4 vertices and 6 indices exist at
        // once and can be locked without a further SetCount.
        const Mesh mesh("quad", 4, 6, c.flags);
        EXPECT_EQ(mesh.GetName(), "quad");
        EXPECT_EQ(mesh.GetFlags(), c.flags);
        EXPECT_EQ(mesh.GetPrimitiveKind(), c.kind);
        EXPECT_EQ(mesh.GetVertexCount(), 4u);
        EXPECT_EQ(mesh.GetIndexCount(), 6u);
        EXPECT_EQ(mesh.GetFrameCount(), 0u);
        EXPECT_EQ(mesh.GetFirstKeyFrame(), 0u);
        EXPECT_TRUE(mesh.GetBounds().IsEmpty());
        VertexBufferBase& vertices = mesh.GetVertexBuffer()->GetStorage();
        EXPECT_EQ(vertices.GetSystemMemory(), c.systemMemory);
        EXPECT_EQ(mesh.GetIndexBuffer()->GetStorage().GetSystemMemory(), c.systemMemory);
        EXPECT_EQ(IndicesOf(mesh.GetIndexBuffer()->GetStorage()).size(), 6u);
        const std::vector<Vertex> painted = VerticesOf(vertices);
        ASSERT_EQ(painted.size(), 4u);
        for (const Vertex& vertex : painted)
            EXPECT_EQ(vertex.diffuse, 0xFFFF00FFu);
    }
}

TEST(Meshes, SharedBuffersGoWithTheirLastHolder) {
    auto mesh = std::make_unique<Mesh>("shared", 3, 3, Mesh::kTriangleList);
    // The mesh and this handle make two holders. Once the mesh is gone, the handle alone keeps the
    // vertices alive.
    cSharedPtr<VertexBuffer> vertices = mesh->GetVertexBuffer();
    EXPECT_EQ(vertices.UseCount(), 2);
    mesh.reset();
    EXPECT_EQ(vertices.UseCount(), 1);
    EXPECT_EQ(VerticesOf(vertices->GetStorage()).size(), 3u) << "still there for the other holder";
}

// The draws read the current buffers by pointer: one that is gone must not be read.
class CurrentBuffers : public RenderTest {};

// Destroying a storage has to clear the device value that points at it.
TEST_F(CurrentBuffers, AStorageThatGoesIsNoLongerCurrent) {
    RenderSystem_D3D7& system = MakeSystem();
    auto mesh = std::make_unique<Mesh>("gone", 4, 6, Mesh::kTriangleList);
    mesh->GetIndexBuffer()->GetStorage().MakeCurrent();
    mesh->GetVertexBuffer()->GetStorage().MakeCurrent();
    EXPECT_EQ(GetDeviceValues().vertexBuffer, &mesh->GetVertexBuffer()->GetStorage());
    EXPECT_EQ(GetDeviceValues().indexBuffer, &mesh->GetIndexBuffer()->GetStorage());
    // Another storage going leaves the current ones alone.
    { const Mesh other("other", 1, 1, 0); }
    EXPECT_NE(GetDeviceValues().vertexBuffer, nullptr);

    // The mesh was the last holder of both buffers, so their storages go with it and both pointers
    // must become null.
    mesh.reset();
    EXPECT_EQ(GetDeviceValues().vertexBuffer, nullptr);
    EXPECT_EQ(GetDeviceValues().indexBuffer, nullptr);
    StderrCapture log;
    // With no current buffers the draw is turned away before it reaches the device: it leaves a
    // log message and no recorded draw.
    system.DrawIndexed(0, 0, 0, 4, 0, 2);
    EXPECT_NE(log.Text().find("Draw call refused"), std::string::npos);
    EXPECT_TRUE(headless::GpuDraws().empty());
}

TEST_F(CurrentBuffers, ADeviceResetLeavesTheGeometryAsItWas) {
    RenderSystem_D3D7& system = MakeSystem();
    Mesh mesh("kept", 3, 3, Mesh::kTriangleList);
    // Green is put in after the mesh has set its counts. Finding it again after the reset shows
    // that the vertices were not repainted on the way.
    Fill(mesh.GetVertexBuffer()->GetStorage());
    const uint16_t indices[] = {0, 1, 2};
    mesh.GetIndexBuffer()->SetIndices(0, 3, 2, indices);
    system.CheckDisplayMode();
    system.Reset(3);
    const std::vector<Vertex> vertices = VerticesOf(mesh.GetVertexBuffer()->GetStorage());
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[2].x, 2.0f);
    EXPECT_EQ(vertices[2].diffuse, 0xFF00FF00u);
    EXPECT_EQ(IndicesOf(mesh.GetIndexBuffer()->GetStorage()), (std::vector<uint16_t>{0, 1, 2}));
}

} // namespace
} // namespace render_test
