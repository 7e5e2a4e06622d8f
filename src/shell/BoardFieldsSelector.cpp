/*
 * Shows one board look at a time with its preview, name and description, and stores the chosen one
 * in the settings. Show copies the list of looks and finds the current one, the paging buttons
 * move selectedFieldIndex_, and ShowBoard redraws from that index. Done saves the choice, has the
 * board manager switch the board, and then hides the window. Both Done and a plain cancel end in
 * Hide, which runs the caller's callback.
 */
#include "shell/BoardFieldsSelector.h"

#include "config/Localization.h"
#include "config/SettingsManager.h"
#include "engine/Debug.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogFace.h"
#include "ui/DialogKeys.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace {

constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 180;

QLabel* Text(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

QWidget* BoardFieldsSelector::MakeWidget(QWidget* canvas) {
    face_ = new DialogFace(canvas);
    // No message line: the controls follow the header.
    face_->message()->hide();
    face_->setObjectName("BoardFieldsSelector");
    fieldPreview_ = Text(face_, "FieldPreview");
    fieldPreview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    fieldPreview_->setStyleSheet(WindowStyle::Sheet(StyleRole::BoardPreview));
    auto* previewRow = new QHBoxLayout;
    previewRow->addStretch(1);
    previewRow->addWidget(fieldPreview_);
    previewRow->addStretch(1);
    fieldName_ = Text(face_, "FieldName");
    fieldName_->setStyleSheet(WindowStyle::Sheet(StyleRole::BoardName));
    fieldDescription_ = Text(face_, "FieldDescription");
    noShowToggle_ = new QCheckBox(face_);
    noShowToggle_->setObjectName("NoShowToggle");
    KeyedText::Set(noShowToggle_, "boardSelector_noShow");
    ButtonPressing::Attach(noShowToggle_);
    face_->content()->addLayout(previewRow);
    face_->content()->addWidget(fieldName_);
    face_->content()->addWidget(fieldDescription_);
    face_->content()->addWidget(noShowToggle_, 0, Qt::AlignHCenter);

    QPushButton* prev = face_->AddTextButton("Prev");
    KeyedText::Set(prev, "boardSelector_prev");
    QPushButton* done = face_->AddTextButton("Done");
    KeyedText::Set(done, "boardSelector_done");
    QPushButton* next = face_->AddTextButton("Next");
    KeyedText::Set(next, "boardSelector_next");
    QObject::connect(prev, &QPushButton::clicked, [this] { OnPrevBtnPressed(); });
    QObject::connect(next, &QPushButton::clicked, [this] { OnNextBtnPressed(); });
    QObject::connect(done, &QPushButton::clicked, [this] { Done(); });
    face_->SetHeader(Localization::StringForKey("boardSelector_title"));
    return face_;
}

void BoardFieldsSelector::Show(std::function<void()> onClosed) {
    // Stored before the list is checked, because the early return for an empty list has to run it
    // too.
    onClosed_ = std::move(onClosed);
    const BoardsManager* looks = BoardsManager::instance();
    boards_ = looks ? looks->_boardsData.Boards : std::vector<BoardData>{};
    if (boards_.empty()) {
        Debug::LogError("BoardFieldsSelector: no board looks to choose from; closed at once");
        // The member is emptied before the call, so the callback runs once and may itself open the
        // window again with a new one.
        if (auto closed = std::exchange(onClosed_, {}))
            closed();
        return;
    }
    const SettingsManager* settings = SettingsManager::instance();
    const std::string chosen = settings ? settings->boardField : std::string();
    // The first look stands unless an Id matches; the loop stops at the first match.
    selectedFieldIndex_ = 0;
    bool found = false;
    for (std::size_t i = 0; i < boards_.size(); ++i)
        if (boards_[i].Id == chosen) {
            selectedFieldIndex_ = static_cast<int>(i);
            found = true;
            break;
        }
    if (!found)
        Debug::LogWarning("BoardFieldsSelector: no board '" + chosen + "'; the first one is shown");
    // Filled before the base show, so the window does not appear with the look of its last
    // opening.
    ShowBoard();
    BaseView::Show();
    ActivateView();
    if (face_)
        MoveToOrigin();
}

void BoardFieldsSelector::ShowBoard() {
    if (boards_.empty() || !face_)
        return;
    const BoardData& board = boards_[static_cast<std::size_t>(selectedFieldIndex_)];
    RichText::SetOn(fieldName_, RichText::FromModel(Localization::StringForKey(board.NameKey)));
    RichText::SetOn(fieldDescription_, RichText::FromModel(Localization::StringForKey(board.DescriptionKey)));
    const QPixmap preview = UIManager::Sprite(board.Preview);
    if (preview.isNull()) {
        // Clears the picture of the look shown before, which would otherwise stay beside the new
        // name.
        fieldPreview_->setPixmap(QPixmap());
        // insert reports true only for a name not yet in the set, so paging past the same look
        // again logs nothing.
        if (missingPreviews_.insert(board.Preview).second)
            Debug::LogWarning("BoardFieldsSelector: no preview " + board.Preview + " for the board '" + board.Id + "'");
    } else {
        // Scaled to fit inside the fixed label with its proportions kept: a 640 by 480 picture
        // becomes 240 by 180.
        fieldPreview_->setPixmap(
            preview.scaled(kPreviewWidth, kPreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Descriptions differ in length, so the window is fitted again for each look.
    face_->Fit();
}

void BoardFieldsSelector::OnNextBtnPressed() {
    if (boards_.empty())
        return;
    // Wraps past the end: with three looks, index 2 goes to 3 % 3 = 0.
    selectedFieldIndex_ = (selectedFieldIndex_ + 1) % static_cast<int>(boards_.size());
    ShowBoard();
}

void BoardFieldsSelector::OnPrevBtnPressed() {
    if (boards_.empty())
        return;
    const int count = static_cast<int>(boards_.size());
    // The count is added first so that the remainder is never taken of a negative number: with
    // three looks, index 0 goes to (0 + 3 - 1) % 3 = 2.
    selectedFieldIndex_ = (selectedFieldIndex_ + count - 1) % count;
    ShowBoard();
}

void BoardFieldsSelector::Done() {
    // A second confirm after the window has closed must not save or switch again.
    if (!isOn() || boards_.empty())
        return;
    // SwitchBoard is given no board, so the choice is put in the settings before it is called.
    if (SettingsManager* settings = SettingsManager::instance()) {
        settings->boardField = boards_[static_cast<std::size_t>(selectedFieldIndex_)].Id;
        settings->boardChosen = true;
        // A checked switch turns later offers off; an unchecked or absent one leaves them on.
        settings->showBoardsSelector = !(noShowToggle_ && noShowToggle_->isChecked());
        settings->SaveSettings();
    }
    if (BoardsManager* looks = BoardsManager::instance())
        looks->SwitchBoard();
    else
        Debug::LogError("BoardFieldsSelector: no board manager to put the board on the table");
    // Runs even when there was no board manager, so the caller still gets its callback.
    Hide();
}

void BoardFieldsSelector::Hide() {
    BaseView::Hide();
    // A later Hide finds the callback already taken and runs nothing.
    if (auto closed = std::exchange(onClosed_, {}))
        closed();
}

void BoardFieldsSelector::Relabel() {
    // The header was set as finished text and not by key, so it is looked up again here; ShowBoard
    // does the same for the name and description.
    if (face_)
        face_->SetHeader(Localization::StringForKey("boardSelector_title"));
    BaseView::Relabel();
    if (isOn())
        ShowBoard();
}

bool BoardFieldsSelector::AnswerKeys() {
    // Back is asked about only when confirm was not pressed, so one call never does both.
    return DialogKeys::OnConfirm([this] { Done(); }) || DialogKeys::OnBack([this] { Hide(); });
}
