/*
 * Runs the card naming dialog for one request at a time. Request queues and then tries to open;
 * ShowNextRequest takes the front request only while the dialog is off, and Done passes it to Hide
 * as the follow-up, which keeps the queue moving. Typed and drawn names both land in names, after
 * which OnTextChanged works out whether Done can be pressed and Refresh updates the face, if there
 * is one. The callback is held from FillData until Done takes it out.
 */
#include "ui/NameForCardsView.h"

#include "config/Localization.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "ui/DialogKeys.h"
#include "ui/NameForCardsWidget.h"
#include "utils/PlayerNameText.h"
#include "utils/UnicodeText.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <utility>

void NameForCardsView::FillData(int32_t namesFields, NamesCallback onClosed) {
    onClosed_ = std::move(onClosed);
    doneInteractable = false;
    // This turns all three fields on, so it has to come before the switches below. A request for 2
    // then drops the last field, and one for 1 or less leaves just the first.
    ResetView();
    if (namesFields <= 2)
        fieldOn[2] = false;
    if (namesFields <= 1)
        fieldOn[1] = false;
    // Read at every opening, so a changed list is seen without a restart.
    rndNames_ = RandomNames::Load().value_or(RandomNames{});
    randomInteractable = !rndNames_.ForLanguage(Localization::currentLanguage()).empty();
    if (!randomInteractable)
        Debug::LogWarning("NameForCardsView: no child names for the language " + Localization::currentLanguage() +
                          ", the draw button is off");
    Refresh();
}

QWidget* NameForCardsView::MakeWidget(QWidget* canvas) {
    face_ = new NameForCardsWidget(*this, canvas);
    return face_;
}

NameForCardsWidget* NameForCardsView::face() const {
    return face_.data();
}

void NameForCardsView::Refresh() {
    if (face_)
        face_->Refresh();
}

void NameForCardsView::Request(int32_t namesFields, NamesCallback onClosed) {
    // Even a request that can open at once goes through the queue, so it cannot overtake one that
    // is already waiting.
    pending_.push_back({namesFields, std::move(onClosed)});
    ShowNextRequest();
}

void NameForCardsView::ShowRequest(PendingRequest request) {
    FillData(request.namesFields, std::move(request.onClosed));
    Show();
    BringToFront();
}

void NameForCardsView::ShowNextRequest() {
    if (isOn() || pending_.empty())
        return;
    // The request leaves the queue before it is shown, so a request made while it opens finds a
    // queue without it.
    PendingRequest next = std::move(pending_.front());
    pending_.pop_front();
    ShowRequest(std::move(next));
}

void NameForCardsView::ResetView() {
    names.fill({});
    fieldOn.fill(true);
}

bool NameForCardsView::AcceptsFirstFieldCharacter(int32_t position, char32_t character) {
    if (position != 0)
        return true;
    const QChar::Category category = QChar::category(character);
    const bool separator = category == QChar::Separator_Space || category == QChar::Separator_Line ||
                           category == QChar::Separator_Paragraph;
    return !QChar::isSpace(character) && !separator && !QChar::isPunct(character);
}

void NameForCardsView::SetText(int32_t field, const std::string& text) {
    if (field < 0 || field >= kFields)
        return;
    std::string accepted = text;
    if (field == 0) {
        // The filter refuses each leading character it does not take, so what remains starts with one it does.
        const QString typed = UnicodeText::ToQString(text);
        // Whole code points are tested, since a character outside the basic plane would otherwise
        // be seen as two surrogate halves.
        const std::u32string codePoints = typed.toStdU32String();
        std::size_t first = 0;
        // Position 0 is passed each time, because dropping a refused character makes the next one
        // the first. Two spaces and a dash before "Ann" give first = 3 and leave "Ann"; a text
        // refused throughout becomes empty.
        while (first < codePoints.size() && !AcceptsFirstFieldCharacter(0, codePoints[first]))
            ++first;
        accepted = UnicodeText::FromQString(QString::fromStdU32String(codePoints.substr(first)));
    }
    names[field] = accepted;
    OnTextChanged();
    Refresh();
}

// The first field must hold a name whatever its flag says; the others count only while they are
// shown, so a hidden empty field does not block Done.
void NameForCardsView::OnTextChanged() {
    // A name of blanks alone is no name.
    bool filled = !PlayerNameText::Clean(names[0]).empty();
    for (int32_t field = 1; field < kFields; ++field)
        if (fieldOn[field] && PlayerNameText::Clean(names[field]).empty())
            filled = false;
    doneInteractable = filled;
}

void NameForCardsView::Random() {
    if (!randomInteractable)
        return;
    // The language is asked for again and may differ from the one at opening, so this list can be
    // empty although the button was on.
    const std::vector<std::string>& list = rndNames_.ForLanguage(Localization::currentLanguage());
    if (list.empty())
        return;
    std::vector<std::string> taken;
    for (int32_t field = 0; field < kFields; ++field) {
        if (!fieldOn[field])
            continue;
        // A name no other field got and new for this one; with a short list the new-for-this-field
        // wish goes first, then the distinct one: the draw always ends.
        std::vector<std::string> excluded = taken;
        // The field's present name is excluded too, so a repeated draw changes it while the list
        // has another free name.
        excluded.push_back(names[field]);
        std::optional<std::string> name = RandomNames::DrawNotIn(list, excluded);
        if (!name)
            name = RandomNames::DrawNotIn(list, taken);
        // With two names for three fields, the first two fields use up both, and the third comes
        // here and repeats one.
        if (!name)
            name = RandomNames::DrawNotIn(list, {});
        names[field] = *name;
        taken.push_back(*name);
    }
    OnTextChanged();
    Refresh();
}

// The flag is tested first, so the confirm keys are not even looked at while a name is missing.
bool NameForCardsView::AnswerKeys() {
    return doneInteractable && DialogKeys::OnConfirm([this] { Done(); });
}

void NameForCardsView::Done() {
    if (!isOn() || !doneInteractable)
        return;
    // Hidden fields are left out rather than passed as empty names, so a request for two fields
    // yields exactly two entries.
    std::vector<std::string> entered{PlayerNameText::Clean(names[0])};
    for (int32_t field = 1; field < kFields; ++field)
        if (fieldOn[field])
            entered.push_back(PlayerNameText::Clean(names[field]));
    // The callback may ask again (more names pending than fields): that request waits for this
    // dialog to close.
    NamesCallback callback = std::exchange(onClosed_, {});
    // The exchange has already emptied onClosed_, so the callback cannot run a second time for the
    // same request.
    if (callback)
        callback(entered);
    // Called directly here, ShowNextRequest could find the dialog still on and return, leaving the
    // queue waiting.
    Hide([this] { ShowNextRequest(); });
}
