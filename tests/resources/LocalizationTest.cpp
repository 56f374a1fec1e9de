/*
 * Follows translations from JSON text to what a player sees. The first tests parse text directly
 * and look at the screens and templates kept from it, or apply the templates to definitions. The
 * scene tests build a small node tree inside a live session and let the translator set its texts
 * and pictures by path. The file tests check which language file is chosen, from the language code
 * down to the default folder.
 */
#include "resources/Localization.h"

#include "data/BaseDef.h"
#include "resources/FileSystem.h"

#include "ResourceFolders.h"
#include "engine/app/Application.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Image.h"
#include "engine/files/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;

// Builds a translator from text alone, with no language file looked up. The folder is what picture
// elements remember as the place of their files.
Localization parsed(const std::string& text, const std::string& folder = "/images/") {
    Localization l;
    l.loadFromString(text, folder);
    return l;
}

TEST(Localization, ReadsScreensAndTemplates) {
    Localization l = parsed(R"({
      "Screens": {
        "GameMapScene": [
          {"path": ["top", "title"], "value": "Map"},
          {"path": ["top", "logo"], "value": "logo.png", "is_image": 1}
        ]
      },
      "Templates": {"hero1": {"name": "Barrel", "description": "An old barrel."}}
    })");
    ASSERT_EQ(l.getScreens().count("GameMapScene"), 1u);
    const auto& elements = l.getScreens().at("GameMapScene");
    ASSERT_EQ(elements.size(), 2u);
    // An entry is keyed by its whole path, the list of node names from below the root down to the
    // node.
    EXPECT_EQ(elements[0].entries.at({"top", "title"}), (TraslationString{"Map", false}));
    EXPECT_EQ(elements[1].entries.at({"top", "logo"}), (TraslationString{"logo.png", true}));
    EXPECT_EQ(elements[1].imageFolder, "/images/");
    EXPECT_EQ(l.getTemplates().at("hero1").at("name"), "Barrel");
}

TEST(Localization, ElementsThatYieldNothing) {
    // Each element of A fails in its own way: an empty path, an empty or absent value, not an
    // object, a path without a single string, a path that is no array, a value that is no string.
    // B is not a list and C is empty. A screen left with no elements is not stored at all, so the
    // whole map is empty.
    Localization l = parsed(R"({"Screens": {
        "A": [{"path": [], "value": "x"}, {"path": ["n"], "value": ""}, {"path": ["n"]}, "text", 5,
              {"path": [1, 2], "value": "x"}, {"path": "n", "value": "x"}, {"path": ["n"], "value": 7}],
        "B": {"path": ["n"], "value": "x"},
        "C": []
    }})");
    EXPECT_TRUE(l.getScreens().empty());
}

TEST(Localization, MemberNamesAreRecognisedByTheirBeginning) {
    // "pathway" counts as path, "valueText" as value and "is_image_flag" as is_image. The number
    // inside the path is skipped, so the steps left are a and b.
    Localization l = parsed(R"({"Screens": {"A": [
        {"pathway": ["a", 3, "b"], "valueText": "x", "is_image_flag": 1}
    ]}})");
    const auto& entries = l.getScreens().at("A").at(0).entries;
    EXPECT_EQ(entries.at({"a", "b"}), (TraslationString{"x", true}));
}

TEST(Localization, OnlyTheInteger1MarksAPicture) {
    // Each mark is pasted into the JSON as it stands, so "\"1\"" arrives as a string and 1.0 as a
    // floating-point number, which the parser keeps apart from the integer 1. The entry is kept in
    // each case, as a text.
    for (const char* mark : {"true", "\"1\"", "1.0", "2", "0"}) {
        std::string json =
            std::string(R"({"Screens": {"A": [{"path": ["n"], "value": "v", "is_image": )") + mark + "}]}}";
        EXPECT_FALSE(parsed(json).getScreens().at("A").at(0).entries.begin()->second.isImage) << mark;
    }
}

TEST(Localization, FirstOfTwoEqualNamesCounts) {
    Localization l = parsed(R"({
      "Screens": {"A": [{"path": ["n"], "value": "first"}], "A": [{"path": ["n"], "value": "second"}]},
      "Templates": {"t": {"name": "first", "name": "again"}, "t": {"name": "second"}}
    })");
    // The second "A" is neither merged nor put in place of the first. The same holds for templates
    // and for the members inside one.
    EXPECT_EQ(l.getScreens().at("A").size(), 1u);
    EXPECT_EQ(l.getScreens().at("A")[0].entries.begin()->second.value, "first");
    EXPECT_EQ(l.getTemplates().at("t").at("name"), "first");
}

TEST(Localization, TemplateMembersOfTheWrongKindAreSkipped) {
    Localization l =
        parsed(R"({"Templates": {"t": {"name": 5, "description": "ok", "x": {"y": 1}}, "u": "no"}})");
    // Only the string member is left: the number and the nested object are dropped one by one,
    // without losing the template. "u" is no object and is not stored.
    EXPECT_EQ(l.getTemplates().at("t"), (TemplatesTranslation{{"description", "ok"}}));
    EXPECT_EQ(l.getTemplates().count("u"), 0u);
}

TEST(Localization, PictureNamesLeavingTheFolderAreRefused) {
    Localization l = parsed(R"({"Screens": {"A": [
        {"path": ["a"], "value": "../../PlayerProgress.json", "is_image": 1},
        {"path": ["b"], "value": "/etc/passwd", "is_image": 1},
        {"path": ["c"], "value": "../not a file name, just text"}
    ]}})");
    const auto& elements = l.getScreens().at("A");
    // A refused picture is dropped as a whole element, not kept with an empty name, so c is now at
    // index 0.
    ASSERT_EQ(elements.size(), 1u); // texts are texts, whatever they say
    EXPECT_EQ(elements[0].entries.begin()->first, ScreneTranslation::Path{"c"});
}

TEST(Localization, BadTextGivesAnEmptyTranslator) {
    // The last text breaks off inside an open object; nothing read before the break may be kept.
    for (const char* text : {"", "nope", "[1]", "{\"Screens\": 3, \"Templates\": []}", "{\"Screens\": {"}) {
        Localization l = parsed(text);
        EXPECT_TRUE(l.getScreens().empty()) << text;
        EXPECT_TRUE(l.getTemplates().empty()) << text;
    }
    // A parser that calls itself for each bracket could run out of stack on 100000 levels of
    // nesting. The load has to come back with an empty translator instead.
    std::string deep = "{\"Screens\": " + std::string(100000, '[') + "}";
    EXPECT_TRUE(parsed(deep).getScreens().empty());
}

TEST(Localization, TranslateDefReplacesOnlyWhatIsGiven) {
    Localization l =
        parsed(R"({"Templates": {"hero1": {"description": "New words."}, "hero2": {"name": "Ember"}}})");
    // hero1 has only a description to give and hero2 only a name, so the other field of each must
    // keep its value. hero9 has no template and stays as it is.
    BaseDef one, two, other;
    one.uid = "hero1";
    one.name = "Barrel";
    two.uid = "hero2";
    two.description = "old";
    other.uid = "hero9";
    other.name = "kept";
    l.translateDef(&one);
    l.translateDef(&two);
    l.translateDef(&other);
    // A null definition is allowed and does nothing.
    l.translateDef(nullptr);
    EXPECT_EQ(one.name, "Barrel");
    EXPECT_EQ(one.description, "New words.");
    EXPECT_EQ(two.name, "Ember");
    EXPECT_EQ(two.description, "old");
    EXPECT_EQ(other.name, "kept");
}

// A small screen: root -> top -> {title (text), logo (image), box (plain node)}.
class LocalizationSceneTest : public testing::Test {
protected:
    void SetUp() override {
        session.emplace(GameSession::Setup{});
        root = Node::create();
        Node* top = Node::create();
        title = engine::Text::create();
        title->setString("old");
        logo = engine::ImageView::create();
        box = Node::create();
        // The names given to addChild are the steps a path is made of; the root is where the
        // search starts and is not named.
        root->addChild(top, 0, "top");
        top->addChild(title.get(), 0, "title");
        top->addChild(logo.get(), 0, "logo");
        top->addChild(box, 0, "box");

        // 4 by 4 pixels of 4 bytes each, 64 bytes in all. The picture is really written to disk so
        // that the image view can load a texture from it.
        std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(std::move(rgba), 4, 4));
        ASSERT_TRUE(image.saveToFile(folder.path() + "logo_en.png"));
    }
    // The nodes are let go before the session, so that the fixture holds none of them once the
    // session has ended.
    void TearDown() override {
        root.reset();
        title.reset();
        logo.reset();
        session.reset();
    }

    // Wraps the elements in a screen named S and uses the temporary folder for pictures, so
    // "logo_en.png" leads to the file written in SetUp.
    Localization translator(const std::string& elements) {
        return parsed(R"({"Screens": {"S": [)" + elements + "]}}", folder.path());
    }

    testkit::TempFolder folder;
    std::optional<GameSession> session; // live from SetUp to TearDown
    engine::RefPtr<Node> root;
    engine::RefPtr<engine::Text> title;
    engine::RefPtr<engine::ImageView> logo;
    // A plain pointer that does not keep the node alive; the tree does that, so it is good only
    // while the root lives.
    Node* box = nullptr;
};

TEST_F(LocalizationSceneTest, NodeByPath) {
    // An empty path means the starting node itself, but a null start gives null even then.
    EXPECT_EQ(getNodeByPath(root.get(), {}), root.get());
    EXPECT_EQ(getNodeByPath(root.get(), {"top", "title"}), title.get());
    EXPECT_EQ(getNodeByPath(root.get(), {"top", "missing", "title"}), nullptr);
    // Each step looks among direct children only: "title" lies two levels down and is not found
    // from the root.
    EXPECT_EQ(getNodeByPath(root.get(), {"title"}), nullptr);
    EXPECT_EQ(getNodeByPath(nullptr, {}), nullptr);
    EXPECT_EQ(getNodeByPath(nullptr, {"top"}), nullptr);
}

TEST_F(LocalizationSceneTest, SetsTextsAndPictures) {
    Localization l = translator(R"({"path": ["top", "title"], "value": "Hello"},
                                   {"path": ["top", "logo"], "value": "logo_en.png", "is_image": 1})");
    l.translateScene(root.get(), "S");
    EXPECT_EQ(title->getString(), "Hello");
    // The name set on the view is the element's folder followed by its value.
    EXPECT_EQ(logo->getFileName(), folder.path() + "logo_en.png");
    EXPECT_NE(logo->getTexture(), nullptr);
}

TEST_F(LocalizationSceneTest, EntriesOfTheWrongKindOrPlaceAreSkipped) {
    // The mark and the kind of node must agree: a picture is not set on a text, nor a text on an
    // image view or a plain node. A path that breaks off midway changes nothing either.
    Localization l = translator(R"({"path": ["top", "title"], "value": "logo_en.png", "is_image": 1},
                                   {"path": ["top", "logo"], "value": "text on a picture"},
                                   {"path": ["top", "box"], "value": "text on a plain node"},
                                   {"path": ["top", "nothing", "title"], "value": "lost"})");
    l.translateScene(root.get(), "S");
    EXPECT_EQ(title->getString(), "old");
    EXPECT_EQ(logo->getTexture(), nullptr);
    // A null scene and a screen without translations are both accepted and do nothing.
    l.translateScene(nullptr, "S");
    l.translateScene(root.get(), "Other");
}

TEST_F(LocalizationSceneTest, MissingPictureLeavesTheImageViewEmpty) {
    Localization l = translator(R"({"path": ["top", "logo"], "value": "nope.png", "is_image": 1})");
    l.translateScene(root.get(), "S");
    EXPECT_EQ(logo->getTexture(), nullptr);
}

// The language file through the file system and its fallbacks.
class LocalizationFileTest : public ResourceFolders {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base has to be called by hand or its
        // preparation would be left out.
        ResourceFolders::SetUp();
        shipped.write("Languages/default/translation.json", R"({"Templates": {"t": {"name": "default"}}})");
        shipped.write("Languages/en/translation.json", R"({"Templates": {"t": {"name": "english"}}})");
    }
    // Tells which file was read, as each one gives template "t" a different name. Empty means that
    // no template "t" was loaded.
    static std::string nameIn(const Localization& l) {
        auto it = l.getTemplates().find("t");
        return it == l.getTemplates().end() ? "" : it->second.at("name");
    }
};

TEST_F(LocalizationFileTest, LanguageFallbacks) {
    EXPECT_EQ(nameIn(Localization("en")), "english");
    // A language without a file, an empty code and a code that climbs out of the language folder
    // all end at the default file.
    EXPECT_EQ(nameIn(Localization("fr")), "default");
    EXPECT_EQ(nameIn(Localization("")), "default");
    EXPECT_EQ(nameIn(Localization("../en")), "default");
    // For the same language, the saved file is chosen over the shipped one.
    saved.write("Languages/en/translation.json", R"({"Templates": {"t": {"name": "saved"}}})");
    EXPECT_EQ(nameIn(Localization("en")), "saved");
}

// The smallest application that can be created. The test needs one alive to answer for the
// device's language, and its handlers have nothing to do.
class QuietApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// The device's language picks the file: the locale settings on a desktop, a code set over
// them, and none without an application.
TEST_F(LocalizationFileTest, TheDeviceLanguagePicksTheFile) {
    // LC_ALL and LC_MESSAGES outrank LANG and count as unset when empty, so LANG decides here
    // whatever the settings of the machine running the tests.
    const testkit::ScopedEnv all{"LC_ALL", ""};
    const testkit::ScopedEnv messages{"LC_MESSAGES", ""};
    const testkit::ScopedEnv lang{"LANG", "en_US.UTF-8"};
    // LANG already says English, yet without an application the code is empty.
    EXPECT_EQ(Localization::currentLanguageCode(), "");
    {
        QuietApplication app;
        EXPECT_EQ(nameIn(Localization(Localization::currentLanguageCode())), "english");
        // There is no French file, so getting the default one shows that the code set by hand wins
        // over the locale.
        app.setCurrentLanguageCode("fr");
        EXPECT_EQ(nameIn(Localization(Localization::currentLanguageCode())), "default");
        Localization::setLanguageCode("en");
        EXPECT_EQ(Localization::currentLanguageCode(), "en");
        // Cleared so that no chosen code is left behind for what runs next.
        Localization::setLanguageCode("");
    }
}

TEST_F(LocalizationFileTest, ImageFolderIsTheLanguageFolderUnderTheWritableRoot) {
    shipped.write("Languages/en/translation.json", R"({"Screens": {"S": [{"path": ["a"], "value": "x.png",
        "is_image": 1}]}})");
    // The translation was read from the shipped folder, but its pictures are expected under the
    // saved one.
    EXPECT_EQ(Localization("en").getScreens().at("S")[0].imageFolder, saved.path() + "Languages/en/");
}

TEST_F(LocalizationFileTest, NoFileGivesAnEmptyTranslator) {
    // Only the saved folder is searched now, and nothing was written there, so even the shipped
    // default file is out of reach.
    engine::FileUtils::getInstance().setSearchPaths({saved.path()});
    Localization l("en");
    EXPECT_TRUE(l.getTemplates().empty());
    EXPECT_TRUE(l.getScreens().empty());
}

} // namespace
