#pragma once

class QLineEdit;

namespace brevix {

// Keeps a text field within maxBytes of its stored GBK form while the user types or pastes, so
// what is shown is what will be stored (a Chinese character takes two bytes).
void limitToGbkBytes(QLineEdit *edit, int maxBytes);

} // namespace brevix
