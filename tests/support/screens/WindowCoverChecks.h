#pragma once

#include <QWidget>

#include <string>
#include <vector>

// What stands between a player and an open window: a panel or layer stacked over it where it lies
// (the balance sheet, the game log, the block layer that dims the screen behind the menus), and
// each of its buttons that a click at its middle does not reach. Each fault is one readable line.
std::vector<std::string> WindowCoverFaults(QWidget& window);

// A click at the middle of the widget, sent to the game window as the platform sends it: it goes
// to whatever is drawn there, which need not be the widget.
void ClickThroughWindow(QWidget& widget);
