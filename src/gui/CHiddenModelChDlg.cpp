/*
 * Service page for the voice scrambler: two group boxes of kGroupRows rows, each row with a code
 * edit and an on box for one channel. A typed code is committed through CommitServiceScramblerCode
 * when the edit loses the focus or before a step, and StepServiceScramblerCode applies the step.
 * Refresh then shows the values the image holds. The check box writes straight into the channel
 * record.
 */
#include "gui/CHiddenModelChDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/features/ChannelDetails.h"
#include "core/trunking/ServiceSheet.h"
#include "core/view/ChannelForm.h"
#include "gui/SpinEdit.h"
#include "gui/Texts.h"

namespace tarnwick {

CHiddenModelChDlg::CHiddenModelChDlg(CHidden& sheet) : CHiddenPage(sheet) {
    auto* layout = new QHBoxLayout(this);
    for (int group : {1, 2}) {
        auto* box = new QGroupBox(Tr(group == 1 ? txt::Group1Caption : txt::Group2Caption), this);
        auto* grid = new QGridLayout(box);
        for (int row = 0; row < kGroupRows; ++row) {
            // Channels run on across groups; for example, group 2, row 0 is channel kGroupRows +
            // 1.
            const int channel = (group - 1) * kGroupRows + row + 1;
            auto* code = new SpinEdit("[0-9]{0,2}", 2, this);
            code->setObjectName(QString("code%1").arg(channel));
            // Wide enough for four zeros, plus 32 pixels.
            code->setMinimumWidth(code->fontMetrics().horizontalAdvance("0000") + 32);
            // What was typed counts before the arrows step on from it.
            auto commit = [this, code, channel] {
                bool number = false;
                // Empty or non-numeric text fails toLong and is passed as nullopt rather than as
                // 0.
                const long typed = code->Text().toLong(&number);
                CommitServiceScramblerCode(Image(), channel,
                                           number ? std::optional<long>(typed) : std::nullopt);
            };
            code->SetOnStep([this, commit, channel](int step) {
                // Committing first makes the step start from the typed value rather than from the
                // image's old one.
                commit();
                StepServiceScramblerCode(Image(), channel, step);
                Refresh();
            });
            CommitOnLeave(code, [this, commit] {
                commit();
                // The refresh shows the value the core kept, which can differ from what was typed.
                Refresh();
            });
            auto* scrambler = new QCheckBox(Tr(txt::VoiceScramblerLabel), this);
            scrambler->setObjectName(QString("scrambler%1").arg(channel));
            connect(scrambler, &QCheckBox::clicked, this,
                    [this, channel](bool on) { SetVoiceScrambler(Image().Channel(channel), on); });
            codes_[channel - 1] = code;
            boxes_[channel - 1] = scrambler;
            grid->addWidget(new QLabel(Tr(txt::ServiceChannelLabel1 + 2 * row), box), row, 0);
            grid->addWidget(new QLabel(Tr(txt::ScramblerCodeLabel), box), row, 1);
            grid->addWidget(code, row, 2);
            grid->addWidget(scrambler, row, 3);
            order_.push_back(code);
            order_.push_back(scrambler);
        }
        layout->addWidget(box);
    }
}

void CHiddenModelChDlg::Refresh() {
    for (int channel = 1; channel <= static_cast<int>(kChannelCount); ++channel) {
        const ChannelRecord rec = Image().Channel(channel);
        Code(channel)->SetText(QString::number(ScramblerCode(rec)));
        Scrambler(channel)->setChecked(VoiceScrambler(rec));
    }
}

}  // namespace tarnwick
