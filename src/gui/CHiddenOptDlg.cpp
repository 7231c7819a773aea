/*
 * Service page for the data channel. The list is rebuilt from ServiceDataChannels on each Refresh,
 * and a choice writes the chosen channel number straight into the image.
 */
#include "gui/CHiddenOptDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

#include "core/trunking/ServiceSheet.h"
#include "core/view/ChannelForm.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenOptDlg::CHiddenOptDlg(CHidden& sheet)
    : CHiddenPage(sheet), channel_(NewList("dataChannel")) {
    auto* form = new QFormLayout(this);
    form->addRow(Tr(txt::ServiceDataChannelLabel), channel_);
    order_.push_back(channel_);
    connect(channel_, &QComboBox::activated, this, [this](int index) {
        // The item data is the channel number, not the list index.
        Image()[off::DataChannel] = static_cast<std::uint8_t>(channel_->itemData(index).toInt());
    });
}

// The channels in use may have changed since the page was last shown.
void CHiddenOptDlg::Refresh() {
    const QSignalBlocker block(channel_);
    channel_->clear();
    for (int channel : ServiceDataChannels(Image()))
        channel_->addItem(Qs(ServiceDataChannelName(channel)), channel);
    const int stored = Image()[off::DataChannel];
    // Stored values above kFormRows show as 0; for example, kFormRows + 1 is shown as channel 0's
    // name.
    const int shown = stored <= kFormRows ? stored : 0;
    // A value not in the list leaves no selection, and Select shows its name as placeholder text.
    Select(channel_, shown, Qs(ServiceDataChannelName(shown)));
}

}  // namespace tarnwick
