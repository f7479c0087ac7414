#include "pelvane/noticebox.h"

#include "core/text/interfacelanguage.h"

#include <QMessageBox>

namespace brevix::pelvane {

namespace {
NoticePresenter &noticePresenter()
{
    static NoticePresenter presenter;
    return presenter;
}
QuestionPresenter &questionPresenter()
{
    static QuestionPresenter presenter;
    return presenter;
}
} // namespace

Language startLanguage()
{
    return InterfaceLanguage::fromCode(qEnvironmentVariable("BREVIX_LANG"), Language::Chinese);
}

void setNoticePresenter(NoticePresenter presenter)
{
    noticePresenter() = std::move(presenter);
}

void showNotice(QWidget *parent, Language language, const sim::Notice &notice, const QString &title)
{
    if (notice.isEmpty())
        return;
    if (noticePresenter()) {
        noticePresenter()(parent, notice, title);
        return;
    }
    QMessageBox box(notice.icon == sim::Notice::Icon::Information ? QMessageBox::Information
                                                                  : QMessageBox::Warning,
                    title, notice.text.text(language), QMessageBox::Ok, parent);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

void setQuestionPresenter(QuestionPresenter presenter)
{
    questionPresenter() = std::move(presenter);
}

bool askQuestion(QWidget *parent, Language language, const Message &question)
{
    if (questionPresenter())
        return questionPresenter()(parent, question);
    QMessageBox box(QMessageBox::Warning, kPelvaneTitle, question.text(language),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

} // namespace brevix::pelvane
