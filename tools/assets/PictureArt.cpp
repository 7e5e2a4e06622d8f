/*
 * Composes the larger card pictures by setting an emblem on a tinted ground, and writes the whole
 * set to disk. Event and dream pictures scatter light specks from a random source made from the
 * seed and the picture's name, while choice pictures use no randomness. WriteAll runs through the
 * categories, the few extra events and the dreams, taking the emblem from a table or the dream
 * list and the ground from the palette.
 */
#include "PictureArt.h"

#include "ArtCanvas.h"
#include "AssetWriter.h"

#include "cards/WorkEventImages.h"
#include "ui/ArtPalette.h"
#include "ui/AssetNames.h"

#include <QPainterPath>

#include <array>

namespace {

// By category value: what a card of the kind is about.
constexpr std::array<Emblem, kCardCategoryCount> kCategoryEmblems = {
    Emblem::Star,   Emblem::Cup,   Emblem::Briefcase, Emblem::Calendar,      Emblem::Beach,
    Emblem::People, Emblem::Clock, Emblem::Newspaper, Emblem::Bolt,          Emblem::Shop,
    Emblem::Office, Emblem::Tower, Emblem::House,     Emblem::Cottage,       Emblem::Apartments,
    Emblem::Cap,    Emblem::Gear,  Emblem::Hourglass, Emblem::Chart,         Emblem::Bank,
    Emblem::Piggy,  Emblem::Coin,  Emblem::Bell,      Emblem::CalendarCheck, Emblem::Family,
};

// The table is read by position, so it must follow the order of the category values. A new
// category without an entry would still compile and get the first emblem, Star.
Emblem CategoryEmblem(CardCategory category) {
    return kCategoryEmblems[CategoryIndex(category)];
}

// Small light specks scattered over a ground, where the seed puts them.
void Specks(ArtCanvas& canvas, ArtRandom& random, int count, qreal maxRadius) {
    const QSize size = canvas.shown();
    for (int i = 0; i < count; ++i) {
        const qreal x = random.between(0, size.width());
        // Stops at 80 percent of the height, where the event picture's ground strip begins.
        const qreal y = random.between(0, size.height() * 0.8);
        const qreal r = random.between(1.2, maxRadius);
        // Each speck takes four random numbers in a fixed order, and alpha runs from 70 to about
        // 130. An extra or reordered draw changes every speck after it.
        canvas.ellipse(x, y, r, r, Faded(ArtPalette::kWhite, 70 + static_cast<int>(random.between(0, 60))));
    }
}

// The clip stays on the painter, so whatever is drawn afterwards is cut to the rounded corners; it
// has to be set before the first shape.
void ClipRounded(ArtCanvas& canvas, qreal radius) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(canvas.shown())), radius, radius);
    canvas.painter().setClipPath(frame);
}

}  // namespace

const std::vector<PictureArt::Named>& PictureArt::Dreams() {
    // Built on the first call and kept, so the returned reference stays valid. Each name serves
    // both as file name and as part of the random source, so renaming a dream also moves its
    // specks.
    static const std::vector<Named> dreams = {
        {"yacht", Emblem::Yacht},        {"world-trip", Emblem::Globe},
        {"sea-house", Emblem::SeaHouse}, {"coffee-shop", Emblem::CoffeeShop},
        {"farm", Emblem::Farm},          {"sports-car", Emblem::SportsCar},
        {"fund", Emblem::Fund},          {"studio", Emblem::Studio},
        {"chalet", Emblem::Chalet},      {"vineyard", Emblem::Vineyard},
    };
    return dreams;
}

QImage PictureArt::EventPicture(const QString& name, Emblem emblem, const QColor& ground, uint32_t seed) {
    ArtCanvas canvas(AssetNames::kEventPicture);
    const qreal w = canvas.shown().width();
    const qreal h = canvas.shown().height();
    ClipRounded(canvas, 10);
    canvas.rect(0, 0, w, h, Tint(ground, 0.55));
    canvas.ellipse(w / 2, h * 0.48, h * 0.44, h * 0.44, Tint(ground, 0.35));
    ArtRandom random(seed, name);
    Specks(canvas, random, 14, 4.5);
    // Comes after the specks to cover those that hang over the strip's edge by their radius.
    canvas.rect(0, h * 0.8, w, h * 0.2, Tint(ground, 0.12));
    canvas.ellipse(w / 2, h * 0.84, h * 0.3, h * 0.05, Faded(ArtPalette::kInk, 45));
    const qreal side = h * 0.64;
    // The emblem runs from 0.18 to 0.18 + 0.64 = 0.82 of the height, so its foot rests just inside
    // the strip that starts at 0.8, over the shadow drawn before it.
    DrawEmblem(canvas, emblem, QRectF(w / 2 - side / 2, h * 0.18, side, side));
    return canvas.take();
}

QImage PictureArt::DreamPicture(const QString& name, Emblem emblem, uint32_t seed) {
    ArtCanvas canvas(AssetNames::kDreamPicture);
    const qreal side = canvas.shown().width();
    const QColor gold(ArtPalette::kGold);
    canvas.ellipse(side / 2, side / 2, side / 2, side / 2, Tint(gold, 0.5));
    QPainterPath disc;
    disc.addEllipse(QPointF(side / 2, side / 2), side / 2, side / 2);
    canvas.painter().setClipPath(disc);
    ArtRandom random(seed, name);
    Specks(canvas, random, 6, 2.5);
    // The clip was only for the specks. The emblem's box has a half diagonal of 0.36 * 1.414 =
    // 0.509 of the side, just past the disc's 0.5, so a symbol filling its corners would be
    // trimmed.
    canvas.painter().setClipping(false);
    const qreal inner = side * 0.72;
    DrawEmblem(canvas, emblem, QRectF((side - inner) / 2, (side - inner) / 2, inner, inner));
    return canvas.take();
}

QImage PictureArt::ChoicePicture(Emblem emblem, const QColor& ground) {
    ArtCanvas canvas(AssetNames::kChoicePicture);
    const qreal w = canvas.shown().width();
    const qreal h = canvas.shown().height();
    canvas.ellipse(w / 2, h / 2, h * 0.48, h * 0.48, Tint(ground, 0.6));
    // At 0.68 of the height the box's corners lie about 0.481 from the centre, level with the
    // disc's radius of 0.48.
    const qreal side = h * 0.68;
    DrawEmblem(canvas, emblem, QRectF((w - side) / 2, (h - side) / 2, side, side));
    return canvas.take();
}

void PictureArt::WriteAll(AssetWriter& writer, uint32_t seed) {
    const auto event = [&writer, seed](std::string_view name, Emblem emblem, const QColor& ground) {
        // The length is passed along because a string_view need not end in a zero.
        const QString picture = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        writer.writePng(QString::fromStdString(AssetNames::InFolder(AssetNames::kEventsFolder, name)),
                        EventPicture(picture, emblem, ground, seed));
    };
    for (std::size_t i = 0; i < kCardCategoryCount; ++i) {
        const auto category = static_cast<CardCategory>(i);
        event(CardCategoryName(category), CategoryEmblem(category), ArtPalette::Category(category));
    }
    // These four events have no category of their own, so each borrows the ground colour of a
    // related one.
    event(WorkEventImages::kBoostUp, Emblem::ArrowUp, ArtPalette::Category(CardCategory::Work));
    event(WorkEventImages::kBoostDown, Emblem::ArrowDown, ArtPalette::Category(CardCategory::Work));
    event(WorkEventImages::kFired, Emblem::Box, ArtPalette::Category(CardCategory::Notification));
    event(AssetNames::kEventDefault, Emblem::Card, ArtPalette::Category(CardCategory::Other));

    // A dream's own picture is a card picture too: the owned card shows it from the event pictures.
    for (const Named& dream : Dreams())
        event(dream.name, dream.emblem, ArtPalette::Category(CardCategory::Dream));
    // The round versions reuse the dream names in another folder, so they do not overwrite the
    // card pictures.
    for (const Named& dream : Dreams())
        writer.writePng(QString::fromStdString(AssetNames::InFolder(AssetNames::kDreamsFolder, dream.name)),
                        DreamPicture(QString::fromStdString(dream.name), dream.emblem, seed));
    // These land in the same folder as the interface pictures of KitArt::WriteAll, so a category
    // name must not match one of those file names.
    for (CardCategory category : AssetNames::kChoiceCategories)
        writer.writePng(
            QString::fromStdString(AssetNames::InFolder(AssetNames::kUiKitFolder, CardCategoryName(category))),
            ChoicePicture(CategoryEmblem(category), ArtPalette::Category(category)));
}
