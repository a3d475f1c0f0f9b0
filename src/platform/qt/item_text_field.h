#pragma once
// Fields whose text the scenario file keeps as an item text (one line, read
// back up to the end of the line).

class QLineEdit;

// The field refuses a comma, a double quote and a line break, typed or pasted;
// a text already in it loses them too, so what it shows is what is stored.
void makeItemTextField(QLineEdit& field);
