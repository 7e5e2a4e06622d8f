#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

// Writes generated assets below the data folder, by resource path, and counts them. Images are
// written without any time or software stamp, so a re-run gives the same bytes.
class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path dataFolder) : root_(std::move(dataFolder)) {}

    // "Sprites/Avatars/3" becomes <data>/Sprites/Avatars/3.png; false (with a message) on failure.
    bool writePng(const QString& resourcePath, const QImage& image);
    // Bytes made elsewhere (the sounds), under their file name below the data folder.
    bool writeFile(const QString& fileName, const QByteArray& bytes);

    // Counts a failure found by the caller (it says what failed).
    void fail() { ++failed_; }

    int written() const { return written_; }
    // The files written, below the data folder with their extensions, in writing order.
    const std::vector<std::string>& files() const { return files_; }
    int failed() const { return failed_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> files_;
    int written_ = 0;
    int failed_ = 0;
};
