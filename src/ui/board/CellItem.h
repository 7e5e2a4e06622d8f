#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QString>

#include <optional>

// One cell of the board as a player sees it: a tile in its look's colour of the cell's kind,
// labelled with the kind or, on a month cell, the month, and lit while the current player stands
// on it. It draws; the cell's state stays the BoardCell's, and the board view copies it in.
class CellItem : public QGraphicsItem {
public:
    CellItem();

    void setColour(const QColor& colour);
    void setLabel(const QString& label, bool isMonth);
    // 0 (off) to 1 (fully lit); a change too small to see is ignored.
    void setHighlight(float alpha);

    const QString& label() const { return label_; }
    // The font the label is drawn in, and the width it may take inside the tile.
    const QFont& labelFont() const;
    static qreal LabelRoom();
    float highlight() const { return highlight_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QColor colour_;
    QString label_;
    bool isMonth_ = false;
    float highlight_ = 0;
    // Chosen so that the label fits the tile, when it is first drawn: a board that is not on screen
    // measures no text.
    mutable std::optional<QFont> font_;
};
