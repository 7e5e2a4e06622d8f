#pragma once

#include "cards/Card.h"
#include "ui/BaseView.h"
#include "ui/turn/CourseDetails.h"
#include "ui/turn/TimeViewTree.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TimeViewCanvas;

// The time-management courses as a tree of prerequisites. In edit mode the player studies one
// open course or declines; in view-only mode OK only closes the window.
class TimeView : public BaseView {
public:
    // One course button of the tree and the lines leading to it from the courses it needs.
    struct BtnTime {
        std::string nameBtn;
        QPointF place;
        std::vector<TimeViewTree::Line> connects;
        // Whether the course is open (or studied) for the current player, as of the last open.
        bool access = false;
        bool interactable = false;
    };
    enum class CourseState { Studied, Open, Closed };
    // A lit line: the course and the course it needs.
    using LineKey = std::pair<std::string, std::string>;

    // The tree, in button order, from the packaged tree file; empty when that file was refused.
    std::vector<BtnTime> btnsTime;
    // The selected course: the database's card itself.
    std::shared_ptr<Card> card;
    std::string selected;
    std::string hovered;
    bool edit = false;
    std::string title;
    std::string description;
    std::vector<CourseDetails::Row> details;
    bool okInteractable = false;
    bool cancelInteractable = false;
    bool bankInteractable = false;
    bool previewInteractable = false;
    // The lines drawn in the path colour.
    std::set<LineKey> litLines;

    // Opens the tree for the current player, with a course preselected or none.
    void ShowTime(bool editMode, const std::shared_ptr<Card>& preselected);
    // Selects the course of that id.
    void ClickBtn(const std::string& id);
    // The pointer over a course: its path is lit beside the selected one's.
    void PointerEnterBtn(const std::string& id);
    CourseState StateOf(const BtnTime& course) const;
    const BtnTime* getBtnTimeByName(const std::string& id) const;
    void Ok();
    void Cancel();
    // Back to the education choice.
    void PreviewMenu();
    // Clears the selection and the details, then fades out.
    void Hide() override;
    using BaseView::Hide;
    // The tree's courses and the selected course's texts in the new language.
    void Relabel() override;

    // Takes a tree (the packaged one at the first open); a refused tree leaves no course.
    void SetTree(const std::optional<TimeViewTree>& tree);

protected:
    QWidget* MakeWidget(QWidget* canvas) override;

private:
    void SetUp(bool editMode, const std::shared_ptr<Card>& preselected);
    void ChangeStateBtn(BtnTime& course);
    void ClearSelection();
    // Lights the course's path down to the roots, when the course is not closed.
    void ChangeColorLine(const std::string& id);
    // The face (TimeViewFace.cpp).
    void Draw();
    void BuildTreeButtons();

    bool treeLoaded_ = false;
    bool answered_ = true;
    QPointer<QWidget> window_;
    QPointer<TimeViewCanvas> tree_;
    QPointer<QLabel> titleText_;
    QPointer<QLabel> descriptionText_;
    QPointer<QWidget> content_;
    QPointer<QVBoxLayout> detailRows_;
    QPointer<QPushButton> okButton_;
    QPointer<QPushButton> cancelButton_;
    QPointer<QPushButton> bankButton_;
    QPointer<QPushButton> previewButton_;
};
