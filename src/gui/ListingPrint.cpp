/*
 * Prints the document's configuration. The section listing and the alignment summary are both
 * built as a PrintDocument from the same PrintSource and shown in a preview that paints them
 * through PaintListing. Every dialog reuses the single QPrinter member, so the printer settings
 * chosen carry over from one print to the next.
 */
#include "gui/ListingPrint.h"

#include <QPrintPreviewDialog>

#include "core/app/ProgramState.h"
#include "gui/CMR5190Doc.h"
#include "gui/CPrintSelectDlg.h"
#include "gui/MessageService.h"
#include "printing/ListingPainter.h"

namespace tarnwick {

ListingPrint::ListingPrint(CMR5190Doc& doc, QWidget& window)
    : doc_(doc), window_(window), printer_(QPrinter::HighResolution) {}

PrintSource ListingPrint::Source(const link::AlignmentValues* values) const {
    // A configuration not yet saved has no path, so its file name is printed instead.
    const QString& path = doc_.FilePath().isEmpty() ? doc_.FileName() : doc_.FilePath();
    return {doc_.Image(), doc_.Board(), path.toStdString(), PrintTimeNow(), values};
}

void ListingPrint::OnPrint() {
    CPrintSelectDlg dialog(doc_.Image(), State().serviceMode, printer_, &window_);
    if (MessageService::Run(dialog) != QDialog::Accepted) return;
    Preview(BuildSectionListing(Source(nullptr), dialog.Selection()));
}

bool ListingPrint::PrintSummary(const link::AlignmentValues& values) {
    return Preview(BuildSummaryListing(Source(&values)));
}

// The preview's print button opens the platform's print dialog; the dialog is accepted once
// the pages went out.
bool ListingPrint::Preview(const PrintDocument& doc) {
    QPrintPreviewDialog preview(&printer_, &window_);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&doc](QPrinter* printer) { PaintListing(*printer, doc); });
    return MessageService::Run(preview) == QDialog::Accepted;
}

}  // namespace tarnwick
