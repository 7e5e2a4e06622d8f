#pragma once

#include "cards/Card.h"
#include "editor/ScoreInfoView.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;

// One card row of the picker and of the pages' lists: the card's title and its cost badge, a
// selection mark and a hover highlight. A click selects, a double click submits; a drag or the
// wheel scrolls the nearest scroll area the row sits in.
class CardSelectView : public QWidget, public ScoreInfoView {
public:
    explicit CardSelectView(QWidget* parent = nullptr);

    void FillData(const std::shared_ptr<Card>& card);
    const std::shared_ptr<Card>& card() const { return card_; }
    void OnSelected();
    void OnUnselected();
    bool selected() const { return selected_; }
    bool highlighted() const { return highlighted_; }

    std::function<void(const std::shared_ptr<Card>&)> Selected;
    std::function<void(const std::shared_ptr<Card>&)> Submit;

protected:
    void OnTextUpdated(bool shown) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QScrollArea* ScrollRef() const;
    void Redraw();

    std::shared_ptr<Card> card_;
    QLabel* name_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* icon_ = nullptr;
    bool selected_ = false;
    bool highlighted_ = false;
    bool dragging_ = false;
    QPoint pressAt_;
    QPoint lastAt_;
};
