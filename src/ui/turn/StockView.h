#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"

#include <QSize>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GraphView;
class NumberFieldButtons;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The stock window: every stock of the market, the chart of the selected one, and the current
// player's holdings of it with a panel to sell some or all shares of one. It never holds the
// action queue.
class StockView : public BaseView {
public:
    // The face's size where the layer has room for it.
    static constexpr QSize kFaceSize{860, 520};

    void MoveToOrigin() override;
    // The count field takes at most this many digits.
    static constexpr int kCountDigits = 6;

    // The market's stock in view, the player's holdings of it and the one chosen to sell from.
    std::shared_ptr<Card> selectedCard;
    std::vector<std::shared_ptr<Card>> playerCards;
    std::shared_ptr<Card> playerCard;
    int32_t selectedIndex = -1;
    std::string titleText;
    std::vector<std::string> holdingTexts;
    bool sellPanelShown = false;
    bool sellInteractable = false;
    // Selling now loses money: the sell button shows red, else green.
    bool sellLoses = false;
    std::string sellSumText;

    void Show(const std::shared_ptr<Card>& stock);
    using BaseView::Show;
    void Setup(const std::shared_ptr<Card>& stock);
    // The open market's rows and the selected stock in the new language.
    void Relabel() override;
    void ListItemSelected(int32_t index);
    // None shows the first stock.
    void UpdateForStockCard(const std::shared_ptr<Card>& stock);
    void DropDownValueChanged();
    void UpdateForPlayerCard();
    void SellStockCountChanged();
    void SellStocks();

    // The face's parts, for tests; null without a face.
    const std::vector<QPushButton*>& rows() const { return rows_; }
    QComboBox* dropdown() const { return dropdown_; }
    NumberFieldButtons* countField() const { return countField_; }
    QPushButton* sellButton() const { return sellButton_; }
    GraphView* graph() const { return graph_; }

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void Clear();
    // The count typed in the field, 0 when it does not read.
    int64_t TypedCount() const;
    void SetCount(int64_t count);

    std::string _selectedCardId;
    int64_t count_ = 0;
    QVBoxLayout* listContent_ = nullptr;
    QWidget* listWidget_ = nullptr;
    std::vector<QPushButton*> rows_;
    GraphView* graph_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* notAvailablePanel_ = nullptr;
    QWidget* sellPanel_ = nullptr;
    QComboBox* dropdown_ = nullptr;
    NumberFieldButtons* countField_ = nullptr;
    QPushButton* sellButton_ = nullptr;
    QLabel* sellSumLabel_ = nullptr;
};
