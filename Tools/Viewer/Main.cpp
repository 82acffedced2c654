// Saves pictures of any scene or template without playing it. See docs/data/rendering.md.
#include "CodeBase/Types/GameTypes.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Options.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/World.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Engine;

// Feeds the help text only: Parse compares words by itself, so a new option needs an entry here, a
// branch there and a mention in Usage.
constexpr OptionLine OwnLines[] = {
    {"KEY...", "a scene, or templates to show together"},
    {"--from X,Y,Z", "where the camera stands; without it the whole view is framed"},
    {"--to X,Y,Z", "what it looks at"},
    {"--fov DEGREES", "vertical field of view, 60 by default"},
    {"--quality N", "quality level 0, 1 or 2"},
    {"--out FILE", "save the view set before it as PNG"},
    {"--time", "print how long each view takes to draw"},
};
/// The host's options that the viewer passes on.
constexpr std::string_view HostOptions[] = {"--size", "--assets", "--debug-draw"};
/// Long enough for animators and layouts to take their first pose.
constexpr int SettlingFrames = 2;
constexpr int TimedFrames = 30;

std::string Usage()
{
    std::string usage = "usage: tiptoe-view KEY... [--from X,Y,Z] [--to X,Y,Z] [--fov DEGREES] [--quality N] [--time] "
                        "--out FILE ...";
    for (const std::string_view option : HostOptions)
        usage += fmt::format(" [{}]", Options::Line(option).option);
    return usage;
}

// An empty from or to is filled in by Aim from the bounds of what is loaded.
struct Shot {
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    float fieldOfView = 60;
    int quality = 0;
    std::string file;
};

struct Request {
    std::vector<std::string> keys;
    std::vector<Shot> shots;
    bool isTimed = false;
    bool help = false;
    Options options;
};

// All three numbers must convert: "1,2" yields two and throws the usage text, which main prints
// before returning 2.
Vec3 ParsePoint(const char* text)
{
    Vec3 point{};
    if (std::sscanf(text, "%f,%f,%f", &point.x, &point.y, &point.z) != 3)
        throw std::invalid_argument(Usage());
    return point;
}

// Reads words left to right with one running Shot that is never reset, so settings carry over to
// later pictures. With "--fov 40 --out a.png --quality 2 --out b.png", a.png gets 40 degrees at
// quality 0 and b.png gets 40 degrees at quality 2. Settings after the last --out reach no
// picture.
Request Parse(std::span<char*> arguments)
{
    Request request;
    Shot shot;
    std::vector<char*> hostArguments;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view word = *next;
        // Moves the loop's own iterator onto the option's value, so the value isn't read again as
        // a key. A missing value throws before the loop can step past the end.
        const auto value = [&] { return ++next != arguments.end() ? *next : throw std::invalid_argument(Usage()); };
        if (word == "--help" || word == "-h")
            request.help = true;
        else if (word == "--from")
            shot.from = ParsePoint(value());
        else if (word == "--to")
            shot.to = ParsePoint(value());
        else if (word == "--fov")
            shot.fieldOfView = std::stof(value());
        else if (word == "--quality")
            shot.quality = std::stoi(value());
        else if (word == "--time")
            request.isTimed = true;
        else if (word == "--out")
            request.shots.emplace_back(shot).file = value();
        else if (word == "--size" || word == "--assets")
            hostArguments.insert(hostArguments.end(), {*next, value()});
        else if (word.starts_with('-'))
            hostArguments.push_back(*next);
        else
            request.keys.emplace_back(word);
    }
    // Help is answered before the checks below, so it needs neither a key nor an --out.
    if (request.help)
        return request;
    if (request.keys.empty() || request.shots.empty())
        throw std::invalid_argument(Usage());

    request.options = Options::Parse(hostArguments);
    request.options.silent = true;
    if (request.options.assetFolders.empty())
        request.options.assetFolders = {FindFolderNearProgram("Assets/Game")};
    return request;
}

// Relies on the Itanium name mangling of GCC and Clang, where a class in namespace Engine starts
// with "N", then the length 6 and "Engine". Another ABI would spell the names differently and
// match nothing.
bool BelongsToEngine(const Component& component)
{
    return std::string_view(typeid(component).name()).starts_with("N6Engine");
}

void Load(const std::string& key)
{
    const auto asset = AssetLibrary::Current().Load<ObjectData>(key);
    if (const auto* objectTemplate = dynamic_cast<const Template*>(asset.get()))
        World::Current().Instantiate(*objectTemplate);
    else
        World::Current().LoadSceneNow(key);
}

void Aim(Camera& camera, const Shot& shot)
{
    // Starts as a point at the origin, so the framed box reaches there even when everything stands
    // to one side.
    Bounds whole{Vec3(0), Vec3(0)};
    for (const Ref<Renderer>& renderer : World::Current().FindAll<Renderer>()) {
        if (renderer->IsRunning())
            whole.Include(renderer->WorldBounds());
    }
    const Vec3 to = shot.to.value_or(whole.Center());
    // Half the diagonal is the radius of a sphere around the box, and dividing by the sine of half
    // the angle puts that sphere just inside the vertical view. For a diagonal of 10 at 60
    // degrees: 5 / 0.5 = 10.
    const float distance = glm::length(whole.Size()) / 2 / std::sin(Radians(shot.fieldOfView) / 2);
    // The position comes first because the direction to the target depends on it.
    camera.Object().SetPosition(shot.from.value_or(to + Normalized({0.6f, 0.45f, -1}) * distance));
    camera.Object().LookAt(to);
    camera.SetFieldOfView(shot.fieldOfView);
}

/// The quickest of several, which is the least disturbed by whatever else the machine does.
double MillisecondsToDraw()
{
    std::chrono::duration<double, std::milli> least = std::chrono::hours(1);
    for (int frame = 0; frame < TimedFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        RenderSystem::Current().DrawFrame();
        // Waiting inside the timed span counts the drawing itself, not just handing it over.
        RenderSystem::Current().WaitUntilDrawn();
        least = std::min<decltype(least)>(least, std::chrono::steady_clock::now() - start);
    }
    return least.count();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Request request = Parse({argv + 1, argv + argc});
        if (request.help) {
            std::vector<OptionLine> lines(std::begin(OwnLines), std::end(OwnLines));
            for (const std::string_view option : HostOptions)
                lines.push_back(Options::Line(option));
            lines.push_back(Options::Line("--help"));
            fmt::print("{}\n{}", Usage(), Options::Help(lines));
            return 0;
        }
        // The final 0 keeps a driver already set in the environment. SDL reads this when its video
        // starts, so it precedes the Application.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Application application(request.options, CodeBase::RegisterGameTypes);
        // Set before the first Load, so the limit is in place when the keys' objects are made.
        World::Current().LimitTo(BelongsToEngine);
        for (const std::string& key : request.keys)
            Load(key);
        for (int frame = 0; frame < SettlingFrames; ++frame)
            application.Frame();

        auto& camera = World::Current().Create("Viewer").Add<Camera>();
        for (const Shot& shot : request.shots) {
            Aim(camera, shot);
            Quality::SetLevel(shot.quality);
            // Draws a frame with the new aim and quality before the screenshot is taken.
            application.Frame();
            application.SaveScreenshot(shot.file);
            if (request.isTimed)
                fmt::print("{}: {:.1f} ms\n", shot.file, MillisecondsToDraw());
        }
        // Logged errors give 1 even though the pictures were saved; exceptions give 2.
        return Logger::Current().ErrorCount() > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
