#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"
#include "ui/turn/CourseDetails.h"

#include <memory>
#include <string>
#include <vector>

// The time-management courses as a tree of prerequisites. In edit mode the player studies one
// open course or declines; in view-only mode OK only closes the window.
class TimeView : public BaseView {
public:
    // One course button of the tree and the courses it needs (the lines leading to it).
    struct BtnTime {
        std::string nameBtn;
        std::vector<std::string> needs;
        // Set whenever the course is found open; never reset.
        bool access = false;
        bool interactable = false;
    };
    enum class CourseState { Studied, Open, Closed };

    // The tree, in button order; the screen that draws it fills it.
    std::vector<BtnTime> btnsTime;
    // The selected course: the database's card itself.
    std::shared_ptr<Card> card;
    std::string selected;
    bool edit = false;
    std::string title;
    std::string description;
    std::vector<CourseDetails::Row> details;
    bool okInteractable = false;
    bool cancelInteractable = false;
    bool bankInteractable = false;
    bool previewInteractable = false;

    // Opens the tree for the current player, with a course preselected or none.
    void ShowTime(bool editMode, const std::shared_ptr<Card>& preselected);
    // Selects the course of that id.
    void ClickBtn(const std::string& id);
    CourseState StateOf(const BtnTime& course) const;
    void Ok();
    void Cancel();
    // Back to the education choice.
    void PreviewMenu();
    // Clears the selection and the details, then fades out.
    void Hide() override;
    using BaseView::Hide;

private:
    void SetUp(bool editMode, const std::shared_ptr<Card>& preselected);
    void ChangeStateBtn(BtnTime& course);
    BtnTime* getBtnTimeByName(const std::string& id);
    bool answered_ = true;
};
