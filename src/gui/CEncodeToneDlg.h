#pragma once

#include <functional>
#include <string_view>

#include "core/model/ConfigImage.h"
#include "gui/CFeatureDlg.h"

namespace tarnwick {

class ToneEditor;

// Types the channel's encode tone; OK stores it by the rules of a typed tone.
class CEncodeToneDlg : public CFeatureDlg {
    Q_OBJECT

public:
    CEncodeToneDlg(CMR5190Doc& doc, int channel, QWidget* parent);
    // Any record: `commit` stores the typed tone.
    using Commit = std::function<void(std::string_view)>;
    CEncodeToneDlg(CMR5190Doc& doc, const ChannelRecord& record, Commit commit, QWidget* parent);

    ToneEditor* Tone() const { return tone_; }

    void accept() override;

private:
    Commit commit_;
    ToneEditor* tone_;
};

}  // namespace tarnwick
