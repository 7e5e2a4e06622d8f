#pragma once

#include "cards/Card.h"
#include "cards/CardCategory.h"
#include "engine/Subscription.h"
#include "ui/BaseView.h"
#include "ui/turn/CourseDetails.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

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
    // The bank on its loan tab, for a loan on the selected course.
    void OpenBank();
    // The open catalogue's rows and texts in the new language; its courses and selection stay.
    void Relabel() override;

    // The face's course row buttons, in row order (null for a header row); none without a face.
    std::vector<QPointer<QPushButton>> rowButtons;

protected:
    void OnCreate() override;
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    // A group's header row; the common group of courses without a subcategory has no name.
    void OutputSubCategoryRow(const std::optional<std::string>& name);
    // The header of the group the course opens: its subcategory, or the common group's.
    static std::string GroupName(const Card* first);
    // The catalogue's title and description while no course is selected.
    void CategoryTexts();
    // The face (EducationViewFace.cpp): the list rebuilt on a new build, the rest redrawn.
    void Draw(bool rebuildList);
    void DrawList();

    Subscription balanceChanged_;
    QPointer<QWidget> window_;
    QPointer<QScrollArea> listScroll_;
    QPointer<QWidget> listContent_;
    QPointer<QVBoxLayout> list_;
    QPointer<QLabel> titleText_;
    QPointer<QLabel> descriptionText_;
    QPointer<QWidget> content_;
    QPointer<QVBoxLayout> detailRows_;
    QPointer<QLabel> redNotif_;
    QPointer<QLabel> yellowNotif_;
    QPointer<QPushButton> okButton_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> bankButton_;
    QPointer<QPushButton> previewButton_;

    // One answer per showing: a second press while the window fades out applies nothing.
    bool answered_ = true;
};
