/*
 * Edits the function port: a device type list, one list per port line and the ignition sense box,
 * all writing straight into the document's configuration image through the trunking functions.
 * Every choice is written first, and then Refresh rebuilds all the lists from the image, because
 * one line's choice can change what the others offer. The snapshot is taken before anything is
 * written, so Cancel can restore the image. OK runs FinishFunctionPort and stores its result in
 * the program state's smarTrunkInUse before the base accept.
 */
#include "gui/CFunctionPortDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/app/HelpContexts.h"
#include "core/app/ProgramState.h"
#include "gui/CMR5190Doc.h"
#include "gui/HelpContext.h"
#include "gui/Texts.h"

namespace tarnwick {

CFunctionPortDlg::CFunctionPortDlg(CMR5190Doc& doc, QWidget* parent)
    : CFeatureDlg(doc, txt::FunctionPortCaption, parent),
      device_(new QComboBox(this)),
      ignition_(new QCheckBox(Tr(txt::IgnitionSenseLabel), this)) {
    SetHelpContext(this, help::ctx::FunctionPort);
    // Taken before any call below writes the image, so Cancel brings back the image as it stood
    // when the dialog opened.
    TakeSnapshot();
    device_->setObjectName("device");
    ignition_->setObjectName("ignition");
    // The list index is the device type itself, which is why Refresh selects by DeviceType and the
    // activated handler passes the index on as the type.
    for (int type = 0; type < kDeviceTypes; ++type) device_->addItem(Tr(DeviceTypeTextId(type)));

    auto* form = new QFormLayout;
    form->addRow(Tr(txt::ExternalDevicesLabel), device_);
    std::vector<QWidget*> order = {device_};
    for (int p = 1; p <= kFunctionPorts; ++p) {
        auto* port = new QComboBox(this);
        port->setObjectName(QString("port%1").arg(p));
        port->setContextMenuPolicy(Qt::NoContextMenu);
        port->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        port->setMinimumContentsLength(24);
        ports_[p - 1] = port;
        // Each entry's help context comes from its stored function code, and -1 when no entry is
        // under the pointer.
        SetListHelpContexts(port, [port](int index) {
            return help::PortFunctionContext(index < 0 ? -1 : port->itemData(index).toInt());
        });
        // Port labels sit every other text id apart; for example, port 3 uses PortLabel1 + 4.
        form->addRow(Tr(txt::PortLabel1 + 2 * (p - 1)), port);
        order.push_back(port);
        // activated fires only on a user choice, so the list rebuilds in Refresh do not re-enter
        // here; the item data holds the function code to store.
        connect(port, &QComboBox::activated, this, [this, p](int index) {
            ChooseFunction(Image(), p, static_cast<std::uint8_t>(Port(p)->itemData(index).toInt()));
            Refresh();
        });
    }
    form->addRow(QString(), ignition_);
    order.push_back(ignition_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // Called last because FinishLayout needs every control in place.
    FinishLayout(layout, order);

    OpenFunctionPort(Image());
    Refresh();
    connect(device_, &QComboBox::activated, this, [this](int type) {
        ChooseDeviceType(Image(), type);
        Refresh();
        emit DeviceTypeChanged();
    });
    connect(ignition_, &QCheckBox::clicked, this,
            [this](bool on) { SetIgnitionSense(Image(), on); });
}

// Each line lists what it offers now; a fixed line shows its name only.
void CFunctionPortDlg::Refresh() {
    const ConfigImage& image = Image();
    device_->setCurrentIndex(DeviceType(image));
    const bool editable = PortsEditable(image);
    for (int p = 1; p <= kFunctionPorts; ++p) {
        QComboBox* port = Port(p);
        // Blocks the list's signals while it is cleared and refilled, until the end of this loop
        // pass.
        const QSignalBlocker block(port);
        port->clear();
        const std::uint8_t stored = image[off::FunctionCodes + p - 1];
        // When the lines are not editable, the list holds just the stored code and is disabled
        // below.
        const std::vector<std::uint8_t> codes =
            editable ? OfferedFunctions(image, p) : std::vector<std::uint8_t>{stored};
        for (std::uint8_t code : codes) port->addItem(Qs(FunctionName(image, code)), code);
        // findData gives -1 when the code is not listed, which leaves the line with no selection.
        port->setCurrentIndex(port->findData(editable ? ListedFunction(image, p) : stored));
        port->setEnabled(editable);
    }
    ignition_->setEnabled(IgnitionSenseAvailable(image));
    ignition_->setChecked(image[off::FunctionPortExtra] != 0);
}

void CFunctionPortDlg::accept() {
    State().smarTrunkInUse = FinishFunctionPort(Image());
    CFeatureDlg::accept();
}

}  // namespace tarnwick
