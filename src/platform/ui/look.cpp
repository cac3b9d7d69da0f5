/*
 * Dresses the application: applyLook() sets the locale, translator, font, style, palette, icon and
 * style sheet, taking its colours from lightPalette() and its icon from emblem(). The QApplication
 * must exist first, as qApp owns the translator and emblem() paints on a QPixmap.
 */
#include "platform/ui/look.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QTranslator>

#include "platform/system/files.h"

// Outside any namespace, as the macro requires.
static void loadLookResources() { Q_INIT_RESOURCE(look); }

namespace quimbara::ui {
namespace {

const QColor kAccent("#0f6b63");

// Set whole, so that a dark desktop theme cannot mix with the style sheet's light colours.
QPalette lightPalette() {
  QPalette palette(QColor("#ffffff"), QColor("#f4f6f7"));
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor("#f7f9fa"));
  palette.setColor(QPalette::Highlight, kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, QColor("#1d2a30"));
    // setColor() without a group writes every group, Disabled included, so the disabled colour has
    // to come second.
    palette.setColor(QPalette::Disabled, role, QColor("#76848b"));
  }
  return palette;
}

}  // namespace

void applyLook() {
  loadLookResources();
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  // Installing a translator does not pass on its ownership, hence the parent. If loading fails,
  // Qt's own texts simply stay untranslated.
  auto* spanish = new QTranslator(qApp);
  if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(spanish);
  }
  QFont font(QStringList{"Inter", "DejaVu Sans"});
  font.setPixelSize(13);
  QApplication::setStyle("Fusion");
  QApplication::setFont(font);
  QApplication::setPalette(lightPalette());
  QApplication::setWindowIcon(emblem(64));
  qApp->setStyleSheet(sys::readText(":/look/style.qss"));
}

QPixmap emblem(int side) {
  // Twice the side in device pixels at a ratio of 2: emblem(64) holds 128 x 128 pixels and
  // measures 64.
  QPixmap picture(side * 2, side * 2);
  picture.setDevicePixelRatio(2);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The shapes below use a 100 x 100 grid. The painter already applies the pixel ratio, so for
  // side 64 the factor is 0.64, not 1.28.
  painter.scale(side / 100.0, side / 100.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor("#f2b544"));
  painter.drawEllipse(QPointF(50, 50), 49, 49);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor("#0c3b3a"), 10, Qt::SolidLine, Qt::RoundCap));
  painter.drawEllipse(QPointF(49, 48), 22, 22);
  painter.drawLine(QPointF(56, 57), QPointF(72, 73));
  return picture;
}

}  // namespace quimbara::ui
