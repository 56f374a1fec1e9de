/*
 * Checks the resource pool with fake resources that note each load, save and free in one shared
 * journal. The counting pool overrides only the factory, so caching, saving and freeing are the
 * pool's own, and a test compares the journal with the order it expects. The last test uses the
 * process-wide pool with a real resource in a child process and then reads the file that child
 * left behind.
 */
#include "resources/ResourcesPool.h"

#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"

#include "support/ThreadsafeDeathTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

// What the counting resources did, in order.
std::vector<std::string> journal;

class CountingResource : public BaseResource {
public:
    explicit CountingResource(int resourceType) : type(resourceType) {}
    // The name is stored before the journal line is written, because tag() reads it.
    void load(const std::string& resourceName) override {
        name = resourceName;
        journal.push_back("load " + tag());
    }
    void save() override { journal.push_back("save " + tag()); }
    ~CountingResource() override { journal.push_back("free " + tag()); }
    std::string tag() const { return std::to_string(type) + ":" + name; }

    int type;
    std::string name;
    // Never journaled: tests change it to tell a kept instance from a newly made one, which starts
    // at 0.
    int value = 0;
};

// Asks the pool for type 1 while it loads, as a resource that reads another resource does.
class NestingResource : public CountingResource {
public:
    NestingResource(ResourcesPool& owner) : CountingResource(2), pool(owner) {}
    void load(const std::string& resourceName) override {
        // Asks while the pool is still busy making this resource, so getResource is entered a
        // second time; the inner load is journaled first.
        pool.getResource(1, "inner");
        CountingResource::load(resourceName);
    }
    ResourcesPool& pool;
};

class CountingPool : public ResourcesPool {
protected:
    // Makes fakes for types 0 to 5 and loads them here; other types give null, which the tests
    // expect getResource to turn into std::invalid_argument.
    std::unique_ptr<BaseResource> factory(int type, const std::string& name) override {
        std::unique_ptr<BaseResource> made;
        if (type == 2)
            made = std::make_unique<NestingResource>(*this);
        else if (type >= 0 && type <= 5)
            made = std::make_unique<CountingResource>(type);
        if (made)
            made->load(name);
        return made;
    }
};

class ResourcesPoolTest : public testing::Test {
protected:
    // The journal is global, and a pool that dies at the end of a test body still adds its save
    // and free lines, so each test must start by emptying it.
    void SetUp() override { journal.clear(); }
};

TEST_F(ResourcesPoolTest, SecondRequestReturnsTheCachedInstance) {
    CountingPool pool;
    auto& first = pool.getResource<CountingResource>(3, "");
    auto& second = pool.getResource<CountingResource>(3, "");
    EXPECT_EQ(&first, &second);
    // Checked while the pool is alive, so a single load line proves that the second request loaded
    // nothing.
    EXPECT_EQ(journal, std::vector<std::string>{"load 3:"});
}

TEST_F(ResourcesPoolTest, ChangesAreSeenByLaterRequests) {
    CountingPool pool;
    pool.getResource<CountingResource>(5, "Level.json").value = 7;
    EXPECT_EQ(pool.getResource<CountingResource>(5, "Level.json").value, 7);
}

TEST_F(ResourcesPoolTest, NamesAreExactKeys) {
    CountingPool pool;
    auto& unnamed = pool.getResource<CountingResource>(4, "");
    auto& named = pool.getResource<CountingResource>(4, "Templates.json");
    EXPECT_NE(&unnamed, &named);
    EXPECT_EQ(journal, (std::vector<std::string>{"load 4:", "load 4:Templates.json"}));
}

TEST_F(ResourcesPoolTest, ResourceLoadingAnotherFindsItThroughThePool) {
    CountingPool pool;
    pool.getResource(2, "outer");
    EXPECT_EQ(journal, (std::vector<std::string>{"load 1:inner", "load 2:outer"}));
    pool.getResource(1, "inner");
    // Still two lines: the nested request left its resource in the pool under the same type and
    // name.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ResourcesPoolTest, DestructionSavesEachOnceBeforeFreeingInOrder) {
    {
        CountingPool pool;
        pool.getResource(5, "b");
        pool.getResource(3, "");
        pool.getResource(5, "a");
        pool.getResource(0, "");
        // Drops the four load lines, so that only what the pool's destructor does at the closing
        // brace remains.
        journal.clear();
    }
    // The order is by type, then by name, not by request: 5:b, 3:, 5:a, 0: were asked for, and 0:,
    // 3:, 5:a, 5:b come out.
    EXPECT_EQ(journal, (std::vector<std::string>{"save 0:", "free 0:", "save 3:", "free 3:", "save 5:a",
                                                 "free 5:a", "save 5:b", "free 5:b"}));
}

TEST_F(ResourcesPoolTest, ClearSavesFreesAndLoadsAfresh) {
    CountingPool pool;
    pool.getResource<CountingResource>(3, "").value = 4;
    pool.clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"load 3:", "save 3:", "free 3:"}));
    // The fake save stores nothing, so the 4 is gone and a new instance shows 0. Comparing
    // addresses would prove less, since freed memory can be reused.
    EXPECT_EQ(pool.getResource<CountingResource>(3, "").value, 0);
}

TEST_F(ResourcesPoolTest, UnknownTypeIsAProgrammingError) {
    CountingPool pool;
    // 6 and -1 lie just outside the range the counting factory accepts.
    EXPECT_THROW(pool.getResource(6, ""), std::invalid_argument);
    EXPECT_THROW(pool.getResource(-1, ""), std::invalid_argument);
    // This one goes through ResourcesPool's own factory, not the counting override.
    ResourcesPool plain;
    EXPECT_THROW(plain.getResource(99, ""), std::invalid_argument);
}

TEST_F(ResourcesPoolTest, ProcessInstanceIsShared) {
    EXPECT_EQ(&ResourcesPool::getInstance(), &ResourcesPool::getInstance());
}

// At exit the process-wide pool saves through the file system and the engine's file utilities,
// so they must outlive it even when the pool is the first of them to be made.
TEST(ResourcesPoolExitTest, ProcessInstanceSavesAtExitWhateverWasMadeFirst) {
    // A fresh process runs the statement, so nothing is made before the pool.
    TESTKIT_USE_THREADSAFE_DEATH_TESTS();
    // Named by process id so that both processes agree on the folder: if the test runs as process
    // 100, it uses its own id and the child its parent's, and both get pool-exit-100/.
    auto folderOf = [](pid_t testProcess) {
        return testing::TempDir() + "pool-exit-" + std::to_string(testProcess) + "/";
    };
    const std::string folder = folderOf(getpid());
    std::filesystem::create_directories(folder);
    EXPECT_EXIT(
        {
            ResourcesPool& pool = ResourcesPool::getInstance();
            // The file system is built on first use, after this, in this fresh process.
            engine::FileUtils::getInstance().setWritablePath(folderOf(getppid()));
            pool.getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "").coins = 42;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    // EXPECT_EXIT has waited for the child to end, so whatever it saves at exit is written by now.
    std::ifstream saved(folder + "GameObjects/PlayerProgress.json");
    std::string text{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    // An exact text search: the number must be written as 42.0, with no space after the colon. A
    // missing file reads as empty text and fails here.
    EXPECT_NE(text.find(R"("coins":42.0)"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

} // namespace
