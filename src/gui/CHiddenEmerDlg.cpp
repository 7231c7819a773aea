/*
 * Emergency page: the microphone mode, the horn and light output logic, and their two times. The
 * microphone index is written straight into the image. The logic lists are stored through
 * ServicePortLogicStored and read back through ServicePortLogicEntry. The time edits come from
 * NewTimeEdit. A logic change refreshes the page, so the time edits are enabled or disabled to
 * suit it.
 */
#include "gui/CHiddenEmerDlg.h"

#include <QComboBox>
#include <QFormLayout>

#include "core/features/Emergency.h"
#include "core/trunking/ServiceSheet.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenEmerDlg::CHiddenEmerDlg(CHidden& sheet)
    : CHiddenPage(sheet),
      mic_(NewList("mic", {Tr(txt::NormalMic), Tr(txt::OpenMic)})),
      hornLogic_(NewList("hornLogic", {Tr(txt::Continuous), Tr(txt::Pulse)})),
      lightLogic_(NewList("lightLogic", {Tr(txt::Continuous), Tr(txt::Pulse)})),
      hornTime_(NewTimeEdit("hornTime", off::EmergencyHornTime)),
      lightTime_(NewTimeEdit("lightTime", off::EmergencyLightTime)) {
    auto* form = new QFormLayout(this);
    form->addRow(Tr(txt::MicLabel), mic_);
    form->addRow(Tr(txt::HornLogicLabel), hornLogic_);
    form->addRow(Tr(txt::LightLogicLabel), lightLogic_);
    form->addRow(Tr(txt::HornTimeLabel), hornTime_);
    form->addRow(Tr(txt::LightTimeLabel), lightTime_);
    order_ = {mic_, hornLogic_, lightLogic_, hornTime_, lightTime_};
    connect(mic_, &QComboBox::activated, this,
            [this](int index) { Image()[off::EmergencyMic] = static_cast<std::uint8_t>(index); });
    // One handler per logic list; offset is copied through an init-capture because C++17 lambdas
    // cannot capture structured bindings.
    for (const auto& [list, offset] : {std::pair{hornLogic_, off::EmergencyHornLogic},
                                       std::pair{lightLogic_, off::EmergencyLightLogic}})
        connect(list, &QComboBox::activated, this, [this, offset = offset](int index) {
            Image()[offset] = ServicePortLogicStored(index);
            Refresh();
        });
}

void CHiddenEmerDlg::Refresh() {
    const ConfigImage& image = Image();
    // Any stored value but 1 shows as the normal microphone; for example, 0 and 7 both select
    // entry 0.
    mic_->setCurrentIndex(image[off::EmergencyMic] == 1 ? 1 : 0);
    // A stored byte with no matching entry gives -1, which leaves the list with no selection.
    hornLogic_->setCurrentIndex(ServicePortLogicEntry(image[off::EmergencyHornLogic]).value_or(-1));
    lightLogic_->setCurrentIndex(
        ServicePortLogicEntry(image[off::EmergencyLightLogic]).value_or(-1));
    ShowTime(hornTime_, off::EmergencyHornTime);
    ShowTime(lightTime_, off::EmergencyLightTime);
}

}  // namespace tarnwick
