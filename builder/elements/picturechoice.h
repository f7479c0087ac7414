#pragma once

#include <QImage>
#include <functional>
#include <optional>

class QWidget;

namespace brevix {

class InterfaceLanguage;
class PictureStore;
class Project;

// Where the picture choice finds a project's picture library: the editor hands over the library
// it keeps open, tests one of their own. Without a source, or when it gives no open library,
// there are no pictures to choose.
using PictureLibrarySource = std::function<const PictureStore *(const Project &)>;
void setPictureLibrarySource(PictureLibrarySource source);
const PictureStore *pictureLibraryFor(const Project &project);

// Picture number of the project's library; a null image when it is missing or unreadable.
QImage libraryPicture(const Project &project, int number);

// Lets the user choose a picture of the project's library: its numbers in a list with a preview
// of the one selected, current selected first. Nothing when cancelled or when the library holds
// no picture (the user is told why).
std::optional<int> choosePicture(QWidget *parent, Project &project, InterfaceLanguage &language,
                                 int current);

// The editor replaces the plain list by its picture library window, where pictures can also be
// added; without one (tests, tools) the plain list is used.
using PictureChooser =
    std::function<std::optional<int>(QWidget *, Project &, InterfaceLanguage &, int)>;
void setPictureChooser(PictureChooser chooser);
// The plain list itself.
std::optional<int> choosePictureFromList(QWidget *parent, Project &project,
                                         InterfaceLanguage &language, int current);

} // namespace brevix
