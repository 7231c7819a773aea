#pragma once

#include <QByteArray>
#include <QString>

#include "core/printing/PrintDocument.h"

class QPagedPaintDevice;
class QPainter;

namespace tarnwick {

// The listing's typeface: the one the pages are laid out for when it is installed,
// otherwise a face with the same widths.
QString ListingFontFamily();

// Draws page `index` of the document (numbered index + 1) on a painter open on a device
// whose origin is the top left of the printable area.
void PaintListingPage(QPainter& painter, const PrintDocument& doc, int index);
// Every page, one after another; false when the device could not be opened.
bool PaintListing(QPagedPaintDevice& device, const PrintDocument& doc);
// The listing as the bytes of a PDF file on A4 paper; empty when drawing failed.
QByteArray ListingPdf(const PrintDocument& doc);

}  // namespace tarnwick
