#include "Engine/Rendering/Gl/GlModelStore.h"

#include "Engine/Rendering/Model.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t FewestVertices = std::size_t{1} << 16;
constexpr std::size_t FewestIndices = std::size_t{1} << 17;

std::size_t IndexCountOf(const Model& model)
{
    std::size_t count = 0;
    for (const Model::Section& section : model.Sections())
        count += section.indices.size();
    return count;
}

} // namespace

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

std::size_t GlModelStore::Bind(const Model& model)
{
    glBindVertexArray(_layout);
    auto place = _places.find(&model);
    if (place != _places.end() && place->second.source.IsAlive())
        return place->second.firstIndex;

    _places.erase(&model);
    const std::size_t vertices = model.Vertices().size();
    const std::size_t indices = IndexCountOf(model);
    if (_vertexEnd + vertices > _vertexCapacity || _indexEnd + indices > _indexCapacity)
        Repack(vertices, indices);
    Place& added = _places.emplace(&model, Place{model.Life(), &model}).first->second;
    Upload(added);
    return added.firstIndex;
}

void GlModelStore::FreeUnused()
{
    std::erase_if(_places, [](const auto& entry) { return !entry.second.source.IsAlive(); });
}

void GlModelStore::Upload(Place& place)
{
    const Model& model = *place.model;
    place.firstVertex = _vertexEnd;
    place.firstIndex = _indexEnd;
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(place.firstVertex * sizeof(Model::Vertex)),
                    std::ssize(std::as_bytes(model.Vertices())), model.Vertices().data());

    // Without a base vertex for each draw, which not every device has, each index says where its vertex lies.
    _indexScratch.clear();
    for (const Model::Section& section : model.Sections()) {
        for (const std::uint32_t index : section.indices)
            _indexScratch.push_back(static_cast<GLuint>(place.firstVertex + index));
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(place.firstIndex * sizeof(GLuint)),
                    std::ssize(std::as_bytes(std::span(_indexScratch))), _indexScratch.data());
    _vertexEnd += model.Vertices().size();
    _indexEnd += _indexScratch.size();
}

void GlModelStore::Repack(std::size_t vertices, std::size_t indices)
{
    FreeUnused();
    for (const auto& [source, place] : _places) {
        vertices += place.model->Vertices().size();
        indices += IndexCountOf(*place.model);
    }
    // Twice what is needed now, so that packing again is rare however models come and go.
    _vertexCapacity = std::max(FewestVertices, 2 * vertices);
    _indexCapacity = std::max(FewestIndices, 2 * indices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(Model::Vertex)), nullptr,
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity * sizeof(GLuint)), nullptr,
                 GL_STATIC_DRAW);
    _vertexEnd = 0;
    _indexEnd = 0;
    for (auto& [source, place] : _places)
        Upload(place);
}

} // namespace Engine
