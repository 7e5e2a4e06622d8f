// The packaged art and sounds under test: every picture and clip the code or the data names is in
// data/ and loads as what it should be, nothing shipped goes unused, the ambience loops cleanly,
// and the generator draws the committed files again.
#include "AssetGenerator.h"
#include "AssetWriter.h"

#include "cards/CardsDeck.h"
#include "cards/WorkEventImages.h"
#include "config/SettingsManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "game/BoardsData.h"
#include "game/GameManager.h"
#include "ui/AssetNames.h"
#include "ui/AudioClipLoader.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The data folder of the source tree, read directly to see what is committed there.
const std::filesystem::path kData = LIFEGAME_SOURCE_DATA_DIR;

// The picture that stands in for a card without an image of its own. Like the other resource names
// it carries no file extension.
std::string CategoryPicture(CardCategory category) {
    return AssetNames::InFolder(AssetNames::kEventsFolder, CardCategoryName(category));
}

// The bytes of a file; empty when it cannot be read.
QByteArray Bytes(const std::filesystem::path& file) {
    // An empty result makes ReadWav return a Wav of zeros, which then fails the format check of
    // the clip test.
    QFile in(QString::fromStdString(file.string()));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Format 0 means that no header was read; plain PCM is 1.
struct Wav {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
};

// The header fields and the samples of a plain PCM WAV as the generator writes it.
Wav ReadWav(const QByteArray& bytes) {
    Wav wav;
    // The header of a plain PCM file takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk
    // and 8 for the start of the data chunk. The fields below are read at fixed places, so this
    // fits only files with no other chunk before the samples.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt ")
        return wav;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    wav.format = qFromLittleEndian<uint16_t>(data + 20);
    wav.channels = qFromLittleEndian<uint16_t>(data + 22);
    wav.rate = qFromLittleEndian<uint32_t>(data + 24);
    wav.bits = qFromLittleEndian<uint16_t>(data + 34);
    const uint32_t size = qFromLittleEndian<uint32_t>(data + 40);
    // A sample is taken only if both its bytes lie within the declared size and within the file. A
    // declared size of 5 gives two samples and drops the odd byte; a size larger than the file
    // stops at the file's end.
    for (uint32_t at = 44; at + 1 < 44 + size && at + 1 < static_cast<uint32_t>(bytes.size()); at += 2)
        wav.samples.push_back(qFromLittleEndian<int16_t>(data + at));
    return wav;
}

// The packaged cards and characters, as the game loads them.
class PackagedResources : public testing::Test {
protected:
    void SetUp() override {
        GameObject* managers = Scene::current().createObject("Managers");
        managers->addComponent<SettingsManager>();
        GameManager* game = managers->addComponent<GameManager>();
        // The board has its 96 cells before the deck is loaded.
        game->boardCells.resize(96);
        deck_ = Scene::current().createObject("Cards")->addComponent<CardsDeck>();
        deck_->LoadDatabase();
        looks_ = BoardsData::Load().Boards;
    }

    // Walks the categories by index, which needs their values to run from 0 without gaps. The
    // cards are shared with the deck, not copied.
    std::vector<std::shared_ptr<Card>> AllCards() const {
        std::vector<std::shared_ptr<Card>> cards;
        for (std::size_t i = 0; i < kCardCategoryCount; ++i)
            for (const std::shared_ptr<Card>& card : deck_->GetDeck(static_cast<CardCategory>(i)))
                cards.push_back(card);
        return cards;
    }

    // Every picture some name asks for, by resource path, with the size of its file.
    std::map<std::string, QSize> NamedPictures() const {
        // Keyed by path, so a picture that many cards ask for is listed once; a later entry for
        // the same path replaces the size.
        std::map<std::string, QSize> named;
        for (const AssetNames::Sprite& sprite : AssetNames::FixedSprites())
            named[sprite.path] = sprite.drawn();
        // Files are larger than the size on screen by kDrawnScale, so every expected size is
        // multiplied by it.
        const QSize event = AssetNames::kEventPicture * AssetNames::kDrawnScale;
        // These are listed whether or not a card lacks its own image, because they are what such a
        // card falls back on.
        for (std::size_t i = 0; i < kCardCategoryCount; ++i)
            named[CategoryPicture(static_cast<CardCategory>(i))] = event;
        for (std::string_view image : WorkEventImages::kAll)
            named[AssetNames::InFolder(AssetNames::kEventsFolder, image)] = event;
        for (const std::shared_ptr<Card>& card : AllCards()) {
            // A card without an image leads to its category's picture, the same path
            // CategoryPicture gives.
            const std::string image = card->image.value_or(std::string(CardCategoryName(card->category)));
            named[AssetNames::InFolder(AssetNames::kEventsFolder, image)] = event;
            // A dream needs its picture twice: in the events folder like any card, and in the
            // dreams folder at a size of its own.
            if (card->category == CardCategory::Dream)
                named[AssetNames::InFolder(AssetNames::kDreamsFolder, image)] =
                    AssetNames::kDreamPicture * AssetNames::kDrawnScale;
        }
        // A set, because a character may use one of the numbered avatars. Each name then asks for
        // two files, the full avatar and the small one.
        std::set<std::string> avatars;
        for (int avatar = 1; avatar <= AssetNames::kAvatarCount; ++avatar)
            avatars.insert(std::to_string(avatar));
        for (const CharacterCard& character : deck_->characterCards)
            avatars.insert(character.avatarName);
        for (const std::string& avatar : avatars) {
            named[AssetNames::InFolder(AssetNames::kAvatarsFolder, avatar)] =
                AssetNames::kAvatar * AssetNames::kDrawnScale;
            named[AssetNames::InFolder(AssetNames::kAvatarsMiniFolder, avatar)] =
                AssetNames::kAvatarMini * AssetNames::kDrawnScale;
        }
        for (const BoardData& look : looks_) {
            named[AssetNames::BoardTile(look.Id)] = AssetNames::kBoardTile * AssetNames::kDrawnScale;
            named[AssetNames::BoardPreview(look.Id)] = AssetNames::kBoardPreview * AssetNames::kDrawnScale;
        }
        return named;
    }

    CardsDeck* deck_ = nullptr;
    std::vector<BoardData> looks_;
};

TEST_F(PackagedResources, EveryNamedPictureLoadsAtTheSizeItIsDrawnAt) {
    // Without this, boards that failed to load would only shorten the list of pictures and the
    // test would still pass.
    ASSERT_EQ(looks_.size(), 2u);
    const std::map<std::string, QSize> named = NamedPictures();
    for (const auto& [path, size] : named) {
        const std::optional<std::filesystem::path> file = Resources::Find(path);
        ASSERT_TRUE(file) << path << " is missing";
        const QImage image(QString::fromStdString(file->string()));
        ASSERT_FALSE(image.isNull()) << path << " does not load";
        // A wrong size does not stop the loop, so one run lists all of them; a missing or
        // unreadable picture does.
        EXPECT_EQ(image.size(), size) << path;
    }
}

// The mean lightness of an image, 0 to 255.
double MeanLightness(const QImage& image) {
    // Lightness is QColor's, halfway between the strongest and the weakest channel. An image that
    // did not load has no pixels and gives 0 / 0, which is not a number; the comparison in the
    // test then fails, as it should.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += QColor(image.pixel(x, y)).lightness();
    return sum / (static_cast<double>(image.width()) * image.height());
}

TEST_F(PackagedResources, TheBoardLooksAreToldApartAtAGlance) {
    // Their grounds differ so much that even the small previews read as two boards.
    ASSERT_GE(looks_.size(), 2u);
    std::vector<double> lightness;
    for (const BoardData& look : looks_) {
        const std::optional<std::filesystem::path> file = Resources::Find(AssetNames::BoardPreview(look.Id));
        ASSERT_TRUE(file) << look.Id;
        lightness.push_back(MeanLightness(QImage(QString::fromStdString(file->string()))));
    }
    // Compares each pair of looks once. The means must lie more than 15 of 255 steps apart.
    for (std::size_t a = 0; a < lightness.size(); ++a)
        for (std::size_t b = a + 1; b < lightness.size(); ++b)
            EXPECT_GT(std::abs(lightness[a] - lightness[b]), 15) << looks_[a].Id << " and " << looks_[b].Id;
}

TEST_F(PackagedResources, EveryDreamHasItsOwnPicture) {
    // A dream falling back on its category's picture would hide a typo in its image name.
    std::set<std::string> pictures;
    const std::vector<std::shared_ptr<Card>> dreams = deck_->GetDeck(CardCategory::Dream);
    ASSERT_FALSE(dreams.empty());
    for (const std::shared_ptr<Card>& dream : dreams) {
        ASSERT_TRUE(dream->image) << dream->id();
        EXPECT_TRUE(Resources::Exists(AssetNames::InFolder(AssetNames::kDreamsFolder, *dream->image))) << dream->id();
        pictures.insert(*dream->image);
    }
    // The set drops repeats, so two dreams that share an image make it smaller than the deck.
    EXPECT_EQ(pictures.size(), dreams.size());
}

TEST_F(PackagedResources, EveryClipIsAWavTheSoundServicePlays) {
    // The clips named in the code and the songs found in the music folder go through the same
    // checks.
    std::vector<std::string> clips;
    for (std::string_view clip : AssetNames::Clips())
        clips.emplace_back(clip);
    const std::vector<std::string> songs = Resources::AudioPathsIn(AssetNames::kMusicFolder);
    // Songs are found by listing the folder, so an empty one would otherwise pass unnoticed.
    ASSERT_FALSE(songs.empty());
    clips.insert(clips.end(), songs.begin(), songs.end());
    for (const std::string& clip : clips) {
        const std::optional<std::filesystem::path> file = Resources::Find(clip);
        ASSERT_TRUE(file) << clip << " is missing";
        // The header is read here independently of the loader, so the file's format and the
        // loader's answer are checked apart.
        const Wav wav = ReadWav(Bytes(*file));
        EXPECT_EQ(wav.format, 1) << clip << " is not PCM";
        EXPECT_EQ(wav.channels, 1) << clip;
        EXPECT_EQ(wav.rate, 22050u) << clip;
        EXPECT_EQ(wav.bits, 16) << clip;
        const std::optional<AudioClip> loaded = AudioClipLoader::Load(clip);
        ASSERT_TRUE(loaded) << clip;
        EXPECT_GT(loaded->lengthSeconds, 0) << clip;
    }
}

TEST_F(PackagedResources, NoShippedFileGoesUnused) {
    // Collects everything that may be asked for, then walks the folders and looks for files
    // outside it.
    std::set<std::string> named;
    for (const auto& [path, size] : NamedPictures())
        named.insert(path);
    for (std::string_view clip : AssetNames::Clips())
        named.insert(std::string(clip));
    // A song needs no name in the code: lying in the music folder is enough to be played.
    for (const std::string& song : Resources::AudioPathsIn(AssetNames::kMusicFolder))
        named.insert(song);
    for (const char* folder : {"Sprites", "Sounds", "Music"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kData / folder)) {
            if (!entry.is_regular_file())
                continue;
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), kData);
            // Brings a file into the form of the resource names: relative to data/, with forward
            // slashes and without its last extension. A file Sprites/a/b.png becomes
            // "Sprites/a/b".
            const std::string path = (relative.parent_path() / relative.stem()).generic_string();
            EXPECT_TRUE(named.count(path)) << relative.generic_string() << " is shipped but nothing names it";
        }
}

TEST(PackagedAmbience, ItsEndRunsIntoItsStartWithoutAClick) {
    const std::optional<std::filesystem::path> file = Resources::Find(AssetNames::kEnvironmentSound);
    ASSERT_TRUE(file);
    const Wav wav = ReadWav(Bytes(*file));
    // With one channel, samples divided by the rate are seconds: at 22,050 a second this asks for
    // more than 441,000. It also fails for an unreadable file, and so keeps front() and back()
    // below from being called on an empty list.
    ASSERT_GT(wav.samples.size(), 20u * wav.rate) << "the ambience is shorter than twenty seconds";
    // The largest step between neighbouring samples inside the loop is what "no click" means.
    int largestStep = 0;
    for (std::size_t i = 1; i < wav.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
    // When the loop repeats, the first sample follows the last, so this is the step heard at the
    // join.
    const int join = std::abs(wav.samples.front() - wav.samples.back());
    EXPECT_LE(join, largestStep);
    // A second, fixed limit of 655, about a fiftieth of full scale, in case the loop itself
    // contains one large step that would make the first limit too generous.
    EXPECT_LT(join, 32767 / 50);
}

TEST(AssetGenerator, DrawsTheCommittedFilesAgain) {
    // The generator draws into a temporary folder, which is removed at the end of the test, so
    // data/ is never written.
    QTemporaryDir folder;
    AssetWriter writer{std::filesystem::path(folder.path().toStdString())};
    AssetGenerator::WriteAll(writer);
    // Checked before comparing, since a file that could not be written would otherwise look like a
    // changed drawing.
    ASSERT_EQ(writer.failed(), 0);
    ASSERT_FALSE(writer.files().empty());
    for (const std::string& name : writer.files()) {
        const std::filesystem::path drawn = std::filesystem::path(folder.path().toStdString()) / name;
        const std::filesystem::path shipped = kData / name;
        ASSERT_TRUE(std::filesystem::exists(shipped)) << name << " is drawn but not in data/";
        if (drawn.extension() == ".png") {
            // Pixels are compared, not file bytes: both images are brought to one format first, so
            // a PNG that is packed differently but shows the same picture still matches.
            const QImage a = QImage(QString::fromStdString(drawn.string())).convertToFormat(QImage::Format_ARGB32);
            const QImage b = QImage(QString::fromStdString(shipped.string())).convertToFormat(QImage::Format_ARGB32);
            // Reported apart from the pixels, so that a changed size can be told from a changed
            // drawing.
            EXPECT_EQ(a.size(), b.size()) << name;
            EXPECT_TRUE(a == b) << name << " differs from data/: run the assets target and commit the result";
        } else {
            // Whatever is not a PNG is read as a sound, and its rate and samples are compared.
            const Wav a = ReadWav(Bytes(drawn));
            const Wav b = ReadWav(Bytes(shipped));
            EXPECT_EQ(a.rate, b.rate) << name;
            EXPECT_TRUE(a.samples == b.samples)
                << name << " differs from data/: run the assets target and commit the result";
        }
    }
}

}  // namespace
