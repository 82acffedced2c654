/*
 * Turns a view into OpenGL draws. The shadow map has to be drawn before the surfaces that sample
 * it; Begin then binds the light grid and marks the surface programs as out of date, and the
 * opaque and transparent passes draw through DrawSection. The program and picture in use are
 * remembered to skip needless binds, so code that changes either one directly must be followed by
 * BeginPass before another section is drawn.
 */
#include "Engine/Rendering/Gl/ScenePainter.h"

#include "Engine/Rendering/Gl/GlResources.h"
#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/Lighting/LightGrid.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/View.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

// Unit 0 is left for pictures and is the active unit between calls; the grid and the shadow map
// keep units of their own.
constexpr int GridUnit = 1;
constexpr int ShadowUnit = 2;
/// Far enough in front of a face that none of the cells it has closed is looked up.
constexpr float GridReachInCells = 1.4f;
constexpr float ShadowSlopeBias = 1.5f;
constexpr float ShadowBias = 4;
/// The squared distance from the middle of the picture to a corner is a half.
constexpr float VignetteAtCorner = 2;

// The program must already be in use, as the setters write to the current one.
void SetLook(const GlProgram& program, const View& view)
{
    const Look& look = view.look;
    program.Set("uTowardsSun", look.TowardsSun());
    program.Set("uSunColor", look.sunColor);
    program.Set("uHorizon", look.skyHorizon);
    program.Set("uTint", look.tint * look.exposure);
    program.Set("uSaturation", look.saturation);
    // A vignette of 0.3 is sent as 0.6, which times a half darkens the corners by exactly 0.3.
    program.Set("uVignette", look.vignette * VignetteAtCorner);
    program.Set("uPixelSize", 1.0f / Vec2(view.size));
}

/// For the bound framebuffer. The map stays bound to its own texture unit from then on.
void AttachShadowMap(GLuint texture, int side)
{
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The shader's sampler2DShadow needs this mode. It also makes linear filtering valid for a
    // depth texture, blending the results of the comparisons rather than the depths.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

} // namespace

void ScenePainter::GridTexture::Bind(LightGrid& lights)
{
    const SolidGrid& cells = lights.Solids();
    glBindTexture(GL_TEXTURE_3D, texture);
    if (size != cells.Size()) {
        size = cells.Size();
        // Height is the last axis of the texture, so y and z change places here, in the partial
        // upload below and in the surface shader's `.xzy`. The three must agree.
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, size.x, size.z, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    const CellRange changes = lights.TakeChanges();
    if (changes.IsEmpty())
        return;
    const glm::ivec3 first = changes.first;
    const glm::ivec3 count = changes.end - first;
    // The upload reads a box out of the full grid, so rows and layers must advance by the grid's
    // size. With 64 cells along x and a box 3 wide, each row still starts 64 texels after the
    // last.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, size.z);
    glTexSubImage3D(GL_TEXTURE_3D, 0, first.x, first.z, first.y, count.x, count.z, count.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    &lights.Texels()[cells.IndexOf(first)]);
    // Unpacking state is global; left as it is, it would skew the next picture uploaded.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 0);
}

void ScenePainter::DrawShadowMap(const Mat4& worldToSun, std::span<const PlacedModel* const> casters, int side)
{
    // The framebuffer and viewport set here stay in force afterwards, so the caller has to bind
    // its own target before drawing the scene.
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    // The side starts at 0, so the first call allocates the map; later ones do so only when the
    // side changes.
    if (std::exchange(_shadowSide, side) != side)
        AttachShadowMap(_shadowMap, side);
    if (!_depthProgram)
        _depthProgram.emplace(Shaders::DepthVertex, Shaders::DepthFragment);

    glViewport(0, 0, side, side);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depths away from the sun, more so on steep faces, so that lit faces do not
    // shadow themselves.
    glPolygonOffset(ShadowSlopeBias, ShadowBias);
    glEnable(GL_POLYGON_OFFSET_FILL);
    _depthProgram->Use();
    for (const PlacedModel* caster : casters) {
        const std::size_t first = _resources.Bind(*caster->model);
        _depthProgram->SetTransform(worldToSun * caster->toWorld);
        // One draw runs from the model's first index, which relies on the opaque sections coming
        // before the transparent ones.
        DrawTriangles(first, caster->model->OpaqueIndexCount());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::Begin(const View& view)
{
    glActiveTexture(GL_TEXTURE0 + GridUnit);
    (view.hasSky ? _sceneGrid : _studioGrid).Bind(*view.lights);
    glActiveTexture(GL_TEXTURE0);
    // Clears the plain and the textured program of the row this view will draw with. The other row
    // is cleared by the next view that uses it.
    for (SurfaceProgram& surface : _surfacePrograms[view.worldToSun.has_value()])
        surface.knowsView = false;
}

void ScenePainter::DrawOpaque(const View& view)
{
    // A renderer on the processor pays more for a change of program or picture than for drawing a small model. So the
    // plain sections of all the models come first, then the textured ones picture by picture, each nearest first.
    // Pictures keep their order from frame to frame, so that of two faces at the same depth the same one shows.
    _opaque.clear();
    for (const PlacedModel* placed : view.models) {
        std::size_t first = 0;
        for (const Model::Section& section : placed->model->Sections()) {
            if (!section.isTransparent)
                _opaque.push_back({placed, &section, first, _opaque.size()});
            // Transparent sections count as well: sections of 30, 12 and 6 indices start at 0, 30
            // and 42, whichever of them are drawn.
            first += section.indices.size();
        }
    }
    // Each place is unique, so no two keys are equal and an unstable sort still gives one fixed
    // order.
    std::ranges::sort(_opaque, {}, [](const SectionDraw& draw) {
        const Texture* picture = draw.section->texture.get();
        return std::tuple(picture != nullptr, reinterpret_cast<std::uintptr_t>(picture), draw.place);
    });

    BeginPass();
    int drawn = 0;
    for (const auto& [placed, section, firstIndex, place] : _opaque) {
        DrawSection(view, *placed, *section, firstIndex);
        if (_handOverEvery > 0 && ++drawn % _handOverEvery == 0)
            glFlush();
    }
}

void ScenePainter::DrawTransparent(const View& view)
{
    BeginPass();
    // The models are listed nearest first, so walking backwards blends the far ones before the
    // near ones.
    std::for_each(view.models.rbegin(), view.models.rend(), [&](const PlacedModel* placed) {
        std::size_t first = 0;
        for (const Model::Section& section : placed->model->Sections()) {
            if (section.isTransparent)
                DrawSection(view, *placed, section, first);
            first += section.indices.size();
        }
    });
}

void ScenePainter::DrawSky(const View& view)
{
    if (!_skyProgram)
        _skyProgram.emplace(Shaders::SkyVertex, Shaders::SkyFragment, Shaders::Grading);
    _skyProgram->Use();
    SetLook(*_skyProgram, view);
    // Moving the eye to the origin before inverting leaves only directions, so the sky does not
    // shift as the camera travels.
    _skyProgram->SetTransform(glm::inverse(view.worldToClip * Compose(view.eye, NoRotation, Vec3(1))));
    _skyProgram->Set("uSkyTop", view.look.skyTop);
    _skyProgram->Set("uStars", view.look.stars);
    // The corners come from gl_VertexID, so the bound array has no attributes to read.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// The shadow and sky passes switch programs without updating these fields. Null matches no program
// or picture, so the first section of a pass binds its own.
void ScenePainter::BeginPass()
{
    _programInUse = nullptr;
    _pictureInUse = nullptr;
}

void ScenePainter::DrawSection(const View& view, const PlacedModel& placed, const Model::Section& section,
                               std::size_t firstIndex)
{
    const std::size_t first = _resources.Bind(*placed.model) + firstIndex;
    UseSurfaceProgram(view, section.texture != nullptr).SetTransform(placed.toWorld);
    // A plain section leaves the remembered picture alone, so drawing picture A, a plain section
    // and A again binds A once.
    if (const Texture* picture = section.texture.get(); picture && std::exchange(_pictureInUse, picture) != picture)
        _resources.Bind(*picture, GlResources::Use::Surface);
    DrawTriangles(first, section.indices.size());
}

const GlProgram& ScenePainter::UseSurfaceProgram(const View& view, bool textured)
{
    SurfaceProgram& surface = _surfacePrograms[view.worldToSun.has_value()][textured];
    if (!surface.program) {
        const std::string preamble = std::string(textured ? "#define TEXTURED\n" : "") +
                                     (view.worldToSun ? "#define SHADOWED\n" : "") + Shaders::Grading;
        surface.program.emplace(Shaders::SurfaceVertex, Shaders::SurfaceFragment, preamble);
    }
    const GlProgram& program = *surface.program;
    if (std::exchange(_programInUse, &program) != &program)
        program.Use();
    // Uniforms stay with their program, so what holds for the whole view is sent once per program
    // after Begin, not with every section.
    if (std::exchange(surface.knowsView, true))
        return program;

    const SolidGrid& cells = view.lights->Solids();
    SetLook(program, view);
    program.Set("uWorldToClip", view.worldToClip);
    // Keeps the range at least 1 long, since the shader divides by it: a start and end of 50
    // become 50 and 51.
    program.Set("uFogRange", Vec2(view.look.fogStart, std::max(view.look.fogEnd, view.look.fogStart + 1)));
    // The picture's sampler is not set, because samplers start at unit 0, where DrawSection binds
    // pictures.
    program.Set("uGrid", GridUnit);
    program.Set("uGridOrigin", cells.Origin());
    // Maps the grid onto 0 to 1: 64 cells with a side of 0.5 span 32 units, giving a scale of
    // 1/32.
    program.Set("uGridScale", 1.0f / (Vec3(cells.Size()) * cells.CellSide()));
    program.Set("uGridReach", cells.CellSide() * GridReachInCells);
    program.Set("uGridBrightest", LightGrid::Brightest);
    program.Set("uShadowMap", ShadowUnit);
    // The identity is only a filler: without a sun matrix the chosen program is compiled without
    // this uniform, and Set passes over it.
    program.Set("uWorldToSun", view.worldToSun.value_or(Mat4(1)));
    return program;
}

} // namespace Engine
