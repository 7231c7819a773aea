/*
 * Service page for the eight function port lines, where the lists stay enabled whatever device is
 * declared. A choice goes through ChooseServiceFunction, and then Refresh rebuilds every line's
 * list from OfferedFunctions, because one line's choice can change what the others offer. Each
 * line then selects the stored code, or the no-function entry when the stored code reads as no
 * function.
 */
#include "gui/CHiddenFuncDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

#include "core/trunking/ServiceSheet.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenFuncDlg::CHiddenFuncDlg(CHidden& sheet) : CHiddenPage(sheet) {
    auto* form = new QFormLayout(this);
    for (int p = 1; p <= kFunctionPorts; ++p) {
        QComboBox* port = NewList(QString("port%1").arg(p));
        port->setMinimumContentsLength(24);
        ports_[p - 1] = port;
        form->addRow(Tr(txt::PortLabel1 + 2 * (p - 1)), port);
        order_.push_back(port);
        // A choice changes what the other lines offer, and may free or set a partner line.
        connect(port, &QComboBox::activated, this, [this, p](int index) {
            ChooseServiceFunction(Image(), p,
                                  static_cast<std::uint8_t>(Port(p)->itemData(index).toInt()));
            Refresh();
        });
    }
}

void CHiddenFuncDlg::Refresh() {
    const ConfigImage& image = Image();
    // Any code whose name matches this one is treated as no function below.
    const QString none = Qs(ServiceFunctionName(image, kNoFunction));
    for (int p = 1; p <= kFunctionPorts; ++p) {
        QComboBox* port = Port(p);
        // Blocks the list's signals while it is rebuilt, until this loop pass ends.
        const QSignalBlocker block(port);
        port->clear();
        for (std::uint8_t code : OfferedFunctions(image, p))
            port->addItem(Qs(ServiceFunctionName(image, code)), code);
        const std::uint8_t stored = image[off::FunctionCodes + p - 1];
        const QString name = Qs(ServiceFunctionName(image, stored));
        // A stored code that is not offered leaves no selection, and Select shows its name as
        // placeholder text.
        Select(port, name == none ? kNoFunction : stored, name);
    }
}

}  // namespace tarnwick
