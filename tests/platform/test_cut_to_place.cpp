#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QImage>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "platform/qt/cut_to_place.h"
#include "support/cut_names.h"

namespace {

const QString kLong = QString(200, u'W');

// A window with one control across it, at a given width.
class Across {
public:
  explicit Across(QWidget* control) {
    auto* layout = new QVBoxLayout(&window);
    control->setParent(&window);
    layout->addWidget(control);
    window.show();
  }
  void widen(int width) {
    window.resize(width, window.height());
    QApplication::processEvents();
  }
  QWidget window;
};

QImage drawn(QWidget& control) {
  QImage image(control.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  control.render(&image);
  return image;
}

TEST(NameLabel, ACutNameEndsWithAnEllipsisAndFollowsEveryNewText) {
  QWidget window;
  auto* label = new NameLabel("North", &window);
  cutToWidth(label, 120);
  window.show();
  expectShownWhole(label, "North");
  label->setText(kLong);
  EXPECT_TRUE(label->shownText().startsWith("WW"));
  EXPECT_TRUE(label->shownText().endsWith(u'…'));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->shownText()), 120);
  EXPECT_EQ(label->text(), kLong);
  expectWholeInTip(label->tip(), kLong, *label);
  label->setText("South");
  expectShownWhole(label, "South");
}

// Whoever sets the name, also through QLabel, and whatever changes after
// (font, width, frame), the label draws that name cut to its place and reads
// as the whole name; its tip is the whole name.
TEST(NameLabel, ANameSetAsAQLabelsTextIsDrawnCutAndReadWhole) {
  const QString name = QString(40, u'W');
  const struct {
    const char* after;
    std::function<void(QLabel*)> change;
  } cases[] = {
      {"a larger font", [](QLabel* l) { l->setFont(QFont(l->font().family(), l->font().pointSize() + 4)); }},
      {"a narrower place", [](QLabel* l) { l->setFixedWidth(90); }},
      {"a frame",
       [](QLabel* l) {
         l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
         l->setFixedWidth(150);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    QWidget window;
    auto* cutLabel = new NameLabel("North", &window);
    cutToWidth(cutLabel, 120);
    auto* plain = new QLabel(&window);
    plain->setTextFormat(Qt::PlainText);
    plain->setFixedWidth(120);
    plain->move(0, 60);
    window.show();
    QApplication::processEvents();

    QLabel* label = cutLabel;
    label->setText(name);
    c.change(label);
    c.change(plain);
    QApplication::processEvents();

    EXPECT_EQ(label->text(), name);
    const QString shown = cutLabel->shownText();
    EXPECT_TRUE(shown.startsWith("WW")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    // Drawn as a plain label draws the cut name.
    plain->setText(shown);
    EXPECT_EQ(drawn(*cutLabel), drawn(*plain));
    EXPECT_EQ(cutLabel->tip(), name);
  }
}

// The tip is what the player gets when the pointer rests on a cut name.
TEST(NameLabel, ThePointerOnACutNameShowsItsTip) {
  QWidget window;
  auto* label = new NameLabel(QString(40, u'W'), &window);
  cutToWidth(label, 120);
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(tipShownAt(label, label->rect().center()).text, QString(40, u'W'));
}

TEST(NameLabel, AcrossItsWindowTheCutFollowsTheWidthItIsGiven) {
  auto* label = new NameLabel(QString(40, u'W'), nullptr);
  cutToWindowWidth(label);
  Across across(label);
  across.widen(150);
  EXPECT_TRUE(label->shownText().endsWith(u'…'));
  EXPECT_LE(label->width(), 150) << "the name does not widen its window";
  across.widen(1000);
  expectShownWhole(label, std::string(40, 'W'));
}

// A label that wraps keeps its words; only a word wider than the whole label
// is cut.
TEST(NameLabel, AWrappedTextCutsOnlyAWordTooWideForTheLabel) {
  const QString whole = kLong + " you are ready to start turn 4";
  auto* label = new NameLabel(whole, nullptr);
  label->setWordWrap(true);
  cutToWindowWidth(label);
  Across across(label);
  across.widen(300);
  EXPECT_TRUE(label->shownText().startsWith("WW"));
  EXPECT_TRUE(label->shownText().endsWith(u"… you are ready to start turn 4")) << label->shownText().toStdString();
  EXPECT_EQ(label->text(), whole);
  expectWholeInTip(label->tip(), whole, *label);
  EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing()) << "the label has room for its two lines";
}

// A wrapped label given its most lines takes no more, whatever its text: a
// text that needs more is cut in its middle, its start and its end in sight
// around "…", and is whole in its tip; one that fits them is shown whole.
TEST(NameLabel, AWrappedTextLongerThanItsLinesIsCutInItsMiddle) {
  const QString name = QString("Grand Duchy of the Northern Marches and Isles ").repeated(6);
  struct Case {
    QString whole;
    bool cut;
  };
  const Case cases[] = {
      {"North you are ready to start turn 4", false},
      {name + "you are ready to start turn 4", true},
      {kLong + " you are ready to start turn 4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whole.toStdString());
    auto* label = new NameLabel(c.whole, nullptr);
    label->setWordWrap(true);
    label->setMostLines(2);
    cutToWindowWidth(label);
    Across across(label);
    across.widen(300);
    const QString shown = label->shownText();
    EXPECT_LE(label->height(), 2 * label->fontMetrics().lineSpacing() + 2 * label->margin());
    EXPECT_LE(label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, shown).height(),
              label->contentsRect().height());
    EXPECT_EQ(label->text(), c.whole);
    if (!c.cut) {
      EXPECT_EQ(shown, c.whole);
      EXPECT_EQ(label->tip(), "");
      continue;
    }
    const qsizetype mark = shown.indexOf(u'…');
    ASSERT_GT(mark, 0) << shown.toStdString();
    EXPECT_TRUE(c.whole.startsWith(shown.left(mark))) << shown.toStdString();
    EXPECT_TRUE(c.whole.endsWith(shown.mid(mark + 1))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("turn 4")) << shown.toStdString();
    expectWholeInTip(label->tip(), c.whole, *label);
  }
}

TEST(CaptionButton, ALineTooLongIsCutInItsMiddleAndTheWholeWidthShowsItWhole) {
  auto* button = new CaptionButton(nullptr);
  const QString caption = "Save & go\n(mail it to " + QString(100, u'v') + "@example.org)";
  button->setCaption(caption);
  Across across(button);
  across.widen(300);
  QStringList lines = button->shownText().split(u'\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "Save & go");
  EXPECT_TRUE(lines[1].startsWith("(mail it to v"));
  EXPECT_TRUE(lines[1].contains(u'…'));
  EXPECT_TRUE(lines[1].endsWith("@example.org)"));
  EXPECT_EQ(button->text(), caption);
  expectWholeInTip(button->tip(), caption, *button);
  EXPECT_TRUE(button->tip().startsWith("Save & go\n(mail it to ")) << "the caption's own line break stays";

  button->setMinimumWidth(button->wholeWidth());
  QApplication::processEvents();
  EXPECT_EQ(button->shownText(), caption);
  EXPECT_EQ(button->tip(), "");
}

// Whoever sets the caption, also through QPushButton, and whatever changes
// after (width, font), the button draws that caption cut to its place, with
// its "&" as itself and no shortcut taken from it, and reads as the whole
// caption.
TEST(CaptionButton, ACaptionSetAsAQPushButtonsTextIsDrawnCutAndReadWhole) {
  const QString caption = "Save & go\n(mail it to r&d." + QString(100, u'v') + "@example.org)";
  const struct {
    const char* after;
    std::function<void(QPushButton*)> change;
  } cases[] = {
      {"a narrower place", [](QPushButton* b) { b->resize(250, b->height()); }},
      {"a larger font", [](QPushButton* b) { b->setFont(QFont(b->font().family(), b->font().pointSize() + 4)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    QWidget window;
    auto* cutButton = new CaptionButton(&window);
    cutButton->setCaption("PBEM");
    auto* plain = new QPushButton(&window);
    // Both away from the pointer, which lights a button up.
    cutButton->move(10, 10);
    plain->move(10, 90);
    for (QPushButton* b : {static_cast<QPushButton*>(cutButton), plain}) {
      b->resize(350, 60);
      b->setFocusPolicy(Qt::NoFocus);
    }
    window.show();
    QApplication::processEvents();

    ASSERT_FALSE(cutButton->underMouse() || plain->underMouse());

    QPushButton* button = cutButton;
    button->setText(caption);
    c.change(button);
    c.change(plain);
    QApplication::processEvents();

    EXPECT_EQ(button->text(), caption);
    EXPECT_TRUE(button->shortcut().isEmpty()) << button->shortcut().toString().toStdString();
    const QString shown = cutButton->shownText();
    EXPECT_TRUE(shown.startsWith("Save & go\n(mail it to r&d.v")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("v@example.org)")) << shown.toStdString();
    // Drawn as a plain button draws the cut caption, whose "&&" is one "&".
    plain->setText(QString(shown).replace(u'&', QStringLiteral("&&")));
    EXPECT_EQ(drawn(*cutButton), drawn(*plain));
    expectWholeInTip(cutButton->tip(), caption, *cutButton);
  }
}

// A tip's text reads back as the characters it was given, in the lines it
// was given, whatever markup or blanks it holds.
TEST(CutToPlace, APlainTipReadsBackAsItsCharacters) {
  for (const QString text : {QStringLiteral("[M]ove"), QStringLiteral("<b>Tag</b> & <i>more</i>"),
                             QStringLiteral("<img src=\"x.png\">"), QStringLiteral("two  blanks\n  then a line")}) {
    QTextDocument shown;
    shown.setHtml(plainTip(text));
    EXPECT_EQ(shown.toPlainText(), text);
  }
}

// A tip too wide for the screen is broken into lines that fit it: between
// words, or anywhere in a word (an address) wider than the screen.
TEST(CutToPlace, TheTipOfACutTextFitsTheScreenInLines) {
  const QString address = QString(243, u'v') + "@example.org";
  const QString name = QString("Valdorian League of the Northern Marches and Islands ").repeated(5).trimmed();
  const struct {
    const char* what;
    QString whole;
    std::function<QString(QWidget&, const QString&)> tipOf;
  } cases[] = {
      {"an address on a button", "Save PBEM & Exit this game\n(Dont forget to mail it to " + address + ")",
       [](QWidget& window, const QString& whole) {
         auto* button = new CaptionButton(&window);
         button->setCaption(whole);
         button->setFixedWidth(300);
         window.show();
         QApplication::processEvents();
         return button->tip();
       }},
      {"a name with blanks", name,
       [](QWidget& window, const QString& whole) {
         auto* label = new NameLabel(whole, &window);
         cutToWidth(label, 120);
         window.show();
         QApplication::processEvents();
         return label->tip();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    const QString tip = c.tipOf(window, c.whole);
    ASSERT_GT(QFontMetrics(QToolTip::font()).horizontalAdvance(c.whole),
              window.screen()->availableGeometry().width())
        << "the text is wider than the screen";
    EXPECT_GT(tip.count(u'\n'), c.whole.count(u'\n'));
    expectWholeInTip(tip, c.whole, window);
  }
}

// A name from a file that looks like markup shows in its tip as the
// characters it is, in the lines the tip is broken into, with the blanks
// that start and end them; a picture it names is not loaded.
TEST(CutToPlace, ATipShowsATextThatLooksLikeMarkupAsItsCharacters) {
  const PictureOnDisk picture;
  const struct {
    const char* what;
    std::function<QString(const QString& name)> textOf;
    // The control in `window`, with `text` cut to its place.
    std::function<QWidget*(QWidget& window, const QString& text)> make;
  } controls[] = {
      {"a name", [](const QString& name) { return name; },
       [](QWidget& window, const QString& text) -> QWidget* {
         auto* label = new NameLabel(text, &window);
         cutToWidth(label, 120);
         return label;
       }},
      {"a caption whose second line starts with blanks",
       [](const QString& name) { return "Save PBEM & Exit\n  " + name; },
       [](QWidget& window, const QString& text) -> QWidget* {
         auto* button = new CaptionButton(&window);
         button->setCaption(text);
         button->setFixedWidth(300);
         return button;
       }},
  };
  for (const auto& c : controls)
    for (const QString& name : namesLikeMarkup(picture)) {
      SCOPED_TRACE(c.what + (": " + name.left(12)).toStdString());
      QWidget window;
      const QString text = c.textOf(name);
      QWidget* control = c.make(window, text);
      window.show();
      QApplication::processEvents();
      expectShownAsWritten(tipShownAt(control, control->rect().center()), wrappedForTip(text, control));
    }
}

}  // namespace
