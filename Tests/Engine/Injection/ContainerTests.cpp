/*
 * Checks the container's order of creation, listing and destruction, and its messages when a
 * service cannot be made. The services write their own story into a shared string as they come and
 * go, and the tests compare that text.
 */
#include "Engine/Injection/ContainerBuilder.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual char Name() const = 0;
};

// Needs exists only to give the constructor dependencies; the references are not kept.
template <char Letter, class... Needs>
struct Named : Owner, INamed {
    std::string& story;

    explicit Named(std::string& log, Needs&...) : story(log) { story += {'+', Letter}; }
    ~Named() override { story += {'-', Letter}; }
    char Name() const override { return Letter; }
};

TEST(Container, CreatesInDependencyOrderListsInRegistrationOrderAndEndsInReverse)
{
    // Declared before the containers so that it outlives them, as the destructors still write to
    // it.
    std::string story;
    Container root(nullptr);
    ContainerBuilder(root).RegisterInstance(story);
    ContainerBuilder(root).Register<Named<'r'>>().As<INamed>();
    root.Build();
    {
        Container scene(&root);
        // Registered first but in need of b, so b is created before it: "+b+a". The list then
        // reads "ab" as registered, followed by the parent's "r", and the scene ends with "-a-b".
        // The root is still alive when the story is compared.
        ContainerBuilder(scene).Register<Named<'a', Named<'b'>>>().As<INamed>();
        ContainerBuilder(scene).Register<Named<'b'>>().AsSelf().As<INamed>();
        scene.Build();
        for (const Ref<INamed>& service : scene.Resolve<RefList<INamed>>())
            story += service->Name();
    }
    EXPECT_EQ(story, "+r+b+aabr-a-b");
}

TEST(Container, SaysWhichServiceIsMissingOrDependsOnItself)
{
    std::string story;
    const auto failure = [&]<class Service>() {
        Container container(nullptr);
        ContainerBuilder(container).RegisterInstance(story);
        ContainerBuilder(container).Register<Service>().template As<INamed>();
        try {
            container.Build();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        // An empty text means that Build did not throw.
        return std::string();
    };
    EXPECT_EQ((failure.operator()<Named<'a', IEntryPoint>>()), "no scope registers IEntryPoint");
    EXPECT_THAT((failure.operator()<Named<'a', INamed>>()), testing::HasSubstr("depends on itself"));
}

} // namespace
} // namespace Engine
