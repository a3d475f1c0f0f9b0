#pragma once
// The main window's information panel: the header with the regime whose turn
// it is, the hex section (PicControl) and the unit section (PicUnit) with the
// troop slots or the pool of a strategic headquarters. The panel is as large
// as the main window and is placed at its top-left corner, so that every
// control sits at the window position the layout gives it; a mask limits the
// panel to its own controls, and the map below stays clickable. Every text
// stands in a place of fixed size: one longer than its place is cut with "…"
// and shown whole in its tip, as names are everywhere else.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "map_view/info_panel_rules.h"
#include "platform/qt/cut_to_place.h"

class QListWidget;

// A picture box: drawing goes into its back buffer, painting only copies it.
// It keeps the font, text colour and scale last set on it, as the panel's
// drawing relies on them staying set between drawings.
class PanelPicture : public QWidget {
  Q_OBJECT

public:
  PanelPicture(QWidget* parent, const QString& name, int left, int top, int width, int height,
               QColor background = QColor(192, 192, 192));

  QImage& buffer() { return buffer_; }
  const QImage& buffer() const { return buffer_; }

  // Erases the drawing to the background colour; font and colour stay.
  void clearPicture();
  // Shows what was drawn.
  void refreshPicture() { update(); }

  void setFontName(const std::string& name) { fontName_ = name; }
  void setFontSize(double points) { fontSize_ = points; }
  void setFontBold(bool bold) { fontBold_ = bold; }
  void setForeColour(QColor colour) { foreColour_ = colour; }
  // Positions measured in twips (15 to a pixel) instead of pixels.
  void setTwipScale(bool twips) { twips_ = twips; }
  QFont currentFont() const;

  // Prints one line with its top-left corner at (x, y) in the picture's scale.
  void print(double x, double y, const std::string& text);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QImage buffer_;
  QColor background_;
  std::string fontName_ = "MS Sans Serif";
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  QColor foreColour_ = Qt::black;
  bool twips_ = false;
};

class InfoPanel : public QWidget {
  Q_OBJECT

public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  explicit InfoPanel(QWidget* parent = nullptr);
  ~InfoPanel() override;

  // The panel that drawHexInfo, clearUnitPanel and clearInfoLabels act on:
  // the one made last that still exists.
  static InfoPanel* current();

  void drawHexInfo(int32_t x, int32_t y);
  void clearUnitPanel();
  void clearInfoLabels();
  void resetLowerInfoLabels();

  // What the panel asks of the main window; unset ones do nothing (the
  // attack-range tests then answer false).
  std::function<void()> Helper;
  std::function<void()> hideOrderButtons;
  std::function<void()> setOrderButtons;
  std::function<bool(int32_t slot)> artyok2;
  // Whether the map picture is shown; the panel draws only for a shown map.
  std::function<bool()> mapShown;
  // The mouse on the panel: a button let go over the stack panel (any
  // button), clicks on the selected counter, on troop picture 1..4 and on
  // an information label by its index, and the unit panel's tool tip at a
  // pointer position.
  std::function<void(double X, double Y)> Picture9_MouseUp;
  std::function<void()> Picture2_Click;
  std::function<void(int32_t troopSlot)> troopPicture_Click;
  std::function<void(int32_t index)> labelc_Click;
  std::function<std::string(double X, double Y)> PicUnit_ToolTip;

  // ---- controls, under their names -------------------------------------------
  NameLabel* Label2 = nullptr;
  NameLabel* Label3 = nullptr;
  NameLabel* Label4 = nullptr;
  NameLabel* Label5 = nullptr;
  NameLabel* Label6 = nullptr;
  NameLabel* Label7 = nullptr;
  QWidget* PicControl = nullptr;
  NameLabel* Label8 = nullptr;
  NameLabel* Label9 = nullptr;
  NameLabel* Label10 = nullptr;
  NameLabel* Label11 = nullptr;
  NameLabel* Label12 = nullptr;
  NameLabel* Label13 = nullptr;
  PanelPicture* Picture9 = nullptr;
  QWidget* PicUnit = nullptr;
  PanelPicture* Picture2 = nullptr;
  PanelPicture* Picture3 = nullptr;
  PanelPicture* Picture4 = nullptr;
  PanelPicture* Picture10 = nullptr;
  PanelPicture* Picture5 = nullptr;
  PanelPicture* Picture6 = nullptr;
  PanelPicture* Picture7 = nullptr;
  PanelPicture* Picture8 = nullptr;
  QListWidget* List1 = nullptr;
  // label: elements 0, 1, 7, 11..18, 25..28; labelc: 6..19, 21, 24; the other
  // indices stay null.
  std::array<NameLabel*, 29> label{};
  std::array<NameLabel*, 29> labelc{};

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildControls();
  void drawHexSection(const InfoPanelView& view, int32_t x, int32_t y);
  void drawUnitSection(const InfoPanelView& view, int32_t x, int32_t y);
  void drawTroopSlots(const InfoPanelView& view);
  void finalStep();
  void counterOn(int32_t mode, PanelPicture* picture, int32_t left, int32_t top, int32_t unit, int32_t x,
                 int32_t y);
};

// The panel operations of the main window, on the current panel (nothing
// when there is none).
void drawHexInfo(int32_t x, int32_t y);
void clearUnitPanel();
void clearInfoLabels();
