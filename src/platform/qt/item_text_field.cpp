#include "platform/qt/item_text_field.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool refused(QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; }

// Drops the refused characters instead of refusing the whole edit, so that a
// pasted name keeps the rest of its letters.
class ItemTextValidator : public QValidator {
public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override {
    int before = 0;
    for (int i = 0; i < pos && i < input.size(); ++i)
      if (refused(input[i])) ++before;
    input.removeIf(refused);
    pos -= before;
    return Acceptable;
  }
};

}  // namespace

void makeItemTextField(QLineEdit& field) {
  field.setValidator(new ItemTextValidator(&field));
  QString text = field.text();
  text.removeIf(refused);
  field.setText(text);
}
