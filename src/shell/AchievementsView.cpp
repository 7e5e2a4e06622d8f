/*
 * Fills a panel with one row per entry of the achievements manager and returns to the title menu
 * when closed. MakeWidget keeps the panel's list and its content widget, which Setup fills and
 * Clear empties. Setup runs at each show and, while the view is open, at a change of language, so
 * no row is ever updated in place.
 */
#include "shell/AchievementsView.h"

#include "achievements/AchievementsManager.h"
#include "config/Localization.h"
#include "shell/ShellPanel.h"
#include "ui/DialogKeys.h"
#include "ui/KeyedText.h"
#include "ui/RichText.h"
#include "ui/UIManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

QWidget* AchievementsView::MakeWidget(QWidget* canvas) {
    face_ = new ShellPanel(canvas, "AchievementsView");
    face_->SetTitle("achievements_title");
    const ShellPanel::List list = face_->AddList(300, 4);
    content_ = list.content;
    list_ = list.rows;
    close_ = face_->AddButton("CloseButton", "achievements_close");
    QObject::connect(close_, &QPushButton::clicked, [this] { Close(); });
    return face_;
}

void AchievementsView::Show() {
    Setup();
    BaseView::Show();
    ActivateView();
    if (!face_)
        return;
    face_->Fit();
    MoveToOrigin();
}

void AchievementsView::Clear() {
    // The three labels of a row are children of one line widget, so removing that line takes them
    // all. It is hidden at once because deleteLater frees it only when the event loop gets to it.
    for (const Row& row : rows_)
        if (QWidget* line = row.name->parentWidget()) {
            line->hide();
            list_->removeWidget(line);
            line->deleteLater();
        }
    rows_.clear();
}

void AchievementsView::Setup() {
    if (!content_)
        return;
    Clear();
    AchievementsManager* achievements = AchievementsManager::instance();
    if (!achievements)
        return;
    for (const AchievementsManager::Entry& entry : achievements->Entries()) {
        auto* line = new QWidget(content_);
        line->setObjectName("AchievementRow");
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(4, 2, 4, 2);
        Row row{MakeLabel(line, "Name"), MakeLabel(line, "Received"), MakeLabel(line, "Progress")};
        row.name->setWordWrap(true);
        RichText::SetOn(row.name, RichText::FromModel(Localization::StringForKey(entry.nameKey)));
        if (entry.received)
            KeyedText::Set(row.mark, "achievements_received");
        row.progress->setText(QString::number(entry.done) + QStringLiteral(" / ") + QString::number(entry.needed));
        layout->addWidget(row.name, 1);
        layout->addWidget(row.mark);
        layout->addWidget(row.progress);
        // The row goes in before the layout's last item, which stays last: with one item there,
        // the first row lands at 0 and the second at 1.
        list_->insertWidget(list_->count() - 1, line);
        line->show();
        rows_.push_back(row);
    }
}

void AchievementsView::Relabel() {
    BaseView::Relabel();
    // A closed view needs no rebuild here, since the next show makes its rows anew.
    if (isOn())
        Setup();
}

void AchievementsView::Close() {
    // A repeated close stops here and does not open the menu a second time.
    if (!isOn())
        return;
    Hide();
    if (UIManager* ui = UIManager::instance())
        ui->ShowMenu();
}

bool AchievementsView::AnswerKeys() {
    return DialogKeys::OnBack([this] { Close(); });
}
