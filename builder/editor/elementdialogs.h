#pragma once

#include <functional>
#include <map>

class QWidget;

namespace brevix {

class Project;

// Opens the property dialog of the element in slot of page; returns true when it was confirmed
// (the dialog has then written the slot).
using ElementDialogOpener =
    std::function<bool(QWidget *parent, Project &project, int page, int slot)>;
// The page attributes dialog: true when confirmed (it may have renumbered the page; the
// project's currentPage then names the new number).
using PageDialogOpener = std::function<bool(QWidget *parent, Project &project, int page)>;
// The working-parameter dialog as New runs it: true when confirmed.
using ProjectDialogOpener = std::function<bool(QWidget *parent, Project &project)>;

// The dialogs the page editors and the main window open, by element kind. Filled once where the
// editor is wired (editorwiring.cpp); a later entry for a kind replaces an earlier one.
class ElementDialogs
{
public:
    void add(int kind, ElementDialogOpener opener) { m_openers[kind] = std::move(opener); }
    bool has(int kind) const { return m_openers.count(kind) != 0; }
    // Runs the dialog of the slot's kind; false when there is none or it was cancelled.
    bool open(QWidget *parent, Project &project, int page, int slot) const;

    void setPageAttributes(PageDialogOpener opener) { m_pageAttributes = std::move(opener); }
    bool hasPageAttributes() const { return bool(m_pageAttributes); }
    bool openPageAttributes(QWidget *parent, Project &project, int page) const;

    // Without one, New creates the project directly.
    void setWorkingParameters(ProjectDialogOpener opener)
    {
        m_workingParameters = std::move(opener);
    }
    bool hasWorkingParameters() const { return bool(m_workingParameters); }
    bool openWorkingParameters(QWidget *parent, Project &project) const;

private:
    std::map<int, ElementDialogOpener> m_openers;
    PageDialogOpener m_pageAttributes;
    ProjectDialogOpener m_workingParameters;
};

} // namespace brevix
