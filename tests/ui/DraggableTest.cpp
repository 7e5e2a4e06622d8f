/*
 * Checks how a Draggable handle moves a widget with the pointer: lifted onto the canvas, carried
 * along, then put back into its layout. The fixture builds the window and the handle, `Lift`
 * starts a drag with a press and a move, and the two callbacks leave a count of begins and the
 * drop point for the tests to compare. Time-based behaviour advances only when the scene is
 * stepped. The canvas and the current scene are shared by the whole process, so each test sets
 * them up and takes them down again.
 */
#include "engine/Scene.h"
#include "ui/Draggable.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// A game window of 1024×600 whose window layer is the drag canvas, a panel with a list of two rows,
// and a handle on the first row. Pointer events go to the game window, as a person's do.
class DraggableTest : public testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->resize(1024, 600);
        canvas = new QWidget(window.get());
        canvas->setGeometry(0, 0, 1024, 600);
        panel = new QWidget(canvas);
        panel->setGeometry(100, 100, 300, 300);
        auto* layout = new QVBoxLayout(panel);
        element = new QWidget(panel);
        element->setFixedSize(100, 40);
        other = new QWidget(panel);
        other->setFixedSize(100, 40);
        layout->addWidget(element);
        layout->addWidget(other);
        window->show();
        // The window has to be on screen before the tests ask for its native handle and send
        // pointer events to it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Draggable::SetCanvas(canvas);
        handle = Scene::current().createObject("Row")->addComponent<Draggable>();
        handle->SetElement(element);
        handle->DragBegin = [this](QWidget* dragged) {
            ++begins;
            EXPECT_EQ(dragged, element);
        };
        handle->DragEnd = [this](QWidget* dragged, QPoint screen) {
            EXPECT_EQ(dragged, element);
            // The handler gets a screen position; it is converted to window coordinates so that it
            // can be compared with the points the tests press and release at.
            drop = window->mapFromGlobal(screen);
        };
        // Gives the new component a frame before any pointer event arrives.
        Scene::current().step(0.025);
    }
    void TearDown() override {
        // The scene, and the handle in it, goes first, while the widgets it points to still exist;
        // the window is destroyed later with the fixture. The canvas pointer is then cleared
        // because it would outlive its widget.
        Scene::resetCurrent();
        Draggable::SetCanvas(nullptr);
    }

    QWindow* game() const { return window->windowHandle(); }
    // Where the element's top left lies in the game window.
    QPoint ElementAt() const { return element->mapTo(window.get(), QPoint(0, 0)); }
    void Press(QPoint at) { QTest::mousePress(game(), Qt::LeftButton, {}, at); }
    void Move(QPoint to) { QTest::mouseMove(game(), to); }
    void Release(QPoint at) { QTest::mouseRelease(game(), Qt::LeftButton, {}, at); }
    // Press on the element's middle and move far enough to start the drag.
    QPoint Lift() {
        const QPoint start = ElementAt() + QPoint(50, 20);
        Press(start);
        // The returned point is where the pointer now is, and tests add to it for their next move.
        const QPoint moved = start + QPoint(20, 0);
        Move(moved);
        return moved;
    }
    // Each frame is a tenth of a second, so `Frames(15)` is 1.5 s.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Scene::current().step(0.1);
    }

    std::unique_ptr<QWidget> window;
    QWidget* canvas = nullptr;
    QWidget* panel = nullptr;
    QWidget* element = nullptr;
    QWidget* other = nullptr;
    Draggable* handle = nullptr;
    int begins = 0;
    // Empty until DragEnd runs, which tells a drag with no drop from a drop at the origin.
    std::optional<QPoint> drop;
};

TEST_F(DraggableTest, AnElementIsLiftedOntoTheCanvasFollowsThePointerAndIsDroppedBackInItsPlace) {
    const QPoint home = ElementAt();
    QPoint pointer = Lift();
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(handle->isDragging());
    EXPECT_EQ(element->parentWidget(), canvas);
    EXPECT_TRUE(element->isVisible());
    // The element moves by the full 20 pixels, so the distance needed to start the drag is not
    // lost and the grip stays under the pointer.
    EXPECT_EQ(ElementAt(), home + QPoint(20, 0));
    pointer += QPoint(200, 150);
    Move(pointer);
    EXPECT_EQ(ElementAt(), home + QPoint(220, 150));
    Release(pointer);
    EXPECT_FALSE(handle->isDragging());
    ASSERT_TRUE(drop);
    EXPECT_EQ(*drop, pointer);
    EXPECT_EQ(element->parentWidget(), panel);
    // Index 0 means it is back ahead of the other row, not appended to the end of the list.
    EXPECT_EQ(qobject_cast<QVBoxLayout*>(panel->layout())->indexOf(element), 0);
    EXPECT_TRUE(element->isVisible());
    EXPECT_EQ(begins, 1);
}

TEST_F(DraggableTest, APointerWithin40PixelsOfAnEdgeFreezesTheElementUntilItComesBack) {
    struct EdgeCase {
        QPoint pointer;
        bool moves;
    };
    // The limit itself counts as frozen. On the far sides it is measured from the canvas size:
    // 1024 - 40 = 984 and 600 - 40 = 560 freeze, 983 and 559 still move.
    const std::vector<EdgeCase> cases = {
        {{40, 300}, false}, {{41, 300}, true}, {{984, 300}, false}, {{983, 300}, true},
        {{500, 40}, false}, {{500, 41}, true}, {{500, 560}, false}, {{500, 559}, true},
    };
    Lift();
    for (const EdgeCase& edge : cases) {
        SCOPED_TRACE(testing::Message() << edge.pointer.x() << "," << edge.pointer.y());
        // Goes back to the middle before each case, so a freeze from the previous one is over and
        // `before` is taken from a moving element.
        Move(QPoint(600, 300));
        const QPoint before = ElementAt();
        Move(edge.pointer);
        EXPECT_EQ(ElementAt() != before, edge.moves);
    }
    Release(QPoint(600, 300));
}

TEST_F(DraggableTest, AnElementBoundToItsParentStopsAtTheParentsEdge) {
    handle->parentOnly = true;
    QPoint pointer = Lift();
    const QPoint inside = ElementAt();
    // The pointer leaves the panel: the element stays where it was.
    Move(QPoint(600, 250));
    EXPECT_EQ(ElementAt(), inside);
    // Inside the panel, but the element's middle would leave it: the step is undone.
    Move(QPoint(395, 130));
    const QPoint middle = ElementAt() + QPoint(50, 20);
    EXPECT_TRUE(QRect(panel->mapTo(window.get(), QPoint(0, 0)), panel->size()).contains(middle));
    Move(pointer + QPoint(10, 10));
    // The refused moves left no offset behind: ten pixels from the old pointer position give ten
    // pixels from the old element position.
    EXPECT_EQ(ElementAt(), inside + QPoint(10, 10));
    Release(pointer + QPoint(10, 10));
}

TEST_F(DraggableTest, AnElementLeftOutsideItsBoundsReturnsAfterTwoSecondsAndComingBackResetsTheCount) {
    // A window left outside the layer after the screen shrank.
    handle->DragBegin = [](QWidget*) {};
    handle->DragEnd = nullptr;
    // The handle now drags the whole panel, so the DragBegin that expects the row has to be
    // replaced first.
    handle->SetElement(panel);
    Scene::current().step(0.025);
    // Begins and ends a drag on the same point, so the element is known to the handle but not
    // moved by it.
    handle->OnBeginDrag(panel->mapToGlobal(QPoint(10, 10)));
    handle->OnEndDrag(panel->mapToGlobal(QPoint(10, 10)));
    panel->move(1100, 100);
    // At x = 1100 the panel lies wholly outside the 1024 pixel canvas, and 15 frames count up 1.5
    // s.
    Frames(15);
    EXPECT_NEAR(handle->timeReturn, 1.5, 1e-6);
    // Inside again, since 700 + 300 = 1000, and a single frame there clears the count.
    panel->move(700, 100);
    Frames(1);
    EXPECT_EQ(handle->timeReturn, 0);
    panel->move(1100, 100);
    // Counted anew from zero: 1.9 s leave the panel where it is, and the twentieth frame reaches
    // two seconds and centres it at (362, 150).
    Frames(19);
    EXPECT_EQ(panel->pos(), QPoint(1100, 100));
    Frames(1);
    EXPECT_EQ(panel->pos(), QPoint((1024 - 300) / 2, (600 - 300) / 2));
}

TEST_F(DraggableTest, ADragCutShortReturnsTheElementAndReportsNoDrop) {
    struct CutCase {
        const char* name;
        std::function<void(DraggableTest&)> cut;
        bool visibleAfter;
    };
    const std::vector<CutCase> cases = {
        {"the element hidden", [](DraggableTest& t) { t.element->hide(); }, false},
        {"the handle switched off", [](DraggableTest& t) { t.handle->SetOn(false); }, true},
        {"the list hidden",
         [](DraggableTest& t) {
             // The lifted element is a child of the canvas and stays visible when its list is
             // hidden, so the handle needs a frame to notice.
             t.panel->hide();
             Frames(1);
         },
         true},
    };
    for (const CutCase& cutCase : cases) {
        SCOPED_TRACE(cutCase.name);
        // Undoes what the previous case switched off or hid, so that every case starts from the
        // same state.
        drop.reset();
        handle->SetOn(true);
        panel->show();
        element->show();
        Frames(1);
        const QPoint pointer = Lift();
        ASSERT_TRUE(handle->isDragging());
        cutCase.cut(*this);
        EXPECT_FALSE(handle->isDragging());
        EXPECT_EQ(element->parentWidget(), panel);
        EXPECT_EQ(qobject_cast<QVBoxLayout*>(panel->layout())->indexOf(element), 0);
        // `isHidden` reports the element's own flag. `isVisible` would be false in the last case
        // merely because the panel around it is hidden.
        EXPECT_EQ(!element->isHidden(), cutCase.visibleAfter);
        // The button goes up after the drag has already ended, and this late release must not be
        // reported as a drop.
        Release(pointer);
        EXPECT_FALSE(drop);
    }
}

TEST_F(DraggableTest, AnElementDestroyedMidDragEndsTheDragQuietly) {
    const QPoint pointer = Lift();
    delete element;
    // Deleting the widget took it off the canvas, so the window will not delete it again; the
    // fixture's own pointer is cleared because it now dangles.
    element = nullptr;
    Frames(1);
    EXPECT_FALSE(handle->isDragging());
    Release(pointer);
    EXPECT_FALSE(drop);
}

TEST_F(DraggableTest, ADropWithoutAHandlerOnlyPutsTheElementBack) {
    handle->DragEnd = nullptr;
    handle->DragBegin = [](QWidget*) {};
    const QPoint pointer = Lift();
    Release(pointer + QPoint(100, 100));
    EXPECT_EQ(element->parentWidget(), panel);
    EXPECT_FALSE(handle->isDragging());
}

TEST_F(DraggableTest, APressWithoutAMoveIsNoDrag) {
    const QPoint start = ElementAt() + QPoint(50, 20);
    Press(start);
    Release(start);
    // The drag starts on movement, not on the press, so a plain click calls neither handler.
    EXPECT_EQ(begins, 0);
    EXPECT_FALSE(drop);
}

}  // namespace
