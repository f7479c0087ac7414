#pragma once

#include "core/simulator/simulatorsession.h"

#include <QString>
#include <functional>

class QWidget;

namespace brevix::pelvane {

// Title of every message box of the simulator.
inline const QString kPelvaneTitle = QStringLiteral("Pelvane");

// The language the simulator starts in: Chinese, or English when BREVIX_LANG is "en" (the
// editor tells the simulator its own language that way).
Language startLanguage();

// Shows a notice in a message box titled "Pelvane". Tests replace the presenter to read what
// would have been shown without a modal box.
using NoticePresenter =
    std::function<void(QWidget *parent, const sim::Notice &notice, const QString &title)>;
void setNoticePresenter(NoticePresenter presenter);
void showNotice(QWidget *parent, Language language, const sim::Notice &notice,
                const QString &title = kPelvaneTitle);

// A yes/no question; tests answer it through the same hook (answer set by setQuestionAnswer).
using QuestionPresenter = std::function<bool(QWidget *parent, const Message &question)>;
void setQuestionPresenter(QuestionPresenter presenter);
bool askQuestion(QWidget *parent, Language language, const Message &question);

} // namespace brevix::pelvane
