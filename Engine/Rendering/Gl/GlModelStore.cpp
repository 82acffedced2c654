/*
 * Keeps the geometry of many models in one vertex buffer and one index buffer, so that a single
 * vertex array serves them all. Binding a model finds its place or makes one: it takes a run from
 * each buffer's free ranges and uploads into them. When either buffer has no run long enough, both
 * are allocated anew and all living models are uploaded again, packed together. Places of models
 * that have ended are given back when their address is used again, on a repack or through
 * `FreeUnused`.
 */
#include "Engine/Rendering/Gl/GlModelStore.h"

#include "Engine/Rendering/Model.h"

#include <algorithm>

namespace Engine {
namespace {

// The least room to allocate, so that a handful of small models doesn't bring one repack after
// another.
constexpr std::size_t FewestVertices = std::size_t{1} << 16;
constexpr std::size_t FewestIndices = std::size_t{1} << 17;

// The sections' indices lie end to end in the buffer, so a model needs one run as long as all of
// them together.
std::size_t IndexCountOf(const Model& model)
{
    std::size_t count = 0;
    for (const Model::Section& section : model.Sections())
        count += section.indices.size();
    return count;
}

} // namespace

// Forgets every run that was taken, so whoever holds one must take it anew.
void BufferRanges::Reset(std::size_t capacity)
{
    _capacity = capacity;
    _free.clear();
    if (capacity > 0)
        _free.emplace(0, capacity);
}

// Takes the first free run that is long enough and leaves its tail free: 4 out of a run of 10 at 0
// returns 0 and leaves 6 at 4. A count of 0 succeeds without reserving anything, and `Give`
// ignores it in turn.
std::optional<std::size_t> BufferRanges::Take(std::size_t count)
{
    if (count == 0)
        return 0;
    const auto run = std::ranges::find_if(_free, [&](const auto& free) { return free.second >= count; });
    if (run == _free.end())
        return std::nullopt;
    // Copied out, since erasing the run would leave references to it dangling.
    const auto [first, length] = *run;
    _free.erase(run);
    if (length > count)
        _free.emplace(first + count, length - count);
    return first;
}

// Joins the run with free neighbours, so that two free runs never touch. With 4 free at 0 and 6 at
// 10, giving back 6 at 4 leaves one run of 16 at 0. The run must have been taken and not yet given
// back.
void BufferRanges::Give(std::size_t first, std::size_t count)
{
    if (count == 0)
        return;
    auto after = _free.lower_bound(first);
    if (after != _free.end() && first + count == after->first) {
        count += after->second;
        after = _free.erase(after);
    }
    if (after != _free.begin()) {
        if (auto before = std::prev(after); before->first + before->second == first) {
            before->second += count;
            return;
        }
    }
    _free.emplace_hint(after, first, count);
}

// The layout refers to the buffers themselves and not to their storage, so it stays valid when
// `Repack` allocates that anew.
GlModelStore::GlModelStore()
{
    using Vertex = Model::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    SetAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute<Vertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, emission));
}

// Returns where the model's indices start and leaves the layout bound. Adding a model may repack
// the buffers, so a start returned earlier for another model may no longer hold.
std::size_t GlModelStore::Bind(const Model& model)
{
    glBindVertexArray(_layout);
    if (const auto place = _places.find(&model); place != _places.end()) {
        if (place->second.source.IsAlive())
            return place->second.firstIndex;
        // A new model where one has ended.
        Free(place->second);
        _places.erase(place);
    }
    Place added{model.Life(), &model, model.Vertices().size(), IndexCountOf(model)};
    if (!Fit(added)) {
        // Makes room for the new model too, so the second `Fit` succeeds. The model joins
        // `_places` only afterwards, or the repack would count it twice.
        Repack(added.vertexCount, added.indexCount);
        Fit(added);
    }
    Upload(added);
    return _places.emplace(&model, std::move(added)).first->second.firstIndex;
}

void GlModelStore::FreeUnused()
{
    std::erase_if(_places, [&](auto& entry) {
        if (entry.second.source.IsAlive())
            return false;
        Free(entry.second);
        return true;
    });
}

void GlModelStore::Free(const Place& place)
{
    _vertexRanges.Give(place.firstVertex, place.vertexCount);
    _indexRanges.Give(place.firstIndex, place.indexCount);
}

// Takes both runs or neither: if the indices don't fit, the vertices' run is given back.
bool GlModelStore::Fit(Place& place)
{
    const std::optional<std::size_t> firstVertex = _vertexRanges.Take(place.vertexCount);
    if (!firstVertex)
        return false;
    const std::optional<std::size_t> firstIndex = _indexRanges.Take(place.indexCount);
    if (!firstIndex) {
        _vertexRanges.Give(*firstVertex, place.vertexCount);
        return false;
    }
    place.firstVertex = *firstVertex;
    place.firstIndex = *firstIndex;
    return true;
}

// Expects the layout to be bound, as the index upload goes through it, and the model to be alive.
void GlModelStore::Upload(const Place& place)
{
    const Model& model = *place.model;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(place.firstVertex * sizeof(Model::Vertex)),
                    std::ssize(std::as_bytes(model.Vertices())), model.Vertices().data());

    // Without a base vertex for each draw, which not every device has, each index says where its vertex lies.
    _indexScratch.clear();
    for (const Model::Section& section : model.Sections()) {
        // For a model placed at vertex 100, index 2 is stored as 102.
        for (const std::uint32_t index : section.indices)
            _indexScratch.push_back(static_cast<GLuint>(place.firstVertex + index));
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(place.firstIndex * sizeof(GLuint)),
                    std::ssize(std::as_bytes(std::span(_indexScratch))), _indexScratch.data());
}

// The arguments start as the new model's needs and grow to the total for all living models.
void GlModelStore::Repack(std::size_t vertices, std::size_t indices)
{
    // Must come first, because the uploads below read the models again and an ended one has no
    // data left.
    FreeUnused();
    std::vector<Place*> living;
    for (auto& [source, place] : _places) {
        living.push_back(&place);
        vertices += place.vertexCount;
        indices += place.indexCount;
    }
    std::ranges::sort(living, {}, [](const Place* place) { return place->firstVertex; });

    // Twice what is needed now, so that the cost of packing is spread over at least as much uploaded in between.
    _vertexRanges.Reset(std::max(FewestVertices, 2 * vertices));
    // A total of 100000 indices gives room for 200000, while 50000 gets the minimum of 131072.
    _indexRanges.Reset(std::max(FewestIndices, 2 * indices));
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // New storage drops the old contents, which is why every living model is uploaded again.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexRanges.Capacity() * sizeof(Model::Vertex)), nullptr,
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexRanges.Capacity() * sizeof(GLuint)), nullptr,
                 GL_STATIC_DRAW);
    for (Place* place : living) {
        // Can't fail: the free space is one run of at least twice the total, and it is taken from
        // the front without gaps.
        Fit(*place);
        Upload(*place);
    }
}

} // namespace Engine
