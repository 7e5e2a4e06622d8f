/*
 * Takes a party through the choice of character, name and dream, one seat at a time. TakeParty
 * stores the players, and Setup points _character at the current seat's player and refills the
 * page from it. Confirming opens the dream page; accepting a dream moves to the next seat, and
 * after the last seat the whole party goes to GameManager::SetupParty. Backing out of the first
 * seat destroys the players. Characters are matched by UID, because positions in the deck's list
 * shift when custom characters are saved or deleted.
 */
#include "shell/CharacterView.h"

#include "cards/CardsDeck.h"
#include "config/AmountText.h"
#include "config/GameSettingsManager.h"
#include "config/Localization.h"
#include "editor/CharacterEditorSettings.h"
#include "editor/CreateCharacterView.h"
#include "editor/CustomCharacterData.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/GameManager.h"
#include "player/Player.h"
#include "player/TemplateText.h"
#include "shell/PlayersCountView.h"
#include "tutorial/TutorialManager.h"
#include "ui/ButtonPressing.h"
#include "ui/DialogKeys.h"
#include "ui/InputRecord.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"
#include "ui/WindowStyle.h"
#include "utils/GameDifficulty.h"
#include "utils/PlayerNameText.h"
#include "utils/UnicodeText.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Joins a number to its unit without leaving a place for a line break.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

QLabel* MakeLabel(QWidget* parent, const char* name, bool wrap = true) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// A button captioned by text key, so that it follows a change of language; an empty key leaves the
// caption to the caller.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* captionKey) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    if (*captionKey)
        KeyedText::Set(button, captionKey);
    button->setMinimumHeight(36);
    ButtonPressing::Attach(button);
    return button;
}

std::string Key(const char* key) {
    return Localization::StringForKey(key);
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// Seat 0 gives firstPlayer; seats past the fourth share the key of the fourth, so the index never
// leaves the array.
const char* CharacterView::SeatKey(std::size_t seat) {
    static constexpr const char* keys[] = {"firstPlayer", "secondPlayer", "thirdPlayer", "fourthPlayer"};
    return seat < 4 ? keys[seat] : keys[3];
}

// Picks the question to ask before a character of this difficulty is accepted; an empty result
// means that nothing is asked. Medium asks only a player who has finished no difficulty yet, and
// the three harder values share one set of rules.
std::string CharacterView::DifficultyWarningKey(int32_t difficulty, bool easyDone, bool mediumDone, bool highDone) {
    const bool noneDone = !easyDone && !mediumDone && !highDone;
    switch (static_cast<GameDifficulty>(difficulty)) {
        case GameDifficulty::Medium:
            return noneDone ? "question_GameDifficultyA" : "";
        case GameDifficulty::High:
        case GameDifficulty::Special:
        case GameDifficulty::HardCore:
            if (noneDone)
                return "question_GameDifficultyB";
            // With easy done, the question stays until both medium and high are done: easy and
            // medium alone still ask it. A player with medium done but not easy is not asked.
            if (easyDone && !(mediumDone && highDone))
                return "question_GameDifficultyC";
            return "";
        default:
            return "";
    }
}

// A name with nothing left after cleaning becomes a numbered one, counted from one: seat 0 gives
// "Player 1".
std::string CharacterView::NameForSeat(const std::string& typed, std::size_t seat) {
    std::string name = PlayerNameText::Clean(typed);
    return name.empty() ? "Player " + std::to_string(seat + 1) : name;
}

QWidget* CharacterView::MakeWidget(QWidget* canvas) {
    auto* face = new QFrame(canvas);
    face_ = face;
    face->setObjectName("CharacterView");
    face->setFrameShape(QFrame::StyledPanel);
    face->setAutoFillBackground(true);
    face->setStyleSheet(WindowStyle::Sheet(StyleRole::Character));
    // At most 900 by 560, or 20 less than the canvas when that is smaller: a canvas 800 wide gives
    // 780. The size is taken once, when the widget is made.
    const int width = std::min(900, canvas->width() - 20);
    const int height = std::min(560, canvas->height() - 20);
    face->setFixedSize(width, height);
    // The dream takes the character's place while it is open: the page's controls are out of
    // sight and out of reach until it closes.
    pages_ = new QStackedLayout(face);
    pages_->setContentsMargins(0, 0, 0, 0);
    page_ = new QWidget(face);
    page_->setObjectName("CharacterPage");
    pages_->addWidget(page_);
    auto* grid = new QGridLayout(page_);
    grid->setContentsMargins(16, 12, 16, 12);

    auto* left = new QVBoxLayout;
    seatLabel_ = MakeLabel(face, "SeatLabel", false);
    left->addWidget(seatLabel_);
    nameField_ = new QLineEdit(face);
    nameField_->setObjectName("NameField");
    // Room for the kept length and a little more: the cleaning cuts to the kept length.
    nameField_->setMaxLength(static_cast<int>(PlayerNameText::kMaxLength) * 2);
    // textEdited comes from the player's typing and not from setText, so Setup can fill the field
    // without marking it as touched through this signal.
    QObject::connect(nameField_, &QLineEdit::textEdited, [this] { UpdatePlayerName(); });
    QObject::connect(nameField_, &QLineEdit::editingFinished, [this] { UpdatePlayerName(); });
    left->addWidget(nameField_);
    avatar_ = new QLabel(face);
    avatar_->setObjectName("Avatar");
    avatar_->setFixedSize(128, 128);
    avatar_->setScaledContents(true);
    left->addWidget(avatar_, 0, Qt::AlignHCenter);
    difficulty_ = MakeLabel(face, "Difficulty");
    left->addWidget(difficulty_);
    description_ = MakeLabel(face, "Description");
    left->addWidget(description_, 1);
    auto* browse = new QHBoxLayout;
    // The arrows read the same in every language, so these buttons get fixed captions in place of
    // a text key.
    QPushButton* prev = MakeButton(face, "PrevCharacterButton", "");
    prev->setText(QStringLiteral("‹"));
    QPushButton* random = MakeButton(face, "RandomCharacterButton", "character_random");
    QPushButton* next = MakeButton(face, "NextCharacterButton", "");
    next->setText(QStringLiteral("›"));
    QObject::connect(prev, &QPushButton::clicked, [this] { ChangeCharacter(true); });
    QObject::connect(random, &QPushButton::clicked, [this] { RandomizeCharacter(); });
    QObject::connect(next, &QPushButton::clicked, [this] { ChangeCharacter(false); });
    browse->addWidget(prev);
    browse->addWidget(random, 1);
    browse->addWidget(next);
    left->addLayout(browse);
    auto* own = new QHBoxLayout;
    QPushButton* create = MakeButton(face, "CreateCharacterButton", "character_create");
    QPushButton* edit = MakeButton(face, "EditCharacterButton", "character_edit");
    QPushButton* remove = MakeButton(face, "DeleteCustomCharacterButton", "character_delete");
    QObject::connect(create, &QPushButton::clicked, [this] { CreateCharacter(); });
    QObject::connect(edit, &QPushButton::clicked, [this] { OpenEditor(true); });
    QObject::connect(remove, &QPushButton::clicked, [this] { DeleteCurrentCustomCharacter(); });
    own->addWidget(create);
    own->addWidget(edit);
    own->addWidget(remove);
    left->addLayout(own);
    grid->addLayout(left, 0, 0);

    auto* scroll = new QScrollArea(face);
    scroll->setObjectName("Content");
    scroll->setWidgetResizable(true);
    listContent_ = new QWidget(scroll);
    list_ = new QVBoxLayout(listContent_);
    list_->setSpacing(2);
    // This stretch stays the last item of the list: AddRow inserts before it and SetupCardsList
    // clears down to it. It keeps the rows packed at the top.
    list_->addStretch(1);
    scroll->setWidget(listContent_);
    grid->addWidget(scroll, 0, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);

    auto* seats = new QHBoxLayout;
    QPushButton* back = MakeButton(face, "BackButton", "character_back");
    QPushButton* confirm = MakeButton(face, "ConfirmButton", "character_confirm");
    QObject::connect(back, &QPushButton::clicked, [this] { PrevCharacter(); });
    // Confirming leads to the dream page and not to the next seat; only an accepted dream moves
    // the party on.
    QObject::connect(confirm, &QPushButton::clicked, [this] { ShowDream(); });
    seats->addWidget(back);
    seats->addStretch(1);
    seats->addWidget(confirm);
    grid->addLayout(seats, 1, 0, 1, 2);

    dreamPanel_ = new QFrame(face);
    dreamPanel_->setObjectName("DreamPanel");
    pages_->addWidget(dreamPanel_);
    auto* dream = new QVBoxLayout(dreamPanel_);
    dream->setContentsMargins(60, 24, 60, 16);
    dreamHeader_ = MakeLabel(dreamPanel_, "DreamHeader");
    dreamHeader_->setAlignment(Qt::AlignCenter);
    dream->addWidget(dreamHeader_);
    dreamImage_ = new QLabel(dreamPanel_);
    dreamImage_->setObjectName("DreamImage");
    dreamImage_->setFixedSize(160, 120);
    dreamImage_->setScaledContents(true);
    dream->addWidget(dreamImage_, 0, Qt::AlignHCenter);
    dreamTitle_ = MakeLabel(dreamPanel_, "DreamTitle");
    dreamTitle_->setAlignment(Qt::AlignCenter);
    dream->addWidget(dreamTitle_);
    dreamPrice_ = MakeLabel(dreamPanel_, "DreamPrice");
    dreamPrice_->setAlignment(Qt::AlignCenter);
    dream->addWidget(dreamPrice_);
    dreamDescription_ = MakeLabel(dreamPanel_, "DreamDescription");
    dream->addWidget(dreamDescription_, 1);
    auto* dreamButtons = new QHBoxLayout;
    QPushButton* dreamBack = MakeButton(dreamPanel_, "DreamBackButton", "character_back");
    QPushButton* dreamPrev = MakeButton(dreamPanel_, "DreamPrevButton", "");
    dreamPrev->setText(QStringLiteral("‹"));
    QPushButton* dreamNext = MakeButton(dreamPanel_, "DreamNextButton", "");
    dreamNext->setText(QStringLiteral("›"));
    QPushButton* dreamConfirm = MakeButton(dreamPanel_, "DreamConfirmButton", "character_confirm");
    QObject::connect(dreamBack, &QPushButton::clicked, [this] { DreamSelected(false); });
    QObject::connect(dreamPrev, &QPushButton::clicked, [this] { ChangeDream(true); });
    QObject::connect(dreamNext, &QPushButton::clicked, [this] { ChangeDream(false); });
    QObject::connect(dreamConfirm, &QPushButton::clicked, [this] { DreamSelected(true); });
    dreamButtons->addWidget(dreamBack);
    dreamButtons->addStretch(1);
    dreamButtons->addWidget(dreamPrev);
    dreamButtons->addWidget(dreamNext);
    dreamButtons->addStretch(1);
    dreamButtons->addWidget(dreamConfirm);
    dream->addLayout(dreamButtons);
    pages_->setCurrentWidget(page_);
    return face;
}

// Buttons are found by the object names given in MakeWidget, so a name changed there must be
// changed at its users too. The result is null before the widget is made or for an unknown name.
QPushButton* CharacterView::button(const char* objectName) const {
    return face_ ? face_->findChild<QPushButton*>(objectName) : nullptr;
}

// Starts again at the first seat but redraws nothing; the page follows at the next Setup. From
// here on the view either hands these players to the game or destroys them in Close.
void CharacterView::TakeParty(std::vector<Player*> party) {
    playersObjects = std::move(party);
    playerIndex = 0;
}

void CharacterView::Show() {
    BaseView::Show();
    ActivateView();
    // The editor's callbacks return through here, so a block set for a question does not outlast
    // the trip to the editor.
    _blocked = false;
    if (face_)
        MoveToOrigin();
}

void CharacterView::Relabel() {
    BaseView::Relabel();
    if (!isOn() || !SeatPlayer())
        return;
    // Most texts on the page are looked up when it is filled and not tied to a key, so a change of
    // language means filling it again.
    Setup();
    if (dreamOpen_)
        UpdateDreamUI();
}

void CharacterView::Hide() {
    BaseView::Hide();
    // Puts the character page back in front, so the next opening does not start on the dream.
    CloseDreamPanel();
}

// Null when there is no party, as index 0 is then already past the end.
Player* CharacterView::SeatPlayer() const {
    return playerIndex < playersObjects.size() ? playersObjects[playerIndex] : nullptr;
}

// Gives -1 when there is no deck or player, or when the player's character is no longer in the
// list.
int32_t CharacterView::SeatCharacterIndex() const {
    const CardsDeck* deck = CardsDeck::instance();
    const Player* player = SeatPlayer();
    if (!deck || !player)
        return -1;
    // By the character's UID: an index kept from before the list changed may name another one.
    const auto at = std::find_if(deck->characterCards.begin(), deck->characterCards.end(),
                                 [player](const CharacterCard& card) { return card.UID == player->UID; });
    return at != deck->characterCards.end() ? static_cast<int32_t>(at - deck->characterCards.begin()) : -1;
}

// The pointer leads into the deck's own vector and is good only until that list changes. Callers
// that go on to change the list, or that use the card later, copy it first.
const CharacterCard* CharacterView::SeatCharacterCard() const {
    const int32_t index = SeatCharacterIndex();
    return index >= 0 ? &CardsDeck::instance()->characterCards[static_cast<std::size_t>(index)] : nullptr;
}

// The player is seated as the current one while its character is set up, so code that asks for the
// current player during that time gets this one; the previous player is put back afterwards. isBot
// is restored as well, because it belongs to the seat and not to the character.
void CharacterView::SetupFrom(Player& player, const CharacterCard& card, int32_t index) {
    GameManager* game = GameManager::instance();
    Player* previous = GameManager::CurrentPlayer();
    const bool bot = player.isBot;
    if (game)
        game->SeatAsCurrent(&player);
    player.SetupFromCharacterCard(card, index);
    player.isBot = bot;
    if (game)
        game->SeatAsCurrent(previous);
}

void CharacterView::Setup() {
    Player* player = SeatPlayer();
    // Set before the check, so an empty seat leaves _character null and the methods that work on
    // it stop early.
    _character = player;
    if (!player) {
        Debug::LogWarning("CharacterView: no player on seat " + std::to_string(playerIndex));
        return;
    }
    // Browsing steps from the character shown, whether the seat's draw or a browse put it there.
    if (const int32_t shownIndex = SeatCharacterIndex(); shownIndex >= 0)
        characterIndexInDeck = shownIndex;
    seatText_ = Key(SeatKey(playerIndex));
    if (player->isBot)
        seatText_ += Key("isBotCharacter");
    // Stored back in the player, so a blank title becomes the seat's numbered name before it is
    // shown.
    player->title = NameForSeat(player->title, playerIndex);
    // The text key is the difficulty's name in lower case.
    difficultyText_ = Key(LowerAscii(GameDifficultyName(player->Difficulty)).c_str());
    if (face_) {
        RichText::SetOn(seatLabel_, RichText::Literal(seatText_));
        nameField_->setText(QString::fromStdString(player->title));
        // Undoes the touched style that UpdatePlayerName may have set for the seat before.
        nameField_->setStyleSheet(WindowStyle::Sheet(StyleRole::NameUntouched));
        RichText::SetOn(description_, RichText::FromModel(player->description));
        RichText::SetOn(difficulty_, RichText::Literal(difficultyText_));
    }
    SetupCardsList();
    UpdateUI();
}

void CharacterView::AddRow(const std::string& title, const std::string& value, bool header) {
    // Recorded even when there is no list widget, so listRows_ holds the full content either way.
    listRows_.push_back({title, value, header});
    if (!list_)
        return;
    auto* row = new QWidget(listContent_);
    row->setObjectName(header ? "CategoryRow" : "ElementRow");
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(4, 0, 4, 0);
    QLabel* left = MakeLabel(row, header ? "CategoryRow" : "Title");
    RichText::SetOn(left, RichText::FromModel(title));
    line->addWidget(left, 1);
    if (!header) {
        QLabel* right = MakeLabel(row, "Value", false);
        RichText::SetOn(right, RichText::Literal(value));
        line->addWidget(right);
    }
    // Goes in before the closing stretch: with only the stretch there, the count is 1 and the row
    // lands at 0.
    list_->insertWidget(list_->count() - 1, row);
    row->show();
}

void CharacterView::SetupCardsList() {
    listRows_.clear();
    if (list_)
        while (list_->count() > 1) {
            // takeAt hands the layout item over to the caller, so it is deleted here, while the
            // row widget is left to deleteLater. Hiding the row first keeps it from showing among
            // the new rows until then.
            QLayoutItem* item = list_->takeAt(0);
            if (QWidget* row = item->widget()) {
                row->hide();
                row->deleteLater();
            }
            delete item;
        }
    const Player* player = _character;
    if (!player)
        return;
    AddRow(Key("balance_common"), "", true);
    AddRow(Key("balance_money"), Localization::units::CurrencyFormat(player->money()), false);
    AddRow(Key("balance_cashflow"), Localization::units::CurrencyFormat(player->cashflow()), false);
    AddRow(Key("balance_timeFree"), Helpers::GroupedNumber(player->time) + kNoBreakSpace + Localization::units::time(),
           false);
    AddRow(Key("balance_age"),
           Helpers::GroupedNumber(player->Age) + kNoBreakSpace + Localization::units::yearForValue(player->Age), false);
    const std::optional<CharacterEditorSettings> rules = CharacterEditorSettings::Load();
    // When the editor's rules cannot be loaded, nothing is hidden.
    const std::vector<std::string> hidden = rules ? rules->hiddenCards : std::vector<std::string>{};
    for (std::size_t category = 0; category < kCardCategoryCount; ++category) {
        const CardSet& cards = player->decks[category];
        if (cards.empty())
            continue;
        AddRow(Key(std::string(CardCategoryName(static_cast<CardCategory>(category))).c_str()), "", true);
        // Null entries and hidden ids are left out of the list only; the player still holds them.
        for (const auto& card : cards)
            if (card && std::find(hidden.begin(), hidden.end(), card->id()) == hidden.end())
                AddRow(card->title(), "", false);
    }
}

void CharacterView::UpdateUI() {
    const Player* player = _character;
    if (!player || !face_)
        return;
    // An avatar that is not found clears the picture, or the one of the character shown before
    // would remain.
    if (const std::optional<std::string> avatar = UIManager::GetAvatar(player->avatarName))
        avatar_->setPixmap(UIManager::Sprite(*avatar));
    else
        avatar_->clear();
    const CharacterCard* card = SeatCharacterCard();
    const bool custom = card && card->IsCustom;
    // Only a custom character can be edited or deleted, so these two buttons and the create button
    // take turns.
    for (const char* own : {"DeleteCustomCharacterButton", "EditCharacterButton"})
        if (QPushButton* ownButton = button(own))
            ownButton->setVisible(custom);
    if (QPushButton* create = button("CreateCharacterButton"))
        create->setVisible(!custom);
}

void CharacterView::CreateCharacter() {
    UIManager* ui = UIManager::instance();
    if (!ui || !isOn() || _blocked)
        return;
    const GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    // A profile with a win, or one that has been through here before, skips the warning and goes
    // on as if it had said yes.
    if (profile.IsWasWin || profile.TryCreateCharacter) {
        OnCreateCharacterWarningClosed(true);
        return;
    }
    ui->ShowCustomYesNoDialog(Wording::Key("question_CreateCharacterWarningText"),
                              [this](bool yes) { OnCreateCharacterWarningClosed(yes); });
}

void CharacterView::OnCreateCharacterWarningClosed(bool yes) {
    UIManager* ui = UIManager::instance();
    if (!yes || !ui)
        return;
    // Remembered in the profile, so CreateCharacter does not ask this warning again.
    GameSettings::GameSettingsManager::Settings().TryCreateCharacter = true;
    // A seat that already has a custom character goes straight to editing it, with no question
    // about where to start.
    if (const CharacterCard* card = SeatCharacterCard(); card && card->IsCustom) {
        OpenEditor(true);
        return;
    }
    // The seat's page takes nothing while the question is open.
    _blocked = true;
    ui->ShowCustomDialog(Wording::Key("question_CreateCharacter"), Wording::Key("question_chLeftBtnTxt"),
                         Wording::Key("question_chRightBtnTxt"),
                         [this](bool right) { OnCreateCharacterDialogClosed(right); });
}

void CharacterView::OnCreateCharacterDialogClosed(bool right) {
    _blocked = false;
    // The left button edits the seat's own character, the right one starts an empty one.
    OpenEditor(!right);
}

void CharacterView::OpenEditor(bool editSeatCharacter) {
    UIManager* ui = UIManager::instance();
    if (!ui || !isOn())
        return;
    // A null card means a new character. When an edit was asked for but the seat's character is
    // not in the deck, nothing opens.
    const CharacterCard* card = editSeatCharacter ? SeatCharacterCard() : nullptr;
    if (editSeatCharacter && !card)
        return;
    // The editor hands its result back here: the saved or deleted character, or the way back.
    CreateCharacterView& editor = *ui->createCharacterView;
    // The callbacks are set again at each opening. Each one ends in Show, because this view is
    // hidden while the editor is open.
    editor.onCharacterSaved = [this](const CharacterCard& saved) {
        SetupCustomCharacter(saved);
        Show();
    };
    editor.onCharacterDeleted = [this](const CharacterCard& deleted) {
        DeleteCharacter(deleted);
        Show();
    };
    editor.onCancelled = [this] { Show(); };
    // Copied because the pointer leads into the deck's list, while the lambda below uses the card
    // after this method has moved on.
    const CharacterCard copy = card ? *card : CharacterCard{};
    Hide([this, ui, editSeatCharacter, copy] {
        ui->ShowCreateCharacter(editSeatCharacter ? &copy : nullptr);
        // Rules that cannot be read open no editor (a notice says so): the choice stays.
        if (!ui->createCharacterView->isOn())
            Show();
    });
}

void CharacterView::ChangeCharacter(bool prev) {
    Player* player = SeatPlayer();
    const CardsDeck* deck = CardsDeck::instance();
    if (!player || !deck)
        return;
    // The tutorial has one fixed character, so browsing in either direction sets up that same one.
    if (TutorialManager::TutorialEnabled && deck->tutorialCharacterCard) {
        SetupFrom(*player, *deck->tutorialCharacterCard, 0);
        Setup();
        return;
    }
    const auto count = static_cast<int32_t>(deck->characterCards.size());
    if (count == 0) {
        Debug::LogWarning("CharacterView: no characters to browse");
        return;
    }
    // Wraps at both ends: with five characters, next from 4 gives 5 and then 0, and previous from
    // 0 gives -1 and then 4. The -1 left by a deletion steps forward to 0.
    characterIndexInDeck += prev ? -1 : 1;
    if (characterIndexInDeck >= count)
        characterIndexInDeck = 0;
    if (characterIndexInDeck < 0)
        characterIndexInDeck = count - 1;
    SetupFrom(*player, deck->characterCards[static_cast<std::size_t>(characterIndexInDeck)], characterIndexInDeck);
    Setup();
}

void CharacterView::RandomizeCharacter() {
    Player* player = SeatPlayer();
    const CardsDeck* deck = CardsDeck::instance();
    if (!player || !deck || deck->characterCards.empty())
        return;
    const auto count = static_cast<int32_t>(deck->characterCards.size());
    int32_t index = Random::Range(0, count);
    // Draws again until the character differs from the one shown. The test for two or more ends
    // the loop when there is only one to draw.
    while (index == characterIndexInDeck && count >= 2)
        index = Random::Range(0, count);
    characterIndexInDeck = index;
    SetupFrom(*player, deck->characterCards[static_cast<std::size_t>(index)], index);
    Setup();
}

void CharacterView::UpdatePlayerName() {
    Player* player = SeatPlayer();
    if (!player || !nameField_)
        return;
    nameField_->setStyleSheet(WindowStyle::Sheet(StyleRole::NameTouched));
    // The cleaned name goes to the player, while the field keeps what was typed. An emptied field
    // therefore stays empty on screen although the title is already "Player 1".
    player->title = NameForSeat(nameField_->text().toStdString(), playerIndex);
}

void CharacterView::ShowDream() {
    // Refused while a question blocks the page or the dream is already open, so a repeated confirm
    // does not ask or advance the tutorial twice.
    if (!isOn() || _blocked || dreamOpen_ || !_character)
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->CurrentTutorialStep == 11)
            tutorial->MoveToNextStep();
    const GameSettings::GameSettings& profile = GameSettings::GameSettingsManager::Settings();
    // The warning is advice to the one who will play the character: a computer opponent's seat
    // needs none.
    const std::string warning =
        _character->isBot ? std::string()
                          : DifficultyWarningKey(static_cast<int32_t>(_character->Difficulty), profile.IsEasyDone,
                                                 profile.IsMediumDone, profile.IsHighDone);
    UIManager* ui = UIManager::instance();
    // With nothing to ask, or no screen to ask on, the flow goes on as if the answer were yes.
    if (warning.empty() || !ui) {
        OnDifficultWarningClosed(true);
        return;
    }
    ui->ShowCustomYesNoDialog(Wording::Key(warning), [this](bool yes) { OnDifficultWarningClosed(yes); });
}

void CharacterView::OnDifficultWarningClosed(bool yes) {
    // The answer can come after the view has closed, so isOn is checked again here.
    if (!yes || !isOn())
        return;
    OpenDreamPanel();
    UpdateDreamUI();
}

void CharacterView::OpenDreamPanel() {
    // The flag is kept apart from the stacked pages; ShowDream, DreamSelected and the Escape key
    // decide by it and not by the page in front.
    dreamOpen_ = true;
    if (pages_)
        pages_->setCurrentWidget(dreamPanel_);
}

void CharacterView::CloseDreamPanel() {
    dreamOpen_ = false;
    if (pages_)
        pages_->setCurrentWidget(page_);
}

void CharacterView::UpdateDreamUI() {
    if (!_character) {
        Debug::Log("_character is null");
        return;
    }
    const CardsDeck* deck = CardsDeck::instance();
    const std::vector<std::shared_ptr<Card>> dreams =
        deck ? deck->GetDeck(CardCategory::Dream) : std::vector<std::shared_ptr<Card>>{};
    // A dream is drawn only when the player has none, so closing and reopening the page keeps the
    // earlier one. This stands before the check for the widget, so the player gets a dream even
    // when there is nothing to draw it on.
    if (!_character->dream && !dreams.empty())
        _character->dream = dreams[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(dreams.size())))];
    if (!face_)
        return;
    OrderedMap<std::string, std::string> vars;
    vars.insert_or_assign("player", _character->title);
    RichText::SetOn(dreamHeader_, RichText::FromModel(Helpers::StringWithVars(Key("char_dreamTitle"), vars)));
    const Card* dream = _character->dream.get();
    if (!dream) {
        // Without dream cards the party goes on without one.
        RichText::SetOn(dreamTitle_, RichText::Literal(Key("character_noDream")));
        dreamPrice_->clear();
        dreamDescription_->clear();
        dreamImage_->clear();
        return;
    }
    const UIManager* ui = UIManager::instance();
    const std::optional<std::string> image =
        ui && dream->image ? ui->GetImageByName(*dream->image, ui->dreamImages) : std::nullopt;
    if (image)
        dreamImage_->setPixmap(UIManager::Sprite(*image));
    else
        dreamImage_->clear();
    RichText::SetOn(dreamTitle_, RichText::FromModel(dream->title()));
    // The price is shown with its sign turned, so -500 reads as 500; it is widened to 64 bits
    // before that.
    RichText::SetOn(dreamPrice_,
                    RichText::Literal(Localization::units::CurrencyFormat(-static_cast<int64_t>(dream->price()))));
    RichText::SetOn(dreamDescription_, RichText::FromModel(dream->description()));
}

void CharacterView::ChangeDream(bool prev) {
    if (!_character)
        return;
    const CardsDeck* deck = CardsDeck::instance();
    const std::vector<std::shared_ptr<Card>> dreams =
        deck ? deck->GetDeck(CardCategory::Dream) : std::vector<std::shared_ptr<Card>>{};
    if (dreams.empty()) {
        // The redraw puts up the text for a missing dream or leaves the dream the player already
        // has.
        UpdateDreamUI();
        return;
    }
    const auto count = static_cast<int32_t>(dreams.size());
    // Compares pointers, so the dream is found only when it is the very card object in the deck's
    // list. Any other one counts as not found, and browsing starts from the first card, or from
    // the last when going back.
    const auto at = std::find(dreams.begin(), dreams.end(), _character->dream);
    int32_t index = 0;
    if (at == dreams.end())
        index = prev ? count - 1 : 0;
    else
        index = (static_cast<int32_t>(at - dreams.begin()) + (prev ? count - 1 : 1)) % count;
    _character->dream = dreams[static_cast<std::size_t>(index)];
    UpdateDreamUI();
}

void CharacterView::DreamSelected(bool selected) {
    if (!isOn() || !dreamOpen_)
        return;
    if (TutorialManager::TutorialEnabled)
        if (TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->CurrentTutorialStep == 12)
            tutorial->MoveToNextStep();
    // Closed before the move to the next seat, so that seat starts on its character page.
    CloseDreamPanel();
    if (selected)
        NextCharacter();
}

void CharacterView::NextCharacter() {
    if (!SeatPlayer())
        return;
    // The field is read once more, so the title matches what stands in it when the seat is left.
    if (nameField_)
        SeatPlayer()->title = NameForSeat(nameField_->text().toStdString(), playerIndex);
    // True on the last seat: with two players, index 1 gives 2 >= 2.
    if (playerIndex + 1 >= playersObjects.size()) {
        Hide();
        // The list goes to the turn engine; nothing of it is kept here.
        std::vector<Player*> party = std::exchange(playersObjects, {});
        _character = nullptr;
        playerIndex = 0;
        if (GameManager* game = GameManager::instance())
            game->SetupParty(std::move(party), nullptr);
        return;
    }
    ++playerIndex;
    Setup();
}

void CharacterView::PrevCharacter() {
    if (!isOn() || _blocked)
        return;
    // On the first seat, going back leaves the view altogether. On a later one it returns to the
    // seat before, whose Player still holds the choices made there.
    if (playerIndex == 0) {
        Close();
        return;
    }
    --playerIndex;
    Setup();
}

void CharacterView::Close() {
    // The players were made for this choice and are still in the view's hands, so they are
    // destroyed and not just forgotten. _character points at one of them and is cleared along with
    // the list.
    for (Player* player : playersObjects)
        player->gameObject()->destroy();
    playersObjects.clear();
    _character = nullptr;
    Hide();
    if (playersCountView)
        playersCountView->Show();
}

void CharacterView::DeleteCurrentCustomCharacter() {
    UIManager* ui = UIManager::instance();
    if (!ui || !isOn())
        return;
    // The answer acts on the seat asked about, found by its character's UID.
    const Player* asked = SeatPlayer();
    const uint32_t uid = asked ? asked->UID : 0;
    ui->ShowCustomYesNoDialog(Wording::Key("error_CharacterDelete"), [this, uid](bool yes) {
        const CharacterCard* card = SeatCharacterCard();
        // Looked up again at the answer, since the seat or its character may have changed while
        // the question was open; a different UID means nothing is deleted.
        if (!yes || !card || !card->IsCustom || card->UID != uid)
            return;
        // DeleteCharacter erases the entry that card points to, so a copy is used from here on.
        const CharacterCard deleted = *card;
        CustomCharacterData::Delete(deleted);
        DeleteCharacter(deleted);
    });
}

// Gives the seat a newly made player for the character at this index, so nothing of the old one's
// state carries over but the bot flag. _character still points at the destroyed player afterwards,
// so the caller has to run Setup before anything uses it.
void CharacterView::ReplaceSeatPlayer(int32_t index) {
    GameManager* game = GameManager::instance();
    CardsDeck* deck = CardsDeck::instance();
    Player* old = SeatPlayer();
    // All checks come before the destroy, so an index out of range leaves the seat with its old
    // player.
    if (!game || !deck || !old || index < 0 || static_cast<std::size_t>(index) >= deck->characterCards.size())
        return;
    const bool bot = old->isBot;
    old->gameObject()->destroy();
    Player* player = game->GetInstantiatedPlayer();
    player->gameObject()->setActive(false);
    // Set before SetupFrom, which reads the flag and puts the same value back after the setup.
    player->isBot = bot;
    SetupFrom(*player, deck->characterCards[static_cast<std::size_t>(index)], index);
    // The new player takes the character's own name; a name typed for the old one is dropped.
    player->title = deck->characterCards[static_cast<std::size_t>(index)].title();
    playersObjects[playerIndex] = player;
}

// Brings each player's stored position in line with the deck's list. After the character at 2 is
// removed, the one at 5 stands at 4, and its player's index must follow. A player whose character
// is gone keeps the old index.
void CharacterView::FollowCharacterIndexes() {
    const CardsDeck* deck = CardsDeck::instance();
    if (!deck)
        return;
    for (Player* player : playersObjects) {
        const auto at = std::find_if(deck->characterCards.begin(), deck->characterCards.end(),
                                     [player](const CharacterCard& card) { return card.UID == player->UID; });
        if (at != deck->characterCards.end())
            player->ChacaterCardIndx = static_cast<int32_t>(at - deck->characterCards.begin());
    }
}

// Puts a saved character in the deck and on the current seat. The card is taken by value, so
// erasing the deck's entry with the same UID cannot touch it.
void CharacterView::SetupCustomCharacter(CharacterCard card) {
    CardsDeck* deck = CardsDeck::instance();
    if (!deck || !SeatPlayer())
        return;
    _blocked = false;
    // An edited character is removed first and then added at the end, so its UID stands in the
    // list once; a new one matches nothing here.
    std::erase_if(deck->characterCards, [&card](const CharacterCard& held) { return held.UID == card.UID; });
    deck->characterCards.push_back(std::move(card));
    characterIndexInDeck = static_cast<int32_t>(deck->characterCards.size()) - 1;
    ReplaceSeatPlayer(characterIndexInDeck);
    FollowCharacterIndexes();
    Setup();
}

void CharacterView::DeleteCharacter(CharacterCard card) {
    _blocked = false;
    CardsDeck* deck = CardsDeck::instance();
    if (!card.IsCustom || !deck || !SeatPlayer())
        return;
    std::erase_if(deck->characterCards, [&card](const CharacterCard& held) { return held.UID == card.UID; });
    // The shown position no longer holds; Setup sets it again from the replacement.
    characterIndexInDeck = -1;
    // Done before the draw as well, because the return below for an empty draw would otherwise
    // leave the other seats with old positions.
    FollowCharacterIndexes();
    const int32_t index = playersCountView ? playersCountView->GetRandomCharacterIndx() : -1;
    if (index < 0) {
        Debug::LogError("CharacterView: no character left for the seat");
        return;
    }
    ReplaceSeatPlayer(index);
    // The first pass ran before the replacement, so this one covers the seat's new player.
    FollowCharacterIndexes();
    Setup();
}

// Escape goes back one step: from the dream to the character page, from there to the seat before,
// and from the first seat out of the view. While a question is open or the tutorial runs, the key
// is not taken and the result is false.
bool CharacterView::AnswerKeys() {
    if (_blocked || TutorialManager::TutorialEnabled || !InputRecord::Current().GetKeyUp(Qt::Key_Escape))
        return false;
    if (dreamOpen_)
        DreamSelected(false);
    else
        PrevCharacter();
    return true;
}
