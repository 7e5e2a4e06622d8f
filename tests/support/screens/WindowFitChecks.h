#pragma once

#include <QWidget>

#include <string>
#include <vector>

// What a player needs of a window on any screen: it lies inside the game window, every control
// it shows lies inside it, no two buttons cover each other, no one-line label is cut, no label
// draws markup as text, and every row of a scrolled list can be brought into view. Each fault is
// one readable line.
std::vector<std::string> WindowFitFaults(QWidget& window, const QWidget& gameWindow);

// A size as "WxH" (screenshot names and test names) and a rectangle as "x,y WxH" (fault lines).
std::string SizeText(const QSize& size);
std::string RectText(const QRect& rect);
