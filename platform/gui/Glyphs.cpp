/*
 * Draws toolbar and window pictures with QPainter into pixmaps and wraps them as icons. GlyphIcon
 * picks the canvas: 32 by 32 white for the program's icon, otherwise 16 by 15 transparent.
 * DrawPicture fills the small canvas by matching the name, in pixel coordinates of that canvas.
 * The network drawing serves both sizes through its scale factor.
 */
#include "platform/gui/Glyphs.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace platform::gui {

namespace {

// The common outline and fill colour of most pictures.
const QColor kInk(0, 0, 128);

void DrawNetwork(QPainter& p, double scale) {
  // The scale stays on the painter, so pen width and node radius grow with it; at 2.0 every
  // coordinate doubles.
  p.scale(scale, scale);
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(3, 7.5), QPointF(8, 3.5));
  p.drawLine(QPointF(3, 7.5), QPointF(8, 11.5));
  p.drawLine(QPointF(8, 3.5), QPointF(13, 7.5));
  p.drawLine(QPointF(8, 11.5), QPointF(13, 7.5));
  // Nodes are drawn after the lines so that their yellow discs cover the line ends.
  p.setBrush(QColor(255, 255, 0));
  for (const QPointF& c : {QPointF(3, 7.5), QPointF(8, 3.5), QPointF(8, 11.5), QPointF(13, 7.5)}) {
    p.drawEllipse(c, 2.2, 2.2);
  }
}

void DrawPicture(QPainter& p, const std::string& name) {
  p.setRenderHint(QPainter::Antialiasing);
  if (name == "new") {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 13.5}, {3.5, 13.5}}));
    p.setBrush(QColor(255, 200, 0));
    p.setPen(QPen(QColor(200, 120, 0), 1));
    p.drawEllipse(QPointF(11.5, 11), 3, 3);
  } else if (name == "open") {
    p.setPen(QPen(QColor(150, 100, 0), 1));
    p.setBrush(QColor(255, 210, 60));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {7, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
  } else if (name == "close") {
    p.setPen(QPen(QColor(210, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 3.5), QPointF(12, 11.5));
    p.drawLine(QPointF(12, 3.5), QPointF(4, 11.5));
  } else if (name == "about") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 220));
    p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(8, 4.2), 1.3, 1.3);
    p.drawRect(QRectF(7, 6.5, 2, 5.5));
  } else if (name == "add") {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(QRectF(1.5, 3.5, 8, 8));
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(QPointF(12, 4), QPointF(12, 12));
    p.drawLine(QPointF(8, 8), QPointF(16, 8));
  } else if (name == "network") {
    DrawNetwork(p, 1.0);
  } else if (name == "redraw") {
    p.setPen(QPen(kInk, 1.6));
    // Qt measures arc angles in sixteenths of a degree. The arc starts at 60 degrees and spans
    // 280, and the filled arrowhead is drawn near its start.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(9.5, 0.5);
    head.lineTo(13.5, 3.5);
    head.lineTo(9, 5.5);
    p.fillPath(head, kInk);
  } else if (name == "calculate") {
    QPainterPath play;
    play.moveTo(4, 2);
    play.lineTo(13, 7.5);
    play.lineTo(4, 13);
    play.closeSubpath();
    p.fillPath(play, QColor(0, 128, 0));
  } else if (name == "profiles") {
    const int heights[] = {5, 9, 12, 7};
    // Four bars stand on y = 14, 3.6 pixels apart, alternating ink and red; bar 2, for example,
    // starts at x = 8.2 and rises 12 pixels.
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(1 + i * 3.6, 14 - heights[i], 3, heights[i]), i % 2 ? Qt::red : kInk);
  } else if (name == "gantt") {
    const double lefts[] = {1, 4, 8, 11};
    // Each row lies 3.5 pixels below the previous one, starting at its own left edge.
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(lefts[i] + 0.5, 1 + i * 3.5, 4, 2.5), i % 2 ? Qt::red : kInk);
  } else if (name == "summary") {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(1, 12.5), QPointF(15, 12.5));
    p.setBrush(Qt::red);
    p.drawEllipse(QPointF(4, 8), 2, 2);
    p.drawEllipse(QPointF(9, 5), 2, 2);
    p.drawEllipse(QPointF(13, 9), 2, 2);
  } else if (name == "blocks") {
    p.fillRect(QRectF(1, 9, 6, 5), kInk);
    p.fillRect(QRectF(1, 4, 6, 5), Qt::red);
    p.fillRect(QRectF(8, 6, 7, 8), QColor(0, 160, 0));
  } else if (name == "skyline") {
    QPainterPath city;
    city.moveTo(1, 14);
    // The outline walks the roofline from left to right and closes back along the bottom edge.
    for (const QPointF& corner : {QPointF(1, 8), QPointF(4, 8), QPointF(4, 3), QPointF(8, 3), QPointF(8, 10),
                                  QPointF(11, 10), QPointF(11, 6), QPointF(15, 6), QPointF(15, 14)}) {
      city.lineTo(corner);
    }
    city.closeSubpath();
    p.fillPath(city, kInk);
  } else if (name == "tile") {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(1.5, 1.5, 6, 5.5));
    p.drawRect(QRectF(8.5, 1.5, 6, 5.5));
    p.drawRect(QRectF(1.5, 8, 6, 5.5));
    p.drawRect(QRectF(8.5, 8, 6, 5.5));
  } else {
    QFont font("Liberation Sans");
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    // Unknown names show up to their first two characters, centred in bold 9-pixel text; an empty
    // name draws no text.
    p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, QString::fromStdString(name.substr(0, 2)));
  }
}

}  // namespace

QIcon GlyphIcon(const std::string& name) {
  if (name == "application") {
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(255, 255, 255));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel shift and the doubled scale place the network drawing inside the 32-pixel
    // square.
    painter.translate(0, 1);
    DrawNetwork(painter, 2.0);
    return QIcon(pixmap);
  }
  QPixmap pixmap(16, 15);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawPicture(painter, name);
  // Painting ends before the pixmap is handed to the icon.
  painter.end();
  // Only the enabled picture: the style derives the disabled one from it, in
  // grey, for checked buttons as well.
  return QIcon(pixmap);
}

}  // namespace platform::gui
