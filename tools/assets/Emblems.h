#pragma once

#include <QRectF>

class ArtCanvas;

// The flat symbols the pictures are made of, one per thing a card is about. Each is drawn into a
// square box in the palette's colours, with nothing written on it.
enum class Emblem {
    Star,
    Cup,
    Briefcase,
    Calendar,
    Beach,
    People,
    Clock,
    Newspaper,
    Bolt,
    Shop,
    Office,
    Tower,
    House,
    Cottage,
    Apartments,
    Cap,
    Gear,
    Hourglass,
    Chart,
    Bank,
    Piggy,
    Coin,
    Bell,
    CalendarCheck,
    Family,
    ArrowUp,
    ArrowDown,
    Box,
    Card,
    Yacht,
    Globe,
    SeaHouse,
    CoffeeShop,
    Farm,
    SportsCar,
    Fund,
    Studio,
    Chalet,
    Vineyard,
};

void DrawEmblem(ArtCanvas& canvas, Emblem emblem, const QRectF& box);
