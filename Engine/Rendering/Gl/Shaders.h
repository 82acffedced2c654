/*
 * Holds the GLSL sources that GlProgram puts behind a version line and a preamble. The surface and
 * sky fragment shaders call Graded, so their preamble has to contain Grading, and TEXTURED and
 * SHADOWED must be defined alike for both surface stages. Attribute locations are part of the
 * contract with the vertex layouts: the depth shader shares location 0 with the surface shader,
 * while the flat shaders number theirs differently.
 */
#pragma once

// Colours are mixed as they appear on screen and leave every shader multiplied by their opacity.
namespace Engine::Shaders {

/// Grading is a few multiplications at the end of the scene's own shaders; a pass of its own would cost more than
/// they do on a software rasteriser.
inline constexpr const char* Grading = R"(
uniform vec3 uTint;
uniform float uSaturation;
uniform float uVignette;
uniform vec2 uPixelSize;

vec3 Graded(vec3 color, vec2 pixel)
{
    vec2 fromCentre = pixel * uPixelSize - 0.5;
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSaturation);
    return color * uTint * (1.0 - uVignette * dot(fromCentre, fromCentre));
}
)";

// Does the lighting sums per vertex and hands on three shares: scattered light, sunlight and fog.
// Before scaling, a face looking up gets 0.87 + 0.17 = 1.04 of the scattered light and one looking
// down 0.70. Fog is left unclamped so that it interpolates evenly across large triangles; the
// fragment shader clamps it.
inline constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
uniform mat4 uTransform;
uniform mat4 uWorldToClip;
uniform vec3 uTowardsSun;
uniform vec3 uGridOrigin;
uniform vec3 uGridScale;
uniform float uGridReach;
uniform float uGridBrightest;
uniform vec2 uFogRange;
flat out vec4 vColor;
flat out vec3 vEmission;
out vec3 vGridPlace;
out vec3 vShares;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWED
uniform mat4 uWorldToSun;
out vec3 vSunPlace;
#endif

void main()
{
    vec4 place = uTransform * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uTransform) * aNormal);
    gl_Position = uWorldToClip * place;
    vColor = aColor;
    vEmission = aEmission;
    // The cells that a surface runs through are solid, so it takes the light from the air in front of it.
    vGridPlace = ((place.xyz + normal * uGridReach - uGridOrigin) * uGridScale).xzy;
    // Scattered light comes mostly from above, and a little more from one side so that no two faces look alike.
    float scattered = (0.87 + dot(normal, vec3(0.05, 0.17, -0.07)) - 0.08 * normal.x * normal.x) * uGridBrightest;
    float fog = (gl_Position.w - uFogRange.x) / (uFogRange.y - uFogRange.x);
    vShares = vec3(scattered, dot(normal, uTowardsSun), fog);
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef SHADOWED
    vSunPlace = (uWorldToSun * vec4(place.xyz + normal * 0.04, 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

// Near the rim of the shadow map the sun's share fades over to the grid's alpha: 0.4375 from the
// centre gives 0.4375 * 16 - 7 = 0, all map, and the edge at 0.5 gives 1, all grid. The horizon
// colour is multiplied by the opacity before fog is mixed in, or clear parts would gain colour.
inline constexpr const char* SurfaceFragment = R"(
uniform mediump sampler3D uGrid;
uniform vec3 uSunColor;
uniform vec3 uHorizon;
flat in vec4 vColor;
flat in vec3 vEmission;
in vec3 vGridPlace;
in vec3 vShares;
out vec4 oColor;
#ifdef TEXTURED
uniform sampler2D uPicture;
in vec2 vUv;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vSunPlace;
#endif

void main()
{
    vec4 grid = texture(uGrid, vGridPlace);
    float sun = grid.a;
#ifdef SHADOWED
    vec2 fromCentre = abs(vSunPlace.xy - 0.5);
    float beyondMap = clamp(max(fromCentre.x, fromCentre.y) * 16.0 - 7.0, 0.0, 1.0);
    sun = mix(texture(uShadowMap, vSunPlace), sun, beyondMap);
#endif
    vec3 light = grid.rgb * vShares.x + uSunColor * (sun * max(vShares.y, 0.0));
    vec4 color = vec4(vColor.rgb * light + vEmission, 1.0) * vColor.a;
#ifdef TEXTURED
    color *= texture(uPicture, vUv);
#endif
    color.rgb = mix(color.rgb, uHorizon * color.a, clamp(vShares.z, 0.0, 1.0));
    oColor = vec4(Graded(color.rgb, gl_FragCoord.xy), color.a);
}
)";

// One triangle with corners (-1, -1), (-1, 3) and (3, -1) covers the whole screen. Its depth is
// that of the far plane, so the depth test must let equal depths pass for it to show on a cleared
// background.
inline constexpr const char* SkyVertex = R"(
uniform mat4 uTransform;
out vec3 vDirection;

void main()
{
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vDirection = (uTransform * vec4(corner, 0.0, 1.0)).xyz;
}
)";

// The horizon's weight is the fourth power of 1 - height: 1 at or below the horizon, 0.0625 at
// height 0.5. The sun's disc is gone where `fromSun` reaches 0.0009, about 2.4 degrees out. Stars
// sit in cells of 1/70, and only a chance above 0.9 lights one, as 0.9 * 12 - 10.8 is 0.
inline constexpr const char* SkyFragment = R"(
uniform vec3 uSkyTop;
uniform vec3 uHorizon;
uniform vec3 uSunColor;
uniform vec3 uTowardsSun;
uniform float uStars;
in vec3 vDirection;
out vec4 oColor;

void main()
{
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float haze = (1.0 - height) * (1.0 - height);
    vec3 color = mix(uSkyTop, uHorizon, haze * haze);

    float fromSun = 1.0 - dot(direction, uTowardsSun);
    float disc = clamp((0.0009 - fromSun) * 9000.0, 0.0, 1.0);
    color += uSunColor * min(height * 8.0, 1.0) * 0.014 / (fromSun + 0.016);
    color = mix(color, 0.72 + uSunColor, disc);

    vec3 cell = floor(direction * 70.0);
    vec3 scrambled = fract(cell * 0.1031);
    scrambled += dot(scrambled, scrambled.zyx + 31.32);
    float chance = fract((scrambled.x + scrambled.y) * scrambled.z);
    vec3 fromStar = direction * 70.0 - cell - 0.5;
    float star = max(1.0 - dot(fromStar, fromStar) * 22.0, 0.0) * max(chance * 12.0 - 10.8, 0.0);
    color += star * uStars * (1.0 - haze * haze);

    oColor = vec4(Graded(color, gl_FragCoord.xy), 1.0);
}
)";

// Here `uTransform` leads all the way to the sun's clip space, not just to the world as in the
// surface shader.
inline constexpr const char* DepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uTransform;

void main()
{
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Depth is written without any help from the shader, but a program still needs a fragment stage.
inline constexpr const char* DepthFragment = "void main() {}";

// Light scales the colour but not the opacity: with a light of 1, colour (1, 0.5, 0) at opacity
// 0.5 leaves as (0.5, 0.25, 0, 0.5).
inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
uniform vec3 uLight;
out vec2 vUv;
out vec4 vColor;

void main()
{
    gl_Position = uTransform * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * uLight, 1.0) * aColor.a;
}
)";

// Both factors are already multiplied by their opacity, so their product is too. It does without
// Graded and needs no preamble.
inline constexpr const char* FlatFragment = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
    oColor = texture(uPicture, vUv) * vColor;
}
)";

} // namespace Engine::Shaders
