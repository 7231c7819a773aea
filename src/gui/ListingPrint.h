#pragma once

#include <QPrinter>

#include "core/link/TestMode.h"
#include "core/printing/PrintDocument.h"

class QWidget;

namespace tarnwick {

class CMR5190Doc;

// Printing the configuration: the section listing after the selection dialog, or the
// alignment summary from test mode; both through a preview with the platform's printing.
class ListingPrint {
public:
    ListingPrint(CMR5190Doc& doc, QWidget& window);

    void OnPrint();
    // True when the page went to the printer.
    bool PrintSummary(const link::AlignmentValues& values);
    QPrinter& Printer() { return printer_; }

private:
    PrintSource Source(const link::AlignmentValues* values) const;
    bool Preview(const PrintDocument& doc);

    CMR5190Doc& doc_;
    QWidget& window_;
    QPrinter printer_;
};

}  // namespace tarnwick
