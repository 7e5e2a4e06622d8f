/*
 * Builds a small window for each case, puts one layout flaw in it and expects WindowFitFaults to
 * report that flaw alone, or nothing for the sound window. Each row of the table holds a function
 * that spoils a fresh Flawed and a piece of the expected message, where null marks the window that
 * must pass.
 */
#include "support/screens/WindowFitChecks.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace {

// A window of 300x200 on a game window of 400x300, with one flaw at a time.
struct Flawed {
    Flawed() {
        game.resize(400, 300);
        // The game window owns this one as its child, so the raw pointer is good for as long as
        // `game` lives.
        window = new QWidget(&game);
        window->setGeometry(50, 50, 300, 200);
    }
    QWidget game;
    QWidget* window;
};

TEST(WindowFitChecks, EachFlawAPlayerWouldMeetIsReported) {
    const struct Case {
        const char* name;
        void (*make)(Flawed&);
        const char* expected;
    } cases[] = {
        {"sound window", [](Flawed& f) { (new QPushButton("OK", f.window))->setGeometry(10, 10, 80, 30); }, nullptr},
        {"window past the game window", [](Flawed& f) { f.window->move(200, 50); }, "outside the game window"},
        {"button past its window", [](Flawed& f) { (new QPushButton("OK", f.window))->setGeometry(250, 10, 80, 30); },
         "outside its window"},
        {"two buttons overlapping",
         [](Flawed& f) {
             (new QPushButton("A", f.window))->setGeometry(10, 10, 80, 30);
             (new QPushButton("B", f.window))->setGeometry(60, 20, 80, 30);
         },
         "overlap"},
        {"one-line label cut",
         [](Flawed& f) { (new QLabel("a label far too long for its place", f.window))->setGeometry(10, 10, 40, 20); },
         "wide for its text"},
        {"row that cannot come into view",
         [](Flawed& f) {
             auto* area = new QScrollArea(f.window);
             area->setGeometry(10, 10, 200, 100);
             auto* content = new QWidget;
             // The content keeps this height of 100, so scrolling ends there, while the row added
             // to it lies from 150 to 180.
             content->resize(180, 100);
             (new QWidget(content))->setGeometry(0, 150, 180, 30);
             area->setWidget(content);
             area->setWidgetResizable(false);
         },
         "cannot be scrolled into view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flawed flawed;
        c.make(flawed);
        // Shown only after the flaw is made, because children added to a parent already visible
        // would stay hidden.
        flawed.game.show();
        const std::vector<std::string> faults = WindowFitFaults(*flawed.window, flawed.game);
        if (!c.expected) {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        // One flaw must give one fault; stopping here also keeps front() below from reading an
        // empty list.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.back());
        EXPECT_NE(faults.front().find(c.expected), std::string::npos) << faults.front();
    }
}

}  // namespace
