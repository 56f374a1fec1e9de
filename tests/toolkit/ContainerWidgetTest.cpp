/*
 * Checks how a `ContainerWidget` places, measures, adds and clears its nodes. The parameterised
 * test runs a table of rows and compares each visible node with an expected centre; the single
 * tests cover the empty row, hidden nodes, relayout on adding, and refused nodes. The fixture's
 * running scene is used directly only where a node needs another parent.
 */
#include "support/UiFixture.h"

#include "toolkit/ContainerWidget.h"

#include <cmath>

using namespace engine;

namespace {

class ContainerWidgetTest : public UiFixture {
protected:
    Node* node(float width, float height) {
        Node* n = Node::create();
        n->setContentSize({width, height});
        return n;
    }
};

// One row layout: `widths` and `visible` run in parallel, while `centres` has entries for the
// visible nodes only.
struct RowCase {
    const char* name;
    float rowWidth;
    std::vector<float> widths;
    std::vector<bool> visible;
    std::vector<float> centres; // x of each visible node, in order
};

// GoogleTest calls this to describe a failing case in place of dumping the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name << ": row " << c.rowWidth << " wide, " << c.widths.size() << " nodes";
}

class ContainerRowLayout : public ContainerWidgetTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ContainerRowLayout, SpacesTheVisibleNodesEvenly) {
    const RowCase& c = GetParam();
    ContainerWidget* row = ContainerWidget::create();
    std::vector<Node*> nodes;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        nodes.push_back(node(c.widths[i], 40));
        // A position the layout would not give, so a node that was skipped can be told from one
        // that was placed.
        nodes.back()->setPosition(-7, -9);
        nodes.back()->setVisible(c.visible[i]);
        row->addNode(nodes.back());
    }
    // The width is set after the nodes are added and `resize` is not called, so the size change
    // itself must lay the row out again.
    row->setContentSize({c.rowWidth, 60});

    // Advances on visible nodes only: in MiddleHidden the third node is compared with
    // `centres[1]`.
    std::size_t next = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        if (!c.visible[i]) {
            EXPECT_EQ(nodes[i]->getPosition(), Vec2(-7, -9)); // left where it was
            continue;
        }
        ASSERT_LT(next, c.centres.size());
        EXPECT_NEAR(nodes[i]->getPositionX(), c.centres[next++], 0.01f);
        // Half of the row's height of 60.
        EXPECT_EQ(nodes[i]->getPositionY(), 30.0f);
        EXPECT_EQ(nodes[i]->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    // Catches a table entry that lists more centres than there are visible nodes.
    EXPECT_EQ(next, c.centres.size());
}

// The free width is shared equally before, between and after the visible nodes. Three nodes of 100
// in 1000 leave 700 for 4 gaps of 175, so the first centre is 175 + 50 = 225. With the middle one
// hidden, 800 over 3 gaps gives 266.67 and a first centre of 316.67. In the row of 200 the gap is
// -25, so the nodes overlap and the first centre is 25.
INSTANTIATE_TEST_SUITE_P(
    Rows, ContainerRowLayout,
    ::testing::Values(
        RowCase{"ThreeNodesGap175", 1000, {100, 100, 100}, {true, true, true}, {225, 500, 775}},
        RowCase{"MiddleHidden", 1000, {100, 100, 100}, {true, false, true}, {316.67f, 683.33f}},
        RowCase{"UnequalWidths", 700, {100, 200, 100}, {true, true, true}, {125, 350, 575}},
        RowCase{"WiderThanTheRowOverlaps", 200, {100, 100, 100}, {true, true, true}, {25, 100, 175}},
        RowCase{"AllHidden", 500, {100, 100}, {false, false}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ContainerWidgetTest, EmptyRowMeasuresNothingAndPlacesNothing) {
    ContainerWidget* row = ContainerWidget::create();
    row->setContentSize({1000, 100});
    EXPECT_EQ(row->getButtonsWidth(), 0.0f);
    EXPECT_EQ(row->getButtonsCount(), 0);
    EXPECT_EQ(row->getMaxButtonHeight(), 0.0f);
    // An explicit layout must also cope with a row that has no nodes.
    row->resize();
    EXPECT_EQ(row->getChildrenCount(), 0u);
}

TEST_F(ContainerWidgetTest, MeasuresVisibleWidthsButEveryHeight) {
    ContainerWidget* row = ContainerWidget::create();
    row->addNode(node(100, 30));
    Node* hidden = node(80, 90);
    hidden->setVisible(false);
    row->addNode(hidden);
    row->addNode(node(50, 60));
    // The hidden 80 is left out of the width, 100 + 50, and out of the count, yet its height of 90
    // is the maximum.
    EXPECT_EQ(row->getButtonsWidth(), 150.0f);
    EXPECT_EQ(row->getButtonsCount(), 2);
    EXPECT_EQ(row->getMaxButtonHeight(), 90.0f);
}

TEST_F(ContainerWidgetTest, AddingLaysOutAtOnceAndClearEmptiesTheRow) {
    ContainerWidget* row = ContainerWidget::create();
    EXPECT_EQ(row->getColor(), Color3B(0, 0, 255));
    row->setContentSize({400, 100});
    Node* first = node(100, 10);
    row->addNode(first);
    // A single node of 100 in 400 has gaps of 150 on both sides, so its centre is 200.
    EXPECT_EQ(first->getPosition(), Vec2(200, 50));
    row->addNode(node(100, 10));
    // Two nodes leave 200 for 3 gaps of 66.67, and half the node's width adds 50.
    EXPECT_NEAR(first->getPositionX(), 116.67f, 0.01f); // moved by the second
    ASSERT_EQ(row->getNodes().size(), 2u);

    row->clear();
    EXPECT_EQ(row->getChildrenCount(), 0u);
    EXPECT_TRUE(row->getNodes().empty());
    // Clearing must detach the nodes as well as forget them.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(row->getButtonsCount(), 0);
}

TEST_F(ContainerWidgetTest, NodeThatHasAParentAlreadyIsRefused) {
    ContainerWidget* row = ContainerWidget::create();
    Node* elsewhere = node(100, 10);
    scene->addChild(elsewhere);
    row->addNode(elsewhere);
    // A null node is ignored and adds no entry.
    row->addNode(nullptr);
    EXPECT_TRUE(row->getNodes().empty());
    EXPECT_EQ(elsewhere->getParent(), scene);
}

} // namespace
