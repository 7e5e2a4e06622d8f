#pragma once

#include <QWidget>

#include <string>

// Writes what the widget shows (`QWidget::grab`) to "<build>/screenshots/<name>.png" (a name may
// hold a subfolder), for a person to look at; answers whether the file was written.
bool SaveScreenshot(QWidget& widget, const std::string& name);

// Rewrites the index page of the window tour's pictures ("<build>/screenshots/tour/index.html"),
// a heading per window, from the pictures there: each case of the tour calls it after its own, so
// the last to end lists them all.
void WriteTourIndexPage();
