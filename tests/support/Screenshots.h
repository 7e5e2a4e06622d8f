#pragma once

#include <QWidget>

#include <string>

// Writes what the widget shows (`QWidget::grab`) to "<build>/screenshots/<name>.png" (a name may
// hold a subfolder), for a person to look at; answers whether the file was written.
bool SaveScreenshot(QWidget& widget, const std::string& name);
