#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "ui/BaseView.h"
#include "ui/turn/CourseDetails.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The education catalogue of one category: the courses the current player may take now, grouped
// by subcategory, one selected with its terms, and take or decline. It gives the queue back as
// soon as the decision is applied.
class EducationView : public BaseView {
public:
    struct Row {
        // A group header row holds its name and no card.
        std::string text;
        std::shared_ptr<Card> card;
        bool highlighted = false;
    };

    CardCategory category = CardCategory::HighEducation;
    // The selected course; kept after the window closes, for the turn engine to offer it again.
    std::shared_ptr<Card> card;
    std::vector<Row> rows;
    std::string title;
    std::string description;
    std::vector<CourseDetails::Row> details;
    bool okInteractable = false;
    bool cancelInteractable = true;
    bool bankInteractable = false;
    bool bankShown = false;
    bool previewInteractable = false;
    bool rowsInteractable = true;
    std::string redNotice;
    bool redNoticeShown = false;
    bool yellowNoticeShown = false;

    // The catalogue of the category for the current player.
    void ShowWithCategory(CardCategory educationCategory);
    void SetupDialog(CardCategory educationCategory);
    // A course row; -1 selects none.
    void ListItemSelected(int32_t index);
    void UpdateForEducation(const std::shared_ptr<Card>& course);
    // Buttons and notices for the selected course; nothing while none is selected.
    void UpdateUI();
    // A loan for the selected course is held.
    bool loanTaked() const;

    // Takes the selected course.
    void Ok();
    void Cancel();
    // Back to the education choice.
    void PreviewMenu();

private:
    // One answer per showing: a second press while the window fades out applies nothing.
    bool answered_ = true;
};
