/*
 * For each of three font families, checks that Qt resolves a family name and that drawing black
 * text on a white 120x30 image darkens more than 40 pixels.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

// Without any font Qt draws empty boxes and says nothing.
TEST(Fonts, ARealFontResolvesAndDrawsText) {
  for (const char* family : {"DejaVu Sans", "MS Sans Serif", "Arial"}) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(12);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty()) << family;

    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(4, 20, QStringLiteral("Varnholt 123"));
    }
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 40) << family;
  }
}
