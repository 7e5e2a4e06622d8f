/*
 * Creates the folders a file needs, then overwrites the file. Each write ends in one of two ways:
 * it is counted and listed, or it is counted as failed with a message, so a run can go on after a
 * failure.
 */
#include "AssetWriter.h"

#include <QFile>

#include <iostream>

bool AssetWriter::writePng(const QString& resourcePath, const QImage& image) {
    // The extension is appended as text, so a dot within the name is kept.
    const std::filesystem::path file = root_ / (resourcePath.toStdString() + ".png");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    QFile out(QString::fromStdString(file.string()));
    // Compression level fixed: the bytes must not depend on the library's default.
    if (error || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || !image.save(&out, "PNG", 0)) {
        std::cerr << "cannot write " << file << "\n";
        ++failed_;
        return false;
    }
    ++written_;
    files_.push_back(resourcePath.toStdString() + ".png");
    return true;
}

bool AssetWriter::writeFile(const QString& fileName, const QByteArray& bytes) {
    const std::filesystem::path file = root_ / fileName.toStdString();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    QFile out(QString::fromStdString(file.string()));
    // A folder error stops the check before the file is opened, and a write that takes fewer bytes
    // counts as a failure.
    if (error || !out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::cerr << "cannot write " << file << "\n";
        ++failed_;
        return false;
    }
    ++written_;
    files_.push_back(fileName.toStdString());
    return true;
}
